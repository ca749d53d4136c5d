// The pet fed with the finger: every piece in its own bowl wins on the last release; a piece offered to
// the wrong bowl or dropped on the floor stays loose and the pet turns cross, then idle again.
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "kit/ItemBox.h"
#include "minigames/care/PetFeeding/Pet.h"
#include "minigames/care/PetFeeding/PetFeedingController.h"
#include "tests/support/LevelFixture.h"

namespace {

using namespace Games::PetFeeding;
using engine::Vector3;
using Games::Common::Item;

constexpr int kLevel = 18;

class PetFeedingTest : public testing_support::LevelFixture {
protected:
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
    static Item* Food(const char* name) { return Object(name)->GetComponent<Item>(); }
    static std::string PetAnimation() {
        return Object("Pet")->GetComponent<engine::SkeletonAnimation>()->currentName(0);
    }
    // Reads the piece's present position first, so a piece can be carried again from wherever a
    // failed drop left it. The 0.6 s that follow are shorter than the 1 s angry animation, which
    // is why Angry can still be seen right after a drop.
    void Carry(const char* piece, Vector3 to) {
        finger.Drag(At(piece), to, 12);
        StepSeconds(0.6, true);
    }
};

TEST_F(PetFeedingTest, PlayedToItsWin) {
    Open();
    EXPECT_TRUE(Screenshot("pet_feeding_start"));
    EXPECT_EQ(PetAnimation(), "Idle");
    const std::pair<const char*, const char*> moves[] = {
        {"Bone", "FoodBowl"}, {"Meat", "FoodBowl"}, {"Fish", "FoodBowl"}, {"Milk", "WaterBowl"}};
    for (auto [food, bowl] : moves) {
        EXPECT_FALSE(game()->IsFinished()) << "won with " << food << " still loose";
        // Every food is dropped on the bowl's centre rather than on a chosen slot, so the bowl has
        // to find each one a free slot.
        Carry(food, At(bowl));
        EXPECT_TRUE(Food(food)->IsHolded()) << food;
        EXPECT_EQ(PetAnimation(), "Happy") << food;
    }
    ExpectWin();
    EXPECT_TRUE(Screenshot("pet_feeding_win"));
    EXPECT_EQ(SavedStars(kLevel), 3);
    ExpectNoErrors();
}

// The three foods go in first, leaving the milk as the only piece missing, so a single wrong
// acceptance would win at once.
TEST_F(PetFeedingTest, AWrongDropLeavesThePieceLooseAndNeverWins) {
    Open();
    Carry("Bone", At("FoodBowl"));
    Carry("Meat", At("FoodBowl"));
    Carry("Fish", At("FoodBowl"));
    // The order of the cases matters: the floor drop expects the Happy left by the fish, which the
    // Angry of the second case would replace.
    struct Case {
        const char* what;
        Vector3 to;
        const char* reaction;  // the pet's animation right after the drop
    } cases[] = {
        {"milk on the bare floor",
         {-3.5f, -7.8f, 0},
         "Happy"},  // no bowl hears of it: the pet stays as it was
        {"milk in the food bowl", At("FoodBowl"), "Angry"},
    };
    for (const Case& c : cases) {
        Carry("Milk", c.to);
        EXPECT_FALSE(Food("Milk")->IsHolded()) << c.what;
        EXPECT_FALSE(game()->IsFinished()) << c.what;
        EXPECT_EQ(PetAnimation(), c.reaction) << c.what;
    }
    Carry("Milk", At("WaterBowl"));
    ExpectWin();
}

TEST_F(PetFeedingTest, AnAngryPetTurnsIdleAgainAndAHappyOneLoops) {
    Open();
    Carry("Bone", At("WaterBowl"));
    EXPECT_EQ(PetAnimation(), "Angry");
    // With the 0.6 s inside Carry this makes 1.8 s, past the 1 s angry animation, so the queued
    // idle has taken over.
    StepSeconds(1.2);
    EXPECT_EQ(PetAnimation(), "Idle");
    Carry("Bone", At("FoodBowl"));
    // With Carry's 0.6 s this is 3.6 s in all, over four rounds of the 0.8 s happy animation.
    StepSeconds(3.0);
    EXPECT_EQ(PetAnimation(), "Happy") << "the happy loop plays on until another reaction";
    ExpectNoErrors();
}

TEST_F(PetFeedingTest, AReleaseHalfWayDoesNotPlaceThePiece) {
    Open();
    finger.Press(At("Meat"));
    // This point is 1.5 below the food bowl's bottom edge at y = -1.5, so the piece overlaps no
    // bowl.
    finger.MoveTo(Vector3{-1.0f, -3.0f, 0}, 8);
    finger.Release();
    StepSeconds(0.6, true);
    EXPECT_FALSE(Food("Meat")->IsHolded());
    EXPECT_EQ(PetAnimation(), "Idle");
    ExpectNoErrors();
}

}  // namespace
