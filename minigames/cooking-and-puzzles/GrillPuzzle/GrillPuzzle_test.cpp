// The grill served with the finger: done food to the plate of its kind, meat turned once first; and the
// rules around it (holding pauses cooking, a piece let go off the grill's edge slides back, a plate
// counts only its own kind, the spawner stops after the win).
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/RenderSystem.h"
#include "minigames/cooking-and-puzzles/GrillPuzzle/Food.h"
#include "minigames/cooking-and-puzzles/GrillPuzzle/GrillPuzzleController.h"
#include "minigames/cooking-and-puzzles/GrillPuzzle/Plate.h"
#include "tests/support/LevelFixture.h"
#include "ui/PausePopup.h"

namespace {

using namespace Games::GrillPuzzle;
using engine::Vector3;
using State = Food::State;

// Used both to load the level and to look up its saved stars, so the two stay in step.
constexpr int kLevel = 40;
// These must equal the ids in the scene's kKinds, since they are compared with Food::id and
// Plate::_id.
enum Kind { kMeat = 0, kSausage = 1, kCorn = 2 };

class GrillPuzzleTest : public testing_support::LevelFixture {
protected:
    void Open() {
        ASSERT_TRUE(LoadLevel(kLevel));
        controller = engine::FindObjectOfType<GrillPuzzleController>();
        ASSERT_NE(controller, nullptr);
        FirstTouch();
        ASSERT_EQ(state(), GameState::Playing);
    }
    // Null when no plate has the id; the callers use the result unchecked, so they pass only ids
    // that the scene defines.
    Plate* PlateFor(int id) const {
        for (auto& p : controller->_plates)
            if (p->_id == id) return p.get();
        return nullptr;
    }
    static std::vector<Food*> Foods() { return engine::FindObjectsOfType<Food>(); }
    // Being a child of the grill rules out pieces that a plate has taken, because
    // Plate::CanAddFood reparents them. The state rules out one that is held.
    bool OnGrill(const Food* f) const {
        return f->IsStarted() && f->transform()->parent() == controller->_grill.get() &&
               f->CurrentState() != State::Holded;
    }
    // A piece on the grill in `state` (and of `id`, unless -1), with no other piece close enough to be
    // picked instead of it.
    Food* Find(int id, State state, int meatStep = -1) const {
        for (Food* f : Foods()) {
            if (!OnGrill(f) || f->CurrentState() != state || (id >= 0 && f->id != id)) continue;
            // The step filter applies to meat alone; other food passes whatever meatStep is. That
            // lets the win test ask for step 1 for every kind and still get sausages and corn.
            if (auto* m = dynamic_cast<Meat*>(f); m && meatStep >= 0 && m->Step() != meatStep) continue;
            Vector3 p = f->transform()->position();
            bool alone = true;
            // Every started piece counts here, not just those on the grill. Two pieces 1.0 apart
            // rule each other out, so the search may return null although a matching piece lies
            // there.
            for (Food* g : Foods())
                if (g != f && g->IsStarted() && (g->transform()->position() - p).magnitude() < 1.3f)
                    alone = false;
            if (alone) return f;
        }
        return nullptr;
    }
    // Converts seconds at 60 steps each, so the default of 60 allows 3600 steps. A timeout gives
    // null, which the callers assert on before using the piece.
    Food* WaitFor(int id, State state, int meatStep = -1, double seconds = 60) {
        Food* f = nullptr;
        StepUntil([&] { return (f = Find(id, state, meatStep)) != nullptr; }, static_cast<int>(seconds * 60));
        return f;
    }
    // The start is read at the moment of the call, as the piece may have been moved since it was
    // found. The 0.4 seconds afterwards let a slide back or a turn finish before the checks.
    void DragTo(Food* f, Vector3 to) {
        finger.Drag(f->transform()->position(), to, 12);
        StepSeconds(0.4, true);
    }
    // Moves the finger by only 0.05 before letting go, so the piece is picked up and released
    // where it lies.
    void TapInPlace(Food* f) {
        Vector3 p = f->transform()->position();
        finger.Press(p);
        finger.MoveTo(p + Vector3{0.05f, 0, 0}, 2);
        finger.Release();
        StepSeconds(0.4, true);
    }
    Vector3 PlatePoint(int id) const { return PlateFor(id)->transform()->position() + Vector3{0, 0.3f, 0}; }

