// The man's grooming played with the finger, tool by tool through its thirteen steps, and its rules at the
// edges: the shower's three uses, the shut eyes, the mask's late completion, which comes only once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "minigames/care/ManCleaning/ManCleaningController.h"
#include "minigames/care/ManCleaning/ManCleaningScene.h"
#include "tests/support/LevelFixture.h"

namespace Games::ManCleaning {
namespace {

using namespace engine;

// Used both to load the level and to look up its saved stars.
constexpr int kLevelId = 7;

class ManCleaningTest : public testing_support::LevelFixture {
public:
    // The ASSERT macros need a function returning void, so the controller is handed over through
    // `c` and not as a result.
    void Load() {
        ASSERT_TRUE(LoadLevel(kLevelId));
        c = dynamic_cast<ManCleaningController*>(level());
        ASSERT_NE(c, nullptr);
        FirstTouch();
        Step(2);
    }
    static int CurrentStep() { return CleaningController::CurrentStep(); }
    static Vector3 Pos(const Component* comp) { return comp->transform()->position(); }

    // Picks the tool up in the tray, carries its middle along `path` and lets go there.
    void Use(Common::DraggableTool* tool, const std::vector<Vector3>& path, int frames = 120,
             double settle = 0.5) {
        // Passing the lift makes `path` the route of the tool's middle, where its brushes sit, and
        // not that of the finger, which runs 0.8 below.
        CarryAlong(tool, path, kToolLift, frames, 8);
        finger.Release();
        // Gives the tool time to return and its step to complete before the test looks; a caller
        // that wants to catch a moment in between passes a shorter time.
        StepSeconds(settle, true);
    }
    // Back-and-forth rows over a `w` × `h` area centred on `at`, `gap` apart.
    static std::vector<Vector3> Rows(Vector3 at, float w, float h, float gap = 0.5f) {
        std::vector<Vector3> path;
        int i = 0;
        // The small tolerance keeps the last row when repeated adding of `gap` lands just past the
        // edge. A height of 3.6 with a gap of 0.5 gives eight rows, sixteen points, from the
        // bottom up.
        for (float y = at.y - h / 2; y <= at.y + h / 2 + 1e-3f; y += gap, ++i) {
            // Even rows run left to right and odd ones back, so each row starts on the side where
            // the last one ended and the tool never cuts across the area.
            path.push_back({at.x + (i % 2 ? w / 2 : -w / 2), y, 0});
            path.push_back({at.x + (i % 2 ? -w / 2 : w / 2), y, 0});
        }
        return path;
    }
    static std::vector<Vector3> Over(const Ref<::PaintableTexture>& layer, float gap = 0.5f) {
        const Texture2D& art = *layer->Paintable()->baseTexture;
        // Turns texels back into world units with the scene's 20 texels per unit.
        return Rows(Pos(layer.get()), art.width() / 20.0f, art.height() / 20.0f, gap);
    }
    // The water layer stands in for all the cap-shaped hair layers, which share its place and
    // size.
    std::vector<Vector3> Hair() const { return Over(c->_waterHairTexture); }
    std::vector<Vector3> FaceRows() const { return Over(c->_waterFaceTexture); }
    std::vector<Vector3> Cheeks() const {
        // Tighter rows than the default, because the mask's brush is smaller (radius 0.5) than
        // those used on the hair.
        std::vector<Vector3> path = Over(c->_leftCreamTexture, 0.35f);
        for (const Vector3& p : Over(c->_rightCreamTexture, 0.35f)) path.push_back(p);
        return path;
    }
    static float Ratio(const Ref<::PaintableTexture>& layer) { return layer->ChangeCounter()->Ratio(); }
    static float Alpha(const Ref<::PaintableTexture>& layer) { return layer->Paintable()->materialColor().a; }
    bool EyesShut() const {
        // Every third renderer, from index 0, is a shut lid; it must be on and the other two off.
        // EyesOpen is not simply the opposite: with a mix of states both return false.
        for (size_t i = 0; i < c->_eyeRenderers.size(); ++i)
            if (c->_eyeRenderers[i]->enabled() != (i % 3 == 0)) return false;
        return true;
    }
    bool EyesOpen() const {
        for (size_t i = 0; i < c->_eyeRenderers.size(); ++i)
            if (c->_eyeRenderers[i]->enabled() == (i % 3 == 0)) return false;
        return true;
    }

