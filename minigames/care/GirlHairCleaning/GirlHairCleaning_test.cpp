// The girl's hair washed with the finger, step by step with the tray's tools, and the rules at the edges:
// tools out of their step or let go early change nothing, the shower's effect follows the step, the
// shampoo's step completes on its own time, and the ornaments count as off only once.
#include <string>
#include <vector>

#include "kit/Item.h"
#include "kit/ItemBox.h"
#include "minigames/care/GirlHairCleaning/GirlHairCleaningController.h"
#include "minigames/care/GirlHairCleaning/GirlHairCleaningScene.h"
#include "tests/support/LevelFixture.h"

namespace Games::GirlHairCleaning {
namespace {

using namespace engine;

constexpr int kLevelId = 13;
const char* const kOrnaments[] = {"Bow", "Clip", "Band"};

class GirlHairCleaningTest : public testing_support::LevelFixture {
protected:
    void Open() {
        ASSERT_TRUE(LoadLevel(kLevelId));
        controller = dynamic_cast<GirlHairCleaningController*>(level());
        ASSERT_NE(controller, nullptr);
        FirstTouch();
        Step(2);
    }
    static int CurrentStep() { return CleaningController::CurrentStep(); }
    static Vector3 Pos(const Component* c) { return c->transform()->position(); }
    template <typename T>
    static T* Named(const std::string& name) {
        for (T* t : FindObjectsOfType<T>(true))
            if (t->gameObject()->name() == name) return t;
        ADD_FAILURE() << "nothing named " << name;
        return nullptr;
    }
    static Vector3 BasketSlot(int i) {
        auto* basket = Named<Common::ItemBox>("Basket");
        return basket->transform()->TransformPoint(basket->_slots.at(static_cast<size_t>(i)).position);
    }
    static float Alpha(const Ref<::PaintableTexture>& layer) { return layer->Paintable()->materialColor().a; }
    static float Cover(const Ref<::PaintableTexture>& layer) { return layer->ChangeCounter()->Ratio(); }

    void TakeOrnamentsOff() {
        int slot = 0;
        for (const char* name : kOrnaments) {
            finger.Drag(Pos(Named<Common::Item>(name)), BasketSlot(slot++), 12);
            StepSeconds(0.5, true);
        }
        StepSeconds(1.1);  // a second later the clean hair shows
    }
    // Back-and-forth rows over the hair, bottom to top; `share` of them.
    static std::vector<Vector3> Rows(float share = 1.0f) {
        std::vector<Vector3> path;
        const float half = kHairSize.x / 2, bottom = kHairCentre.y - kHairSize.y / 2 + 0.1f;
        const int rows = static_cast<int>(kHairSize.y / 0.5f) + 1;
        for (int i = 0; i < static_cast<int>(static_cast<float>(rows) * share); ++i) {
            float y = bottom + 0.5f * static_cast<float>(i);
            path.push_back({i % 2 ? half : -half, y, 0});
            path.push_back({i % 2 ? -half : half, y, 0});
        }
        return path;
    }
    // Picks the tool up from the tray, works it along the rows and lets go.
    void Use(Common::DraggableTool* tool, float share = 1.0f, bool release = true) {
        finger.Press(Pos(tool));
        std::vector<Vector3> path = Rows(share);
        finger.MoveTo(path.front(), 10);
        finger.DragAlong(path, static_cast<int>(path.size()) * 8);
        if (!release) return;
        finger.Release();
        StepSeconds(0.6, true);
    }
    // Carries the shampoo over the hair: it sprays by itself and goes back.
    void Spray() {
        finger.Press(Pos(controller->_shampooTool.get()));
        finger.MoveTo(Vector3{0, 3.5f, 0}, 15);
        StepSeconds(1.3);
        finger.Release();
        StepSeconds(0.6, true);
    }

