/*
 * Plays tweens, sequences and delayed calls inside a running engine and compares what they wrote
 * and which callbacks they fired with values that follow from the elapsed time. One step is a
 * frame of 1/60 s, so Step(30) is half a second, and the expected numbers rest on that. Making a
 * tween changes nothing by itself; its effect shows after a later step, or at once when the test
 * completes it. Callbacks and setters capture the tests' locals by reference, so a local has to
 * stay alive for as long as its tween may still run. Two small components show how the tween phase
 * falls between Update and LateUpdate, and when a routine waiting on a tween goes on.
 */
#include "engine/tween/Tween.h"

#include <string>
#include <vector>

#include "engine/tween/CameraTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenManager.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using testing_support::EngineFixture;

namespace {

class TweenTest : public EngineFixture {
protected:
    // The position is set before any tween exists on the object, so a tween made right after the
    // call finds it as its start value unless the test moves the object first.
    Transform* Make(const char* name = "Thing", Vector3 position = {}) {
        Transform* t = GameObject::Create(name)->transform();
        t->SetPosition(position);
        return t;
    }
    float x(Transform* t) { return t->position().x; }
};

// Makes a tween in its first Update and notes what the value was by LateUpdate of that frame.
struct MakesTweenInUpdate : Component {
    float value = 0;
    // -1 means nothing noted yet. The tweened value runs from 0 to 1, so it can't be mistaken for
    // a real reading.
    float seenInLateUpdate = -1;
    bool made = false;
    void Update() override {
        if (made) return;
        made = true;
        // Getter and setter reach the value through this component, so the tween also takes the
        // component as its target: it then dies with the component instead of calling into a
        // destroyed one.
        DOTween::To([this] { return value; }, [this](float v) { value = v; }, 1.0f, 1.0f)
            .SetEase(EaseType::Linear)
            .SetTarget(this);
    }
    void LateUpdate() override {
        // The test for a negative value keeps the reading of the first frame; later frames don't
        // overwrite it.
        if (made && seenInLateUpdate < 0) seenInLateUpdate = value;
    }
};

// Waits on a tween and notes the frame it was released in.
struct Waiter : Component {
    // -1 while the routine still waits. Tests compare it with 0 or with an exact frame number.
    long long releasedAt = -1;
    // The handle comes by value, so the coroutine's frame keeps its own copy across the wait even
    // when the caller's handle goes away.
    Routine IEWait(Tween t) {
        co_await t;
        releasedAt = Time::frameCount();
    }
};

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// When tweens start

TEST_F(TweenTest, ActsFromTheNextUpdateNeverInsideTheCall) {
    Transform* t = Make();
    DOMoveX(t, 6, 1).SetEase(EaseType::Linear);
    EXPECT_EQ(x(t), 0.0f);
    Step();
    EXPECT_NEAR(x(t), 6.0f / 60, 1e-4f);  // the first update advances by that frame's time
}

// Update runs before the tween phase and LateUpdate after it, so a tween made in Update has
// already advanced by one frame, 1/60 of the way from 0 to 1, when LateUpdate reads it.
TEST_F(TweenTest, MadeInUpdateItMovesInTheSameFramesTweenPhase) {
    auto* c = GameObject::Create("Maker")->AddComponent<MakesTweenInUpdate>();
    Step();
    EXPECT_NEAR(c->seenInLateUpdate, 1.0f / 60, 1e-5f);
}

// The delayed call fires during the tween phase of the first step. A tween born there isn't
// advanced in that same phase: the value is still 0 after the first step and 1/60 after the
// second.
TEST_F(TweenTest, MadeInsideATweenCallbackItWaitsForTheNextFrame) {
    float v = 0;
    DelayedCall(0, [&] {
        DOTween::To([&] { return v; }, [&](float n) { v = n; }, 1.0f, 1.0f).SetEase(EaseType::Linear);
    });
    Step();
    EXPECT_EQ(v, 0.0f);
    Step();
    EXPECT_NEAR(v, 1.0f / 60, 1e-5f);
}

TEST_F(TweenTest, StartValuesAreReadWhenTheDelayEnds) {
    Transform* t = Make();
    int starts = 0;
    // The delay covers 30 frames. At frame 60 the move is half way from 6, where the object stood
    // when the delay ended, to 10, which is 8. A start read when the tween was made would give 5,
    // and one read after the first SetPosition would give 7.
    DOMoveX(t, 10, 1).SetDelay(0.5f).SetEase(EaseType::Linear).OnStart([&] { ++starts; });
    t->SetPosition({4, 0, 0});
    Step(10);
    EXPECT_EQ(starts, 0);
    t->SetPosition({6, 0, 0});
    Step(50);  // 1 s: half way after the delay
    EXPECT_EQ(starts, 1);
    EXPECT_NEAR(x(t), 8.0f, 1e-3f);
    Step(40);
    EXPECT_NEAR(x(t), 10.0f, 1e-5f);
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenTest, ASequenceMemberReadsItsStartWhenTheSequenceReachesIt) {
    Transform* t = Make();
    // Both members write the scale. At 0.2 s the first has brought it to 1 + 0.2 / 0.4 = 1.5, and
    // that is what the second reads as its start. Had it read 1 when the sequence was built, it
    // would say 0.75 at 0.3 s instead of 1.0.
    DOTween::Sequence()
        .Insert(0, DOScale(t, 2.0f, 0.4f).SetEase(EaseType::Linear))
        .Insert(0.2f, DOScale(t, 0.5f, 0.2f).SetEase(EaseType::Linear));
    Step(18);  // 0.3 s: the first says 1.75, the second (from 1.5) says 1.0 and wins
    EXPECT_NEAR(t->localScale().x, 1.0f, 2e-3f);
    Step(12);
    EXPECT_NEAR(t->localScale().x, 0.5f, 1e-5f);  // both end at 0.4 s: the later member wins
}

// ---------------------------------------------------------------------------------------------------------
// Kill, Complete, Rewind, Restart

TEST_F(TweenTest, KillCompleteAndCompletingKill) {
    // One row for each way to end a tween early. The operations are captureless lambdas, which
    // convert to plain function pointers, and each gets the live handle.
    struct Case {
        const char* name;
        void (*op)(Tween&);
        // A negative number can serve as the mark because the move runs from 0 to 10.
        float endX;  // < 0: stays where it was
        int completes;
    };
    const Case cases[] = {
        {"Kill", [](Tween& tw) { tw.Kill(); }, -1, 0},
        {"Kill(true)", [](Tween& tw) { tw.Kill(true); }, 10, 1},
        {"Complete", [](Tween& tw) { tw.Complete(); }, 10, 1},
    };
    for (const Case& c : cases) {
        Transform* t = Make();
        int completes = 0, kills = 0, updates = 0;
        Tween tw = DOMoveX(t, 10, 1)
                       .SetEase(EaseType::Linear)
                       .OnComplete([&] { ++completes; })
                       .OnKill([&] { ++kills; })
                       .OnUpdate([&] { ++updates; });
        Step(30);
        float mid = x(t);
        // Taken before the operation and compared at the end: neither Kill, Kill(true) nor
        // Complete fires OnUpdate, not even when it jumps to the end value.
        int updatesBefore = updates;
        c.op(tw);
        // Complete also leaves a dead handle, since a tween kills itself on completion unless told
        // otherwise. That is why OnKill is expected once in all three rows.
        EXPECT_FALSE(tw.IsActive()) << c.name;
        EXPECT_NEAR(x(t), c.endX < 0 ? mid : c.endX, 1e-5f) << c.name;
        EXPECT_EQ(completes, c.completes) << c.name;
        EXPECT_EQ(kills, 1) << c.name;
        // A dead handle does nothing, and the tween does not move on.
        tw.Complete();
        // Asking a dead tween to complete must neither write the end value nor count another
        // completion, so x and both counters are compared again after five more frames.
        tw.Kill(true);
        float after = x(t);
        Step(5);
        EXPECT_EQ(x(t), after) << c.name;
        EXPECT_EQ(completes, c.completes) << c.name;
        EXPECT_EQ(kills, 1) << c.name;
        EXPECT_EQ(updates, updatesBefore) << c.name;
    }
}

TEST_F(TweenTest, AfterAKillTheNextTweenStartsFromTheCurrentValue) {
    Transform* t = Make();
    Tween tw = DOMoveX(t, 10, 1).SetEase(EaseType::Linear);
    Step(30);
    tw.Kill();
    // The first tween was killed at x = 5, and the second runs from there to 0, so half way it is
    // at 2.5. A start left over from the first tween, 0, would give no movement at all.
    DOMoveX(t, 0, 1).SetEase(EaseType::Linear);
    Step(30);
    EXPECT_NEAR(x(t), 2.5f, 1e-3f);
}

TEST_F(TweenTest, CompleteBeforeTheFirstUpdateReadsStartValuesAndEnds) {
    Transform* t = Make("T", {2, 0, 0});
    int starts = 0, completes = 0;
    Tween tw = DOMoveX(t, 5, 1).SetDelay(3).OnStart([&] { ++starts; }).OnComplete([&] { ++completes; });
    // Complete skips the 3 s delay, but the start still has to be read first, so OnStart fires
    // once before OnComplete although no frame has passed.
    tw.Complete();
    EXPECT_EQ(x(t), 5.0f);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(tw.IsActive());
}

TEST_F(TweenTest, RewindInsideOnCompleteOfAnAutoKillingTweenKeepsTheEndValues) {
    Transform* t = Make();
    // Declared ahead of the assignment so that the callback, which captures it by reference, sees
    // the finished handle when it runs.
    Tween tw;
    // The callback runs while the tween is ending. Its Rewind must not bring back the start value:
    // x stays at 10 and the auto-kill still follows. The 15 frames are 0.25 s, just past the 0.2 s
    // duration.
    tw = DOMoveX(t, 10, 0.2f).OnComplete([&] { tw.Rewind(); });
    Step(15);
    EXPECT_EQ(x(t), 10.0f);
    EXPECT_FALSE(tw.IsActive());
}

TEST_F(TweenTest, AKeptTweenRewindsToItsStartAndRestartsFromTheCapturedStart) {
    Transform* t = Make();
    int completes = 0;
    Tween tw =
        DOMoveX(t, 10, 1).SetEase(EaseType::Linear).SetAutoKill(false).OnComplete([&] { ++completes; });
    Step(70);
    EXPECT_TRUE(tw.IsActive());
    EXPECT_TRUE(tw.IsComplete());
    EXPECT_FALSE(tw.IsPlaying());
    tw.Rewind();
    EXPECT_EQ(x(t), 0.0f);
    Step(10);
    EXPECT_EQ(x(t), 0.0f);  // rewound tweens hold at 0
    // Moves the object away while the tween rests at 0. Restart uses the start captured in the
    // first run, so half way gives 5; reading the start again would give 50 + (10 - 50) / 2 = 30.
    t->SetPosition({50, 0, 0});
    tw.Restart();
    Step(30);
    EXPECT_NEAR(x(t), 5.0f, 1e-3f);  // from the start read the first time
    Step(40);
    // The restarted run got 30 + 40 frames, more than its 60, so it completed a second time.
    EXPECT_EQ(completes, 2);
    tw.Kill();
    EXPECT_FALSE(tw.IsActive());
}

TEST_F(TweenTest, PauseHoldsAndPlayResumes) {
    Transform* t = Make();
    // 15 frames bring the tween to 0.25 s, the 30 paused frames add nothing, and 15 more bring it
    // to 0.5 s, where x is 5. Counting the paused time would have ended the move at 10.
    Tween tw = DOMoveX(t, 10, 1).SetEase(EaseType::Linear);
    Step(15);
    tw.Pause();
    float held = x(t);
    Step(30);
    EXPECT_EQ(x(t), held);
    EXPECT_FALSE(tw.IsPlaying());
    EXPECT_NEAR(tw.Elapsed(), 0.25f, 1e-4f);
    tw.Play();
    Step(15);
    EXPECT_NEAR(x(t), 5.0f, 1e-3f);
}

TEST_F(TweenTest, AHandleToARecycledTweenStaysDead) {
    Transform* a = Make("A");
    Transform* b = Make("B");
    Tween old = DOMoveX(a, 10, 1);
    old.Kill();
    // This frame matters: a killed tween's core returns to the pool at the end of the tween phase,
    // and only then can the next tween reuse it.
    Step();  // the pool takes it back
    Tween fresh = DOMoveX(b, 10, 1).SetEase(EaseType::Linear);
    // The old handle may now point at a core that drives the new tween. Kill and Pause through it
    // must have no effect, which shows in b still reaching 5 after half a second.
    old.Kill();
    old.Pause();
    EXPECT_FALSE(old.IsActive());
    Step(30);
    EXPECT_NEAR(x(b), 5.0f, 1e-3f);
    EXPECT_TRUE(fresh.IsActive());
}

TEST_F(TweenTest, FinishedAndKilledTweensGoBackToThePool) {
    Transform* t = Make();
    // Makes 300 top-level tweens, a third of each kind: moves that finish, sequences with a member
    // and a callback, and delayed calls killed at once. Three frames are 0.05 s, enough for the
    // 0.02 s tweens to end and go back, so the returned count is taken when none is in use.
    auto wave = [&] {
        for (int i = 0; i < 300; ++i) {
            if (i % 3 == 0) DOMoveX(t, 1, 0.02f);
            if (i % 3 == 1) DOTween::Sequence().Append(DOScale(t, 2.0f, 0.02f)).AppendCallback([] {});
            if (i % 3 == 2) DelayedCall(5, [] {}).Kill();
        }
        Step(3);
        return TweenManager::Get().pooledCount();
    };
    // The first wave may grow the pool. After that, waves of the same size have to be served from
    // it, so the spare count stays equal; a tween that was not returned, or was returned twice,
    // would change it.
    wave();
    size_t settled = wave();
    EXPECT_EQ(wave(), settled);
    EXPECT_GE(settled, 300u);
    EXPECT_EQ(DOTween::TotalPlayingTweens(), 0);
}

// ---------------------------------------------------------------------------------------------------------
// Loops

TEST_F(TweenTest, LoopTypes) {
    struct Case {
        LoopType type;
        int loops;
        // The value at 1.5 s, in the middle of the second loop, and the value after the last loop.
        // For Incremental each loop starts where the one before ended: 10 + 5 = 15 in the middle
        // and 3 * 10 = 30 at the end.
        float at1_5, end;
    };
    const Case cases[] = {
        {LoopType::Restart, 3, 5, 10},
        {LoopType::Yoyo, 2, 5, 0},  // two legs: there and back
        {LoopType::Yoyo, 3, 5, 10},
        {LoopType::Incremental, 3, 15, 30},
    };
    for (const Case& c : cases) {
        // Fresh for each row and captured by reference. The row steps 1.5 s plus one second for
        // each loop, so the tween is finished before the variable goes out of scope.
        float v = 0;
        std::vector<std::string> events;
        DOTween::To([&] { return v; }, [&](float n) { v = n; }, 10.0f, 1.0f)
            .SetEase(EaseType::Linear)
            .SetLoops(c.loops, c.type)
            .OnStepComplete([&] { events.push_back("step"); })
            .OnComplete([&] { events.push_back("complete"); });
        Step(90);
        EXPECT_NEAR(v, c.at1_5, 1e-3f) << static_cast<int>(c.type);
        // At 1.5 s one loop has ended, so there is one step event and no completion.
        EXPECT_EQ(events.size(), 1u);
        StepSeconds(c.loops);
        EXPECT_NEAR(v, c.end, 1e-4f) << static_cast<int>(c.type);
        // The last loop reports its step too, and then the completion: 3 loops give 4 events.
        ASSERT_EQ(events.size(), static_cast<size_t>(c.loops + 1));
        EXPECT_EQ(events.back(), "complete");
    }
}

TEST_F(TweenTest, YoyoLegsPlayTheEaseBackwards) {
    float v = 0;
    // 75 frames are 1.25 s, so the leg back is a quarter done and stands where the leg out stood
    // at 0.75: 0.75 * 0.75 = 0.5625. Easing the way back forwards instead would give 1 - 0.25 *
    // 0.25 = 0.9375.
    DOTween::To([&] { return v; }, [&](float n) { v = n; }, 1.0f, 1.0f)
        .SetEase(EaseType::InQuad)
        .SetLoops(2, LoopType::Yoyo);
    Step(75);  // a quarter into the way back: the mirror of 0.75 on the way out
    EXPECT_NEAR(v, 0.5625f, 2e-3f);
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilled) {
    Transform* t = Make();
    int steps = 0;
    Tween tw = DOMoveX(t, 1, 0.5f).SetLoops(-1, LoopType::Yoyo).OnStepComplete([&] { ++steps; });
    // 10.25 / 0.5 is 20.5 loops. Stopping in the middle of a loop keeps the count of 20 clear of
    // rounding at a loop's end.
    StepSeconds(10.25);
    EXPECT_TRUE(tw.IsActive());
    EXPECT_EQ(steps, 20);
    tw.Kill();
    EXPECT_FALSE(tw.IsActive());
}

TEST_F(TweenTest, CallbacksOfOneUpdateComeInOrder) {
    float v = 0;
    std::vector<std::string> log;
    // The last update writes the end value before the callbacks run, so OnUpdate already reads 10.
    // The end of the loop follows it, and the completion comes last.
    DOTween::To([&] { return v; }, [&](float n) { v = n; }, 10.0f, 0.5f)
        .SetLoops(2)
        .OnUpdate([&] { log.push_back("update " + std::to_string(static_cast<int>(std::round(v)))); })
        .OnStepComplete([&] { log.push_back("step"); })
        .OnComplete([&] { log.push_back("complete"); });
    StepSeconds(1.05);
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[log.size() - 3], "update 10");
    EXPECT_EQ(log[log.size() - 2], "step");
    EXPECT_EQ(log[log.size() - 1], "complete");
}

