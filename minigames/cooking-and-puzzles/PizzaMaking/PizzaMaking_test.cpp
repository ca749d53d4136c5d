#include <gtest/gtest.h>

#include "engine/audio/Haptics.h"
#include "engine/paint/Paint.h"
#include "engine/physics/Collider2D.h"
#include "minigames/cooking-and-puzzles/PizzaMaking/CheckableFailedStep.h"
#include "minigames/cooking-and-puzzles/PizzaMaking/Dough.h"
#include "minigames/cooking-and-puzzles/PizzaMaking/PizzaMakingController.h"
#include "minigames/cooking-and-puzzles/PizzaMaking/PizzaMakingScene.h"
#include "tests/support/LevelFixture.h"

using namespace engine;
using namespace Games::PizzaMaking;

namespace {

constexpr int kLevelId = 60;

class PizzaMakingTest : public testing_support::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        ASSERT_TRUE(LoadLevel(kLevelId));
        controller = FindObjectOfType<PizzaMakingController>();
        ASSERT_TRUE(controller);
        FirstTouch();
    }

    RollingPin* Pin() const { return controller->_rollingPin.get(); }
    Dough* TheDough() const { return FindObjectOfType<Dough>(); }
    Vector3 PositionOf(Component* c) const { return c->transform()->position(); }

    // Holds the pin over the dough and drags it back and forth for `steps` frames of movement.
    void RollSteps(int steps) {
        finger.Press(PositionOf(Pin()));
        finger.MoveTo(kPizzaCenter + Vector3{-1.2f, 0, 0}, 10);
        for (int i = 0; i < steps; ++i) {
            float x = (i / 10) % 2 == 0 ? -1.2f + 0.24f * static_cast<float>(i % 10 + 1)
                                        : 1.2f - 0.24f * static_cast<float>(i % 10 + 1);
            finger.MoveTo(kPizzaCenter + Vector3{x, 0, 0}, 1);
        }
    }
    void RollDough() {
        RollSteps(110);
        finger.Release();
        StepSeconds(2.0, true);  // the pin leaves
    }
    // Carries a spreading tool over the whole pizza, row by row, and lets go.
    void Spread(SpreadTool* tool) {
        finger.Press(PositionOf(tool));
        std::vector<Vector3> path;
        for (int row = 0; row < 8; ++row) {
            float y = kPizzaCenter.y - 2.8f + 0.8f * static_cast<float>(row);
            float from = row % 2 == 0 ? -2.9f : 2.9f;
            path.push_back(kPizzaCenter + Vector3{from, y - kPizzaCenter.y, 0});
            path.push_back(kPizzaCenter + Vector3{-from, y - kPizzaCenter.y, 0});
        }
        finger.DragAlong(path, 240);
        finger.Release();
        StepSeconds(0.6, true);  // the tool returns
    }
    void PlacePiece(Games::Common::Item* piece, Vector3 slot) {
        finger.Drag(PositionOf(piece), slot, 12);
        StepSeconds(0.6, true);
    }
    void PlaceAll(int skipLastSalami = 0) {
        for (int i = 0; i < kPiecesPerKind; ++i)
            PlacePiece(controller->_mushroomItems[i].get(), MushroomSlot(i));
        for (int i = 0; i < kPiecesPerKind - skipLastSalami; ++i)
            PlacePiece(controller->_salamiItems[i].get(), SalamiSlot(i));
    }
    Vector3 CutterUp(const Cutter* cutter) const {
        return Quaternion::Euler(0, 0, cutter->_targetAngle) * Vector3::up();
    }
    // Presses over the cutter's cut line and lifts: a cut on the mark.
    void Cut(Cutter* cutter) {
        Vector3 aim = PositionOf(cutter) + CutterUp(cutter) * 3.0f;
        finger.Press(aim);
        finger.Hold(2);
        finger.Release();
    }
    int Failures() const {
        int n = 0;
        for (const HapticCall& call : Haptics::calls())
            if (call.kind == HapticCall::Kind::Preset && call.preset == HapticPreset::Heavy) ++n;
        return n;
    }
    int Stars() const {
        int n = 0;
        for (SpriteRenderer* r : FindObjectsOfType<SpriteRenderer>())
            if (r->gameObject()->name() == "PizzaMaking_StarVfx") ++n;
        return n;
    }

    PizzaMakingController* controller = nullptr;
};

TEST_F(PizzaMakingTest, PlayedFromTheDoughToTheThirdCut) {
    EXPECT_EQ(controller->CurrentStep(), 0);
    RollDough();
    EXPECT_TRUE(Pin()->IsCompleted());
    EXPECT_EQ(controller->CurrentStep(), 1);
    EXPECT_EQ(TheDough()->CurrentIndex(), 10);
    EXPECT_TRUE(controller->_sauceTexture->gameObject()->activeSelf());

    Spread(controller->_spoonSauce.get());
    EXPECT_TRUE(controller->_spoonSauce->IsDone());
    EXPECT_EQ(controller->CurrentStep(), 2);
    EXPECT_FALSE(controller->_sauceTexture->enabled()) << "no more painting on the finished sauce";
    EXPECT_TRUE(controller->_cheeseTexture->gameObject()->activeSelf());

    Spread(controller->_cheese.get());
    EXPECT_TRUE(controller->_cheese->IsDone());
    EXPECT_EQ(controller->CurrentStep(), 3);
    EXPECT_TRUE(controller->TopingEnabled());

    PlaceAll();
    EXPECT_EQ(controller->CurrentStep(), 4);
    EXPECT_EQ(Failures(), 0);
    for (auto& cutter : controller->_cutters) EXPECT_FALSE(cutter->gameObject()->activeSelf());

    // Baking: the raw pizza lifts, the baked one comes down, then the first cutter waits.
    ASSERT_TRUE(StepUntil([&] { return controller->_cutters[0]->gameObject()->activeSelf(); }, 600));
    EXPECT_NEAR(controller->_cookedPizza->localPosition().y, 0.23f, 1e-4f);
    EXPECT_NEAR(controller->_pizza->localPosition().y, 10.0f, 1e-4f);

    for (int i = 0; i < kCutterCount; ++i) {
        SCOPED_TRACE(i);
        Cutter* cutter = controller->_cutters[static_cast<size_t>(i)].get();
        ASSERT_TRUE(cutter->gameObject()->activeSelf());
        EXPECT_FALSE(game()->IsFinished());
        Cut(cutter);
        EXPECT_TRUE(cutter->IsCutting());
        ASSERT_TRUE(StepUntil([&] { return !cutter->gameObject()->activeSelf(); }, 300));
        EXPECT_EQ(controller->_cutters[static_cast<size_t>(i)]->_slice->parent(),
                  controller->_cookedPizza.get())
            << "the cut mark stays on the pizza";
    }
    EXPECT_TRUE(game()->IsFinished());
    EXPECT_TRUE(StepUntilResult());
    ExpectNoErrors();
}

}  // namespace
