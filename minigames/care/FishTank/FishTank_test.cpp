// The fish tank cleaned and set up again with the finger: net, lid, stones, sponge, water, decorations and
// fish, each a step, through the stage change to the win; and the wrong moves the level must shrug off.
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/Haptics.h"
#include "engine/render/RenderSystem.h"
#include "kit/ItemBox.h"
#include "minigames/care/FishTank/Fish.h"
#include "minigames/care/FishTank/FishTankController.h"
#include "minigames/care/FishTank/FishTankScene.h"
#include "minigames/care/FishTank/Racket.h"
#include "minigames/care/FishTank/Step1.h"
#include "minigames/care/FishTank/Step2.h"
#include "tests/support/LevelFixture.h"
#include "ui/SettingPopup.h"

namespace {

using namespace Games::FishTank;
using engine::Vector3;
using Games::Common::Item;

constexpr int kLevelId = 8;
const Vector3 kLift{0, kToolLift, 0};

class FishTankTest : public testing_support::LevelFixture {
public:
    void Open() {
        ASSERT_TRUE(LoadLevel(kLevelId));
        FirstTouch();
        ASSERT_EQ(state(), GameState::Playing);
        ASSERT_EQ(CurrentStep(), 1);
    }
    static int CurrentStep() { return CleaningController::CurrentStep(); }
    FishTankController* controller() const { return engine::FindObjectOfType<FishTankController>(); }
    Step1* cleaning() const { return engine::FindObjectOfType<Step1>(true); }
    Step2* refilling() const { return engine::FindObjectOfType<Step2>(true); }
    template <typename T>
    static T* Named(const std::string& name) {
        for (T* c : engine::FindObjectsOfType<T>(true))
            if (c->gameObject()->name() == name) return c;
        ADD_FAILURE() << "no " << name;
        return nullptr;
    }
    static Vector3 At(const engine::Component* c) { return c->transform()->position(); }
    int Failures() const {
        int n = 0;
        for (const engine::HapticCall& call : engine::Haptics::calls())
            if (call.kind == engine::HapticCall::Kind::Preset && call.preset == engine::HapticPreset::Heavy) ++n;
        return n;
    }