TEST_F(TweenTest, EqualNominalEndsCompleteInTheSameFrameInCreationOrder) {
    // Five loops of 0.3 s and one run of 1.5 s are nominally equal, but 0.3 has no exact float, so
    // adding up loop times could drift to a neighbouring frame. Both creation orders are tried,
    // because within the shared frame the tween made first has to report first.
    for (bool loopedFirst : {true, false}) {
        float a = 0, b = 0;
        std::vector<std::pair<std::string, long long>> done;
        auto looped = [&] {
            DOTween::To([&] { return a; }, [&](float n) { a = n; }, 1.0f, 0.3f).SetLoops(5).OnComplete([&] {
                done.push_back({"looped", Time::frameCount()});
            });
        };
        auto single = [&] {
            DOTween::To([&] { return b; }, [&](float n) { b = n; }, 1.0f, 1.5f).OnComplete([&] {
                done.push_back({"single", Time::frameCount()});
            });
        };
        if (loopedFirst) {
            looped();
            single();
        } else {
            single();
            looped();
        }
        StepSeconds(2);
        ASSERT_EQ(done.size(), 2u);
        EXPECT_EQ(done[0].second, done[1].second);
        EXPECT_EQ(done[0].first, loopedFirst ? "looped" : "single");
    }
}

// A sequence of looped legs whose nominal length equals a single tween's: the tween made first ends
// first, in the same frame, whatever the leg length rounds to.
TEST_F(TweenTest, LoopedSequenceEndsWithAnEqualSingleTweenAfterIt) {
    // A fifth of each total is rounded to a float, and five of those legs need not add up to the
    // total exactly. The end of the sequence must still fall in the frame of the single tween.
    for (float total : {1.5f, 1.0f, 0.7f, 1.3f, 2.1f}) {
        float a = 0, b = 0, c = 0;
        std::vector<std::pair<std::string, long long>> done;
        // Made before the sequence, so it is expected first in the log although both end in the
        // same frame.
        DOTween::To([&] { return a; }, [&](float n) { a = n; }, 1.0f, total).OnComplete([&] {
            done.push_back({"single", Time::frameCount()});
        });
        float leg = total / 5.0f;
        DOTween::Sequence()
            .Join(DOTween::To([&] { return b; }, [&](float n) { b = n; }, 1.0f, leg)
                      .SetLoops(5, LoopType::Yoyo))
            .Join(DOTween::To([&] { return c; }, [&](float n) { c = n; }, 1.0f, leg)
                      .SetLoops(5, LoopType::Yoyo))
            .OnComplete([&] {
                done.push_back({"sequence", Time::frameCount()});
            });
        StepSeconds(total + 0.5);
        ASSERT_EQ(done.size(), 2u) << total;
        EXPECT_EQ(done[0].first, "single") << total;
        EXPECT_EQ(done[0].second, done[1].second) << total;
    }
}

