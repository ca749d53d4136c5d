// The juice made with the finger: fruit into the jar, the lid on, the plug in and the switch tapped; once
// blended the plug out and the lid off, the jar held over the cup pours by itself; the full cup takes the
// decorations and the straw, and the last of them wins. Anything out of order changes nothing.
#include <string>

#include "engine/input/FingerSelectable.h"
#include "kit/Item.h"
#include "kit/ItemBox.h"
#include "minigames/cooking-and-puzzles/FruitJuiceMaking/Blender.h"
#include "minigames/cooking-and-puzzles/FruitJuiceMaking/Bottle.h"
#include "minigames/cooking-and-puzzles/FruitJuiceMaking/Cup.h"
#include "minigames/cooking-and-puzzles/FruitJuiceMaking/FruitJuiceMakingController.h"
#include "minigames/cooking-and-puzzles/FruitJuiceMaking/StrawBox.h"
#include "tests/support/LevelFixture.h"

namespace {

using namespace Games::FruitJuiceMaking;
using engine::Vector3;
using Games::Common::Item;

constexpr int kLevel = 50;
const char* const kFruit[] = {"Orange", "Apple", "Banana"};
const char* const kDecor[] = {"Lemon", "Cherry", "Ice"};

// Plays the level by touch: the helpers look objects up by name, drag or tap them, then step time
// so that the movement has ended before anything is checked. They build on one another, with
// FillJar, LidOn, PlugIn and TapSwitch making up Blend. Open comes first in each test, since the
// lookups need a loaded level.
class FruitJuiceMakingTest : public testing_support::LevelFixture {
public:
    void Open() {
        ASSERT_TRUE(LoadLevel(kLevel));
        FirstTouch();
        ASSERT_EQ(state(), GameState::Playing);
    }
    // A missing name is recorded as a failure and null is returned. At and Piece use the result at
    // once, so they need a name that exists in the scene.
    static engine::GameObject* Object(const std::string& name) {
        engine::GameObject* go = engine::FindGameObject(name);
        if (!go) ADD_FAILURE() << "no object " << name;
        return go;
    }
    static Vector3 At(const std::string& name) { return Object(name)->transform()->position(); }
    static Item* Piece(const std::string& name) { return Object(name)->GetComponent<Item>(); }
    // A decoration, also once it is hidden in its place.
    static Item* Decor(const std::string& name) {
        for (auto& i : engine::FindObjectOfType<FruitJuiceMakingController>()->_items)
            if (i && i->gameObject()->name() == name) return i.get();
        ADD_FAILURE() << "no decoration " << name;
        return nullptr;
    }
    // Reached through the dispenser's own reference, as the straw is inactive until it is drawn.
    static Item* Straw() { return engine::FindObjectOfType<StrawBox>()->_item.get(); }
    static Bottle* Jar() { return engine::FindObjectOfType<Bottle>(); }
    static Cup* TheCup() { return engine::FindObjectOfType<Cup>(); }
    // Anywhere on the cup will do: each piece has one place on it.
    static Vector3 CupMiddle() { return TheCup()->transform()->position(); }
    // Moves the finger in 14 steps, then runs the level for the settle time, so that a piece has
    // snapped into place or slid back before the test looks at it.
    void Carry(Vector3 from, Vector3 to, double settle = 0.6) {
        finger.Drag(from, to, 14);
        StepSeconds(settle, true);
    }
    void Carry(const std::string& piece, Vector3 to) { Carry(At(piece), to); }

