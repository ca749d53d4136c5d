/*
 * Checks how routines started on a component advance through frames. Host's routines record their
 * progress in a trace or a counter; the tests start them, move time on with Step or StepSeconds,
 * and compare the record with what should have run by then. Starting a routine runs its body up to
 * the first wait, so the expected values include work done before any frame has passed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using testing_support::EngineFixture;

namespace {

class Host : public Component {
public:
    std::vector<std::string> trace;
    bool flag = false;
    Coroutine self;

    Routine Steps() {
        trace.push_back("begin");
        co_await WaitForNextFrame{};
        trace.push_back("frame");
        co_await WaitForSeconds(0.5f);
        trace.push_back("seconds");
        co_await WaitUntil([this] { return flag; });
        trace.push_back("until");
        co_await WaitForEndOfFrame{};
        trace.push_back("end");
    }
    // The counter is a reference that the suspended coroutine keeps using, so the caller's
    // variable must outlive every frame in which this can resume. It rises before the wait:
    // starting gives 1, and each resume adds one.
    Routine Forever(int& counter) {
        for (;;) {
            ++counter;
            co_await nullptr;
        }
    }
    Routine StopsItself() {
        trace.push_back("a");
        // This wait is needed because the test assigns self only once StartCoroutine has returned.
        // Before the first wait the handle would still be empty.
        co_await nullptr;
        StopCoroutine(self);
        trace.push_back("b");  // runs on to its next wait, then ends
        co_await nullptr;
        trace.push_back("never");
    }
    Routine Child() {
        co_await WaitForSeconds(0.1f);
        trace.push_back("child");
    }
    Routine Parent() {
        // Child runs to its own wait inside StartCoroutine, and the returned handle is then
        // awaited, so "parent" can only follow "child".
        co_await StartCoroutine(Child());
        trace.push_back("parent");
    }
    Routine Scaled(bool real) {
        if (real)
            co_await WaitForSecondsRealtime(1.0f);
        else
            co_await WaitForSeconds(1.0f);
        trace.push_back("done");
    }
};

class Routines : public EngineFixture {
protected:
    Host* MakeHost() { return GameObject::Create("Host")->AddComponent<Host>(); }
};

TEST_F(Routines, RunSynchronouslyToTheFirstWaitThenThroughEachWait) {
    Host* h = MakeHost();
    h->StartCoroutine(h->Steps());
    EXPECT_EQ(h->trace, std::vector<std::string>{"begin"});
    Step();
    EXPECT_EQ(h->trace.back(), "frame");
    // 0.45 s falls short of the 0.5 s wait; the 0.1 s after it brings the total to 0.55 s and
    // releases it.
    StepSeconds(0.45);
    EXPECT_EQ(h->trace.back(), "frame");
    StepSeconds(0.1);
    EXPECT_EQ(h->trace.back(), "seconds");
    Step(3);
    EXPECT_EQ(h->trace.back(), "seconds");
    h->flag = true;
    Step();
    // The condition held in this frame's routine pass; the end-of-frame wait resumes after rendering.
    EXPECT_EQ(h->trace.back(), "end");
}

TEST_F(Routines, ScaledWaitsFreezeAtTimeScaleZeroRealOnesDoNot) {
    struct Case {
        bool real;
        bool doneWhilePaused;
    };
    for (auto c : {Case{false, false}, Case{true, true}}) {
        Host* h = MakeHost();
        h->StartCoroutine(h->Scaled(c.real));
        engine().SetTimeScale(0);
        StepSeconds(2.0);
        EXPECT_EQ(!h->trace.empty(), c.doneWhilePaused) << "real=" << c.real;
        engine().SetTimeScale(1);
        // The scaled wait gained nothing while paused and still needs its full second, which 1.1 s
        // covers. The real one has already finished, so its trace stays at one entry.
        StepSeconds(1.1);
        EXPECT_EQ(h->trace.size(), 1u);
    }
}

TEST_F(Routines, StopByHandleFromOutsideFromInsideAndOnAFinishedOne) {
    Host* h = MakeHost();
    int counter = 0;
    Coroutine c = h->StartCoroutine(h->Forever(counter));
    Step(3);
    // One count from the start plus one for each of three frames.
    EXPECT_EQ(counter, 4);
    h->StopCoroutine(c);
    Step(3);
    EXPECT_EQ(counter, 4);
    EXPECT_FALSE(c.running());
    h->StopCoroutine(c);            // stopping again does nothing
    h->StopCoroutine(Coroutine());  // nor does an empty handle

    h->self = h->StartCoroutine(h->StopsItself());
    Step(3);
    EXPECT_EQ(h->trace, (std::vector<std::string>{"a", "b"}));
}

TEST_F(Routines, DeactivationAndDestructionStopThemButDisablingDoesNot) {
    Host* h = MakeHost();
    int counter = 0;
    h->StartCoroutine(h->Forever(counter));
    h->SetEnabled(false);
    Step(2);
    // The start gives 1 and two frames with the component disabled add 2. Once the object is
    // inactive, the count stays at 3.
    EXPECT_EQ(counter, 3);
    h->gameObject()->SetActive(false);
    Step(2);
    EXPECT_EQ(counter, 3);

    Host* g = MakeHost();
    int other = 0;
    g->StartCoroutine(g->Forever(other));
    Object::Destroy(g->gameObject());
    Step(3);
    // Only the synchronous run at the start was counted.
    EXPECT_EQ(other, 1);
}

TEST_F(Routines, StartingOnAnInactiveObjectLogsAndGivesANullHandle) {
    Host* h = MakeHost();
    h->gameObject()->SetActive(false);
    int counter = 0;
    // Calling Forever only creates the coroutine. The refused start never enters its body, so the
    // counter stays 0.
    Coroutine c = h->StartCoroutine(h->Forever(counter));
    EXPECT_FALSE(c);
    EXPECT_EQ(counter, 0);
    EXPECT_EQ(log().CountOf(LogType::Error), 1);
}

TEST_F(Routines, WaitOnAnotherRoutine) {
    Host* h = MakeHost();
    h->StartCoroutine(h->Parent());
    StepSeconds(0.2);
    EXPECT_EQ(h->trace, (std::vector<std::string>{"child", "parent"}));
}

TEST_F(Routines, ResumeInTheOrderTheyLastYielded) {
    Host* a = MakeHost();
    Host* b = MakeHost();
    std::vector<int> order;
    // The coroutine reaches order through this closure, which its frame does not copy, so the
    // lambda must be a named local that outlives the steps. The id parameter is copied into the
    // frame.
    auto loop = [&order](int id) -> Routine {
        for (int i = 0; i < 3; ++i) {
            order.push_back(id);
            co_await nullptr;
        }
    };
    // The later-created host starts first, which shows that the order comes from the routines and
    // not from their objects.
    b->StartCoroutine(loop(2));
    a->StartCoroutine(loop(1));
    Step(2);
    EXPECT_EQ(order, (std::vector<int>{2, 1, 2, 1, 2, 1}));
}

}  // namespace