// ---------------------------------------------------------------------------------------------------------
// Options

TEST_F(TweenTest, RelativeAndSpeedBased) {
    Transform* t = Make("T", {3, 0, 0});
    // A relative end value is added to the start: 3 + 2 = 5. Taken as absolute, the object would
    // go back to 2.
    DOMoveX(t, 2, 0.5f).SetRelative();
    Step(40);
    EXPECT_EQ(x(t), 5.0f);

    Transform* s = Make("S");
    bool done = false;
    DOMove(s, {3, 4, 0}, 10).SetSpeedBased().OnComplete([&] { done = true; });  // 5 units at 10 a second
    // 5 units at 10 a second take 0.5 s, or 30 frames. The checks at 29 and 31 frames leave one
    // frame of room on each side of the end.
    Step(29);
    EXPECT_FALSE(done);
    Step(2);
    EXPECT_TRUE(done);
    EXPECT_EQ(s->position(), Vector3(3, 4, 0));
}

TEST_F(TweenTest, ZeroAndNegativeDurationsCompleteOnTheFirstUpdate) {
    for (float duration : {0.0f, -1.0f}) {
        Transform* t = Make();
        bool done = false;
        DOMoveX(t, 7, duration).OnComplete([&] { done = true; });
        // The distance is measured when the tween starts, not when it is made. The next line puts
        // y at 7 before the first update, so nothing is left to travel and the tween ends at once;
        // with the distance of 7 seen here it would run for more than 2 s.
        DOMoveY(t, 7, 3).SetSpeedBased();  // already there: no distance
        t->SetPosition({0, 7, 0});
        EXPECT_FALSE(done);
        Step();
        EXPECT_TRUE(done) << duration;
        EXPECT_EQ(x(t), 7.0f);
        EXPECT_EQ(DOTween::TotalPlayingTweens(), 0) << duration;
    }
}

