// The armpit level played with the finger on its own scene, action by action, and its rules at the edges.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/Haptics.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "kit/PeelView.h"
#include "minigames/care/ArmpitHairCleaning/ArmpitHairCleaningController.h"
#include "minigames/care/ArmpitHairCleaning/ArmpitHairCleaningScene.h"
#include "minigames/care/ArmpitHairCleaning/GelCream.h"
#include "minigames/care/ArmpitHairCleaning/Tape.h"
#include "minigames/care/ArmpitHairCleaning/WaxBrush.h"
#include "tests/support/LevelFixture.h"

namespace Games::ArmpitHairCleaning {
namespace {

using namespace engine;

constexpr int kLevelId = 4;

// Plays the level through a simulated finger. The helpers build on each other: Carry leaves a tool
// held, Use adds the release and the settling, DoTask picks the gesture for the current step, and
// PlayTo chains gestures until a test's starting step is reached.
class ArmpitHairCleaningTest : public testing_support::LevelFixture {
protected:
    void Load() {
        ASSERT_TRUE(LoadLevel(kLevelId));
        Started();
    }
    // Kept apart from Load so that a test can load the level with its own scene setup and then
    // join here. The other helpers dereference the controller, so this has to run before them.
    void Started() {
        controller = dynamic_cast<ArmpitHairCleaningController*>(level());
        ASSERT_NE(controller, nullptr);
        FirstTouch();
        StepSeconds(0.5, true);
    }
    static int CurrentStep() { return CleaningController::CurrentStep(); }
    static Vector3 Pos(Component* c) { return c->transform()->position(); }
    static Vector3 Pos(GameObject* go) { return go->transform()->position(); }
    // The dirt texture's position serves as the middle of the skin. It is read afresh on each
    // call, so paths built after the zoom use the position of that moment.
    Vector3 Armpit() const { return Pos(controller->_dirtTexture.get()); }

    // Picks the tool up in the tray and carries its tip along `path` (still held).
    void Carry(Common::DraggableTool* tool, const std::vector<Vector3>& path, int frames) {
        // The held tool rides above the finger, so the finger aims this much below each path point
        // to bring the tip onto it.
        const Vector3 lift{0, kToolLift, 0};
        finger.Press(Pos(tool));
        finger.MoveTo(path.front() - lift, 10);
        std::vector<Vector3> fingerPath;
        for (const Vector3& p : path) fingerPath.push_back(p - lift);
        // A path of one point ends with the move above, and `frames` then has no effect. The path
        // must not be empty, because its front is read first.
        if (fingerPath.size() > 1) finger.DragAlong(fingerPath, frames);
    }
    // ...and lets go there, then lets it settle.
    void Use(Common::DraggableTool* tool, const std::vector<Vector3>& path, int frames = 60) {
        Carry(tool, path, frames);
        finger.Release();
        StepSeconds(0.6, true);
    }
    void OverArmpit(Common::DraggableTool* tool, float size = 5.0f) {
        Use(tool, Rows(Armpit(), size, size, 0.6f), 400);
    }

    void PutOnBlindfold() {
        Common::Item* blindfold = controller->_blindfold.get();
        finger.Drag(Pos(blindfold), Pos(Named("EyesBox")), 15);
        StepSeconds(0.4, true);
    }
    // Dips the brush into the dollop and lays the wax on the armpit.
    void Wax() {
        // Valid before the dip only: WaxBrush makes the dollop its own child, so it can no longer
        // be fetched through the bowl afterwards.
        Transform* dollop = WaxBowl()->GetChild(0);
        // The brush looks for wax while being dragged, so the tip makes a small move of 0.1, well
        // inside the 0.5 reach of the dip. The brush stays held for the way to the skin.
        Carry(controller->_waxBrush.get(), {dollop->position(), dollop->position() + Vector3{0.1f, 0, 0}}, 10);
        finger.MoveTo(Armpit() - Vector3{0, kToolLift, 0}, 20);
        finger.Release();
        StepSeconds(0.6, true);
    }
    // The first match wins and an unknown name gives null, which the callers here do not check, so
    // the names must match the scene.
    static Transform* Named(const std::string& name) {
        for (Transform* t : FindObjectsOfType<Transform>(true))
            if (t->gameObject()->name() == name) return t;
        return nullptr;
    }
    static Transform* WaxBowl() { return Named("WaxBowl"); }
    void Drop(Common::DraggableTool* tool) { Use(tool, {Armpit()}, 10); }
    Common::PeelView* Peel() const { return controller->_tapeCanvas->GetComponent<Common::PeelView>(); }
    // Pulls the tape from its left end to `to` (0..1 of its length) and lets go.
    void PeelTo(float to) {
        Common::PeelView* peel = Peel();
        // The pull is measured on the strip's parent. With a rect from -100 to 100, for example,
        // 0.05 lands at -90 and 0.95 at 90.
        auto* bed = static_cast<RectTransform*>(peel->_strip->parent());
        Canvas* canvas = bed->GetComponentInParent<Canvas>();
        Rect r = bed->rect();
        auto at = [&](float along) {
            return canvas->WorldToScreen(bed->TransformPoint({r.x + r.width * along, 0, 0}));
        };
        finger.PressScreen(at(0.05f));
        finger.MoveToScreen(at(to), 15);
        finger.Release();
        StepSeconds(0.2, true);
    }
    // Sixty held frames give about one second of drying, so the default 200 give roughly 3.3
    // seconds, enough to finish the step in a single pass.
    void Dry(int frames = 200) {
        Carry(controller->_dryerTool.get(), {Armpit()}, 1);
        finger.Hold(frames);
        finger.Release();
        StepSeconds(0.4, true);
    }
    // Unlike the other gestures this one does not wait after the release; the caller decides what
    // to check next.
    void Spray() {
        Carry(controller->_perfume.get(), {Armpit()}, 1);
        finger.Hold(30);
        finger.Release();
    }

