/*
 * Drives the mooncake level from the first pour to the win through simulated finger gestures and
 * checks the rules of its five scenes. The fixture loads the level, and its helpers stack up:
 * single gestures build whole-scene routines, and ReachScene chains those to start a test in a
 * later scene. Progress shows in the shared step counter, in which scene object is active and in
 * the number of heavy haptics, which stands for wrong moves. Waits matter as much as gestures,
 * since pieces must arrive, animate or return before the next touch finds them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/Haptics.h"
#include "minigames/cooking-and-puzzles/MoonCake/Baking.h"
#include "minigames/cooking-and-puzzles/MoonCake/Boxing.h"
#include "minigames/cooking-and-puzzles/MoonCake/Dough.h"
#include "minigames/cooking-and-puzzles/MoonCake/Mixing.h"
#include "minigames/cooking-and-puzzles/MoonCake/MoonCakeController.h"
#include "minigames/cooking-and-puzzles/MoonCake/MoonCakeScene.h"
#include "tests/support/LevelFixture.h"

using namespace engine;
using namespace Games::MoonCake;

namespace {

constexpr int kLevelId = 45;

// The helpers act on the scene that is active at the moment and read positions when called, so a
// routine has to start where the previous one ended. Calling them out of order makes the finger
// press where no piece is ready.
class MoonCakeTest : public testing_support::LevelFixture {
protected:
    // The base set-up comes first, then the level, then the controller that lives in it. A failed
    // ASSERT here keeps the test body from running, so tests can use controller without a check.
    // The first touch and two frames let the level get going before a gesture.
    void SetUp() override {
        LevelFixture::SetUp();
        ASSERT_TRUE(LoadLevel(kLevelId));
        controller = FindObjectOfType<MoonCakeController>();
        ASSERT_TRUE(controller);
        FirstTouch();
        Step(2);
    }

    // The search includes inactive objects, so pieces of a scene that has not begun or has already
    // ended are found too. It returns the first match by object name, or null when there is none;
    // callers mostly use the result unchecked, so a renamed scene object crashes the test.
    template <typename T>
    T* Find(const std::string& name) const {
        for (T* c : FindObjectsOfType<T>(true))
            if (c->gameObject()->name() == name) return c;
        return nullptr;
    }
    Games::Common::BaseStep* SceneAt(int i) const { return controller->_steps[static_cast<size_t>(i)].get(); }
    bool SceneActive(int i) const { return SceneAt(i)->gameObject()->activeInHierarchy(); }
    static Vector3 At(Component* c) { return c->transform()->position(); }
    // This overload reads the level's step counter. Declaring it hides the base class's
    // frame-advancing Step, which the using line below brings back: Step() reads the counter,
    // Step(2) runs frames.
    static int Step() { return CleaningController::CurrentStep(); }
    using LevelFixture::Step;
    // Counts heavy presets in the haptics log. The total is cumulative over a test, so checks
    // either expect the running total or compare with a number saved earlier.
    int Failures() const {
        int n = 0;
        for (const HapticCall& call : Haptics::calls())
            if (call.kind == HapticCall::Kind::Preset && call.preset == HapticPreset::Heavy) ++n;
        return n;
    }

    // Carries a piece from where it lies to `to` and lets go there.
    void Carry(Component* piece, Vector3 to, double settle = 0.6) {
        // The start point is the piece's current position, so a piece still gliding home would be
        // grabbed at a spot it is leaving. The settle time has to cover whatever the release sets
        // off.
        finger.Drag(At(piece), to, 12);
        StepSeconds(settle, true);
    }

    // The longer settle gives the cup time to pour and the bowl time to count it before the next
    // piece is used.
    void Pour(const std::string& cup) { Carry(Find<Cup>(cup), kBowlCenter, 2.5); }
    void Mix() { Carry(Find<Spoon>("Spoon"), kBowlCenter, 2.2); }

    // The order is fixed by the bowl: milk, oil, mix, syrup, mix. The last wait carries the test
    // past the scene's delayed end, so the dough scene is active on return.
    void PlayMixing() {
        Pour("Milk");
        Pour("Oil");
        Mix();
        Pour("Syrup");
        Mix();
        StepSeconds(0.6, true);
    }
    void RollAndCut() {
        Carry(Find<RollingPin>("RollingPin"), kDoughCenter, 4.0);
        StepSeconds(1.2, true);  // the cutter comes in
        Carry(Find<Cutter>("Cutter"), kDoughCenter, 2.0);
        StepSeconds(1.2, true);  // the fillings come in
    }
    // Filling i goes to piece i, then a piece gets two taps to be wrapped fully. The two frames
    // between taps let one tap be handled before the next.
    void FillAndWrap() {
        const char* fillings[4] = {"Bean0", "Bean1", "Matcha2", "Matcha3"};
        for (int i = 0; i < 4; ++i) Carry(Find<Games::Common::Item>(fillings[i]), BatterPosition(i));
        for (int i = 0; i < 4; ++i) {
            finger.Tap(BatterPosition(i));
            Step(2);
            finger.Tap(BatterPosition(i));
            Step(2);
        }
        StepSeconds(1.2, true);  // the mould comes in
    }
    // One unbroken press visits the four pieces, and the hold over a piece gives the mould time to
    // finish stamping it. The closing second also covers the change to the baking scene.
    void Press(int frames = 45) {
        Mold* mold = Find<Mold>("Mold");
        finger.Press(At(mold));
        for (int i = 0; i < 4; ++i) {
            finger.MoveTo(BatterPosition(i), 8);
            finger.Hold(frames);
        }
        finger.Release();
        StepSeconds(1.0, true);
    }
    void PlayDough() {
        RollAndCut();
        FillAndWrap();
        Press();
    }
    // Strokes over the cakes from the first slot to slot `last`.
    void Glaze(double settle = 0.6, int last = 3) {
        auto* brush = Find<Games::Common::CleaningTool>("Brush");
        finger.Press(At(brush));
        std::vector<Vector3> path;
        // Four rows 0.3 apart, from 0.45 below the slot centres to 0.45 above, cover the height of
        // the cakes. A row runs from 0.8 left of the first slot to 0.8 right of slot `last`, and
        // the finger crosses back diagonally to begin the next.
        for (float dy : {-0.45f, -0.15f, 0.15f, 0.45f}) {
            path.push_back(OvenSlot(0) + Vector3{-0.8f, dy, 0});
            path.push_back(OvenSlot(last) + Vector3{0.8f, dy, 0});
        }
        finger.DragAlong(path, 160);
        finger.Release();
        StepSeconds(settle, true);
    }
    void PlayBaking() {
        StepSeconds(2.2, true);  // the oven comes in and opens
        for (int i = 0; i < 4; ++i) Carry(Find<Cake>("Cake" + std::to_string(i)), OvenSlot(i));
        StepSeconds(1.2, true);  // the brush comes in
        Glaze();
        StepSeconds(9.0, true);  // closed, baked and open again
    }
    // The pin is released 0.9 to the right of the box's first slot and travels on to the pack
    // point by itself. The two seconds cover that trip, the sealing and the way back, so the pin
    // can be grabbed again for the next box.
    void Pack(int box) { Carry(Find<Pin>("Pin"), CakeBoxSlot(box, 0) + Vector3{0.9f, 0, 0}, 2.0); }
    void PlayBoxing() {
        StepSeconds(0.8, true);
        // Cakes fill box 0 before box 1, and slot 0 before slot 1: cake 2 gives 2 / 2 = 1 and 2 %
        // 2 = 0, the first slot of the second box.
        for (int i = 0; i < 4; ++i)
            Carry(Find<Games::Common::Item>("BoxCake" + std::to_string(i)), CakeBoxSlot(i / 2, i % 2));
        Pack(0);
        Pack(1);
        StepSeconds(0.6, true);
    }
    void PlatePlates() {
        for (int i = 0; i < 4; ++i)
            Carry(Find<Games::Common::Item>("PlateCake" + std::to_string(i)), PlateSlot(i));
        StepSeconds(0.6, true);
    }

    // Plays the scenes before scene `index`.
    void ReachScene(int index) {
        // The conditions add up: index 3 plays mixing, dough and baking in turn. It must be called
        // with the level still at its start. The ASSERT leaves just this helper on failure, and
        // the calling test goes on.
        if (index > 0) PlayMixing();
        if (index > 1) PlayDough();
        if (index > 2) PlayBaking();
        if (index > 3) PlayBoxing();
        ASSERT_TRUE(SceneActive(index));
    }
    static float Alpha(const Ref<SpriteRenderer>& r) { return r->color.a; }
    static bool Selectable(Component* c) { return c->GetComponent<FingerSelectable>()->enabled(); }

    // Belongs to the loaded level. A test that loads the level again must look it up anew, because
    // SceneAt reads the scenes through it.
    MoonCakeController* controller = nullptr;
};

// The expected counts mark the tasks per scene. The dough scene takes the counter from 7 to 12
// with rolling, cutting, filling, wrapping and pressing; baking adds three for tray, glaze and
// bake; boxing and plating add one apiece. The cover is left as the last task, so the game is not
// finished at 17.
TEST_F(MoonCakeTest, PlayedToItsWin) {
    EXPECT_TRUE(SceneActive(0));
    for (int i = 1; i < 5; ++i) EXPECT_FALSE(SceneActive(i));
    PlayMixing();
    EXPECT_EQ(Step(), 7);
    EXPECT_FALSE(SceneActive(0));
    ASSERT_TRUE(SceneActive(1));
    PlayDough();
    EXPECT_EQ(Step(), 12);
    ASSERT_TRUE(SceneActive(2));
    PlayBaking();
    EXPECT_EQ(Step(), 15);
    ASSERT_TRUE(SceneActive(3));
    PlayBoxing();
    EXPECT_EQ(Step(), 16);
    ASSERT_TRUE(SceneActive(4));
    PlatePlates();
    EXPECT_EQ(Step(), 17);
    EXPECT_FALSE(game()->IsFinished());
    Carry(Find<Games::Common::Item>("Cover"), kPlateCenter);
    ExpectWin(120);
    EXPECT_EQ(Failures(), 0);
}

}  // namespace

// An early cup costs one failure, returns to its place and stays usable, while the bowl's counter
// stands still. After the milk moves it from 1 to 2, the same oil cup is accepted and moves it to
// 3.
TEST_F(MoonCakeTest, CupsPourOnlyInTheirOwnTurn) {
    Bowl* bowl = FindObjectOfType<Bowl>();
    Cup* oil = Find<Cup>("Oil");
    Vector3 rest = At(oil);
    Pour("Oil");  // the milk goes first
    EXPECT_EQ(bowl->currentStep, 1);
    EXPECT_EQ(Step(), 1);
    EXPECT_EQ(Failures(), 1);
    EXPECT_LT(Vector3::Distance(At(oil), rest), 1e-3f);
    EXPECT_TRUE(Selectable(oil));

    Pour("Milk");
    EXPECT_EQ(bowl->currentStep, 2);
    EXPECT_FALSE(Selectable(Find<Cup>("Milk")));  // a cup pours once
    Pour("Oil");
    EXPECT_EQ(bowl->currentStep, 3);
    EXPECT_EQ(Step(), 3);
    EXPECT_EQ(Failures(), 1);
}

TEST_F(MoonCakeTest, TheSpoonMixesTwiceAndEndsTheMixing) {
    Bowl* bowl = FindObjectOfType<Bowl>();
    Spoon* spoon = Find<Spoon>("Spoon");
    Mix();  // nothing poured yet: a wrong move, and the spoon comes back
    EXPECT_EQ(bowl->currentStep, 1);
    EXPECT_GE(Failures(), 1);
    EXPECT_TRUE(Selectable(spoon));
    // The early mix is only required to give at least one failure, so the total is saved here and
    // the correct moves are checked to add none.
    int failures = Failures();

    Pour("Milk");
    Pour("Oil");
    Mix();
    EXPECT_EQ(bowl->currentStep, 4);
    // Mixing cross-fades the bowl's layers: the two poured ones vanish as the blend in layer 2
    // appears. The second mix does the same with layers 2 and 3 into layer 4.
    EXPECT_FLOAT_EQ(Alpha(bowl->_waterRenderers[0]), 0);
    EXPECT_FLOAT_EQ(Alpha(bowl->_waterRenderers[1]), 0);
    EXPECT_FLOAT_EQ(Alpha(bowl->_waterRenderers[2]), 1);
    EXPECT_TRUE(Selectable(spoon));  // back for the second mix
    Pour("Syrup");
    // Mix() is not used here because its 2.2 seconds would run past the end of the scene. At 1.6
    // seconds the mixing is counted and the scene is still there to be checked.
    finger.Drag(At(spoon), kBowlCenter, 12);
    StepSeconds(1.6, true);
    EXPECT_EQ(bowl->currentStep, 6);
    EXPECT_FLOAT_EQ(Alpha(bowl->_waterRenderers[2]), 0);
    EXPECT_FLOAT_EQ(Alpha(bowl->_waterRenderers[3]), 0);
    EXPECT_FLOAT_EQ(Alpha(bowl->_waterRenderers[4]), 1);
    EXPECT_FALSE(Selectable(spoon));
    EXPECT_EQ(Step(), 7);
    EXPECT_EQ(Failures(), failures);
    // The scene ends half a second after its last task.
    StepSeconds(0.2, true);
    EXPECT_TRUE(SceneActive(0));
    StepSeconds(0.4, true);
    EXPECT_FALSE(SceneActive(0));
    EXPECT_TRUE(SceneActive(1));
}

TEST_F(MoonCakeTest, AMatchaFillingShowsFromTheFirstWrap) {
    ReachScene(1);
    RollAndCut();
    EXPECT_EQ(Step(), 9);
    // The matcha goes to piece 0 and the bean to piece 1, so the look after one tap must follow
    // the filling received and not the piece's index.
    Carry(Find<Games::Common::Item>("Matcha2"), BatterPosition(0));
    Carry(Find<Games::Common::Item>("Bean0"), BatterPosition(1));
    // A piece takes one filling: a second one dropped on it goes back.
    Carry(Find<Games::Common::Item>("Bean1"), BatterPosition(0));
    EXPECT_FALSE(Find<Games::Common::Item>("Bean1")->IsHolded());
    auto* matcha = Find<Batter>("Batter0");
    auto* bean = Find<Batter>("Batter1");
    finger.Tap(BatterPosition(0));
    Step(2);
    finger.Tap(BatterPosition(1));
    Step(2);
    EXPECT_EQ(matcha->GetComponent<SpriteRenderer>()->sprite, matcha->_matchaSprite);
    EXPECT_NE(bean->GetComponent<SpriteRenderer>()->sprite, bean->_matchaSprite);
}

TEST_F(MoonCakeTest, PlacedPiecesStayPut) {
    // Picked up again and put back, a placed piece would count as placed once more.
    auto expectStaysPut = [this](Games::Common::Item* piece) {
        int step = Step();
        Vector3 placed = At(piece);
        Carry(piece, {0, -6, 0});
        Carry(piece, placed);
        EXPECT_LT(Vector3::Distance(At(piece), placed), 1e-3f) << piece->gameObject()->name();
        EXPECT_EQ(Step(), step) << piece->gameObject()->name();
    };
    ReachScene(1);
    RollAndCut();
    const char* fillings[4] = {"Bean0", "Bean1", "Matcha2", "Matcha3"};
    for (int i = 0; i < 4; ++i) Carry(Find<Games::Common::Item>(fillings[i]), BatterPosition(i));
    // The counter must already have moved before the check, since the piece is tested once its
    // group has been counted. The same guard precedes the oven and plate checks at 13 and 17.
    ASSERT_EQ(Step(), 10);
    expectStaysPut(Find<Games::Common::Item>("Bean0"));

    for (int i = 0; i < 4; ++i) {
        finger.Tap(BatterPosition(i));
        Step(2);
        finger.Tap(BatterPosition(i));
        Step(2);
    }
    StepSeconds(1.2, true);
    Press();
    ASSERT_TRUE(SceneActive(2));
    StepSeconds(2.2, true);
    for (int i = 0; i < 4; ++i) Carry(Find<Cake>("Cake" + std::to_string(i)), OvenSlot(i));
    ASSERT_EQ(Step(), 13);
    expectStaysPut(Find<Cake>("Cake0"));

    StepSeconds(1.2, true);
    Glaze();
    StepSeconds(9.0, true);
    PlayBoxing();
    ASSERT_TRUE(SceneActive(4));
    PlatePlates();
    ASSERT_EQ(Step(), 17);
    expectStaysPut(Find<Games::Common::Item>("PlateCake2"));
    EXPECT_FALSE(game()->IsFinished());
}

TEST_F(MoonCakeTest, TheDoughChangesLookOnlyAfterTheThirdAndSixthStrokes) {
    ReachScene(1);
    auto* flour = FindObjectOfType<MixedFlour>();
    auto* pin = Find<RollingPin>("RollingPin");
    ASSERT_TRUE(flour && pin);
    SpriteRenderer* before = flour->_renderers[0].get();
    SpriteRenderer* after = flour->_renderers[1].get();
    // For the rolling pin, _moveSpeed is used as the seconds one stroke takes, so three strokes
    // end at 3 * leg. The box pin's field of the same name is a speed that divides a distance.
    const float leg = pin->_moveSpeed;
    const float restScale = before->transform()->localScale().x;
    finger.Drag(At(pin), kDoughCenter, 12);
    // From the release: the first change after three strokes, the second after six, nothing in between.
    double widenedAt = -1, swappedAt = -1;
    const double start = engine().time();
    // Frames run one at a time so the first visible change is caught within a frame. The times
    // start at -1 and are set once; a change that does not come within 600 frames leaves -1, which
    // fails the comparison below.
    for (int i = 0; i < 600 && swappedAt < 0; ++i) {
        Step(1);
        double t = engine().time() - start;
        if (widenedAt < 0 && std::abs(before->transform()->localScale().x - restScale) > 1e-4f) widenedAt = t;
        if (swappedAt < 0 && after->gameObject()->activeInHierarchy() && after->color.a > 1e-4f) swappedAt = t;
    }
    EXPECT_NEAR(widenedAt, 3 * leg, 0.1);
    EXPECT_NEAR(swappedAt, 6 * leg, 0.1);
}

TEST_F(MoonCakeTest, TheFourthWrapEndsTheWrappingWhateverTheNumberOfPieces) {
    // The same scene with a fifth piece beside the four: it never gets a filling, and the wrapping still
    // ends at the fourth wrap.
    ASSERT_TRUE(LoadLevel(kLevelId, [] {
        BuildScene();
        Step2* step = FindObjectsOfType<Step2>(true).at(0);
        Batter* model = step->_batters.at(0).get();
        GameObject* go = GameObject::Create("Batter4", model->transform()->parent());
        go->transform()->SetPosition({4.6f, BatterPosition(3).y, 0});
        go->SetLayer(model->gameObject()->layer());
        go->AddComponent<BoxCollider2D>()->SetSize({1.6f, 1.6f});
        go->AddComponent<SpriteRenderer>()->sprite = model->GetComponent<SpriteRenderer>()->sprite;
        go->AddComponent<FingerSelectable>()->SetEnabled(false);
        auto* extra = go->AddComponent<Batter>();
        extra->id = model->id;
        extra->_slots = model->_slots;
        extra->_sprites = model->_sprites;
        step->_batters.emplace_back(extra);
    }));
    // The reload replaces the objects found in SetUp, so the controller lookup, first touch and
    // opening frames are repeated.
    controller = FindObjectOfType<MoonCakeController>();
    FirstTouch();
    Step(2);
    ReachScene(1);
    RollAndCut();
    const int before = Step();
    FillAndWrap();
    EXPECT_EQ(Step(), before + 2) << "the fillings and the fourth wrap each count";
    EXPECT_TRUE(Find<Mold>("Mold")->gameObject()->activeInHierarchy()) << "the mould comes in";
}

TEST_F(MoonCakeTest, TheMouldCountsOnceAndWaitsForItsPress) {
    ReachScene(1);
    RollAndCut();
    FillAndWrap();
    ASSERT_EQ(Step(), 11);
    Mold* mold = Find<Mold>("Mold");
    // Let go during a press: the mould finishes the press before it goes back.
    finger.Press(At(mold));
    finger.MoveTo(BatterPosition(0), 8);
    finger.Release();
    Step(5);
    EXPECT_TRUE(mold->IsSelected());
    StepSeconds(0.6, true);
    EXPECT_FALSE(mold->IsSelected());
    EXPECT_TRUE(Find<Batter>("Batter0")->IsWrapped());
    StepSeconds(0.4, true);

    finger.Press(At(mold));
    // Piece 0 was stamped by the press that was let go early, so this second grab has three pieces
    // left and still completes the task.
    for (int i = 1; i < 4; ++i) {
        finger.MoveTo(BatterPosition(i), 8);
        finger.Hold(45);
    }
    finger.Release();
    EXPECT_EQ(Step(), 12);
    // Back within reach before the scene ends: another grab does not count again.
    StepSeconds(0.35, true);
    finger.Tap(At(mold));
    Step(2);
    EXPECT_EQ(Step(), 12);
    StepSeconds(0.5, true);
    EXPECT_TRUE(SceneActive(2));
}

TEST_F(MoonCakeTest, TheOvenWaitsForTheGlazeAndBakesWhatIsOnItsTray) {
    ReachScene(2);
    StepSeconds(2.2, true);
    for (int i = 0; i < 4; ++i) Carry(Find<Cake>("Cake" + std::to_string(i)), OvenSlot(i));
    StepSeconds(1.2, true);
    auto* brush = Find<Games::Common::CleaningTool>("Brush");
    // A dab: not glazed enough, the brush goes back and the oven stays open.
    finger.Drag(At(brush), OvenSlot(0), 10);
    StepSeconds(2.0, true);
    EXPECT_EQ(Step(), 13);
    EXPECT_TRUE(Selectable(brush));
    Microwave* oven = FindObjectOfType<Microwave>();
    EXPECT_TRUE(oven->_doors[1]->activeSelf());

    // The short settle is deliberate: the brush is back in reach but the tray has not left yet,
    // which is the gap the next stroke needs. Ending at slot 2 shows that the task does not
    // require full cover on the fourth cake.
    Glaze(0.35, 2);  // enough, with the last cake only partly glazed
    EXPECT_EQ(Step(), 14);
    // Back in its tray a moment before the tray leaves: another stroke, now out of the brush's step,
    // does not count again.
    finger.Press(At(brush));
    finger.MoveTo(OvenSlot(3) + Vector3{0.4f, 0.3f, 0}, 6);
    finger.MoveTo(OvenSlot(3) + Vector3{0.4f, -0.3f, 0}, 4);
    finger.Release();
    Step(2);
    EXPECT_EQ(Step(), 14);
    StepSeconds(9.0, true);
    EXPECT_EQ(Step(), 15);
    for (const auto& light : oven->_lightRenderers) EXPECT_TRUE(light->enabled());
    // The partly glazed fourth cake must bake like the others: cooked sprite shown and glaze
    // painter switched off.
    for (int i = 0; i < 4; ++i) {
        Cake* cake = Find<Cake>("Cake" + std::to_string(i));
        EXPECT_EQ(cake->GetComponent<SpriteRenderer>()->sprite, cake->_cookedSprite);
        EXPECT_FALSE(cake->_painter->activeSelf());
    }
}

TEST_F(MoonCakeTest, BoxesTakeCakesInOrderAndAreSealedOnce) {
    ReachScene(3);
    StepSeconds(0.8, true);
    for (CakeBox* box : FindObjectsOfType<CakeBox>()) EXPECT_GE(box->_slots.size(), 2u);
    for (auto* cake : FindObjectsOfType<Games::Common::Item>())
        if (cake->BoxId() == "CakeBox") {
            EXPECT_FALSE(cake->IndexSlots().empty());
        }
    Pin* pin = Find<Pin>("Pin");
    Vector3 rest = At(pin);
    // Nothing full yet: a wrong move.
    finger.Tap(At(pin));
    Step(2);
    EXPECT_EQ(Failures(), 1);

    auto* second = Find<Games::Common::Item>("BoxCake1");
    // Slot 1 is refused while slot 0 is empty. The refusal is not a wrong move: the final total of
    // two failures comes from the two pin taps alone.
    Carry(second, CakeBoxSlot(0, 1));  // its place waits for the first slot
    EXPECT_FALSE(second->IsHolded());
    for (int i = 0; i < 4; ++i)
        Carry(Find<Games::Common::Item>("BoxCake" + std::to_string(i)), CakeBoxSlot(i / 2, i % 2));

    // The pin travels at its speed to the box's pack point.
    finger.Drag(At(pin), CakeBoxSlot(0, 0) + Vector3{0.9f, 0, 0}, 12);
    auto* box0 = Find<CakeBox>("CakeBox0");
    // Travel time is distance divided by speed. The box is checked 0.1 seconds before arrival,
    // when it must be open, and 0.1 seconds after, when it must be sealed. One sealed box leaves
    // the counter at 15, because the task needs both.
    float travel =
        Vector3::Distance(CakeBoxSlot(0, 0) + Vector3{0.9f, 0, 0}, box0->PackPoint()) / pin->_moveSpeed;
    StepSeconds(travel - 0.1, true);
    EXPECT_FALSE(box0->IsPackaged());
    StepSeconds(0.2, true);
    EXPECT_TRUE(box0->IsPackaged());
    StepSeconds(1.2, true);
    EXPECT_EQ(Step(), 15);
    EXPECT_LT(Vector3::Distance(At(pin), rest), 1e-3f);

    Vector3 over = CakeBoxSlot(1, 0) + Vector3{0.9f, 0, 0};
    finger.Drag(At(pin), over, 12);
    travel = Vector3::Distance(over, Find<CakeBox>("CakeBox1")->PackPoint()) / pin->_moveSpeed;
    // Sealed, the pin is back in reach a moment before the scene ends.
    StepSeconds(travel + 0.85, true);
    EXPECT_EQ(Step(), 16);
    ASSERT_TRUE(SceneActive(3));
    finger.Tap(At(pin));  // nothing left to seal: a wrong move, and no second count
    Step(2);
    EXPECT_EQ(Step(), 16);
    EXPECT_EQ(Failures(), 2);
    StepSeconds(0.6, true);
    EXPECT_TRUE(SceneActive(4));
}

TEST_F(MoonCakeTest, TheCoverComesOnlyAfterTheLastPlateCake) {
    ReachScene(4);
    auto* cover = Find<Games::Common::Item>("Cover");
    for (int i = 0; i < 3; ++i)
        Carry(Find<Games::Common::Item>("PlateCake" + std::to_string(i)), PlateSlot(i));
    EXPECT_GT(At(cover).x, 6.0f);  // still off the screen
    // The longer settle lets the cover slide in after the fourth cake. Its x then has to be 0,
    // where it was beyond 6 with three cakes placed.
    Carry(Find<Games::Common::Item>("PlateCake3"), PlateSlot(3), 1.0);
    EXPECT_NEAR(At(cover).x, 0.0f, 1e-3f);
    EXPECT_EQ(Step(), 17);
    // Dropped beside the plate, the cover goes back where it came in.
    Carry(cover, {4, -7, 0});
    // The cover's home is now its spot on the screen at y -4, not the place off the screen where
    // it waited, so it can be picked up again for the win.
    EXPECT_NEAR(At(cover).y, -4.0f, 1e-3f);
    EXPECT_FALSE(game()->IsFinished());
    Carry(cover, kPlateCenter);
    ExpectWin(120);
}
