// The suitcase room played with the finger: three taps shake the suitcase, the fourth opens it once; the
// packed things fly out to where the room lays them and, each put away in its place, win. The cat may be
// carried anywhere and draws above what was carried before it.
#include <string>

#include "engine/render/Sorting.h"
#include "kit/Item.h"
#include "minigames/cooking-and-puzzles/GirlSuitcasePuzzle/GirlSuitcasePuzzleController.h"
#include "minigames/cooking-and-puzzles/GirlSuitcasePuzzle/GirlSuitcasePuzzleScene.h"
#include "minigames/cooking-and-puzzles/GirlSuitcasePuzzle/Suitcase.h"
#include "tests/support/LevelFixture.h"

namespace {

using namespace Games::GirlSuitcasePuzzle;
using engine::Vector3;
using Games::Common::Item;

constexpr int kLevel = 51;

// The landings repeat those in the scene's kThings, so the two tables must change together. The
// place is an object name for At to look up, hence "ShoeRack" and not the box id "Shoes".
struct Packed {
    const char* name;
    Vector3 landing;  // where the room lays it out
    const char* place;
};
const Packed kPacked[] = {{"Dress", {-3.6f, -6.6f, 0}, "Wardrobe"},
                          {"Skirt", {-1.2f, -7.8f, 0}, "Wardrobe"},
                          {"Hat", {1.3f, -7.4f, 0}, "Shelf"},
                          {"Teddy", {3.7f, -6.4f, 0}, "Shelf"},
                          {"Shoes", {3.4f, -0.6f, 0}, "ShoeRack"}};

class GirlSuitcasePuzzleTest : public testing_support::LevelFixture {
protected:
    // The last 0.1 s lets the controller's end-of-frame wait pass, so the things are already
    // packed when a test goes on.
    void Open() {
        ASSERT_TRUE(LoadLevel(kLevel));
        FirstTouch();
        ASSERT_EQ(state(), GameState::Playing);
        StepSeconds(0.1);
    }
    static engine::GameObject* Object(const char* name) {
        engine::GameObject* go = engine::FindGameObject(name);
        if (!go) ADD_FAILURE() << "no object " << name;
        return go;
    }
    static Vector3 At(const char* name) { return Object(name)->transform()->position(); }
    static Suitcase* Bag() { return engine::FindObjectOfType<Suitcase>(); }
    // Searches the controller's own list, which holds the items even while they are inactive in
    // the suitcase.
    static Item* Thing(const char* name) {
        for (auto& i : engine::FindObjectOfType<GirlSuitcasePuzzleController>()->_items)
            if (i && i->gameObject()->name() == name) return i.get();
        ADD_FAILURE() << "no item " << name;
        return nullptr;
    }
    // Half a second between taps outlasts the 0.4 s shake. The aim is the root, which stays still
    // while its child shakes.
    void TapSuitcase(int times) {
        for (int i = 0; i < times; ++i) {
            finger.Tap(Bag()->transform()->position());
            StepSeconds(0.5);
        }
    }
    // The wait after the release is longer than the cat's 0.3 s zoom, so its scale has settled
    // when a test reads it.
    void Carry(const char* piece, Vector3 to) {
        finger.Drag(At(piece), to, 12);
        StepSeconds(0.6, true);
    }
};

TEST_F(GirlSuitcasePuzzleTest, PlayedToItsWin) {
    Open();
    EXPECT_TRUE(Screenshot("girl_suitcase_start"));
    TapSuitcase(4);
    StepSeconds(0.5);
    for (const Packed& p : kPacked) {
        EXPECT_FALSE(game()->IsFinished()) << "won with " << p.name << " still loose";
        // Aims at the centre of the place, not at a slot. Dress and Skirt are thus dropped on the
        // same point between the wardrobe's two slots, and both must still be held.
        Carry(p.name, At(p.place));
        EXPECT_TRUE(Thing(p.name)->IsHolded()) << p.name;
    }
    ExpectWin();
    EXPECT_TRUE(Screenshot("girl_suitcase_win"));
    EXPECT_EQ(SavedStars(kLevel), 3);
    ExpectNoErrors();
}

// The table counts taps in total, so each row sends only the difference: 1, 2, 1 and 2 taps. Of
// these six the suitcase may count just four.
TEST_F(GirlSuitcasePuzzleTest, ThreeTapsShakeTheFourthOpensOnce) {
    Open();
    for (const Packed& p : kPacked)
        EXPECT_FALSE(Thing(p.name)->gameObject()->activeSelf()) << p.name << " is packed";
    struct Case {
        int taps;  // in all, so far
        bool open;
    } cases[] = {{1, false}, {3, false}, {4, true}, {6, true}};
    int done = 0;
    for (const Case& c : cases) {
        TapSuitcase(c.taps - done);
        done = c.taps;
        EXPECT_EQ(Bag()->_cat->activeSelf(), c.open) << c.taps << " taps";
        EXPECT_EQ(Bag()->_closedObj->activeSelf(), !c.open) << c.taps << " taps";
        for (const Packed& p : kPacked)
            EXPECT_EQ(Thing(p.name)->gameObject()->activeSelf(), c.open) << p.name;
    }
    // The tap target went with the closed suitcase: later taps reach nothing.
    EXPECT_EQ(Bag()->TouchCount(), 4);
    ExpectNoErrors();
}

// Packing sets the local position to zero, so at first each thing must lie on the suitcase's root.
// After the opening it must be back at its world landing.
TEST_F(GirlSuitcasePuzzleTest, ThePackedThingsLandWhereTheRoomLaysThemOut) {
    Open();
    for (const Packed& p : kPacked)
        EXPECT_LT(Vector3::Distance(Thing(p.name)->transform()->position(), Bag()->transform()->position()),
                  0.01f)
            << p.name << " packed";
    TapSuitcase(4);
    StepSeconds(0.5);
    for (const Packed& p : kPacked) EXPECT_LT(Vector3::Distance(At(p.name), p.landing), 0.01f) << p.name;
}

// The shoe rack is a box with another id, while the other two points are over no box at all. Each
// try starts from wherever the hat lies then, as Carry reads its position anew.
TEST_F(GirlSuitcasePuzzleTest, AWrongDropOrAReleaseHalfWayLeavesItLoose) {
    Open();
    TapSuitcase(4);
    StepSeconds(0.5);
    struct Case {
        const char* what;
        Vector3 to;
    } cases[] = {{"the hat on the shoe rack", At("ShoeRack")},
                 {"the hat on the bare floor", {0, -5.6f, 0}},
                 {"the hat released half-way", {1.0f, -2.0f, 0}}};
    for (const Case& c : cases) {
        Carry("Hat", c.to);
        EXPECT_FALSE(Thing("Hat")->IsHolded()) << c.what;
    }
    // Fills the other four slots, so the loose hat is all that stands between the room and the
    // win.
    for (const Packed& p : kPacked)
        if (std::string(p.name) != "Hat") Carry(p.name, At(p.place));
    EXPECT_FALSE(game()->IsFinished()) << "won with the hat loose";
    Carry("Hat", At("Shelf"));
    ExpectWin();
}

TEST_F(GirlSuitcasePuzzleTest, TheCatGoesAnywhereAndDrawsAboveWhatWasCarriedBefore) {
    Open();
    TapSuitcase(4);
    StepSeconds(0.5);
    // Picked up before the cat, the dress gives the order that the cat has to beat.
    Carry("Dress", {-1.0f, -5.0f, 0});
    // The first spot is the centre of the shelf: the cat must stay there within 0.05 and not be
    // drawn to a slot a whole unit away.
    const Vector3 spots[] = {{2.8f, 4.4f, 0}, {0, -1.0f, 0}};
    int lastOrder = -1;
    for (const Vector3& spot : spots) {
        Carry("Cat", spot);
        EXPECT_LT(Vector3::Distance(At("Cat"), spot), 0.05f);
        auto* group = Object("Cat")->GetComponent<engine::SortingGroup>();
        EXPECT_EQ(group->sortingLayerName(), "DeselectedItem");
        EXPECT_GT(group->sortingOrder, Thing("Dress")->Renderer()->sortingOrder);
        EXPECT_GT(group->sortingOrder, lastOrder) << "each pick-up goes above the one before";
        lastOrder = group->sortingOrder;
        EXPECT_NEAR(Object("Cat")->transform()->localScale().x, 1.0f, 1e-3);
    }
    EXPECT_FALSE(game()->IsFinished());
    ExpectNoErrors();
}

// The pictures are removed while the scene is still being built, before Start checks them. Open's
// fade loop then has nothing to do, yet the cat must appear.
TEST_F(GirlSuitcasePuzzleTest, ASuitcaseWithoutItsPicturesIsLoggedAndStillOpens) {
    ASSERT_TRUE(LoadLevel(kLevel, [] {
        BuildGirlSuitcasePuzzleScene();
        engine::FindObjectOfType<Suitcase>()->_suitcaseSpriteRenderers.clear();
    }));
    FirstTouch();
    StepSeconds(0.1);
    ExpectLog("Level51: _suitcaseSpriteRenderers needs the closed and the open picture");
    TapSuitcase(4);
    EXPECT_TRUE(Bag()->_cat->activeSelf());
}

}  // namespace
