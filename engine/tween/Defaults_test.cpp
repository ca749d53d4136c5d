// The defaults every animation of the game leans on without naming them: the ease a tween takes when none
// is set, and the cap on a frame's delta time after a stall.
#include "engine/tween/Tween.h"

#include "engine/tween/TweenManager.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class EngineDefaults : public testing_support::EngineFixture {};

TEST_F(EngineDefaults, ATweenWithoutAnEaseEasesOutQuadratically) {
    float v = 0;
    DOTween::To([&] { return v; }, [&](float n) { v = n; }, 1.0f, 1.0f);
    Step();  // it starts
    StepSeconds(0.5, true);
    // Half-way through, OutQuad is at 1 - (1 - 0.5)² = 0.75 (linear would be 0.5, InQuad 0.25).
    EXPECT_NEAR(v, 0.75f, 0.03f);
}

TEST_F(EngineDefaults, AFrameAfterAStallCountsAtMostAThirdOfASecond) {
    const double before = engine().time();
    engine().Frame(2.0);  // the machine hung for two seconds
    EXPECT_NEAR(engine().time() - before, 1.0 / 3.0, 1e-4);
    EXPECT_NEAR(Time::deltaTime(), 1.0f / 3.0f, 1e-4f);
    engine().Frame(0.1);
    EXPECT_NEAR(Time::deltaTime(), 0.1f, 1e-4f);
}

}  // namespace
