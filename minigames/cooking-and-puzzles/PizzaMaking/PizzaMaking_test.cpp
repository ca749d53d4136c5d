#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/Haptics.h"
#include "engine/input/FingerSelectable.h"
#include "engine/paint/Paint.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "minigames/cooking-and-puzzles/PizzaMaking/CheckableFailedStep.h"
#include "minigames/cooking-and-puzzles/PizzaMaking/Dough.h"
#include "minigames/cooking-and-puzzles/PizzaMaking/PizzaMakingController.h"
#include "minigames/cooking-and-puzzles/PizzaMaking/PizzaMakingScene.h"
#include "tests/support/LevelFixture.h"
#include "tests/support/Painting.h"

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
    void PlaceTopping(Games::Common::Item* topping, Vector3 slot) {
        finger.Drag(PositionOf(topping), slot, 12);
        StepSeconds(0.6, true);
    }
    void PlaceAll(int skipLastSalami = 0) {
        for (int i = 0; i < kToppingsPerKind; ++i)
            PlaceTopping(controller->_mushroomItems[i].get(), MushroomSlot(i));
        for (int i = 0; i < kToppingsPerKind - skipLastSalami; ++i)
            PlaceTopping(controller->_salamiItems[i].get(), SalamiSlot(i));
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

    // An active star effect where the finished stage shows it.
    bool StarShown() const {
        for (SpriteRenderer* r : FindObjectsOfType<SpriteRenderer>())
            if (r->gameObject()->name() == "PizzaMaking_StarVfx" &&
                Vector3::Distance(r->transform()->position(), PizzaMakingController::kStarPosition) < 1e-4f)
                return true;
        return false;
    }
    // Picks the pin up, takes it to the middle of the dough in one move (one drag step over it) after a
    // move beside it (none), then rolls `more` steps between two points on the dough.
    void RollExactly(int steps) {
        finger.Press(PositionOf(Pin()));
        finger.MoveTo(kPizzaCenter + Vector3{0, -4.5f, 0}, 1);
        finger.MoveTo(kPizzaCenter, 1);
        for (int i = 1; i < steps; ++i)
            finger.MoveTo(kPizzaCenter + Vector3{i % 2 == 0 ? -0.4f : 0.4f, 0, 0}, 1);
    }
    void TapTool(Component* tool) {
        finger.Press(PositionOf(tool));
        finger.Hold(3);
        finger.Release();
        StepSeconds(0.6, true);
    }
    void ReachToppings() {
        RollDough();
        Spread(controller->_spoonSauce.get());
        Spread(controller->_cheese.get());
        ASSERT_EQ(controller->CurrentStep(), 3);
    }

    PizzaMakingController* controller = nullptr;
};

