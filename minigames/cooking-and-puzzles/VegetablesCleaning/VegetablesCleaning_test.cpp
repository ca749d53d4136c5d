// Vegetables washed and cut with the finger: into the sink, the tap on, one by one onto the board, peeled,
// cut with the sharpened knife, the pieces onto the plate and the scraps thrown out, and the water off.
#include <string>
#include <vector>

#include "kit/ItemBox.h"
#include "minigames/cooking-and-puzzles/VegetablesCleaning/CuttingBoard.h"
#include "minigames/cooking-and-puzzles/VegetablesCleaning/Knife.h"
#include "minigames/cooking-and-puzzles/VegetablesCleaning/Peeler.h"
#include "minigames/cooking-and-puzzles/VegetablesCleaning/Vegetable.h"
#include "minigames/cooking-and-puzzles/VegetablesCleaning/VegetablesCleaningController.h"
#include "minigames/cooking-and-puzzles/VegetablesCleaning/VegetablesCleaningScene.h"
#include "tests/support/LevelFixture.h"

namespace Games::VegetablesCleaning {
namespace {

using namespace engine;

constexpr int kLevelId = 43;
const char* const kNames[] = {"Carrot", "Potato", "Cucumber", "Tomato", "Pepper", "Onion"};

class VegetablesCleaningTest : public testing_support::LevelFixture {
protected:
    void Open() {
        ASSERT_TRUE(LoadLevel(kLevelId));
        FirstTouch();
        ASSERT_EQ(state(), GameState::Playing);
    }
    template <typename T>
    static T* Named(const std::string& name) {
        for (T* t : FindObjectsOfType<T>(true))
            if (t->gameObject()->name() == name) return t;
        ADD_FAILURE() << "nothing named " << name;
        return nullptr;
    }
    static Vector3 Pos(const Component* c) { return c->transform()->position(); }
    static Vector3 SlotOf(const char* box, int i) {
        auto* b = Named<Common::ItemBox>(box);
        return b->transform()->TransformPoint(b->_slots.at(static_cast<size_t>(i)).position);
    }
    static Vegetable* Veg(const std::string& name) { return Named<Vegetable>(name); }
    static Sink* sink() { return FindObjectOfType<Sink>(); }
    static Knife* knife() { return FindObjectOfType<Knife>(); }
    static Peeler* peeler() { return FindObjectOfType<Peeler>(); }