    GirlHairCleaningController* controller = nullptr;
};

TEST_F(GirlHairCleaningTest, PlayedToItsWin) {
    Open();
    Screenshot("girl_hair_start");
    EXPECT_EQ(controller->_maxStep, 10);
    TakeOrnamentsOff();
    ASSERT_EQ(CurrentStep(), 2);
    EXPECT_NEAR(Alpha(controller->_hair2PT), 1, 1e-3);
    EXPECT_NEAR(controller->_hair1Renderer->color.a, 0, 1e-3);

    Use(controller->_combTool.get());
    ASSERT_EQ(CurrentStep(), 3);
    // The shower, three times: each time the step decides what it rinses.
    Use(controller->_showerTool.get());
    ASSERT_EQ(CurrentStep(), 4) << "dry hair left " << Cover(controller->_hair2PT);
    EXPECT_NEAR(Alpha(controller->_hair2PT), 0, 1e-3) << "the dry hair faded";
    EXPECT_NEAR(Cover(controller->_hair4WetPT), 1, 1e-3) << "wet all over";
    Spray();
    ASSERT_EQ(CurrentStep(), 5);
    StepSeconds(0.6, true);
    EXPECT_NEAR(Alpha(controller->_hair4CreamPT), 1, 1e-3) << "the shampoo's cream showed";
    Use(controller->_hairWasher.get());
    ASSERT_EQ(CurrentStep(), 6);
    EXPECT_NEAR(Cover(controller->_hair4FoamPT), 1, 1e-3);
    EXPECT_NEAR(Alpha(controller->_hair4CreamPT), 0, 1e-3);
    Screenshot("girl_hair_foam");
    Use(controller->_showerTool.get());
    ASSERT_EQ(CurrentStep(), 7);
    EXPECT_NEAR(Alpha(controller->_hair4FoamPT), 0, 1e-3) << "the foam rinsed";
    EXPECT_NEAR(Alpha(controller->_hair4WetPT), 1, 1e-3) << "the wet hair stays";
    Use(controller->_oilBottle.get());
    ASSERT_EQ(CurrentStep(), 8);
    Use(controller->_showerTool.get());
    ASSERT_EQ(CurrentStep(), 9);
    EXPECT_NEAR(Alpha(controller->_hair4OilPT), 0, 1e-3) << "the oil rinsed";
    StepSeconds(0.5, true);
    EXPECT_NEAR(Alpha(controller->_hair5PT), 1, 1e-3) << "the clean hair showed";
    Use(controller->_towelTool.get());
    ASSERT_EQ(CurrentStep(), 10);
    EXPECT_FALSE(game()->IsFinished());
    Use(controller->_hairDryer.get());
    ExpectWin(60);
    EXPECT_NEAR(Cover(controller->_hair7PT), 1, 1e-3);
    Screenshot("girl_hair_win");
    EXPECT_EQ(SavedStars(kLevelId), 3);
    ExpectNoErrors();
}

// At the comb's step: a tool of another step, or the comb let go early, changes nothing and goes back.
TEST_F(GirlHairCleaningTest, AToolOutOfItsStepOrLetGoEarlyChangesNothing) {
    Open();
    TakeOrnamentsOff();
    ASSERT_EQ(CurrentStep(), 2);
    struct Case {
        const char* what;
        Common::DraggableTool* tool;
        float share;
    } cases[] = {
        {"the towel", controller->_towelTool.get(), 1.0f},
        {"the shower", controller->_showerTool.get(), 1.0f},
        {"the dryer", controller->_hairDryer.get(), 1.0f},
        {"the comb half-way", controller->_combTool.get(), 0.5f},
    };
    for (const Case& c : cases) {
        const Vector3 tray = Pos(c.tool);
        Use(c.tool, c.share);
        EXPECT_EQ(CurrentStep(), 2) << c.what;
        EXPECT_NEAR((Pos(c.tool) - tray).magnitude(), 0, 1e-3) << c.what << " is back in the tray";
        EXPECT_NEAR(Cover(controller->_hair2PT), 1, 1e-3) << c.what << " left the hair as it was";
        EXPECT_NEAR(Cover(controller->_hair7PT), 0, 1e-3) << c.what;
    }
    // And the comb, through, still does its step.
    Use(controller->_combTool.get());
    EXPECT_EQ(CurrentStep(), 3);
}

// The shampoo's step completes half a second after the spray, the tool still in the finger.
TEST_F(GirlHairCleaningTest, TheShampooStepCompletesHalfASecondAfterTheSpray) {
    Open();
    TakeOrnamentsOff();
    Use(controller->_combTool.get());
    Use(controller->_showerTool.get());
    ASSERT_EQ(CurrentStep(), 4);
    finger.Press(Pos(controller->_shampooTool.get()));
    finger.MoveTo(Vector3{0, 3.5f, 0}, 15);
    ASSERT_TRUE(StepUntil([&] { return controller->_shampooTool->IsSprayed(); }, 60));
    // Counted from the spray itself.
    int frames = -1;
    controller->_shampooTool->onCompleted.Add([&] { frames = 0; });
    ASSERT_TRUE(StepUntil([&] { return frames >= 0 && (++frames, CurrentStep() == 5); }, 120));
    EXPECT_NEAR(frames, 30, 1) << "half a second at 60 frames a second";
    EXPECT_TRUE(finger.isDown());
    finger.Release();
    StepSeconds(1.0, true);
    EXPECT_EQ(CurrentStep(), 5) << "the release adds nothing";
}

// Put back on the hair and taken off again, the ornaments do not count a second time: the comb's step stays.
TEST_F(GirlHairCleaningTest, TheOrnamentsCountAsOffOnlyOnce) {
    Open();
    TakeOrnamentsOff();
    ASSERT_EQ(CurrentStep(), 2);
    auto* bow = Named<Common::Item>("Bow");
    finger.Drag(Pos(bow), Vector3{-2.3f, 4.0f, 0}, 12);
    StepSeconds(0.5, true);
    ASSERT_FALSE(bow->IsHolded());
    finger.Drag(Pos(bow), BasketSlot(0), 12);
    StepSeconds(1.5);
    EXPECT_TRUE(bow->IsHolded());
    EXPECT_EQ(CurrentStep(), 2);
}

TEST_F(GirlHairCleaningTest, AStepCountThatDiffersIsLoggedAndTheLevelsTenPlay) {
    ASSERT_TRUE(LoadLevel(kLevelId, [] {
        BuildGirlHairCleaningScene();
        FindObjectOfType<GirlHairCleaningController>()->_maxStep = 9;
    }));
    Step(2);
    ExpectLog("GirlHairCleaning: _maxStep 9 does not match the level's 10 steps; using 10");
    EXPECT_EQ(FindObjectOfType<GirlHairCleaningController>()->_maxStep, 10);
}

}  // namespace
}  // namespace Games::GirlHairCleaning
