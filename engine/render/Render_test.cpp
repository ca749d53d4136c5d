// The camera's conversions, draw order, materials, the capture, and what the software renderer puts
// on screen.
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Shapes.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;

// The camera sees x in [-2.8125, 2.8125], y in [-5, 5] on a 1080x1920 screen: 192 pixels per unit.
class RenderTest : public testing_support::EngineFixture {
protected:
    // Screen size and sorting layers are shared by all tests, so both are reset before the scene
    // is built. The camera needs the MainCamera tag to be found by Camera::main, and stands at z
    // -10 so that objects at z 0 are 10 units in front of it.
    void SetUp() override {
        EngineFixture::SetUp();
        Screen::Reset();
        SortingLayers::Reset();
        auto* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->transform()->SetPosition({0, 0, -10});
        camera = go->AddComponent<Camera>();
        camera->backgroundColor = Color::black();
    }

    // Makes a square sprite centred on pos, size units wide. The colour goes into the shape's own
    // pixels, which leaves the renderer's tint and material free for a test to change.
    SpriteRenderer* Square(const std::string& name, Vector3 pos, Color c, float size = 1) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition(pos);
        auto* r = go->AddComponent<SpriteRenderer>();
        ShapeSpec spec;
        spec.size = {size, size};
        spec.color = c;
        r->sprite = MakeShapeSprite(spec);
        return r;
    }

    // The drawn colour at a world point.
    Color32 At(Vector3 world) {
        // Reads go through DrawnFrame, which keeps its pixels until the frame number changes. A
        // test must therefore call Step after changing the scene, or it sees the picture from an
        // earlier read. The casts drop the fraction, so the result is the pixel that contains the
        // point.
        Vector3 s = camera->WorldToScreenPoint(world);
        return RenderSystem::Get().DrawnFrame().At(static_cast<int>(s.x), static_cast<int>(s.y));
    }

    Camera* camera = nullptr;
};

// Alpha is 255 in each of these because the frame starts opaque and stays so under blending; a
// clear result comes only from captures that reach off the screen.
constexpr Color32 kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255};

// Each case is checked in both directions. The view is 10 units high over 1920 pixels, so one unit
// is 192 pixels: with the camera at (1, 2), the world point (1, 7, 5) is 5 units up, at 960 + 5 *
// 192 = 1920, and its depth is 5 + 10 = 15.
TEST_F(RenderTest, WorldAndScreenConvertWithTheOriginAtTheBottomLeft) {
    struct Case {
        Vector3 camPos;
        Vector3 world;
        Vector3 screen;  // z: distance in front of the camera
    } cases[] = {
        {{0, 0, -10}, {0, 0, 0}, {540, 960, 10}},         {{0, 0, -10}, {-2.8125f, -5, 0}, {0, 0, 10}},
        {{0, 0, -10}, {2.8125f, 5, 0}, {1080, 1920, 10}}, {{1, 2, -10}, {1, 2, 0}, {540, 960, 10}},
        {{1, 2, -10}, {1, 7, 5}, {540, 1920, 15}},
    };
    for (auto& c : cases) {
        camera->transform()->SetPosition(c.camPos);
        Vector3 s = camera->WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3) << c.world.x << "," << c.world.y;
        EXPECT_NEAR(s.y, c.screen.y, 1e-3);
        EXPECT_NEAR(s.z, c.screen.z, 1e-3);
        Vector3 back = camera->ScreenToWorldPoint(c.screen);
        EXPECT_NEAR(back.x, c.world.x, 1e-3);
        EXPECT_NEAR(back.y, c.world.y, 1e-3);
        EXPECT_NEAR(back.z, c.world.z, 1e-3);
    }
    // The last case left the camera at (1, 2); the corner checks below assume it is centred on the
    // origin.
    camera->transform()->SetPosition({0, 0, -10});
    // Depth 0 gives the camera's own plane; the screen corners map to the view's corners.
    Vector3 topLeft = camera->ScreenToWorldPoint({0, 1920, 0});
    EXPECT_NEAR(topLeft.x, -2.8125f, 1e-4);
    EXPECT_NEAR(topLeft.y, 5, 1e-4);
    EXPECT_NEAR(topLeft.z, -10, 1e-4);
    Vector3 rightMiddle = camera->ScreenToWorldPoint({1080, 960, 0});
    EXPECT_NEAR(rightMiddle.x, 2.8125f, 1e-4);
    EXPECT_NEAR(rightMiddle.y, 0, 1e-4);
}

