// The make-up cleaning level played with the finger on its own scene, task by task, and its rules at
// the edges.
#include <gtest/gtest.h>

#include <vector>

#include "core/AudioController.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Haptics.h"
#include "minigames/care/MakeupCleaning/MakeupCleaningController.h"
#include "minigames/care/MakeupCleaning/MakeupCleaningScene.h"
#include "minigames/care/MakeupCleaning/MakeupTool.h"
#include "minigames/care/MakeupCleaning/PimpleTool.h"
#include "tests/support/LevelFixture.h"

namespace Games::MakeupCleaning {
namespace {

using namespace engine;

constexpr int kLevelId = 12;

// The task helpers go through the finger, so the controller gets its events as it does in play.
// SkipTo calls the completion directly instead: the step number moves on while the layers, pimples
// and accessories stay as they were.
class MakeupCleaningTest : public testing_support::LevelFixture {
protected:
    // Each test calls this itself. A failed ASSERT in here leaves only this function, not the test
    // that called it.
    void Load() {
        ASSERT_TRUE(LoadLevel(kLevelId, BuildMakeupCleaningScene));
        controller = dynamic_cast<MakeupCleaningController*>(level());
        ASSERT_NE(controller, nullptr);
        FirstTouch();
        // The accessories fly in and become selectable.
        StepSeconds(1.5, true);
    }
    // Read without an object: the step is static in the base class.
    int CurrentStep() const { return CleaningController::CurrentStep(); }
    // Jumps the level to `step` without playing the tasks before it (the set-up of an edge case).
    void SkipTo(int step) {
        while (CurrentStep() < step) controller->HandleStepCompleted();
    }
    Vector3 Pos(Component* c) const { return c->transform()->position(); }

    // Picks the tool up in the tray, carries its tip along `path` and lets go there; then lets it settle.
    void Use(Common::DraggableTool* tool, const std::vector<Vector3>& path, int frames = 60) {
        // The path is meant for the tip, so the finger runs kToolLift, 0.8, below it.
        CarryAlong(tool, path, kToolLift, frames);
        finger.Release();
        // Gives the tool time to get back to the tray and covers the controller's half-second
        // fades.
        StepSeconds(0.5, true);
    }
    std::vector<Vector3> PimplePath() const {
        std::vector<Vector3> path;
        for (const auto& p : controller->_pimples) path.push_back(Pos(p.get()));
        return path;
    }
    // The foam layer has no offset from the face, so its position is the face's centre.
    Vector3 Face() const { return Pos(controller->_foamTexture.get()); }

    // The tasks as a player does them.
    void TakeOffAccessories() {
        // Taps them all without waiting, so the falls overlap; the step moves on when the last one
        // lands.
        for (const auto& item : controller->_makeupItems) finger.Tap(Pos(item.get()));
        StepUntil([this] { return CurrentStep() == 2; }, 600);
    }
    void WipeMakeup() {
        // The rows lie 0.5 apart and the pad's brush is 1.1 wide, so neighbouring strokes overlap
        // and leave no stripes.
        Use(controller->_cottonPad.get(), Rows(Pos(controller->_makeupTexture.get()), 5.2f, 3.0f, 0.5f), 120);
    }
    void WipeEyeliner() {
        Vector3 c = Pos(controller->_eyelinerTexture.get());
        // One stroke along the middle of the line, 0.15 above the layer's centre. It runs from
        // -2.3 to 2.3, past the outer ends of both bars at 2.05.
        Use(controller->_cottonBud.get(), {c + Vector3{-2.3f, 0.15f, 0}, c + Vector3{2.3f, 0.15f, 0}}, 40);
    }
    void Lather() { Use(controller->_cleanser.get(), Rows(Face(), 6.0f, 8.0f, 1.0f), 160); }
    void Rinse() { Use(controller->_shower.get(), Rows(Face(), 6.0f, 8.0f, 1.0f), 160); }
    void Pop() { Use(controller->_pimplePop.get(), PimplePath(), 60); }
    void Cream() { Use(controller->_pimpleCream.get(), PimplePath(), 60); }
    void LayMask() { Use(controller->_mask.get(), {Face()}, 10); }

