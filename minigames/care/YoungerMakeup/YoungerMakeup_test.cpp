// The younger makeup level played with the finger on its own scene, tool by tool, and its rules at the
// edges.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/RenderSystem.h"
#include "minigames/care/YoungerMakeup/Wrinkle.h"
#include "minigames/care/YoungerMakeup/YoungerMakeupController.h"
#include "minigames/care/YoungerMakeup/YoungerMakeupScene.h"
#include "tests/support/LevelFixture.h"
#include "ui/GameplayPanel.h"
#include "ui/PausePopup.h"

namespace Games::YoungerMakeup {
namespace {

using namespace engine;

// Used both to load the level and to read back its saved stars.
constexpr int kLevelId = 29;

class YoungerMakeupTest : public testing_support::LevelFixture {
protected:
    // Returns void because the ASSERT macros need it: on failure they return from the function
    // they stand in.
    void Load() {
        ASSERT_TRUE(LoadLevel(kLevelId));
        controller = dynamic_cast<YoungerMakeupController*>(level());
        ASSERT_NE(controller, nullptr);
        FirstTouch();
        StepSeconds(0.2, true);
    }
    static int CurrentStep() { return CleaningController::CurrentStep(); }
    // Completes steps without playing them, so the layers keep their look: after SkipTo(3) the
    // mole and wrinkles are still there. The loop ends only when the step reaches the target, so
    // keep that within the controller's ten steps.
    void SkipTo(int step) {
        while (CurrentStep() < step) controller->HandleStepCompleted();
    }
    static Vector3 Pos(Component* c) { return c->transform()->position(); }

    // Presses the tool in its tray and carries its tip to `path`'s first point.
    void PickTo(Common::DraggableTool* tool, Vector3 at) {
        // The tool rides kToolLift above the finger, so the finger aims that much lower: to put a
        // tip on the face's centre at y 1.6 it goes to 0.8. It stays down afterwards, and the
        // caller has to release it.
        finger.Press(Pos(tool));
        finger.MoveTo(at - Vector3{0, kToolLift, 0}, 10);
    }
    // One whole grab from tray to release. The path is given for the tip, and the last half second
    // lets the tool get back to its tray before the next press looks for it there.
    void Use(Common::DraggableTool* tool, const std::vector<Vector3>& path, int frames = 60) {
        PickTo(tool, path.front());
        std::vector<Vector3> fingerPath;
        for (const Vector3& p : path) fingerPath.push_back(p - Vector3{0, kToolLift, 0});
        finger.DragAlong(fingerPath, frames);
        finger.Release();
        StepSeconds(0.5, true);
    }
    std::vector<Wrinkle*> Wrinkles() const { return FindObjectsOfType<Wrinkle>(true); }
    // The old face sits on the face with no offset, so its position is the face's centre.
    Vector3 Face() const { return Pos(controller->_oldFaceSR.get()); }