// Shows that the main camera follows the current state: switching the component off drops it at
// once, and a tag given after the camera was added still counts.
TEST_F(RenderTest, MainCameraIsTheFirstEnabledOneTaggedMain) {
    EXPECT_EQ(Camera::main(), camera);
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    auto* other = GameObject::Create("Other")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), nullptr) << "an untagged camera is not the main one";
    other->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), other);
}

// Each pair lies on the same spot, so the colour at the origin tells which was drawn last. The key
// comparison is asked both ways round and must agree with the pixels. The camera looks from z -10,
// so the smaller z is the nearer one, and it wins only when layer and order are equal. Of two
// unknown layers, the later name is on top: Beta over Alpha.
TEST_F(RenderTest, DrawOrderFollowsLayerThenOrderThenNearnessAndSortingGroups) {
    struct Case {
        const char* what;
        const char* layerA;
        int orderA;
        float zA;
        const char* layerB;
        int orderB;
        float zB;
        bool aOnTop;
    } cases[] = {
        {"held item above loose ones", "SelectedItem", 0, 0, "DeselectedItem", 50, 0, true},
        {"loose above placed", "DeselectedItem", 0, 0, "Item", 9, 0, true},
        {"item above default", "Item", -5, 0, "Default", 100, -3, true},
        {"higher order in a layer", "Item", 2, 0, "Item", 1, 0, true},
        {"nearer z at equal order", "Item", 1, -0.5f, "Item", 1, 0, true},
        {"farther z at equal order", "Item", 1, 0.5f, "Item", 1, 0, false},
        {"unknown layers above the named ones", "Zeta", 0, 0, "SelectedItem", 100, 0, true},
        {"unknown layers by name", "Alpha", 0, 0, "Beta", 0, 0, false},
    };
    for (auto& c : cases) {
        auto* a = Square("A", {0, 0, c.zA}, Color::red());
        auto* b = Square("B", {0, 0, c.zB}, Color::blue());
        a->SetSortingLayerName(c.layerA), a->sortingOrder = c.orderA;
        b->SetSortingLayerName(c.layerB), b->sortingOrder = c.orderB;
        EXPECT_EQ(IsDrawnAbove(*a, *b), c.aOnTop) << c.what;
        EXPECT_EQ(IsDrawnAbove(*b, *a), !c.aOnTop) << c.what;
        // IsDrawnAbove answers from the components as they are now, but the pixel check needs a
        // new frame.
        Step();
        EXPECT_EQ(At({0, 0, 0}), c.aOnTop ? kRed : kBlue) << c.what;
        Object::Destroy(a->gameObject());
        Object::Destroy(b->gameObject());
        // Lets the destroyed pair go before the next case puts two more squares on the same spot.
        Step();
    }
}

