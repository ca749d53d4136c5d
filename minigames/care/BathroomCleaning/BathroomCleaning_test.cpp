// The bathroom cleaned with the finger: the mirror and the sink wiped with the tissue, the cabinet opened
// at its handle, the toiletries put away; the win comes at once or a second after the last wipe,
// whichever of the two was done last.
#include <string>
#include <vector>

#include "engine/paint/ChangeCounter.h"
#include "kit/ItemBox.h"
#include "minigames/care/BathroomCleaning/BathroomCleaningController.h"
#include "content/LevelScene.h"
#include "tests/support/LevelFixture.h"

namespace {

using namespace Games::BathroomCleaning;
using engine::Vector3;
using Games::Common::Item;
using Games::Common::ItemBox;

// Plays the level by finger. The helpers look objects up by name when called, and the wiping and
// dragging ones then step time past the 0.5 s tweens, so a test can chain them without meeting an
// object still on its way.
class BathroomCleaningTest : public testing_support::LevelFixture {
protected:
    void Open() {
        ASSERT_TRUE(LoadLevel(19));
        FirstTouch();
        ASSERT_EQ(state(), GameState::Playing);
    }
    BathroomCleaningController* level() const { return engine::FindObjectOfType<BathroomCleaningController>(); }
    static engine::GameObject* Object(const std::string& name) {
        engine::GameObject* go = engine::FindGameObject(name);
        if (!go) ADD_FAILURE() << "no active object " << name;
        return go;
    }
    static Vector3 At(const std::string& name) {
        engine::GameObject* go = Object(name);
        return go ? go->transform()->position() : Vector3{};
    }
    static Vector3 Slot(const std::string& box, int index) {
        engine::GameObject* go = Object(box);
        if (!go) return {};
        auto* b = go->GetComponent<ItemBox>();
        return b->transform()->TransformPoint(b->_slots.at(static_cast<size_t>(index)).position);
    }
    // Rows back and forth over a surface with the tissue, `rows` of them from the bottom edge up.
    void Wipe(Vector3 centre, float halfWidth, float halfHeight, int rows, bool release = true) {
        std::vector<Vector3> path;
        for (int i = 0; i < rows; ++i) {
            // The divisor stays 5 whatever rows is, so fewer rows cover only the lower part
            // instead of spreading out. On the mirror, with centre y 3.9 and half height 1.9, six
            // rows run from 2.0 to 5.8 in steps of 0.76; two rows stop at 2.76.
            float y = centre.y - halfHeight + 2 * halfHeight * static_cast<float>(i) / 5.0f;
            // Odd rows run right to left, so that the path snakes without a stroke across the
            // surface between rows.
            path.push_back({centre.x + (i % 2 ? halfWidth : -halfWidth), y, 0});
            path.push_back({centre.x + (i % 2 ? -halfWidth : halfWidth), y, 0});
        }
        finger.Press(At("Tissue"));
        finger.MoveTo(path.front(), 10);
        finger.DragAlong(path, 16 * static_cast<int>(path.size()));
        if (release) {
            finger.Release();
            // Longer than the 0.5 s the tissue takes to slide home, so the next wipe can pick it
            // up there.
            StepSeconds(0.6, true);
        }
    }
    void WipeMirror() { Wipe(At("Mirror"), 2.7f, 1.9f, 6); }
    void WipeSink() { Wipe(At("Sink"), 2.9f, 1.1f, 6); }
    void PutAway() {
        // The cabinet takes items only when open, so this comes before the first drag. It stays
        // open afterwards, and a mirror wiped after PutAway is wiped while its door and dirt are
        // not drawn.
        finger.Tap(At("Handle"));
        StepSeconds(0.2, true);
        const char* cabinet[] = {"Brush", "Cup", "Comb"};
        for (int i = 0; i < 3; ++i) DragTo(cabinet[i], Slot("Cabinet", i));
        DragTo("Soap", Slot("SoapDish", 0));
    }
    void DragTo(const std::string& name, Vector3 to) {
        finger.Drag(At(name), to, 12);
        StepSeconds(0.6, true);
    }
    bool AllLocked() const {
        for (auto& i : level()->_items)
            if (i->GetComponent<engine::FingerSelectable>()->enabled()) return false;
        return true;
    }
};

TEST_F(BathroomCleaningTest, PlayedToItsWin) {
    Open();
    EXPECT_TRUE(Screenshot("bathroom_cleaning_start"));
    WipeMirror();
    EXPECT_TRUE(level()->IsMirrorCleaned());
    EXPECT_FALSE(level()->IsSinkCleaned());
    WipeSink();
    EXPECT_TRUE(level()->IsSinkCleaned());
    EXPECT_FALSE(game()->IsFinished()) << "won with the toiletries still out";
    // The soap settles last, after both surfaces have been checked clean, so OnItemHolded wins
    // without the one-second delay.
    PutAway();
    EXPECT_TRUE(AllLocked());
    ExpectWin();
    EXPECT_EQ(SavedStars(19), 3);
    ASSERT_TRUE(StepUntilResult());
    StepSeconds(2.0);
    EXPECT_TRUE(Screenshot("bathroom_cleaning_result"));
    ExpectNoErrors();
}

TEST_F(BathroomCleaningTest, ItemsAwayFirstWinASecondAfterTheCleaningCheck) {
    Open();
    PutAway();
    WipeMirror();
    // Keeps the finger down, so the check for the sink has not yet run and the moment of release
    // can be timed.
    Wipe(At("Sink"), 2.9f, 1.1f, 6, false);
    EXPECT_FALSE(game()->IsFinished());
    finger.Release();
    // This 0.5 s and the 0.7 s below fall on either side of the 1 s delay that CheckCleaned starts
    // on release.
    StepSeconds(0.5, true);
    EXPECT_TRUE(AllLocked()) << "the items stay selectable until the win";
    EXPECT_FALSE(game()->IsFinished()) << "won before the second had passed";
    StepSeconds(0.7, true);
    EXPECT_TRUE(game()->IsFinished());
    ExpectNoErrors();
}

TEST_F(BathroomCleaningTest, AHalfWipedSurfaceIsNotClean) {
    Open();
    PutAway();
    Wipe(At("Mirror"), 2.7f, 1.9f, 2);  // the bottom rows only
    WipeSink();
    // ReadCleaned switches a clean surface's counter object off and the lookup finds active
    // objects only, so finding the dirt shows that the mirror was not taken for clean.
    auto* mirrorDirt = engine::FindGameObject("MirrorDirt");
    ASSERT_NE(mirrorDirt, nullptr) << "the dirt counter went off though the mirror is not clean";
    EXPECT_LE(mirrorDirt->GetComponent<engine::ChangeCounter>()->Ratio(), kCleanRatio);
    EXPECT_FALSE(level()->IsMirrorCleaned());
    StepSeconds(1.5, true);
    EXPECT_FALSE(game()->IsFinished());
    ExpectNoErrors();
}

TEST_F(BathroomCleaningTest, TheCabinetTakesItemsOnlyWhileOpenAndTheTapRunsAndDrains) {
    Open();
    Vector3 start = At("Cup");
    DragTo("Cup", Slot("Cabinet", 0));
    EXPECT_FALSE(Object("Cup")->GetComponent<Item>()->IsHolded()) << "went through the closed door";
    EXPECT_NEAR(At("Cup").y, start.y, 0.05f);
    finger.Tap(At("Handle"));
    StepSeconds(0.2, true);
    DragTo("Cup", Slot("Cabinet", 0));
    EXPECT_TRUE(Object("Cup")->GetComponent<Item>()->IsHolded());

    struct Case {
        bool on;
        float level;
    } taps[] = {{false, 0}, {true, 1}};
    // The water has run since Sink::Start, so the first tap drains it to 0 and the second fills it
    // to 1. The 1.1 s outlast both the 0.3 s drain and the 0.5 s rise.
    for (const Case& c : taps) {
        finger.Tap(At("Tap"));
        StepSeconds(1.1, true);
        EXPECT_EQ(level()->_sink->IsOn(), c.on);
        EXPECT_NEAR(Object("WaterMask")->transform()->localScale().y, c.level, 1e-3);
    }
    ExpectNoErrors();
}

// A scene without its pieces says what is missing, naming the level, and plays on without a crash.
TEST_F(BathroomCleaningTest, AnEmptySceneLogsWhatIsMissing) {
    ASSERT_TRUE(LoadLevel(19, [] {
        LevelScene::Create();
        // With no items and no tissue, nothing raises the events that lead to a win; the reports
        // expected below come from the controller's Start.
        engine::GameObject::Create("BathroomCleaningController")->AddComponent<BathroomCleaningController>();
    }));
    FirstTouch();
    finger.Tap(Vector3{0, 0, 0});
    StepSeconds(2.0, true);
    EXPECT_TRUE(log().Contains("Level19: BathroomCleaning: _sink is not set"));
    EXPECT_TRUE(log().Contains("Level19: BathroomCleaning: _mirror is not set"));
    EXPECT_FALSE(game()->IsFinished());
}

}  // namespace
