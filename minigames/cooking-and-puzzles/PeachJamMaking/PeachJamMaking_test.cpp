// The peach-jam level played with the finger through its six parts, and its rules at the edges.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/RenderSystem.h"
#include "minigames/cooking-and-puzzles/PeachJamMaking/Cutting.h"
#include "minigames/cooking-and-puzzles/PeachJamMaking/Jars.h"
#include "minigames/cooking-and-puzzles/PeachJamMaking/PeachJamMakingController.h"
#include "minigames/cooking-and-puzzles/PeachJamMaking/PeachJamMakingScene.h"
#include "minigames/cooking-and-puzzles/PeachJamMaking/Steps.h"
#include "tests/support/LevelFixture.h"

namespace Games::PeachJamMaking {
namespace {

using namespace engine;

constexpr int kLevelId = 35;

class PeachJamMakingTest : public testing_support::LevelFixture {
protected:
    void Load() {
        ASSERT_TRUE(LoadLevel(kLevelId));
        Started();
    }
    // Kept apart from Load() so that a test which builds its own scene can start in the same way.
    void Started() {
        controller = dynamic_cast<PeachJamMakingController*>(level());
        ASSERT_NE(controller, nullptr);
        FirstTouch();
        StepSeconds(0.3, true);
    }
    template <typename T>
    T* PartAt(int step) const {
        // Steps count from 1. The cast gives null when the part at that place is of another type.
        return dynamic_cast<T*>(controller->_steps[step - 1].get());
    }
    static Vector3 Pos(Component* c) { return c->transform()->position(); }
    static Transform* Named(const std::string& name) {
        // Hidden objects are searched too, so a part can be looked up before it is in. The first
        // match wins, so this is only for names that occur once, not for one like Stream, which
        // both the bowl and the ladle have.
        for (Transform* t : FindObjectsOfType<Transform>(true))
            if (t->gameObject()->name() == name) return t;
        return nullptr;
    }
    template <typename T = Common::ItemBox>
    T* Box(const std::string& name) const {
        Transform* t = Named(name);
        return t ? t->GetComponent<T>() : nullptr;
    }
    static Vector3 Slot(Common::ItemBox* box, int i) {
        // Slots are stored relative to their box; a finger needs the position in the world.
        return box->transform()->TransformPoint(box->_slots[static_cast<size_t>(i)].position);
    }
    void DragTo(Component* piece, Vector3 to, double settle = 0.5) {
        // The drag starts from where the piece is now, so it works after the piece has been moved
        // or has gone back. settle has to cover what the piece does after it is let go.
        finger.Drag(Pos(piece), to, 12);
        StepSeconds(settle, true);
    }
    // Waits until part `step` is shown and standing in the middle of the screen.
    bool PartIn(int step) {
        // The fade has to be over as well: a part that cross-fades in is active and at x 0 from
        // the moment of the swap, while the screen is still white.
        return StepUntil(
            [&] {
                Common::BaseStep* p = controller->_steps[step - 1].get();
                return p->gameObject()->activeSelf() && std::fabs(Pos(p).x) < 1e-3f &&
                       !controller->_fadeImage->gameObject()->activeSelf();
            },
            600);
    }