TEST_F(PizzaMakingTest, PlayedToItsWin) {
    EXPECT_EQ(controller->CurrentStep(), 0);
    RollDough();
    EXPECT_TRUE(Pin()->IsCompleted());
    EXPECT_EQ(controller->CurrentStep(), 1);
    EXPECT_TRUE(StarShown());
    for (auto& bowl : controller->_bowls) EXPECT_EQ(bowl->transform()->localPosition(), bowl->_showPos);
    EXPECT_EQ(TheDough()->CurrentIndex(), 10);
    EXPECT_TRUE(controller->_sauceTexture->gameObject()->activeSelf());

    Spread(controller->_spoonSauce.get());
    EXPECT_TRUE(controller->_spoonSauce->IsDone());
    EXPECT_EQ(controller->CurrentStep(), 2);
    EXPECT_TRUE(StarShown());
    EXPECT_FALSE(controller->_sauceTexture->enabled()) << "no more painting on the finished sauce";
    EXPECT_TRUE(controller->_cheeseTexture->gameObject()->activeSelf());

    Spread(controller->_cheese.get());
    EXPECT_TRUE(controller->_cheese->IsDone());
    EXPECT_EQ(controller->CurrentStep(), 3);
    EXPECT_TRUE(controller->TopingEnabled());
    EXPECT_TRUE(StarShown());

    PlaceAll();
    EXPECT_EQ(controller->CurrentStep(), 4);
    EXPECT_EQ(Failures(), 0) << "each tool in its own stage is no wrong move";
    EXPECT_TRUE(StarShown());
    for (auto& cutter : controller->_cutters) EXPECT_FALSE(cutter->gameObject()->activeSelf());

    // Baking: the raw pizza lifts, the baked one comes down, then the first cutter waits.
    ASSERT_TRUE(StepUntil([&] { return controller->_cutters[0]->gameObject()->activeSelf(); }, 600));
    EXPECT_NEAR(controller->_cookedPizza->localPosition().y, 0.23f, 1e-4f);
    EXPECT_NEAR(controller->_pizza->localPosition().y, 10.0f, 1e-4f);
    EXPECT_GT(controller->_pizza->position().y - kPizzaRadius, LevelScene::kCameraSize)
        << "lifted out of view";
    for (auto& bowl : controller->_bowls) EXPECT_EQ(bowl->transform()->localPosition(), bowl->_hidePos);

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

TEST_F(PizzaMakingTest, TheHundredAndFirstDragStepOverTheDoughCompletesTheRolling) {
    RollExactly(100);
    EXPECT_LT(Pin()->Progress(), 1.0f) << "a hundred steps of 0.01 sum to just under 1";
    EXPECT_FALSE(Pin()->IsCompleted());
    finger.MoveTo(kPizzaCenter + Vector3{0.4f, 0.1f, 0}, 1);
    EXPECT_TRUE(Pin()->IsCompleted());
    EXPECT_EQ(TheDough()->CurrentIndex(), 10);
    EXPECT_NEAR(TheDough()->transform()->localScale().x, 0.5f + 0.5f * Pin()->Progress(), 1e-6f);

    // Past 1, a drag step adds nothing and switches the pin's collider off.
    auto* collider = Pin()->GetComponent<Collider2D>();
    EXPECT_TRUE(collider->enabled());
    float progress = Pin()->Progress();
    finger.MoveTo(kPizzaCenter, 1);
    EXPECT_EQ(Pin()->Progress(), progress);
    EXPECT_FALSE(collider->enabled());

    finger.Release();
    EXPECT_EQ(controller->CurrentStep(), 0) << "the stage ends when the pin has left";
    StepSeconds(1.6, true);
    EXPECT_EQ(controller->CurrentStep(), 1);
    EXPECT_EQ(Pin()->transform()->localPosition(), Pin()->_hidePos);
    // Gone for good: a press where it went picks nothing.
    finger.Press(Pin()->_hidePos);
    EXPECT_FALSE(Pin()->GetComponent<FingerSelectable>()->IsSelected());
    finger.Release();
    StepSeconds(2.0, true);
    EXPECT_EQ(controller->CurrentStep(), 1);
}

TEST_F(PizzaMakingTest, DragStepsBesideTheDoughAddNothingAndAnEarlyReleaseReturnsThePin) {
    const Vector3 start = PositionOf(Pin());
    finger.Press(start);
    for (int i = 0; i < 30; ++i)
        finger.MoveTo(kPizzaCenter + Vector3{i % 2 == 0 ? -1.0f : 1.0f, -4.0f, 0}, 1);
    EXPECT_EQ(Pin()->Progress(), 0.0f);
    for (int i = 0; i < 30; ++i) finger.MoveTo(kPizzaCenter + Vector3{i % 2 == 0 ? -0.4f : 0.4f, 0, 0}, 1);
    EXPECT_NEAR(Pin()->Progress(), 0.3f, 1e-5f);
    finger.Release();
    StepSeconds(0.6, true);
    EXPECT_EQ(PositionOf(Pin()), start);
    EXPECT_NEAR(Pin()->transform()->localScale().x, 1.0f, 1e-5f);
    EXPECT_EQ(controller->CurrentStep(), 0);
    // Picked up again, it carries on from where it was.
    RollExactly(71);
    EXPECT_TRUE(Pin()->IsCompleted());
}

TEST_F(PizzaMakingTest, TheDoughShowsOneLookPerTenthRoundingHalvesToEven) {
    Dough* dough = TheDough();
    auto* collider = dough->GetComponent<PolygonCollider2D>();
    struct Case {
        float progress;
        int look;
    };
    const Case cases[] = {{0.04f, 0}, {0.05f, 0}, {0.06f, 1}, {0.15f, 2},
                          {0.25f, 2}, {0.5f, 5},  {1.0f, 10}, {1.2f, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        dough->UpdateVisual(c.progress);
        EXPECT_EQ(dough->CurrentIndex(), c.look);
        EXPECT_EQ(dough->GetComponent<SpriteRenderer>()->sprite,
                  dough->_sprites[static_cast<size_t>(c.look)]);
        EXPECT_NEAR(dough->transform()->localScale().y, 0.5f + 0.5f * c.progress, 1e-6f);
        // The collider follows the look: its outline reaches the look's top.
        float top = -1e9f, lookTop = -1e9f;
        for (Vector2 p : collider->points()) top = std::max(top, p.y);
        for (Vector2 p : dough->_sprites[static_cast<size_t>(c.look)]->outline)
            lookTop = std::max(lookTop, p.y);
        EXPECT_NEAR(top, lookTop, 1e-4f);
    }
}

TEST_F(PizzaMakingTest, TheRollingPinVibratesWhileHeld) {
    Haptics::ClearCalls();
    finger.Press(PositionOf(Pin()));
    StepSeconds(2.1, true);
    auto constants = [] {
        int n = 0;
        for (const HapticCall& call : Haptics::calls())
            if (call.kind == HapticCall::Kind::Constant) {
                EXPECT_EQ(call.amplitude, 0.5f);
                EXPECT_EQ(call.frequency, 0.5f);
                EXPECT_EQ(call.duration, 0.5f);
                ++n;
            }
        return n;
    };
    EXPECT_EQ(constants(), 2) << "at 0.5 s, then every 1.5 s";
    finger.Release();
    StepSeconds(3.0, true);
    EXPECT_EQ(constants(), 2);
}

struct RatioCase {
    float ratio;
    bool completes;
};

TEST_F(PizzaMakingTest, ASpoonReleaseCompletesTheSauceFromNinetyPercentAndOnlyOnce) {
    RollDough();
    Spoon* spoon = controller->_spoonSauce.get();
    auto* counter = spoon->_changeCounter.get();
    int completions = 0;
    spoon->onCompleted.Add([&] { ++completions; });
    const Vector3 start = PositionOf(spoon);

    for (RatioCase c : {RatioCase{0.0f, false}, RatioCase{0.89f, false}, RatioCase{0.9f, true}}) {
        SCOPED_TRACE(c.ratio);
        testing_support::PaintTo(counter, c.ratio);
        TapTool(spoon);
        EXPECT_EQ(spoon->IsDone(), c.completes);
        EXPECT_EQ(controller->CurrentStep(), c.completes ? 2 : 1);
        EXPECT_EQ(PositionOf(spoon), start) << "a release returns the tool";
    }
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(spoon->_painter->activeSelf());
    // The layer shows whole.
    EXPECT_NEAR(counter->Ratio(), 1.0f, 1e-6f);

    TapTool(spoon);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(controller->CurrentStep(), 2);
}

TEST_F(PizzaMakingTest, ALaterToolUsedEarlyPaintsNothingAndCountsAsOneWrongMovePerGrab) {
    RollDough();
    Cheese* cheese = controller->_cheese.get();
    auto* checker = cheese->GetComponent<CheckableFailedStep>();
    GameObject* effect = controller->_failedEffect.get();
    Haptics::ClearCalls();
    const Vector3 edge = kPizzaCenter + Vector3{1.8f, -2.0f, 0};  // just inside the dough

    // The cheese during the sauce stage: one report the moment it reaches the dough.
    finger.Press(PositionOf(cheese));
    EXPECT_FALSE(checker->IsFailed());
    float shownAt = 0;
    for (int frame = 0; frame < 30 && Failures() == 0; ++frame) {
        finger.MoveTo(Vector3::MoveTowards(PositionOf(cheese), edge, 0.3f), 1);
        shownAt = Time::time();
    }
    ASSERT_EQ(Failures(), 1);
    EXPECT_TRUE(checker->IsFailed());
    EXPECT_TRUE(effect->activeSelf());
    finger.DragAlong({kPizzaCenter, kPizzaCenter + Vector3{-1.5f, 1, 0}, edge}, 10);
    EXPECT_EQ(Failures(), 1) << "one report per grab";
    finger.Release();
    EXPECT_EQ(cheese->_changeCounter->Ratio(), 0.0f);
    EXPECT_FALSE(cheese->IsDone());
    EXPECT_EQ(controller->CurrentStep(), 1);

    // Grabbed again on its way back, off the dough: cleared, then a second report while the effect still
    // plays, which leaves the effect's own time alone.
    StepSeconds(0.25, true);
    finger.Press(PositionOf(cheese));
    EXPECT_FALSE(checker->IsFailed());
    EXPECT_EQ(Failures(), 1);
    finger.MoveTo(edge, 3);
    EXPECT_EQ(Failures(), 2);
    EXPECT_TRUE(effect->activeSelf());
    ASSERT_TRUE(StepUntil([&] { return !effect->activeSelf(); }, 120));
    EXPECT_NEAR(Time::time() - shownAt, 0.6f, 0.05f);
    finger.Release();
    StepSeconds(1.0, true);
    EXPECT_EQ(Failures(), 2);
}

TEST_F(PizzaMakingTest, TheStepChecksFollowTheControllersStep) {
    Spoon* spoon = controller->_spoonSauce.get();
    Haptics::ClearCalls();
    // Told that the sauce stage is on, the spoon may touch the dough.
    controller->SetCurrentStep(1);
    finger.Drag(PositionOf(spoon), kPizzaCenter, 8);
    EXPECT_EQ(Failures(), 0);
    StepSeconds(0.6, true);
    controller->SetCurrentStep(0);
    finger.Drag(PositionOf(spoon), kPizzaCenter, 8);
    EXPECT_EQ(Failures(), 1);
}

TEST_F(PizzaMakingTest, ToppingsMovedBeforeTheCheeseIsDoneChangeNothing) {
    RollDough();
    Spread(controller->_spoonSauce.get());
    ASSERT_EQ(controller->CurrentStep(), 2);
    for (int i = 0; i < kToppingsPerKind; ++i) {
        Games::Common::Item* topping = controller->_salamiItems[static_cast<size_t>(i)].get();
        Vector3 start = PositionOf(topping);
        finger.Press(start);
        finger.MoveTo(SalamiSlot(i), 8);
        EXPECT_FALSE(controller->_salamiShadowGroup->activeSelf());
        finger.Release();
        StepSeconds(0.6, true);
        EXPECT_FALSE(topping->IsHolded());
        EXPECT_EQ(PositionOf(topping), start) << "back into its bowl";
    }
    EXPECT_EQ(controller->CurrentStep(), 2);
    EXPECT_FALSE(controller->TopingEnabled());
}

TEST_F(PizzaMakingTest, TheMarksShowTheFreePlacesWhileAToppingIsHeld) {
    ReachToppings();
    GameObject* group = controller->_salamiShadowGroup.get();
    auto shadow = [&](int i) { return controller->_salamiShadows[static_cast<size_t>(i)]->activeSelf(); };
    Games::Common::Item* first = controller->_salamiItems[0].get();
    finger.Press(PositionOf(first));
    finger.MoveTo(SalamiSlot(2), 8);
    EXPECT_TRUE(group->activeSelf());
    EXPECT_FALSE(controller->_mushroomShadowGroup->activeSelf());
    finger.Release();
    EXPECT_FALSE(group->activeSelf());
    EXPECT_TRUE(first->IsHolded());
    EXPECT_EQ(first->CurrentIndex(), 2);
    EXPECT_TRUE(shadow(0));
    EXPECT_TRUE(shadow(1));
    EXPECT_FALSE(shadow(2));
    StepSeconds(0.6, true);

    // A placed topping stays where it is.
    Vector3 placed = PositionOf(first);
    finger.Drag(placed, kPizzaCenter + Vector3{0, -4, 0}, 8);
    StepSeconds(0.6, true);
    EXPECT_EQ(PositionOf(first), placed);
    EXPECT_TRUE(first->IsHolded());
}

struct BakeOrder {
    const char* name;
    std::vector<std::pair<bool, int>> toppings;  // (salami?, index) in placing order
};

class PizzaBakeOrderTest : public PizzaMakingTest, public testing::WithParamInterface<BakeOrder> {};

TEST_P(PizzaBakeOrderTest, TheLastToppingOfBothKindsBakesOnce) {
    ReachToppings();
    const auto& order = GetParam().toppings;
    for (size_t n = 0; n < order.size(); ++n) {
        auto [salami, i] = order[n];
        SCOPED_TRACE(n);
        EXPECT_EQ(controller->CurrentStep(), 3);
        PlaceTopping(
            (salami ? controller->_salamiItems : controller->_mushroomItems)[static_cast<size_t>(i)].get(),
            salami ? SalamiSlot(i) : MushroomSlot(i));
    }
    EXPECT_EQ(controller->CurrentStep(), 4);
    // Every topping pressed again: none moves, none bakes a second time.
    for (auto* items : {&controller->_salamiItems, &controller->_mushroomItems})
        for (auto& topping : *items) finger.Tap(PositionOf(topping.get()));
    EXPECT_EQ(controller->CurrentStep(), 4);
    ASSERT_TRUE(StepUntil([&] { return controller->_cutters[0]->gameObject()->activeSelf(); }, 600));
    EXPECT_FALSE(controller->_cutters[1]->gameObject()->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(
    Orders, PizzaBakeOrderTest,
    testing::Values(
        BakeOrder{"MushroomsFirst", {{false, 0}, {false, 1}, {false, 2}, {true, 0}, {true, 1}, {true, 2}}},
        BakeOrder{"SalamiFirst", {{true, 2}, {true, 1}, {true, 0}, {false, 2}, {false, 0}, {false, 1}}},
        BakeOrder{"Mixed", {{true, 0}, {false, 0}, {true, 1}, {false, 1}, {false, 2}, {true, 2}}}),
    [](const testing::TestParamInfo<BakeOrder>& info) { return std::string(info.param.name); });

// The first cutter, switched on directly, aimed by the pointer.
class PizzaCutterTest : public PizzaMakingTest {
protected:
    void SetUp() override {
        PizzaMakingTest::SetUp();
        cutter = controller->_cutters[0].get();
        cutter->gameObject()->SetActive(true);
        Step();
    }
    void AimAt(Vector3 world) {
        finger.Press(world);
        finger.Hold(1);
    }
    Vector3 Toward(float degrees, float distance = 2.5f) const {
        return PositionOf(cutter) + Quaternion::Euler(0, 0, degrees) * Vector3::up() * distance;
    }
    Cutter* cutter = nullptr;
};

TEST_F(PizzaCutterTest, TheCutterTurnsTowardsTheFinger) {
    ASSERT_EQ(cutter->transform()->position().z, 0.0f);
    struct Case {
        const char* where;
        Vector3 offset;
        float angle;
    };
    // The first cutter's mark is straight up, so only the last case cuts.
    const Case cases[] = {{"left", {-2.5f, 0, 0}, 90.0f},
                          {"right", {2.5f, 0, 0}, -90.0f},
                          {"below", {0, -2.5f, 0}, -180.0f},
                          {"up left", {-2.0f, 2.0f, 0}, 45.0f},
                          {"above", {0, 2.5f, 0}, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        AimAt(PositionOf(cutter) + c.offset);
        EXPECT_NEAR(cutter->CurrentAngle(), c.angle, 0.05f);
        Vector3 up = cutter->transform()->up();
        EXPECT_NEAR(Vector3::Angle(up, c.offset), 0.0f, 0.1f) << "its up axis points at the finger";
        finger.Release();
        EXPECT_EQ(cutter->IsCutting(), c.angle == 0.0f) << "off the mark, lifting does nothing";
    }
}

TEST_F(PizzaCutterTest, WithinToleranceTheLineTurnsGreenAndLiftingCutsOnTheMark) {
    SpriteRenderer* line = cutter->_lineSR.get();
    struct Case {
        float angle;
        bool matched;
    };
    for (Case c : {Case{5.3f, false}, Case{-5.3f, false}, Case{-4.9f, true}, Case{4.9f, true}}) {
        SCOPED_TRACE(c.angle);
        finger.Press(Toward(c.angle));
        finger.Hold(1);
        EXPECT_EQ(cutter->IsMatched(), c.matched);
        EXPECT_EQ(line->color, c.matched ? cutter->_matchedColor : cutter->_defaultColor);
        if (c.matched) break;
        finger.Release();
        EXPECT_FALSE(cutter->IsCutting());
        EXPECT_NEAR(cutter->CurrentAngle(), c.angle, 0.05f) << "left aimed where it was";
    }
    finger.Release();
    EXPECT_TRUE(cutter->IsCutting());
    EXPECT_FALSE(line->enabled());
    EXPECT_EQ(cutter->GetComponent<SpriteRenderer>()->sprite, cutter->_cuttingSprite);
    EXPECT_EQ(cutter->transform()->localEulerAngles().z, 0.0f) << "the cut runs at exactly the marked angle";

    // Pointer moves after the lift are ignored.
    finger.Press(Toward(-70));
    finger.Hold(2);
    finger.Release();
    EXPECT_EQ(cutter->transform()->localEulerAngles().z, 0.0f);
}

TEST_F(PizzaCutterTest, TheCutStartsHalfASecondOfRealTimeAfterTheLift) {
    int completed = -1;
    cutter->onCompleted.Add([&](int index) { completed = index; });
    Vector3 start = PositionOf(cutter);
    Time::SetTimeScale(0.25f);
    finger.Press(Toward(0));
    finger.Release();
    StepSeconds(0.45);
    EXPECT_NE(cutter->_slice->parent(), controller->_cookedPizza.get());
    StepSeconds(0.1);
    EXPECT_EQ(cutter->_slice->parent(), controller->_cookedPizza.get());
    Time::SetTimeScale(1.0f);
    StepSeconds(1.6, true);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(cutter->gameObject()->activeSelf());
    EXPECT_NEAR(cutter->_slice->localScale().y, 8.5f, 1e-4f);
    Vector3 travelled = PositionOf(cutter) - start;
    EXPECT_NEAR(travelled.magnitude(), 10.0f, 1e-3f);
    EXPECT_TRUE(controller->_cutters[1]->gameObject()->activeSelf());
    EXPECT_FALSE(game()->IsFinished());
}

}  // namespace
