// Hamsters pulled out of hiding with the finger: along the way each faces, scene after scene behind the
// curtain, the last find of the last scene winning; pulls the wrong way, let go early or resting too long
// slide the hamster back.
#include <cmath>
#include <string>

#include "engine/render/Renderer.h"
#include "minigames/cooking-and-puzzles/HamsterSeeking/HamsterSeekingController.h"
#include "minigames/cooking-and-puzzles/HamsterSeeking/HamsterSeekingScene.h"
#include "tests/support/LevelFixture.h"
#include "ui/GameplayPanel.h"
#include "ui/PausePopup.h"

namespace {

using namespace Games::HamsterSeeking;
using engine::Vector3;

constexpr int kLevelId = 44;
const char* const kGarden[] = {"Hamster1", "Hamster2", "Hamster3"};
const char* const kRoom[] = {"Hamster4", "Hamster5", "Hamster6"};

class HamsterSeekingTest : public testing_support::LevelFixture {
protected:
    void Open() {
        ASSERT_TRUE(LoadLevel(kLevelId));
        FirstTouch();  // over nothing: no hamster is picked
        ASSERT_EQ(state(), GameState::Playing);
    }
    HamsterSeekingController* controller() const { return engine::FindObjectOfType<HamsterSeekingController>(); }
    static Hamster* Find(const std::string& name) {
        for (Hamster* h : engine::FindObjectsOfType<Hamster>(true))
            if (h->gameObject()->name() == name) return h;
        ADD_FAILURE() << "no hamster " << name;
        return nullptr;
    }
    static Vector3 Pos(const std::string& name) { return Find(name)->transform()->position(); }
    static Vector3 Facing(const std::string& name) { return Find(name)->transform()->up(); }
    // The middle of the strip of the hamster that peeks out from behind its hiding place.
    static Vector3 Peek(const std::string& name) { return Pos(name) + Facing(name) * 0.4f; }