TEST_F(TweenTest, ScaledTweensFreezeAtTimeScaleZeroUnscaledOnesGoOn) {
    Transform* scaled = Make("Scaled");
    Transform* real = Make("Real");
    DOMoveX(scaled, 1, 1).SetEase(EaseType::Linear);
    DOMoveX(real, 1, 1).SetEase(EaseType::Linear).SetUpdate(true);
    bool realCall = false, gameCall = false;
    // A delayed call runs on unscaled time by default, so it fires while the time scale is 0.
    // Passing false as the last argument, as in the next call, puts it on game time.
    DelayedCall(0.2f, [&] { realCall = true; });
    DelayedCall(
        0.2f, [&] { gameCall = true; }, false);
    engine().SetTimeScale(0);
    Step(30);
    EXPECT_EQ(x(scaled), 0.0f);
    EXPECT_NEAR(x(real), 0.5f, 1e-3f);
    EXPECT_TRUE(realCall);
    EXPECT_FALSE(gameCall);
    engine().SetTimeScale(1);
    // The scaled tween kept its place at 0 during the freeze, so these 30 frames are its first
    // half second.
    Step(30);
    EXPECT_NEAR(x(scaled), 0.5f, 1e-3f);
    EXPECT_TRUE(gameCall);
}

TEST_F(TweenTest, ACustomCurveEases) {
    float v = 0;
    // Any function from 0..1 can stand in for a named ease. Half way it gives 0.5 * 0.5 * 0.5 =
    // 0.125, and 8 * 0.125 = 1.
    DOTween::To([&] { return v; }, [&](float n) { v = n; }, 8.0f, 1.0f).SetEase([](float t) {
        return t * t * t;
    });
    Step(30);
    EXPECT_NEAR(v, 1.0f, 2e-3f);
}

TEST_F(TweenTest, ValueTweensOfEachKind) {
    int count = 0;
    Vector2 v2;
    Color col = Color::black();
    Quaternion q;
    std::vector<int> seen;
    // The getter and setter types select the kind of value: an int gets whole numbers, 50 at half
    // time, and a rotation turns, so it stands at 45 of 90 degrees then.
    DOTween::To([&] { return count; }, [&](int n) { count = n; }, 100, 1.0f)
        .SetEase(EaseType::Linear)
        .OnUpdate([&] { seen.push_back(count); });
    DOTween::To([&] { return v2; }, [&](Vector2 n) { v2 = n; }, Vector2(2, -2), 1.0f)
        .SetEase(EaseType::Linear);
    DOTween::To([&] { return col; }, [&](Color n) { col = n; }, Color::white(), 1.0f)
        .SetEase(EaseType::Linear);
    DOTween::To([&] { return q; }, [&](Quaternion n) { q = n; }, Quaternion::Euler(0, 0, 90), 1.0f)
        .SetEase(EaseType::Linear);
    Step(30);
    EXPECT_EQ(count, 50);
    EXPECT_NEAR(v2.x, 1.0f, 1e-3f);
    EXPECT_NEAR(col.g, 0.5f, 1e-3f);
    EXPECT_NEAR(q.eulerAngles().z, 45.0f, 0.1f);
    Step(31);
    EXPECT_EQ(count, 100);
    // OnUpdate also runs in the frame that writes the end value, so the last number it saw is 100.
    EXPECT_EQ(seen.back(), 100);
    EXPECT_EQ(col, Color::white());
}

TEST_F(TweenTest, ConcurrentTweensOnOnePropertyAllRunAndTheLaterWins) {
    Transform* t = Make();
    int completes = 0;
    // Two tweens on one property don't cancel each other. Both write in each frame in creation
    // order, so the positive end of the second one shows, while the first still runs to its own
    // completion.
    DOMoveX(t, -10, 1).OnComplete([&] { ++completes; });
    DOMoveX(t, 10, 1).OnComplete([&] { ++completes; });
    Step(30);
    EXPECT_GT(x(t), 0.0f);
    t->gameObject()->SetActive(false);  // tweens ignore the active state
    Step(40);
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(x(t), 10.0f);
}

// ---------------------------------------------------------------------------------------------------------
// Targets

TEST_F(TweenTest, ADestroyedTargetKillsItsTweensSilentlyAndReleasesWaits) {
    Transform* t = Make();
    auto* waiter = GameObject::Create("Waiter")->AddComponent<Waiter>();
    int calls = 0;
    Tween tw =
        DOMoveX(t, 10, 1).OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; }).OnKill([&] { ++calls; });
    waiter->StartCoroutine(waiter->IEWait(tw));
    Step(10);
    // Some OnUpdate calls have already been counted by now. From the Destroy on, the number must
    // stay the same, so neither OnComplete nor OnKill may fire for a tween whose target is gone.
    int before = calls;
    Object::Destroy(t->gameObject());
    Step(3);
    EXPECT_EQ(calls, before);
    EXPECT_FALSE(tw.IsActive());
    // Death of the tween has to release the wait as well; otherwise the routine would stay
    // suspended for good.
    EXPECT_GT(waiter->releasedAt, 0);
    ExpectNoErrors();
}

TEST_F(TweenTest, ASequenceDiesSilentlyWithAMembersTarget) {
    Transform* a = Make("A");
    Transform* b = Make("B");
    int calls = 0;
    Sequence s = DOTween::Sequence()
                     .Append(DOMoveX(a, 1, 0.5f))
                     .Join(DOMoveX(b, 1, 0.5f))
                     .AppendCallback([&] { ++calls; })
                     .OnComplete([&] { ++calls; });
    Step(10);
    Object::Destroy(a->gameObject());
    // The second member's target is still alive, yet it stops too: losing one member's target ends
    // the sequence as a whole, so b has to stay where it is now for the next 60 frames.
    float bx = x(b);
    Step(60);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(x(b), bx);
}

TEST_F(TweenTest, DOKillKillsOnlyThatTargetsTweens) {
    Transform* a = Make("A");
    Transform* b = Make("B");
    int completes = 0;
    DOMoveX(a, 1, 1).OnComplete([&] { ++completes; });
    DOScale(a, 2.0f, 1).OnComplete([&] { ++completes; });
    Tween other = DOMoveX(b, 1, 1);
    Step(5);
    EXPECT_TRUE(DOTween::IsTweening(a));
    // With true the tweens jump to their ends and fire OnComplete before they die. The return
    // value counts the two on a; the tween on b is left alone.
    EXPECT_EQ(DOKill(a, true), 2);
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(x(a), 1.0f);
    EXPECT_FALSE(DOTween::IsTweening(a));
    EXPECT_TRUE(other.IsActive());
}

