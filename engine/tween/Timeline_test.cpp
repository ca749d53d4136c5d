/*
 * Feeds a table of inputs to LocateOnTimeline and compares all four fields of each result, the two
 * floats within 1e-6.
 */
#include "engine/tween/Timeline.h"

#include <gtest/gtest.h>

using engine::detail::LocateOnTimeline;
using engine::detail::TimelinePoint;

namespace {

// Rows are filled by position, so reordering these fields means reordering each row; `expected`
// lists loop, progress, position, ends.
struct Case {
    const char* name;
    float duration;
    int loops;  // -1: endless
    float delay, fullPosition;
    bool jump;
    float position;  // where it stood before (read by an endless Complete)
    TimelinePoint expected;
};

TEST(Timeline, LocatesTheLoopAndTheProgressThroughIt) {
    // Second row traced: 2.0 less the 0.5 delay is 1.5 seconds into one-second loops, so loop 1 at
    // progress 0.5. Loops count from 0, so an end after three loops reports loop 2.
    const Case cases[] = {
        {"partway through one loop", 1, 1, 0, 0.25f, false, 0, {0, 0.25f, 0.25f, false}},
        {"the delay does not count", 1, 3, 0.5f, 2.0f, false, 0, {1, 0.5f, 1.5f, false}},
        {"inside the delay: at the start", 1, 2, 0.5f, 0.25f, false, 0, {0, 0, 0, false}},
        {"on a loop boundary: the next loop's start", 1, 3, 0, 1.0f, false, 0, {1, 0, 1, false}},
        {"past the end: the end of the last loop", 1, 2, 0, 5.0f, false, 0, {1, 1, 2, true}},
        {"exactly at the end", 0.5f, 2, 0.25f, 1.25f, false, 0, {1, 1, 1, true}},
        {"endless never ends", 1, -1, 0, 10.25f, false, 0, {10, 0.25f, 10.25f, false}},
        {"Complete jumps to the end of the last loop", 2, 3, 1, 0.5f, true, 0, {2, 1, 6, true}},
        {"Complete of an endless one ends its current loop", 1, -1, 0, 2.5f, true, 2.5f, {2, 1, 3, true}},
        {"no length: at its end at once", 0, 3, 0, 0, false, 0, {2, 1, 0, true}},
        {"no length, one loop", 0, 1, 0.5f, 0.75f, false, 0, {0, 1, 0, true}},
    };
    for (const Case& c : cases) {
        // Names the row in a failure; the EXPECT checks let the remaining rows run.
        SCOPED_TRACE(c.name);
        TimelinePoint at = LocateOnTimeline(c.duration, c.loops, c.delay, c.fullPosition, c.jump, c.position);
        EXPECT_EQ(at.loop, c.expected.loop);
        EXPECT_NEAR(at.progress, c.expected.progress, 1e-6f);
        EXPECT_NEAR(at.position, c.expected.position, 1e-6f);
        EXPECT_EQ(at.ends, c.expected.ends);
    }
}

}  // namespace
