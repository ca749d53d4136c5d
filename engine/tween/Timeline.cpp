/*
 * Turns elapsed time into a loop index and a progress by arithmetic alone, with no state kept
 * between calls. Zero length returns first, which also keeps d out of the divisions below.
 */
#include "engine/tween/Timeline.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::detail {

TimelinePoint LocateOnTimeline(float d, int loops, float delay, float full, bool jump, float position) {
    TimelinePoint at;
    if (d <= 0) {
        at.ends = true;
        at.loop = std::max(loops, 1) - 1;
        at.progress = 1;
        at.position = 0;
        return at;
    }
    float total;
    if (jump) {
        // Endless at position 2.5 with d 1: floor(2.5) + 1 = 3 loops, so it ends at 3 seconds.
        int reached = loops < 0 ? static_cast<int>(std::floor(position / d)) + 1 : loops;
        total = d * static_cast<float>(reached);
        at.ends = true;
    } else {
        total = loops < 0 ? std::numeric_limits<float>::infinity() : d * static_cast<float>(loops);
        at.position = std::max(full - delay, 0.0f);
        at.ends = at.position >= total;
    }
    if (at.ends) {
        at.position = total;
        // Rounded, since the division can land just under a whole number.
        at.loop = static_cast<int>(std::lround(total / d)) - 1;
        at.progress = 1;
    } else {
        at.loop = static_cast<int>(std::floor(at.position / d));
        at.progress = std::clamp((at.position - static_cast<float>(at.loop) * d) / d, 0.0f, 1.0f);
    }
    return at;
}

}  // namespace engine::detail