    // Carries a piece and lets it go at `to`.
    void Carry(engine::Component* piece, Vector3 to, double settle = 0.6) {
        finger.Drag(At(piece), to, 12);
        StepSeconds(settle, true);
    }
    // A tool carried above the finger: its working point goes through `path`.
    void Use(engine::Component* tool, const std::vector<Vector3>& path, int frames) {
        finger.Press(At(tool));
        std::vector<Vector3> fingerPath;
        for (const Vector3& p : path) fingerPath.push_back(p - kLift);
        finger.DragAlong(fingerPath, frames);
        finger.Release();
        StepSeconds(0.6, true);
    }
    void NetTheTrash() {
        Use(cleaning()->_racket.get(), {At(Named<engine::Collider2D>("Leaf")), At(Named<engine::Collider2D>("Can"))}, 30);
    }
    void LiftTheLid() { Carry(cleaning()->_lidItem.get(), {0, -3.6f, 0}, 2.8); }
    void TakeTheStonesOut() {
        const float xs[] = {-3.4f, 0, 3.4f};
        for (size_t i = 0; i < 3; ++i) Carry(cleaning()->_stoneItems[i].get(), {xs[i], -5.4f, 0});
    }
    // Rows across the glass, close enough for the sponge to take every blotch.
    static std::vector<Vector3> Scrub() {
        std::vector<Vector3> path;
        bool right = true;
        for (float y = kTankCenter.y - kTankHeight / 2 + 0.4f; y <= kTankCenter.y + kTankHeight / 2 - 0.3f; y += 0.7f) {
            path.push_back({right ? -4.0f : 4.0f, y, 0});
            path.push_back({right ? 4.0f : -4.0f, y, 0});
            right = !right;
        }
        return path;
    }
    void ScrubTheGlass() { Use(cleaning()->_sponge.get(), Scrub(), 240); }
    void PlayTheCleaningStage() {
        NetTheTrash();
        LiftTheLid();
        TakeTheStonesOut();
        ScrubTheGlass();
        StepSeconds(2.5);  // the sparkle, a real second, then the fade
        ASSERT_TRUE(refilling()->gameObject()->activeInHierarchy());
    }
    void OpenTheWater() {
        finger.Tap(At(Named<engine::FingerSelectable>("Tap")));
        StepSeconds(3.3, true);
    }
    static Vector3 TankSlot(int index) {
        auto* tank = Named<Games::Common::ItemBox>("TankPlace");
        return tank->transform()->TransformPoint(tank->_slots.at(static_cast<size_t>(index)).position);
    }
};

TEST_F(FishTankTest, PlayedToItsWin) {
    Open();
    EXPECT_TRUE(Screenshot("fish_tank_start"));
    NetTheTrash();
    EXPECT_EQ(cleaning()->_racket->Count(), 2);
    EXPECT_EQ(CurrentStep(), 2);
    LiftTheLid();
    EXPECT_EQ(CurrentStep(), 3);
    EXPECT_NEAR(cleaning()->_waterRenderers[0]->color.a, 0, 1e-3) << "the old water drained";
    TakeTheStonesOut();
    EXPECT_EQ(CurrentStep(), 4);
    ScrubTheGlass();
    EXPECT_EQ(CurrentStep(), 5);
    StepSeconds(2.5);
    ASSERT_FALSE(cleaning()->gameObject()->activeInHierarchy());
    ASSERT_TRUE(refilling()->gameObject()->activeInHierarchy());
    EXPECT_TRUE(Screenshot("fish_tank_stage2"));

    OpenTheWater();
    EXPECT_EQ(CurrentStep(), 6);
    EXPECT_NEAR(refilling()->_waterRenderers[2]->color.a, 1, 1e-3) << "the tank is full";
    Carry(Named<Item>("Plant"), TankSlot(0));
    Carry(Named<Item>("Castle"), TankSlot(1));
    EXPECT_EQ(CurrentStep(), 7);
    EXPECT_FALSE(game()->IsFinished());
    Carry(Named<Item>("Fish"), TankSlot(2));
    ExpectWin();
    StepSeconds(1.5, true);
    EXPECT_TRUE(Screenshot("fish_tank_win"));
    EXPECT_EQ(SavedStars(kLevelId), 3);
    ExpectNoErrors();
}

TEST_F(FishTankTest, WrongToolsAndHalfDoneReleasesCompleteNothing) {
    Open();
    struct Case {
        const char* what;
        void (FishTankTest::*move)();
        int failures;  // wrong-step reactions it causes
    } cases[] = {
        {"the sponge on the glass before its step", &FishTankTest::ScrubTheGlass, 1},
        {"the stones tried before the net", &FishTankTest::TakeTheStonesOut, 0},
        {"the lid tried before the net", &FishTankTest::LiftTheLid, 0},
    };
    for (const Case& c : cases) {
        int before = Failures();
        (this->*c.move)();
        EXPECT_EQ(CurrentStep(), 1) << c.what;
        EXPECT_EQ(Failures() - before, c.failures) << c.what;
    }
    for (auto& stone : cleaning()->_stoneItems) EXPECT_TRUE(stone->IsHolded()) << "stones stay in the tank";
    EXPECT_TRUE(cleaning()->_lidItem->IsHolded());

    // The net released with one piece slides back and keeps it; the second piece then completes it.
    Racket* net = cleaning()->_racket.get();
    Use(net, {At(Named<engine::Collider2D>("Leaf"))}, 15);
    EXPECT_EQ(net->Count(), 1);
    EXPECT_EQ(CurrentStep(), 1);
    EXPECT_LT((At(net) - Vector3(-2.5f, kTrayY, 0)).magnitude(), 0.05f) << "back in the tray";
    Use(net, {At(Named<engine::Collider2D>("Can"))}, 15);
    EXPECT_EQ(net->Count(), 2);
    EXPECT_EQ(CurrentStep(), 2);
}

TEST_F(FishTankTest, TheLidPutBackLeavesTheWaterAndAPauseHoldsTheDrain) {
    Open();
    NetTheTrash();
    Item* lid = cleaning()->_lidItem.get();
    Vector3 onTank = At(lid);
    Carry(lid, onTank + Vector3(0.3f, 0.1f, 0));
    EXPECT_TRUE(lid->IsHolded());
    StepSeconds(2.8, true);
    EXPECT_EQ(CurrentStep(), 2) << "put back, the water stays";
    EXPECT_NEAR(cleaning()->_waterRenderers[0]->color.a, 1.0f, 1e-3);

    finger.Drag(At(lid), {0, -3.6f, 0}, 12);
    StepSeconds(0.5, true);
    TapUI(panel()->_backButton.get());
    Step();
    ASSERT_EQ(state(), GameState::Pausing);
    float held = cleaning()->_waterRenderers[0]->color.a;
    StepSeconds(3.0);
    EXPECT_EQ(CurrentStep(), 2) << "the drain went on under the pause";
    EXPECT_NEAR(cleaning()->_waterRenderers[0]->color.a, held, 1e-4);
    TapUI(dynamic_cast<SettingPopup*>(panel()->_pausePopup.get())->_closeButton.get());
    StepSeconds(2.5, true);
    EXPECT_EQ(CurrentStep(), 3);
}

TEST_F(FishTankTest, StonesCountOnlyInTheirOwnStep) {
    Open();
    NetTheTrash();
    LiftTheLid();
    Item* first = cleaning()->_stoneItems[0].get();
    Carry(first, {-3.4f, -5.4f, 0});
    EXPECT_EQ(CurrentStep(), 3) << "two stones are still in the tank";
    TakeTheStonesOut();  // the first is already out: dragged again, it stays out
    ASSERT_EQ(CurrentStep(), 4);

    // Put back into the tank and taken out again after their step, they complete nothing more.
    Vector3 out = At(first);
    Carry(first, At(Named<Games::Common::ItemBox>("StonePlace")));
    Carry(first, {-3.4f, -4.2f, 0});
    EXPECT_LT((At(first) - out).magnitude(), 1e-3f) << "not selectable after its step";
    EXPECT_EQ(CurrentStep(), 4);
}

TEST_F(FishTankTest, TheWaterOpensOnceAndPlacedPiecesStayPut) {
    Open();
    PlayTheCleaningStage();
    ASSERT_EQ(CurrentStep(), 5);
    // Nothing goes into the tank before it is full.
    Item* fish = Named<Item>("Fish");
    Carry(fish, TankSlot(2));
    EXPECT_FALSE(fish->IsHolded());

    OpenTheWater();
    ASSERT_EQ(CurrentStep(), 6);
    OpenTheWater();
    EXPECT_EQ(CurrentStep(), 6) << "a second turn of the tap fills nothing";

    // The fish before the last decoration: its placement completes a step at once.
    Carry(fish, TankSlot(2));
    EXPECT_TRUE(fish->IsHolded());
    EXPECT_EQ(CurrentStep(), 7);
    finger.Drag(At(fish), {3.2f, -4.6f, 0}, 12);
    StepSeconds(0.6, true);
    EXPECT_TRUE(fish->IsHolded()) << "a placed fish cannot be taken out";
    EXPECT_EQ(CurrentStep(), 7);
    Item* plant = Named<Item>("Plant");
    Carry(plant, TankSlot(0));
    Carry(plant, {-3.2f, -4.6f, 0});
    EXPECT_TRUE(plant->IsHolded()) << "a placed decoration cannot be taken out";
    EXPECT_FALSE(game()->IsFinished());
    Carry(Named<Item>("Castle"), TankSlot(1));
    ExpectWin();
}

TEST_F(FishTankTest, TheFishSwimsBackAndForthOncePlaced) {
    Open();
    PlayTheCleaningStage();
    OpenTheWater();
    auto* fish = Named<Fish>("Fish");
    Carry(fish, TankSlot(2), 0.4);
    ASSERT_TRUE(fish->IsHolded());
    std::vector<bool> flips;
    float minX = 1e9f, maxX = -1e9f;
    for (int i = 0; i < 180; ++i) {
        Step();
        float x = fish->transform()->localPosition().x;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        if (flips.empty() || flips.back() != fish->IsFlipped()) flips.push_back(fish->IsFlipped());
    }
    EXPECT_NEAR(maxX, 2, 0.05f);
    EXPECT_NEAR(minX, -2, 0.05f);
    EXPECT_GE(flips.size(), 3u) << "it turns at each end";
    EXPECT_EQ(fish->_skeleton->currentName(0), "Swim");
}

}  // namespace