TEST_F(RenderTest, ASortingGroupDrawsAsOneUnitAtItsOwnLayerAndOrder) {
    auto* group = GameObject::Create("Group");
    auto* sg = group->AddComponent<SortingGroup>();
    sg->SetSortingLayerName("Item");
    sg->sortingOrder = 1;
    auto* inner = Square("Inner", {0, 0, 0}, Color::red());
    inner->transform()->SetParent(group->transform());
    inner->SetSortingLayerName("SelectedItem");
    inner->sortingOrder = 100;
    auto* outside = Square("Outside", {0, 0, 0}, Color::blue());
    outside->SetSortingLayerName("Item");
    outside->sortingOrder = 2;
    // Against anything outside, the inner square counts as Item 1 and loses to Item 2. Its own
    // SelectedItem 100 would have won.
    EXPECT_TRUE(IsDrawnAbove(*outside, *inner)) << "the group's order 1 decides, not the child's 100";
    auto* sibling = Square("Sibling", {0, 0, 0}, Color::green());
    sibling->transform()->SetParent(group->transform());
    sibling->sortingOrder = 0;  // "Default" inside the group
    // Both belong to the same group, so here the children's own layers decide: SelectedItem over
    // Default.
    EXPECT_TRUE(IsDrawnAbove(*inner, *sibling)) << "inside the group the children sort by their own keys";
    DrawOrderKey key;
    // The group's object has no renderer of its own, yet it still gets a key through its
    // SortingGroup.
    ASSERT_TRUE(DrawOrderKeyOf(group, key));
    sg->SetEnabled(false);
    // With the group switched off, the inner square is back to its own SelectedItem 100 and beats
    // Item 2.
    EXPECT_TRUE(IsDrawnAbove(*inner, *outside));
}

// framesDrawn counts rasterised frames, not engine steps, so 30 steps without a read leave it at
// 0. At in the other tests is such a read, which is why none is used here before the first check.
TEST_F(RenderTest, HeadlessFramesNobodyReadsAreNotRasterised) {
    for (int i = 0; i < 20; ++i) Square("S", {0, 0, 0}, Color::red());
    Step(30);
    EXPECT_EQ(RenderSystem::Get().framesDrawn(), 0);
    RenderSystem::Get().DrawnFrame();
    RenderSystem::Get().DrawnFrame();
    EXPECT_EQ(RenderSystem::Get().framesDrawn(), 1) << "one frame, read twice, is drawn once";
    // The step changes the frame number, which makes the stored pixels out of date; the next read
    // then draws again.
    Step();
    RenderSystem::Get().DrawnFrame();
    EXPECT_EQ(RenderSystem::Get().framesDrawn(), 2);
}

// A capture of width 1080 starts at screen row floor(centreY) - 540, so texture row y shows screen
// row y + that start. For centre 100 the start is -440: texture row 439 is screen row -1 and
// clear, row 440 is screen row 0. For centre 1900 the start is 1360, and texture row 560 is the
// first one above the screen.
TEST_F(RenderTest, CaptureReadsAClampedSquareWithTransparentBlackOffScreen) {
    camera->backgroundColor = Color::blue();
    // 192 px per unit: a green square of 1 unit at the screen's centre covers x, y in [444, 636) and
    // [864, 1056).
    Square("Green", {0, 0, 0}, Color::green());
    Step();
    struct Case {
        float centreY;
        int x, y;  // texture pixel
        Color32 expected;
    } cases[] = {
        {960, 540, 540, kGreen},  // the square maps to the middle: screen y = 960 - 540 + 540
        {960, 10, 540, kBlue},        {960, 0, 0, kBlue},  // screen (0, 420)
        {960, 1079, 1079, kBlue},                          // screen (1079, 1499)
        {100, 5, 439, {0, 0, 0, 0}},                       // screen y = -1: below the screen
        {100, 5, 440, kBlue},                              // screen y = 0
        {1900, 5, 559, kBlue},                             // screen y = 1919, the top row
        {1900, 5, 560, {0, 0, 0, 0}},                      // screen y = 1920: above the screen
        {960.9f, 540, 540, kGreen},                        // the fraction of the centre is dropped
    };
    for (auto& c : cases) {
        auto tex = ScreenCapture::CaptureSquare(1080, c.centreY);
        ASSERT_TRUE(tex);
        EXPECT_EQ(tex->width(), 1080);
        EXPECT_EQ(tex->height(), 1080);
        EXPECT_EQ(tex->GetPixel32(c.x, c.y), c.expected)
            << "centre " << c.centreY << " at " << c.x << "," << c.y;
        // Destroying frees the pixels at once, while the shared pointer keeps the object itself
        // alive, so its width can still be asked for and is 0.
        Object::Destroy(tex.get());
        EXPECT_EQ(tex->width(), 0) << "a destroyed capture frees its pixels";
    }
    // The square's edges land on the right screen rows: row 864 is its first, 863 is background.
    auto tex = ScreenCapture::CaptureSquare(1080, 960);
    // 420 is the capture's first screen row, 960 - 540; subtracting it turns a screen row into a
    // texture row.
    EXPECT_EQ(tex->GetPixel32(540, 864 - 420), kGreen);
    EXPECT_EQ(tex->GetPixel32(540, 863 - 420), kBlue);
    // The same edge check for columns: half of 192 pixels left of 540 is 444, the first green
    // column. Texture row 500 is screen row 920, well inside the square's height.
    EXPECT_EQ(tex->GetPixel32(443, 500), kBlue);
    EXPECT_EQ(tex->GetPixel32(444, 500), kGreen);
}