TEST_F(TweenTest, WaitingOnATweenEndsOnCompletionAndOnKill) {
    auto* w1 = GameObject::Create("W1")->AddComponent<Waiter>();
    auto* w2 = GameObject::Create("W2")->AddComponent<Waiter>();
    Transform* t = Make();
    Tween done = DOMoveX(t, 1, 0.5f);
    Tween killed = DOMoveY(t, 1, 5);
    w1->StartCoroutine(w1->IEWait(done));
    w2->StartCoroutine(w2->IEWait(killed));
    // 20 frames are less than the 0.5 s of one tween and the 5 s of the other, so both routines
    // still wait. The kill then frees the second, while the first needs the 15 frames after it to
    // reach its end at frame 30.
    Step(20);
    EXPECT_EQ(w1->releasedAt, -1);
    EXPECT_EQ(w2->releasedAt, -1);
    killed.Kill();
    Step(15);
    EXPECT_GT(w1->releasedAt, 0);
    EXPECT_EQ(w2->releasedAt, 21);  // the routine pass of the next frame
}

// ---------------------------------------------------------------------------------------------------------
// Sequences

TEST_F(TweenTest, SequenceTimeLine) {
    Transform* t = Make();
    int called = 0, completes = 0;
    // On the time line, the x and y moves fill 0 to 1 s, the interval 1 to 1.5, the callback sits
    // at 1.5 and the second x move ends at 2. Insert takes an absolute time, so the z move runs
    // from 0.25 to 0.75 and doesn't lengthen the sequence. At 0.5 s z is therefore half way as
    // well.
    Sequence s = DOTween::Sequence()
                     .Append(DOMoveX(t, 1, 1).SetEase(EaseType::Linear))
                     .Join(DOMoveY(t, 1, 1).SetEase(EaseType::Linear))
                     .AppendInterval(0.5f)
                     .AppendCallback([&] { ++called; })
                     .Append(DOMoveX(t, 2, 0.5f).SetEase(EaseType::Linear))
                     .Insert(0.25f, DOMoveZ(t, 1, 0.5f).SetEase(EaseType::Linear))
                     .OnComplete([&] { ++completes; });
    EXPECT_FLOAT_EQ(s.Duration(), 2.0f);
    Step(30);
    EXPECT_NEAR(t->position().x, 0.5f, 1e-3f);
    EXPECT_NEAR(t->position().y, 0.5f, 1e-3f);
    EXPECT_NEAR(t->position().z, 0.5f, 1e-3f);
    Step(45);  // 1.25 s: in the interval
    EXPECT_EQ(t->position(), Vector3(1, 1, 1));
    EXPECT_EQ(called, 0);
    Step(16);  // past 1.5 s
    EXPECT_EQ(called, 1);
    Step(14);  // 1.75 s
    EXPECT_NEAR(t->position().x, 1.5f, 1e-3f);
    Step(20);
    EXPECT_EQ(t->position(), Vector3(2, 1, 1));
    EXPECT_EQ(called, 1);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, JoinGoesWithTheLastThingAdded) {
    struct Case {
        const char* name;
        Sequence (*build)(Transform*, Transform*);
        // Seconds at which the joined move should begin: the start of whatever was added just
        // before it, be it a move, an interval or a callback. After a 0.5 s move and an interval,
        // for example, that is 0.5, where the interval starts, not 0.8, where it ends.
        float expectedStart;
    };
    const Case cases[] = {
        {"after a member",
         [](Transform* a, Transform* b) {
             return DOTween::Sequence()
                 .AppendInterval(0.2f)
                 .Append(DOMoveX(a, 1, 0.5f))
                 .Join(DOMoveX(b, 1, 0.1f));
         },
         0.2f},
        {"after an interval",
         [](Transform* a, Transform* b) {
             return DOTween::Sequence()
                 .Append(DOMoveX(a, 1, 0.5f))
                 .AppendInterval(0.3f)
                 .Join(DOMoveX(b, 1, 0.1f));
         },
         0.5f},
        {"after a callback",
         [](Transform* a, Transform* b) {
             return DOTween::Sequence()
                 .Append(DOMoveX(a, 1, 0.4f))
                 .AppendCallback([] {})
                 .Join(DOMoveX(b, 1, 0.1f));
         },
         0.4f},
    };
    for (const Case& c : cases) {
        Transform* a = Make("A");
        Transform* b = Make("B");
        // The returned handle is dropped; the sequence keeps running without one.
        c.build(a, b);
        float started = -1;
        // Stops at the first frame in which b has moved. If it never moves, -1 stays and the
        // comparison below fails.
        for (int i = 1; i <= 60 && started < 0; ++i) {
            Step();
            if (x(b) > 0) started = static_cast<float>(i) / 60;
        }
        // The first visible movement may come a frame after the nominal start, hence the tolerance
        // of one and a half frames.
        EXPECT_NEAR(started, c.expectedStart, 1.5f / 60) << c.name;
    }
}

TEST_F(TweenTest, PrependIntervalMovesEverythingLater) {
    Transform* t = Make();
    // The interval pushes the move to 0.5 - 1.5 s. After 29 frames it hasn't begun, and after 60
    // it has run for half of its second.
    Sequence s = DOTween::Sequence().Append(DOMoveX(t, 1, 1).SetEase(EaseType::Linear)).PrependInterval(0.5f);
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
    Step(29);
    EXPECT_EQ(x(t), 0.0f);
    Step();
    Step(30);
    EXPECT_NEAR(x(t), 0.5f, 1e-3f);
}

TEST_F(TweenTest, SequenceCallbacksAtEqualTimesFireInInsertionOrder) {
    Transform* t = Make();
    std::vector<std::string> order;
    // Four events fall on 0.5 s. The move begins at 0 but completes at 0.5, and its completion
    // takes the place of its insertion, between a and b. AppendCallback lands on 0.5 too, since
    // that is the end of the sequence so far. The sequence's own completion follows its contents.
    DOTween::Sequence()
        .InsertCallback(0.5f, [&] { order.push_back("a"); })
        .Insert(0, DOMoveX(t, 1, 0.5f).OnComplete([&] { order.push_back("move"); }))
        .InsertCallback(0.5f, [&] { order.push_back("b"); })
        .AppendCallback([&] { order.push_back("c"); })
        .OnComplete([&] { order.push_back("done"); });
    StepSeconds(1);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "move", "b", "c", "done"}));
}

TEST_F(TweenTest, MembersOfASequenceStartWhenReached) {
    Transform* t = Make();
    std::vector<std::string> order;
    DOTween::Sequence()
        .AppendInterval(0.5f)
        .Append(DOMoveX(t, 1, 0.5f).OnStart([&] { order.push_back("start"); }))
        .OnStart([&] { order.push_back("sequence start"); });
    // The sequence itself starts with the first update, though it opens with an interval. Its
    // member starts at 0.5 s, frame 30, and the checks at frames 29 and 31 enclose that.
    Step();
    EXPECT_EQ(order, std::vector<std::string>{"sequence start"});
    Step(28);
    EXPECT_EQ(order.size(), 1u);
    Step(2);
    EXPECT_EQ(order, (std::vector<std::string>{"sequence start", "start"}));
}