    // Presses the hamster's peeking part and pulls `distance` along `direction` over `frames`.
    void Pull(const std::string& name, Vector3 direction, float distance = 2.4f, int frames = 40) {
        Vector3 from = Peek(name);
        finger.Press(from);
        finger.MoveTo(from + direction * distance, frames);
    }
    void PullOut(const std::string& name) {
        Pull(name, Facing(name));
        finger.Release();
        EXPECT_TRUE(Find(name)->IsFound()) << name;
    }
    static StepController* Scene(const std::string& name) {
        for (StepController* s : engine::FindObjectsOfType<StepController>(true))
            if (s->gameObject()->name() == name) return s;
        ADD_FAILURE() << "no scene " << name;
        return nullptr;
    }
    static bool Shown(const std::string& name) { return Scene(name)->gameObject()->activeSelf(); }
};

TEST_F(HamsterSeekingTest, PlayedToItsWin) {
    Open();
    Screenshot("hamster_seeking_start");
    for (const char* name : kGarden) {
        EXPECT_FALSE(game()->IsFinished());
        PullOut(name);
    }
    Screenshot("hamster_seeking_garden_found");
    StepSeconds(2.6);  // they slide away, the curtain comes and goes
    ASSERT_TRUE(Shown("Room"));
    EXPECT_FALSE(Shown("Garden")) << "the garden is put away";
    for (const char* name : kGarden) EXPECT_NEAR((Pos(name) - Find(name)->_hidePos).magnitude(), 0, 1e-3) << name;
    Screenshot("hamster_seeking_room");
    for (const char* name : kRoom) {
        EXPECT_FALSE(game()->IsFinished());
        PullOut(name);
    }
    ExpectWin(80);
    // The last scene keeps its hamsters out, and no curtain came.
    for (const char* name : kRoom) EXPECT_NEAR((Pos(name) - Find(name)->_showPos).magnitude(), 0, 1e-3) << name;
    EXPECT_FALSE(controller()->_transition->activeSelf());
    Screenshot("hamster_seeking_win");
    EXPECT_EQ(SavedStars(kLevelId), 3);
    ExpectNoErrors();
}

// Wrong moves: each leaves the hamster hidden at its start, and it can be pulled out after.
TEST_F(HamsterSeekingTest, AHamsterPulledWrongStaysOrSlidesBack) {
    struct Case {
        const char* what;
        Vector3 direction;  // relative to the way it faces: 1 along, -1 against, 0 across
        float across;
        float distance;
        bool release;     // lift the finger after the pull
        int restFrames;   // then hold still, finger down
    } cases[] = {
        {"against its facing", {}, 0, -2.4f, true, 0},
        {"across its facing", {}, 1, 2.4f, true, 0},
        {"let go half-way", {}, 0, 1.0f, true, 0},
        {"resting half-way for over half a second", {}, 0, 1.0f, false, 40},
    };
    for (const Case& c : cases) {
        Open();
        Hamster* h = Find("Hamster1");
        Vector3 start = Pos("Hamster1");
        Vector3 facing = Facing("Hamster1");
        Vector3 side{facing.y, -facing.x, 0};
        Vector3 dir = c.across != 0 ? side : facing * (c.distance < 0 ? -1.0f : 1.0f);
        int frames = static_cast<int>(std::abs(c.distance) / 2.4f * 40);
        Pull("Hamster1", dir, std::abs(c.distance), frames);
        if (c.release) finger.Release();
        finger.Hold(c.restFrames);
        // The rest let it go although the finger stays down: pulling on does nothing more.
        if (!c.release) finger.MoveTo(start + facing * (0.4f + c.distance + 0.5f), 8);
        StepSeconds(1.0, true);
        EXPECT_FALSE(h->IsFound()) << c.what;
        EXPECT_NEAR((Pos("Hamster1") - start).magnitude(), 0, 1e-3) << c.what;
        if (!c.release) finger.Release();
        PullOut("Hamster1");
    }
}

// A press whose topmost object is the hiding place drags nothing; with the hiding place drawn below the
// hamster, the same press pulls it.
TEST_F(HamsterSeekingTest, ThePressPicksTheTopmostByDrawOrder) {
    struct Case {
        int bushOrder;
        bool pulled;
    } cases[] = {{5, false}, {1, true}};
    for (const Case& c : cases) {
        ASSERT_TRUE(LoadLevel(kLevelId, [c] {
            BuildHamsterSeekingScene();
            for (auto* r : engine::FindObjectsOfType<engine::SpriteRenderer>(true))
                if (r->gameObject()->name() == "Bush") r->sortingOrder = c.bushOrder;
        }));
        FirstTouch();
        // Inside both the bush and the hamster's body.
        Vector3 from = Pos("Hamster1") + Vector3{0, -0.1f, 0};
        Vector3 start = Pos("Hamster1");
        finger.Press(from);
        finger.MoveTo(from + Vector3{0, 1.0f, 0}, 16);
        finger.Release();
        EXPECT_EQ((Pos("Hamster1") - start).magnitude() > 0.1f, c.pulled) << "bush order " << c.bushOrder;
    }
}

TEST_F(HamsterSeekingTest, AFoundHamsterIsNoLongerHitAndIgnoresDrags) {
    Open();
    PullOut("Hamster1");
    Hamster* h = Find("Hamster1");
    EXPECT_FALSE(h->GetComponent<engine::Collider2D>()->enabled());
    Vector3 shown = Pos("Hamster1");
    finger.Press(shown);
    finger.MoveTo(shown + Vector3{0, -2.0f, 0}, 20);
    finger.Release();
    StepSeconds(0.5, true);
    EXPECT_NEAR((Pos("Hamster1") - shown).magnitude(), 0, 1e-3);
    // Found ones stay out while the others are still hidden.
    EXPECT_FALSE(game()->IsFinished());
}

// Presses over empty ground pick nothing; a drag that follows moves nothing.
TEST_F(HamsterSeekingTest, APressOverNothingPicksNothing) {
    Open();
    const Vector3 empties[] = {{0, 0, 0}, {-4.5f, -6.5f, 0}, {4.0f, 6.5f, 0}};
    for (const Vector3& p : empties) {
        finger.Press(p);
        finger.MoveTo(p + Vector3{0, 1.5f, 0}, 20);
        finger.Release();
    }
    for (const char* name : kGarden) EXPECT_FALSE(Find(name)->IsFound()) << name;
    ExpectNoErrors();
}

TEST_F(HamsterSeekingTest, NoPullTakesWhileTheCurtainIsDown) {
    Open();
    for (const char* name : kGarden) PullOut(name);
    // 1 s to the slide-away, 0.5 s to the curtain, 0.4 s until it covers the screen and the room shows.
    StepSeconds(1.95);
    ASSERT_TRUE(controller()->_transition->activeSelf());
    ASSERT_TRUE(Shown("Room"));
    Vector3 start = Pos("Hamster4");
    Pull("Hamster4", Facing("Hamster4"), 0.6f, 10);
    finger.Release();
    EXPECT_NEAR((Pos("Hamster4") - start).magnitude(), 0, 1e-3);
    StepSeconds(0.6);
    EXPECT_FALSE(controller()->_transition->activeSelf()) << "the curtain switches itself off";
    PullOut("Hamster4");
}

TEST_F(HamsterSeekingTest, NothingMovesWhileThePauseIsOpen) {
    Open();
    TapUI(panel()->_backButton.get());
    Step();
    ASSERT_EQ(state(), GameState::Pausing);
    Vector3 start = Pos("Hamster2");
    Pull("Hamster2", Facing("Hamster2"));
    finger.Release();
    EXPECT_NEAR((Pos("Hamster2") - start).magnitude(), 0, 1e-3);
    TapUI(dynamic_cast<PausePopup*>(panel()->_pausePopup.get())->_closeButton.get());
    StepSeconds(0.5);
    ASSERT_EQ(state(), GameState::Playing);
    PullOut("Hamster2");
}

TEST_F(HamsterSeekingTest, ABadSceneNumberIsReported) {
    ASSERT_TRUE(LoadLevel(kLevelId, [] {
        BuildHamsterSeekingScene();
        engine::FindObjectOfType<HamsterSeekingController>()->_steps.back()->_step = 5;
    }));
    Step(2);
    ExpectLog("Level44: HamsterSeeking: scene 2 has _step 5");
}

}  // namespace