    // The steps as a player does them, in order.
    void DoStep(int step) {
        // A step outside 1 to 13 does nothing. The longer paths get 160 frames in place of 120.
        switch (step) {
            case 1:
                return Use(c->_shower.get(), Hair());
            case 2:
                return Use(c->_shampoo.get(), Hair());
            case 3:
                return Use(c->_shower.get(), Hair());
            case 4:
                return Use(c->_towel.get(), Hair());
            case 5:
                return Use(c->_scissors.get(), Over(c->_dirHairTexture), 160);
            case 6:
                return Use(c->_shavingFoam.get(), Over(c->_beardTexture, 0.4f), 160);
            case 7:
                return Use(c->_shaver.get(), Over(c->_beardTexture, 0.4f), 160);
            case 8:
                return Use(c->_faceCleanser.get(), FaceRows(), 160);
            case 9:
                return Use(c->_shower.get(), FaceRows(), 160);
            case 10:
                return Use(c->_towel.get(), FaceRows(), 160);
            case 11:
                return Use(c->_brushMask.get(), Cheeks(), 160, 1.2);  // it sets for a second
            case 12:
                return Use(c->_hairDryer.get(), Hair());
            case 13:
                return Use(c->_hairComb.get(), Hair());
        }
    }
    void PlayTo(int step) {
        // Plays on from the current step, so it only goes forward: a target already reached is a
        // no-op. Checking after each step names the one that failed, where a single check at the
        // end would not.
        for (int s = CurrentStep(); s < step; ++s) {
            DoStep(s);
            ASSERT_EQ(CurrentStep(), s + 1) << "after the task of step " << s;
        }
    }

