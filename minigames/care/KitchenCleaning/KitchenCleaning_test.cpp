// The kitchen tidied with the finger: taps on the cartons pop their things out, the utensils go on the
// hooks, the kitchen things in their places with the spatulas side by side, and the dishes are washed
// under the tap and racked; the placement that leaves everything placed and clean wins.
#include <string>
#include <vector>

#include "kit/ItemBox.h"
#include "minigames/care/KitchenCleaning/KitchenCleaningController.h"
#include "minigames/care/KitchenCleaning/KitchenCleaningScene.h"
#include "tests/support/LevelFixture.h"

namespace {

using namespace Games::KitchenCleaning;
using engine::Vector3;

constexpr int kLevel = 23;
const Vector3 kWashPoint{2.9f, -2.0f, 0};

class KitchenCleaningTest : public testing_support::LevelFixture {
protected:
    void Open() {
        ASSERT_TRUE(LoadLevel(kLevel));
        FirstTouch();
        ASSERT_EQ(state(), GameState::Playing);
        StepSeconds(1.3, true);  // the utensil carton slides in
    }
    static KitchenCleaningController* controller() {
        return engine::FindObjectOfType<KitchenCleaningController>();
    }
    static engine::GameObject* Object(const std::string& name) {
        engine::GameObject* go = engine::FindGameObject(name);
        if (!go) ADD_FAILURE() << "no object " << name;
        return go;
    }
    static Vector3 At(const std::string& name) { return Object(name)->transform()->position(); }
    static Vector3 Slot(const std::string& box, int index) {
        auto* b = Object(box)->GetComponent<Games::Common::ItemBox>();
        return b->transform()->TransformPoint(b->_slots.at(static_cast<size_t>(index)).position);
    }
    static Games::Common::Item* Thing(const std::string& name) {
        return Object(name)->GetComponent<Games::Common::Item>();
    }
    // Taps the carton and takes what pops out to `to`.
    void PopTo(const char* carton, Vector3 to) {
        finger.Tap(At(carton));
        StepSeconds(0.6, true);
        finger.Drag(CartonBox::kPopPoint, to, 10);
        StepSeconds(0.5, true);
    }
    void HangUtensils() {
        for (int hook = 0; hook < 4; ++hook) PopTo("UtensilCarton", Slot("Hooks", hook));
        StepSeconds(0.8, true);  // the kitchen carton slides in
    }
    void PlaceKitchenThings(std::vector<int> spatulaSlots = {1, 2, 3}) {
        PopTo("KitchenCarton", Slot("Stove", 0));
        PopTo("KitchenCarton", Slot("Shelf", 0));
        for (int slot : spatulaSlots) PopTo("KitchenCarton", Slot("SpatulaDrawer", slot));
        StepSeconds(0.6, true);  // the dish tray slides in
    }
    // Holds a dish under the tap for `seconds`, then takes it to `to`.
    void Wash(const char* dish, double seconds, Vector3 to) {
        finger.Press(At(dish));
        finger.MoveTo(kWashPoint, 8);
        finger.Hold(static_cast<int>(seconds * 60));
        finger.MoveTo(to, 8);
        finger.Release();
        StepSeconds(0.5, true);
    }
    void TapTheTap() {
        finger.Tap(At("Tap"));
        StepSeconds(0.9, true);  // the stream opens and the washing starts
    }
    static bool WaterOn() { return engine::FindObjectOfType<Sink>()->IsOn(); }
    static DishItem* Dish(const char* name) { return Object(name)->GetComponent<DishItem>(); }
};

TEST_F(KitchenCleaningTest, PlayedToItsWin) {
    Open();
    EXPECT_TRUE(Screenshot("kitchen_cleaning_start"));
    HangUtensils();
    for (const char* u : {"Ladle", "Whisk", "Tongs", "Grater"}) EXPECT_TRUE(Thing(u)->IsHolded()) << u;
    PlaceKitchenThings();
    for (const char* t : {"Pot", "Jar", "Spatula1", "Spatula2", "Spatula3"})
        EXPECT_TRUE(Thing(t)->IsHolded()) << t;
    TapTheTap();
    ASSERT_TRUE(WaterOn());
    EXPECT_TRUE(Screenshot("kitchen_cleaning_dishes"));
    const char* dishes[] = {"Plate", "Bowl", "Cup"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(game()->IsFinished()) << "won with the " << dishes[i] << " still out";
        Wash(dishes[i], 2.3, Slot("Rack", i));
        EXPECT_TRUE(Dish(dishes[i])->IsCleaned()) << dishes[i];
    }
    ExpectWin();
    EXPECT_FALSE(WaterOn()) << "the water is left running at the win";
    EXPECT_TRUE(Screenshot("kitchen_cleaning_win"));
    EXPECT_EQ(SavedStars(kLevel), 3);
    ExpectNoErrors();
}

TEST_F(KitchenCleaningTest, TheSpatulasMustLieSideBySideInTheirOrder) {
    struct Case {
        std::vector<int> slots;
        bool wins;
        const char* moved;  // when it does not win: the spatula moved to set them side by side...
        int to;             // ...and the slot it goes to
    };
    const Case cases[] = {{{1, 2, 3}, true, nullptr, 0},
                          {{4, 3, 2}, true, nullptr, 0},
                          {{1, 3, 2}, false, "Spatula1", 4},
                          {{0, 1, 3}, false, "Spatula3", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "spatulas in " << c.slots[0] << ", " << c.slots[1] << ", "
                                          << c.slots[2]);
        Open();  // a fresh kitchen for each case
        HangUtensils();
        PopTo("KitchenCarton", Slot("Stove", 0));
        PopTo("KitchenCarton", Slot("Shelf", 0));
        for (int i = 0; i < 2; ++i) PopTo("KitchenCarton", Slot("SpatulaDrawer", c.slots[static_cast<size_t>(i)]));
        EXPECT_FALSE(controller()->_dishTray->IsShowed()) << "the tray came before every thing was placed";
        PopTo("KitchenCarton", Slot("SpatulaDrawer", c.slots[2]));
        StepSeconds(0.6, true);
        TapTheTap();
        const char* dishes[] = {"Plate", "Bowl", "Cup"};
        for (int i = 0; i < 3; ++i) Wash(dishes[i], 2.3, Slot("Rack", i));
        StepSeconds(0.2, true);
        EXPECT_EQ(game()->IsFinished(), c.wins);
        if (!c.wins) {
            // The check runs again on the next placement: sliding one over wins.
            finger.Drag(At(c.moved), Slot("SpatulaDrawer", c.to), 10);
            StepSeconds(0.6, true);
            EXPECT_EQ(Thing(c.moved)->CurrentIndex(), c.to);
            EXPECT_TRUE(game()->IsFinished()) << "not won once the spatulas lie side by side";
        }
    }
}

TEST_F(KitchenCleaningTest, WashingAddsUpAndTheLastDishPlacedDirtyDoesNotWin) {
    Open();
    HangUtensils();
    PlaceKitchenThings();
    TapTheTap();
    Wash("Plate", 2.3, Slot("Rack", 0));
    Wash("Bowl", 2.3, Slot("Rack", 1));
    // The cup under the water twice for less than its wash time in all: still dirty, racked, not won.
    Wash("Cup", 0.8, {0.5f, -4.5f, 0});
    float washed = Dish("Cup")->WashedTime();
    EXPECT_GT(washed, 0.6f);
    Wash("Cup", 0.8, Slot("Rack", 2));
    EXPECT_GT(Dish("Cup")->WashedTime(), washed + 0.6f) << "the second visit did not add up";
    EXPECT_FALSE(Dish("Cup")->IsCleaned());
    EXPECT_GT(Dish("Cup")->_dirtRenderer->color.a, 0.05f) << "part of the dirt should remain";
    ASSERT_TRUE(Dish("Cup")->IsHolded());
    EXPECT_FALSE(game()->IsFinished());
    // Washed clean and racked again: the next placement wins.
    Wash("Cup", 1.0, Slot("Rack", 2));
    EXPECT_TRUE(Dish("Cup")->IsCleaned());
    ExpectWin(30);
}

TEST_F(KitchenCleaningTest, StagesComeInOrderAndAnEmptyCartonTakesNoTaps) {
    Open();
    // The dishes are on the tray below the screen and nothing of stage two is out yet.
    EXPECT_FALSE(controller()->_dishTray->IsShowed());
    for (int hook = 0; hook < 3; ++hook) PopTo("UtensilCarton", Slot("Hooks", hook));
    StepSeconds(0.8, true);
    EXPECT_NEAR(At("KitchenCarton").y, -12.0f, 1e-3f) << "the kitchen carton came before every utensil hung";
    PopTo("UtensilCarton", Slot("Hooks", 3));
    StepSeconds(0.8, true);
    EXPECT_NEAR(At("KitchenCarton").y, -6.5f, 1e-3f);
    EXPECT_NEAR(At("UtensilCarton").y, -12.0f, 1e-3f) << "the empty carton did not slide away";
    // Hung utensils stay on their hooks.
    Vector3 ladle = At("Ladle");
    finger.Drag(ladle, {0, -3, 0}, 10);
    StepSeconds(0.5, true);
    EXPECT_NEAR((At("Ladle") - ladle).magnitude(), 0, 1e-3f);
    ExpectNoErrors();
}

TEST_F(KitchenCleaningTest, AMissingCartonIsLoggedWithTheLevel) {
    ASSERT_TRUE(LoadLevel(kLevel, [] {
        BuildKitchenCleaningScene();
        engine::FindObjectOfType<KitchenCleaningController>()->_kitchenItemsBox = nullptr;
    }));
    Step();
    EXPECT_TRUE(log().Contains("Level23 (KitchenCleaning): _kitchenItemsBox is not set"));
    FirstTouch();
    StepSeconds(1.3, true);
    HangUtensils();  // the last utensil finds no carton to call, and nothing breaks
}

}  // namespace
