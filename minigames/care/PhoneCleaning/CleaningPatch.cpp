/*
 * Gates the base tool's completion check: a missing counter or a ratio above 0.1 answers false
 * before DraggableTool is asked.
 */
#include "minigames/care/PhoneCleaning/CleaningPatch.h"

namespace Games::PhoneCleaning {

bool CleaningPatch::CheckComplete() {
    engine::ChangeCounter* counter = _counter.get();
    if (!counter) return false;
    if (counter->Ratio() > 0.1f) return false;
    return DraggableTool::CheckComplete();
}

}  // namespace Games::PhoneCleaning