    // Presses the syringe, takes its needle to the wrinkle, and holds through the injection.
    void Inject(Wrinkle* w) {
        PickTo(controller->_syringe.get(), Pos(w));
        // Slightly longer than the scene's 2 second injection, so the finger lifts after it has
        // ended.
        StepSeconds(2.2, true);
        finger.Release();
        StepSeconds(0.5, true);
    }
    // Holds the roller on the face for `seconds` of game time, then lets go.
    void Roll(double seconds) {
        PickTo(controller->_massage.get(), Face());
        StepSeconds(seconds, true);
        finger.Release();
        StepSeconds(0.5, true);
    }
    // Joins the sweeps over all the layers into one path, so both sides are painted in a single
    // grab, the finger staying down as it crosses the face.
    static std::vector<Vector3> Both(const std::vector<Ref<::PaintableTexture>>& layers, float w, float h, float gap) {
        std::vector<Vector3> path;
        for (const auto& l : layers)
            for (const Vector3& p : Rows(Pos(l.get()), w, h, gap)) path.push_back(p);
        return path;
    }
    // Rows 0.2 apart with a brush of radius 0.3 overlap, so no strip of the mole is missed.
    void Laser() { Use(controller->_laser.get(), Rows(Pos(controller->_moleTexture.get()), 0.8f, 0.8f, 0.2f), 40); }
    void Powder() {
        Use(controller->_powderPad.get(), Rows(Pos(controller->_darkSkinTexture.get()), 3.8f, 0.6f, 0.3f), 60);
    }
    void Blush() { Use(controller->_blushBrush.get(), Both(controller->_pinkCheekTextures, 1.2f, 1.2f, 0.3f), 80); }
    void Lipstick() { Use(controller->_lipstick.get(), Rows(Pos(controller->_lipsTexture.get()), 2.0f, 0.6f, 0.2f), 60); }
    // Zero height keeps the path on the lash line itself; the brush's radius of 0.25 is more than
    // the strip's half height of 0.1.
    void Mascara() { Use(controller->_masscara.get(), Both(controller->_eyelinerTextures, 1.3f, 0.0f, 0.2f), 40); }
    void Brows() { Use(controller->_eyebrowPencil.get(), Both(controller->_eyebrowTextures, 1.4f, 0.2f, 0.2f), 60); }
    void Dry() { Use(controller->_hairDryer.get(), Rows(Pos(controller->_hairTexture.get()), 7.0f, 2.4f, 0.6f), 120); }
    // Unlike Use, this does not wait after the release, so a test can look at the moment between
    // the spray and the win.
    void Spray() {
        PickTo(controller->_perfume.get(), Face());
        Step(5);
        finger.Release();
    }

    // The messages below read it as what is left for the wiped layers and as what is covered for
    // the painted ones.
    static float Ratio(::PaintableTexture* layer) { return layer->ChangeCounter()->Ratio(); }

