// The farm yard played with the finger: every animal into its own pen (the chick into the carton, once the
// carton sits in a cage) wins; wrong drops leave an animal loose where it fell; a carton in a pen does not
// hide the pen from its own animal.
#include <string>

#include "engine/physics/Collider2D.h"
#include "minigames/cooking-and-puzzles/FarmPuzzle/CartonBox.h"
#include "minigames/cooking-and-puzzles/FarmPuzzle/FarmPuzzleController.h"
#include "minigames/cooking-and-puzzles/FarmPuzzle/FarmPuzzleScene.h"
#include "tests/support/LevelFixture.h"

namespace {

using namespace Games::FarmPuzzle;
using engine::Vector3;

constexpr int kLevel = 56;

// Shared steps for playing the level by finger. Pieces are looked up by their scene names, so
// these tests depend on the names in the scene's tables.
class FarmPuzzleTest : public testing_support::LevelFixture {
protected:
    // A failed ASSERT leaves just this helper, not the calling test; the failure is still
    // recorded.
    void Open() {
        ASSERT_TRUE(LoadLevel(kLevel));
        FirstTouch();
        ASSERT_EQ(state(), GameState::Playing);
    }
    static engine::GameObject* Object(const char* name) {
        engine::GameObject* go = engine::FindGameObject(name);
        if (!go) ADD_FAILURE() << "no object " << name;
        return go;
    }
    static Vector3 At(const char* name) { return Object(name)->transform()->position(); }
    static Cattle* Animal(const char* name) { return Object(name)->GetComponent<Cattle>(); }
    static CartonBox* Carton() { return Object("Carton")->GetComponent<CartonBox>(); }
    // Carries a piece from where it is to `to` and lets it settle.
    void Carry(const char* piece, Vector3 to) {
        finger.Drag(At(piece), to, 12);
        // Gives the settling move time to finish before positions, scales and parents are checked.
        StepSeconds(0.6, true);
    }
    // The target's position is read once, before the drag begins, so the finger heads for a fixed
    // point.
    void Carry(const char* piece, const char* onto) { Carry(piece, At(onto)); }
};

TEST_F(FarmPuzzleTest, PlayedToItsWin) {
    Open();
    EXPECT_TRUE(Screenshot("farm_puzzle_start"));
    Carry("Carton", "HenHouse");
    ASSERT_TRUE(Carton()->IsHolded());
    // The chick can go first because the carton is already in the hen house; before that its nest
    // is closed.
    const std::pair<const char*, const char*> moves[] = {
        {"Chick", "CartonNest"}, {"Cow", "CowPen"}, {"Pig", "PigPen"}, {"Sheep", "SheepPen"}};
    for (auto [animal, cage] : moves) {
        EXPECT_FALSE(game()->IsFinished()) << "won with " << animal << " still loose";
        Carry(animal, cage);
        EXPECT_TRUE(Animal(animal)->IsHolded()) << animal;
        // Being held is not enough: the parent shows that the animal settled in the right cage,
        // not in one that overlaps it.
        EXPECT_EQ(Object(animal)->transform()->parent(), Object(cage)->transform()) << animal;
    }
    ExpectWin();
    EXPECT_TRUE(Screenshot("farm_puzzle_win"));
    EXPECT_EQ(SavedStars(kLevel), 3);
    ExpectNoErrors();
}

TEST_F(FarmPuzzleTest, AWrongDropLeavesTheAnimalLooseWhereItFell) {
    Open();
    struct Case {
        const char* what;
        const char* animal;
        Vector3 to;
    };
    // The rows run in one scene, one after another, so a piece starts each row where the previous
    // one left it. The cow ends the first row at (0, 2.9), one unit below the pig pen's centre,
    // and is dragged to the grass from there.
    const Case cases[] = {
        {"the cow on the pig's pen", "Cow", At("PigPen")},
        {"the cow on the bare grass", "Cow", {-1.5f, -1.5f, 0}},
        {"the chick on the hen house, no carton in it", "Chick", At("HenHouse")},
        {"the chick on the loose carton", "Chick", At("Carton")},
    };
    for (const Case& c : cases) {
        Carry(c.animal, c.to);
        Cattle* a = Animal(c.animal);
        EXPECT_FALSE(a->IsHolded()) << c.what;
        EXPECT_NEAR(a->transform()->position().x, c.to.x, 0.05f) << c.what;
        EXPECT_NEAR(a->transform()->position().y, c.to.y, 0.05f) << c.what;
        EXPECT_NEAR(a->transform()->localScale().x, 1.0f, 1e-3f) << c.what << ": back to its size";
        // Still free to be picked up again.
        Carry(c.animal, {c.to.x, c.to.y - 1.0f, 0});
        EXPECT_NEAR(a->transform()->position().y, c.to.y - 1.0f, 0.05f) << c.what;
    }
    EXPECT_FALSE(game()->IsFinished());
    ExpectNoErrors();
}

// The carton set in a pen lays its nest over the pen's own collider: the pen still takes its animal, and
// the nest the chick.
TEST_F(FarmPuzzleTest, ACartonInAPenHidesNeitherThePenNorTheNest) {
    Open();
    Carry("Carton", "CowPen");
    ASSERT_TRUE(Carton()->IsHolded());
    // The carton now sits in this pen, so the cow is dropped on a point where the nest and the pen
    // overlap.
    Vector3 middle = At("CowPen");
    Carry("Cow", middle);
    EXPECT_TRUE(Animal("Cow")->IsHolded()) << "the nest hid the cow's pen";
    Carry("Chick", At("CartonNest"));
    EXPECT_TRUE(Animal("Chick")->IsHolded()) << "the pen hid the nest";
    EXPECT_EQ(Object("Chick")->transform()->parent(), Object("CartonNest")->transform());
    Carry("Pig", "PigPen");
    Carry("Sheep", "SheepPen");
    ExpectWin();
}

// Covers two rules: the win comes on the release, without waiting for the settling move, and a
// held animal no longer follows the finger.
TEST_F(FarmPuzzleTest, TheLastAnimalWinsAtOnceAndASettledOneStaysPut) {
    Open();
    Carry("Carton", "HenHouse");
    Carry("Chick", "CartonNest");
    Carry("Cow", "CowPen");
    Carry("Pig", "PigPen");
    // A settled animal cannot be picked up again.
    Vector3 pig = At("Pig");
    // The pig would end far down on the grass if it still answered to the drag; its height has to
    // stay within 0.001.
    finger.Drag(pig, {0, -6, 0}, 10);
    StepSeconds(0.3, true);
    EXPECT_NEAR(At("Pig").y, pig.y, 1e-3f);
    EXPECT_FALSE(game()->IsFinished());

    Vector3 pen = At("SheepPen");
    finger.Press(At("Sheep"));
    // Dropped off-centre on purpose. The offset (0.8, 0.6) is 1 unit long and well inside the
    // pen's half size of 1.65 by 1.5, so the drop counts yet leaves a visible distance to settle.
    finger.MoveTo(pen + Vector3{0.8f, 0.6f, 0}, 12);
    finger.Release();
    EXPECT_TRUE(game()->IsFinished()) << "not won on the release";
    // No time is stepped after the release, so a sheep already at the centre would mean it had
    // jumped there.
    EXPECT_GT((At("Sheep") - pen).magnitude(), 0.2f) << "the settling move should still be running";
    ExpectWin();
}

TEST_F(FarmPuzzleTest, TheWindowPaneGivesWayToACarriedAnimal) {
    Open();
    auto* pane = Object("Window")->GetComponent<engine::BoxCollider2D>();
    ASSERT_TRUE(pane->enabled());
    finger.Press(At("Cow"));
    finger.MoveTo(At("Window"), 12);
    // Holding still for a few frames gives the trigger callbacks time to run before the pane is
    // checked.
    finger.Hold(3);
    EXPECT_FALSE(pane->enabled());
    // This point is clear of the zone, whose right edge is at x = -3.4 + 1.1 = -2.3, so the exit
    // callback has to switch the pane back on while the cow is still held.
    finger.MoveTo(Vector3{2.5f, -2.0f, 0}, 12);
    finger.Hold(3);
    EXPECT_TRUE(pane->enabled());
    finger.Release();
    ExpectNoErrors();
}

TEST_F(FarmPuzzleTest, AnAnimalNamingAMissingCageIsLoggedWithTheLevel) {
    // The cage name is changed as part of building the scene, so it is already wrong when the
    // level takes its first step and the scene is checked.
    ASSERT_TRUE(LoadLevel(kLevel, [] {
        BuildFarmPuzzleScene();
        engine::FindGameObject("Pig")->GetComponent<Cattle>()->cageName = "Barn";
    }));
    Step();
    EXPECT_TRUE(log().Contains("Level56 (FarmPuzzle): the animal Pig names the cage \"Barn\""));
    FirstTouch();
    Carry("Cow", "CowPen");
    EXPECT_TRUE(Animal("Cow")->IsHolded()) << "the rest of the level still plays";
}

}  // namespace