    ManCleaningController* c = nullptr;
};

TEST_F(ManCleaningTest, PlayedToItsWin) {
    Load();
    EXPECT_EQ(c->_maxStep, 13);
    EXPECT_TRUE(Screenshot("man_cleaning_start"));
    PlayTo(4);
    EXPECT_NEAR(Alpha(c->_foamHairTexture), 0, 1e-3f) << "rinsed";
    PlayTo(9);
    EXPECT_TRUE(Screenshot("man_cleaning_foamed"));
    PlayTo(13);
    EXPECT_FALSE(game()->IsFinished());
    // Played directly and not through PlayTo, because finishing step 13 ends the level and there
    // is no step 14 to check for.
    DoStep(13);
    ExpectWin();
    StepSeconds(0.6, true);
    EXPECT_TRUE(Screenshot("man_cleaning_win"));
    // The dried hair has faded once the combed hair is filled in; the 0.6 seconds above leave time
    // for it.
    EXPECT_NEAR(Alpha(c->_thirdHairTexture), 0, 1e-3f);
    EXPECT_GT(Ratio(c->_finalHairTexture), 0.95f) << "the combed hair is filled";
    EXPECT_NEAR(c->_acneRenderer->color.a, 0, 1e-3f);
    EXPECT_EQ(SavedStars(kLevelId), 3);
    ExpectNoErrors();
}

// Tools out of their step, a drop beside the head and a wipe left half done: the step stays, and the
// layers the tool would have painted stay as they were.
TEST_F(ManCleaningTest, AWrongOrUnfinishedUseLeavesTheStep) {
    Load();
    struct Case {
        const char* what;
        int step;  // played to first
        // Plain function pointers, which work because none of the lambdas captures anything; the
        // controller and the fixture come in as arguments.
        Common::CleaningTool* (*tool)(ManCleaningController*);
        std::vector<Vector3> (*path)(const ManCleaningTest&);
        Ref<::PaintableTexture> ManCleaningController::*untouched;
    };
    // Kept in rising order of step, since PlayTo cannot go back. All cases share one level, so
    // each starts from what the one before left behind.
    const Case cases[] = {
        {"the shampoo before the hair is wet", 1, [](ManCleaningController* l) { return l->_shampoo.get(); },
         [](const ManCleaningTest& t) { return t.Hair(); }, &ManCleaningController::_foamHairTexture},
        {"the comb first", 1, [](ManCleaningController* l) { return l->_hairComb.get(); },
         [](const ManCleaningTest& t) { return t.Hair(); }, &ManCleaningController::_finalHairTexture},
        {"the shower wiped beside the head", 1, [](ManCleaningController* l) { return l->_shower.get(); },
         [](const ManCleaningTest&) {
             // The rows lie between y -4.5 and -3.9, clear of the head's collider, which ends at
             // 0.8 - 3.3 = -2.5, and above the tray's top at -5.3.
             return Rows({0, -4.2f, 0}, 8, 0.6f);
         },
         &ManCleaningController::_waterHairTexture},
        {"the shower over a third of the hair", 1, [](ManCleaningController* l) { return l->_shower.get(); },
         [](const ManCleaningTest& t) {
             std::vector<Vector3> p = t.Hair();
             // Sixteen points become five: the two lowest rows and the start of a third, well
             // short of the required 75.
             p.resize(p.size() / 3);
             return p;
         },
         nullptr},
        {"the shower in the shampoo's step", 2, [](ManCleaningController* l) { return l->_shower.get(); },
         [](const ManCleaningTest& t) { return t.Hair(); }, &ManCleaningController::_foamHairTexture},
    };
    for (const Case& k : cases) {
        PlayTo(k.step);
        // Read after PlayTo, because the steps played on the way change these layers themselves.
        float before = k.untouched ? Ratio(c->*k.untouched) : 0;
        Use(k.tool(c), k.path(*this));
        EXPECT_EQ(CurrentStep(), k.step) << k.what;
        if (k.untouched) {
            EXPECT_NEAR(Ratio(c->*k.untouched), before, 1e-4f) << k.what;
        }
    }
    EXPECT_FALSE(game()->IsFinished());
}

TEST_F(ManCleaningTest, TheShowerWetsRinsesOrRinsesTheFaceByItsStep) {
    Load();
    DoStep(1);
    // A wipe counts as done from 75, so a ratio this high shows that completing the step fills in
    // the rest.
    EXPECT_GT(Ratio(c->_waterHairTexture), 0.99f) << "step 1: the hair filled with water";
    PlayTo(3);
    DoStep(3);
    StepSeconds(0.6, true);
    EXPECT_NEAR(Alpha(c->_foamHairTexture), 0, 1e-3f) << "step 3: the foam rinsed";
    EXPECT_NEAR(Alpha(c->_dirtHairTexture), 0, 1e-3f) << "step 3: the dirt rinsed";
    // Both rinses belong to the same tool, so this catches a shower that cleans the face during
    // the hair's step.
    EXPECT_GT(Alpha(c->_dirtFaceTexture), 0.99f) << "the face is not rinsed yet";
    PlayTo(9);
    DoStep(9);
    StepSeconds(0.6, true);
    EXPECT_NEAR(Alpha(c->_foamFaceTexture), 0, 1e-3f);
    EXPECT_NEAR(Alpha(c->_dirtFaceTexture), 0, 1e-3f);
    EXPECT_GT(Ratio(c->_waterFaceTexture), 0.99f) << "step 9: the face filled with water";
    EXPECT_EQ(CurrentStep(), 10);
}

TEST_F(ManCleaningTest, TheEyesShutWhileTheShowerIsHeldInAnyStep) {
    Load();
    ASSERT_TRUE(EyesOpen());
    // Step 1 is one of the shower's own and step 2 is not; the eyes must shut in both.
    for (int step : {1, 2}) {
        PlayTo(step);
        finger.Press(Pos(c->_shower.get()));
        finger.MoveTo({0, 2, 0}, 6);
        EXPECT_TRUE(EyesShut()) << "step " << step;
        finger.Release();
        // Checked before any time passes, so the eyes have to open on the release itself.
        EXPECT_TRUE(EyesOpen()) << "step " << step;
        StepSeconds(0.5, true);
        if (step == 1) {
            EXPECT_EQ(CurrentStep(), 1) << "no wipe, no step";
        }
    }
}

TEST_F(ManCleaningTest, TheMaskCompletesASecondAfterItsRelease) {
    Load();
    PlayTo(11);
    // Half a second is enough for the brush to get back but not for the mask to set.
    Use(c->_brushMask.get(), Cheeks(), 160, 0.5);
    EXPECT_EQ(CurrentStep(), 11) << "at once";
    EXPECT_NEAR(Pos(c->_brushMask.get()).y, c->_brushMask->_showPos.y, 1e-3f) << "the brush is back already";
    EXPECT_GT(c->_acneRenderer->color.a, 0.99f);
    // Brings the time since the release to about 1.1 seconds, just past the mask's delay; the
    // second wait covers the fading of acne and cream.
    StepSeconds(0.6, true);
    EXPECT_EQ(CurrentStep(), 12);
    StepSeconds(0.6, true);
    EXPECT_NEAR(c->_acneRenderer->color.a, 0, 1e-3f);
    EXPECT_NEAR(Alpha(c->_leftCreamTexture), 0, 1e-3f);
}

// The brush is back in the tray 0.3 s after a release that completes the mask; a second completing
// release before the mask's second is up must not complete a second step (the dryer's).
TEST_F(ManCleaningTest, ASecondMaskReleaseWhileOneIsPendingCompletesNothingMore) {
    Load();
    PlayTo(11);
    // The first pass leaves the top rows of each cheek bare, still enough for the step.
    auto Lower = [](std::vector<Vector3> p) {
        // Rows run from the bottom up, so cutting the tail drops the top. A cheek 1.6 high with a
        // gap of 0.35 has five rows, ten points; six are kept, which is three rows.
        p.resize(p.size() * 3 / 5);
        return p;
    };
    std::vector<Vector3> first = Lower(Over(c->_leftCreamTexture, 0.35f));
    for (const Vector3& p : Lower(Over(c->_rightCreamTexture, 0.35f))) first.push_back(p);
    // Settles just long enough for the brush to be back in the tray and free to grab, while the
    // first completion is still pending.
    Use(c->_brushMask.get(), first, 120, 0.35);
    ASSERT_LT(c->_brushMask->Progress(), 100.0f) << "the fixture must leave some cream to lay";
    ASSERT_EQ(CurrentStep(), 11);
    // Few frames and no settling, so that the second release also comes before the first
    // completion is due.
    Use(c->_brushMask.get(), Cheeks(), 20, 0.0);
    // Long enough for a second completion to show up, had one been scheduled.
    StepSeconds(1.5, true);
    EXPECT_EQ(CurrentStep(), 12) << "the dryer's step was skipped";
    // Shows that the dryer's step can still be played and was not merely counted.
    DoStep(12);
    EXPECT_EQ(CurrentStep(), 13);
}

TEST_F(ManCleaningTest, AWrongStepCountIsLoggedAndCorrected) {
    ASSERT_TRUE(LoadLevel(kLevelId, [] {
        BuildManCleaningScene();
        // Spoils the count after the usual scene is built and before the first frame. The `true`
        // lets the search find inactive objects too.
        FindObjectOfType<ManCleaningController>(true)->_maxStep = 10;
    }));
    Step();
    EXPECT_TRUE(log().Contains("ManCleaning: _maxStep 10 does not match the level's 13 steps; using 13"));
    EXPECT_EQ(dynamic_cast<ManCleaningController*>(level())->_maxStep, 13);
}

}  // namespace
}  // namespace Games::ManCleaning
