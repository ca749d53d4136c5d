/*
 * Checks the rules of the singleton base together with the game manager built on it: which
 * instance stays, when a lookup creates one, what survives a scene change, and how state changes
 * are announced. The tests work on bare objects or on small scenes made for the purpose, and step
 * a frame where destruction or Start has to take effect.
 */
#include "core/GameManager.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class PersistentThing : public Singleton<PersistentThing> {
public:
    static constexpr const char* kTypeName = "PersistentThing";
};

// Asks for the manager before the manager's own Awake ran.
class EarlyAsker : public Component {
public:
    int ExecutionOrder() const override { return -5000; }
    void Awake() override { found = PersistentThing::Instance(); }
    PersistentThing* found = nullptr;
};

class Singletons : public testing_support::EngineFixture {};

TEST_F(Singletons, FirstToWakeStaysAndADuplicatesWholeObjectIsDestroyed) {
    auto* first = GameObject::Create("A")->AddComponent<GameManager>();
    auto* dupObject = GameObject::Create("B");
    GameObject::Create("B-child", dupObject);
    dupObject->AddComponent<GameManager>();
    // The reference already reads as empty here, because the duplicate was destroyed while its
    // component was being added. The child is looked for only after a frame.
    Ref<GameObject> dup = dupObject;
    EXPECT_FALSE(dup);
    EXPECT_EQ(GameManager::Instance(), first);
    Step();
    EXPECT_EQ(FindGameObject("B-child"), nullptr);
}

TEST_F(Singletons, InstanceCreatesABareObjectNamedAfterTheType) {
    GameManager* gm = GameManager::Instance();
    ASSERT_NE(gm, nullptr);
    EXPECT_EQ(gm->gameObject()->name(), "GameManager");
    EXPECT_EQ(GameManager::Instance(), gm);
    // Once destroyed, the next lookup registers a new one.
    Object::Destroy(gm->gameObject());
    Step();
    GameManager* again = GameManager::Instance();
    EXPECT_NE(again, nullptr);
    EXPECT_TRUE(again->alive());
}

TEST_F(Singletons, PersistenceAppliesEvenWhenALookupFoundTheObjectBeforeItWoke) {
    SceneManager::AddToBuildList("S1", [] {
        GameObject::Create("Asker")->AddComponent<EarlyAsker>();
        GameObject::Create("Thing")->AddComponent<PersistentThing>()->m_IsPersistent = true;
    });
    SceneManager::AddToBuildList("S2", [] {});
    ASSERT_TRUE(LoadScene("S1"));
    EXPECT_EQ(FindObjectOfType<EarlyAsker>()->found, PersistentThing::Instance());
    ASSERT_TRUE(LoadScene("S2"));
    // FindObjectOfType is used because Instance would create a new object and hide a loss. S2
    // builds nothing, so what is found must have come over from S1.
    EXPECT_NE(FindObjectOfType<PersistentThing>(), nullptr);
}

TEST_F(Singletons, UpdateStateRaisesOnChangeAndRejectsTheSameState) {
    auto* gm = GameManager::Instance();
    std::vector<std::pair<GameState, GameState>> seen;
    int token = GameManager::OnGameStateChanged.Add([&](GameState a, GameState b) {
        seen.emplace_back(a, b);
        if (b == GameState::Start) gm->UpdateState(GameState::Playing);  // re-entrant
    });
    gm->UpdateState(GameState::Start);
    // The handler has already moved the state on to Playing, so this call repeats the current
    // state: it logs the error and raises no event, which leaves two entries.
    gm->UpdateState(GameState::Playing);
    GameManager::OnGameStateChanged.Remove(token);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], std::make_pair(GameState::None, GameState::Start));
    EXPECT_EQ(seen[1], std::make_pair(GameState::Start, GameState::Playing));
    EXPECT_EQ(gm->CurrentState(), GameState::Playing);
    EXPECT_EQ(log().Count("Something went wrong!"), 1);
}

TEST_F(Singletons, StartAllowsOneFingerAndSixtyFrames) {
    // Both settings start at the opposite of what is expected, so the checks can't pass on values
    // that were already right.
    Input::SetMultiTouchEnabled(true);
    Application::targetFrameRate = 30;
    GameManager::Instance();
    Step();
    EXPECT_FALSE(Input::multiTouchEnabled());
    EXPECT_EQ(Application::targetFrameRate, 60);
}

}  // namespace