    void Gather() {
        auto* basket = Box("Basket");
        auto& peaches = PartAt<Step1>(1)->_peaches;
        for (size_t i = 0; i < peaches.size(); ++i) DragTo(peaches[i].get(), Slot(basket, static_cast<int>(i)));
    }
    void Wash() {
        auto* basin = Box("Basin");
        auto* dish = Box("Dish");
        auto& peaches = PartAt<Step2>(2)->_peaches;
        // With only 0.1 s for each, the peaches are all in the water together. The 1.2 s after the
        // loop let the last one come clean, because the dish refuses a peach that is not.
        for (size_t i = 0; i < peaches.size(); ++i) DragTo(peaches[i].get(), Slot(basin, static_cast<int>(i)), 0.1);
        StepSeconds(1.2, true);
        for (size_t i = 0; i < peaches.size(); ++i) DragTo(peaches[i].get(), Slot(dish, static_cast<int>(i)));
    }
    std::vector<CleanedPeach*> CleanedPeaches() const {
        std::vector<CleanedPeach*> out;
        // Only active objects are found, so this has to be called while part 3 is shown.
        for (CleanedPeach* p : FindObjectsOfType<CleanedPeach>()) out.push_back(p);
        return out;
    }
    void UseKnife() {
        auto* knife = FindObjectOfType<Knife>();
        // A full second, enough for the stroke and for the knife to be back before it is picked up
        // again.
        DragTo(knife, Pos(Box("Board")), 1.0);
    }
    void Cut() {
        auto* board = Box("Board");
        auto* bowl = Box("Bowl");
        auto& pieces = PartAt<Step3>(3)->_peaches;
        int slot = 0;
        for (CleanedPeach* peach : CleanedPeaches()) {
            DragTo(peach, Pos(board));
            UseKnife();  // peels
            UseKnife();  // cuts
            // The list has the pieces of both peaches. Those of a peach not yet cut are inactive
            // and those already in the bowl are held, so just the two fresh ones are moved. slot
            // runs on from one peach to the next, from 0 to 3.
            for (const auto& piece : pieces)
                if (piece->gameObject()->activeInHierarchy() && !piece->IsHolded()) DragTo(piece.get(), Slot(bowl, slot++));
        }
    }
    void FillPot() {
        auto* bowl = FindObjectOfType<PourBowl>();
        // Aims with the spout and not with the bowl's middle. The spout is 1.2 to the right and
        // 0.2 down, so the bowl is let go 1.2 to the left of the pot's middle and 0.2 above it.
        Vector3 spout = bowl->_spout->position() - Pos(bowl);
        DragTo(bowl, Pos(PartAt<Step4>(4)->_pot.get()) - spout, 0.3);
    }
    void Cook() {
        auto* part = PartAt<Step5>(5);
        Cooker* pan = part->_cooker.get();
        // Pan and plug come before the switch, because a tap does nothing until both are in place.
        DragTo(pan, Slot(Box("Plate"), 0));
        auto* plug = FindObjectOfType<NoodleCooking::Plug>();
        DragTo(plug, Pos(Named("Socket")), 0.6);
        finger.Tap(Pos(Named("Switch")));
    }
    void Jar() {
        auto* ladle = FindObjectOfType<Pourer>();
        DragTo(ladle, Pos(FindObjectOfType<JarBox>()) + Vector3{0, 0.5f, 0}, 0.3);
        // The lid cannot be picked up before the jar is full, so dragging it any earlier would
        // leave it where it is.
        StepUntil([] { return FindObjectOfType<JarBox>()->IsFilled(); }, 300);
        DragTo(PartAt<Step6>(6)->_lidJar.get(), Pos(Named("JarMouth")));
    }

    // Plays the parts as a player does until part `step` is in.
    void PlayTo(int step) {
        // A vector, not a plain array: GCC 12's bounds check misreads an index into an array of member
        // pointers.
        const std::vector<void (PeachJamMakingTest::*)()> parts = {&PeachJamMakingTest::Gather, &PeachJamMakingTest::Wash,
                                                 &PeachJamMakingTest::Cut, &PeachJamMakingTest::FillPot,
                                                 &PeachJamMakingTest::Cook};
        // Plays the parts before the wanted one: PlayTo(3) gathers and washes, and PlayTo(1) does
        // nothing. There are five entries, so 6 is the highest step that may be asked for.
        for (int s = 1; s < step; ++s) {
            (this->*parts[s - 1])();
            ASSERT_TRUE(PartIn(s + 1)) << "part " << s << " did not finish";
        }
    }

