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

class MoonCakeTest : public testing_support::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        ASSERT_TRUE(LoadLevel(kLevelId));
        controller = FindObjectOfType<MoonCakeController>();
        ASSERT_TRUE(controller);
        FirstTouch();
        Step(2);
    }

    template <typename T>
    T* Find(const std::string& name) const {
        for (T* c : FindObjectsOfType<T>(true))
            if (c->gameObject()->name() == name) return c;
        return nullptr;
    }
    Games::Common::BaseStep* SceneAt(int i) const { return controller->_steps[static_cast<size_t>(i)].get(); }
    bool SceneActive(int i) const { return SceneAt(i)->gameObject()->activeInHierarchy(); }
    static Vector3 At(Component* c) { return c->transform()->position(); }
    static int Step() { return CleaningController::CurrentStep(); }
    using LevelFixture::Step;
    int Failures() const {
        int n = 0;
        for (const HapticCall& call : Haptics::calls())
            if (call.kind == HapticCall::Kind::Preset && call.preset == HapticPreset::Heavy) ++n;
        return n;
    }

    // Carries a piece from where it lies to `to` and lets go there.
    void Carry(Component* piece, Vector3 to, double settle = 0.6) {
        finger.Drag(At(piece), to, 12);
        StepSeconds(settle, true);
    }

    void Pour(const std::string& cup) { Carry(Find<Cup>(cup), kBowlCenter, 2.5); }
    void Mix() { Carry(Find<Spoon>("Spoon"), kBowlCenter, 2.2); }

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
    void Glaze() {
        auto* brush = Find<Games::Common::CleaningTool>("Brush");
        finger.Press(At(brush));
        std::vector<Vector3> path;
        for (float dy : {-0.45f, -0.15f, 0.15f, 0.45f}) {
            path.push_back(OvenSlot(0) + Vector3{-0.8f, dy, 0});
            path.push_back(OvenSlot(3) + Vector3{0.8f, dy, 0});
        }
        finger.DragAlong(path, 160);
        finger.Release();
        StepSeconds(0.6, true);
    }
    void PlayBaking() {
        StepSeconds(2.2, true);  // the oven comes in and opens
        for (int i = 0; i < 4; ++i) Carry(Find<Cake>("Cake" + std::to_string(i)), OvenSlot(i));
        StepSeconds(1.2, true);  // the brush comes in
        Glaze();
        StepSeconds(9.0, true);  // closed, baked and open again
    }
    void Pack(int box) { Carry(Find<Pin>("Pin"), CakeBoxSlot(box, 0) + Vector3{0.9f, 0, 0}, 2.0); }
    void PlayBoxing() {
        StepSeconds(0.8, true);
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

    MoonCakeController* controller = nullptr;
};

TEST_F(MoonCakeTest, PlayedThroughItsFiveScenesToItsWin) {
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
