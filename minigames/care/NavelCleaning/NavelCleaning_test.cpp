// The navel cared for with the finger, step by step from the jewelry into its box to the jewelry taken back
// out of the returned box, and the wrong moves that matter on the way.
#include <cmath>
#include <string>
#include <vector>

#include "engine/placeholder/Placeholder.h"
#include "minigames/care/NavelCleaning/NavelCleaningController.h"
#include "minigames/care/NavelCleaning/NavelCleaningScene.h"
#include "tests/support/LevelFixture.h"
#include "ui/PausePopup.h"

namespace {

using namespace Games::NavelCleaning;
using engine::Vector3;

constexpr int kLevel = 25;

// Drives the level with a simulated finger. The helpers check the step number after each stage,
// and a failed ASSERT inside one ends only that helper, so the test body carries on and later
// failures may just follow from the first.
class NavelCleaningTest : public testing_support::LevelFixture {
protected:
    void Open() {
        ASSERT_TRUE(LoadLevel(kLevel));
        OpenLoaded();
    }
    // Kept apart from Open so that a test can load the level with its own scene builder and still
    // share the wait for the intro.
    void OpenLoaded() {
        FirstTouch();
        ASSERT_EQ(state(), GameState::Playing);
        StepSeconds(3.2, true);  // the intro plays out
        ASSERT_FALSE(controller()->_intro->activeSelf());
    }
    // Looked up afresh on each call, so no pointer is kept from before a level load.
    static NavelCleaningController* controller() { return engine::FindObjectOfType<NavelCleaningController>(); }
    static int Step() { return CleaningController::CurrentStep(); }
    static Games::Common::Item* Jewelry() {
        return engine::FindGameObject("Jewelry")->GetComponent<Games::Common::Item>();
    }
    static Vector3 At(engine::Component* c) { return c->transform()->position(); }
    // Slot positions are local to the box, so the result is right only for where the box stands at
    // the moment of the call.
    static Vector3 SlotOf(Games::Common::ItemBox* box) {
        return box->transform()->TransformPoint(box->_slots[0].position);
    }
    // Circles round the navel at each radius, starting from where the finger is.
    void Circles(std::initializer_list<float> radii, int framesPerCircle = 24) {
        for (float r : radii) {
            std::vector<Vector3> path;
            // Seventeen points 22.5 degrees apart, the last at the same place as the first, so the
            // ring closes. For r = 0.9, i = 0 gives the navel plus (0.9, 0), i = 4 gives (0, 0.9)
            // and i = 16 is back at (0.9, 0).
            for (int i = 0; i <= 16; ++i) {
                float a = 2 * engine::Mathf::PI * static_cast<float>(i) / 16;
                path.push_back(kNavel + Vector3{r * std::cos(a), r * std::sin(a), 0});
            }
            finger.DragAlong(path, framesPerCircle);
        }
    }
    // Step 1 ends only some time after the drop, so the wait has to outlast the box leaving; 1.2
    // seconds is still too short, as the pause test shows.
    void JewelryAway() {
        finger.Drag(At(Jewelry()), SlotOf(controller()->_jewelryBox.get()), 12);
        StepSeconds(1.6, true);
        ASSERT_EQ(Step(), 2);
        StepSeconds(1.2, true);  // the trays and tools slide up
    }
    // The hold covers the tissue settling on the navel and its one-second stain fade. The tissue
    // lets go by itself after that, so the release here comes when the work is already done.
    void Soak(Tissue* tissue, int stepAfter) {
        finger.Press(At(tissue));
        finger.MoveTo(kNavel, 10);
        StepSeconds(1.5, true);
        finger.Release();
        StepSeconds(1.2, true);
        ASSERT_EQ(Step(), stepAfter);
    }
    // Picks the tool up, wipes the rings round the navel and lets go over it.
    void Wipe(Games::Common::DraggableTool* tool, std::initializer_list<float> radii, int stepAfter) {
        finger.Press(At(tool));
        // Each ring begins at angle zero, so the approach ends exactly where the first ring
        // starts. With radii 0.9, 1.3 and 1.7 the finger then moves out 0.4 along x between rings.
        finger.MoveTo(kNavel + Vector3{*radii.begin(), 0, 0}, 8);
        Circles(radii);
        finger.Release();
        StepSeconds(0.5, true);
        ASSERT_EQ(Step(), stepAfter) << tool->gameObject()->name();
    }
    // Checks no step itself, because one bit need not finish the step; the caller checks after the
    // last one.
    void Pluck(engine::GameObject* bit) {
        finger.Press(At(controller()->_tweezer.get()));
        finger.MoveTo(bit->transform()->position(), 10);
        StepSeconds(1.7, true);
        finger.Release();
        StepSeconds(0.4, true);
    }
    // Told apart by name among the circle colliders, so a bit added by a test counts too as long
    // as it has both.
    static std::vector<engine::GameObject*> Bits() {
        std::vector<engine::GameObject*> bits;
        for (auto* c : engine::FindObjectsOfType<engine::CircleCollider2D>())
            if (c->gameObject()->name() == "DirtBit") bits.push_back(c->gameObject());
        return bits;
    }
    // Runs steps 1 to 7 and stops in step 8, the dropper's. The sanitizer and the cotton tweezer
    // wipe wide rings of 0.9 to 1.7, while the swab works inside 0.35 of the navel.
    void PlayToTheDropper() {
        JewelryAway();
        Soak(controller()->_tissue.get(), 3);
        Wipe(controller()->_sanitizer.get(), {0.9f, 1.3f, 1.7f}, 4);
        Wipe(controller()->_tweezerCotton.get(), {0.9f, 1.3f, 1.7f}, 5);
        Wipe(controller()->_cottonSwab.get(), {0.05f, 0.2f, 0.35f}, 6);
        // The list is taken once before the loop, so plucking cannot change what is being
        // iterated.
        for (engine::GameObject* bit : Bits()) Pluck(bit);
        ASSERT_EQ(Step(), 7);
        finger.Drag(At(controller()->_pierce.get()), kHole, 10);
        StepSeconds(1.5, true);
        ASSERT_EQ(Step(), 8);
    }
};

TEST_F(NavelCleaningTest, PlayedToItsWin) {
    Open();
    EXPECT_TRUE(Screenshot("navel_cleaning_start"));
    PlayToTheDropper();
    finger.Press(At(controller()->_povidone.get()));
    finger.MoveTo(kNavel, 10);
    // The dropper needs 0.5 seconds to move into place and 1.5 for its drip sequence, 2.0 in all,
    // so 2.3 leaves a small margin before the release.
    StepSeconds(2.3, true);
    finger.Release();
    StepSeconds(0.5, true);
    ASSERT_EQ(Step(), 9);
    EXPECT_TRUE(Screenshot("navel_cleaning_povidone"));
    // Same tissue and same gesture as in step 2; the step number alone makes it soak up the
    // povidone this time.
    Soak(controller()->_tissue.get(), 10);
    EXPECT_FALSE(controller()->_navelInjurySR->gameObject()->activeSelf());
    EXPECT_TRUE(controller()->_navelCover2SR->gameObject()->activeSelf());
    ASSERT_TRUE(controller()->_jewelryBox->IsReturned());
    // Ends at (2.5, -0.3), outside the box. The box must be gone by the end of the drag, with no
    // extra time stepped.
    finger.Drag(At(Jewelry()), kNavel + Vector3{2.5f, -1.5f, 0}, 12);
    EXPECT_FALSE(controller()->_jewelryBox->gameObject()->activeSelf());
    ExpectWin();
    EXPECT_TRUE(Screenshot("navel_cleaning_win"));
    StepUntilResult();
    EXPECT_EQ(SavedStars(kLevel), 3);
    ExpectNoErrors();
}

TEST_F(NavelCleaningTest, TheJewelryBoxLeavesOnGameTimeAndAPauseHoldsTheStep) {
    Open();
    finger.Drag(At(Jewelry()), SlotOf(controller()->_jewelryBox.get()), 12);
    StepSeconds(1.2, true);
    EXPECT_EQ(Step(), 1) << "the step ended before the box had gone";
    EXPECT_TRUE(controller()->_pusSR->gameObject()->activeSelf()) << "the pus wells up a second after the drop";
    TapUI(panel()->_backButton.get());
    ASSERT_EQ(engine::Time::timeScale(), 0.0f);
    // Long enough to tell the clocks apart: if paused time counted, 1.2 + 1.5 = 2.7 seconds would
    // have ended the step.
    StepSeconds(1.5);
    EXPECT_EQ(Step(), 1) << "the box kept sliding during the pause";
    TapUI(dynamic_cast<PausePopup*>(panel()->_pausePopup.get())->_closeButton.get());
    // Brings the unpaused time to about 1.2 + 0.6 = 1.8 seconds, past the 1.6 that JewelryAway
    // allows for the same wait.
    StepSeconds(0.6, true);
    EXPECT_EQ(Step(), 2);
    StepSeconds(1.2, true);
    EXPECT_NEAR((At(controller()->_tissue.get()) - Vector3{-3.5f, -5.3f, 0}).magnitude(), 0, 1e-3)
        << "the tissue tray did not come up";
    ExpectNoErrors();
}

// The first three tools belong to other steps and must show the feedback. The sanitizer is the
// right tool for step 3 in the wrong place, which must stay silent.
TEST_F(NavelCleaningTest, ToolsOutOfTheirStepOrOffTheirTargetChangeNothing) {
    Open();
    JewelryAway();
    Soak(controller()->_tissue.get(), 3);  // the sanitizer's step
    struct Case {
        const char* what;
        engine::Component* tool;
        Vector3 to;
        bool reported;  // the wrong-step feedback shows
    } cases[] = {
        {"the tissue over the navel", controller()->_tissue.get(), kNavel, true},
        {"the dropper over the navel", controller()->_povidone.get(), kNavel, true},
        {"the piercing tool on the hole", controller()->_pierce.get(), kHole, true},
        {"the sanitizer released off the belly", controller()->_sanitizer.get(), {0, -4.0f, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, or feedback left on by the previous one would satisfy the check.
        controller()->_stepFailedFx->SetActive(false);
        Vector3 home = At(c.tool);
        finger.Press(home);
        finger.MoveTo(c.to, 12);
        // Checked while the finger is still down, so the feedback has to come during the drag and
        // not on release.
        EXPECT_EQ(controller()->_stepFailedFx->activeSelf(), c.reported);
        finger.Release();
        // Outlasts the return to the tray, and would also give a wrongly started action time to
        // show up as a changed step.
        StepSeconds(2.0, true);
        EXPECT_EQ(Step(), 3);
        EXPECT_NEAR((At(c.tool) - home).magnitude(), 0, 1e-3) << "it did not go back";
    }
    EXPECT_FALSE(controller()->_tissue->_dirtyPusSR->gameObject()->activeSelf());
    EXPECT_FALSE(controller()->_povidone->IsDropped());
    EXPECT_TRUE(controller()->_navelCoverSR->gameObject()->activeSelf());
    ExpectNoErrors();
}

TEST_F(NavelCleaningTest, TheTissueLetGoBeforeThePusSoaksNothing) {
    Open();
    JewelryAway();
    Tissue* tissue = controller()->_tissue.get();
    Vector3 home = At(tissue);
    // Ends at (0, -1.3). The tissue is still polling for its target there, so the release has to
    // stop that routine.
    finger.Drag(home, kNavel + Vector3{0, -2.5f, 0}, 12);  // short of the pus
    StepSeconds(1.5, true);
    EXPECT_EQ(Step(), 2);
    EXPECT_TRUE(controller()->_pusSR->gameObject()->activeSelf());
    EXPECT_FALSE(tissue->_dirtyPusSR->gameObject()->activeSelf());
    EXPECT_FALSE(tissue->_visual->gameObject()->activeSelf());
    EXPECT_NEAR((At(tissue) - home).magnitude(), 0, 1e-3);
    // A new grab must start the polling again after the earlier one was cancelled.
    Soak(tissue, 3);  // it still works
}

TEST_F(NavelCleaningTest, ACottonToolStaysDirtyUntilItsWorkIsDoneThenComesBackClean) {
    Open();
    JewelryAway();
    Soak(controller()->_tissue.get(), 3);
    Wipe(controller()->_sanitizer.get(), {0.9f, 1.3f, 1.7f}, 4);
    Wipe(controller()->_tweezerCotton.get(), {0.9f, 1.3f, 1.7f}, 5);
    EXPECT_TRUE(Screenshot("navel_cleaning_wiped"));
    CottonSwab* swab = controller()->_cottonSwab.get();
    auto* look = swab->GetComponent<engine::SpriteRenderer>();
    ASSERT_EQ(look->sprite, swab->_sprites[0]);
    finger.Press(At(swab));
    finger.MoveTo(kNavel + Vector3{-0.4f, 0, 0}, 8);
    // Crosses 0.8 units through the middle, enough to dirty the swab but not to finish the step.
    finger.MoveTo(kNavel + Vector3{0.4f, 0, 0}, 8);  // one stroke: part of the dirt
    finger.Release();
    StepSeconds(0.6, true);
    EXPECT_EQ(Step(), 5);
    EXPECT_TRUE(swab->isPainted);
    EXPECT_EQ(look->sprite, swab->_sprites[1]) << "it came back clean with its work undone";
    // Finishes with the dirty swab, so the earlier stroke must not have locked it or used it up.
    Wipe(swab, {0.05f, 0.2f, 0.35f}, 6);
    StepSeconds(0.5, true);
    EXPECT_EQ(look->sprite, swab->_sprites[0]);
    EXPECT_EQ(controller()->_tweezerCotton->_cottonSR->sprite, controller()->_tweezerCotton->_cottonSprites[0]);
}

TEST_F(NavelCleaningTest, TheTweezerPlucksTwoBitsAndTheDropperDripsOnce) {
    // The builder runs before the scene wakes, so the extra bit is there from the start like the
    // built ones. It needs the name and the circle collider for Bits() to find it.
    ASSERT_TRUE(LoadLevel(kLevel, [] {
        BuildNavelCleaningScene();
        engine::SpriteRenderer* third =
            engine::CreateShapeObject("DirtBit", nullptr, {.position = kNavel + Vector3{0.2f, -1.5f, 0},
                                                           .kind = engine::ShapeKind::Ellipse, .size = {0.45f, 0.35f}});
        third->gameObject()->SetLayer("DirtBit");
        third->gameObject()->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
    }));
    OpenLoaded();
    std::vector<engine::GameObject*> bits = Bits();
    ASSERT_EQ(bits.size(), 3u);
    // PlayToTheDropper asks for the bits again and plucks them in list order, so this is the one
    // reached after two are taken. That relies on both lookups giving the same order.
    engine::GameObject* last = bits.back();
    Vector3 lastAt = last->transform()->position();
    PlayToTheDropper();  // plucks every bit it finds
    EXPECT_EQ(controller()->_tweezer->Count(), 2);
    EXPECT_TRUE(last->GetComponent<engine::CircleCollider2D>()->enabled()) << "a third bit was plucked";
    EXPECT_NEAR((last->transform()->position() - lastAt).magnitude(), 0, 1e-3);

    Povidone* dropper = controller()->_povidone.get();
    // The first grab drips and moves the step to 9. The second finds the dropper already used, so
    // it must follow the finger to the navel and leave the step at 9.
    for (int grab = 0; grab < 2; ++grab) {
        SCOPED_TRACE(grab);
        finger.Press(At(dropper));
        finger.MoveTo(kNavel, 10);
        StepSeconds(2.3, true);
        if (grab == 1) {
            EXPECT_NEAR((At(dropper) - kNavel).magnitude(), 0, 1e-3) << "it no longer follows the finger";
        }
        finger.Release();
        StepSeconds(0.5, true);
        EXPECT_EQ(Step(), 9);
    }
    EXPECT_TRUE(dropper->IsDropped());
    ExpectNoErrors();
}

TEST_F(NavelCleaningTest, TheJewelryTakenOutEmptiesTheBoxAtOnceAndWinsHalfASecondLater) {
    Open();
    PlayToTheDropper();
    // The finger lifts as soon as it arrives, unlike in the other tests. A release during the drip
    // is ignored, so the drop must still fall and the dropper go home by itself.
    finger.Drag(At(controller()->_povidone.get()), kNavel, 10);
    StepSeconds(2.3, true);
    Soak(controller()->_tissue.get(), 10);
    // Put back into the returned box it only settles there.
    Games::Common::Item* jewelry = Jewelry();
    // A nudge of 0.1 keeps the jewelry within the box, so the release must count as putting it
    // back.
    finger.Drag(At(jewelry), At(jewelry) + Vector3{0.1f, 0, 0}, 6);
    StepSeconds(0.5, true);
    EXPECT_TRUE(jewelry->IsHolded());
    EXPECT_TRUE(controller()->_jewelryBox->gameObject()->activeSelf());
    finger.Drag(At(jewelry), kNavel + Vector3{2.5f, -1.5f, 0}, 12);
    EXPECT_FALSE(controller()->_jewelryBox->gameObject()->activeSelf());
    // Checks at 0.4 and 0.6 seconds bracket the half-second delay before the win.
    StepSeconds(0.4);
    EXPECT_FALSE(game()->IsFinished());
    StepSeconds(0.2);
    EXPECT_TRUE(game()->IsFinished());
}

TEST_F(NavelCleaningTest, AMissingToolIsReportedAndTheLevelStillRuns) {
    // The tool is removed before the scene wakes, so the controller meets the gap during its own
    // start-up.
    ASSERT_TRUE(LoadLevel(kLevel, [] {
        BuildNavelCleaningScene();
        engine::FindObjectOfType<NavelCleaningController>()->_tweezer = nullptr;
    }));
    ExpectLog("Navel cleaning (Level25): the controller has no tweezer");
    OpenLoaded();
    // Plays only steps that need no tweezer, enough to show that the other tools are still wired.
    JewelryAway();
    Soak(controller()->_tissue.get(), 3);
}

}  // namespace