    void DragTo(Component* c, Vector3 to) {
        finger.Drag(Pos(c), to, 12);
        StepSeconds(0.5, true);
    }
    void TapTap() {
        finger.Tap(Pos(Named<SpriteRenderer>("Tap")));
        StepSeconds(1.3, true);  // the basin fills and the dirt fades
    }
    void Peel(Vegetable* v) {
        Vector3 c = Pos(v);
        std::vector<Vector3> path;
        for (int i = 0; i < 7; ++i) {
            float y = c.y - 0.75f + 0.25f * static_cast<float>(i);
            path.push_back({c.x + (i % 2 ? 1.1f : -1.1f), y, 0});
            path.push_back({c.x + (i % 2 ? -1.1f : 1.1f), y, 0});
        }
        finger.Press(Pos(peeler()));
        finger.MoveTo(path.front(), 10);
        finger.DragAlong(path, 100);
        finger.Release();
        StepSeconds(0.8, true);
    }
    void UseKnifeOn(Vector3 at, double wait) {
        finger.Drag(Pos(knife()), at, 12);
        StepSeconds(wait, true);
    }
    void Sharpen() { UseKnifeOn(Pos(Named<SpriteRenderer>("Sharpener")), 2.5); }
    // Board, peel, cut, pieces to the plate, scraps out.
    void Prepare(const char* name, int index) {
        Vegetable* v = Veg(name);
        DragTo(v, SlotOf("Board", 0));
        ASSERT_TRUE(v->IsHolded()) << name << " is on the board";
        if (v->_cover) Peel(v);
        ASSERT_TRUE(v->CanCut()) << name;
        UseKnifeOn(Pos(v), 2.8);
        ASSERT_FALSE(v->gameObject()->activeSelf()) << name << " is cut";
        DragTo(v->_item.get(), SlotOf("Plate", index));
        ASSERT_TRUE(v->_item->IsHolded()) << name << "'s pieces are on the plate";
        for (auto& scrap : v->_garbages) {
            finger.Tap(Pos(scrap.get()));
            StepSeconds(2.5, true);
            ASSERT_TRUE(scrap->IsDropped());
        }
    }
    void WashAll() {
        int slot = 0;
        for (const char* name : kNames) DragTo(Veg(name), SlotOf("Sink", slot++));
        TapTap();
    }
};

TEST_F(VegetablesCleaningTest, PlayedToItsWin) {
    Open();
    Screenshot("vegetables_start");
    WashAll();
    for (const char* name : kNames) EXPECT_TRUE(Veg(name)->IsWashed()) << name;
    // The water goes off early: it still counts at the end.
    finger.Tap(Pos(Named<SpriteRenderer>("Tap")));
    Step(2);
    ASSERT_FALSE(sink()->IsWatering());
    Screenshot("vegetables_washed");
    Sharpen();
    ASSERT_TRUE(knife()->IsSharped());
    int index = 0;
    for (const char* name : kNames) {
        EXPECT_FALSE(game()->IsFinished());
        Prepare(name, index++);
    }
    ExpectWin(60);
    Screenshot("vegetables_win");
    EXPECT_EQ(SavedStars(kLevelId), 3);
    ExpectNoErrors();
}

// The board takes a washed vegetable only; the sink no washed one; the knife cuts only once sharpened,
// and is sharpened once.
TEST_F(VegetablesCleaningTest, WrongMovesChangeNothing) {
    Open();
    Vegetable* tomato = Veg("Tomato");
    DragTo(tomato, SlotOf("Board", 0));
    EXPECT_FALSE(tomato->IsHolded()) << "a dirty vegetable on the board";
    DragTo(tomato, SlotOf("Sink", 0));
    TapTap();
    ASSERT_TRUE(tomato->IsWashed());
    DragTo(tomato, SlotOf("Board", 0));
    ASSERT_TRUE(tomato->IsHolded());
    ASSERT_TRUE(tomato->CanCut());
    UseKnifeOn(Pos(tomato), 1.0);
    EXPECT_TRUE(tomato->gameObject()->activeSelf()) << "a dull knife cuts nothing";
    EXPECT_NEAR((Pos(knife()) - knife()->_showPos).magnitude(), 0, 1e-3) << "and goes back";

    // A washed vegetable stays out of the sink.
    Vegetable* pepper = Veg("Pepper");
    DragTo(pepper, SlotOf("Sink", 1));
    ASSERT_TRUE(pepper->IsWashed()) << "washed on arrival in the full basin";
    DragTo(pepper, Vector3{-2.4f, -4.8f, 0});
    DragTo(pepper, SlotOf("Sink", 1));
    EXPECT_FALSE(pepper->IsHolded()) << "a washed vegetable back into the sink";

    Sharpen();
    ASSERT_TRUE(knife()->IsSharped());
    const Vector3 sharpener = Pos(Named<SpriteRenderer>("Sharpener"));
    finger.Drag(Pos(knife()), sharpener, 12);
    StepSeconds(0.5, true);
    EXPECT_NEAR((Pos(knife()) - knife()->_showPos).magnitude(), 0, 1e-3) << "sharpened once: it just goes back";
    UseKnifeOn(Pos(tomato), 2.8);
    EXPECT_FALSE(tomato->gameObject()->activeSelf()) << "the sharp knife cuts";
    // The board waits for the pieces to be put away.
    Vegetable* pepperOnBoard = Veg("Pepper");
    DragTo(pepperOnBoard, SlotOf("Board", 0));
    EXPECT_FALSE(pepperOnBoard->IsHolded()) << "the tomato's pieces are still on the board";
}

// After the basin is drained no vegetable is washed, until the tap fills it again.
TEST_F(VegetablesCleaningTest, TheSinkWashesOnlyWhileFilled) {
    Open();
    Vegetable* carrot = Veg("Carrot");
    DragTo(carrot, SlotOf("Sink", 0));
    EXPECT_FALSE(carrot->IsWashed()) << "no water yet";
    TapTap();
    EXPECT_TRUE(carrot->IsWashed()) << "washed when the tap opens";
    finger.Tap(Pos(Named<SpriteRenderer>("Tap")));  // off
    Step(2);
    ASSERT_FALSE(sink()->IsWatering());
    finger.Tap(Pos(Named<SpriteRenderer>("Plug")));  // pulled: the basin drains
    StepSeconds(1.2, true);
    ASSERT_FALSE(sink()->IsFilled());
    Vegetable* potato = Veg("Potato");
    DragTo(potato, SlotOf("Sink", 1));
    StepSeconds(1.2, true);
    EXPECT_FALSE(potato->IsWashed()) << "the drained basin washes nothing";
    TapTap();
    EXPECT_TRUE(potato->IsWashed()) << "filled again, it washes";
}

// Five vegetables done and the water off do not win.
TEST_F(VegetablesCleaningTest, FewerThanSixNeverWin) {
    Open();
    WashAll();
    finger.Tap(Pos(Named<SpriteRenderer>("Tap")));
    Step(2);
    Sharpen();
    for (int i = 0; i < 5; ++i) Prepare(kNames[i], i);
    StepSeconds(1.0, true);
    EXPECT_FALSE(game()->IsFinished());
    Prepare(kNames[5], 5);
    ExpectWin(60);
}

// The scraps' drop is what re-tests the scraps: a vegetable without one, cut last, would leave the level
// unwinnable.
TEST_F(VegetablesCleaningTest, EveryVegetableLeavesAScrap) {
    Open();
    for (const char* name : kNames) EXPECT_GE(Veg(name)->_garbages.size(), 1u) << name;
}

TEST_F(VegetablesCleaningTest, AMissingSinkIsReported) {
    ASSERT_TRUE(LoadLevel(kLevelId, [] {
        BuildVegetablesCleaningScene();
        FindObjectOfType<VegetablesCleaningController>()->_sink = nullptr;
    }));
    Step(2);
    ExpectLog("Level43: VegetablesCleaning: _sink is not set, so the water never counts as off");
}

}  // namespace
}  // namespace Games::VegetablesCleaning
