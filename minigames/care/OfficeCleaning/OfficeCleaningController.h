#pragma once
// Tidying the office desk: every object goes to a place, and the books stand in their shelf slots in order,
// one row of lying books and one of standing books. The release that leaves it all so wins half a second
// later, with nothing pickable in between.
#include <vector>

#include "engine/tween/Tween.h"
#include "kit/PuzzleController.h"

namespace Games::OfficeCleaning {

class OfficeCleaningController : public PuzzleController {
public:
    // Set in the scene
    std::vector<engine::Ref<Games::Common::Item>> _horBookes;  // the lying books: entry i belongs in slot i
    std::vector<engine::Ref<Games::Common::Item>> _verBookes;  // the standing books: entry i in slot i

    void Start() override;
    void OnDestroy() override;
    // Replaces the base's check: all placed is not enough, the books must be in order too.
    void OnItemSelected(bool isSelected) override;

private:
    static bool InOrder(const std::vector<engine::Ref<Games::Common::Item>>& books);

    engine::Tween _winCall;
};

}  // namespace Games::OfficeCleaning