TEST_F(TweenTest, SequenceEaseRemapsTheWholeAndMembersKeepTheirOwn) {
    Transform* t = Make();
    // The sequence's ease bends its time before the members see it. At 0.5 s InQuad gives 0.25, so
    // the linear x is 0.25, and y eases that again with OutQuad: 1 - 0.75 * 0.75 = 0.4375.
    DOTween::Sequence()
        .Append(DOMoveX(t, 1, 1).SetEase(EaseType::Linear))
        .Join(DOMoveY(t, 1, 1).SetEase(EaseType::OutQuad))
        .SetEase(EaseType::InQuad);
    Step(30);
    EXPECT_NEAR(t->position().x, 0.25f, 1e-3f);
    EXPECT_NEAR(t->position().y, 0.4375f, 1e-3f);
}

TEST_F(TweenTest, NestedSequencesAndSequenceLoops) {
    Transform* t = Make();
    int memberCompletes = 0, steps = 0, completes = 0;
    Sequence inner = DOTween::Sequence().Append(
        DOMoveX(t, 1, 1).SetEase(EaseType::Linear).OnComplete([&] { ++memberCompletes; }));
    // One loop lasts 0.5 + 1 = 1.5 s, so at 1 s the inner move is half way. At 1.67 s the second
    // loop is 0.17 s into its interval, and the member has to be back at its start value even
    // though it isn't running yet. The whole ends at 3 s.
    DOTween::Sequence()
        .AppendInterval(0.5f)
        .Append(inner)
        .SetLoops(2, LoopType::Restart)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { ++completes; });
    Step(60);
    EXPECT_NEAR(x(t), 0.5f, 1e-3f);
    Step(40);  // 1.67 s: the second loop's interval, back at the start
    EXPECT_EQ(memberCompletes, 1);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(x(t), 0.0f);
    StepSeconds(1.5);
    EXPECT_EQ(memberCompletes, 2);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(x(t), 1.0f);
}

TEST_F(TweenTest, AYoyoSequenceComesBack) {
    Transform* t = Make();
    // One leg is 1 s long. At 1.25 s the way back stands at 0.75 of the time line: the x move is
    // still complete and y is at (0.75 - 0.5) / 0.5 = 0.5. At 1.75 s it stands at 0.25, so y is
    // undone and x is at 0.5.
    DOTween::Sequence()
        .Append(DOMoveX(t, 1, 0.5f).SetEase(EaseType::Linear))
        .Append(DOMoveY(t, 1, 0.5f).SetEase(EaseType::Linear))
        .SetLoops(2, LoopType::Yoyo);
    Step(75);  // 1.25 s: on the way back, through the second member
    EXPECT_EQ(t->position().x, 1.0f);
    EXPECT_NEAR(t->position().y, 0.5f, 2e-3f);
    Step(30);  // 1.75 s: back through the first
    EXPECT_NEAR(t->position().x, 0.5f, 2e-3f);
    EXPECT_EQ(t->position().y, 0.0f);
    StepSeconds(0.5);
    EXPECT_EQ(t->position(), Vector3(0, 0, 0));
}

TEST_F(TweenTest, KillingASequenceKillsItsMembersSilently) {
    Transform* t = Make();
    int memberCalls = 0;
    Tween member = DOMoveX(t, 1, 1).OnComplete([&] { ++memberCalls; }).OnKill([&] { ++memberCalls; });
    Sequence s = DOTween::Sequence().Append(member);
    Step(10);
    member.Pause();  // members are driven by their sequence only
    member.Kill();
    Step(10);
    // Pause and Kill through a member's own handle had no effect: it is still active and the
    // object went on moving. Killing the sequence is what ends the member.
    EXPECT_TRUE(member.IsActive());
    EXPECT_GT(x(t), 0.2f);
    s.Kill();
    EXPECT_FALSE(member.IsActive());
    float held = x(t);
    Step(60);
    // Neither the member's OnComplete nor its OnKill ran, because a member that dies with its
    // sequence isn't told.
    EXPECT_EQ(memberCalls, 0);
    EXPECT_EQ(x(t), held);
}

TEST_F(TweenTest, CompletingASequenceRunsItToItsEnd) {
    Transform* t = Make();
    std::vector<std::string> order;
    Sequence s = DOTween::Sequence()
                     .Append(DOMoveX(t, 1, 1))
                     .AppendCallback([&] { order.push_back("callback"); })
                     .Append(DOMoveY(t, 1, 1))
                     .OnComplete([&] { order.push_back("done"); });
    Step(10);
    // Only the first move is under way at this point. Completing runs through the rest of the time
    // line, so the callback at 1 s still fires, the second move reaches its end, and the
    // sequence's completion comes last.
    s.Kill(true);
    EXPECT_EQ(t->position(), Vector3(1, 1, 0));
    EXPECT_EQ(order, (std::vector<std::string>{"callback", "done"}));
}

TEST_F(TweenTest, AnUnscaledSequenceRunsAtTimeScaleZero) {
    Transform* t = Make();
    // The option is set on the sequence alone. The member has no clock of its own and advances
    // with the sequence, even at time scale 0.
    DOTween::Sequence().Append(DOMoveX(t, 1, 1).SetEase(EaseType::Linear)).SetUpdate(true);
    engine().SetTimeScale(0);
    Step(30);
    EXPECT_NEAR(x(t), 0.5f, 1e-3f);
}

TEST_F(TweenTest, AStartedTweenCannotJoinASequence) {
    Transform* t = Make();
    Tween running = DOMoveX(t, 1, 1);
    // The frame gives the tween its first update. A tween that hasn't started yet can be appended,
    // as the next one shows.
    Step();
    EXPECT_THROW(DOTween::Sequence().Append(running), std::logic_error);
    Tween member = DOMoveY(t, 1, 1);
    DOTween::Sequence().Append(member);
    // A tween belongs to one sequence at most, so adding a member to a second one throws as well.
    EXPECT_THROW(DOTween::Sequence().Append(member), std::logic_error);
}

// ---------------------------------------------------------------------------------------------------------
// Transform shortcuts

// Each per-axis shortcut drives its one axis of its own vector (world or local position, local scale)
// and leaves the other axes as they are, under a moved and scaled parent where world and local differ.
TEST_F(TweenTest, PerAxisShortcutsDriveOnlyTheirAxis) {
    enum Vec { World, Local, Scale };
    struct Case {
        const char* name;
        Tween (*shortcut)(Transform*, float, float);
        Vec vector;
        int axis;
    };
    const Case cases[] = {
        {"DOMoveX", DOMoveX, World, 0},           {"DOMoveY", DOMoveY, World, 1},
        {"DOMoveZ", DOMoveZ, World, 2},           {"DOLocalMoveX", DOLocalMoveX, Local, 0},
        {"DOLocalMoveY", DOLocalMoveY, Local, 1}, {"DOLocalMoveZ", DOLocalMoveZ, Local, 2},
        {"DOScaleX", DOScaleX, Scale, 0},         {"DOScaleY", DOScaleY, Scale, 1},
        {"DOScaleZ", DOScaleZ, Scale, 2},
    };
    auto read = [](Transform* t, Vec v) {
        return v == World ? t->position() : v == Local ? t->localPosition() : t->localScale();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform* parent = Make("Parent", {100, 200, 300});
        parent->SetLocalScale({2, 2, 2});
        Transform* t = Make("Child");
        t->SetParent(parent, false);
        // Under the parent at (100, 200, 300) with scale 2, this local position is (102, 204, 306)
        // in the world. A shortcut that mixed up the two spaces would therefore miss its numbers.
        t->SetLocalPosition({1, 2, 3});
        t->SetLocalScale({4, 5, 6});
        Vector3 before = read(t, c.vector);
        c.shortcut(t, 7, 1).SetEase(EaseType::Linear);
        Step(30);
        Vector3 half = read(t, c.vector);
        Step(40);
        Vector3 after = read(t, c.vector);
        for (int axis = 0; axis < 3; ++axis) {
            float b = axis == 0 ? before.x : axis == 1 ? before.y : before.z;
            float h = axis == 0 ? half.x : axis == 1 ? half.y : half.z;
            float a = axis == 0 ? after.x : axis == 1 ? after.y : after.z;
            if (axis == c.axis) {
                // A linear tween is at the mean of start and end after half its time. DOMoveX, for
                // instance, goes from 102 to 7 and should read 54.5.
                EXPECT_NEAR(h, (b + 7) / 2, 1e-3f);
                EXPECT_NEAR(a, 7.0f, 1e-4f);
            } else {
                EXPECT_NEAR(a, b, 1e-4f) << "axis " << axis;
            }
        }
    }
}