    // The action of the current step, as a player does it.
    void DoTask() {
        switch (CurrentStep()) {
            // The added 1.6 s outlasts the zoom, so the next gesture is not built from positions
            // read while the girl is still moving and scaling.
            case 1: PutOnBlindfold(), StepSeconds(1.6, true); break;
            case 2: OverArmpit(controller->_waterSpray.get()); break;
            case 3: OverArmpit(controller->_scrissor.get()); break;
            case 4: OverArmpit(controller->_shaver.get()); break;
            case 5: Wax(); break;
            case 6: Drop(controller->_tape.get()); break;
            case 7: PeelTo(0.95f); break;
            case 8: OverArmpit(controller->_acneTube.get(), 2.4f); break;
            case 9: OverArmpit(controller->_acneHand.get()); break;
            case 10: Dry(); break;
            case 11: OverArmpit(controller->_razor.get()); break;
            case 12: OverArmpit(controller->_towel.get()); break;
            case 13: Drop(controller->_gelCream.get()); break;
            case 14: OverArmpit(controller->_gelHand.get()); break;
            case 15: Spray(); break;
        }
    }
    void PlayTo(int step) {
        // Each pass must advance the level by exactly one step, so a gesture that misses or skips
        // a step stops the run and names itself. The guard bounds the loop above the 15 steps.
        for (int guard = 0; CurrentStep() < step && guard < 16; ++guard) {
            int before = CurrentStep();
            DoTask();
            ASSERT_EQ(CurrentStep(), before + 1) << "the action of step " << before << " did not complete it";
        }
        // Also catches a target already passed: PlayTo(3) at step 5 makes no pass and fails here.
        ASSERT_EQ(CurrentStep(), step);
    }
    // Counts whatever the haptics log holds, so clear the log first to measure a single gesture.
    int HeavyHaptics() const {
        int heavy = 0;
        for (const HapticCall& c : Haptics::calls())
            heavy += c.kind == HapticCall::Kind::Preset && c.preset == HapticPreset::Heavy;
        return heavy;
    }

