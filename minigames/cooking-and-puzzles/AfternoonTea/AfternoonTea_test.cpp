// The afternoon tea laid with the finger through its four arrangements, and its rules at the edges.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/RenderSystem.h"
#include "kit/ItemBox.h"
#include "minigames/cooking-and-puzzles/AfternoonTea/AfternoonTeaController.h"
#include "minigames/cooking-and-puzzles/AfternoonTea/AfternoonTeaScene.h"
#include "minigames/cooking-and-puzzles/AfternoonTea/Bottle.h"
#include "minigames/cooking-and-puzzles/AfternoonTea/Cup.h"
#include "minigames/cooking-and-puzzles/AfternoonTea/Tea.h"
#include "tests/support/LevelFixture.h"
#include "ui/GameplayPanel.h"

namespace Games::AfternoonTea {
namespace {

using namespace engine;
using Common::Item;

constexpr int kLevelId = 62;

// One drag of the finger: the food, the object name of its box (not the box id), and the index of
// the slot to drop it on.
struct Move {
    const char* item;
    const char* box;
    int slot;
};
// The lock test leaves out the last row and later plays it as kFirst[3], so the tomato must stay
// last.
const Move kFirst[] = {{"Sandwich", "Plate0", 0}, {"Cookie", "Plate0", 1}, {"Lettuce", "SaladBowl", 0},
                       {"Tomato", "SaladBowl", 1}};
// Both plates are called "Plate"; the name is clear because a single stage is active at a time.
const Move kSecond[] = {{"Cake", "Plate", 0}, {"Tart", "Plate", 1}, {"Macaron", "Plate", 2}};
const Move kThird[] = {{"Scone", "Plate", 0}, {"Jam", "Plate", 1}, {"Berry", "Plate", 2}};
const Move kShelf[] = {{"Jar", "Shelf", 0}, {"Clock", "Shelf", 1}, {"Plant", "Shelf", 2}};

// Plays the level through the finger alone, as a player would. The helpers build on each other:
// Place and PlaceAll lay foods, Dress, LeavesIn, Pour and Photo do the special steps, and
// ToLastStage chains them up to the fourth arrangement. Load must run first, since it sets the
// controller the others read.
class AfternoonTeaTest : public testing_support::LevelFixture {
protected:
    void Load() {
        ASSERT_TRUE(LoadLevel(kLevelId));
        controller = dynamic_cast<AfternoonTeaController*>(level());
        ASSERT_NE(controller, nullptr);
        FirstTouch();
        ASSERT_EQ(state(), GameState::Playing);
    }
    static Vector3 Pos(Component* c) { return c->transform()->position(); }
    static Vector3 Pos(GameObject* go) { return go->transform()->position(); }
    // Skips objects that are inactive or lie under an inactive stage. Passing false for required
    // lets a test check that something is gone without recording a failure.
    static GameObject* Named(const std::string& name, bool required = true) {
        for (auto* t : FindObjectsOfType<Transform>())
            if (t->gameObject()->name() == name && t->gameObject()->activeInHierarchy()) return t->gameObject();
        if (required) ADD_FAILURE() << "nothing active named " << name;
        return nullptr;
    }
    Item* ItemNamed(const std::string& name) const {
        // Searches the controller's own list rather than the scene, so items of stages not yet
        // shown are found too.
        for (auto& i : controller->_items)
            if (i->gameObject()->name() == name) return i.get();
        ADD_FAILURE() << "no item " << name;
        return nullptr;
    }
    // The world point of a slot of an active box.
    static Vector3 Slot(const std::string& box, int slot) {
        for (auto* b : FindObjectsOfType<Common::ItemBox>())
            if (b->gameObject()->name() == box)
                return b->transform()->TransformPoint(b->_slots.at(static_cast<size_t>(slot)).position);
        ADD_FAILURE() << "no active box " << box;
        return {};
    }
    void Place(const Move& m) {
        Item* item = ItemNamed(m.item);
        finger.Drag(Pos(item), Slot(m.box, m.slot), 12);
        StepSeconds(0.5, true);
        EXPECT_TRUE(item->IsHolded()) << m.item;
    }
    template <size_t N>
    void PlaceAll(const Move (&moves)[N]) {
        for (const Move& m : moves) Place(m);
    }
    // Pours the sauce in rows over the salad bowl.
    void Dress() {
        Vector3 bowl = Pos(Named("SaladBowl"));
        // Held, the bottle is 1.2 times its size, so the nozzle hangs 1.15 * 1.2 = 1.38 below its
        // centre. With the bottle lifted 1.4, that leaves the nozzle 0.02 above the finger, which
        // the path subtracts.
        Vector3 lift{0, kSauceLift - 1.15f * 1.2f, 0};  // the nozzle rides a little above the finger
        finger.Press(Pos(controller->_sauceTool.get()));
        std::vector<Vector3> path;
        int i = 0;
        // Gives six rows, from -1.0 to 1.0 in steps of 0.4; the bound of 1.01 keeps the last one
        // despite rounding. Alternate rows run the other way, so the path is one zigzag, and the
        // spacing is below the painter's radius of 0.45, so neighbouring rows overlap.
        for (float y = -1.0f; y <= 1.01f; y += 0.4f, ++i) {
            path.push_back(bowl + Vector3{i % 2 ? 1.7f : -1.7f, y, 0} - lift);
            path.push_back(bowl + Vector3{i % 2 ? -1.7f : 1.7f, y, 0} - lift);
        }
        finger.MoveTo(path.front(), 8);
        finger.DragAlong(path, 120);
        finger.Release();
    }
    float Sauce() const { return controller->_sauceTool->_changeCounter->Ratio(); }
    void WaitForStage(int stage) {
        StepUntil([&] { return controller->CurrentStep() == stage; }, 600);
        StepSeconds(1.2, true);  // the fade clears
        ASSERT_EQ(controller->CurrentStep(), stage);
    }
    Bottle* Teapot() const { return Named("Teapot")->GetComponent<Bottle>(); }
    Cup* TheCup() const { return controller->_phone->_cup.get(); }
    void LeavesIn() {
        finger.Drag(Pos(Named("Leaves")), Pos(Teapot()), 12);
        StepSeconds(0.5, true);
    }
    // Carries the teapot so that its spout comes over `to`, holds a while and lets go.
    void TeapotTo(Vector3 to, double hold = 0.2) {
        Bottle* pot = Teapot();
        // The offset is measured at rest but the pot grows to 1.2 while held, hence the factor.
        // The spout's (-1.15, 0.3) becomes (-1.38, 0.36), so to bring it over the cup at (3.3,
        // -4.6) the finger goes to (4.68, -4.96).
        Vector3 spout = Pos(pot->_checkPoint.get()) - Pos(pot);
        finger.Press(Pos(pot));
        finger.MoveTo(to - spout * 1.2f, 15);
        StepSeconds(hold, true);
        finger.Release();
        StepSeconds(0.6, true);
    }
    void Pour() {
        // The hold outlasts the pour, which takes half a second to move, half to tilt and one
        // second of flowing tea.
        TeapotTo(Pos(TheCup()), 2.5);
        StepSeconds(0.5, true);
    }
    void Photo(Vector3 to) {
        finger.Drag(Pos(controller->_phone.get()), to, 12);
        StepSeconds(0.2, true);
    }
    Vector3 Spot() const { return Pos(Named("PhotoSpot")); }
    // Foods come before the sauce because the bottle pours nothing until they are served.
    void ToLastStage() {
        PlaceAll(kFirst);
        Dress();
        WaitForStage(2);
        PlaceAll(kSecond);
        WaitForStage(3);
        PlaceAll(kThird);
        WaitForStage(4);
    }