// Clamping happens while drawing: 2.0 becomes 255, -1.0 becomes 0, and 0.5 * 255 = 127.5 rounds up
// to 128. The stored colour must stay as it was set, so code that reads it back gets 2.0 again.
TEST_F(RenderTest, ColoursAreClampedWhenDrawnAndKeptAsSet) {
    auto* r = Square("S", {0, 0, 0}, Color::white());
    r->color = Color(2.0f, -1.0f, 0.5f, 1.0f);
    Step();
    EXPECT_EQ(At({0, 0, 0}), (Color32{255, 0, 128, 255}));
    EXPECT_EQ(r->color.r, 2.0f);
    r->color = Color(1, 1, 1, -0.0333f);
    Step();
    EXPECT_EQ(At({0, 0, 0}), kBlack) << "negative alpha draws nothing";
}

TEST_F(RenderTest, TranslucentTexelsBlendOverWhatIsBelow) {
    camera->backgroundColor = Color::blue();
    // Columns of alpha 0, 128, 255, 128 repeated: clear, half, solid and half red texels side by side.
    auto tex = Texture2D::Create(8, 8);
    const uint8_t alphas[4] = {0, 128, 255, 128};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) tex->SetPixel32(x, y, {255, 0, 0, alphas[x % 4]});
    auto* go = GameObject::Create("Glass");
    auto* r = go->AddComponent<SpriteRenderer>();
    r->sprite = Sprite::Create(tex, Rect(0, 0, 8, 8), {0.5f, 0.5f}, 8);  // 1 unit: 24 px per texel
    Step();
    // An alpha of 128 leaves 127 parts of 255 of the background, so red over blue gives 128 red
    // and 127 blue. Alpha 0 must leave the blue untouched and alpha 255 must replace it fully.
    const Color32 expected[4] = {kBlue, {128, 0, 127, 255}, kRed, {128, 0, 127, 255}};
    // Samples the middle of each texel column: column 2 is at x = -0.5 + 2.5 / 8 = -0.1875. The
    // rows are all alike, so the height of the sample does not matter.
    for (int col = 0; col < 8; ++col)
        EXPECT_EQ(At({-0.5f + (col + 0.5f) / 8, 0, 0}), expected[col % 4]) << "column " << col;
    r->color = Color(1, 1, 1, 0.5f);  // tinted: the slow path must agree
    Step();
    // Column 2 is solid, so half tint makes its alpha 127.5, rounded to 128, and the blend must
    // match the half-clear texels above to the last bit.
    EXPECT_EQ(At({-0.5f + 2.5f / 8, 0, 0}), (Color32{128, 0, 127, 255}));
}