    MakeupCleaningController* controller = nullptr;
};

TEST_F(MakeupCleaningTest, PlayedToItsWin) {
    Load();
    EXPECT_EQ(controller->_maxStep, 8);
    ASSERT_EQ(CurrentStep(), 1);

    TakeOffAccessories();
    ASSERT_EQ(CurrentStep(), 2) << "every accessory has fallen off";

    WipeMakeup();
    ASSERT_EQ(CurrentStep(), 3) << "make-up left: " << controller->_makeupTexture->ChangeCounter()->Ratio();
    EXPECT_FLOAT_EQ(controller->_makeupTexture->Paintable()->materialColor().a, 0.0f) << "the rest fades";

    WipeEyeliner();
    ASSERT_EQ(CurrentStep(), 4) << "eyeliner left: "
                                << controller->_eyelinerTexture->ChangeCounter()->Ratio();

    Lather();
    ASSERT_EQ(CurrentStep(), 5) << "foam: " << controller->_foamTexture->ChangeCounter()->Ratio();
    // Exactly 1 shows that the controller filled the layer at the release; the strokes alone only
    // had to reach the tool's required amount.
    EXPECT_FLOAT_EQ(controller->_foamTexture->ChangeCounter()->Ratio(), 1.0f) << "an even foam is laid";

    Rinse();
    ASSERT_EQ(CurrentStep(), 6) << "foam left: " << controller->_foamTexture->ChangeCounter()->Ratio();

    Pop();
    ASSERT_EQ(CurrentStep(), 7);
    for (const auto& p : controller->_pimples) EXPECT_EQ(p->CurrentState(), PimpleState::Peeled);

    // Put down before the cream has soaked in: the last pimple to heal completes the step.
    Cream();
    // The release handler found pimples not yet healed and left the step alone.
    EXPECT_EQ(CurrentStep(), 7);
    StepUntil([this] { return CurrentStep() == 8; }, 120);
    ASSERT_EQ(CurrentStep(), 8);
    for (const auto& p : controller->_pimples) {
        EXPECT_TRUE(p->IsHealed());
        EXPECT_EQ(p->CurrentState(), PimpleState::Completed);
    }

    LayMask();
    EXPECT_FALSE(game()->IsFinished()) << "the mask soaks in before it fades";
    ExpectWin(240);
    ExpectNoErrors();
}

TEST_F(MakeupCleaningTest, AnAccessoryLandingAfterTheFirstStepCompletesNothing) {
    Load();
    auto& items = controller->_makeupItems;
    // Stops before the last item, so exactly one accessory stays on; `i + 1 < size` also holds up
    // on an empty list.
    for (size_t i = 0; i + 1 < items.size(); ++i) finger.Tap(Pos(items[i].get()));
    StepSeconds(4.0, true);
    ASSERT_EQ(CurrentStep(), 1) << "one accessory is still on";
    // Moves on with that accessory still worn. When it lands, all of them are dropped, and only
    // the step check in OnItemDropped keeps step 2 from completing.
    SkipTo(2);
    finger.Tap(Pos(items.back().get()));
    StepSeconds(4.0, true);
    EXPECT_TRUE(items.back()->IsDropped());
    EXPECT_LT(Pos(items.back().get()).y, -14.9f) << "it fell to the bottom";
    EXPECT_EQ(CurrentStep(), 2);
}

TEST_F(MakeupCleaningTest, AnAccessoryIsTakenOffOnce) {
    Load();
    MakeupItem* glasses = controller->_makeupItems.front().get();
    finger.Press(Pos(glasses));
    // Dragged down first, so the fall starts from where the finger lets go and not from the
    // resting place.
    finger.MoveTo(Pos(glasses) + Vector3{0, -3, 0}, 5);
    int landed = 0;
    glasses->onDropped.Add([&] { ++landed; });
    // Time to reach the bottom edge at -15, taken before the release while the item is still at
    // its starting height. The waits below are built on it: 0.3 and then fall - 0.45 end 0.15
    // before the landing, and the last 0.2 ends 0.05 after it.
    const float fall = (Pos(glasses).y + 15.0f) / glasses->_dropSpeed;
    finger.Release();
    EXPECT_TRUE(glasses->IsDropped());
    StepSeconds(0.3, true);
    // Pressed again while it falls: it cannot be picked.
    finger.Press(Pos(glasses));
    EXPECT_FALSE(glasses->selectable()->IsSelected());
    finger.Release();
    // It falls to the bottom edge at its speed.
    StepSeconds(fall - 0.45, true);
    EXPECT_GT(Pos(glasses).y, -15.0f);
    EXPECT_EQ(landed, 0);
    StepSeconds(0.2, true);
    EXPECT_FLOAT_EQ(Pos(glasses).y, -15.0f);
    // Counted by the event, so a second landing report would show up here.
    EXPECT_EQ(landed, 1);
}

TEST_F(MakeupCleaningTest, ARightToolOutOfItsStepCompletesNothingAndGoesBack) {
    Load();
    TakeOffAccessories();
    ASSERT_EQ(CurrentStep(), 2);
    // Drops the haptics recorded while the accessories came off, so the count below covers only
    // the bud's trip.
    Haptics::ClearCalls();
    Common::CleaningTool* bud = controller->_cottonBud.get();
    Vector3 tray = Pos(bud);
    WipeEyeliner();
    EXPECT_EQ(CurrentStep(), 2);
    // For an erased layer 1 means untouched.
    EXPECT_FLOAT_EQ(controller->_eyelinerTexture->ChangeCounter()->Ratio(), 1.0f) << "its brush stays off";
    EXPECT_NEAR(Pos(bud).x, tray.x, 1e-3f);
    EXPECT_NEAR(Pos(bud).y, tray.y, 1e-3f);
    int heavy = 0;
    for (const HapticCall& c : Haptics::calls())
        heavy += c.kind == HapticCall::Kind::Preset && c.preset == HapticPreset::Heavy;
    EXPECT_EQ(heavy, 1) << "touching the face out of step is reported once";

    // The pad wiped only halfway is not done either.
    Vector3 m = Pos(controller->_makeupTexture.get());
    // Centred 0.75 low and 1.2 high, the rows end at -0.15 from the layer's centre and the brush
    // reaches 0.55 further, to 0.4. The cheeks go up to 1.15, so their upper part stays on.
    Use(controller->_cottonPad.get(), Rows(m + Vector3{0, -0.75f, 0}, 5.2f, 1.2f, 0.5f), 60);
    EXPECT_EQ(CurrentStep(), 2);
    WipeMakeup();
    EXPECT_EQ(CurrentStep(), 3);
}

TEST_F(MakeupCleaningTest, ClosedEyesOnlyWhileLatheringOrRinsingInTheirSteps) {
    struct Case {
        const char* what;
        int step;
        bool shower;
        bool shut;
    } cases[] = {
        {"cleanser in its step", 4, false, true},
        {"shower before its step", 4, true, false},
        {"shower in its step", 5, true, true},
        {"cleanser after its step", 5, false, false},
    };
    Load();
    // The cases must stay in rising order of step, because SkipTo only goes forward.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SkipTo(c.step);
        Common::CleaningTool* tool = c.shower ? controller->_shower.get() : controller->_cleanser.get();
        finger.Press(Pos(tool));
        EXPECT_EQ(controller->_closedEyes->activeSelf(), c.shut);
        // A short move up that does not finish the tool's work, so the release leaves the step
        // where it was.
        finger.MoveTo(Pos(tool) + Vector3{0, 1, 0}, 5);
        finger.Release();
        EXPECT_FALSE(controller->_closedEyes->activeSelf()) << "open again at the release";
        // Lets the tool return to its place before the next case looks for it.
        StepSeconds(0.5, true);
    }
}

TEST_F(MakeupCleaningTest, TheCleanserAndShowerShowTheirPieceOnlyWhileHeld) {
    Load();
    // Run in the first step, before either tool's turn: the piece follows the hold and not the
    // step.
    for (Common::CleaningTool* tool : {controller->_cleanser.get(), controller->_shower.get()}) {
        SCOPED_TRACE(tool->gameObject()->name());
        // The controller keeps these tools by their base type, and _piece belongs to MakeupTool.
        Transform* piece = dynamic_cast<MakeupTool*>(tool)->_piece.get();
        ASSERT_FALSE(piece->gameObject()->activeSelf());
        finger.Press(Pos(tool));
        EXPECT_TRUE(piece->gameObject()->activeSelf());
        StepSeconds(0.35, true);
        EXPECT_NEAR(piece->localScale().x, 1.0f, 1e-3f) << "popped out";
        finger.Release();
        EXPECT_TRUE(piece->gameObject()->activeSelf()) << "it shrinks away first";
        StepSeconds(0.35, true);
        EXPECT_FALSE(piece->gameObject()->activeSelf());
    }
}

TEST_F(MakeupCleaningTest, PoppingCompletesOnlyOnceEveryPimpleIsPeeled) {
    Load();
    SkipTo(6);
    auto* pop = dynamic_cast<PimpleTool*>(controller->_pimplePop.get());
    // A pop long enough to still be playing at the end, so every one is counted.
    pop->_peelSfx = AudioClip::Silence("SFX_Test_Pop", 30.0);
    AudioSource* sfx = AudioController::Instance()->_sfxSource.get();
    auto path = PimplePath();
    // Leaves out the third pimple, so the tool's own work alone must not complete the step.
    Use(pop, {path[0], path[1]});
    EXPECT_EQ(controller->_pimples[2]->CurrentState(), PimpleState::None);
    EXPECT_EQ(CurrentStep(), 6) << "one pimple is left";
    EXPECT_EQ(sfx->oneShotCount(), 2) << "a pop for each pimple";

    // Over all three again: the two popped ones stay as they are.
    Use(pop, path);
    for (const auto& p : controller->_pimples) EXPECT_EQ(p->CurrentState(), PimpleState::Peeled);
    EXPECT_EQ(CurrentStep(), 7);
    // Three and not five: the second pass over the first two made no sound.
    EXPECT_EQ(sfx->oneShotCount(), 3);

    // The cream goes on each pimple once, however often the tube passes.
    std::vector<PimpleState> seen;
    // Added after the popping, so the first state it records comes from the cream.
    controller->_pimples[0]->onStateChanged.Add([&](PimpleState s) { seen.push_back(s); });
    Use(controller->_pimpleCream.get(), {path[0], path[1], path[0], path[1]});
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), PimpleState::Applied);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), PimpleState::Applied), 1);
}

