// The girl's desk dusted and tidied with the finger: the duster wipes the dust away and leaves, the places
// appear once it has gone, and the hold of the last thing in its place wins.
#include <string>
#include <vector>

#include "engine/paint/ChangeCounter.h"
#include "kit/ItemBox.h"
#include "minigames/care/GirlDeskPuzzle/GirlDeskPuzzleController.h"
#include "minigames/care/GirlDeskPuzzle/GirlDeskPuzzleScene.h"
#include "tests/support/LevelFixture.h"

namespace {

using namespace Games::GirlDeskPuzzle;
using engine::Vector3;
using Games::Common::Item;
using Games::Common::ItemBox;

constexpr int kLevelId = 11;

struct Move {
    const char* item;
    const char* box;
    int slot;
};
const Move kTidy[] = {
    {"Pencil", "PencilCup", 0}, {"Crayon", "PencilCup", 1}, {"Book", "Shelf", 0},
    {"Diary", "Shelf", 1},      {"Mug", "Coaster", 0},
};

class GirlDeskPuzzleTest : public testing_support::LevelFixture {
protected:
    void Open() {
        ASSERT_TRUE(LoadLevel(kLevelId));
        FirstTouch();
        ASSERT_EQ(state(), GameState::Playing);
    }
    GirlDeskPuzzleController* controller() const { return engine::FindObjectOfType<GirlDeskPuzzleController>(); }
    Duster* duster() const { return controller()->_duster.get(); }
    float DustLeft() const { return duster()->_changeCounter->Ratio(); }
    bool PlacesShown() const { return controller()->_itemBoxContainer->activeSelf(); }
    Item* Thing(const std::string& name) const {
        for (auto& i : controller()->_items)
            if (i && i->gameObject()->name() == name) return i.get();
        ADD_FAILURE() << "no thing " << name;
        return nullptr;
    }
    static Vector3 Slot(const char* box, int index) {
        for (auto* b : engine::FindObjectsOfType<ItemBox>(true))
            if (b->gameObject()->name() == box)
                return b->transform()->TransformPoint(b->_slots.at(static_cast<size_t>(index)).position);
        ADD_FAILURE() << "no box " << box;
        return {};
    }
    // Picks the duster up and sweeps the rows of the desk from `fromRow` to `toRow` (0 at the bottom, 6 at
    // the top) with the finger still down.
    void Dust(int fromRow, int toRow) {
        std::vector<Vector3> path{duster()->transform()->position()};
        for (int row = fromRow; row <= toRow; ++row) {
            float y = -1.5f + static_cast<float>(row);
            float x = row % 2 == 0 ? -4.9f : 4.9f;
            path.push_back({-x, y, 0});
            path.push_back({x, y, 0});
        }
        finger.Press(path.front());
        finger.DragAlong(path, 12 * static_cast<int>(path.size()));
    }
    void LetGo() {
        finger.Release();
        StepSeconds(0.6, true);
    }
    void DragTo(const char* name, Vector3 to) {
        finger.Drag(Thing(name)->transform()->position(), to, 12);
        StepSeconds(0.5, true);
    }
};

TEST_F(GirlDeskPuzzleTest, PlayedToItsWin) {
    Open();
    Screenshot("girl_desk_start");
    EXPECT_NEAR(DustLeft(), 1.0f, 1e-3) << "the counter reads the whole dust layer at load";
    Dust(0, 6);
    EXPECT_LE(DustLeft(), 0.01f);
    Screenshot("girl_desk_dusted");
    LetGo();
    ASSERT_TRUE(PlacesShown());
    EXPECT_TRUE(controller()->_cleaningEffect->activeSelf());
    for (const Move& m : kTidy) {
        EXPECT_FALSE(game()->IsFinished()) << "won with " << m.item << " still loose";
        DragTo(m.item, Slot(m.box, m.slot));
        EXPECT_TRUE(Thing(m.item)->IsHolded()) << m.item;
    }
    ExpectWin(1);
    Screenshot("girl_desk_win");
    EXPECT_EQ(SavedStars(kLevelId), 3);
    ExpectNoErrors();
}

// Let go with dust left (none wiped, half wiped, all but the top row): it goes back to where it lay, the
// places stay hidden, and it can be picked up again.
TEST_F(GirlDeskPuzzleTest, TheDusterGoesBackWhileDustIsLeft) {
    struct Case {
        const char* what;
        int toRow;
    } cases[] = {{"nothing wiped", -1}, {"half wiped", 3}, {"all but the top row", 5}};
    for (const Case& c : cases) {
        Open();
        const Vector3 start = duster()->transform()->position();
        if (c.toRow < 0) {
            finger.Press(start);
            finger.MoveTo(Vector3{0, 1.5f, 0}, 10);
        } else {
            Dust(0, c.toRow);
        }
        EXPECT_GT(DustLeft(), 0.01f) << c.what;
        LetGo();
        EXPECT_FALSE(PlacesShown()) << c.what;
        EXPECT_NEAR((duster()->transform()->position() - start).magnitude(), 0, 1e-3) << c.what;
        EXPECT_NEAR(duster()->transform()->localScale().x, 1.0f, 1e-3) << c.what;
        EXPECT_TRUE(duster()->selectable()->enabled()) << c.what;
    }
}

TEST_F(GirlDeskPuzzleTest, TheDusterLeavesOnceAndThePlacesShowWhenItHasGone) {
    Open();
    Dust(0, 6);
    finger.Release();
    StepSeconds(0.3, true);
    EXPECT_FALSE(PlacesShown()) << "still on its way out";
    EXPECT_GT(duster()->transform()->position().x, 3.4f);
    StepSeconds(0.3, true);
    EXPECT_TRUE(PlacesShown());
    EXPECT_NEAR(duster()->transform()->position().x, 15.0f, 1e-3);
    // It has left for good: a press where it lay finds nothing.
    finger.Press(Vector3{3.4f, -3.6f, 0});
    EXPECT_FALSE(duster()->selectable()->IsSelected());
    finger.Release();
}

// Things put away before the places show stay loose; the win comes with whichever thing is placed last.
TEST_F(GirlDeskPuzzleTest, TheLastHoldWinsWhicheverThingItIs) {
    Open();
    DragTo("Mug", Slot("Coaster", 0));
    EXPECT_FALSE(Thing("Mug")->IsHolded()) << "no places before the dusting";
    Dust(0, 6);
    LetGo();
    for (auto it = std::rbegin(kTidy); it != std::rend(kTidy); ++it) {
        EXPECT_FALSE(game()->IsFinished());
        DragTo(it->item, Slot(it->box, it->slot));
    }
    ExpectWin(1);
}

TEST_F(GirlDeskPuzzleTest, ADusterWithoutItsCounterIsReported) {
    ASSERT_TRUE(LoadLevel(kLevelId, [] {
        BuildGirlDeskPuzzleScene();
        engine::FindObjectOfType<GirlDeskPuzzleController>()->_duster->_changeCounter = nullptr;
    }));
    Step(2);
    ExpectLog("Level11: GirlDeskPuzzle: the duster has no _changeCounter, so it always goes back");
}

}  // namespace
