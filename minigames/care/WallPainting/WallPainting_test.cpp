// The wall decorated with the finger: the picture hangs straight, and wins, only after every flower is
// up; hung early it hangs crooked and can be hung again. The pop-up pops its pieces under a sweeping
// finger and closes on a press outside.
#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/placeholder/Placeholder.h"
#include "kit/Item.h"
#include "minigames/care/WallPainting/PictureBox.h"
#include "minigames/care/WallPainting/PopItem.h"
#include "minigames/care/WallPainting/WallPaintingController.h"
#include "minigames/care/WallPainting/WallPaintingScene.h"
#include "tests/support/LevelFixture.h"

namespace {

using namespace Games::WallPainting;
using engine::Vector3;
using Games::Common::Item;

constexpr int kLevel = 2;
// The order counts: HangFlowers(n) takes the first n, so after HangFlowers(3) only Tulip is left
// on the shelf. The names must match the objects the scene builds.
const char* kFlowerNames[] = {"Rose", "Daisy", "Violet", "Tulip"};

class WallPaintingTest : public testing_support::LevelFixture {
protected:
    // The first touch comes before the check, since play is expected to have begun only after it.
    // A failed ASSERT in a helper like this leaves the helper, not the test that called it.
    void Open() {
        ASSERT_TRUE(LoadLevel(kLevel));
        FirstTouch();
        ASSERT_EQ(state(), GameState::Playing);
    }
    // Looked up afresh on each call instead of being kept, because a test may load the level more
    // than once and a stored pointer would belong to the earlier scene.
    static WallPaintingController* controller() { return engine::FindObjectOfType<WallPaintingController>(); }
    static PictureBox* hook() { return engine::FindObjectOfType<PictureBox>(); }
    static Item* picture() { return controller()->_pictureItem.get(); }
    // Searches the hook's own list, so it also shows that the scene gave the hook that flower. An
    // unknown name records a failure and yields null.
    static Item* flower(const std::string& name) {
        for (auto& f : hook()->_flowerItems)
            if (f->gameObject()->name() == name) return f.get();
        ADD_FAILURE() << "no flower " << name;
        return nullptr;
    }
    // A missing spot records a failure and gives the zero vector, so the null pointer is not used.
    static Vector3 Spot(const std::string& flowerName) {
        engine::GameObject* spot = engine::FindGameObject(flowerName + "Spot");
        if (!spot) ADD_FAILURE() << "no spot for " << flowerName;
        return spot ? spot->transform()->position() : Vector3{};
    }
    // The drag starts wherever the item is now, on the shelf or on the hook, so the same helper
    // also takes a hung picture down.
    void DragTo(Item* item, Vector3 to) {
        finger.Drag(item->transform()->position(), to, 12);
        StepSeconds(0.6, true);  // it settles or falls back
    }
    void HangFlowers(int count) {
        for (int i = 0; i < count; ++i) {
            Item* f = flower(kFlowerNames[i]);
            DragTo(f, Spot(kFlowerNames[i]));
            ASSERT_TRUE(f->IsHolded()) << kFlowerNames[i];
        }
    }
    // Brings angles above 180 down by a full turn, so that a tilt of -12 reported as 348 reads as
    // -12 again and both crooked poses have the absolute value 12.
    static float PictureTilt() {
        float z = picture()->transform()->localEulerAngles().z;
        return z > 180 ? z - 360 : z;
    }
};

// Checks after the fourth flower that the flowers alone do not finish the level; only the picture
// does. The stars are read after StepUntilResult, once the result has been reached.
TEST_F(WallPaintingTest, PlayedToItsWin) {
    Open();
    EXPECT_TRUE(Screenshot("wall_painting_start"));
    HangFlowers(4);
    EXPECT_FALSE(game()->IsFinished());
    DragTo(picture(), hook()->transform()->position());
    EXPECT_EQ(hook()->GetIndex(picture()), PictureBox::kStraightSlot);
    EXPECT_NEAR(PictureTilt(), 0, 1e-3);
    ExpectWin();
    EXPECT_TRUE(controller()->_heartVfx->activeSelf());
    EXPECT_TRUE(Screenshot("wall_painting_win"));
    StepUntilResult();
    EXPECT_EQ(SavedStars(kLevel), 3);
    ExpectNoErrors();
}

// Runs with no flower up and with three, the two ends of "not all yet"; three is the case that
// catches a check satisfied too early. Each round loads the level anew.
TEST_F(WallPaintingTest, APictureHungBeforeTheLastFlowerHangsCrookedAndRehangsStraightAfterIt) {
    for (int flowersFirst : {0, 3}) {
        SCOPED_TRACE(flowersFirst);
        Open();
        HangFlowers(flowersFirst);
        DragTo(picture(), hook()->transform()->position());
        int slot = hook()->GetIndex(picture());
        // Either tilted slot will do; the test does not fix which side the picture leans to.
        EXPECT_TRUE(slot == 1 || slot == 2) << slot;
        EXPECT_NEAR(std::abs(PictureTilt()), 12, 1e-2);
        // Gives a win that comes with a delay the time to show before the level is checked as
        // unfinished.
        StepSeconds(1.2, true);
        EXPECT_FALSE(game()->IsFinished()) << "a crooked picture won";
        EXPECT_FALSE(controller()->_heartVfx->activeSelf());

        // Puts up just the missing flowers: all four in the first round, only Tulip in the second.
        // The picture stays crooked on the hook meanwhile.
        for (int i = flowersFirst; i < 4; ++i) DragTo(flower(kFlowerNames[i]), Spot(kFlowerNames[i]));
        // Taken down off the hook and hung again: straight now.
        DragTo(picture(), hook()->transform()->position() + Vector3{0.3f, 0.2f, 0});
        // The drop was 0.3 to the right of the centre and 0.2 above it, well inside the 4.0 by 3.0
        // outline, so hanging straight does not depend on a perfect aim.
        EXPECT_EQ(hook()->GetIndex(picture()), PictureBox::kStraightSlot);
        EXPECT_NEAR(PictureTilt(), 0, 1e-3);
        // Moving from a crooked slot to the straight one must free the old slot; if it did not,
        // the picture would be listed twice.
        std::vector<Item*> held;
        hook()->TryGetItem(held);
        EXPECT_EQ(held.size(), 1u) << "the crooked slot still holds the picture";
        ExpectWin();
        ExpectNoErrors();
    }
}

// The positions repeat scene values: y 2.6 is the hook and (3.3, 5.0) is Daisy's spot, so they
// must change along with the scene. The cases share one level, which works because each piece
// falls back to the shelf before the next drag.
TEST_F(WallPaintingTest, DropsOffEveryPlaceFallBack) {
    Open();
    struct Case {
        const char* what;
        const char* piece;  // a flower's name, or the picture
        Vector3 to;
    } cases[] = {
        {"a flower on the bare wall", "Rose", {0, 6.5f, 0}},
        {"a flower on the picture's hook", "Daisy", {0, 2.6f, 0}},
        {"the picture on a flower spot", "Picture", {3.3f, 5.0f, 0}},
        {"the picture on the shelf", "Picture", {-3, -6.5f, 0}},
    };
    for (const Case& c : cases) {
        Item* piece = std::string(c.piece) == "Picture" ? picture() : flower(c.piece);
        DragTo(piece, c.to);
        EXPECT_FALSE(piece->IsHolded()) << c.what;
    }
    EXPECT_FALSE(game()->IsFinished());
    ExpectNoErrors();
}

TEST_F(WallPaintingTest, APictureHookWithoutItsCrookedSlotsIsReportedAndTakesNoPicture) {
    // The lambda builds the real scene and then cuts the slots to the straight one before the
    // objects wake, so the hook meets the short list when it starts.
    ASSERT_TRUE(LoadLevel(kLevel, [] {
        BuildWallPaintingScene();
        engine::FindObjectOfType<PictureBox>()->_slots.resize(1);
    }));
    // The error is expected here, so this test does not end with ExpectNoErrors as the others on
    // the wall do.
    ExpectLog("Wall painting (Level2): the picture box has 1 slots, it needs 3");
    FirstTouch();
    DragTo(picture(), hook()->transform()->position());
    EXPECT_FALSE(picture()->IsHolded());
    EXPECT_FALSE(game()->IsFinished());
}

// The pop-up on a small stage of its own: a backing the presses on it hit, and three pieces in a row.
class PopItemTest : public testing_support::LevelFixture {
protected:
    // Loads the level with a builder of its own in place of the wall. The backing covers x -3 to 3
    // and y -1.5 to 1.5, and each piece is 1 wide, so there is bare backing between them. The
    // masks are bits made from the layer numbers, hence the shifts.
    void SetUp() override {
        LevelFixture::SetUp();
        ASSERT_TRUE(LoadLevel(kLevel, [this] {
            LevelScene::Create();
            int backing = engine::Layers::Define("PopUp"), pieces = engine::Layers::Define("PopPiece");
            engine::SpriteRenderer* body = engine::CreateShapeObject(
                "PopUp", nullptr, {.size = {6, 3}, .collider = engine::ShapeCollider::Box});
            body->gameObject()->SetLayer(backing);
            pop = body->gameObject()->AddComponent<PopItem>();
            pop->_layerMask = 1 << backing;
            pop->_targetLayer = 1 << pieces;
            for (float x : {-2.0f, 0.0f, 2.0f}) {
                engine::SpriteRenderer* p = engine::CreateShapeObject(
                    "Piece", body->transform(),
                    {.position = {x, 0, 0}, .size = {1, 1}, .collider = engine::ShapeCollider::Box});
                p->gameObject()->SetLayer(pieces);
                p->gameObject()->AddComponent<PopPiece>();
            }
            pop->onHided.AddListener([this] { ++hided; });
            pop->onCompleted.AddListener([this] { ++completed; });
            // Left inactive, so that the pop-up opens only through Show.
            body->gameObject()->SetActive(false);
        }));
        FirstTouch();
    }
    // Show takes a while to finish; the presses in the tests come only after IsReady is true.
    void Open() {
        pop->Show();
        StepSeconds(0.6, true);
        ASSERT_TRUE(pop->IsReady());
    }
    int Popped() const {
        int n = 0;
        // Passing true asks for inactive children as well, because a popped piece is hidden and
        // would otherwise drop out of the count.
        for (auto* p : pop->GetComponentsInChildren<PopPiece>(true)) n += p->IsPopped();
        return n;
    }
    PopItem* pop = nullptr;
    int hided = 0, completed = 0;
};

// The closing case has to be last, as the other two need an open pop-up. The point (1, 1.2) is on
// the backing but off every piece, while the press on a piece also has the backing under it.
TEST_F(PopItemTest, APressPopsNothingAndOnlyAPressOutsideCloses) {
    Open();
    struct Case {
        const char* what;
        Vector3 at;
        bool closes;
    } cases[] = {{"on a piece", {-2, 0, 0}, false}, {"on the backing", {1, 1.2f, 0}, false},
                 {"outside", {0, -5, 0}, true}};
    for (const Case& c : cases) {
        finger.Press(c.at);
        EXPECT_EQ(Popped(), 0) << c.what;
        finger.Release();
        EXPECT_EQ(!pop->gameObject()->activeSelf(), c.closes) << c.what;
        EXPECT_EQ(hided, c.closes ? 1 : 0) << c.what;
    }
}

TEST_F(PopItemTest, SweptPiecesStayPoppedThroughAClosingAndTheLastFinishesItHalfASecondLater) {
    Open();
    finger.Press(Vector3{-2, 0, 0});
    finger.MoveTo(Vector3{-0.2f, 0, 0}, 6);
    finger.Release();
    EXPECT_EQ(Popped(), 2);
    finger.Tap(Vector3{0, -5, 0});
    ASSERT_FALSE(pop->gameObject()->activeSelf());
    Open();
    EXPECT_EQ(Popped(), 2);
    finger.Press(Vector3{0.5f, 0, 0});
    finger.MoveTo(Vector3{2, 0, 0}, 4);
    finger.Release();
    EXPECT_EQ(Popped(), 3);
    EXPECT_FALSE(pop->IsCompleted());
    StepSeconds(0.4, true);
    EXPECT_FALSE(pop->IsCompleted());
    StepSeconds(0.2, true);
    EXPECT_TRUE(pop->IsCompleted());
    StepSeconds(0.6, true);
    EXPECT_FALSE(pop->gameObject()->activeSelf());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(hided, 1);
    ExpectNoErrors();
}

}  // namespace