    GrillPuzzleController* controller = nullptr;
};

TEST_F(GrillPuzzleTest, PlayedToItsWin) {
    Open();
    StepSeconds(3.0, true);
    Screenshot("grill_start");
    // Serve whatever is done, kind by kind, until every plate is full; meat is turned first.
    for (int round = 0; round < 400 && !game()->IsFinished(); ++round) {
        bool acted = false;
        for (int id : {kMeat, kSausage, kCorn}) {
            if (PlateFor(id)->IsFulled()) continue;
            // Meat done on its first side is tapped, which turns it and starts it cooking again.
            // The continue moves on to the next kind, as this piece cannot be served in the same
            // pass.
            if (id == kMeat)
                if (Food* raw = Find(kMeat, State::Cooked, 0)) {
                    TapInPlace(raw);
                    EXPECT_EQ(raw->CurrentState(), State::Cooking) << "turned raw side up";
                    acted = true;
                    continue;
                }
            if (Food* done = Find(id, State::Cooked, 1)) {
                DragTo(done, PlatePoint(id));
                EXPECT_EQ(done->CurrentState(), State::Holded);
                acted = true;
            }
        }
        // Taps and drags already advance the time, so a wait is needed only when nothing was
        // ready.
        if (!acted) StepSeconds(0.5, true);
    }
    for (int id : {kMeat, kSausage, kCorn}) EXPECT_TRUE(PlateFor(id)->IsFulled()) << id;
    ExpectWin();
    Screenshot("grill_win");
    EXPECT_EQ(SavedStars(kLevel), 3);
    // Once the level is complete the paws stop coming.
    ASSERT_TRUE(StepUntilResult());
    StepSeconds(1.0, true);  // a paw reaching in at the win goes back out
    bool pawMoved = false;
    const float left = controller->_hands[0]->position().x, right = controller->_hands[1]->position().x;
    // The predicate returns false on purpose, so all 360 steps run: 6 seconds, or three spawn
    // intervals of 2. The flag gathers movement on each step, because a paw that came and went
    // would be back at its start by the end.
    StepUntil(
        [&] {
            pawMoved = pawMoved || controller->_hands[0]->position().x != left ||
                       controller->_hands[1]->position().x != right;
            return false;
        },
        360);
    EXPECT_FALSE(pawMoved) << "the spawner went on after the win";
    ExpectNoErrors();
}

TEST_F(GrillPuzzleTest, HoldingAPiecePausesItsCooking) {
    Open();
    Food* f = WaitFor(-1, State::Cooking, -1, 10);
    ASSERT_NE(f, nullptr);
    StepSeconds(1.0, true);
    const Vector3 p = f->transform()->position();
    finger.Press(p);
    const float before = f->CurrentTime();
    // 180 steps are 3 seconds at 60 a second, far more than the 0.05 allowed, so a clock that kept
    // running would show clearly.
    finger.Hold(180);
    EXPECT_NEAR(f->CurrentTime(), before, 0.05f) << "cooked on while held";
    finger.Release();
    StepSeconds(1.0, true);
    EXPECT_NEAR(f->CurrentTime(), before + 1.0f, 0.1f) << "goes on where it left off";
}

TEST_F(GrillPuzzleTest, APieceLetGoWhereNothingTakesItSlidesBackAndCooksOn) {
    Open();
    const Vector3 grill = controller->_grill->position();
    // The first point is on the grill's right edge, whose half width is 3.7. The second is 4.0
    // above the centre, which is 1.2 past the top edge.
    struct Case {
        const char* where;
        Vector3 to;
    } cases[] = {{"half over the grill's edge", grill + Vector3{3.7f, 0, 0}},
                 {"on the grass", grill + Vector3{0, 4.0f, 0}},
                 {"on its plate before it is done", {0, 0, 0}}};
    for (Case& c : cases) {
        Food* f = WaitFor(-1, State::Cooking, -1, 10);
        ASSERT_NE(f, nullptr) << c.where;
        // A zero vector marks the plate case: the target depends on the kind of the piece, which
        // is known only once one has been found.
        if (c.to.magnitude() == 0) c.to = PlatePoint(f->id);
        // Local to the grill, so the comparison shows that the piece came back both to its parent
        // and to its spot.
        const Vector3 from = f->transform()->localPosition();
        DragTo(f, c.to);
        EXPECT_NEAR((f->transform()->localPosition() - from).magnitude(), 0, 0.05f) << c.where;
        EXPECT_EQ(f->CurrentState(), State::Cooking) << c.where;
        const float t = f->CurrentTime();
        StepSeconds(0.5, true);
        EXPECT_GT(f->CurrentTime(), t + 0.3f) << "cooks on, " << c.where;
    }
    for (auto& p : controller->_plates) EXPECT_EQ(p->Count(), 0);
}

TEST_F(GrillPuzzleTest, APlateCountsOnlyItsOwnKind) {
    Open();
    Food* f = WaitFor(kSausage, State::Cooked, -1, 40);
    ASSERT_NE(f, nullptr);
    // CanAddFood takes the piece over before it compares the kinds, so a wrong piece changes its
    // parent while the count stays at 0.
    DragTo(f, PlatePoint(kCorn));
    EXPECT_EQ(PlateFor(kCorn)->Count(), 0);
    EXPECT_EQ(f->CurrentState(), State::Holded);
    EXPECT_EQ(f->transform()->parent(), PlateFor(kCorn)->transform()) << "it stays on the wrong plate";
    // It can be taken again, to its own plate.
    DragTo(f, PlatePoint(kSausage));
    EXPECT_EQ(PlateFor(kSausage)->Count(), 1);
    EXPECT_EQ(f->transform()->parent(), PlateFor(kSausage)->transform());
}

TEST_F(GrillPuzzleTest, DoneMeatIsTurnedOnceAndMustCookAgain) {
    Open();
    Food* meat = WaitFor(kMeat, State::Cooked, 0, 60);
    ASSERT_NE(meat, nullptr);
    DragTo(meat, PlatePoint(kMeat));
    EXPECT_EQ(PlateFor(kMeat)->Count(), 0) << "its first pick-up turns it instead";
    EXPECT_EQ(dynamic_cast<Meat*>(meat)->Step(), 1);
    EXPECT_EQ(meat->CurrentState(), State::Cooking);
    // A small value shows that the turn restarted the cooking time instead of carrying on from the
    // first side.
    EXPECT_LT(meat->CurrentTime(), 0.6f);
    // The two waits bracket the second side: still cooking 9 seconds after the drag, done by 10.5.
    StepSeconds(9.0, true);
    EXPECT_EQ(meat->CurrentState(), State::Cooking) << "not done again yet";
    StepSeconds(1.5, true);
    ASSERT_EQ(meat->CurrentState(), State::Cooked);
    DragTo(meat, PlatePoint(kMeat));
    EXPECT_EQ(PlateFor(kMeat)->Count(), 1);
}

TEST_F(GrillPuzzleTest, FoodLeftOnTheGrillBurnsAndGoes) {
    Open();
    Food* f = WaitFor(-1, State::Cooking, -1, 10);
    ASSERT_NE(f, nullptr);
    // Waits at most 25 seconds; the state is checked again below because the wait also ends at its
    // limit.
    StepUntil([&] { return f->CurrentState() == State::Burned; }, 60 * 25);
    EXPECT_EQ(f->CurrentState(), State::Burned);
    StepSeconds(2.0, true);
    EXPECT_FALSE(f->gameObject()->activeInHierarchy()) << "back in the pool";
}

// Paused, nothing cooks and no paw comes; resumed, both go on.
TEST_F(GrillPuzzleTest, APauseStopsTheGrill) {
    Open();
    Food* f = WaitFor(-1, State::Cooking, -1, 10);
    ASSERT_NE(f, nullptr);
    TapUI(panel()->_backButton.get());
    Step();
    ASSERT_EQ(state(), GameState::Pausing);
    const size_t pieces = Foods().size();
    const float t = f->CurrentTime();
    // Longer than two spawn intervals of 2 seconds, so a spawner that ignored the pause would have
    // added pieces.
    StepSeconds(5.0);  // real time
    EXPECT_NEAR(f->CurrentTime(), t, 1e-4f) << "cooked while paused";
    EXPECT_EQ(Foods().size(), pieces) << "a paw came while paused";

    TapUI(dynamic_cast<PausePopup*>(panel()->_pausePopup.get())->_closeButton.get());
    StepSeconds(0.5);
    ASSERT_EQ(state(), GameState::Playing);
    // Longer than one spawn interval, so at least one new piece must have come by the count below.
    StepSeconds(2.5, true);
    EXPECT_GT(f->CurrentTime(), t + 2.0f);
    EXPECT_GT(Foods().size(), pieces);
}

TEST_F(GrillPuzzleTest, AScenePieceMissingIsReportedAndNothingSpawns) {
    // The lambda builds the scene in place of the registered one. The controller gets none of its
    // references, so it has to report the missing grill and stay idle.
    ASSERT_TRUE(LoadLevel(kLevel, [] {
        LevelScene::Create();
        engine::GameObject::Create("GrillPuzzleController")->AddComponent<GrillPuzzleController>();
    }));
    FirstTouch();
    StepSeconds(3.0, true);
    ExpectLog("GrillPuzzle: the scene lacks the grill's box collider; no food is served");
    EXPECT_TRUE(Foods().empty());
}

// A plate without served pictures could never be full: the level would never be won.
TEST_F(GrillPuzzleTest, APlateThatCanNeverFillIsReported) {
    ASSERT_TRUE(LoadLevel(kLevel, [] {
        LevelScene::Create();
        auto* c = engine::GameObject::Create("GrillPuzzleController")->AddComponent<GrillPuzzleController>();
        // The grill, hands and food are supplied here so that spawning has what it needs and the
        // plates are what the scene gets wrong.
        auto* grill = engine::GameObject::Create("Grill");
        grill->AddComponent<engine::BoxCollider2D>()->SetSize({6, 4});
        c->_grill = grill->transform();
        c->_hands = {engine::GameObject::Create("L")->transform(),
                     engine::GameObject::Create("R")->transform()};
        c->_foodPrefabs.emplace_back("Plain", [] {
            auto* go = engine::GameObject::Create("Plain");
            go->AddComponent<Food>();
            return go;
        });
        auto* plate = engine::GameObject::Create("Plate");
        plate->AddComponent<engine::BoxCollider2D>();
        // With no pictures the capacity is 0, while the first piece already makes the count 1, so
        // the two are never equal when CanAddFood compares them.
        c->_plates.emplace_back(plate->AddComponent<Plate>());
        c->_plates.emplace_back(nullptr);
    }));
    FirstTouch();
    StepSeconds(1.0, true);
    ExpectLog("GrillPuzzle: _plates[0] has no served pictures, so it can never be full");
    ExpectLog("GrillPuzzle: _plates[1] is not set");
    EXPECT_FALSE(game()->IsFinished());
}

}  // namespace
