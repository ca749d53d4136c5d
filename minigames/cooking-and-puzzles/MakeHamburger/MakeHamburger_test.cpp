// The hamburger made with the finger: patties fried and put on the buns, the vegetables cut and put in
// their bowls, the ingredients tapped onto the plate in order, then the photo and the win.
#include <string>

#include "kit/Item.h"
#include "minigames/cooking-and-puzzles/MakeHamburger/Ingredients.h"
#include "minigames/cooking-and-puzzles/MakeHamburger/Knife.h"
#include "minigames/cooking-and-puzzles/MakeHamburger/MakeHamburgerController.h"
#include "minigames/cooking-and-puzzles/MakeHamburger/Meat.h"
#include "minigames/cooking-and-puzzles/MakeHamburger/Vegetable.h"
#include "content/LevelScene.h"
#include "tests/support/LevelFixture.h"

namespace {

using namespace Games::MakeHamburger;
using engine::Vector3;
using Games::Common::Item;
using Games::Common::ItemBox;

// Drives level 52 by finger positions only: a helper looks up where a named object is, drags or
// taps there, then runs game time so that tweens and sounds can play out before the next check.
// Nothing is placed by calling the game's own methods, so the scene's wiring is tested along with
// the code.
class MakeHamburgerTest : public testing_support::LevelFixture {
protected:
    // An ASSERT that fails here leaves Open() alone; the calling test still goes on to its next
    // line.
    void Open() {
        ASSERT_TRUE(LoadLevel(52));
        FirstTouch();
        ASSERT_EQ(state(), GameState::Playing);
    }
    MakeHamburgerController* level() const { return engine::FindObjectOfType<MakeHamburgerController>(); }
    // A missing or inactive object is recorded as a failure without stopping the test, and the
    // caller gets null. Checks that expect an object to be absent therefore call FindGameObject
    // directly.
    static engine::GameObject* Object(const std::string& name) {
        engine::GameObject* go = engine::FindGameObject(name);
        if (!go) ADD_FAILURE() << "no active object " << name;
        return go;
    }
    static Vector3 At(const std::string& name) {
        engine::GameObject* go = Object(name);
        return go ? go->transform()->position() : Vector3{};
    }
    // Slot positions are stored relative to their box, so the box's transform turns them into the
    // world position the finger needs. An index past the last slot throws, because of at().
    static Vector3 Slot(const std::string& box, int index) {
        engine::GameObject* go = Object(box);
        if (!go) return {};
        auto* b = go->GetComponent<ItemBox>();
        return b->transform()->TransformPoint(b->_slots.at(static_cast<size_t>(index)).position);
    }
    static Item* ItemNamed(const std::string& name) {
        engine::GameObject* go = Object(name);
        return go ? go->GetComponent<Item>() : nullptr;
    }
    // The start is looked up when the call is made, so a piece is picked up wherever its last move
    // left it. The 0.6 s gives it time to settle in the slot or go back before the caller reads
    // its position.
    void DragTo(const std::string& name, Vector3 to) {
        finger.Drag(At(name), to, 12);
        StepSeconds(0.6, true);
    }
    void TapOn(const std::string& name) {
        finger.Tap(At(name));
        StepSeconds(0.2, true);
    }
    // Frying: both patties onto the pan, left to sizzle out, then onto the buns.
    void Fry() {
        DragTo("Patty1", Slot("Pan", 0));
        DragTo("Patty2", Slot("Pan", 1));
        // Counted after the second patty's drag, so both have had at least 3.2 s. It is the end of
        // the sizzle sound that frees a patty, so a much longer clip would need a longer wait
        // here.
        StepSeconds(Meat::kCookSeconds + 0.2, true);
        DragTo("Patty1", Slot("Buns", 0));
        DragTo("Patty2", Slot("Buns", 1));
    }
    // Object names are built from the vegetable's: "Tomato" gives "TomatoBoard" and "TomatoBowl".
    // The two waits add up to 1.4 s, enough for the whole knife stroke, after which the vegetable
    // can be dragged again.
    void Cut(const std::string& vegetable) {
        DragTo(vegetable, Slot(vegetable + "Board", 0));
        // The knife is looked up under its own board, since each board has a child of the same
        // name.
        finger.Tap(Object(vegetable + "Board")->transform()->Find("Knife")->position());
        StepSeconds(0.2, true);
        StepSeconds(1.2, true);
        DragTo(vegetable, Slot(vegetable + "Bowl", 0));
    }
    void NextScene() { StepSeconds(2.7, true); }
};

TEST_F(MakeHamburgerTest, PlayedToItsWin) {
    Open();
    EXPECT_TRUE(Screenshot("make_hamburger_start"));
    Fry();
    NextScene();
    ASSERT_EQ(level()->CurrentStep(), 1);
    EXPECT_TRUE(Screenshot("make_hamburger_cutting"));
    Cut("Tomato");
    Cut("Cucumber");
    NextScene();
    ASSERT_EQ(level()->CurrentStep(), 2);
    // The bun is both first and last. The check before each tap shows that five right taps are not
    // enough to win.
    for (const char* name : {"AddBun", "AddPatty", "AddCucumber", "AddTomato", "AddSauce", "AddBun"}) {
        EXPECT_FALSE(game()->IsFinished());
        TapOn(name);
    }
    EXPECT_TRUE(Screenshot("make_hamburger_stacked"));
    ExpectWin();
    EXPECT_EQ(SavedStars(52), 3);
    ASSERT_TRUE(StepUntilResult());
    StepSeconds(2.0);
    EXPECT_TRUE(Screenshot("make_hamburger_result"));
    ExpectNoErrors();
}

// A raw patty never reaches the buns: only the pan sends it there, once it has sizzled out.
TEST_F(MakeHamburgerTest, APattyReachesTheBunsOnlyCookedFromThePan) {
    Open();
    // Kept before the drag, to compare with where the refused patty ends up.
    Vector3 start = At("Patty1");
    DragTo("Patty1", Slot("Buns", 0));
    EXPECT_FALSE(ItemNamed("Patty1")->IsHolded()) << "a raw patty went onto a bun";
    EXPECT_NEAR(At("Patty1").y, start.y, 0.05f);

    DragTo("Patty1", Slot("Pan", 0));
    ASSERT_TRUE(ItemNamed("Patty1")->IsHolded());
    // While it sizzles it cannot be picked up.
    DragTo("Patty1", Slot("Buns", 0));
    EXPECT_NEAR(At("Patty1").y, Slot("Pan", 0).y, 0.05f) << "moved while sizzling";
    // A full cooking time on top of the two drags, 0.6 s each, so the patty has been on the pan
    // for at least 4.2 s.
    StepSeconds(Meat::kCookSeconds, true);
    // Dropped beside everything, the cooked patty goes back onto the pan.
    DragTo("Patty1", {4.2f, -0.6f, 0});
    EXPECT_NEAR(At("Patty1").x, Slot("Pan", 0).x, 0.05f);
    EXPECT_NEAR(At("Patty1").y, Slot("Pan", 0).y, 0.05f);
    DragTo("Patty1", Slot("Buns", 0));
    EXPECT_TRUE(ItemNamed("Patty1")->IsHolded());
    EXPECT_EQ(level()->CurrentStep(), 0) << "one patty is not the whole step";
    ExpectNoErrors();
}

TEST_F(MakeHamburgerTest, TheKnifeCutsOnlyAVegetableOnItsBoard) {
    Open();
    Fry();
    NextScene();
    auto knife = [this](const char* board) { return Object(board)->transform()->Find("Knife")->position(); };
    // The resting place is kept because the knife leaves it during the stroke; later taps and
    // height checks all refer to it.
    Vector3 rest = knife("TomatoBoard");
    finger.Tap(rest);
    StepSeconds(1.2, true);
    EXPECT_NEAR(knife("TomatoBoard").y, rest.y, 1e-3) << "the knife moved with nothing on the board";

    DragTo("Tomato", Slot("TomatoBoard", 0));
    EXPECT_EQ(engine::FindGameObject("CucumberBoard"), nullptr) << "the other board stays while cutting";
    finger.Tap(rest);
    // The two waits bracket the moment of slicing: not yet at 0.25 s after the tap, done by 0.6 s.
    // A last 0.6 s brings it to 1.2 s, when the knife must be back at rest.
    StepSeconds(0.25, true);
    auto* tomato = Object("Tomato")->GetComponent<Vegetable>();
    EXPECT_FALSE(tomato->IsCut()) << "sliced before half the stroke";
    StepSeconds(0.35, true);
    EXPECT_TRUE(tomato->IsCut()) << "not sliced half-way through the stroke";
    EXPECT_LT(knife("TomatoBoard").y, rest.y - 0.5f);
    StepSeconds(0.6, true);
    EXPECT_NEAR(knife("TomatoBoard").y, rest.y, 1e-3) << "the knife did not jump back";
    // Released half-way to its bowl, the sliced tomato is not done.
    finger.Press(At("Tomato"));
    StepSeconds(0.1, true);
    finger.MoveTo(Vector3{-2.6f, 0.2f, 0});
    StepSeconds(0.1, true);
    finger.Release();
    StepSeconds(0.6, true);
    // Still hidden, because the boards are switched on again when a vegetable finishes and not
    // when it is merely cut or moved.
    EXPECT_EQ(engine::FindGameObject("CucumberBoard"), nullptr);
    DragTo("Tomato", Slot("TomatoBowl", 0));
    EXPECT_NE(engine::FindGameObject("CucumberBoard"), nullptr) << "the boards come back once it is done";
    ExpectNoErrors();
}

TEST_F(MakeHamburgerTest, WrongTapsShowTheCrossAndTheBunTakesItsTwoCopies) {
    Open();
    Fry();
    NextScene();
    Cut("Tomato");
    Cut("Cucumber");
    NextScene();
    auto* bun = Object("AddBun")->GetComponent<Ingredients>();
    // The order wanted is bun, patty, cucumber, tomato, sauce, bun. Five of these eight taps are
    // right and three come too early, so afterwards only the top bun is left to place.
    struct Tap {
        const char* name;
        bool right;
    } taps[] = {{"AddPatty", false}, {"AddBun", true},   {"AddBun", false},   {"AddPatty", true},
                {"AddCucumber", true}, {"AddSauce", false}, {"AddTomato", true}, {"AddSauce", true}};
    int placed = 0;
    for (const Tap& t : taps) {
        SCOPED_TRACE(t.name);
        StepSeconds(0.7, true);  // the cross of an earlier wrong tap has gone
        TapOn(t.name);
        if (t.right) ++placed;
        // Compared both ways: the cross must be there after a wrong tap and must be absent after a
        // right one.
        EXPECT_EQ(engine::FindGameObject("Wrong") != nullptr, !t.right);
    }
    // The bun was tapped twice but matched once; a wrong tap must not use up a copy.
    EXPECT_EQ(bun->CurrentIndex(), 1);
    EXPECT_FALSE(game()->IsFinished());
    TapOn("AddBun");
    EXPECT_EQ(bun->CurrentIndex(), 2);
    EXPECT_FALSE(bun->_collider->enabled()) << "the bun can still be tapped with no copy left";
    // The photo, and the win 1.5 s after the last tap.
    StepSeconds(1.2, true);
    // TapOn has already run 0.2 s, so this is 1.4 s after the last tap, just short of the win.
    EXPECT_FALSE(game()->IsFinished());
    ExpectWin();
    ExpectNoErrors();
}

// A scene without its pieces says what is missing, naming the level, and plays on without a crash.
TEST_F(MakeHamburgerTest, AnEmptySceneLogsWhatIsMissing) {
    // The callback builds a scene holding just the controller, with its list of steps left empty.
    ASSERT_TRUE(LoadLevel(52, [] {
        LevelScene::Create();
        engine::GameObject::Create("MakeHamburgerController")->AddComponent<MakeHamburgerController>();
    }));
    FirstTouch();
    finger.Tap(Vector3{0, 0, 0});
    StepSeconds(2.0, true);
    EXPECT_TRUE(log().Contains("Level52: MakeHamburger: _steps is empty"));
    EXPECT_FALSE(game()->IsFinished());
}

}  // namespace