// The card is 1 unit wide and split at x = 0, so points a quarter unit to either side show which
// half landed where. Each pose is set absolutely, and whatever the previous one changed is put
// back before the next.
TEST_F(RenderTest, FullThreeDPosesProjectFlat) {
    // Left half red, right half blue.
    auto tex = Texture2D::Create(100, 100, {0, 0, 255, 255});
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 50; ++x) tex->SetPixel32(x, y, kRed);
    auto sprite = Sprite::Create(tex, Rect(0, 0, 100, 100));
    auto* go = GameObject::Create("Card");
    auto* r = go->AddComponent<SpriteRenderer>();
    r->sprite = sprite;
    const Vector3 left{-0.25f, 0, 0}, right{0.25f, 0, 0};
    Step();
    EXPECT_EQ(At(left), kRed);
    EXPECT_EQ(At(right), kBlue);

    // Half a turn about y sends x to -x and shows the card's back, which must be drawn and not
    // dropped.
    go->transform()->SetLocalEulerAngles({0, 180, 0});
    Step();
    EXPECT_EQ(At(left), kBlue) << "a y turn of 180 mirrors";
    EXPECT_EQ(At(right), kRed);

    // A quarter turn about z sends (x, y) to (-y, x), so the red point (-0.25, 0) ends at (0,
    // -0.25).
    go->transform()->SetLocalEulerAngles({0, 0, 90});
    Step();
    EXPECT_EQ(At({0, -0.25f, 0}), kRed) << "a quarter turn puts the left half at the bottom";
    EXPECT_EQ(At({0, 0.25f, 0}), kBlue);
    go->transform()->SetLocalEulerAngles({0, 0, 30});
    Step();
    // The two points are given in the card's own space and carried through the same transform, so
    // they stay in their halves at any angle.
    Vector3 leftOfCentre = go->transform()->TransformPoint({-0.3f, 0.1f, 0});
    Vector3 rightOfCentre = go->transform()->TransformPoint({0.3f, -0.1f, 0});
    EXPECT_EQ(At(leftOfCentre), kRed);
    EXPECT_EQ(At(rightOfCentre), kBlue);

    go->transform()->SetLocalEulerAngles({0, 0, 0});
    go->transform()->SetLocalScale({-1, 1, 1});
    Step();
    EXPECT_EQ(At(left), kBlue) << "negative scale mirrors";

    go->transform()->SetLocalScale({1, 1, 1});
    r->flipX = true;
    Step();
    EXPECT_EQ(At(left), kBlue) << "flipX mirrors";

    r->flipX = false;
    go->transform()->SetLocalEulerAngles({60, 0, 0});  // cos 60 = 0.5: half as tall
    Step();
    // The card reaches 0.5 above its centre when flat and 0.5 * 0.5 = 0.25 when tipped by 60
    // degrees, so 0.2 is still on it and 0.3 is past its edge.
    EXPECT_EQ(At({-0.25f, 0.2f, 0}), kRed);
    EXPECT_EQ(At({-0.25f, 0.3f, 0}), kBlack);
    go->transform()->SetLocalEulerAngles({90, 0, 0});
    // At 90 degrees the projected height is practically zero; such a quad must leave the
    // background as it is.
    Step();
    EXPECT_EQ(At({-0.25f, 0, 0}), kBlack) << "edge-on draws nothing";
}

// The filled share is _FillAmount + 0.5, so -0.5 is empty and 0.5 is full. At 0 the surface lies
// at y = 0 of a cup from -1 to 1, which makes the low probe green and leaves the high one black.
TEST_F(RenderTest, ALiquidMaterialFillsFromTheBottomByItsFillAmount) {
    auto* r = Square("Cup", {0, 0, 0}, Color::white(), 2);
    auto liquid = std::make_shared<Material>(Material::kLiquidShader);
    r->SetMaterial(liquid);
    struct Case {
        float fill;
        Color32 low, high;  // y -0.9 and +0.9 inside the 2-unit cup
    } cases[] = {
        {-0.5f, kBlack, kBlack},
        {0.0f, kGreen, kBlack},
        {0.5f, kGreen, kGreen},
    };
    for (auto& c : cases) {
        r->material()->SetColor("_Color", Color::green());
        r->material()->SetFloat("_FillAmount", c.fill);
        Step();
        EXPECT_EQ(At({0, -0.9f, 0}), c.low) << c.fill;
        EXPECT_EQ(At({0, 0.9f, 0}), c.high) << c.fill;
    }
}