TEST_F(TweenTest, RotationModes) {
    Transform* t = Make();
    t->SetEulerAngles({0, 0, 350});
    // From 350 to 10 the short way is 20 degrees forward, so half way is 360, which may read as
    // slightly above 0 or slightly below 360. Normalizing makes both come out near 0.
    DORotate(t, {0, 0, 10}, 1).SetEase(EaseType::Linear);  // the short way: through 0
    Step(30);
    EXPECT_NEAR(NormalizeAngle(t->eulerAngles().z + 0.0f), 0.0f, 0.05f);
    Step(31);

    Transform* spin = Make("Spin");
    // This mode keeps the full turn of -360 degrees instead of reducing it to nothing. After 0.75
    // s the angle is -270, read as 90, and after 1.25 s it is -450, read as 270.
    DOLocalRotate(spin, {0, 0, -360}, 1, RotateMode::FastBeyond360)
        .SetEase(EaseType::Linear)
        .SetLoops(-1, LoopType::Incremental);
    Step(45);  // -270
    EXPECT_NEAR(spin->localEulerAngles().z, 90.0f, 0.05f);
    Step(30);  // -450
    EXPECT_NEAR(spin->localEulerAngles().z, 270.0f, 0.05f);

    Transform* shortWay = Make("Short");
    DOLocalRotate(shortWay, {0, 0, -360}, 1).SetEase(EaseType::Linear);  // no change the short way
    Step(30);
    EXPECT_NEAR(shortWay->localEulerAngles().z, 0.0f, 0.05f);
}

TEST_F(TweenTest, PunchesAndShakesEndWhereTheyStarted) {
    using Make3 = Tween (*)(Transform*);
    struct Case {
        const char* name;
        Make3 make;
    };
    const Case cases[] = {
        {"punch position",
         [](Transform* t) {
             return DOPunchPosition(t, {1, 1, 0}, 0.5f, 5, 1);
         }},
        {"punch scale",
         [](Transform* t) {
             return DOPunchScale(t, {-0.1f, -0.1f, -0.1f}, 0.5f, 5, 1);
         }},
        {"punch rotation",
         [](Transform* t) {
             return DOPunchRotation(t, {0, 0, 20}, 0.5f, 5, 0.5f);
         }},
        {"shake position", [](Transform* t) { return DOShakePosition(t, 1, 0.3f, 20, 90, false, true); }},
        {"shake rotation",
         [](Transform* t) {
             return DOShakeRotation(t, 0.3f, {0, 0, 10}, 3, 90, true);
         }},
        {"shake rotation harmonic",
         [](Transform* t) {
             return DOShakeRotation(t, 1, {0, 0, 15}, 3, 90, true, ShakeRandomnessMode::Harmonic);
         }},
        {"shake scale",
         [](Transform* t) {
             return DOShakeScale(t, 0.5f, {0.2f, 0.2f, 0}, 10, 90, false);
         }},
    };
    for (const Case& c : cases) {
        Transform* t = Make(c.name, {1, 2, 0});
        // Position and rotation start away from zero, so a tween that ended at zero instead of at
        // the start value would be noticed.
        t->SetLocalEulerAngles({0, 0, 30});
        const Vector3 pos = t->localPosition(), scale = t->localScale();
        const Quaternion rot = t->localRotation();
        c.make(t);
        bool moved = false;
        // An oscillation can pass through its start at any single frame, so movement is looked for
        // in each of the 30 frames. With the second stepped afterwards that makes 1.5 s, longer
        // than the longest effect here, which takes 1 s.
        for (int i = 0; i < 30; ++i) {
            Step();
            moved =
                moved || t->localPosition() != pos || t->localScale() != scale || t->localRotation() != rot;
        }
        StepSeconds(1);
        EXPECT_TRUE(moved) << c.name;
        EXPECT_EQ(t->localPosition(), pos) << c.name;
        EXPECT_EQ(t->localScale(), scale) << c.name;
        EXPECT_EQ(t->localRotation(), rot) << c.name;
    }
}

TEST_F(TweenTest, ShakesReplayFromTheEffectsStream) {
    auto run = [&] {
        // The same seed before each run makes the shake draw the same random numbers, so after
        // seven frames both runs stand at the same point.
        Random::InitState(77);
        Transform* t = Make();
        DOShakePosition(t, 1, 0.5f);
        Step(7);
        Vector3 p = t->position();
        // Destroying the object at once also ends its unfinished shake, so nothing of this run is
        // left to draw random numbers in the next.
        Object::DestroyImmediate(t->gameObject());
        return p;
    };
    Vector3 first = run();
    EXPECT_EQ(run(), first);
    // Two shakes that never moved would also be equal, so the point must differ from the origin.
    EXPECT_NE(first, Vector3::zero());
}

TEST_F(TweenTest, AJumpHopsAndLands) {
    Transform* t = Make();
    float highest = 0;
    // One hop of height 2 in 1 s onto a point 0.5 higher: around the middle the hop adds 2 and the
    // climb about half of 0.5, near 2.25. The peak is gathered from OnUpdate frame by frame.
    DOLocalJump(t, {0, 0.5f, 0}, 2, 1, 1).SetEase(EaseType::Linear).OnUpdate([&] {
        highest = std::max(highest, t->localPosition().y);
    });
    StepSeconds(1.1);
    EXPECT_NEAR(highest, 2.25f, 0.01f);
    EXPECT_EQ(t->localPosition(), Vector3(0, 0.5f, 0));
}

TEST_F(TweenTest, PathsReportEachWaypointByItsIndexTheLastBeforeCompletion) {
    Transform* t = Make();
    std::vector<std::string> log;
    // The object already stands on the first waypoint, so index 0 is reported in the first update.
    // The way is 2 units long and takes 1 s, so 21 frames cover 21 / 60 * 2 = 0.7 units.
    DOPath(t, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, 1, PathType::Linear)
        .SetEase(EaseType::Linear)
        .OnWaypointChange([&](int i) { log.push_back("point " + std::to_string(i)); })
        .OnComplete([&] { log.push_back("done"); });
    Step();
    EXPECT_EQ(log, std::vector<std::string>{"point 0"});  // it starts on the first point
    Step(20);
    EXPECT_NEAR(t->position().x, 21.0f / 30, 1e-3f);  // an even speed along the way
    StepSeconds(1);
    EXPECT_EQ(log, (std::vector<std::string>{"point 0", "point 1", "point 2", "done"}));
    EXPECT_EQ(t->position(), Vector3(1, 1, 0));
}

