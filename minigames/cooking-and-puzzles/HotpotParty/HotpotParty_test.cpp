// The hotpot played with the finger: both ingredients into their halves of the pot, then a tap on the
// stove's knob lights it, the pot boils and the level is won 2.5 s later.
#include <vector>

#include "minigames/cooking-and-puzzles/HotpotParty/HotpotPartyController.h"
#include "tests/support/LevelFixture.h"

namespace {

using namespace Games::HotpotParty;
using engine::Vector3;
using Games::Common::Item;

constexpr int kLevelId = 61;

class HotpotPartyTest : public testing_support::LevelFixture {
protected:
    // Loads the level and gets it into play; the tests call this before they touch anything.
    void Open() {
        ASSERT_TRUE(LoadLevel(kLevelId));
        // The touch has to miss both ingredients, or the level would open with one of them already
        // picked up.
        FirstTouchAt({540, 1500});  // on the bare table between the plates
        ASSERT_EQ(state(), GameState::Playing);
    }
    HotpotPartyController* level() const { return engine::FindObjectOfType<HotpotPartyController>(); }
    Item* Ingredient(size_t i) const { return level()->_items.at(i).get(); }
    Hotpot* Pot() const { return level()->_hotpot.get(); }
    Kitchen* Stove() const { return level()->_kitchen.get(); }
    // Slots are stored relative to the pot while the finger works in world space, hence the
    // conversion: slot 0 at x -1.55 comes out at (-1.55, 3.0).
    Vector3 SlotAt(size_t i) const { return Pot()->transform()->TransformPoint(Pot()->_slots.at(i).position); }
    static Vector3 At(const engine::Component* c) { return c->transform()->position(); }
    // Both boiling layers are called "Bubbles", so nth picks among equal names. It counts down on
    // a name match alone, because && skips the decrement for other renderers.
    engine::SpriteRenderer* Renderer(const char* name, int nth = 0) const {
        for (auto* r : Pot()->GetComponentsInChildren<engine::SpriteRenderer>(true))
            if (r->gameObject()->name() == name && nth-- == 0) return r;
        ADD_FAILURE() << "no " << name;
        return nullptr;
    }
    // Half a second passes after the drop, so callers read the item's state once that time has
    // run.
    void DragTo(Item* item, Vector3 to) {
        finger.Drag(At(item), to, 12);
        StepSeconds(0.5, true);
    }
    void FillPot() {
        // Ingredient i belongs in slot i, so one index serves for both.
        for (size_t i = 0; i < level()->_items.size(); ++i) DragTo(Ingredient(i), SlotAt(i));
    }
    void TapStove() {
        finger.Tap(At(Stove()));
        Step();
    }
};

TEST_F(HotpotPartyTest, PlayedToItsWin) {
    Open();
    EXPECT_TRUE(Screenshot("hotpot_party_start"));
    // Kept from before the first drop, so the later comparison shows that the sprite itself was
    // replaced.
    auto waterLook = Renderer("SpicyBroth")->sprite;
    TapStove();
    EXPECT_FALSE(Stove()->IsSelected()) << "the stove answered before the pot was full";
    DragTo(Ingredient(0), SlotAt(0));
    EXPECT_NE(Renderer("SpicyBroth")->sprite, waterLook) << "the broth did not change where the chili landed";
    TapStove();
    EXPECT_FALSE(game()->IsFinished());
    DragTo(Ingredient(1), SlotAt(1));
    TapStove();
    // Long enough for the bubbles to reach full alpha, yet 0.9 s short of the 2.5 s win delay, so
    // the game must still be running.
    StepSeconds(1.6, true);
    EXPECT_NEAR(Renderer("Bubbles", 0)->color.a, 1, 1e-3);
    EXPECT_NEAR(Renderer("Bubbles", 1)->color.a, 1, 1e-3);
    EXPECT_FALSE(game()->IsFinished()) << "the win waits 2.5 s after the tap";
    EXPECT_TRUE(Screenshot("hotpot_party_boiling"));
    ExpectWin();
    EXPECT_EQ(SavedStars(kLevelId), 3);
    ASSERT_TRUE(StepUntilResult());
    StepSeconds(2.0);
    EXPECT_TRUE(Screenshot("hotpot_party_result"));
    ExpectNoErrors();
}

TEST_F(HotpotPartyTest, WrongDropsLeaveTheStoveCold) {
    Open();
    // The rows run in order on one scene and build on each other: the third takes out the chili
    // that the first put in.
    struct Case {
        const char* what;
        size_t ingredient;
        Vector3 to;
        bool inPot;
    } cases[] = {
        {"the chili on the mushroom's half goes to its own", 0, {}, true},
        {"the mushroom on the bare table", 1, {0, -7.0f, 0}, false},
        {"the chili taken out and let go half-way", 0, {-2.4f, -1.0f, 0}, false},
    };
    // The chili is dropped on slot 1 but is expected to report slot 0, its own.
    cases[0].to = SlotAt(1);
    for (const Case& c : cases) {
        DragTo(Ingredient(c.ingredient), c.to);
        EXPECT_EQ(Ingredient(c.ingredient)->IsHolded(), c.inPot) << c.what;
        if (c.inPot) {
            EXPECT_EQ(Ingredient(c.ingredient)->CurrentIndex(), static_cast<int>(c.ingredient)) << c.what;
        }
    }
    DragTo(Ingredient(1), SlotAt(1));
    TapStove();
    // Longer than the 2.5 s win delay, so a win started by that tap would have shown by now.
    StepSeconds(3.0, true);
    EXPECT_FALSE(game()->IsFinished()) << "lit with the chili still out";
    DragTo(Ingredient(0), SlotAt(0));
    TapStove();
    ExpectWin();
}

TEST_F(HotpotPartyTest, TheStoveIsLitOnceAndStaysTouchableIfAnIngredientIsTakenOut) {
    Open();
    // Filling the pot makes the stove touchable; the chili is then removed before the first tap.
    FillPot();
    // Taken out and dropped on the table: the stove, once touchable, stays so.
    DragTo(Ingredient(0), {0, -7.0f, 0});
    ASSERT_FALSE(Ingredient(0)->IsHolded());
    TapStove();
    StepSeconds(0.2, true);
    // The first tap switched it off: a second one is not heard.
    const auto lit = Stove()->_lightSR->sprite;
    EXPECT_EQ(lit, Stove()->_onSprite);
    // Lighting assigns _onSprite, so a second lighting would leave the sprite as it is and go
    // unnoticed. From null, it would show.
    Stove()->_lightSR->sprite = nullptr;  // to see whether a second tap lights it again
    TapStove();
    EXPECT_EQ(Stove()->_lightSR->sprite, nullptr) << "the stove took a second tap";
    // The win is due even though the chili is still on the table.
    ExpectWin();
    ExpectNoErrors();
}

}  // namespace