    void FillJar() {
        for (const char* f : kFruit) Carry(f, At("Jar"));
    }
    void LidOn() { Carry("Lid", At("JarTop")); }
    void LidOff() { Carry("Lid", {-3.4f, 4.6f, 0}); }
    void PlugIn() { Carry("Plug", At("Socket")); }
    void PlugOut() { Carry("Plug", {-3.6f, -5.6f, 0}); }
    void TapSwitch() {
        finger.Tap(At("Switch"));
        StepSeconds(0.6, true);
    }
    // Leaves the lid and the plug on, so LidOff and PlugOut must both follow before the jar can be
    // lifted.
    void Blend() {
        FillJar();
        LidOn();
        PlugIn();
        TapSwitch();
        ASSERT_TRUE(StepUntil([] { return Jar()->IsBlended(); }, 600)) << "the blending never ended";
        StepSeconds(0.7, true);  // the switch turns back and frees the plug and the lid
    }
    bool JarLiftable() const { return Object("Jar")->GetComponent<engine::FingerSelectable>()->enabled(); }
    // Lifts the jar and holds its spout over the cup, moving a little, as a player would.
    void HoldJarOverCup() {
        // The finger is still down when this returns; the caller has to release it.
        finger.Press(At("Jar"));
        finger.MoveTo(kCupAbove(), 14);
        StepSeconds(0.35, true);  // it has tilted
        finger.MoveTo(kCupAbove() + Vector3{0.1f, 0, 0}, 4);
    }
    static Vector3 kCupAbove() { return TheCup()->transform()->position() + Vector3{-0.9f, 2.4f, 0}; }
    // Lets go at once and only then waits for the cup, so the pour has to run on without the
    // finger. Needs a blended jar with the lid and the plug off.
    void Pour() {
        HoldJarOverCup();
        finger.Release();
        ASSERT_TRUE(StepUntil([] { return TheCup()->IsFull(); }, 900)) << "the cup never filled";
        StepSeconds(0.5, true);
    }
    void DrawStrawTo(Vector3 to) {
        // The straw sits on the dispenser's middle.
        finger.Drag(At("Straws"), to, 14);
        StepSeconds(0.6, true);
    }
};

TEST_F(FruitJuiceMakingTest, PlayedToItsWin) {
    Open();
    EXPECT_TRUE(Screenshot("fruit_juice_start"));
    Blend();
    EXPECT_TRUE(Screenshot("fruit_juice_blended"));
    LidOff();
    PlugOut();
    ASSERT_TRUE(JarLiftable());
    HoldJarOverCup();
    // The jar is still held here, so that the picture catches it pouring; the release comes after.
    StepSeconds(1.6, true);
    EXPECT_TRUE(Screenshot("fruit_juice_pouring"));
    finger.Release();
    ASSERT_TRUE(StepUntil([] { return TheCup()->IsFull(); }, 900));
    StepSeconds(0.6, true);
    EXPECT_TRUE(Jar()->IsPoured());
    EXPECT_FALSE(JarLiftable()) << "the jar is done for good";
    for (int i = 0; i < 3; ++i) {
        // Checked before each decoration and once more after the third, so a win that came ahead
        // of the straw would show.
        EXPECT_FALSE(game()->IsFinished());
        Carry(kDecor[i], CupMiddle());
        EXPECT_TRUE(Decor(kDecor[i])->IsHolded()) << kDecor[i];
        EXPECT_TRUE(Object(std::string(kDecor[i]) + "OnCup")->activeSelf())
            << kDecor[i] << " shows on the cup";
    }
    EXPECT_FALSE(game()->IsFinished());
    DrawStrawTo(CupMiddle());
    ExpectWin();
    EXPECT_TRUE(Screenshot("fruit_juice_win"));
    EXPECT_EQ(SavedStars(kLevel), 3);
    ExpectNoErrors();
}

TEST_F(FruitJuiceMakingTest, TheSwitchDoesNothingUntilTheJarIsFullLiddedAndPluggedIn) {
    Open();
    // Each row leaves out one of the three steps and does the other two.
    struct Case {
        const char* missing;
        bool fill, lid, plug;
    } cases[] = {
        {"the fruit", false, true, true}, {"the lid", true, false, true}, {"the plug", true, true, false}};
    for (const Case& c : cases) {
        // A fresh level for each row, or the pieces put in place for one case would still be there
        // for the next.
        ASSERT_TRUE(LoadLevel(kLevel));
        FirstTouch();
        if (c.fill) FillJar();
        if (c.lid) LidOn();
        if (c.plug) PlugIn();
        TapSwitch();
        // Gives a blending started by mistake some time to run before the jar is checked.
        StepSeconds(3.0, true);
        EXPECT_FALSE(Jar()->IsBlended()) << "without " << c.missing;
        // The switch must stay enabled, so that the player can add what is missing and tap again.
        EXPECT_TRUE(Object("Switch")->GetComponent<engine::FingerSelectable>()->enabled()) << c.missing;
    }
}

TEST_F(FruitJuiceMakingTest, FruitInTheJarStaysThere) {
    Open();
    FillJar();
    for (const char* f : kFruit) {
        // The drag starts from where the fruit lies now, so it tries to pull it back out.
        Carry(f, {0, -7.5f, 0});
        EXPECT_TRUE(Piece(f)->IsHolded()) << f << " came out of the full jar";
    }
    // The attempts must leave the jar usable: it still takes the lid and blends.
    LidOn();
    PlugIn();
    TapSwitch();
    EXPECT_TRUE(StepUntil([] { return Jar()->IsBlended(); }, 600));
}

TEST_F(FruitJuiceMakingTest, TheBlendedJarIsLiftedOnlyWithThePlugOutAndTheLidOff) {
    Open();
    struct Case {
        const char* order;
        bool lidFirst;
    } cases[] = {{"lid, then plug", true}, {"plug, then lid", false}};
    // Both orders are played, as taking off either one alone must not free the jar. With the lid
    // first, the jar is locked, still locked once the lid is off, and free only when the plug is
    // out too.
    for (const Case& c : cases) {
        ASSERT_TRUE(LoadLevel(kLevel));
        FirstTouch();
        Blend();
        EXPECT_FALSE(JarLiftable()) << c.order << ": both still on";
        if (c.lidFirst)
            LidOff();
        else
            PlugOut();
        EXPECT_FALSE(JarLiftable()) << c.order << ": one still on";
        if (c.lidFirst)
            PlugOut();
        else
            LidOff();
        EXPECT_TRUE(JarLiftable()) << c.order;
        // Putting the lid back locks it again.
        LidOn();
        EXPECT_FALSE(JarLiftable()) << c.order << ": lid back on";
    }
}

TEST_F(FruitJuiceMakingTest, AJarLetGoAwayFromTheCupGoesBackAndCanBeLiftedAgain) {
    Open();
    Blend();
    LidOff();
    PlugOut();
    // Read before the jar is first moved; both returns below are measured against it.
    const Vector3 home = At("Jar");
    Carry(At("Jar"), {0, -5.0f, 0}, 0.8);
    EXPECT_FALSE(Jar()->IsPoured());
    EXPECT_LT(Vector3::Distance(At("Jar"), home), 1e-3f);
    EXPECT_TRUE(JarLiftable());
    // The drop away from the cup must not use the jar up: the same jar still pours.
    Pour();
    EXPECT_TRUE(Jar()->IsPoured());
    StepSeconds(1.0, true);
    EXPECT_LT(Vector3::Distance(At("Jar"), home), 1e-3f) << "back after the pour";
    ExpectNoErrors();
}

// Also wins in the other order: here the straw goes in before the decorations, and the last
// decoration ends the level.
TEST_F(FruitJuiceMakingTest, TheCupTakesNothingUntilItIsFull) {
    Open();
    Carry("Lemon", CupMiddle());
    EXPECT_FALSE(Decor("Lemon")->IsHolded()) << "the empty cup took the lemon";
    DrawStrawTo(CupMiddle());
    EXPECT_FALSE(Straw()->IsHolded()) << "the empty cup took the straw";
    // The slide back takes 0.3 seconds and hides the straw when it ends, well inside the 0.6
    // seconds that DrawStrawTo waits.
    EXPECT_FALSE(Straw()->gameObject()->activeSelf()) << "the straw went back into the dispenser";
    Blend();
    LidOff();
    PlugOut();
    Pour();
    struct Case {
        const char* what;
        Vector3 to;
        bool placed;
    } straws[] = {{"the straw on the bare counter", {0, -4.5f, 0}, false},
                  {"the straw on the cup", {}, true}};
    straws[1].to = CupMiddle();
    // The miss has to come first: a placed straw disables the dispenser, so no other could be
    // drawn after it. Drawing again after the miss also shows that a returned straw leaves the
    // dispenser working.
    for (const Case& c : straws) {
        DrawStrawTo(c.to);
        EXPECT_EQ(Straw()->IsHolded(), c.placed) << c.what;
    }
    for (int i = 0; i < 3; ++i) Carry(kDecor[i], CupMiddle());
    ExpectWin();
}

}  // namespace
