// The poor girl's room and care played with the finger: the fireplace mended, laid and lit, two panes in,
// then the girl wiped, combed, plastered and dressed in order, and the look at the room before the win.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/FingerSelectable.h"
#include "engine/render/Camera.h"
#include "minigames/care/HelpPoorGirl/CarePieces.h"
#include "minigames/care/HelpPoorGirl/HelpPoorGirlController.h"
#include "minigames/care/HelpPoorGirl/HelpPoorGirlScene.h"
#include "minigames/care/HelpPoorGirl/RoomPieces.h"
#include "tests/support/LevelFixture.h"

namespace Games::HelpPoorGirl {
namespace {

using namespace engine;

constexpr int kLevelId = 9;
const Vector3 kLift{0, kToolLift, 0};

class HelpPoorGirlTest : public testing_support::LevelFixture {
public:
    // An ASSERT that fails in here returns from this helper alone; the test body carries on, with
    // c still null.
    void Load() {
        ASSERT_TRUE(LoadLevel(kLevelId));
        c = dynamic_cast<HelpPoorGirlController*>(level());
        ASSERT_NE(c, nullptr);
        FirstTouch();
        Step(2);
    }
    // The level's counter, which runs on through both stages. Fireplace::CurrentStep is a separate
    // count, from 0 to 3.
    static int CurrentStep() { return CleaningController::CurrentStep(); }
    static Vector3 Pos(const Component* comp) { return comp->transform()->position(); }
    static Vector3 At(const char* name) { return FindGameObject(name)->transform()->position(); }
    // Room and Care need c to be set, and rely on the room being the first stage and the care the
    // second; in another order the casts give null.
    Step1* Room() const { return dynamic_cast<Step1*>(c->_steps[0].get()); }
    Step2* Care() const { return dynamic_cast<Step2*>(c->_steps[1].get()); }
    Fireplace* TheFireplace() const { return Room()->_fireplace.get(); }
    template <typename T>
    static T* Named(const char* name) {
        // The first object of type T with that name is taken. A miss is recorded as a non-fatal
        // failure and gives null, which the tests use unchecked, so the names have to match the
        // scene.
        for (T* t : FindObjectsOfType<T>())
            if (t->gameObject()->name() == name) return t;
        ADD_FAILURE() << "no " << name;
        return nullptr;
    }
    // Carries a tool's middle (it rides above the finger) to `to` and lets go.
    void Carry(Component* tool, Vector3 to, double settle = 0.5, bool lifted = true) {
        // The press is on the tool's own middle; only the destination allows for the lift, and
        // with lifted false the finger itself goes to `to`. The settle time is for what follows
        // the release, such as a slide back or the hammer's swings.
        finger.Press(Pos(tool));
        finger.MoveTo(to - (lifted ? kLift : Vector3::zero()), 12);
        finger.Release();
        StepSeconds(settle, true);
    }
    void Wipe(Component* tool, const std::vector<Vector3>& path) {
        finger.Press(Pos(tool));
        // The tool is brought to the start of the path first, so the wiping drag begins on the
        // path and not at the tool's resting place.
        finger.MoveTo(path.front() - kLift, 8);
        std::vector<Vector3> p;
        for (const Vector3& v : path) p.push_back(v - kLift);
        finger.DragAlong(p, 150);
        finger.Release();
        StepSeconds(0.5, true);
    }
    static std::vector<Vector3> OverGirl() {
        std::vector<Vector3> path;
        int i = 0;
        // A zigzag up the girl in rows 0.4 apart: the row at y -3.2 runs from x -1.3 to 1.3, the
        // next at -2.8 runs back from 1.3 to -1.3, so rows join at their near ends.
        for (float y = -3.2f; y <= 2.4f; y += 0.4f, ++i) {
            path.push_back({i % 2 ? 1.3f : -1.3f, y, 0});
            path.push_back({i % 2 ? -1.3f : 1.3f, y, 0});
        }
        return path;
    }
    void Panes() {
        std::vector<Glasses*> panes;
        for (auto& g : Room()->_glasses) panes.push_back(g.get());
        // Each release point has to lie on a different frame, as a filled frame's collider is
        // switched off and is not found again.
        Carry(panes[0], {2.0f, 3.8f, 0});
        Carry(panes[1], {3.6f, 3.8f, 0});
    }
    void Fireplace3() {
        // Eight swings of 0.3 s take 2.4 s, and the fireplace reaches stage 1 only after the last.
        // With a shorter wait the firewood would still find stage 0 and slide back.
        Carry(Named<Hammer>("Hammer"), TheFireplace()->transform()->position(), 3.0);
        Carry(Named<FireTool>("Firewood"), TheFireplace()->transform()->position());
        Carry(Named<FireTool>("Flame"), TheFireplace()->transform()->position());
    }
    void Room5() {
        Fireplace3();
        Panes();
        // The wait has to cover the half second that Step1::CheckComplete leaves before finishing,
        // and then the swap.
        StepSeconds(1.5, true);  // the room finishes and the transition swaps the stages
    }
    void CareTo9() {
        Wipe(Care()->_towelTool.get(), OverGirl());
        Carry(Care()->_combTool.get(), At("Tangle"), 2.4);
        for (auto& p : Care()->_bandages) {
            // Gathered afresh for each plaster, keeping just the wounds whose collider is still
            // enabled, so that each plaster is aimed at a wound still open.
            std::vector<Vector3> wounds;
            for (Collider2D* w : FindObjectsOfType<Collider2D>())
                if (w->gameObject()->name() == "Wound" && w->enabled()) wounds.push_back(Pos(w));
            // front() on an empty list is undefined. A failure here ends only CareTo9, which is
            // why the tests check for step 9 after calling it.
            ASSERT_FALSE(wounds.empty());
            Carry(p.get(), wounds.front());
        }
        StepSeconds(0.6, true);  // the table goes
    }
    void Dress(const char* piece) {
        // Clothes are aimed with the finger itself, without the lift, at the girl's own position.
        Carry(Named<Cloth>(piece), Pos(FindGameObject("Girl")->transform()), 0.8, false);
    }

