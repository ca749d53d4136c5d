// Delivery of outside answers: always through the main-thread queue at a frame start, at the time the
// script names, on the main thread even when posted from another thread.
#include <thread>

#include "engine/platform/Fakes.h"
#include "engine/platform/Platform.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine::platform;
using testing_support::EngineFixture;

// Checks when and on which thread a fake service's answers reach their callbacks. Each test
// installs a fake through Platform, scripts a reply, makes the call and then steps the engine,
// because nothing is delivered until a frame drains the main-thread queue. Callbacks record into
// locals that the test compares after stepping. The last test exercises Script alone, without
// stepping.
class Delivery : public EngineFixture {};

TEST_F(Delivery, AnswersArriveAtTheFrameTheScriptNames) {
    struct Case {
        const char* name;
        Reply<DependencyStatus> reply;
        float timeScale;
        int expectedFrame;  // frames stepped until the answer ran; -1: never
    };
    std::vector<Case> cases = {
        {"now", Reply<DependencyStatus>::Ok(DependencyStatus::Available), 1, 1},
        {"after 3 frames", Reply<DependencyStatus>::Ok(DependencyStatus::Available).AfterFrames(3), 1, 4},
        {"after half a second", Reply<DependencyStatus>::Ok(DependencyStatus::Available).AfterSeconds(0.5), 1,
         31},
        {"real seconds ignore a frozen game", Reply<DependencyStatus>::Ok().AfterSeconds(0.5), 0, 31},
        {"never", Reply<DependencyStatus>::Never(), 1, -1},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine().SetTimeScale(c.timeScale);
        // A new fake per case destroys the previous one, so no old answer or call count carries
        // over.
        auto& readiness = Platform::Install<FakeReadiness>();
        readiness.check.Push(c.reply);
        int ranAt = -1;
        int frames = 0;
        readiness.CheckAndFixDependenciesAsync([&](DependencyStatus) { ranAt = frames; });
        EXPECT_EQ(ranAt, -1) << "an answer must never run inside the call that asked for it";
        // The callback reads `frames` while Step runs. With AfterFrames(3) the answer is held
        // until step 3, posted there and run by step 4's drain.
        for (frames = 1; frames <= 120 && ranAt < 0; ++frames) Step();
        EXPECT_EQ(ranAt, c.expectedFrame);
        EXPECT_EQ(readiness.calls.Count("CheckAndFixDependenciesAsync"), 1);
    }
}

TEST_F(Delivery, HandlersRunOnTheMainThreadWhateverThreadPosted) {
    const auto mainThread = std::this_thread::get_id();
    auto& social = Platform::Install<FakeSocial>();
    std::vector<std::thread::id> ranOn;
    social.init.Push(Reply<Done>::Ok().FromWorker());
    social.Init([&] { ranOn.push_back(std::this_thread::get_id()); },
                [&](bool) { ranOn.push_back(std::this_thread::get_id()); });

    // An SDK thread of its own raising an event.
    std::thread sdkThread([&] { social.EmitHideGame(false); });
    // Joining first guarantees the event is already queued, so the empty check proves that queuing
    // alone runs nothing.
    sdkThread.join();
    EXPECT_TRUE(ranOn.empty());

    Step();
    ASSERT_EQ(ranOn.size(), 2u);
    for (auto id : ranOn) EXPECT_EQ(id, mainThread);
}

TEST_F(Delivery, AnAnswerOfAReplacedServiceIsDropped) {
    auto& old = Platform::Install<FakeReadiness>();
    bool ran = false;
    // Would run in step 3, well within the five steps below.
    old.check.Push(Reply<DependencyStatus>::Ok().AfterFrames(2));
    old.CheckAndFixDependenciesAsync([&](DependencyStatus) { ran = true; });
    // Destroys the first service and its life token, so the held answer is skipped when due; `old`
    // dangles from here.
    auto& fresh = Platform::Install<FakeReadiness>();
    fresh.CheckAndFixDependenciesAsync([&](DependencyStatus) {});  // the new one still answers
    Step(5);
    EXPECT_FALSE(ran);
    EXPECT_EQ(&Platform::Get<ReadinessPlatform>(), &fresh);
}

TEST_F(Delivery, ScriptFallsBackWhenItRunsDry) {
    Script<int> s(Reply<int>::Ok(7));
    s.Ok(1).Fail("boom").Never();
    // Declarators initialise left to right, so `a` pops first and `d` gets the fallback.
    auto a = s.Next(), b = s.Next(), c = s.Next(), d = s.Next();
    EXPECT_TRUE(a.ok && a.value == 1);
    EXPECT_TRUE(!b.ok && b.error == "boom");
    EXPECT_TRUE(c.timing.never);
    EXPECT_TRUE(d.ok && d.value == 7 && !d.timing.never);
    EXPECT_EQ(s.pending(), 0u);
}

}  // namespace
