// The harvest played with the finger: each sack set on the cart opens and frees its crops, every crop into
// its own sack wins on the last one, whatever the order; a full sack is tied shut with its label.
#include <string>

#include "kit/ChangeableItem.h"
#include "minigames/cooking-and-puzzles/HarvestPuzzle/HarvestPuzzleController.h"
#include "minigames/cooking-and-puzzles/HarvestPuzzle/HarvestPuzzleScene.h"
#include "minigames/cooking-and-puzzles/HarvestPuzzle/Sack.h"
#include "tests/support/LevelFixture.h"

namespace {

using namespace Games::HarvestPuzzle;
using engine::Vector3;
using Games::Common::Item;

// Level42 is the scene name that the last test looks for in the log.
constexpr int kLevel = 42;
// The index in this list is the crop's group number, and the names build the scene's object names,
// such as "Kohlrabi0" and "KohlrabiSack". The order must match the cart's places, since OpenSack
// works out the place from the index.
const char* const kKinds[] = {"Kohlrabi", "Carrot", "Eggplant", "Cabbage", "Grapes", "Pumpkin"};

// Finds the scene's objects by name and moves them only by dragging, so the tests go through the
// same input as a player. A group's sack has to be set on the cart before its crops can be moved,
// so OpenSack comes before FillSack.
class HarvestPuzzleTest : public testing_support::LevelFixture {
protected:
    void Open() {
        ASSERT_TRUE(LoadLevel(kLevel));
        FirstTouch();
        ASSERT_EQ(state(), GameState::Playing);
    }
    static engine::GameObject* Object(const std::string& name) {
        engine::GameObject* go = engine::FindGameObject(name);
        if (!go) ADD_FAILURE() << "no object " << name;
        return go;
    }
    static Vector3 At(const std::string& name) { return Object(name)->transform()->position(); }
    static Item* Crop(const std::string& kind, int n) {
        return Object(kind + std::to_string(n))->GetComponent<Item>();
    }
    static Sack* SackOf(const std::string& kind) { return Object(kind + "Sack")->GetComponent<Sack>(); }
    void Carry(const std::string& piece, Vector3 to) {
        // The start point is read at the moment of the drag, so a piece can be carried again from
        // wherever it was last dropped.
        finger.Drag(At(piece), to, 12);
        StepSeconds(0.6, true);
    }
    // The sack of a kind onto its place on the cart (the cart's places run left to right in group order).
    void OpenSack(int group) {
        // Subtracting 2.5 centres the six places on the cart: group 0 lands 4.25 to the left of
        // its middle and group 5 lands 4.25 to the right.
        Carry(std::string(kKinds[group]) + "Sack", At("Cart") + Vector3{(group - 2.5f) * 1.7f, 0, 0});
    }
    // The sack's position is looked up for each crop, so the crops follow the sack to its place on
    // the cart.
    void FillSack(int group) {
        for (int n = 0; n < 3; ++n)
            Carry(kKinds[group] + std::to_string(n), At(std::string(kKinds[group]) + "Sack"));
    }
};

TEST_F(HarvestPuzzleTest, PlayedToItsWin) {
    Open();
    EXPECT_TRUE(Screenshot("harvest_puzzle_start"));
    for (int g = 0; g < 6; ++g) {
        OpenSack(g);
        ASSERT_TRUE(SackOf(kKinds[g])->IsHolded()) << kKinds[g];
        // Checked with the sack open but its crops still loose, so an opened sack alone must not
        // count towards the win.
        EXPECT_FALSE(game()->IsFinished());
        FillSack(g);
        for (int n = 0; n < 3; ++n) EXPECT_TRUE(Crop(kKinds[g], n)->IsHolded()) << kKinds[g] << n;
    }
    ExpectWin();
    // Close waits 0.3 s before it ties a sack, so after 0.5 s the screenshot shows the last one
    // shut.
    StepSeconds(0.5, true);  // the last sack is tied
    EXPECT_TRUE(Screenshot("harvest_puzzle_win"));
    EXPECT_EQ(SavedStars(kLevel), 3);
    ExpectNoErrors();
}

TEST_F(HarvestPuzzleTest, AWrongMoveLeavesTheCropLoose) {
    Open();
    // Groups 0 and 1 make the kohlrabi and the carrots movable, while the eggplants of group 2
    // stay locked for the first two cases.
    OpenSack(0);  // the kohlrabi's sack only
    OpenSack(1);
    struct Case {
        const char* what;
        std::string crop;
        Vector3 to;
        bool moves;  // it can be picked up at all
    };
    const Case cases[] = {
        {"an eggplant, its sack still closed, onto the cart", "Eggplant0", At("Cart"), false},
        {"an eggplant onto its own sack still lying on the grass", "Eggplant1", At("EggplantSack"), false},
        {"a kohlrabi into the carrot's sack", "Kohlrabi0", At("CarrotSack"), true},
        {"a kohlrabi dropped on the bare grass", "Kohlrabi1", {0, -4.6f, 0}, true},
        {"a carrot let go half-way, over the field", "Carrot0", At("Field") + Vector3{0.3f, 0.2f, 0}, true},
    };
    for (const Case& c : cases) {
        Vector3 from = At(c.crop);
        finger.Press(from);
        finger.MoveTo(c.to, 12);
        // Taken while the finger is still down. It shows whether the crop followed the finger at
        // all, and later serves as the spot where a loose crop should have stayed.
        Vector3 carried = At(c.crop);
        finger.Release();
        StepSeconds(0.8, true);
        Item* crop = Object(c.crop)->GetComponent<Item>();
        EXPECT_FALSE(crop->IsHolded()) << c.what;
        if (!c.moves) {
            EXPECT_LT((carried - from).magnitude(), 1e-3f) << c.what << ": picked up";
        }
        if (c.moves) {
            // Loose where it fell, and free to be picked up again.
            EXPECT_LT((At(c.crop) - carried).magnitude(), 0.05f) << c.what;
            // Carrying the crop back to its start proves that a failed drop did not lock it.
            Carry(c.crop, from);
            EXPECT_LT((At(c.crop) - from).magnitude(), 0.05f) << c.what << ": not picked up again";
        }
    }
    EXPECT_FALSE(game()->IsFinished());
    ExpectNoErrors();
}

TEST_F(HarvestPuzzleTest, TheWinComesOnTheLastLooseCropInAnyOrder) {
    Open();
    // Group 3, the cabbages, stands last, so the break below leaves just that group unfilled after
    // 5, 2, 0, 4 and 1.
    const int order[] = {5, 2, 0, 4, 1, 3};
    for (int g : order) OpenSack(g);
    for (int g : order) {
        if (g == 3) break;
        FillSack(g);
    }
    Carry("Cabbage0", At("CabbageSack"));
    Carry("Cabbage1", At("CabbageSack"));
    // By now 17 of the 18 crops are in. The wait gives a win that comes with a delay time to show
    // itself.
    StepSeconds(1.0, true);
    EXPECT_FALSE(game()->IsFinished()) << "won with a cabbage still in the field";
    Carry("Cabbage2", At("CabbageSack"));
    ExpectWin();
}

TEST_F(HarvestPuzzleTest, AFullSackIsTiedShutWithItsLabel) {
    Open();
    OpenSack(4);
    Sack* sack = SackOf("Grapes");
    // The first sprite is the look that Close puts back, so it is taken from the list and not from
    // the renderer, which shows the open look by now.
    auto closedLook = sack->_sprites.at(0);
    engine::GameObject* done = sack->_doneTag.get();
    ASSERT_TRUE(done);
    EXPECT_NE(sack->Renderer()->sprite, closedLook) << "open on the cart";
    Carry("Grapes0", At("GrapesSack"));
    Carry("Grapes1", At("GrapesSack"));
    // Two of the three crops are in, so the label must still be hidden.
    EXPECT_FALSE(done->activeSelf());
    Carry("Grapes2", At("GrapesSack"));
    // No extra wait is needed: Carry lets 0.6 s pass, twice the pause in Close.
    EXPECT_TRUE(done->activeSelf());
    EXPECT_EQ(sack->Renderer()->sprite, closedLook);
    // A full sack takes nothing more and cannot be picked up again.
    Vector3 at = At("GrapesSack");
    Carry("GrapesSack", {0, -8, 0});
    EXPECT_LT((At("GrapesSack") - at).magnitude(), 1e-3f);
    ExpectNoErrors();
}

TEST_F(HarvestPuzzleTest, ASackNamingNoGroupIsLoggedWithTheLevel) {
    ASSERT_TRUE(LoadLevel(kLevel));
    FirstTouch();
    // The groups run from 0 to 5, so 6 is the first number past the end.
    engine::FindObjectOfType<HarvestPuzzleController>()->OpenSack(6);
    EXPECT_TRUE(log().Contains("Level42: HarvestPuzzle: OpenSack(6) names no crop group"));
    // This is the fixture's drag onto the cart, not the controller method called above.
    OpenSack(0);
    FillSack(0);
    EXPECT_TRUE(Crop("Kohlrabi", 2)->IsHolded()) << "the rest of the level still plays";
}

}  // namespace