// The surface is level in the world and placed so that the right share of the vessel's area lies
// below it, whatever the tilt. For 300 degrees the 2-unit square's lowest corner is at y = -1.366,
// and the tip above it has area h * h / 0.866. A quarter of the area is 1, so h is 0.93 and the
// surface is at -0.435, between the probes at -0.6 and -0.3.
TEST_F(RenderTest, ALiquidKeepsItsSurfaceLevelAsTheVesselTilts) {
    auto* r = Square("Bottle", {0, 0, 0}, Color::white(), 2);
    r->SetMaterial(std::make_shared<Material>(Material::kLiquidShader));
    r->material()->SetColor("_Color", Color::green());
    struct Case {
        float angle, fill, scaleRotate;
        std::vector<Vector3> wet, dry;
    } cases[] = {
        // On its side half full: the lower half in the world, not the left or right half.
        {90, 0, 1, {{-0.7f, -0.5f, 0}, {0.7f, -0.5f, 0}}, {{-0.7f, 0.5f, 0}, {0.7f, 0.5f, 0}}},
        // Upside down a quarter full: the quarter nearest the ground, at the vessel's top.
        {180, -0.25f, 1, {{0, -0.75f, 0}}, {{0, -0.25f, 0}, {0, 0.75f, 0}}},
        // Turned 45 degrees half full: the lower half of the diamond.
        {45, 0, 1, {{0, -0.5f, 0}, {-1.2f, -0.1f, 0}}, {{0, 0.5f, 0}, {-1.2f, 0.1f, 0}}},
        // Tipped the other way: a quarter of the area lies below y = -0.435.
        {300, -0.25f, 1, {{0, -1.0f, 0}, {-0.2f, -0.6f, 0}}, {{0, -0.3f, 0}}},
        // _ScaleRotate scales the share drawn: half of half full.
        {0, 0, 0.5f, {{0, -0.6f, 0}}, {{0, -0.4f, 0}}},
    };
    for (auto& c : cases) {
        r->transform()->SetLocalEulerAngles({0, 0, c.angle});
        r->material()->SetFloat("_FillAmount", c.fill);
        // Scales the share, not the height above the centre: a half-full vessel with 0.5 holds a
        // quarter, so its surface drops from y = 0 to -0.5, between the last case's probes.
        r->material()->SetFloat("_ScaleRotate", c.scaleRotate);
        Step();
        // Each probe lies inside the tilted vessel, so a black one means no liquid there and not a
        // miss. In the 45 degree case |x| + |y| is 1.3, under the diamond's reach of 1.414.
        for (Vector3 p : c.wet) EXPECT_EQ(At(p), kGreen) << c.angle << " at " << p.x << "," << p.y;
        for (Vector3 p : c.dry) EXPECT_EQ(At(p), kBlack) << c.angle << " at " << p.x << "," << p.y;
    }
}

