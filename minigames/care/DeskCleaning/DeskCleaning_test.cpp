// The desk tidied with the finger: every item dragged to its place wins, the place outlines fade in while
// an item is held and out on its release, and a release that leaves anything loose does not win.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderSystem.h"
#include "kit/ItemBox.h"
#include "minigames/care/DeskCleaning/DeskCleaningController.h"
#include "tests/support/LevelFixture.h"

namespace {

using namespace Games::DeskCleaning;
using engine::Vector3;
using Games::Common::Item;

// The helpers look the controller, items and boxes up afresh by type and object name on each call,
// so nothing here outlives a level load. A test calls Open() first, as the lookups need a loaded
// level and the finger a playing one.
class DeskCleaningTest : public testing_support::LevelFixture {
protected:
    void Open() {
        ASSERT_TRUE(LoadLevel(1));
        FirstTouch();
        ASSERT_EQ(state(), GameState::Playing);
    }
    DeskCleaningController* controller() const { return engine::FindObjectOfType<DeskCleaningController>(); }
    // Searches the controller's own list rather than the scene, so an object that exists but was
    // left out of _items counts as missing.
    Item* item(const char* name) const {
        for (auto& i : controller()->_items)
            if (i->gameObject()->name() == name) return i.get();
        ADD_FAILURE() << "no item " << name;
        return nullptr;
    }
    // The world point of a box's slot, by the box object's name.
    static Vector3 Slot(const char* box, int index) {
        Games::Common::ItemBox* b = nullptr;
        for (auto* candidate : engine::FindObjectsOfType<Games::Common::ItemBox>())
            if (candidate->gameObject()->name() == box) b = candidate;
        if (!b) {
            ADD_FAILURE() << "no box " << box;
            return {};
        }
        // Slot positions are local to their box, so they go through the box's transform to become
        // a finger target. An index past the last slot throws from at().
        return b->transform()->TransformPoint(b->_slots.at(static_cast<size_t>(index)).position);
    }
    void DragTo(Item* i, Vector3 to) {
        // The drag starts from where the item lies now, so an item that missed its place can be
        // dragged again.
        finger.Drag(i->transform()->position(), to, 12);
        StepSeconds(0.6, true);  // it settles and the outlines fade out
    }
    std::vector<float> ShadowAlphas() const {
        std::vector<float> a;
        for (auto& r : controller()->_shadowRenderers) a.push_back(r->color.a);
        return a;
    }
    static void ExpectAll(const std::vector<float>& alphas, float value, const char* when) {
        for (float a : alphas) EXPECT_NEAR(a, value, 1e-4) << when;
    }
};

struct Move {
    const char* item;
    const char* box;
    int slot;
};
// Names and slots have to match the level's objects. The mug stays last because
// TheLastItemDroppedOffItsPlaceDoesNotWin places every row but the last and then drags the mug by
// name.
const Move kTidy[] = {{"Pencil1", "PencilPot", 0}, {"Pencil2", "PencilPot", 1}, {"Book1", "Shelf", 0},
                      {"Book2", "Shelf", 1},       {"Book3", "Shelf", 2},       {"Mug", "Coaster", 0}};

TEST_F(DeskCleaningTest, PlayedToItsWin) {
    Open();
    EXPECT_TRUE(Screenshot("desk_cleaning_start"));
    // Ties the table to the level: an item added to the level without a row here fails at once,
    // not later as a puzzling missing win.
    ASSERT_EQ(controller()->_items.size(), std::size(kTidy));
    ExpectAll(ShadowAlphas(), 0, "at load");
    for (const Move& m : kTidy) {
        // Checked before each drag, so with six rows it runs with 0 to 5 items placed and catches
        // a win that comes too early.
        EXPECT_FALSE(game()->IsFinished()) << "won with " << m.item << " still loose";
        DragTo(item(m.item), Slot(m.box, m.slot));
        EXPECT_TRUE(item(m.item)->IsHolded()) << m.item;
    }
    EXPECT_TRUE(game()->IsFinished());
    ExpectWin();
    EXPECT_EQ(SavedStars(1), 3);
    ASSERT_TRUE(StepUntilResult());
    StepSeconds(2.0);
    EXPECT_TRUE(Screenshot("desk_cleaning_result"));
    ExpectNoErrors();
}

TEST_F(DeskCleaningTest, TheOutlinesFadeInWhileHeldAndOutOnRelease) {
    Open();
    Item* mug = item("Mug");
    finger.Press(mug->transform()->position());
    StepSeconds(0.55, true);
    ExpectAll(ShadowAlphas(), 1, "held");
    finger.Release();
    StepSeconds(0.55, true);
    ExpectAll(ShadowAlphas(), 0, "released");

    // A quick release turns the fade round from where it had got to.
    finger.Press(mug->transform()->position());
    // Few enough frames to stop inside the fade-in; the two asserts below make sure of it, since
    // the later comparison means nothing at 0 or near 1.
    Step(9);
    float reached = ShadowAlphas()[0];
    ASSERT_GT(reached, 0.0f);
    ASSERT_LT(reached, 0.5f);
    finger.Release();
    Step();
    float after = ShadowAlphas()[0];
    EXPECT_LE(after, reached) << "the fade-in went on after the release";
    // With reached at 0.3, one frame after the release must lie above 0.15 and at most at 0.3. A
    // fade-out starting from 1 breaks the upper bound, one starting from 0 the lower.
    EXPECT_GT(after, reached * 0.5f) << "the fade-out jumped instead of starting where the fade-in was";
    StepSeconds(0.55, true);
    ExpectAll(ShadowAlphas(), 0, "after the quick release");
}

TEST_F(DeskCleaningTest, TheLastItemDroppedOffItsPlaceDoesNotWin) {
    Open();
    for (size_t i = 0; i + 1 < std::size(kTidy); ++i)
        DragTo(item(kTidy[i].item), Slot(kTidy[i].box, kTidy[i].slot));
    Item* mug = item("Mug");
    struct Case {
        const char* where;
        Vector3 to;
    } cases[] = {{"on the bare desk", {2.5f, -6.5f, 0}},
                 {"on the shelf, full and not its own", Slot("Shelf", 1)}};
    for (auto& c : cases) {
        DragTo(mug, c.to);
        EXPECT_FALSE(mug->IsHolded()) << c.where;
        EXPECT_FALSE(game()->IsFinished()) << c.where;
        ExpectAll(ShadowAlphas(), 0, c.where);
    }
    // The same mug still wins after two misses, so a failed drop must leave it draggable.
    DragTo(mug, Slot("Coaster", 0));
    ExpectWin();
}

TEST_F(DeskCleaningTest, ThePlaceOutlinesAreDrawnWhileAnItemIsHeld) {
    Open();
    // The shelf's free middle slot, as drawn: the shelf's own colour at rest, its outline's while a book is
    // carried elsewhere.
    auto drawnAtShelfSlot = [&] {
        const std::string path = dataDir + "/desk_cleaning.png";
        // EXPECT and not ASSERT, because a gtest ASSERT cannot stand in a function that returns a
        // value. If the picture cannot be loaded, a default colour is returned after the failure
        // is recorded.
        EXPECT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
        std::shared_ptr<engine::Texture2D> shot = engine::Texture2D::Load(path);
        EXPECT_NE(shot, nullptr);
        engine::Vector2 p = testing_support::Finger::WorldToScreen(Slot("Shelf", 1));
        return shot ? shot->GetPixel32(static_cast<int>(p.x), static_cast<int>(p.y)) : engine::Color32{};
    };
    auto near = [](engine::Color32 a, engine::Color b) {
        engine::Color32 e = engine::Color32::From(b);
        // The tolerance must stay below the gap between the two colours. Red differs by about 43
        // and green by about 23, so they tell shelf from outline; blue differs by only about 13
        // and would pass for either.
        return std::abs(a.r - e.r) < 16 && std::abs(a.g - e.g) < 16 && std::abs(a.b - e.b) < 16;
    };
    const engine::Color kShelf(0.50f, 0.33f, 0.22f, 1), kOutline(0.33f, 0.24f, 0.17f, 1);
    EXPECT_TRUE(near(drawnAtShelfSlot(), kShelf)) << "no outline at rest";

    // Book1 belongs in slot 0 while the sampled slot 1 is Book2's, so this also needs the outlines
    // of places other than the held item's own.
    finger.Press(item("Book1")->transform()->position());
    finger.MoveTo(Vector3{0, 0, 0}, 10);
    StepSeconds(0.5, true);
    EXPECT_TRUE(near(drawnAtShelfSlot(), kOutline)) << "the outline shows while a book is held";
    finger.Release();
    StepSeconds(0.6, true);
    EXPECT_TRUE(near(drawnAtShelfSlot(), kShelf)) << "and goes once it is let go";
}

}  // namespace