    PeachJamMakingController* controller = nullptr;
};

TEST_F(PeachJamMakingTest, PlayedToItsWin) {
    Load();
    Screenshot("Peach_1");
    Gather();
    ASSERT_TRUE(PartIn(2)) << "the peaches are gathered";
    Screenshot("Peach_2");
    Wash();
    ASSERT_TRUE(PartIn(3)) << "the peaches are washed";
    Screenshot("Peach_3");
    Cut();
    ASSERT_TRUE(PartIn(4)) << "the pieces are cut and collected";
    Screenshot("Peach_4");
    FillPot();
    ASSERT_TRUE(PartIn(5)) << "the pot is filled";
    Screenshot("Peach_5");
    Cook();
    ASSERT_TRUE(PartIn(6)) << "the jam is cooked";
    Screenshot("Peach_6");
    Jar();
    ExpectWin(120);
    Screenshot("Peach_win");
    EXPECT_EQ(SavedStars(kLevelId), 3);
    ExpectNoErrors();
}

TEST_F(PeachJamMakingTest, APeachTakenOutOfTheBasinEarlyStillComesCleanAndTheWaterRunsWhileOneIsIn) {
    Load();
    PlayTo(2);
    auto* basin = Box<Basin>("Basin");
    auto* dish = Box("Dish");
    Peach* a = PartAt<Step2>(2)->_peaches[0].get();
    Peach* b = PartAt<Step2>(2)->_peaches[1].get();
    EXPECT_FALSE(basin->IsWashing());
    DragTo(a, Slot(basin, 0), 0.1);
    DragTo(b, Slot(basin, 1), 0.1);
    EXPECT_TRUE(basin->IsWashing());
    EXPECT_EQ(a->CurrentState(), Peach::State::Washing);
    // Out of the basin before its fade is over, onto the dish: refused, it is not clean yet.
    DragTo(a, Slot(dish, 0), 0.1);
    EXPECT_FALSE(a->IsHolded());
    EXPECT_TRUE(basin->IsWashing()) << "the other peach is still in";
    // The second peach stays in the basin for this whole second, so the water still runs when the
    // first one comes clean outside it.
    StepSeconds(1.0, true);
    EXPECT_EQ(a->CurrentState(), Peach::State::Cleaned) << "the wash ends out of the water too";
    DragTo(b, Slot(dish, 1));
    EXPECT_FALSE(basin->IsWashing()) << "the last peach has left";
    EXPECT_EQ(b->CurrentState(), Peach::State::Done);
    DragTo(a, Slot(dish, 0));
    EXPECT_EQ(a->CurrentState(), Peach::State::Done);
    // A peach on the dish stays there.
    const Vector3 on = Pos(b);
    // Dragged 4 units up, far beyond the dish. An unchanged y shows the peach was never picked up,
    // or at least went back.
    finger.Drag(on, on + Vector3{0, 4, 0}, 10);
    StepSeconds(0.5, true);
    EXPECT_NEAR(Pos(b).y, on.y, 1e-3f);
}

TEST_F(PeachJamMakingTest, TheKnifePeelsThenCutsAndTheBoardWaitsForBothPieces) {
    Load();
    PlayTo(3);
    auto* board = Box<Board>("Board");
    auto* knife = FindObjectOfType<Knife>();
    const Vector3 knifeHome = Pos(knife);
    std::vector<CleanedPeach*> peaches = CleanedPeaches();
    ASSERT_EQ(peaches.size(), 2u);
    CleanedPeach* first = peaches[0];
    CleanedPeach* second = peaches[1];

    DragTo(knife, Pos(board), 1.0);
    EXPECT_NEAR(Pos(knife).x, knifeHome.x, 1e-3f) << "nothing to cut: it goes back";
    DragTo(first, Pos(board));
    ASSERT_EQ(first->CurrentState(), CleanedPeach::State::Placed);
    // Three units above the board's middle, while the peach reaches only 0.65 from its own, so the
    // knife is let go over nothing.
    DragTo(knife, Pos(board) + Vector3{0, 3.0f, 0}, 1.0);
    EXPECT_EQ(first->CurrentState(), CleanedPeach::State::Placed) << "let go away from the peach";
    UseKnife();
    EXPECT_EQ(first->CurrentState(), CleanedPeach::State::Peeled);
    UseKnife();
    // The cut leaves two pieces to be taken away, and the peach itself no longer takes up the
    // board's slot.
    EXPECT_EQ(board->_count, 2);
    EXPECT_FALSE(board->HasItem());

    std::vector<Common::Item*> cut;
    for (const auto& piece : PartAt<Step3>(3)->_peaches)
        if (piece->gameObject()->activeInHierarchy()) cut.push_back(piece.get());
    ASSERT_EQ(cut.size(), 2u);
    auto* bowl = Box("Bowl");
    const Vector3 aside = Pos(second);
    // The second peach is tried with 0, 1 and 2 pieces gone and must be let on only the third
    // time. Each of the first two rounds ends by moving one more piece to the bowl.
    for (int taken = 0; taken <= 2; ++taken) {
        DragTo(second, Pos(board));
        EXPECT_EQ(second->IsHolded(), taken == 2) << taken << " pieces taken away";
        if (taken == 2) break;
        DragTo(second, aside);  // refused: it lies where it was let go; the player takes it off the pieces
        DragTo(cut[static_cast<size_t>(taken)], Slot(bowl, taken));
    }
}

TEST_F(PeachJamMakingTest, TheStoveSwitchWorksOnlyWithThePlugInAndThePanOnIt) {
    Load();
    PlayTo(5);
    auto* part = PartAt<Step5>(5);
    auto* stove = FindObjectOfType<Stove>();
    auto* plug = FindObjectOfType<NoodleCooking::Plug>();
    Cooker* pan = part->_cooker.get();
    const Vector3 sw = Pos(Named("Switch"));
    // The four taps go through the cases in turn: nothing in place, only the plug, only the pan,
    // then both. After three taps without effect the last one must still work.
    finger.Tap(sw);
    EXPECT_FALSE(stove->IsOn()) << "neither plug nor pan";
    DragTo(plug, Pos(Named("Socket")), 0.6);
    finger.Tap(sw);
    EXPECT_FALSE(stove->IsOn()) << "no pan on the plate";
    DragTo(pan, Slot(Box("Plate"), 0));
    DragTo(plug, Pos(plug) + Vector3{-2, -3, 0}, 0.6);
    ASSERT_FALSE(plug->IsPlugged());
    finger.Tap(sw);
    EXPECT_FALSE(stove->IsOn()) << "the plug is out";
    DragTo(plug, Pos(Named("Socket")), 0.6);
    finger.Tap(sw);
    EXPECT_TRUE(stove->IsOn()) << "the switch stayed usable";

    // The pan boils at 1.5 s and is done at about 4.65 s.
    StepSeconds(1.4, true);
    EXPECT_FALSE(pan->IsBoiled());
    StepSeconds(0.2, true);
    EXPECT_TRUE(pan->IsBoiled());
    StepSeconds(2.9, true);
    EXPECT_FALSE(controller->_steps[5]->gameObject()->activeSelf());
    StepSeconds(0.3, true);
    EXPECT_TRUE(controller->_steps[5]->gameObject()->activeSelf()) << "cooked: the jars slide in";
}

// The pot fills over the pour's duration and says so once: what any pourer may rely on.
TEST_F(PeachJamMakingTest, ThePotFillsOverThePourAndReportsOnce) {
    Load();
    PlayTo(4);
    Pot* pot = PartAt<Step4>(4)->_pot.get();
    auto* bowl = FindObjectOfType<PourBowl>();
    int completed = 0;
    pot->onCompleted.Add([&] { ++completed; });
    // Let go away from the pot: it goes back and still pours later.
    DragTo(bowl, Pos(pot) + Vector3{-3, 5, 0}, 0.4);
    EXPECT_FALSE(bowl->IsPoured());
    FillPot();  // tipped in 0.3 s, then the pour starts
    const float duration = bowl->_pourDuration;
    SpriteRenderer* fill = pot->_waterRenderer.get();
    // With a pour of 1.5 s this is 0.6 s plus a small margin: the fill has its full colour by then
    // but has not grown to its full size, and nothing has been reported.
    StepSeconds(duration / 2.5 + 0.05, true);
    EXPECT_NEAR(fill->color.a, 1.0f, 1e-3f);
    EXPECT_LT(fill->transform()->localScale().x, 1.0f);
    EXPECT_EQ(completed, 0);
    StepSeconds(duration, true);
    EXPECT_TRUE(pot->IsFilled());
    EXPECT_EQ(completed, 1);
    // The listener writes to a local variable, so it is removed before that variable goes out of
    // scope.
    pot->onCompleted.Clear();
}

// The lid waits for the jam: it cannot be put on an empty jar, and the level is won half a second after
// it settles on the full one.
TEST_F(PeachJamMakingTest, TheLidGoesOnOnlyOnceTheJarIsFull) {
    Load();
    PlayTo(6);
    Common::Item* lid = PartAt<Step6>(6)->_lidJar.get();
    const Vector3 rest = Pos(lid);
    DragTo(lid, Pos(Named("JarMouth")));
    EXPECT_FALSE(lid->IsHolded());
    EXPECT_NEAR(Pos(lid).x, rest.x, 1e-3f) << "not picked up at all";
    auto* ladle = FindObjectOfType<Pourer>();
    // Straight down from its place at x -2.6, so it stays well to the left of the jar, whose
    // collider starts at 0.8.
    DragTo(ladle, Pos(Named("Ladle")) + Vector3{0, -4, 0}, 0.4);
    EXPECT_FALSE(FindObjectOfType<JarBox>()->IsFilled()) << "a ladle let go away from the jar pours nothing";
    DragTo(ladle, Pos(FindObjectOfType<JarBox>()) + Vector3{0, 0.5f, 0}, 0.3);
    ASSERT_TRUE(StepUntil([] { return FindObjectOfType<JarBox>()->IsFilled(); }, 300));
    bool settled = false;
    lid->onHolded.Add([&](const Common::SlotData&) { settled = true; });
    // Not DragTo(), whose settling time would run past the moment that counts. The listener marks
    // when the lid is held, and the half second is measured from there: not won after 0.4 s, won
    // after 0.55 s.
    finger.Drag(Pos(lid), Pos(Named("JarMouth")), 12);
    ASSERT_TRUE(StepUntil([&] { return settled; }, 60));
    StepSeconds(0.4, true);
    EXPECT_FALSE(game()->IsFinished()) << "half a second after the lid settles";
    StepSeconds(0.15, true);
    EXPECT_TRUE(game()->IsFinished());
    lid->onHolded.Clear();
}

TEST_F(PeachJamMakingTest, AMissingPartIsLogged) {
    ASSERT_TRUE(LoadLevel(kLevelId, [] {
        BuildPeachJamMakingScene();
        auto* level = FindObjectOfType<PeachJamMakingController>(true);
        // The count is checked as the controller is enabled, and the scene has already enabled it
        // once with six parts. Switching it off and on again around the change makes it check, and
        // subscribe, anew.
        level->gameObject()->SetActive(false);
        level->_steps.pop_back();
        level->gameObject()->SetActive(true);
    }));
    Started();
    ExpectLog("PeachJamMaking: _steps holds 5 parts, needs 6");
    // With the last part gone the first one must still finish and bring in the second.
    PlayTo(2);
}

}  // namespace
}  // namespace Games::PeachJamMaking
