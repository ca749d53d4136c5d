// The manicure played with the finger: wipe, clip and file five nails, buff, three coats, and the dryer's
// countdown to the win; the clipper's release waiting for its cut, five cuts and five filings to a step,
// the file kept off unclipped nails, and the dryer's return.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/FingerSelectable.h"
#include "minigames/care/NailSpa/Nail.h"
#include "minigames/care/NailSpa/NailSpaController.h"
#include "minigames/care/NailSpa/NailSpaScene.h"
#include "tests/support/LevelFixture.h"
#include "ui/PausePopup.h"

namespace Games::NailSpa {
namespace {

using namespace engine;

constexpr int kLevelId = 10;
const Vector3 kLift{0, kToolLift, 0};

class NailSpaTest : public testing_support::LevelFixture {
public:
    void Load() {
        ASSERT_TRUE(LoadLevel(kLevelId));
        c = dynamic_cast<NailSpaController*>(level());
        ASSERT_NE(c, nullptr);
        FirstTouch();
        Step(2);
    }
    static int CurrentStep() { return CleaningController::CurrentStep(); }
    static Vector3 Pos(const Component* comp) { return comp->transform()->position(); }
    std::vector<Nail*> Nails() const {
        std::vector<Nail*> nails = FindObjectsOfType<Nail>();
        std::sort(nails.begin(), nails.end(), [](Nail* a, Nail* b) { return Pos(a).x < Pos(b).x; });
        return nails;
    }
    // Rows over the five nail plates.
    static std::vector<Vector3> OverNails() {
        std::vector<Vector3> path;
        int i = 0;
        for (float y = 2.5f; y <= 3.55f; y += 0.3f, ++i) {
            path.push_back({i % 2 ? 3.3f : -3.3f, y, 0});
            path.push_back({i % 2 ? -3.3f : 3.3f, y, 0});
        }
        return path;
    }
    // Picks the tool up, carries its middle along `path` and lets go.
    void Use(Common::DraggableTool* tool, const std::vector<Vector3>& path, int frames = 90,
             double settle = 0.5) {
        CarryAlong(tool, path, kToolLift, frames, 8);
        finger.Release();
        StepSeconds(settle, true);
    }
    // The clipper's jaws (0.6 above its middle) onto a nail, held until the cut is done.
    void Clip(Nail* nail, int holdFrames = 45) {
        finger.Press(Pos(c->_nailClipper.get()));
        finger.MoveTo(Pos(nail) - kLift - Vector3{0, 0.6f, 0}, 10);
        finger.Hold(holdFrames);
        finger.Release();
        StepSeconds(0.4, true);
    }
    // The file's middle released on a nail, and the four strokes.
    void File(Nail* nail) {
        finger.Press(Pos(c->_nailFile.get()));
        finger.MoveTo(Pos(nail) - kLift, 10);
        finger.Release();
        StepSeconds(2.8, true);
    }
    void Dry() {
        finger.Press(Pos(c->_dryer.get()));
        finger.MoveTo(Vector3{0, 2.2f, 0}, 12);
        finger.Release();
    }
    void DoStep(int step) {
        switch (step) {
            case 1:
                return Use(c->_cottonPad.get(), OverNails());
            case 2:
                for (Nail* n : Nails()) Clip(n);
                return;
            case 3:
                for (Nail* n : Nails()) File(n);
                return;
            case 4:
                Use(c->_buff.get(), OverNails());
                return StepSeconds(1.8, true);  // the trays come in
            case 5:
                return Use(c->_hardener.get(), OverNails());
            case 6:
                return Use(c->_brush.get(), OverNails());
            case 7:
                Use(c->_polish.get(), OverNails());
                return StepSeconds(1.2, true);  // the dryer comes in
            case 8:
                Dry();
                return StepSeconds(6.0, true);
        }
    }
    void PlayTo(int step) {
        for (int s = CurrentStep(); s < step; ++s) {
            DoStep(s);
            ASSERT_EQ(CurrentStep(), s + 1) << "after the task of step " << s;
        }
    }
    static bool Selectable(Component* tool) { return tool->GetComponent<FingerSelectable>()->enabled(); }