TEST(LevelSurface, SplitsTheQuadByArea) {
    ScreenQuad q = QuadOfRect(0, 0, 100, 200);
    EXPECT_NEAR(LevelSurfaceY(q, 0.25f), 50, 0.01);
    // An empty or full share gives an infinite level, so no row of pixels at the quad's edge can
    // fall on the wrong side through rounding.
    EXPECT_EQ(LevelSurfaceY(q, 0), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(LevelSurfaceY(q, 1), std::numeric_limits<float>::infinity());
    // A diamond of diagonal 2: half its area lies below its middle, an eighth below a quarter of its height.
    ScreenQuad d{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
    EXPECT_NEAR(LevelSurfaceY(d, 0.5f), 0, 1e-3);
    // The diamond's area is 2, so an eighth is 0.25. Up from the bottom corner the width is twice
    // the height, giving an area of h * h, so h is 0.5 and the level is -1 + 0.5 = -0.5.
    EXPECT_NEAR(LevelSurfaceY(d, 0.125f), -0.5f, 1e-3);
}

TEST_F(RenderTest, OwnMaterialsAreSeparateAndSharedOnesReachEveryUser) {
    auto* a = Square("A", {-1, 0, 0}, Color::white());
    auto* b = Square("B", {1, 0, 0}, Color::white());
    // Asking for material() gives this renderer an instance of its own, so the colour set here
    // must reach neither the other square nor the default material.
    a->material()->SetColor(Color::red());
    Step();
    EXPECT_EQ(At({-1, 0, 0}), kRed);
    EXPECT_EQ(At({1, 0, 0}), (Color32{255, 255, 255, 255})) << "an own instance leaves the default alone";
    EXPECT_EQ(Material::Default()->color(), Color::white());

    auto shared = std::make_shared<Material>();
    // This replaces the red instance made above; were it still in use, the first square would not
    // turn blue below.
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    shared->SetColor(Color::blue());
    Step();
    EXPECT_EQ(At({-1, 0, 0}), kBlue);
    EXPECT_EQ(At({1, 0, 0}), kBlue);
}

TEST_F(RenderTest, OverlaysDrawOverTheSpriteAndFollowTheirPixels) {
    auto* r = Square("Board", {0, 0, 0}, Color::red(), 2);
    auto paint = Texture2D::Create(20, 20);  // clear
    r->AddOverlay(paint);
    r->AddOverlay(paint);
    // The same texture added twice is kept once.
    EXPECT_EQ(r->overlays().size(), 1u);
    Step();
    // The overlay is still clear here, so the red sprite shows through.
    EXPECT_EQ(At({0.5f, 0.5f, 0}), kRed);
    // Overlay texel (15, 15) covers the sprite's upper right quarter's middle.
    paint->SetPixel32(15, 15, kBlue);
    paint->Apply();
    Step();
    // The 20 texels span 2 units, 0.1 each, so texel 15 runs from -1 + 1.5 = 0.5 to 0.6 and 0.55
    // is its middle.
    EXPECT_EQ(At({0.55f, 0.55f, 0}), kBlue);
    EXPECT_EQ(At({-0.5f, -0.5f, 0}), kRed);
    r->RemoveOverlay(paint.get());
    Step();
    EXPECT_EQ(At({0.55f, 0.55f, 0}), kRed);
}

// One spec is reused for all three shapes, so what an earlier block set stays in place unless it
// is replaced. Shapes are made at 100 pixels per unit: the 2 by 1 ellipse is 200 by 100 pixels,
// and pixel (2, 2) is in a corner outside its curve.
TEST_F(RenderTest, PlaceholderShapesAndLabels) {
    ShapeSpec spec;
    spec.kind = ShapeKind::Ellipse;
    spec.size = {2, 1};
    spec.color = Color::red();
    auto ellipse = MakeShapeSprite(spec);
    EXPECT_EQ(ellipse->texture->width(), 200);
    EXPECT_EQ(ellipse->texture->height(), 100);
    EXPECT_EQ(ellipse->texture->GetPixel32(100, 50), kRed);
    EXPECT_EQ(ellipse->texture->GetPixel32(2, 2).a, 0) << "outside the ellipse is clear";
    EXPECT_FALSE(ellipse->outline.empty());

    spec.kind = ShapeKind::Polygon;
    spec.points = {{-1, -0.5f}, {1, -0.5f}, {0, 1}};  // a triangle around the pivot
    auto tri = MakeShapeSprite(spec);
    // The picture is sized from the points, not from spec.size: x from -1 to 1 gives 200 pixels
    // and y from -0.5 to 1 gives 150, where the size left over from the ellipse would give 100.
    EXPECT_EQ(tri->texture->width(), 200);
    EXPECT_EQ(tri->texture->height(), 150);
    // The pivot is where the points' origin falls in the picture: 0.5 units above the bottom of a
    // height of 1.5.
    EXPECT_NEAR(tri->pivot.y, 0.5f / 1.5f, 1e-5);
    // Pixel (100, 10) is the point (0, -0.4), inside the triangle near its base; (5, 140) is about
    // (-0.95, 0.9), beside its top corner.
    EXPECT_EQ(tri->texture->GetPixel32(100, 10), kRed);
    EXPECT_EQ(tri->texture->GetPixel32(5, 140).a, 0);

    spec.kind = ShapeKind::Rectangle;
    spec.label = "Soap";
    spec.labelColor = Color::white();
    auto labelled = MakeShapeSprite(spec);
    int white = 0;
    // The rectangle is red with no green in it, so a high green value can only come from the white
    // label.
    for (Color32 c : labelled->texture->GetPixels32()) white += c.g > 200;
    EXPECT_GT(white, 50) << "the label is drawn in its colour";
}

TEST_F(RenderTest, LineRenderersDrawQuadsBetweenTheirPoints) {
    auto* line = GameObject::Create("Cable")->AddComponent<LineRenderer>();
    line->SetPosition(0, {-1, 0, 0});
    line->SetPosition(1, {1, 0, 0});
    // A width of 0.2 reaches 0.1 to each side of the line, so the probe at y 0.15 misses it.
    line->startWidth = line->endWidth = 0.2f;
    line->startColor = Color::red();
    line->endColor = Color::blue();
    Step();
    // The colour runs from start to end.
    EXPECT_GT(At({-0.9f, 0, 0}).r, 200);
    EXPECT_LT(At({-0.9f, 0, 0}).b, 60);
    EXPECT_GT(At({0.9f, 0, 0}).b, 200);
    EXPECT_EQ(At({0, 0.15f, 0}), kBlack);
    EXPECT_EQ(At({1.2f, 0, 0}), kBlack);
}

// Switching the object off and on starts the effect afresh, and playCalls counts both of these
// starts. Neither running out nor being switched off counts as a stop: only the call to Stop does,
// so stopCalls is 1.
TEST_F(RenderTest, ParticlesPlayStopAndRestartWhenSwitchedOn) {
    auto* go = GameObject::Create("Smoke");
    auto* fx = go->AddComponent<ParticleSystem>();
    fx->duration = 0.5f;
    EXPECT_TRUE(fx->isPlaying()) << "play on enable";
    StepSeconds(0.6, true);
    EXPECT_FALSE(fx->isPlaying()) << "a one-shot ends after its duration";
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_TRUE(fx->isPlaying());
    EXPECT_EQ(fx->playCalls(), 2);
    fx->Stop();
    EXPECT_FALSE(fx->isPlaying());
    EXPECT_EQ(fx->stopCalls(), 1);
    fx->loop = true;
    fx->Play();
    // Four durations long, so an effect that ignored loop would have ended by now.
    StepSeconds(2, true);
    EXPECT_TRUE(fx->isPlaying());
    EXPECT_EQ(fx->particleCount(), 0) << "headless keeps time only";
}

TEST_F(RenderTest, AHeadlessScreenshotShowsTheScene) {
    // Set before Step, because the size is read when the frame is recorded. 640 pixels over 10
    // units give 64 per unit.
    Screen::SetSize(360, 640);  // 64 px per unit
    camera->backgroundColor = Color::blue();
    Square("Red", {0, 3, 0}, Color::red());
    Square("Green", {-2, -4, 0}, Color::green());
    Step();
    auto path = (std::filesystem::temp_directory_path() / "render_test_shot.png").string();
    ASSERT_TRUE(ScreenCapture::CaptureScreenshot(path));
    auto shot = Texture2D::Load(path);
    // Removed before the checks on the picture, so a failed one leaves no file behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), 360);
    EXPECT_EQ(shot->height(), 640);
    // The file is written top row first and loaded with row 0 at the bottom again, so 3 units up
    // is row 320 + 192 = 512. A missing flip on either side would put the red square in the lower
    // half.
    EXPECT_EQ(shot->GetPixel32(180, 320 + 3 * 64), kRed) << "near the top of the picture";
    EXPECT_EQ(shot->GetPixel32(180 - 2 * 64, 320 - 4 * 64), kGreen);
    EXPECT_EQ(shot->GetPixel32(180, 320), kBlue);
    EXPECT_EQ(shot->GetPixel32(5, 635), kBlue);
    Screen::Reset();
}

}  // namespace
