// The teeth cleaning level played with the finger on its own scene, tool by tool, and its rules at the
// edges.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/RenderSystem.h"
#include "minigames/care/TeethCleaning/BlueGel.h"
#include "minigames/care/TeethCleaning/TartarDrop.h"
#include "minigames/care/TeethCleaning/TeethCleaningController.h"
#include "minigames/care/TeethCleaning/TeethCleaningScene.h"
#include "tests/support/LevelFixture.h"
#include "ui/GameplayPanel.h"
#include "ui/PausePopup.h"

namespace Games::TeethCleaning {
namespace {

using namespace engine;

constexpr int kLevelId = 28;

class TeethCleaningTest : public testing_support::LevelFixture {
protected:
    // Returns void because the ASSERT macros leave the function with a plain return.
    void Load() {
        ASSERT_TRUE(LoadLevel(kLevelId));
        controller = dynamic_cast<TeethCleaningController*>(level());
        ASSERT_NE(controller, nullptr);
        FirstTouch();
        StepSeconds(0.2, true);
    }
    static int CurrentStep() { return CleaningController::CurrentStep(); }
    // Jumps the level to `step` without playing the tasks before it (the set-up of an edge case).
    void SkipTo(int step) {
        while (CurrentStep() < step) controller->HandleStepCompleted();
    }
    static Vector3 Pos(Component* c) { return c->transform()->position(); }
    // The tartar layer sits at the mouth's own origin, so its position is the middle of the teeth,
    // from which all paths are measured.
    Vector3 Mouth() const { return Pos(controller->_tartarTexture.get()); }

    // Picks the tool up in the tray, carries its tip along `path` and lets go there; then lets it settle.
    void Use(Common::DraggableTool* tool, const std::vector<Vector3>& path, int frames = 60) {
        Carry(tool, path, frames);
        finger.Release();
        StepSeconds(0.5, true);
    }
    void Carry(Common::DraggableTool* tool, const std::vector<Vector3>& path, int frames) {
        // Passing the lift lets the paths be written for the tool's tip, while the finger stays
        // that far below it.
        CarryAlong(tool, path, kToolLift, frames);
    }
    // The argument includes inactive objects: sucked pieces and blobs waiting for their step are
    // switched off and would otherwise be left out, so a loop over them could pass without
    // checking anything.
    std::vector<TartarDrop*> Pieces() const { return FindObjectsOfType<TartarDrop>(true); }
    std::vector<BlueGel*> Blobs() const { return FindObjectsOfType<BlueGel>(true); }
    // Along both gum lines, where the tartar and its pieces are.
    std::vector<Vector3> GumPath() const {
        std::vector<Vector3> path;
        // Three passes over the tartar band, which lies between 1.2 and 1.7 from the middle. Each
        // height is run along the upper and then the lower row, and 3.7 to either side goes past
        // the outermost pieces at 2.9.
        for (float dy : {1.25f, 1.45f, 1.65f})
            for (float y : {dy, -dy}) {
                path.push_back(Mouth() + Vector3{-3.7f, y, 0});
                path.push_back(Mouth() + Vector3{3.7f, y, 0});
            }
        return path;
    }
    std::vector<Vector3> TonguePath() const {
        // The pieces come to rest at y = -2.1, so one straight pass at that height meets all six.
        return {Mouth() + Vector3{-3.6f, -2.1f, 0}, Mouth() + Vector3{3.6f, -2.1f, 0}};
    }
    std::vector<Vector3> BlobPath() const {
        std::vector<Vector3> path;
        // Positions are read before the tool moves, so the path stays on the teeth even as picked
        // blobs travel to the dish.
        for (BlueGel* b : Blobs()) path.push_back(Pos(b));
        return path;
    }
    std::vector<Vector3> TeethRows() const { return Rows(Mouth(), 7.2f, 3.4f, 0.5f); }

