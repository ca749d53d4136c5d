#pragma once
// Where a tween stands on its time line: plain arithmetic, kept apart from the tween so that it can be
// tested on its own.
namespace engine::detail {

struct TimelinePoint {
    int loop = 0;        // the loop it is in; the last one once it ends
    float progress = 0;  // 0-1 through that loop, before easing
    float position = 0;  // seconds into its loops, the delay not counted
    bool ends = false;   // it got to the end of its last loop
};

// The point at `fullPosition` seconds (delay included) of a tween whose loop lasts `duration` and that
// runs `loops` times (-1: endless) after `delay`. `jump` (Complete) goes to the end instead: an endless
// one then ends with the loop it is in at `position`. A tween of no length is at its end at once.
TimelinePoint LocateOnTimeline(float duration, int loops, float delay, float fullPosition, bool jump,
                               float position);

}  // namespace engine::detail