    YoungerMakeupController* controller = nullptr;
};

TEST_F(YoungerMakeupTest, PlayedToItsWin) {
    Load();
    EXPECT_EQ(controller->_maxStep, 10);
    ASSERT_EQ(CurrentStep(), 1);
    Screenshot("younger_makeup_start");

    Laser();
    ASSERT_EQ(CurrentStep(), 2) << "mole left: " << Ratio(controller->_moleTexture.get());
    // Each wrinkle gets a grab of its own, as the syringe fills only one at a time.
    for (Wrinkle* w : Wrinkles()) Inject(w);
    ASSERT_EQ(CurrentStep(), 3) << "filled " << controller->_syringe->FilledCount();
    // The massage takes 31 ticks of 0.1, about 3.1 seconds; the rest is margin.
    Roll(3.3);
    ASSERT_EQ(CurrentStep(), 4) << "massaged " << controller->_massage->CurrentTime();
    EXPECT_LE(controller->_oldFaceSR->color.a, 0.0f) << "the old face is gone";
    StepSeconds(0.6, true);  // the make-up tools come in
    Screenshot("younger_makeup_makeup");

    Powder();
    ASSERT_EQ(CurrentStep(), 5) << "dark skin left: " << Ratio(controller->_darkSkinTexture.get());
    Blush();
    ASSERT_EQ(CurrentStep(), 6) << "blush: " << Ratio(controller->_pinkCheekTextures[0].get());
    Lipstick();
    ASSERT_EQ(CurrentStep(), 7) << "lips: " << Ratio(controller->_lipsTexture.get());
    Mascara();
    ASSERT_EQ(CurrentStep(), 8) << "lashes: " << Ratio(controller->_eyelinerTextures[0].get());
    Brows();
    ASSERT_EQ(CurrentStep(), 9) << "brows: " << Ratio(controller->_eyebrowTextures[0].get());
    Dry();
    ASSERT_EQ(CurrentStep(), 10) << "hair: " << Ratio(controller->_hairTexture.get());
    Spray();
    EXPECT_FALSE(game()->IsFinished()) << "a second after the spray";
    ExpectWin(300);
    Screenshot("younger_makeup_win");
    EXPECT_EQ(SavedStars(kLevelId), 3);
    ExpectNoErrors();
}

TEST_F(YoungerMakeupTest, TheMassageNeedsThirtyOneTicksAndLeavesTheOldFaceJustBelowClear) {
    Load();
    SkipTo(3);
    std::vector<float> progress;
    // The callback writes to a local vector, so it is of use only while this test body runs.
    controller->_massage->onProgressChanged.Add([&](float p) { progress.push_back(p); });
    // Held on the face for a while, then off it: the time counts only on the face and adds up over grabs.
    Roll(1.55);
    // About 15 ticks fit in 1.55 seconds. The range leaves room for contact made while the roller
    // is still being carried to the face's centre.
    const size_t first = progress.size();
    EXPECT_GE(first, 15u);
    EXPECT_LE(first, 17u);
    EXPECT_EQ(CurrentStep(), 3) << "released half-way";
    // The tip passes at y -3, below the face's collider, which ends at -1.7.
    Use(controller->_massage.get(), {Vector3{-4.5f, -3.0f, 0}, Vector3{4.5f, -3.0f, 0}}, 60);
    EXPECT_EQ(progress.size(), first) << "no contact off the face";
    // More than is still missing, so the exact count below also shows that ticks stop once the
    // step is done.
    Roll(3.0);
    ASSERT_EQ(CurrentStep(), 4);
    ASSERT_EQ(progress.size(), 31u) << "30 ticks of 0.1 sum just below 3";
    // Indices count from zero, so this is the 30th tick, a hair under 3 / 3. The 31st brings about
    // 3.1 / 3 = 1.03, which is why the old face's alpha ends below zero and not at it.
    EXPECT_LT(progress[29], 1.0f);
    EXPECT_GT(progress[30], 1.0f);
    EXPECT_LT(controller->_oldFaceSR->color.a, 0.0f);
}

TEST_F(YoungerMakeupTest, AGrabOutsideTheMassageStepCollectsNothing) {
    Load();
    Roll(1.0);
    EXPECT_FLOAT_EQ(controller->_massage->CurrentTime(), 0.0f);
    EXPECT_EQ(CurrentStep(), 1);
}

TEST_F(YoungerMakeupTest, TheSyringeFillsOneWrinkleAGrabAndCompletesOnTheSecond) {
    Load();
    SkipTo(2);
    Syringe* syringe = controller->_syringe.get();
    const Vector3 tray = Pos(syringe);
    std::vector<Wrinkle*> wrinkles = Wrinkles();
    ASSERT_EQ(wrinkles.size(), 2u);

    // A grab that never reaches a wrinkle.
    Use(syringe, {Face() + Vector3{0, -1.0f, 0}}, 10);
    // The tip stopped at y 0.6, well below the wrinkles at 4.4 and 4.9.
    EXPECT_EQ(syringe->FilledCount(), 0);
    EXPECT_NEAR(Pos(syringe).y, tray.y, 1e-3f) << "returned";

    // One grab across both wrinkles fills only the first it finds, and lets go by itself.
    PickTo(syringe, Pos(wrinkles[0]));
    // Reaching the wrinkle is enough to start the injection; the finger is still down.
    EXPECT_TRUE(syringe->IsInjecting());
    finger.MoveTo(Pos(wrinkles[1]) - Vector3{0, kToolLift, 0}, 10);
    EXPECT_NEAR(Pos(syringe).y, Pos(wrinkles[0]).y, 0.05f) << "it stays on the wrinkle";
    // Lifted during the injection: ignored until the plunger is in.
    finger.Release();
    EXPECT_TRUE(syringe->IsInjecting());
    // Covers what is left of the 2 second injection and the way back to the tray.
    StepSeconds(2.5, true);
    EXPECT_EQ(syringe->FilledCount(), 1);
    EXPECT_EQ(CurrentStep(), 2);
    EXPECT_NEAR(Pos(syringe).y, tray.y, 1e-3f) << "returned after the first wrinkle";

    Inject(wrinkles[1]);
    EXPECT_EQ(syringe->FilledCount(), 2);
    EXPECT_EQ(CurrentStep(), 3) << "completed once";
    // The wrinkle is full and the step is over, so another try must not complete the massage step
    // by mistake.
    Inject(wrinkles[1]);
    EXPECT_EQ(CurrentStep(), 3);
}

TEST_F(YoungerMakeupTest, TheMakeupToolsAppearOnlyAfterTheMassage) {
    Load();
    // Three of the seven: the first slot, the last, and the lipstick, whose place the laser holds
    // until the treatments are over.
    Common::DraggableTool* makeup[] = {controller->_powderPad.get(), controller->_lipstick.get(),
                                       controller->_perfume.get()};
    for (auto* tool : makeup) {
        finger.Tap(Pos(tool));
        EXPECT_FALSE(tool->IsSelected()) << tool->gameObject()->name() << " cannot be picked yet";
        EXPECT_FLOAT_EQ(tool->GetComponent<SpriteRenderer>()->color.a, 0.0f);
    }
    SkipTo(3);
    Roll(3.3);
    ASSERT_EQ(CurrentStep(), 4);
    StepSeconds(0.6, true);
    for (auto* tool : makeup) EXPECT_FLOAT_EQ(tool->GetComponent<SpriteRenderer>()->color.a, 1.0f);
    EXPECT_FLOAT_EQ(controller->_powderSR->color.a, 1.0f);
    // It has to be gone, as the lipstick now uses the same slot.
    EXPECT_FALSE(controller->_laser->gameObject()->activeSelf()) << "the treatment tools have left";
    Powder();
    EXPECT_EQ(CurrentStep(), 5);
}

TEST_F(YoungerMakeupTest, ThePerfumeCompletesASecondAfterItsSprayEvenWhilePaused) {
    Load();
    SkipTo(3);
    // The massage is played for real, since its end is what brings the perfume into the tray; the
    // make-up steps after it are skipped.
    Roll(3.3);
    SkipTo(10);
    StepSeconds(0.6, true);
    Spray();
    StepSeconds(0.5, true);  // it has sprayed
    TapUI(panel()->_backButton.get());
    StepSeconds(0.2);
    ASSERT_EQ(state(), GameState::Pausing);
    ASSERT_EQ(Time::timeScale(), 0.0f);
    // About 0.7 seconds after the spray, so the one second wait is still running when the pause is
    // checked.
    EXPECT_EQ(CurrentStep(), 10);
    // Time scale is zero here, so the win can only come from a timer that ignores it.
    StepSeconds(1.0);
    EXPECT_TRUE(game()->IsFinished()) << "won while paused, a second after the spray";
}

TEST_F(YoungerMakeupTest, ABadMassageValueIsNamedAndTheDefaultPlays) {
    // The hook builds the scene itself and then spoils the value, so the controller meets it at
    // start-up as if it had been set in the scene.
    ASSERT_TRUE(LoadLevel(kLevelId, [] {
        BuildYoungerMakeupScene();
        FindObjectOfType<YoungerMakeupController>()->_massage->_interval = 0;
    }));
    controller = dynamic_cast<YoungerMakeupController*>(level());
    FirstTouch();
    ExpectLog("YoungerMakeup: massage _interval 0.000000 is out of range, using 0.1");
    SkipTo(3);
    // The usual 3.3 seconds are enough only if the default of 0.1 has replaced the zero.
    Roll(3.3);
    EXPECT_EQ(CurrentStep(), 4);
}

}  // namespace
}  // namespace Games::YoungerMakeup
