/*
 * Pins down the order in which components receive their hooks, and how destruction, lookups,
 * reparenting and delayed calls behave. Recorder components append "<object>.<hook>" to the shared
 * g_calls list, and the tests compare that list with an expected sequence. Many tests clear it
 * midway, so that only the hooks of the next action are compared. Frames advance only through the
 * fixture's Step and StepSeconds, which separates hooks that run inside a call from those that
 * wait for a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using testing_support::EngineFixture;

namespace {

std::vector<std::string> g_calls;

// Records every hook as "<object>.<hook>".
class Recorder : public Component {
public:
    void Awake() override { g_calls.push_back(name() + ".Awake"); }
    void OnEnable() override { g_calls.push_back(name() + ".OnEnable"); }
    void Start() override { g_calls.push_back(name() + ".Start"); }
    void Update() override {
        ++updates;
        if (logUpdates) g_calls.push_back(name() + ".Update");
    }
    void OnDisable() override { g_calls.push_back(name() + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(name() + ".OnDestroy"); }
    int updates = 0;
    bool logUpdates = false;
};

// The order of -100 puts this component ahead of plain Recorders, which lets a test tell priority
// from creation order.
class Early : public Recorder {
public:
    int ExecutionOrder() const override { return -100; }
};

class Lifecycle : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The list is global and would otherwise carry hooks over from the previous test.
        g_calls.clear();
    }
};

TEST_F(Lifecycle, BuiltSceneWakesWholeTreeThenStartsInPriorityThenHierarchyOrder) {
    SceneManager::AddToBuildList("LifecycleScene", [] {
        auto* a = GameObject::Create("A");
        a->AddComponent<Recorder>();
        auto* b = GameObject::Create("B", a);
        b->AddComponent<Recorder>();
        auto* c = GameObject::Create("C");
        c->AddComponent<Early>();
        // Nothing may wake while the scene is being built.
        EXPECT_TRUE(g_calls.empty());
    });
    ASSERT_TRUE(LoadScene("LifecycleScene"));
    // C is created last but goes first through its priority. Awake and OnEnable run as a pair for
    // each component, and no Start runs until the whole tree is awake.
    std::vector<std::string> expected = {"C.Awake",    "C.OnEnable", "A.Awake", "A.OnEnable", "B.Awake",
                                         "B.OnEnable", "C.Start",    "A.Start", "B.Start"};
    EXPECT_EQ(g_calls, expected);
}

TEST_F(Lifecycle, InactiveObjectsWakeOnFirstActivationAndEnableCascadesSynchronously) {
    auto* parent = GameObject::Create("P");
    auto* child = GameObject::Create("K", parent);
    // Switched off before the components are added, so neither AddComponent call wakes anything,
    // including the one on the child whose own flag is still on.
    parent->SetActive(false);
    auto* pr = parent->AddComponent<Recorder>();
    child->AddComponent<Recorder>();
    EXPECT_TRUE(g_calls.empty());
    EXPECT_FALSE(pr->awoken());

    parent->SetActive(true);
    std::vector<std::string> expected = {"P.Awake", "P.OnEnable", "K.Awake", "K.OnEnable"};
    EXPECT_EQ(g_calls, expected);

    g_calls.clear();
    parent->SetActive(false);
    parent->SetActive(true);
    // The second activation brings OnEnable again but no Awake, which runs once per component.
    expected = {"P.OnDisable", "K.OnDisable", "P.OnEnable", "K.OnEnable"};
    EXPECT_EQ(g_calls, expected);

    Step();
    // Two activations before the first frame must still give a single Start.
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "P.Start"), 1);
}

TEST_F(Lifecycle, AddComponentOnLiveObjectWakesInsideTheCallAndStartsBeforeFirstUpdate) {
    auto* go = GameObject::Create("G");
    auto* r = go->AddComponent<Recorder>();
    r->logUpdates = true;
    std::vector<std::string> expected = {"G.Awake", "G.OnEnable"};
    EXPECT_EQ(g_calls, expected);
    Step(2);
    // Start comes once, in the same frame as the first update and ahead of it.
    expected = {"G.Awake", "G.OnEnable", "G.Start", "G.Update", "G.Update"};
    EXPECT_EQ(g_calls, expected);
}

TEST_F(Lifecycle, DisabledComponentStartsWhenFirstEnabled) {
    auto* go = GameObject::Create("G");
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>();
    // Disabled while its object is still inactive, so activating the object alone must not lead to
    // Start or Update during the three frames.
    r->SetEnabled(false);
    go->SetActive(true);
    Step(3);
    EXPECT_FALSE(r->started());
    EXPECT_EQ(r->updates, 0);
    r->SetEnabled(true);
    Step();
    EXPECT_TRUE(r->started());
    // The first frame after enabling runs both Start and one Update.
    EXPECT_EQ(r->updates, 1);
}

// The first instance to wake raises `live` to 1 and stays; a later one sees 1 and destroys its own
// object from inside Awake. The count is static, so a test must reset it first.
class SelfDestroyingDuplicate : public Recorder {
public:
    static inline int live = 0;
    void Awake() override {
        Recorder::Awake();
        if (live > 0) {
            Destroy(gameObject());
            return;
        }
        ++live;
    }
};

TEST_F(Lifecycle, DuplicateDestroyedInItsAwakeNeverStartsOrUpdates) {
    SelfDestroyingDuplicate::live = 0;
    auto* first = GameObject::Create("First")->AddComponent<SelfDestroyingDuplicate>();
    // Held by Ref because the object is already marked for destruction when AddComponent returns.
    Ref<SelfDestroyingDuplicate> second =
        GameObject::Create("Second")->AddComponent<SelfDestroyingDuplicate>();
    EXPECT_FALSE(second);  // null from the Destroy call on
    Step(2);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "Second.Start"), 0);
    // AttachComponent checks alive() again after Awake, which is what holds back OnEnable here.
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "Second.OnEnable"), 0);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "Second.OnDestroy"), 1);
    EXPECT_TRUE(first->started());
}

TEST_F(Lifecycle, DestroyIsDeferredRunsDisableThenDestroyAndRefsReadNull) {
    auto* go = GameObject::Create("D");
    auto* child = GameObject::Create("DC", go);
    // The child gets its recorder before the parent does, so the expected parent-first order can't
    // come from the order of adding.
    child->AddComponent<Recorder>();
    go->AddComponent<Recorder>();
    Step();
    g_calls.clear();
    Ref<GameObject> ref = go;
    Ref<Recorder> childRef = child->GetComponent<Recorder>();
    Object::Destroy(go);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    EXPECT_TRUE(g_calls.empty());  // hooks run at the end of the frame
    Step();
    // Every OnDisable in the tree comes before the first OnDestroy.
    std::vector<std::string> expected = {"D.OnDisable", "DC.OnDisable", "D.OnDestroy", "DC.OnDestroy"};
    EXPECT_EQ(g_calls, expected);
}

TEST_F(Lifecycle, BadInputLogsAnErrorAndNeverCrashes) {
    auto* go = GameObject::Create("X");
    Object::Destroy(go);
    Object::Destroy(go);  // twice
    Object::Destroy(nullptr);
    // Of the three calls only the first is valid; the repeat and the null each log one error.
    EXPECT_EQ(log().CountOf(LogType::Error), 2);
    Step();
    EXPECT_EQ(Instantiate("NoSuchTemplate"), nullptr);
    EXPECT_EQ(SceneManager::LoadSceneAsync("NoSuchScene"), nullptr);
    Ref<Recorder> none;
    EXPECT_EQ(none.get(), nullptr);
    // The unknown template and scene names bring the total from 2 to 4, while reading an empty Ref
    // logs nothing.
    EXPECT_EQ(log().CountOf(LogType::Error), 4);
}

TEST_F(Lifecycle, UpdateOrderFollowsPriorityThenHierarchy) {
    auto* a = GameObject::Create("A")->AddComponent<Recorder>();
    auto* b = GameObject::Create("B")->AddComponent<Early>();
    a->logUpdates = b->logUpdates = true;
    Step();
    // The first frame has dealt with Start, so only the updates of the second are compared.
    g_calls.clear();
    Step();
    std::vector<std::string> expected = {"B.Update", "A.Update"};
    EXPECT_EQ(g_calls, expected);
}

TEST_F(Lifecycle, TemplatesBuildWholeTreeBeforeWaking) {
    Template::Register(Template("Pair", [] {
        auto* root = GameObject::Create("Root");
        root->AddComponent<Recorder>();
        GameObject::Create("Leaf", root)->AddComponent<Recorder>();
        // Runs inside the builder: both recorders are attached by now, yet no hook may have run.
        EXPECT_TRUE(g_calls.empty());
        return root;
    }));
    auto* parent = GameObject::Create("Holder");
    GameObject* made = Instantiate("Pair", parent->transform());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->transform()->parent(), parent->transform());
    std::vector<std::string> expected = {"Root.Awake", "Root.OnEnable", "Leaf.Awake", "Leaf.OnEnable"};
    EXPECT_EQ(g_calls, expected);
}

TEST_F(Lifecycle, ComponentLookupsFollowHierarchyOrder) {
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B", a);
    auto* c = GameObject::Create("C", b);
    auto* d = GameObject::Create("D", a);
    for (auto* g : {a, b, c, d}) g->AddComponent<Recorder>();
    // Switching B off also hides C below it. The pre-order is A, B, C, D, so the active search
    // finds A and D, and the full one has C at index 2.
    b->SetActive(false);
    auto active = a->GetComponentsInChildren<Recorder>();
    ASSERT_EQ(active.size(), 2u);
    EXPECT_EQ(active[0]->name(), "A");
    EXPECT_EQ(active[1]->name(), "D");
    auto all = a->GetComponentsInChildren<Recorder>(true);
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[2]->name(), "C");
    // The upward search begins at the object itself, so C finds its own recorder. It needs `true`
    // because B makes C inactive.
    EXPECT_EQ(c->GetComponentInParent<Recorder>(true)->name(), "C");
    EXPECT_EQ(FindObjectOfType<Recorder>()->name(), "A");
}

TEST_F(Lifecycle, SetParentKeepsTheWorldPose) {
    auto* p = GameObject::Create("P");
    // The parent is moved, scaled and turned, so a local pose left unadjusted by SetParent would
    // show up in the world values below.
    p->transform()->SetPosition({2, 3, 0});
    p->transform()->SetLocalScale({2, 2, 1});
    p->transform()->SetEulerAngles({0, 0, 90});
    auto* c = GameObject::Create("C");
    c->transform()->SetPosition({5, 5, 1});
    c->transform()->SetParent(p->transform());
    Vector3 w = c->transform()->position();
    EXPECT_NEAR(w.x, 5, 1e-4f);
    EXPECT_NEAR(w.y, 5, 1e-4f);
    EXPECT_NEAR(w.z, 1, 1e-4f);
    EXPECT_NEAR(c->transform()->lossyScale().x, 1, 1e-4f);
    EXPECT_NEAR(c->transform()->eulerAngles().z, 0, 1e-3f);
    // Local pose without keeping the world pose.
    c->transform()->SetParent(nullptr, false);
    // A root object has no parent to offset it, so its world and local positions must agree.
    EXPECT_NEAR(c->transform()->position().x, c->transform()->localPosition().x, 1e-6f);
}

TEST_F(Lifecycle, ReparentingUnderAnInactiveParentDisables) {
    auto* off = GameObject::Create("Off");
    off->SetActive(false);
    auto* g = GameObject::Create("G");
    g->AddComponent<Recorder>();
    g_calls.clear();
    g->transform()->SetParent(off->transform());
    // Only the inactive ancestor disables G; its own active flag is never touched.
    EXPECT_EQ(g_calls, std::vector<std::string>{"G.OnDisable"});
    EXPECT_FALSE(g->activeInHierarchy());
}

TEST_F(Lifecycle, InvokeRunsOnGameTimeSurvivesDeactivationAndDiesWithItsObject) {
    auto* go = GameObject::Create("I");
    auto* r = go->AddComponent<Recorder>();
    int calls = 0;
    r->Invoke([&] { ++calls; }, 0.5f, "Complete");
    EXPECT_TRUE(r->IsInvoking("Complete"));
    go->SetActive(false);
    // Of the 0.5 s delay, 0.4 s pass while the object is inactive and still count. The next second
    // adds nothing at time scale 0, and the last 0.2 s bring the total to 0.6, so the call runs
    // once.
    StepSeconds(0.4);
    EXPECT_EQ(calls, 0);
    engine().SetTimeScale(0);
    StepSeconds(1.0);
    EXPECT_EQ(calls, 0);
    engine().SetTimeScale(1);
    StepSeconds(0.2);
    EXPECT_EQ(calls, 1);

    r->Invoke([&] { ++calls; }, 0.1f);
    // Destroyed before the 0.1 s delay is up, so the second call never runs and the count stays at
    // 1.
    Object::Destroy(go);
    StepSeconds(0.5);
    EXPECT_EQ(calls, 1);
}

}  // namespace