TEST_F(TweenTest, PausingInAWaypointCallbackHoldsThereUntilPlay) {
    Transform* t = Make();
    // Exists before the path is made, because the waypoint callback pauses the tween through this
    // variable.
    Tween path;
    bool done = false;
    path = DOPath(t, {{2, 0, 0}, {2, 2, 0}}, 1)
               .SetEase(EaseType::Linear)
               .OnWaypointChange([&](int) { path.Pause(); })
               .OnComplete([&] { done = true; });
    StepSeconds(0.6);
    // The path stops exactly on the waypoint, not at the spot the frame's time would have carried
    // it to.
    EXPECT_EQ(t->position(), Vector3(2, 0, 0));
    path.Play();
    StepSeconds(0.6);
    EXPECT_EQ(t->position(), Vector3(2, 2, 0));
    EXPECT_FALSE(done);  // held on the last point
    Step(5);
    EXPECT_FALSE(done);
    // The pause on the last point holds back the completion, however many frames pass. One more
    // Play and one update are needed before OnComplete runs.
    path.Play();
    Step();
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, ACurvedPathPassesItsPointsAndEndsOnTheLast) {
    Transform* t = Make();
    // Begins well above the 1.41 units between the start and the waypoint. The minimum is sampled
    // once a frame, so the check leaves 0.05 for the curve passing the point between two frames.
    float nearest = 10;
    DOPath(t, {{1, 1, 0}, {2, 0, 0}}, 1.5f, PathType::CatmullRom).OnUpdate([&] {
        nearest = std::min(nearest, Vector3::Distance(t->position(), {1, 1, 0}));
    });
    StepSeconds(1.6);
    EXPECT_LT(nearest, 0.05f);
    EXPECT_EQ(t->position(), Vector3(2, 0, 0));
}

// ---------------------------------------------------------------------------------------------------------
// Delayed calls

TEST_F(TweenTest, DelayedCallWithNoDelayRunsOnTheNextUpdate) {
    int calls = 0;
    DelayedCall(0, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    Step();
    EXPECT_EQ(calls, 1);
    Step(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, DelayedCallsRepeatAndCanBeKilled) {
    std::vector<long long> frames;
    // Each loop of 0.2 s calls once, which is 12 frames apart, give or take one for rounding. Five
    // loops take 1 s, well inside the time stepped below.
    DelayedCall(0.2f, [&] { frames.push_back(Time::frameCount()); }).SetLoops(5);
    bool killedRan = false;
    Tween killed = DelayedCall(0.5f, [&] { killedRan = true; });
    Step(10);
    killed.Kill();
    StepSeconds(2);
    EXPECT_FALSE(killedRan);
    ASSERT_EQ(frames.size(), 5u);
    for (size_t i = 1; i < frames.size(); ++i) EXPECT_NEAR(frames[i] - frames[i - 1], 12, 1);
}

TEST_F(TweenTest, ADelayedCallTiedToAnObjectDiesWithIt) {
    auto* go = GameObject::Create("Owner");
    bool ran = false;
    // A delayed call drives no object, so it would run regardless of the owner. Naming the object
    // as target ties the two, and the Destroy before 0.1 s cancels the call.
    DelayedCall(0.1f, [&] { ran = true; }).SetTarget(go);
    Object::Destroy(go);
    StepSeconds(0.5);
    EXPECT_FALSE(ran);
}

// ---------------------------------------------------------------------------------------------------------
// Camera and designer-set tweens

TEST_F(TweenTest, CameraShortcuts) {
    auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
    DOOrthoSize(cam, 7, 1).SetEase(EaseType::Linear);
    DOColor(cam, Color::black(), 1);
    DOFieldOfView(cam, 30, 1);
    Step(30);
    // Half way to 7 from the camera's initial size of 5.
    EXPECT_NEAR(cam->orthographicSize, 6.0f, 1e-3f);
    // The three shortcuts have the camera itself as their target, so one DOKill finds them all,
    // including the two not yet checked.
    EXPECT_EQ(DOKill(cam), 3);
    // The shake moves the camera's transform and has to bring it back to where it was, the origin,
    // once its 0.5 s are over.
    DOShakePosition(cam, 0.5f, 0.3f);
    StepSeconds(0.6);
    EXPECT_EQ(cam->transform()->localPosition(), Vector3::zero());
}

TEST_F(TweenTest, DesignerSetTweenAnimation) {
    auto* go = GameObject::Create("Sway");
    auto* anim = go->AddComponent<TweenAnimation>();
    // The settings are made before the first step because the component builds its tween from them
    // at Start. Later changes need the tween to be built again.
    anim->animationType = TweenAnimationType::LocalMove;
    anim->endValueV3 = {2, 0, 0};
    anim->easeType = EaseType::Linear;
    anim->autoPlay = false;
    // The finished tween has to survive so that it can be rewound and restarted below.
    anim->autoKill = false;
    int completes = 0;
    anim->onComplete.AddPersistent([&] { ++completes; });
    Transform* t = go->transform();
    Step(10);
    EXPECT_EQ(x(t), 0.0f);  // built at Start, waiting for play

    anim->DOPlay();
    Step(30);
    EXPECT_NEAR(x(t), 1.0f, 1e-3f);
    anim->DORewind();
    EXPECT_EQ(x(t), 0.0f);
    Step(5);
    EXPECT_EQ(x(t), 0.0f);

    anim->duration = 0.25f;
    t->SetLocalPosition({1, 0, 0});
    anim->RecreateTweenAndPlay();  // reads the start values anew, with the new duration
    // 16 frames cover the new 0.25 s. With the old duration the move would still be under way.
    Step(16);
    EXPECT_EQ(x(t), 2.0f);
    EXPECT_EQ(completes, 1);

    anim->DORestart();
    Step(8);
    // The restart goes from the recaptured start, 1. After 8 frames, 0.133 of 0.25 s, x is about
    // 1.53.
    EXPECT_NEAR(x(t), 1.5f, 0.05f);
    anim->DOKill();
    EXPECT_FALSE(anim->tween().IsActive());
    anim->DORestart();  // killed: built afresh from where it is
    StepSeconds(0.3);
    EXPECT_EQ(x(t), 2.0f);
    // The run that was killed half way doesn't count; the rebuilt one gives the second completion.
    EXPECT_EQ(completes, 2);
}

TEST_F(TweenTest, DesignerSetTweenAutoPlays) {
    auto* go = GameObject::Create("Pulse");
    auto* anim = go->AddComponent<TweenAnimation>();
    anim->animationType = TweenAnimationType::Scale;
    anim->endValueV3 = {2, 2, 2};
    anim->duration = 0.5f;
    anim->loops = 2;
    anim->loopType = LoopType::Yoyo;
    // Nothing calls play here: the defaults build the tween, start it and kill it at the end. 0.5
    // s is the top of the first leg, near 2, and after 1.1 s both legs are over, so the scale is
    // back at 1 and the handle is dead.
    StepSeconds(0.5);
    EXPECT_GT(go->transform()->localScale().x, 1.5f);
    StepSeconds(0.6);
    EXPECT_EQ(go->transform()->localScale(), Vector3::one());
    EXPECT_FALSE(anim->tween().IsActive());
}