TEST_F(MakeupCleaningTest, CreamHealedWhileHeldCompletesAtTheRelease) {
    Load();
    SkipTo(6);
    Pop();
    ASSERT_EQ(CurrentStep(), 7);
    PimpleTool* cream = dynamic_cast<PimpleTool*>(controller->_pimpleCream.get());
    auto path = PimplePath();
    // Done by hand because Use and Cream let go at the end, and this case needs the tube held
    // while the pimples heal.
    finger.Press(Pos(cream));
    finger.MoveTo(path[0] - Vector3{0, kToolLift, 0}, 10);
    finger.DragAlong({path[1] - Vector3{0, kToolLift, 0}, path[2] - Vector3{0, kToolLift, 0}}, 40);
    StepSeconds(1.5, true);
    for (const auto& p : controller->_pimples) ASSERT_TRUE(p->IsHealed());
    EXPECT_EQ(CurrentStep(), 7) << "not while the tube is held";
    finger.Release();
    // Checked with no time stepped in between: the completion happens inside the release itself.
    EXPECT_EQ(CurrentStep(), 8);
}

TEST_F(MakeupCleaningTest, TheMaskLaysOnlyOnTheFaceInItsStep) {
    Load();
    MaskTool* mask = controller->_mask.get();
    Common::Item* sheet = mask->_item.get();
    Vector3 tray = Pos(mask);

    // Too early: the sheet shrinks away and the tool goes back.
    SkipTo(7);
    Use(mask, {Face()}, 10);
    EXPECT_FALSE(sheet->IsHolded());
    EXPECT_FALSE(sheet->gameObject()->activeSelf());
    EXPECT_NEAR(Pos(mask).y, tray.y, 1e-3f);

    // In its step but away from the face: the same.
    SkipTo(8);
    // The face's box runs from -2 to 5 in height, 3.5 to each side of 1.5, so a tip at -4.5 is
    // well under it.
    Use(mask, {Vector3{0, -4.5f, 0}}, 10);
    EXPECT_FALSE(sheet->IsHolded());
    EXPECT_FALSE(sheet->gameObject()->activeSelf());
    EXPECT_FALSE(game()->IsFinished());

    LayMask();
    EXPECT_TRUE(sheet->IsHolded());
    EXPECT_FALSE(mask->gameObject()->activeSelf()) << "the tool is put away";

    // Brought back and picked up again before the mask has faded: the laid mask neither reappears nor
    // turns the tool.
    StepSeconds(0.1, true);
    // Laying the mask put the tool away; this brings it back so it can be pressed again while the
    // win is pending.
    mask->OnShow();
    StepSeconds(0.55, true);
    ASSERT_FALSE(game()->IsFinished());
    // Taken before the press. A normal pick-up would turn the tool towards its 15 degree tilt and
    // grow the sheet, so unchanged values show that neither began.
    float angle = mask->transform()->eulerAngles().z;
    Vector3 scale = sheet->transform()->localScale();
    finger.Press(Pos(mask));
    ASSERT_TRUE(mask->IsSelected());
    // Less than the grow and the turn take, and before the laid mask has faded.
    StepSeconds(0.2, true);
    ASSERT_FALSE(game()->IsFinished());
    EXPECT_NEAR(mask->transform()->eulerAngles().z, angle, 1e-3f);
    EXPECT_NEAR(sheet->transform()->localScale().x, scale.x, 1e-3f);
    EXPECT_TRUE(sheet->IsHolded());
    finger.Release();
    // Picking the tool up again has not disturbed the win that the laid mask set going.
    ExpectWin(240);
}

}  // namespace
}  // namespace Games::MakeupCleaning