    AfternoonTeaController* controller = nullptr;
};

TEST_F(AfternoonTeaTest, PlayedToItsWin) {
    Load();
    Screenshot("afternoon_tea_start");
    PlaceAll(kFirst);
    Dress();
    EXPECT_GE(Sauce(), 0.9f);
    Screenshot("afternoon_tea_sauce");
    WaitForStage(2);
    EXPECT_FALSE(controller->_steps[0]->activeSelf());
    PlaceAll(kSecond);
    WaitForStage(3);
    PlaceAll(kThird);
    WaitForStage(4);
    PlaceAll(kShelf);
    LeavesIn();
    EXPECT_TRUE(Teapot()->HasTea());
    Pour();
    EXPECT_TRUE(TheCup()->IsCompelted());
    Screenshot("afternoon_tea_last");
    Photo(Spot());
    EXPECT_FALSE(controller->_phone->gameObject()->activeSelf()) << "the photo is taken";
    // Checked straight after the phone disappears, so a win given at the moment of the photo would
    // fail here.
    EXPECT_FALSE(game()->IsFinished()) << "the flashes and the picture come first";
    ExpectWin(300);
    Screenshot("afternoon_tea_win");
    EXPECT_EQ(SavedStars(kLevelId), 3);
    ExpectNoErrors();
}

TEST_F(AfternoonTeaTest, AStageGroupLocksWhenCompleteAndOtherStagesDoNotCount) {
    Load();
    for (size_t i = 0; i + 1 < std::size(kFirst); ++i) Place(kFirst[i]);
    // The last one dropped outside every place, or released half-way, leaves the group open.
    Item* tomato = ItemNamed("Tomato");
    struct Case {
        const char* what;
        // The second place is refused because the tomato's box id is the salad bowl's, and the
        // cookie is already in that slot.
        Vector3 to;
    } cases[] = {{"on the bare table", {0, -1.0f, 0}}, {"on the other plate", Slot("Plate0", 1)}};
    for (const Case& c : cases) {
        finger.Drag(Pos(tomato), c.to, 12);
        StepSeconds(0.5, true);
        EXPECT_FALSE(tomato->IsHolded()) << c.what;
        EXPECT_TRUE(ItemNamed("Lettuce")->GetComponent<FingerSelectable>()->enabled()) << c.what;
    }
    Place(kFirst[3]);
    for (const Move& m : kFirst) {
        Item* item = ItemNamed(m.item);
        Vector3 at = Pos(item);
        // Tries to pull each served food down to y -5; an unchanged height shows that the finger
        // no longer moves it.
        finger.Drag(at, {0, -5, 0}, 10);
        StepSeconds(0.4, true);
        EXPECT_NEAR(Pos(item).y, at.y, 1e-3f) << m.item << " is locked in place";
        EXPECT_TRUE(item->IsHolded());
    }
    EXPECT_EQ(controller->CurrentStep(), 1) << "the sauce is still to come";
    EXPECT_FALSE(game()->IsFinished());
}

TEST_F(AfternoonTeaTest, SauceBeforeTheFirstFoodsCountsForNothingAndNinetyPercentCompletesOnce) {
    Load();
    Dress();
    StepSeconds(0.6, true);
    EXPECT_FLOAT_EQ(Sauce(), 0.0f) << "the bottle pours nothing before the foods are served";
    PlaceAll(kFirst);
    int completed = 0;
    // Attached after the foods are down and before any sauce is laid, so the count covers each
    // completion the taps cause.
    controller->_sauceTool->onCompleted.Add([&] { ++completed; });
    // The layer laid to `k` texels in row order (the set-up), and the least k that makes nine tenths.
    ChangeCounter* counter = controller->_sauceTool->_changeCounter.get();
    auto* layer = counter->GetComponent<engine::PaintableTexture>();
    const int total = layer->texture()->width() * layer->texture()->height();
    // Starts from an empty layer on each call, so results do not build up between calls. The extra
    // half texel puts the fraction midway between k and k + 1 texels, away from rounding at the
    // edge.
    auto lay = [&](int k) {
        layer->Fill(Color::clear());
        layer->PaintFraction((static_cast<float>(k) + 0.5f) / static_cast<float>(total), Color(1, 1, 1, 1));
        return counter->differingTexels();
    };
    // Nine tenths rounded up in whole numbers: 100 texels need 909 / 10 = 90, and 101 need 918 /
    // 10 = 91.
    const int needed = (counter->countedTexels() * 9 + 9) / 10;
    int lo = 0, hi = total;
    // A binary search for the smallest k that reaches the target. It works because painting more
    // texels cannot lower the count; at the end, lo is enough and lo - 1 is one short.
    while (lo < hi) {
        int mid = (lo + hi) / 2;
        if (lay(mid) >= needed) hi = mid; else lo = mid + 1;
    }
    SauceTool* bottle = controller->_sauceTool.get();
    // A press and release without a drag, so the tool reacts to the layer as it was laid and adds
    // no rows of its own.
    auto tap = [&] {
        finger.Press(Pos(bottle) + Vector3{0, 0.8f, 0});
        Step(3);
        finger.Release();
        StepSeconds(0.6, true);
    };
    lay(lo - 1);
    ASSERT_LT(Sauce(), 0.9f);
    tap();
    EXPECT_EQ(completed, 0) << "a texel short of nine tenths: " << Sauce();
    lay(lo);
    ASSERT_GE(Sauce(), 0.9f);
    // The upper bound shows that the search stopped right at the threshold, not well past it.
    ASSERT_LT(Sauce(), 0.9005f);
    tap();
    tap();
    EXPECT_EQ(completed, 1) << "once, at " << Sauce();
    WaitForStage(2);
}

TEST_F(AfternoonTeaTest, TheTeapotPoursOnlyWithLeavesOnlyOntoTheCupAndOnlyOnce) {
    Load();
    ToLastStage();
    Bottle* pot = Teapot();
    const Vector3 home = Pos(pot);
    TeapotTo(Pos(TheCup()));
    EXPECT_FALSE(TheCup()->IsCompelted()) << "no leaves yet";
    EXPECT_NEAR(Pos(pot).x, home.x, 1e-3f) << "back home";
    LeavesIn();
    ASSERT_TRUE(pot->HasTea());
    EXPECT_FALSE(Named("Leaves", false)) << "the leaves went in";
    TeapotTo(Spot());
    EXPECT_FALSE(TheCup()->IsCompelted()) << "not over the cup";
    Pour();
    EXPECT_TRUE(TheCup()->IsCompelted());
    EXPECT_NEAR(Pos(pot).x, home.x, 1e-3f);
    EXPECT_NEAR(TheCup()->_mask->localScale().y, 1.0f, 1e-3f) << "the tea has risen";
    // Added after the first filling, so it counts further ones alone.
    int fills = 0;
    TheCup()->onCompleted.Add([&] { ++fills; });
    TeapotTo(Pos(TheCup()), 1.5);
    EXPECT_EQ(fills, 0) << "it pours once";
    EXPECT_NEAR(Pos(pot).x, home.x, 1e-3f) << "and no longer follows the finger";
}

TEST_F(AfternoonTeaTest, ThePhoneTakesThePhotoOnlyWhenReadyAndOverItsSpot) {
    Load();
    ToLastStage();
    Phone* phone = controller->_phone.get();
    Photo(Spot());
    EXPECT_TRUE(phone->gameObject()->activeSelf()) << "neither the cup nor the shelf is ready";
    EXPECT_NEAR(Pos(phone).x, Spot().x, 0.05f) << "it stays where it was dropped";
    LeavesIn();
    Pour();
    // Still well inside the spot, whose half width is 1.7, so the missing shelf is the one reason
    // left for refusing the photo.
    Photo(Spot() + Vector3{0.2f, 0, 0});
    EXPECT_TRUE(phone->gameObject()->activeSelf()) << "the shelf is not ready";
    PlaceAll(kShelf);
    Photo({0, -3.5f, 0});
    EXPECT_TRUE(phone->gameObject()->activeSelf()) << "dropped off its spot";
    Photo(Spot());
    EXPECT_FALSE(phone->gameObject()->activeSelf());
    ExpectWin(300);
}

TEST_F(AfternoonTeaTest, TheWinComesASecondAfterThePhotoEvenWhilePaused) {
    Load();
    ToLastStage();
    PlaceAll(kShelf);
    LeavesIn();
    Pour();
    Photo(Spot());
    // Lets the flashes pass before the pause, so the remaining wait for the win runs while the
    // game is paused.
    StepSeconds(0.7);  // the flashes
    TapUI(panel()->_backButton.get());
    StepSeconds(0.2);
    ASSERT_EQ(state(), GameState::Pausing);
    EXPECT_FALSE(game()->IsFinished());
    StepSeconds(1.0);
    EXPECT_TRUE(game()->IsFinished()) << "won while paused";
}

TEST_F(AfternoonTeaTest, MissingArrangementsAreNamedAndNothingCrashes) {
    ASSERT_TRUE(LoadLevel(kLevelId, [] {
        BuildAfternoonTeaScene();
        // Cuts the list right after the scene is built, before play begins, so the controller
        // meets it already short.
        FindObjectOfType<AfternoonTeaController>()->_steps.resize(2);
    }));
    controller = dynamic_cast<AfternoonTeaController*>(level());
    FirstTouch();
    ExpectLog("AfternoonTea: _steps holds 2 arrangements, not 4");
    PlaceAll(kFirst);
    Dress();
    WaitForStage(2);
    PlaceAll(kSecond);
    WaitForStage(3);
    EXPECT_FALSE(game()->IsFinished());
}

}  // namespace
}  // namespace Games::AfternoonTea
