/*
 * Checks a paintable layer by exact texel values. Tests make a layer with the fixture, change it
 * by stamps, fills, replacements or fades, then read single texels or count those of one colour.
 * The texture's version is the second thing watched: it is noted before a change and later used to
 * ask which rows moved since. The final test goes through a camera and the renderer, and compares
 * drawn pixels instead of texels.
 */
#include "engine/paint/PaintableTexture.h"

#include <cmath>

#include "engine/paint/PaintFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Shapes.h"

namespace paint_test {
namespace {

using PaintableTextureTest = PaintFixture;

// Each corner differs, so a flipped or swapped axis in resampling changes the texel a test reads;
// the half-clear corner shows how alphas multiply.
std::shared_ptr<Texture2D> Quadrants() {
    // 2×2: bottom-left red, bottom-right green, top-left blue, top-right half-clear white.
    auto t = Texture2D::Create(2, 2);
    t->SetPixel32(0, 0, {255, 0, 0, 255});
    t->SetPixel32(1, 0, {0, 255, 0, 255});
    t->SetPixel32(0, 1, {0, 0, 255, 255});
    t->SetPixel32(1, 1, {255, 255, 255, 128});
    return t;
}

TEST_F(PaintableTextureTest, StartsAsBaseTextureTimesBaseColourAndClearUsesTheCurrentBaseColour) {
    PaintableTexture* dirt = MakeLayer("Dirt", Color(1, 1, 1, 0.5f), 4);
    // Assigned after the layer was made, yet it must shape the starting content, so that content
    // may not be settled before this point.
    dirt->baseTexture = Quadrants();
    // Base alpha 0.5 gives 0.5 × 255 = 127.5, rounded to 128; over the half-clear corner it gives
    // 0.5 × 128 = 64.
    EXPECT_EQ(At(dirt, 0, 0), (Color32{255, 0, 0, 128}));
    EXPECT_EQ(At(dirt, 3, 3), (Color32{255, 255, 255, 64}));

    PaintableTexture* plain = MakeLayer("Plain", Color::clear(), 4);
    EXPECT_EQ(CountWhere(plain, kClear), 16);

    dirt->SetBaseColor(Color(0, 0, 1, 1));
    EXPECT_EQ(At(dirt, 0, 0), (Color32{255, 0, 0, 128}));  // the content waits for a fill
    // Clear fills with the base colour alone: the base texture is still set here, but all 16
    // texels turn plain blue.
    dirt->Clear();
    EXPECT_EQ(CountWhere(dirt, Color32{0, 0, 255, 255}), 16);
}

TEST_F(PaintableTextureTest, ReplaceResamplesTheTextureInTheTintOrFallsBackToTheBaseTexture) {
    PaintableTexture* layer = MakeLayer("Foam", Color::clear(), 4);
    layer->Replace(Quadrants(), Color(1, 1, 1, 1));
    // Texels 1 and 2 lie either side of the middle: centres 1.5 / 4 = 0.375 and 2.5 / 4 = 0.625
    // fall in source columns 0 and 1. The exact colours next to that seam require sampling without
    // blending neighbours.
    EXPECT_EQ(At(layer, 1, 1), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(At(layer, 2, 1), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(At(layer, 1, 2), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(At(layer, 3, 3), (Color32{255, 255, 255, 128}));

    // The new content overwrites the old instead of blending: the opaque red already at (0, 0)
    // would otherwise keep its alpha at 255.
    layer->Replace(Quadrants(), Color(0.5f, 1, 1, 0.5f));
    EXPECT_EQ(At(layer, 0, 0), (Color32{128, 0, 0, 128}));

    // No texture: the base texture in white; with no base texture either, the tint itself.
    layer->baseTexture = Texture2D::Create(1, 1, {10, 20, 30, 255});
    layer->Replace(nullptr);
    EXPECT_EQ(CountWhere(layer, Color32{10, 20, 30, 255}), 16);
    layer->baseTexture = nullptr;
    layer->Replace(nullptr, Color::red());
    EXPECT_EQ(CountWhere(layer, kRed), 16);
    EXPECT_GT(layer->texture()->version(), 1u);  // the renderer re-uploads
}

TEST_F(PaintableTextureTest, AStampChangesExactlyTheTexelsInsideItsEllipse) {
    PaintableTexture* layer = MakeLayer("Layer", Color::clear());
    unsigned before = layer->texture()->version();
    ASSERT_TRUE(layer->Stamp({{20.3f, 40.7f}, 6.5f, 3.2f}, kRed, BlendMode::Paint));
    int inside = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // A texel counts as inside when its centre, half a texel in, is within the ellipse. At
            // row 40, x = 26 gives dx = 6.2 / 6.5 = 0.95 and is in; x = 27 gives 7.2 / 6.5 = 1.11
            // and is out.
            float dx = (x + 0.5f - 20.3f) / 6.5f, dy = (y + 0.5f - 40.7f) / 3.2f;
            bool in = dx * dx + dy * dy <= 1.0f;
            inside += in;
            ASSERT_EQ(At(layer, x, y), in ? kRed : kClear) << x << "," << y;
        }
    // The ellipse's area is π × 6.5 × 3.2, about 65 texels; the floor keeps the loop above from
    // passing on an empty shape.
    EXPECT_GT(inside, 50);
    EXPECT_GT(layer->texture()->version(), before);

    // Over the edge: clipped, no harm. Wholly outside: nothing.
    EXPECT_TRUE(layer->Stamp({{0, 0}, 4, 4}, kRed, BlendMode::Paint));
    // This stamp spans x -24 to -16 and y 76 to 84, clear of the 64-texel layer on both axes.
    EXPECT_FALSE(layer->Stamp({{-20, 80}, 4, 4}, kRed, BlendMode::Paint));
    // The same stamp again changes nothing and says so.
    EXPECT_FALSE(layer->Stamp({{20.3f, 40.7f}, 6.5f, 3.2f}, kRed, BlendMode::Paint));
}

TEST_F(PaintableTextureTest, PaintAndEraseBlendByBrushAlpha) {
    struct Case {
        const char* what;
        Color32 start, brush;
        BlendMode mode;
        Color32 expected;
    };
    // With brush alpha 128 / 255 = 0.502, paint over opaque blue gives red 128 and blue 127 while
    // alpha stays 255. Over a clear texel the hidden colour has no weight, so the brush colour is
    // not darkened. Erase ignores the brush's colour and scales alpha only: 200 × 0.498 rounds to
    // 100.
    const Case cases[] = {
        {"opaque paint replaces", {0, 255, 0, 255}, {255, 0, 0, 255}, BlendMode::Paint, {255, 0, 0, 255}},
        {"half paint over clear keeps the brush colour",
         {0, 0, 0, 0},
         {255, 0, 0, 128},
         BlendMode::Paint,
         {255, 0, 0, 128}},
        {"half paint over opaque mixes",
         {0, 0, 255, 255},
         {255, 0, 0, 128},
         BlendMode::Paint,
         {128, 0, 127, 255}},
        {"clear brush paints nothing", {0, 0, 255, 255}, {255, 0, 0, 0}, BlendMode::Paint, {0, 0, 255, 255}},
        {"full erase clears alpha", {9, 8, 7, 255}, {0, 0, 0, 255}, BlendMode::Erase, {9, 8, 7, 0}},
        {"half erase halves alpha", {9, 8, 7, 200}, {255, 255, 255, 128}, BlendMode::Erase, {9, 8, 7, 100}},
    };
    for (const Case& c : cases) {
        // The start colour passes through a float Color, so values such as 9 or 200 must survive
        // the round trip; the untouched corner at (0, 0) checks that too.
        PaintableTexture* layer = MakeLayer("Layer", c.start.ToColor(), 8);
        // With radius 1, the centre of texel (4, 4) is 0.71 from the stamp's centre and so inside.
        layer->Stamp({{4, 4}, 1, 1}, c.brush, c.mode);
        EXPECT_EQ(At(layer, 4, 4), c.expected) << c.what;
        EXPECT_EQ(At(layer, 0, 0), c.start) << c.what;
    }
}

TEST_F(PaintableTextureTest, ADecalStampsItsShapeTimesTheBrushColour) {
    PaintableTexture* layer = MakeLayer("Layer", Color::clear(), 16);
    auto decal = Texture2D::Create(2, 1);
    decal->SetPixel32(1, 0, {255, 255, 255, 255});  // left half clear: only the right half paints
    layer->Stamp({{8, 8}, 4, 4}, {255, 0, 0, 255}, BlendMode::Paint, decal.get());
    // Centre 8 and radius 4 stretch the decal over texels 4 to 11 on both axes, so its two columns
    // meet at x = 8.
    for (int y = 4; y < 12; ++y) {
        for (int x = 4; x < 8; ++x) EXPECT_EQ(At(layer, x, y), kClear) << x << "," << y;
        for (int x = 8; x < 12; ++x) EXPECT_EQ(At(layer, x, y), kRed) << x << "," << y;
    }
    // 4 columns × 8 rows: the corners are painted too, so a decal takes the place of the disc and
    // is not cut by it.
    EXPECT_EQ(CountWhere(layer, kRed), 32);
}

TEST_F(PaintableTextureTest, FadeTweensTheMaterialAlphaOnGameTimeAfterItsDelay) {
    PaintableTexture* layer = MakeLayer("Layer", Color::white());
    int done = 0;
    // Target alpha, duration, delay, callback: the alpha should hold for 0.25 s, then fall to 0
    // over the next 0.5 s.
    layer->Fade(0.0f, 0.5f, 0.25f, [&] { ++done; });
    StepSeconds(0.25, true);
    EXPECT_NEAR(layer->materialColor().a, 1.0f, 0.04f);
    StepSeconds(0.25, true);
    EXPECT_NEAR(layer->materialColor().a, 0.5f, 0.05f);
    EXPECT_EQ(done, 0);
    // With game time stopped halfway through the fade, 60 frames must neither move the alpha nor
    // fire the callback.
    engine().SetTimeScale(0);
    Step(60);
    EXPECT_NEAR(layer->materialColor().a, 0.5f, 0.05f);
    EXPECT_EQ(done, 0);
    engine().SetTimeScale(1);
    // 0.25 s of the fade remains, so 0.3 s overshoots it: the alpha must land exactly on the
    // target, and the callback run once.
    StepSeconds(0.3, true);
    EXPECT_FLOAT_EQ(layer->materialColor().a, 0.0f);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(layer->materialColor().r, 1.0f);  // only the alpha moves

    // A second fade without a callback must not run the first one's again.
    layer->Fade(1.0f, 0.5f);
    StepSeconds(0.6, true);
    EXPECT_FLOAT_EQ(layer->materialColor().a, 1.0f);
    EXPECT_EQ(done, 1);
}

TEST_F(PaintableTextureTest, AFadeOfADestroyedLayerIsDroppedWithItsCallback) {
    PaintableTexture* layer = MakeLayer("Layer", Color::white());
    int done = 0;
    layer->Fade(0.0f, 0.2f, 0.0f, [&] { ++done; });
    // Lets the fade get under way before its object goes; a tween left running would reach for a
    // dead layer.
    Step(2);
    Object::Destroy(layer->gameObject());
    Step(30);
    EXPECT_EQ(done, 0);
}

TEST_F(PaintableTextureTest, ScriptedPaintCoversARectOrAnExactFraction) {
    PaintableTexture* layer = MakeLayer("Layer", Color::clear(), 10);
    // The rectangle is in fractions of the layer: half of 10 columns is x 0 to 4, over 10 rows,
    // hence 50 texels.
    layer->PaintRect(Rect(0, 0, 0.5f, 1), Color::red());
    EXPECT_EQ(CountWhere(layer, kRed), 50);
    EXPECT_EQ(At(layer, 4, 9), kRed);
    EXPECT_EQ(At(layer, 5, 0), kClear);

    layer->Clear();
    layer->PaintFraction(0.37f, Color::red());
    EXPECT_EQ(CountWhere(layer, kRed), 37);
    // Erasing takes the alpha to 0, which is enough for a texel to stop matching opaque red.
    layer->PaintFraction(1.0f, Color::red(), BlendMode::Erase);
    EXPECT_EQ(CountWhere(layer, kRed), 0);
}

TEST_F(PaintableTextureTest, StrokesMarkOnlyTheRowsTheyTouchedSoTheWindowUploadsJustThose) {
    PaintableTexture* layer = MakeLayer("Layer", Color::clear());
    Texture2D& tex = *layer->texture();
    // Rows come back as a half-open range, first row and one past the last; the -1 start values
    // would show up if nothing were written.
    auto rowsSince = [&](unsigned v) {
        int y0 = -1, y1 = -1;
        EXPECT_TRUE(tex.ChangedRowsSince(v, y0, y1));
        return std::pair(y0, y1);
    };
    unsigned v = tex.version();
    ASSERT_TRUE(layer->Stamp({{20.3f, 40.7f}, 6.5f, 3.2f}, kRed, BlendMode::Paint));
    auto [y0, y1] = rowsSince(v);
    // Every changed texel lies in the rows marked, and the rows marked are the stamp's.
    EXPECT_LE(y0, 38);
    // The stamp covers y 37.5 to 43.9, so it touches rows 38 to 43 and the range must reach 44;
    // the checks below allow one spare row on each side.
    EXPECT_GE(y1, 44);
    EXPECT_GE(y0, 37);
    EXPECT_LE(y1, 45);

    unsigned afterStamp = tex.version();
    // Height 0.25 from 0.5 up on 64 rows is rows 32 to 47. The stamp's rows lie within these, so
    // the union since the first version is the same range.
    layer->PaintRect(Rect(0, 0.5f, 1, 0.25f), Color::green());
    EXPECT_EQ(rowsSince(afterStamp), std::pair(32, 48));
    EXPECT_EQ(rowsSince(v), std::pair(32, 48));  // both changes together
    EXPECT_EQ(rowsSince(tex.version()), std::pair(0, 0));

    // A fill or a swap of the whole image marks all of it.
    unsigned beforeFill = tex.version();
    layer->Fill(Color::blue());
    EXPECT_EQ(rowsSince(beforeFill), std::pair(0, 64));
}

// The layer is drawn over its object's sprite, tinted by the material colour, until it is destroyed.
class PaintOverlayTest : public PaintFixture {
protected:
    void SetUp() override {
        PaintFixture::SetUp();
        Screen::Reset();
        auto* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        camera = cam->AddComponent<Camera>();
        // Black differs from both the sprite's blue and the paint's red, so a point where nothing
        // was drawn cannot pass for either.
        camera->backgroundColor = Color::black();
    }
    // Reads the pixel of the drawn frame under a world point, so a frame has to be stepped between
    // a change and this call.
    Color32 Drawn(Vector3 world) {
        Vector3 s = camera->WorldToScreenPoint(world);
        return RenderSystem::Get().DrawnFrame().At(static_cast<int>(s.x), static_cast<int>(s.y));
    }
    Camera* camera = nullptr;
};

TEST_F(PaintOverlayTest, APaintedLayerShowsOverItsSpriteFadesWithItsMaterialAndGoesWithIt) {
    GameObject* go = GameObject::Create("Plate");
    auto* renderer = go->AddComponent<SpriteRenderer>();
    ShapeSpec spec;
    spec.size = {1, 1};
    spec.color = Color::blue();
    renderer->sprite = MakeShapeSprite(spec);
    auto* layer = go->AddComponent<PaintableTexture>();
    layer->sprite = renderer->sprite;
    layer->baseColor = Color::clear();
    layer->width = layer->height = 16;
    // Painting happens before any frame has run, so the size and base colour it works from must be
    // set by now.
    layer->PaintRect(Rect(0, 0, 0.5f, 1), Color::red());  // the left half is painted
    Step();

    EXPECT_EQ(Drawn({-0.25f, 0, 0}), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(Drawn({0.25f, 0, 0}), (Color32{0, 0, 255, 255})) << "clear texels show the sprite";

    // A zero-length fade still gets frames to take effect. The red texels stay in the layer; only
    // the material alpha hides them.
    layer->Fade(0.0f, 0.0f);
    Step(2);
    EXPECT_EQ(Drawn({-0.25f, 0, 0}), (Color32{0, 0, 255, 255})) << "a faded layer no longer shows";

    // Destroyed at once, so the renderer's overlay list can be checked without another frame;
    // `layer` must not be used after this.
    Object::DestroyImmediate(layer);
    EXPECT_TRUE(renderer->overlays().empty());
}

}  // namespace
}  // namespace paint_test
