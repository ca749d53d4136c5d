// The keyboard mended with the finger: the keyboard is scrolled sideways to reach its end places, every
// loose key pressed into its own place; then it centres, the camera zooms out to show it whole, the keys
// flash one by one and the level is won. Presses on keys, upright drags and the screen edges never scroll
// it too far or at all; a key fits only its own place.
#include <cmath>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "kit/ItemBox.h"
#include "minigames/cooking-and-puzzles/KeyboardPuzzle/Keyboard.h"
#include "minigames/cooking-and-puzzles/KeyboardPuzzle/KeyboardPuzzleController.h"
#include "minigames/cooking-and-puzzles/KeyboardPuzzle/KeyboardPuzzleScene.h"
#include "tests/support/LevelFixture.h"
#include "ui/GameplayPanel.h"
#include "ui/SettingPopup.h"

namespace {

using namespace Games::KeyboardPuzzle;
using engine::Vector3;
using Games::Common::Item;

constexpr int kLevel = 49;
constexpr float kKeyboardY = 2.8f;
constexpr float kEdge = 5.4f;  // half the screen's width in world units
const char kKeys[] = "QTPAHL";
constexpr int kFlashingKeys = 19;

class KeyboardPuzzleTest : public testing_support::LevelFixture {
protected:
    void TearDown() override {
        engine::Screen::Reset();
        LevelFixture::TearDown();
    }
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
    static Keyboard* Board() { return engine::FindObjectOfType<Keyboard>(); }
    static float BoardX() { return Board()->transform()->position().x; }
    static Item* Key(char letter) { return Object(std::string("Key") + letter)->GetComponent<Item>(); }
    // Where the key's place on the keyboard is now.
    static Vector3 Place(char letter) {
        auto* box = Board()->GetComponent<Games::Common::ItemBox>();
        return box->transform()->TransformPoint(
            box->_slots.at(static_cast<size_t>(Key(letter)->IndexSlots()[0])).position);
    }
    // A sideways drag across the keyboard, from x to x + dx, over `frames` frames.
    void Scroll(float x, float dx, int frames = 20, float dy = 0) {
        finger.Press(Vector3{x, kKeyboardY, 0});
        finger.MoveTo(Vector3{x + dx, kKeyboardY + dy, 0}, frames);
        finger.Release();
        Step();
    }
    // Scrolls until the key's place is on the screen, then presses the key into it.
    void PutBack(char letter) {
        for (int i = 0; i < 6 && Place(letter).x < -4.2f; ++i) Scroll(-3, 6);
        for (int i = 0; i < 6 && Place(letter).x > 4.2f; ++i) Scroll(3, -6);
        Carry(letter, Place(letter));
    }
    void Carry(char letter, Vector3 to) {
        finger.Drag(Key(letter)->transform()->position(), to, 12);
        StepSeconds(0.6, true);
    }
};

TEST_F(KeyboardPuzzleTest, PlayedToItsWin) {
    Open();
    EXPECT_TRUE(Screenshot("keyboard_puzzle_start"));
    for (const char* k = kKeys; *k; ++k) {
        EXPECT_FALSE(game()->IsFinished()) << "won with " << *k << " still loose";
        PutBack(*k);
        EXPECT_TRUE(Key(*k)->IsHolded()) << *k;
    }
    ExpectWin();
    EXPECT_NEAR(BoardX(), 0, 1e-3) << "the keyboard centres itself";
    EXPECT_NEAR(engine::Camera::main()->orthographicSize, 18.6f * 1920 / 1080 * 0.5f, 1e-2)
        << "shows it whole";
    EXPECT_TRUE(Screenshot("keyboard_puzzle_win"));
    EXPECT_EQ(SavedStars(kLevel), 3);
    ExpectNoErrors();
}

TEST_F(KeyboardPuzzleTest, ScrollsOnlyBySidewaysDragsOnTheKeyboardAndStopsAtTheEdges) {
    Open();
    // It scrolls at 20 units a second while the finger moves sideways, whatever the finger's speed.
    constexpr float kStep = 20.0f / 60;
    struct Case {
        const char* what;
        float dx, dy;
        int frames, heldStill;
        float minX, maxX;  // where the keyboard is afterwards
    } cases[] = {
        {"six frames sideways, then held still", 2, 0, 6, 20, 6 * kStep - 0.01f, 6 * kStep + 0.01f},
        {"a mostly upright drag", 0.05f, 2.5f, 20, 0, 6 * kStep - 0.01f, 6 * kStep + 0.01f},
        {"a long drag right stops at the edge", 8, 0, 40, 0, kEdge, kEdge + kStep},
        {"a long drag left stops at the other", -8, 0, 80, 0, -kEdge - kStep, -kEdge},
        {"and goes no further", -8, 0, 40, 0, -kEdge - kStep, -kEdge},
    };
    for (const Case& c : cases) {
        finger.Press(Vector3{0, kKeyboardY, 0});
        finger.MoveTo(Vector3{c.dx, kKeyboardY + c.dy, 0}, c.frames);
        if (c.heldStill) finger.Hold(c.heldStill);
        finger.Release();
        Step();
        EXPECT_GE(BoardX(), c.minX) << c.what;
        EXPECT_LE(BoardX(), c.maxX) << c.what;
    }
    ExpectNoErrors();
}

TEST_F(KeyboardPuzzleTest, APressOnAKeyCarriesTheKeyAndNeverScrolls) {
    Open();
    PutBack('T');
    const float before = BoardX();
    // The loose key is carried over the keyboard and along it.
    finger.Press(Key('H')->transform()->position());
    finger.MoveTo(Vector3{-2, kKeyboardY, 0}, 10);
    finger.MoveTo(Vector3{3, kKeyboardY, 0}, 20);
    EXPECT_FLOAT_EQ(BoardX(), before);
    EXPECT_NEAR(Key('H')->transform()->position().x, 3, 0.1f) << "the key went with the finger";
    finger.Release();
    StepSeconds(0.6, true);
    EXPECT_FLOAT_EQ(BoardX(), before);
}

TEST_F(KeyboardPuzzleTest, AKeyFitsOnlyItsOwnPlace) {
    Open();
    struct Case {
        const char* what;
        char key;
        Vector3 to;
    } cases[] = {{"T on G's place, a fixed key", 'T', {0.9f, kKeyboardY - 0.85f, 0}},
                 {"T on H's place", 'T', Vector3{}},
                 {"T on the bare desk", 'T', {-4.0f, -8.4f, 0}},
                 {"T released half-way", 'T', {0, -1.0f, 0}}};
    cases[1].to = Place('H');
    for (const Case& c : cases) {
        Carry(c.key, c.to);
        EXPECT_FALSE(Key(c.key)->IsHolded()) << c.what;
    }
    PutBack('T');
    EXPECT_TRUE(Key('T')->IsHolded());
}

TEST_F(KeyboardPuzzleTest, PausedTheKeyboardDoesNotScroll) {
    Open();
    TapUI(panel()->_backButton.get());
    Step();
    ASSERT_EQ(state(), GameState::Pausing);
    const float before = BoardX();
    Scroll(-2, 4, 20);
    EXPECT_FLOAT_EQ(BoardX(), before);
    TapUI(dynamic_cast<SettingPopup*>(panel()->_pausePopup.get())->_closeButton.get());
    StepSeconds(0.5);
    ASSERT_EQ(state(), GameState::Playing);
    Scroll(-2, 4, 20);
    EXPECT_GT(BoardX(), before + 1.0f) << "and scrolls again once the game goes on";
}

TEST_F(KeyboardPuzzleTest, TheKeysFlashOneAfterAnotherThenTheLevelIsWon) {
    Open();
    for (const char* k = kKeys; *k; ++k) PutBack(*k);
    // From the first key turning grey to the win: 0.2 s per key.
    engine::SpriteRenderer* first = Key('Q')->GetComponent<engine::SpriteRenderer>();
    const engine::Color white = first->color;
    ASSERT_TRUE(StepUntil([&] { return first->color.r < white.r - 0.01f; }, 600));
    double start = engine::Time::time();
    ASSERT_TRUE(StepUntilWin(600));
    EXPECT_NEAR(engine::Time::time() - start, 0.2 * kFlashingKeys, 0.1);
}

TEST_F(KeyboardPuzzleTest, OnAScreenThatShowsItWholeItNeverScrollsNorZooms) {
    engine::Screen::SetSize(1920, 1920);
    Open();
    const float size = engine::Camera::main()->orthographicSize;
    Scroll(-2, 4, 20);
    EXPECT_FLOAT_EQ(BoardX(), 0);
    for (const char* k = kKeys; *k; ++k) Carry(*k, Place(*k));
    ExpectWin(0.2 * kFlashingKeys * 60 + 30);
    EXPECT_FLOAT_EQ(engine::Camera::main()->orthographicSize, size);
}

TEST_F(KeyboardPuzzleTest, AKeyboardWithoutItsEndsIsLoggedAndNeverScrolls) {
    ASSERT_TRUE(LoadLevel(kLevel, [] {
        BuildKeyboardPuzzleScene();
        engine::FindObjectOfType<Keyboard>()->_rightPoint = nullptr;
    }));
    FirstTouch();
    Step(2);
    ExpectLog("Level49: the keyboard needs the main camera, _leftPoint and _rightPoint");
    Scroll(-2, 4, 20);
    EXPECT_FLOAT_EQ(BoardX(), 0);
}

}  // namespace