    HelpPoorGirlController* c = nullptr;
};

TEST_F(HelpPoorGirlTest, PlayedToItsWin) {
    Load();
    EXPECT_TRUE(Screenshot("help_poor_girl_start"));
    Fireplace3();
    EXPECT_EQ(TheFireplace()->CurrentStep(), 3);
    // The counter reads 2 after the hammer, and the wood and the fire bring it to 4. The hammer's
    // own step is counted a second after its stage changes, which the two later carries leave time
    // for.
    EXPECT_EQ(CurrentStep(), 4);
    Panes();
    EXPECT_FALSE(Room()->_snowVfx->isPlaying()) << "the snow stops with the second pane";
    StepSeconds(1.5, true);
    // Two panes take the counter from 4 to 6, the step at which the care begins.
    ASSERT_EQ(CurrentStep(), 6);
    ASSERT_TRUE(Care()->gameObject()->activeSelf()) << "the transition shows the care stage";
    EXPECT_FALSE(Room()->gameObject()->activeSelf());
    EXPECT_TRUE(Screenshot("help_poor_girl_care"));
    CareTo9();
    ASSERT_EQ(CurrentStep(), 9);
    for (const char* piece : {"SocksPiece", "DressPiece", "CoatPiece", "ScarfPiece"}) {
        // Checked before each piece, so a win that comes with one still to put on is caught.
        EXPECT_FALSE(game()->IsFinished());
        Dress(piece);
    }
    ExpectWin();
    EXPECT_TRUE(Screenshot("help_poor_girl_win"));
    EXPECT_EQ(SavedStars(kLevelId), 3);
    ExpectNoErrors();
}

TEST_F(HelpPoorGirlTest, TheFireGoesInOnlyAfterTheWoodAndTheWoodAfterTheHammer) {
    Load();
    struct Case {
        const char* tool;
        int stageBefore;
    };
    // Both are tried on the unmended fireplace at stage 0, which neither accepts: the wood waits
    // for 1 and the fire for 2.
    for (const Case& k : {Case{"Firewood", 0}, Case{"Flame", 0}}) {
        Carry(Named<FireTool>(k.tool), TheFireplace()->transform()->position());
        EXPECT_EQ(TheFireplace()->CurrentStep(), k.stageBefore) << k.tool;
        EXPECT_NEAR(Pos(Named<FireTool>(k.tool)).y, -7.2f, 1e-3f) << k.tool << " slides back";
    }
    Carry(Named<Hammer>("Hammer"), TheFireplace()->transform()->position(), 3.0);
    Carry(Named<FireTool>("Flame"), TheFireplace()->transform()->position());
    EXPECT_EQ(TheFireplace()->CurrentStep(), 1) << "the fire before the wood";
    // This is the right stage for the wood, so only the place can refuse it.
    Carry(Named<FireTool>("Firewood"), {0, -4, 0});
    EXPECT_EQ(TheFireplace()->CurrentStep(), 1) << "the wood dropped beside the fireplace";
    // Only the hammer has counted; the refused drops add nothing to the level's counter.
    EXPECT_EQ(CurrentStep(), 2);
}

TEST_F(HelpPoorGirlTest, TheRoomFinishesHalfASecondAfterItsLastTask) {
    Load();
    // The panes go in first here, so that lighting the fire is the last task and starts the half
    // second.
    Panes();
    Carry(Named<Hammer>("Hammer"), TheFireplace()->transform()->position(), 3.0);
    Carry(Named<FireTool>("Firewood"), TheFireplace()->transform()->position());
    StepSeconds(1.0, true);
    EXPECT_FALSE(Care()->gameObject()->activeSelf()) << "finished with the fire out";
    // No settling time, so the waits below are measured from the release: 0.3 s is short of the
    // half second, and 0.7 s in total is past it.
    Carry(Named<FireTool>("Flame"), TheFireplace()->transform()->position(), 0.0);
    StepSeconds(0.3, true);
    EXPECT_FALSE(Care()->gameObject()->activeSelf()) << "before its half second";
    StepSeconds(0.4, true);
    EXPECT_TRUE(Care()->gameObject()->activeSelf());
}

// Each care tool takes only its own step: towel, comb, plasters, then the clothes.
TEST_F(HelpPoorGirlTest, TheCareToolsComeInTheirOrder) {
    Load();
    Room5();
    ASSERT_EQ(CurrentStep(), 6);
    // The resting place is read before the carry, as the refused tool is expected back there.
    Vector3 comb = Pos(Care()->_combTool.get());
    Carry(Care()->_combTool.get(), At("Tangle"), 2.4);
    EXPECT_NEAR(Pos(Care()->_combTool.get()).y, comb.y, 1e-3f) << "the comb before the towel";
    Vector3 socks = Pos(Named<Cloth>("SocksPiece"));
    Dress("SocksPiece");
    EXPECT_NEAR(Pos(Named<Cloth>("SocksPiece")).y, socks.y, 1e-3f) << "dressed before the wipe";
    EXPECT_EQ(CurrentStep(), 6);
    EXPECT_FALSE(game()->IsFinished());
    Wipe(Care()->_towelTool.get(), OverGirl());
    EXPECT_EQ(CurrentStep(), 7);
    // The counter is at 7, where the comb is due, so a plaster dropped right on a wound must still
    // be refused.
    Carry(Care()->_bandages[0].get(), At("Wound"));
    EXPECT_TRUE(Care()->_bandages[0]->gameObject()->activeSelf()) << "a plaster before the comb";
    EXPECT_EQ(CurrentStep(), 7);
}

TEST_F(HelpPoorGirlTest, ClothesGoOnInTheirOrderAndOutfitZeroNeedsNothing) {
    Load();
    Room5();
    CareTo9();
    ASSERT_EQ(CurrentStep(), 9);
    Dress("CoatPiece");
    EXPECT_FALSE(Care()->_outfits[2]->activeSelf()) << "the coat before the dress";
    // A refused piece stays active, and the same coat is carried again below once the dress is on.
    EXPECT_TRUE(Named<Cloth>("CoatPiece")->gameObject()->activeSelf());
    Dress("DressPiece");
    EXPECT_TRUE(Care()->_outfits[1]->activeSelf()) << "the dress (requiring outfit 0) needs nothing";
    Dress("CoatPiece");
    EXPECT_TRUE(Care()->_outfits[2]->activeSelf());
    // Pieces put on one by one leave the counter at 9.
    EXPECT_EQ(CurrentStep(), 9);
    // The socks come last here and first in PlayedToItsWin, so the win cannot hang on one
    // particular piece being the last.
    Dress("ScarfPiece");
    Dress("SocksPiece");
    // The last piece: the camera looks at the room, then the win.
    EXPECT_FALSE(game()->IsFinished()) << "won before the camera pan";
    ExpectWin(120);
    EXPECT_NEAR(Camera::main()->transform()->position().x, -3.1f, 1e-3f);
}

TEST_F(HelpPoorGirlTest, APieceNamingNoOutfitIsLoggedWithTheLevel) {
    // The usual scene is built and then altered inside the builder, so the level loads with the
    // bad index already in place. Four outfits make 0 to 3 the valid range, and 7 lies outside it.
    ASSERT_TRUE(LoadLevel(kLevelId, [] {
        BuildHelpPoorGirlScene();
        for (Cloth* cloth : FindObjectsOfType<Cloth>(true))
            if (cloth->gameObject()->name() == "ScarfPiece") cloth->index = 7;
    }));
    c = dynamic_cast<HelpPoorGirlController*>(level());
    FirstTouch();
    // The log is read only after the room is done, when the care stage has been shown.
    Room5();
    EXPECT_TRUE(
        log().Contains("Level9: HelpPoorGirl: the piece ScarfPiece shows outfit 7, but there are 4 outfits"));
    Wipe(Care()->_towelTool.get(), OverGirl());
    EXPECT_EQ(CurrentStep(), 7) << "the rest of the level still plays";
}

}  // namespace
}  // namespace Games::HelpPoorGirl