    ArmpitHairCleaningController* controller = nullptr;
};

TEST_F(ArmpitHairCleaningTest, PlayedToItsWin) {
    Load();
    EXPECT_EQ(controller->_maxStep, 15);
    Screenshot("Armpit_start");
    PlayTo(2);
    Screenshot("Armpit_zoomed");
    PlayTo(7);
    EXPECT_TRUE(controller->_tapeCanvas->activeSelf()) << "the tape is peeled in its own view";
    Screenshot("Armpit_tape");
    PlayTo(10);
    EXPECT_FALSE(controller->_acneHand->gameObject()->activeSelf());
    PlayTo(15);
    // PlayTo stops on reaching step 15 without doing its action, so the last gesture is made
    // directly.
    Spray();
    ExpectWin();
    Screenshot("Armpit_win");
    EXPECT_EQ(SavedStars(kLevelId), 3);
    ExpectNoErrors();
}

TEST_F(ArmpitHairCleaningTest, TheZoomBeginsASecondAfterTheBlindfoldSettlesAndTheBlindfoldStays) {
    Load();
    const Vector3 start = Pos(controller->_girl.get());
    PutOnBlindfold();  // settled, and 0.1 s on
    ASSERT_EQ(CurrentStep(), 2);
    // This makes 0.1 + 0.8 = 0.9 s since the blindfold settled, just short of the second. The next
    // 0.7 s bring it to 1.6 s, by when the zoom must have ended.
    StepSeconds(0.8, true);
    EXPECT_NEAR(Pos(controller->_girl.get()).x, start.x, 1e-4f) << "not yet";
    StepSeconds(0.7, true);
    EXPECT_NEAR(controller->_girl->localPosition().x, controller->_zoomPos.x, 1e-3f);
    EXPECT_NEAR(controller->_girl->localScale().x, controller->_zoomSize, 1e-3f);

    // On her eyes it is not picked again: no second completion, no second zoom.
    Common::Item* blindfold = controller->_blindfold.get();
    const Vector3 on = Pos(blindfold);
    // A pull of 4 units down would visibly move the blindfold if it could still be picked up.
    finger.Drag(on, on + Vector3{0, -4, 0}, 15);
    StepSeconds(1.0, true);
    EXPECT_EQ(CurrentStep(), 2);
    EXPECT_NEAR(Pos(blindfold).y, on.y, 1e-3f);
}

TEST_F(ArmpitHairCleaningTest, TheWaxBrushTakesWaxOnlyInItsStepAndOnlyOnce) {
    Load();
    PlayTo(3);
    auto* brush = static_cast<WaxBrush*>(controller->_waxBrush.get());
    // Fetched before the dip and kept, since the same dollop is followed from the bowl to the
    // brush and then to the skin.
    Transform* dollop = WaxBowl()->GetChild(0);
    // Out of its step: the dollop stays in the bowl.
    Use(brush, {dollop->position(), dollop->position() + Vector3{0.1f, 0, 0}}, 10);
    EXPECT_FALSE(brush->HasCream());
    EXPECT_EQ(dollop->parent(), WaxBowl());

    PlayTo(5);
    // Over the skin without wax: nothing is laid.
    Use(brush, {Armpit()}, 10);
    EXPECT_FALSE(brush->IsFilled());
    EXPECT_EQ(CurrentStep(), 5);
    // Dipped: the brush carries the dollop and the bowl is closed; let go away from the skin, it keeps it.
    Use(brush, {dollop->position(), dollop->position() + Vector3{0.1f, 0, 0}}, 10);
    EXPECT_TRUE(brush->HasCream());
    EXPECT_EQ(dollop->parent(), brush->transform());
    // With its collider off the bowl is not found by the brush's overlap test, so there is no
    // second dip.
    EXPECT_FALSE(WaxBowl()->GetComponent<Collider2D>()->enabled());
    EXPECT_EQ(CurrentStep(), 5);
    // A new grab with no new dip: the brush must still hold the wax from the one before.
    Drop(brush);
    EXPECT_TRUE(brush->IsFilled());
    EXPECT_FALSE(dollop->gameObject()->activeSelf()) << "the wax is on the skin now";
    EXPECT_EQ(CurrentStep(), 6);
    StepSeconds(0.5, true);
    EXPECT_NEAR(controller->_waxCreamRenderer->color.a, 1.0f, 1e-3f) << "the wax shows";
}

// A tape or gel brought to the skin before its step marks the grab failed: it is not laid, even when let
// go over the skin, and it goes back (the tape does not hide itself).
TEST_F(ArmpitHairCleaningTest, ATapeOrGelBroughtToTheSkinEarlyIsNotLaid) {
    Load();
    PlayTo(2);
    auto* tape = static_cast<Tape*>(controller->_tape.get());
    auto* gel = static_cast<GelCream*>(controller->_gelCream.get());
    // Pairs each tool with its own "laid" query, so that both go through the same checks.
    struct Case {
        const char* what;
        Common::DraggableTool* tool;
        std::function<bool()> laid;
    } cases[] = {{"tape", tape, [&] { return tape->IsPasted(); }},
                 {"gel", gel, [&] { return gel->IsDropped(); }}};
    for (const Case& c : cases) {
        Haptics::ClearCalls();
        // Noted before the drag, to tell afterwards that the tool went back to its place.
        const Vector3 tray = Pos(c.tool);
        Drop(c.tool);
        EXPECT_FALSE(c.laid()) << c.what;
        EXPECT_EQ(HeavyHaptics(), 1) << c.what;
        EXPECT_TRUE(c.tool->gameObject()->activeSelf()) << c.what;
        EXPECT_NEAR(Pos(c.tool).y, tray.y, 1e-3f) << c.what;
        EXPECT_EQ(CurrentStep(), 2) << c.what;
    }
    // The same tape now succeeds in its own step, which shows that the failed mark belongs to one
    // grab and does not outlast it.
    PlayTo(6);
    Drop(tape);
    EXPECT_TRUE(tape->IsPasted());
    EXPECT_FALSE(tape->gameObject()->activeSelf());
    EXPECT_EQ(CurrentStep(), 7);
}

TEST_F(ArmpitHairCleaningTest, ATapeLetGoHalfWayLiesBackAndPeelsOnTheNextPull) {
    Load();
    PlayTo(7);
    PeelTo(0.5f);
    EXPECT_EQ(CurrentStep(), 7);
    EXPECT_TRUE(controller->_tapeCanvas->activeSelf());
    // The half pull is not kept as progress, so the next pull has to cover the whole way again.
    EXPECT_FLOAT_EQ(Peel()->Progress(), 0.0f);
    PeelTo(0.95f);
    EXPECT_EQ(CurrentStep(), 8);
    EXPECT_FALSE(controller->_tapeCanvas->activeSelf());
}

// The drying time adds up over passes, counts only over the skin, and stands still while paused.
TEST_F(ArmpitHairCleaningTest, DryingAddsUpOverPassesOnlyOverTheSkin) {
    Load();
    PlayTo(10);
    Dryer* dryer = controller->_dryerTool.get();
    // The dryer stays held from here to the release further down, so the time over the skin, off
    // it and paused belongs to one grab.
    Carry(dryer, {Armpit()}, 1);
    finger.Hold(60);
    const float once = controller->DryTime();
    EXPECT_NEAR(once, 1.0f, 0.1f);
    finger.MoveTo(Vector3{4.0f, 5.5f, 0}, 5);  // off the skin
    // Read after the move, because the first frames of leaving may still count as drying.
    const float off = controller->DryTime();
    finger.Hold(60);
    EXPECT_FLOAT_EQ(controller->DryTime(), off);
    finger.MoveTo(Armpit() - Vector3{0, kToolLift, 0}, 5);
    // Paused with the tip back over the skin, so that only the pause can explain the time standing
    // still.
    gameManager->UpdateState(GameState::Pausing);
    const float paused = controller->DryTime();
    Step(60);
    EXPECT_FLOAT_EQ(controller->DryTime(), paused);
    gameManager->UpdateState(GameState::Playing);
    finger.Release();
    StepSeconds(0.5, true);
    EXPECT_EQ(CurrentStep(), 10);
    EXPECT_FALSE(controller->IsDried());
    const float alpha = controller->_acneRenderers[1]->color.a;
    // The cream fades in step with the drying time: 1 s out of a duration of 4 s, for example,
    // would leave an alpha of 0.75.
    EXPECT_NEAR(alpha, 1.0f - controller->DryTime() / controller->_dryDuration, 1e-3f);
    EXPECT_LT(alpha, 0.8f);

    // About 2.3 s, less than the default pass; it completes the step because the time from the
    // first grab is carried over.
    Dry(140);
    EXPECT_TRUE(controller->IsDried());
    EXPECT_EQ(CurrentStep(), 11);
    // At most zero rather than equal to it, as the last frame may carry the time past the
    // duration.
    EXPECT_LE(controller->_acneRenderers[1]->color.a, 0.0f);
    EXPECT_LE(controller->_acneCream2Texture->GetComponent<SpriteRenderer>()->color.a, 0.0f)
        << "the spread cream has dried off too";
}

// A scene missing some of its values names them and still plays.
TEST_F(ArmpitHairCleaningTest, MissingSceneValuesAreLoggedAndTheLevelPlaysOn) {
    ASSERT_TRUE(LoadLevel(kLevelId, [] {
        BuildArmpitHairCleaningScene();
        auto* level = FindObjectOfType<ArmpitHairCleaningController>();
        level->_acneRenderers.clear();
        level->_dryDuration = 0;
    }));
    Started();
    ExpectLog("ArmpitHairCleaning: _acneRenderers holds 0 renderers, needs 2");
    ExpectLog("ArmpitHairCleaning: _dryDuration 0");
    // Reaching step 11 takes the level through drying, the step that fades the acne renderers over
    // the duration, so both spoiled values are put to use.
    PlayTo(11);
}

}  // namespace
}  // namespace Games::ArmpitHairCleaning
