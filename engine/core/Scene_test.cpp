/*
 * Checks scene loading and switching, bootstrap order, and the event types. The scene tests
 * register two small scenes, drive loads frame by frame, and read the order of hooks from a shared
 * trace. That trace is global because the markers writing to it are destroyed during the switch.
 * The event tests raise handlers directly and compare the calls, including changes made to the
 * list during a raise.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using testing_support::EngineFixture;

namespace {

std::vector<std::string> g_trace;

class Marker : public Component {
public:
    void OnDisable() override { g_trace.push_back(name() + ".OnDisable"); }
    void OnDestroy() override {
        // The rest of the dying scene is still readable here.
        Marker* other = FindObjectOfType<Marker>();
        g_trace.push_back(name() + ".OnDestroy" + (other ? "+" : "-"));
    }
};

class Loader : public Component {
public:
    std::shared_ptr<AsyncOperation> op;
    std::vector<float> progress;
    bool resumed = false;
    Routine Load(std::string scene) {
        op = SceneManager::LoadSceneAsync(scene);
        // Cleared before the first wait, so no frame can activate the scene before the routine
        // allows it.
        op->allowSceneActivation = false;
        // With activation held, progress stops at 0.9, and reaching that value is what ends the
        // loop. Waiting for isDone here would never finish.
        while (op->progress() < 0.9f) {
            progress.push_back(op->progress());
            co_await nullptr;
        }
        progress.push_back(op->progress());
        co_await WaitForSeconds(0.5f);
        op->allowSceneActivation = true;
        // Completes once the new scene is active. The routine gets that far only if its object is
        // persistent, since destroying the object would stop it.
        co_await op;
        resumed = true;
    }
};

class Scenes : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The trace outlives each test, so entries left by an earlier one must go.
        g_trace.clear();
        // Registered first, this scene takes index 0 and is the one active after StartGame in the
        // bootstrap test.
        SceneManager::AddToBuildList("First", [] {
            GameObject::Create("F1")->AddComponent<Marker>();
            GameObject::Create("F2")->AddComponent<Marker>();
        });
        SceneManager::AddToBuildList("Second", [] { GameObject::Create("S1"); });
    }
};

TEST_F(Scenes, ProgressHoldsAtNinetyPercentUntilActivationIsAllowed) {
    ASSERT_TRUE(LoadScene("First"));
    auto* persistent = GameObject::Create("Loader");
    auto* loader = persistent->AddComponent<Loader>();
    // Must happen before the switch, or the loader would be unloaded along with First.
    DontDestroyOnLoad(persistent);
    loader->StartCoroutine(loader->Load("Second"));
    Step(10);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "First");
    EXPECT_FLOAT_EQ(loader->op->progress(), 0.9f);
    EXPECT_FALSE(loader->op->isDone());
    // The first sample, 0, is taken inside StartCoroutine and the last after the loop, so there
    // are at least two.
    ASSERT_GE(loader->progress.size(), 2u);
    EXPECT_FLOAT_EQ(loader->progress.front(), 0.0f);

    // Covers the routine's 0.5 s hold and the activation that follows it.
    StepSeconds(0.6);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Second");
    EXPECT_TRUE(loader->op->isDone());
    Step();
    // The persistent object and its routine survive the switch.
    EXPECT_TRUE(loader->resumed);
    EXPECT_TRUE(persistent->alive());
    // Every marker is disabled before the first is destroyed, each pass in hierarchy order.
    std::vector<std::string> expected = {"F1.OnDisable", "F2.OnDisable", "F1.OnDestroy+", "F2.OnDestroy+"};
    EXPECT_EQ(g_trace, expected);
}

TEST_F(Scenes, ActivationHappensAtAFrameBoundaryNotInsideTheCall) {
    ASSERT_TRUE(LoadScene("First"));
    SceneManager::LoadScene("Second");
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "First");
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Second");
}

TEST_F(Scenes, UnknownSceneNamesLogAnError) {
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    SceneManager::LoadScene("Nowhere");
    Step();
    // One error from each of the two calls.
    EXPECT_EQ(log().CountOf(LogType::Error), 2);
    EXPECT_TRUE(log().Contains("Nowhere"));
}

TEST_F(Scenes, BootstrapRunsBeforeTheFirstSceneAndItsObjectsStartFirst) {
    struct Service : Component {
        void Start() override { g_trace.push_back("service.Start"); }
    };
    // The bootstrap has to be added before StartGame, which runs it ahead of the first scene.
    // Marking the object persistent keeps it findable afterwards.
    engine().AddBootstrap([] {
        auto* s = GameObject::Create("Services");
        s->AddComponent<Service>();
        DontDestroyOnLoad(s);
    });
    engine().StartGame();
    Step(2);
    ASSERT_GE(g_trace.size(), 1u);
    EXPECT_EQ(g_trace.front(), "service.Start");
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "First");
    EXPECT_NE(FindGameObject("Services"), nullptr);
}

std::string Tag(std::string prefix, int v) {
    prefix += std::to_string(v);
    return prefix;
}

TEST(Events, RaiseUsesASnapshotAndIsReentrant) {
    Event<int> ev;
    std::vector<std::string> calls;
    int selfToken = 0;
    // The lambda captures selfToken by reference because Add returns the token only after the
    // lambda has been built.
    selfToken = ev.Add([&](int v) {
        calls.push_back(Tag("a", v));
        ev.Remove(selfToken);                                     // unsubscribe during the raise
        ev.Add([&](int w) { calls.push_back(Tag("late", w)); });  // only the next raise
        if (v == 1) ev(2);                                        // re-entrant
    });
    ev.Add([&](int v) { calls.push_back(Tag("b", v)); });
    // The outer raise holds a and b. Handler a logs a1, removes itself, adds late and raises 2,
    // which reaches b and late. The outer raise then goes on to b with 1 and skips late, which is
    // not in its snapshot.
    ev(1);
    // The inner raise sees a's removal and the late handler added before it.
    std::vector<std::string> expected = {"a1", "b2", "late2", "b1"};
    EXPECT_EQ(calls, expected);
}

// The two handlers add different amounts, so one total shows which of them ran: 100 means Other
// alone, 1 means On alone.
struct Listener {
    int hits = 0;
    void On(int) { ++hits; }
    void Other(int) { hits += 100; }
};

TEST(Events, UnsubscribeByOwnerAndMember) {
    Event<int> ev;
    Listener a, b;
    ev.Add(&a, &Listener::On);
    ev.Add(&a, &Listener::Other);
    ev.Add(&b, &Listener::On);
    ev.Remove(&a, &Listener::On);
    ev(0);
    EXPECT_EQ(a.hits, 100);
    EXPECT_EQ(b.hits, 1);
    Event<> empty;
    empty();  // no listeners: nothing happens
}

TEST(Events, SceneEventRunsWiringFirstAndRemoveAllKeepsIt) {
    SceneEvent<> ev;
    std::vector<std::string> calls;
    ev.AddListener([&] { calls.push_back("code"); });
    // Added second but run first: wired handlers come before those added from code, whatever the
    // order of adding.
    ev.AddPersistent([&] { calls.push_back("scene"); });
    ev.Invoke();
    ev.RemoveAllListeners();
    ev.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"scene", "code", "scene"}));
}

TEST_F(Scenes, HandlersOfDestroyedObjectsAreSkipped) {
    Event<> ev;
    int hits = 0;
    auto* go = GameObject::Create("Owner");
    // The second argument ties the handler to its object. After Destroy the next raise skips it at
    // once, with no frame in between and no Remove call.
    ev.Add([&] { ++hits; }, go);
    ev();
    Object::Destroy(go);
    ev();
    EXPECT_EQ(hits, 1);
}

}  // namespace