    void Scale() { Use(controller->_tartarMachine.get(), GumPath(), 120); }
    void Suck() { Use(controller->_tartarDropMachine.get(), TonguePath(), 40); }
    void Blow() { Use(controller->_waterBlower.get(), TeethRows(), 140); }
    void BlueGelOn() { Use(controller->_blueGelSyringe.get(), TeethRows(), 160); }
    void PickBlobs() { Use(controller->_tweezers.get(), BlobPath(), 60); }
    void WhiteGelOn() { Use(controller->_whiteGelSyringe.get(), TeethRows(), 160); }
    // The middle of the mouth is the gap between the rows, but the teeth's box collider covers it,
    // so it counts as on the teeth.
    void LampOnTeeth() { Use(controller->_teethUVMachine.get(), {Mouth()}, 10); }

    static float Ratio(::PaintableTexture* layer) { return layer->ChangeCounter()->Ratio(); }

    TeethCleaningController* controller = nullptr;
};

TEST_F(TeethCleaningTest, PlayedToItsWin) {
    Load();
    EXPECT_EQ(controller->_maxStep, 7) << "one step per tool";
    ASSERT_EQ(CurrentStep(), 1);
    Screenshot("teeth_cleaning_start");

    Scale();
    ASSERT_EQ(CurrentStep(), 2) << "tartar left: " << Ratio(controller->_tartarTexture.get());
    for (TartarDrop* p : Pieces()) EXPECT_TRUE(p->IsDropped()) << p->gameObject()->name();
    // A piece takes its _duration of one second to fall; the suction pass runs at the height where
    // it lands.
    StepSeconds(1.0, true);  // the pieces fall onto the tongue

    Suck();
    ASSERT_EQ(CurrentStep(), 3) << "sucked " << controller->_tartarDropMachine->SuckedCount();
    StepSeconds(1.0, true);
    for (TartarDrop* p : Pieces()) EXPECT_FALSE(p->gameObject()->activeSelf()) << "shrunk away";
    EXPECT_FLOAT_EQ(Ratio(controller->_waterDropTexture.get()), 1.0f) << "the water was laid with the scaling";

    Blow();
    ASSERT_EQ(CurrentStep(), 4) << "water left: " << Ratio(controller->_waterDropTexture.get());

    BlueGelOn();
    ASSERT_EQ(CurrentStep(), 5) << "blue gel: " << Ratio(controller->_blueGelTextures[0].get());
    for (BlueGel* b : Blobs()) EXPECT_TRUE(b->gameObject()->activeSelf()) << "the blobs show with the gel";
    Screenshot("teeth_cleaning_blue");

    PickBlobs();
    ASSERT_EQ(CurrentStep(), 6) << "picked " << controller->_tweezers->PickedCount();

    WhiteGelOn();
    ASSERT_EQ(CurrentStep(), 7) << "white gel: " << Ratio(controller->_whiteGelTexture.get());

    LampOnTeeth();
    EXPECT_TRUE(controller->_teethUVMachine->IsLighted());
    EXPECT_FALSE(game()->IsFinished()) << "the bleaching runs first";
    // The yellow has faded 2.0 seconds into the sequence and the whole ends at 4.5, so the check
    // falls after the fade and before the win.
    StepSeconds(3.0, true);
    EXPECT_LT(controller->_yellowTeethSR->color.a, 0.01f) << "the yellow is gone";
    Screenshot("teeth_cleaning_bleach");
    ExpectWin(600);
    Screenshot("teeth_cleaning_win");
    EXPECT_EQ(SavedStars(kLevelId), 3);
    // Also covers the controller's Start, which logs an error for each tool the scene failed to
    // set.
    ExpectNoErrors();
}

// A tool used out of its step does nothing and goes back to the tray.
TEST_F(TeethCleaningTest, AToolOutOfItsStepCompletesNothingAndGoesBack) {
    Load();
    auto blower = [](TeethCleaningController* c) -> Common::DraggableTool* { return c->_waterBlower.get(); };
    auto tweezers = [](TeethCleaningController* c) -> Common::DraggableTool* { return c->_tweezers.get(); };
    auto white = [](TeethCleaningController* c) -> Common::DraggableTool* { return c->_whiteGelSyringe.get(); };
    auto uv = [](TeethCleaningController* c) -> Common::DraggableTool* { return c->_teethUVMachine.get(); };
    struct Row {
        const char* what;
        int step;
        // A function and not a tool pointer, so that each row gets its tool from the loaded
        // controller; lambdas without captures convert to this type.
        Common::DraggableTool* (*tool)(TeethCleaningController*);
    } rows[] = {{"the blower before the scaling", 1, blower},
                {"the tweezers before the blue gel", 2, tweezers},
                {"the white gel before the blobs are off", 5, white},
                {"the lamp before the white gel", 6, uv}};
    // The rows must be in ascending step order, because SkipTo can only move the level forward.
    for (const Row& r : rows) {
        SkipTo(r.step);
        Common::DraggableTool* tool = r.tool(controller);
        Vector3 tray = Pos(tool);
        Use(tool, TeethRows(), 60);
        StepSeconds(0.5, true);
        EXPECT_EQ(CurrentStep(), r.step) << r.what;
        EXPECT_NEAR(Pos(tool).x, tray.x, 1e-3f) << r.what;
        EXPECT_NEAR(Pos(tool).y, tray.y, 1e-3f) << r.what;
    }
    EXPECT_FALSE(controller->_teethUVMachine->IsLighted());
    EXPECT_FLOAT_EQ(Ratio(controller->_whiteGelTexture.get()), 0.0f) << "its brush stayed off";
}

TEST_F(TeethCleaningTest, TheScalerKnocksTartarLooseOutOfItsStepButScrapesOnlyInIt) {
    Load();
    // The scaler belongs to step 1, so by step 3 its brush must have no effect, while its search
    // for pieces runs whenever the tool is active.
    SkipTo(3);
    const float tartar = Ratio(controller->_tartarTexture.get());
    Scale();
    EXPECT_EQ(CurrentStep(), 3);
    EXPECT_FLOAT_EQ(Ratio(controller->_tartarTexture.get()), tartar) << "no scraping out of its step";
    for (TartarDrop* p : Pieces()) EXPECT_TRUE(p->IsDropped()) << p->gameObject()->name();
}

TEST_F(TeethCleaningTest, SuctionCollectsOnlyInItsStepAndEarlierGrabsCount) {
    Load();
    Scale();
    ASSERT_EQ(CurrentStep(), 2);
    StepSeconds(1.0, true);
    TartarDropMachine* suction = controller->_tartarDropMachine.get();

    // Half the tongue, then a release: not done yet.
    Use(suction, {Mouth() + Vector3{-3.6f, -2.1f, 0}, Mouth() + Vector3{-1.0f, -2.1f, 0}}, 20);
    // The pass ends at x = -1.0 and the nozzle reaches 0.8, so it takes the pieces at -2.9, -1.7
    // and -0.6; the next one, at 0.6, is 1.6 away.
    EXPECT_EQ(suction->SuckedCount(), 3);
    EXPECT_EQ(CurrentStep(), 2) << "released half-way";
    Use(suction, {Mouth() + Vector3{0.2f, -2.1f, 0}, Mouth() + Vector3{3.6f, -2.1f, 0}}, 20);
    // The second pass starts at 0.2, within reach of the piece at 0.6, and goes on past those at
    // 1.7 and 2.9, which adds three to the first three.
    EXPECT_EQ(suction->SuckedCount(), 6);
    EXPECT_EQ(CurrentStep(), 3) << "the first grab's pieces count";

    // Out of its step it collects nothing.
    ASSERT_TRUE(LoadLevel(kLevelId));
    // The reload builds a new scene, so the controller is fetched again and the earlier suction
    // pointer must not be used any more.
    controller = dynamic_cast<TeethCleaningController*>(level());
    FirstTouch();
    Use(controller->_tartarMachine.get(), GumPath(), 120);  // in step 1 it scrapes and completes
    // Step 2 is passed over with the pieces already loose, so a count of zero comes from the step
    // and not from a lack of pieces.
    SkipTo(3);
    StepSeconds(1.0, true);
    Suck();
    EXPECT_EQ(controller->_tartarDropMachine->SuckedCount(), 0);
}

TEST_F(TeethCleaningTest, ASuckedPieceDriftsToTheNozzleAndShrinksAwayInOneSecond) {
    Load();
    Scale();
    StepSeconds(1.0, true);
    TartarDrop* piece = Pieces().front();
    Vector3 at = Pos(piece);
    // The nozzle held still a little way off the piece.
    Carry(controller->_tartarDropMachine.get(), {at + Vector3{0.6f, 0, 0}}, 5);
    Vector3 tip = Pos(controller->_tartarDropMachine.get());
    // Guards the set-up: the piece has to be inside the nozzle's reach of 0.8, or the checks below
    // would say nothing about the drift.
    ASSERT_LT(Vector3::Distance(at, tip), 0.8f);
    StepSeconds(0.5, true);
    EXPECT_TRUE(piece->gameObject()->activeSelf());
    EXPECT_LE(Vector3::Distance(Pos(piece), tip), 0.1f) << "it drifts to the nozzle and stops there";
    EXPECT_LT(piece->transform()->localScale().x, 0.8f);
    // Brings the total to 1.1 seconds, just past the second the shrinking takes.
    StepSeconds(0.6, true);
    EXPECT_FALSE(piece->gameObject()->activeSelf()) << "gone after a second";
    finger.Release();
}

TEST_F(TeethCleaningTest, TheLampReleasedAwayReturnsAndOnTheTeethLocksUntilTheBleachingEnds) {
    Load();
    SkipTo(7);
    UVMachine* uv = controller->_teethUVMachine.get();
    const Vector3 tray = Pos(uv);
    // A world position far below the teeth area, whose lower edge is at 2.2 - 1.8 = 0.4.
    Use(uv, {Vector3{-3.5f, -4.0f, 0}}, 10);
    EXPECT_FALSE(uv->IsLighted()) << "let go away from the teeth";
    EXPECT_NEAR(Pos(uv).y, tray.y, 1e-3f);

    LampOnTeeth();
    ASSERT_TRUE(uv->IsLighted());
    finger.Press(Pos(uv));
    EXPECT_FALSE(uv->IsSelected()) << "locked while bleaching";
    finger.Release();
    // A pause holds the bleaching.
    StepSeconds(1.0, true);
    TapUI(panel()->_backButton.get());
    StepSeconds(0.5);
    ASSERT_EQ(state(), GameState::Pausing);
    const float glow = controller->_uVLightSR->color.a;
    EXPECT_GT(glow, 0.0f);
    EXPECT_LT(glow, 1.0f) << "paused while the glow comes up";
    // Longer than the whole 4.5 second sequence, so if the pause did not hold it, the glow would
    // have changed and the step ended by now.
    StepSeconds(5.0);
    EXPECT_FLOAT_EQ(controller->_uVLightSR->color.a, glow) << "paused";
    EXPECT_EQ(CurrentStep(), 7);
    TapUI(dynamic_cast<PausePopup*>(panel()->_pausePopup.get())->_closeButton.get());
    ExpectWin(600);
    StepSeconds(0.5);
    EXPECT_NEAR(Pos(uv).y, tray.y, 1e-3f) << "the lamp went back";
}

TEST_F(TeethCleaningTest, AMissingToolIsNamedAndTheLevelCarriesOn) {
    ASSERT_TRUE(LoadLevel(kLevelId, [] {
        BuildTeethCleaningScene();
        // Cleared right after the build and before the controller's Start, which is where missing
        // tools are looked for.
        FindObjectOfType<TeethCleaningController>()->_tweezers = nullptr;
    }));
    FirstTouch();
    StepSeconds(0.5, true);
    ExpectLog("TeethCleaning: no _tweezers set in the scene");
    controller = dynamic_cast<TeethCleaningController*>(level());
    // The scaler's step does not need the tweezers, so it must still complete after the error.
    Scale();
    EXPECT_EQ(CurrentStep(), 2);
}

}  // namespace
}  // namespace Games::TeethCleaning
