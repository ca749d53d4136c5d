// The toolbox packed with the finger: every tool into its outline shuts the box by itself and wins once it
// has risen; a tool left lying on the lid keeps it open until the next tool is put in; a close already
// due is not stopped by taking a tool out.
#include <string>

#include "kit/ItemBox.h"
#include "minigames/cooking-and-puzzles/ToolboxPuzzle/ToolboxPuzzleController.h"
#include "minigames/cooking-and-puzzles/ToolboxPuzzle/ToolboxPuzzleScene.h"
#include "tests/support/LevelFixture.h"

namespace {

using namespace Games::ToolboxPuzzle;
using engine::Vector3;
using Games::Common::Item;

constexpr int kLevel = 41;
const char* const kTools[] = {"Hammer", "Saw", "Wrench", "Screwdriver", "Pliers"};

class ToolboxPuzzleTest : public testing_support::LevelFixture {
protected:
    void Open() {
        ASSERT_TRUE(LoadLevel(kLevel));
        FirstTouch();
        ASSERT_EQ(state(), GameState::Playing);
    }
    static engine::GameObject* Object(const std::string& name) {
        engine::GameObject* go = engine::FindGameObject(name);
        if (!go) ADD_FAILURE() << "no object " << name;
        return go;
    }
    static Vector3 At(const std::string& name) { return Object(name)->transform()->position(); }
    static Item* Tool(const std::string& name) { return Object(name)->GetComponent<Item>(); }
    static Toolbox* Box() { return engine::FindObjectOfType<Toolbox>(); }
    // The world point of a tool's own outline in the holder.
    static Vector3 Slot(int index) {
        auto* holder = Object("Holder")->GetComponent<Games::Common::ItemBox>();
        return holder->transform()->TransformPoint(holder->_slots.at(static_cast<size_t>(index)).position);
    }
    static Vector3 Lid() { return At("Lid"); }
    void Carry(const std::string& tool, Vector3 to, double settle = 0.4) {
        finger.Drag(At(tool), to, 12);
        StepSeconds(settle, true);
    }
    void PackAllBut(int left) {
        for (int i = 0; i < 5; ++i)
            if (i != left) Carry(kTools[i], Slot(i));
    }
    bool Shut() const { return Box()->_closed->activeSelf(); }
};

TEST_F(ToolboxPuzzleTest, PlayedToItsWin) {
    Open();
    EXPECT_TRUE(Screenshot("toolbox_puzzle_start"));
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(Shut()) << "shut with " << kTools[i] << " still out";
        Carry(kTools[i], Slot(i));
        EXPECT_TRUE(Tool(kTools[i])->IsHolded()) << kTools[i];
    }
    StepSeconds(0.5, true);  // it settles (0.3 s), and half a second later the box shuts
    EXPECT_TRUE(Shut());
    EXPECT_FALSE(Box()->_holder->activeSelf());
    EXPECT_TRUE(Box()->_smokeEffect->activeSelf());
    EXPECT_FALSE(game()->IsFinished()) << "won before the box rose";
    ExpectWin();
    EXPECT_NEAR(Object("Toolbox")->transform()->localPosition().y, 2.5f, 1e-3f);
    EXPECT_TRUE(Screenshot("toolbox_puzzle_win"));
    EXPECT_EQ(SavedStars(kLevel), 3);
    ExpectNoErrors();
}

TEST_F(ToolboxPuzzleTest, AWrongDropLeavesTheToolLoose) {
    Open();
    struct Case {
        const char* what;
        const char* tool;
        Vector3 to;
    };
    const Case cases[] = {
        {"the hammer on the saw's outline", "Hammer", Slot(1)},
        {"the wrench on the lid", "Wrench", Lid()},
        {"the pliers on the bare bench", "Pliers", {0, -5.5f, 0}},
    };
    for (const Case& c : cases) {
        Carry(c.tool, c.to);
        EXPECT_FALSE(Tool(c.tool)->IsHolded()) << c.what;
        EXPECT_NEAR(At(c.tool).x, c.to.x, 0.05f) << c.what;
        EXPECT_NEAR(At(c.tool).y, c.to.y, 0.05f) << c.what;
    }
    StepSeconds(1.0, true);
    EXPECT_FALSE(Shut());
    EXPECT_FALSE(game()->IsFinished());
    ExpectNoErrors();
}

// All in, then one taken straight out onto the lid before the check: the box stays open. Put back, it
// shuts half a second after that placement.
TEST_F(ToolboxPuzzleTest, AToolOnTheLidKeepsTheBoxOpenUntilTheNextPlacement) {
    Open();
    PackAllBut(-1);  // the last placement's check is due in about 0.4 s
    finger.Drag(At("Saw"), Lid(), 3);
    StepSeconds(1.0, true);
    EXPECT_FALSE(Tool("Saw")->IsHolded());
    EXPECT_FALSE(Box()->CanClose);
    EXPECT_FALSE(Shut()) << "shut with the saw on its lid";
    StepSeconds(2.0, true);
    EXPECT_FALSE(Shut()) << "no second try without a placement";

    Carry("Saw", Slot(1), 0.6);
    EXPECT_TRUE(Box()->CanClose) << "the saw left the lid";
    EXPECT_FALSE(Shut()) << "shut before its half second";
    StepSeconds(0.4, true);
    EXPECT_TRUE(Shut());
    ExpectWin();
}

TEST_F(ToolboxPuzzleTest, TakingAToolOutDoesNotStopADueClose) {
    Open();
    PackAllBut(-1);
    // Out and held away from the lid, over the bench, while the check comes.
    finger.Press(At("Pliers"));
    finger.MoveTo({0, -6.0f, 0}, 3);
    finger.Hold(30);
    EXPECT_TRUE(Shut());
    finger.Release();
    ExpectWin();
}

TEST_F(ToolboxPuzzleTest, AMissingToolboxIsLoggedWithTheLevel) {
    ASSERT_TRUE(LoadLevel(kLevel, [] {
        BuildToolboxPuzzleScene();
        engine::FindObjectOfType<ToolboxPuzzleController>()->_toolbox = nullptr;
    }));
    Step();
    EXPECT_TRUE(log().Contains("Level41: ToolboxPuzzle: _toolbox is not set"));
    FirstTouch();
    PackAllBut(-1);
    StepSeconds(1.0, true);
    EXPECT_FALSE(game()->IsFinished());
}

}  // namespace
