// The lip care level played with the finger on its own scene, task by task, and its rules at the edges.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "minigames/care/LipCleaning/LipCleaningController.h"
#include "minigames/care/LipCleaning/LipCleaningScene.h"
#include "tests/support/LevelFixture.h"

namespace Games::LipCleaning {
namespace {

using namespace engine;

constexpr int kLevelId = 20;

// Each helper reads the tools and targets through `controller`, which stays null until Load has
// run, so every test calls Load first, except the one that builds its own scene and never touches
// the helpers.
class LipCleaningTest : public testing_support::LevelFixture {
protected:
    void Load() {
        // The ASSERT macros return from the function they stand in, which is why Load returns void
        // and reports failure through gtest instead of a result.
        ASSERT_TRUE(LoadLevel(kLevelId));
        controller = dynamic_cast<LipCleaningController*>(level());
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
    Vector3 Lips() const { return Pos(controller->_pinkLipTexture.get()); }
    Vector3 Stubble() const { return Pos(controller->_beardTexture.get()); }
    Vector3 Wound() const { return Pos(controller->_injureSR.get()); }
    Vector3 Pimple() const { return Pos(controller->_acne.get()); }

    // Picks the tool up where it lies, carries its tip along `path` and lets go there; then lets it settle.
    void Use(Common::DraggableTool* tool, const std::vector<Vector3>& path, int frames = 60) {
        // The settling time counts towards later waits: half a second has already passed since the
        // release when Use returns.
        Carry(tool, path, frames);
        finger.Release();
        StepSeconds(0.5, true);
    }
    // Leaves the finger down, so a test can look at the level while the tool is held; Use and Peel
    // do the release. With a one-point path there is no drag and `frames` is not used: the tool
    // just stays at that point.
    void Carry(Common::DraggableTool* tool, const std::vector<Vector3>& path, int frames) {
        // Paths are given for the tip, but the finger is what moves, so every point is lowered by
        // the lift: a tip wanted at y 2.0 needs the finger at 1.2.
        const Vector3 lift{0, kToolLift, 0};
        finger.Press(Pos(tool));
        finger.MoveTo(path.front() - lift, 10);
        std::vector<Vector3> fingerPath;
        for (const Vector3& p : path) fingerPath.push_back(p - lift);
        if (fingerPath.size() > 1) finger.DragAlong(fingerPath, frames);
    }
    // Back-and-forth rows over a `w` × `h` area centred on `c`, `gap` apart.
    static std::vector<Vector3> Rows(Vector3 c, float w, float h, float gap) {
        std::vector<Vector3> path;
        int i = 0;
        // `gap` must be above zero or the loop never ends. The small tolerance keeps a last row
        // that rounding would push just past the edge. When the gap does not divide the height,
        // the top row stops short: 1.2 high with a gap of 0.35 gives rows at -0.6, -0.25, 0.1 and
        // 0.45 from the centre.
        for (float y = c.y - h / 2; y <= c.y + h / 2 + 1e-3f; y += gap, ++i) {
            // Odd rows run right to left, so each row starts on the side where the previous one
            // ended and the tip never crosses the area diagonally.
            path.push_back({c.x + (i % 2 ? w / 2 : -w / 2), y, 0});
            path.push_back({c.x + (i % 2 ? -w / 2 : w / 2), y, 0});
        }
        return path;
    }
    // Six rows, from 1.1 below the centre of the lips to 0.9 above it.
    std::vector<Vector3> LipRows() const { return Rows(Lips(), 5.0f, 2.2f, 0.4f); }
    std::vector<Vector3> FlakePath() const {
        std::vector<Vector3> path;
        for (const auto& s : controller->_drySkins) path.push_back(Pos(s.get()));
        return path;
    }

    void Shave() { Use(controller->_shaverTool.get(), Rows(Stubble(), 4.6f, 1.2f, 0.35f), 120); }
    // Holds the cleaner still over the pimple for `seconds`.
    void Peel(double seconds) {
        // The single point keeps the cleaner still, so only the time stepped below decides how far
        // the pus is drawn.
        Carry(controller->_acneCleaner.get(), {Pimple()}, 1);
        StepSeconds(seconds, true);
        finger.Release();
        StepSeconds(0.5, true);
    }
    void Ointment() { Use(controller->_ointmentTool.get(), Rows(Wound(), 1.6f, 1.0f, 0.3f), 80); }
    void WhiteCream() { Use(controller->_cottonSwab.get(), LipRows(), 140); }
    void Pluck() { Use(controller->_tweezer.get(), FlakePath(), 60); }
    void Vaseline() { Use(controller->_vaselineCottonSwab.get(), LipRows(), 140); }
    void LayMask(Vector3 at) { Use(controller->_lipMaskTool.get(), {at}, 1); }
    void Lipstick() { Use(controller->_lipstick.get(), LipRows(), 140); }

    static float Ratio(::PaintableTexture* layer) { return layer->ChangeCounter()->Ratio(); }
    // The object must carry a SpriteRenderer, since the result is used without a check; for a
    // flake that is its first child, not the flake itself.
    static float Alpha(Transform* t) { return t->GetComponent<SpriteRenderer>()->color.a; }

    LipCleaningController* controller = nullptr;
};

// The waits after each task matter: a step is counted only once its result has shown or faded, so
// checking straight after the release would still find the old step.
TEST_F(LipCleaningTest, PlayedToItsWin) {
    Load();
    EXPECT_EQ(controller->_maxStep, 8) << "one step per task; the lipstick's is the last";
    ASSERT_EQ(CurrentStep(), 1);
    Screenshot("lip_cleaning_start");

    Shave();
    ASSERT_EQ(CurrentStep(), 2) << "stubble left: " << Ratio(controller->_beardTexture.get());

    Peel(1.2);
    StepSeconds(1.5, true);  // the pimple fades, then it is healed
    ASSERT_EQ(CurrentStep(), 3);

    Ointment();
    StepSeconds(1.6, true);  // the ointment shows, then it and the wound fade
    ASSERT_EQ(CurrentStep(), 4) << "ointment: " << Ratio(controller->_greenCreamTexture.get());
    EXPECT_LT(controller->_injureSR->color.a, 0.01f) << "the wound is healed";

    WhiteCream();
    StepSeconds(1.6, true);
    ASSERT_EQ(CurrentStep(), 5) << "cream: " << Ratio(controller->_whiteCreamTexture.get());

    Pluck();
    StepSeconds(2.0, true);  // the last flake wiggles and falls
    for (const auto& s : controller->_drySkins) EXPECT_TRUE(s->IsDropped()) << s->gameObject()->name();
    ASSERT_EQ(CurrentStep(), 6);

    Vaseline();
    StepSeconds(1.6, true);
    ASSERT_EQ(CurrentStep(), 7) << "vaseline: " << Ratio(controller->_yellowCreamTexture.get());
    EXPECT_GT(controller->_lipRenderers[0]->color.a, 0.99f) << "the lips shine";

    LayMask(Lips());
    // LipMask completes 1.5 s after the release, a 1.0 s delay and a 0.5 s fade. LayMask has
    // already stepped 0.5 s of that, so 1.2 s more reaches 1.7 s.
    StepSeconds(1.2, true);
    ASSERT_EQ(CurrentStep(), 8);
    StepSeconds(0.6, true);
    EXPECT_GT(controller->_lipRenderers[1]->color.a, 0.99f) << "the lips are soft";

    Lipstick();
    EXPECT_FLOAT_EQ(Ratio(controller->_pinkLipTexture.get()), 1.0f) << "the lipstick fills the lips";
    ExpectWin(600);
    Screenshot("lip_cleaning_win");
    EXPECT_EQ(SavedStars(kLevelId), 3);
    ExpectNoErrors();
}

// A tool used out of its step does nothing and goes back to where it lies.
TEST_F(LipCleaningTest, AToolOutOfItsStepCompletesNothingAndGoesBack) {
    Load();
    using Pick = Common::DraggableTool* (*)(LipCleaningController*);
    struct Row {
        const char* what;
        int step;
        Pick tool;
    } rows[] = {
        {"the lipstick first", 1,
         [](LipCleaningController* c) -> Common::DraggableTool* { return c->_lipstick.get(); }},
        {"the tweezer before the cream", 2,
         [](LipCleaningController* c) -> Common::DraggableTool* { return c->_tweezer.get(); }},
        {"the cream before the ointment", 3,
         [](LipCleaningController* c) -> Common::DraggableTool* { return c->_cottonSwab.get(); }},
        {"the mask before the vaseline", 6,
         [](LipCleaningController* c) -> Common::DraggableTool* { return c->_lipMaskTool.get(); }},
    };
    // The rows must stay in ascending step order, because SkipTo only moves forward and the level
    // is loaded once for all of them.
    for (const Row& r : rows) {
        SkipTo(r.step);
        Common::DraggableTool* tool = r.tool(controller);
        // Read before the tool is picked up, as this is the place it has to come back to.
        Vector3 home = Pos(tool);
        // Comparing the function pointers singles out the tweezer's row, so the tweezer is led
        // over every flake and would catch them if its step check were missing. The index is tied
        // to the table: moving the tweezer's row means changing it here.
        Use(tool, r.tool == rows[1].tool ? FlakePath() : LipRows(), 60);
        StepSeconds(2.5, true);
        EXPECT_EQ(CurrentStep(), r.step) << r.what;
        EXPECT_NEAR(Pos(tool).x, home.x, 1e-3f) << r.what;
        EXPECT_NEAR(Pos(tool).y, home.y, 1e-3f) << r.what;
    }
    EXPECT_FLOAT_EQ(Ratio(controller->_pinkLipTexture.get()), 0.0f) << "its brush stayed off";
    for (const auto& s : controller->_drySkins)
        EXPECT_FALSE(s->IsDropped()) << "no flake caught out of step 5";
    EXPECT_EQ(controller->_lipMaskTool->Current(), 0) << "the mask was not laid";
}

// Let go half-way, a task stays in its step, and what was done stays done.
TEST_F(LipCleaningTest, AReleaseHalfWayKeepsTheStep) {
    Load();
    // Shifted 1.2 to the left and 2.0 wide, the strokes run from 2.2 to 0.2 left of the stubble's
    // centre, while Shave covers 2.3 on both sides.
    Use(controller->_shaverTool.get(), Rows(Stubble() + Vector3{-1.2f, 0, 0}, 2.0f, 1.2f, 0.35f), 60);
    EXPECT_EQ(CurrentStep(), 1) << "half the stubble is left";
    EXPECT_GT(Ratio(controller->_beardTexture.get()), 0.2f);
    SkipTo(2);

    Transform* pus = controller->_acne->_pus.get();
    // The distance still to go: it falls to zero as the pus reaches its peeled position.
    const float start = (pus->localPosition() - controller->_acne->_peeledPos).magnitude();
    Peel(0.2);
    const float reached = (pus->localPosition() - controller->_acne->_peeledPos).magnitude();
    EXPECT_LT(reached, start) << "the pus moved";
    EXPECT_GT(reached, 0.1f) << "but is not out";
    StepSeconds(2.0, true);
    EXPECT_EQ(CurrentStep(), 2);
    EXPECT_NEAR((pus->localPosition() - controller->_acne->_peeledPos).magnitude(), reached, 1e-4f)
        << "the pus stays where it got to";
    // Together with the first 0.2 s this makes the 1.2 s that a single hold takes in the full
    // play-through, so it passes only if the earlier progress was kept.
    Peel(1.0);
    StepSeconds(1.5, true);
    EXPECT_EQ(CurrentStep(), 3) << "the second hold draws it out";
}

// The white cream, the vaseline and the ointment each count once, however often they are completed
// while their result still shows.
TEST_F(LipCleaningTest, ACreamCompletedTwiceCountsOnce) {
    Load();
    struct Row {
        const char* what;
        int step;
        Common::CleaningTool* (*tool)(LipCleaningController*);
        bool onLips;
    } rows[] = {
        {"the ointment", 3,
         [](LipCleaningController* c) -> Common::CleaningTool* { return c->_ointmentTool.get(); }, false},
        {"the white cream", 4,
         [](LipCleaningController* c) -> Common::CleaningTool* { return c->_cottonSwab.get(); }, true},
        {"the vaseline", 6,
         [](LipCleaningController* c) -> Common::CleaningTool* { return c->_vaselineCottonSwab.get(); },
         true},
    };
    for (const Row& r : rows) {
        // Does nothing for the white cream, as the ointment before it has just led to step 4; for
        // the vaseline it skips the flakes' step.
        SkipTo(r.step);
        Common::CleaningTool* tool = r.tool(controller);
        auto area = r.onLips ? LipRows() : Rows(Wound(), 1.6f, 1.0f, 0.3f);
        Use(tool, area, 120);
        EXPECT_EQ(CurrentStep(), r.step) << r.what << ": the result shows first";
        // Again, quickly, while it shows: this release is a completed one too.
        Use(tool, area, 40);
        // Long enough for both completions to take effect, so a double count would show as `r.step
        // + 2`.
        StepSeconds(2.5, true);
        EXPECT_EQ(CurrentStep(), r.step + 1) << r.what << " counted once";
    }
}

TEST_F(LipCleaningTest, CatchingASecondFlakeDropsTheFirstAtOnce) {
    Load();
    SkipTo(LipCleaningController::kDrySkinStep);
    DrySkin* first = controller->_drySkins[0].get();
    DrySkin* second = controller->_drySkins[1].get();
    // The drag and the wait after it are kept short because a caught flake wiggles for only 0.3 s;
    // with a longer wait the second would fall by itself and the test would no longer tell the two
    // apart.
    Carry(controller->_tweezer.get(), {Pos(first), Pos(second)}, 4);
    StepSeconds(0.1, true);
    EXPECT_LT(Alpha(first->transform()->GetChild(0)), 1.0f) << "the first flake is falling";
    EXPECT_FLOAT_EQ(Alpha(second->transform()->GetChild(0)), 1.0f) << "the second still wiggles";
    finger.Release();
    StepSeconds(3.0, true);
    EXPECT_TRUE(first->IsDropped());
    EXPECT_TRUE(second->IsDropped());
    EXPECT_EQ(CurrentStep(), LipCleaningController::kDrySkinStep) << "three flakes are left";
}

TEST_F(LipCleaningTest, TheMaskOverNothingShrinksAwayAndOncePlacedIsNotPlacedAgain) {
    Load();
    SkipTo(7);
    LipMask* mask = controller->_lipMaskTool.get();
    // Far enough below the lips that the mask finds no collider under it when let go, though its
    // step is active.
    LayMask(Lips() + Vector3{0, -3.5f, 0});
    StepSeconds(1.5, true);
    EXPECT_EQ(CurrentStep(), 7);
    EXPECT_EQ(mask->Current(), 0);
    // Shrinking takes 0.3 s and switches the object off only at its end, hence the wait before
    // this check.
    EXPECT_FALSE(mask->_items[0]->gameObject()->activeSelf()) << "it shrank away";

    LayMask(Lips());
    StepSeconds(1.2, true);
    EXPECT_EQ(CurrentStep(), 8) << "tried again, it is laid";
    EXPECT_EQ(mask->Current(), 1);

    // Carried without a release, because the spare can only be seen while the tool is held. The
    // first placement moved the index to 1, so the grab now grows `_items[1]`.
    Carry(mask, {Lips()}, 1);
    StepSeconds(0.4, true);
    EXPECT_TRUE(mask->_items[1]->gameObject()->activeSelf()) << "the spare shows while held";
    finger.Release();
    StepSeconds(1.5, true);
    EXPECT_EQ(mask->Current(), 1) << "the spare is not laid";
    EXPECT_FALSE(mask->_items[1]->gameObject()->activeSelf());
    EXPECT_EQ(CurrentStep(), 8);
}

// A scene with too few masks says so, naming the level, and the level still opens.
TEST_F(LipCleaningTest, TooFewMasksAreLoggedNotFatal) {
    // This builder takes the place of the usual set-up, so it has to build the scene itself, then
    // cut the list before LipMask's Start counts it.
    ASSERT_TRUE(LoadLevel(kLevelId, [] {
        BuildLipCleaningScene();
        auto* mask = engine::FindObjectOfType<LipMask>();
        mask->_items.resize(1);
    }));
    FirstTouch();
    StepSeconds(0.2, true);
    ExpectLog("Level20: LipMask _items has 1 masks");
}

}  // namespace
}  // namespace Games::LipCleaning