    NailSpaController* c = nullptr;
};

TEST_F(NailSpaTest, PlayedToItsWin) {
    Load();
    EXPECT_EQ(c->_maxStep, 8);
    ASSERT_EQ(Nails().size(), 5u);
    EXPECT_TRUE(Screenshot("nail_spa_start"));
    PlayTo(2);
    std::vector<Nail*> nails = Nails();
    for (int i = 0; i < 4; ++i) Clip(nails[i]);
    EXPECT_EQ(c->_nailClipper->Count(), 4);
    EXPECT_EQ(CurrentStep(), 2) << "four cuts are not the step";
    Clip(nails[4]);
    EXPECT_EQ(CurrentStep(), 3);
    for (int i = 0; i < 4; ++i) File(nails[i]);
    EXPECT_EQ(CurrentStep(), 3) << "four filings are not the step";
    File(nails[4]);
    EXPECT_EQ(CurrentStep(), 4);
    PlayTo(8);
    EXPECT_TRUE(Screenshot("nail_spa_painted"));
    EXPECT_FALSE(c->_cottonPad->gameObject()->activeSelf()) << "the first set is put away";
    EXPECT_TRUE(c->_dryer->gameObject()->activeSelf());
    Dry();
    ExpectWin(60 * 8);
    StepSeconds(0.5, true);
    EXPECT_TRUE(Screenshot("nail_spa_win"));
    EXPECT_EQ(SavedStars(kLevelId), 3);
    ExpectNoErrors();
}

TEST_F(NailSpaTest, AWrongOrUnfinishedUseLeavesTheStep) {
    Load();
    struct Case {
        const char* what;
        Common::DraggableTool* (*tool)(NailSpaController*);
        std::vector<Vector3> path;
    };
    const std::vector<Vector3> twoNails{{-3.3f, 3.0f, 0}, {-1.0f, 3.0f, 0}};
    const Case cases[] = {
        {"the buff before the wipe",
         [](NailSpaController* l) -> Common::DraggableTool* { return l->_buff.get(); }, OverNails()},
        {"the pad wiped beside the hand",
         [](NailSpaController* l) -> Common::DraggableTool* { return l->_cottonPad.get(); },
         {{-4.8f, -4.5f, 0}, {4.8f, -4.5f, 0}}},
        {"the pad over two nails of five",
         [](NailSpaController* l) -> Common::DraggableTool* { return l->_cottonPad.get(); }, twoNails},
        {"the clipper before the wipe",
         [](NailSpaController* l) -> Common::DraggableTool* { return l->_nailClipper.get(); },
         {{0, 3.3f, 0}}},
    };
    for (const Case& k : cases) {
        Use(k.tool(c), k.path);
        StepSeconds(0.6, true);
        EXPECT_EQ(CurrentStep(), 1) << k.what;
        EXPECT_NEAR(Pos(k.tool(c)).y, k.tool(c)->_showPos.y, 1e-3f) << k.what << ": back in the tray";
    }
    for (Nail* n : Nails()) EXPECT_FALSE(n->IsCutted());
    EXPECT_FALSE(game()->IsFinished());
}

TEST_F(NailSpaTest, ReleasingTheClipperMidCutFinishesTheCutFirst) {
    Load();
    PlayTo(2);
    Nail* nail = Nails()[2];
    Clip(nail, 3);  // let go 3 frames into the half-second cut; Clip then waits 0.4 s
    StepSeconds(0.2, true);
    EXPECT_TRUE(nail->IsCutted());
    EXPECT_EQ(c->_nailClipper->Count(), 1);
    StepSeconds(0.4, true);
    EXPECT_NEAR(Pos(c->_nailClipper.get()).y, c->_nailClipper->_showPos.y, 1e-3f) << "released after the cut";
    EXPECT_TRUE(Selectable(c->_nailClipper.get()));
    // A clipped nail is not clipped again.
    Clip(nail);
    EXPECT_EQ(c->_nailClipper->Count(), 1);
}

// The file held over a nail before it is clipped marks the grab failed, so it files nothing; the nail
// keeps its collider and can still be clipped, and the level goes on.
TEST_F(NailSpaTest, TheFileBeforeTheClipperFilesNothing) {
    Load();
    PlayTo(2);
    Nail* nail = Nails()[0];
    File(nail);
    EXPECT_EQ(c->_nailFile->Count(), 0);
    EXPECT_TRUE(nail->GetComponent<BoxCollider2D>()->enabled()) << "filed before it was clipped";
    PlayTo(3);
    EXPECT_TRUE(nail->IsCutted());
}

TEST_F(NailSpaTest, AFiledNailIsNotFiledAgain) {
    Load();
    PlayTo(3);
    Nail* nail = Nails()[1];
    File(nail);
    ASSERT_EQ(c->_nailFile->Count(), 1);
    File(nail);
    EXPECT_EQ(c->_nailFile->Count(), 1);
    EXPECT_NEAR(Pos(c->_nailFile.get()).y, c->_nailFile->_showPos.y, 1e-3f) << "the file returns";
}

TEST_F(NailSpaTest, TheDryerCountsDownAndGoesBackUnselectable) {
    Load();
    PlayTo(8);
    Dryer* dryer = dynamic_cast<Dryer*>(c->_dryer.get());
    ASSERT_NE(dryer, nullptr);
    // Off the hand: straight back, selectable.
    finger.Press(Pos(dryer));
    finger.MoveTo({0, -5.2f, 0}, 10);
    finger.Release();
    StepSeconds(0.5, true);
    EXPECT_NEAR(Pos(dryer).y, dryer->_showPos.y, 1e-3f);
    EXPECT_TRUE(Selectable(dryer));

    Dry();
    StepSeconds(0.35, true);  // at its drying place
    std::vector<int> seen;
    auto digit = [&] {
        for (int d = 1; d <= 4; ++d)
            if (dryer->_numbers[static_cast<size_t>(d)]->gameObject()->activeSelf()) return d;
        return 0;
    };
    for (double t = 0; t < 4.0; t += 0.5) {
        StepSeconds(0.5, true);
        if (seen.empty() || seen.back() != digit()) seen.push_back(digit());
    }
    EXPECT_EQ(seen, (std::vector<int>{4, 3, 2, 1, 0}));
    EXPECT_FALSE(game()->IsFinished());
    ExpectWin(60 * 2);
    EXPECT_TRUE(dryer->IsDried());
    StepSeconds(0.4, true);
    EXPECT_FALSE(Selectable(dryer)) << "dried, it goes back for good";
}

// The countdown runs on game time: a pause in the middle of it holds the digit and the win.
TEST_F(NailSpaTest, APauseDuringTheCountdownHoldsIt) {
    Load();
    PlayTo(8);
    Dryer* dryer = dynamic_cast<Dryer*>(c->_dryer.get());
    Dry();
    StepSeconds(1.8, true);  // 0.3 s to its place, then the 4 for a second: now the 3
    ASSERT_TRUE(dryer->_numbers[3]->gameObject()->activeSelf());
    TapUI(panel()->_backButton.get());
    Step();
    ASSERT_EQ(state(), GameState::Pausing);
    StepSeconds(4.0);
    EXPECT_TRUE(dryer->_numbers[3]->gameObject()->activeSelf()) << "the countdown went on under the pause";
    EXPECT_FALSE(game()->IsFinished());
    TapUI(dynamic_cast<PausePopup*>(panel()->_pausePopup.get())->_closeButton.get());
    StepSeconds(0.5);
    ASSERT_EQ(state(), GameState::Playing);
    ExpectWin(60 * 6);
}

TEST_F(NailSpaTest, AWrongStepCountIsLoggedAndCorrected) {
    ASSERT_TRUE(LoadLevel(kLevelId, [] {
        BuildNailSpaScene();
        FindObjectOfType<NailSpaController>(true)->_maxStep = 10;
    }));
    Step();
    EXPECT_TRUE(log().Contains("NailSpa: _maxStep 10 does not match the level's 8 steps; using 8"));
}

}  // namespace
}  // namespace Games::NailSpa
