#include <memory>

#include "engine/tween/Tween.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using testing_support::EngineFixture;
using testing_support::kFrameTime;

namespace {

class UpdateWalkTest : public EngineFixture {
protected:
    // A linear 0 to 1 tween over a second, writing into `value`.
    static Tween Ramp(float& value) {
        value = 0;
        return DOTween::To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 1.0f)
            .SetEase(EaseType::Linear);
    }
    // A new tween on a core that just went back to the pool must move one frame's worth per frame: a core
    // left listed from its last life would be updated twice.
    void ExpectFreshTweenStepsOnce() {
        float value = -1;
        Ramp(value);
        Step();
        EXPECT_NEAR(value, kFrameTime, 1e-5);
        Step();
        EXPECT_NEAR(value, 2 * kFrameTime, 1e-5);
    }
};

// The tween phase sweeps the list as it walks it; this one dies after the walk went past it.
TEST_F(UpdateWalkTest, ATweenKilledBehindTheWalkLeavesTheListBeforeItsCoreIsReused) {
    float a = 0, b = 0;
    Tween first = Ramp(a);
    Ramp(b).OnUpdate([first]() mutable { first.Kill(); });
    Step();
    EXPECT_FALSE(first.IsActive());
    EXPECT_EQ(DOTween::TotalPlayingTweens(), 1);
    ExpectFreshTweenStepsOnce();
    EXPECT_EQ(DOTween::TotalPlayingTweens(), 2);
}

// Releasing a finished tween's callback runs a destructor that kills another, still listed, tween.
TEST_F(UpdateWalkTest, ATweenKilledWhileTheDeadAreReleasedLeavesTheList) {
    struct KillsOnDestroy {
        Tween victim;
        ~KillsOnDestroy() { victim.Kill(); }
    };
    float b = 0;
    auto holder = std::make_shared<KillsOnDestroy>();
    holder->victim = Ramp(b);
    DelayedCall(0, [holder] {});
    holder.reset();
    Step();
    EXPECT_EQ(DOTween::TotalPlayingTweens(), 0) << "the delayed call ended and took the ramp with it";
    ExpectFreshTweenStepsOnce();
    EXPECT_EQ(DOTween::TotalPlayingTweens(), 1);
}

// A setter that kills its own tween in the middle of a run: the value it wrote stays, the handle dies.
TEST_F(UpdateWalkTest, ASetterThatKillsItsTweenMidRunStopsIt) {
    float value = 0;
    Tween t;
    t = DOTween::To([&value] { return value; },
                    [&](float v) {
                        value = v;
                        if (v > 0.06f) t.Kill();
                    },
                    1.0f, 1.0f)
            .SetEase(EaseType::Linear);
    Step(10);
    EXPECT_FALSE(t.IsActive());
    EXPECT_NEAR(value, 4 * kFrameTime, 1e-5);
    EXPECT_EQ(DOTween::TotalPlayingTweens(), 0);
    ExpectFreshTweenStepsOnce();
}

}  // namespace
