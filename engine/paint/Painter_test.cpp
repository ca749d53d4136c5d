#include "engine/paint/Painter.h"

#include <vector>

#include "engine/paint/PaintFixture.h"

namespace paint_test {
namespace {

using PainterTest = PaintFixture;

// Moves its object by a fixed step in its Update (default order), as a finger drag does.
class Mover : public Component {
public:
    Vector3 step;
    void Update() override { transform()->SetPosition(transform()->position() + step); }
};

class HitCounter : public Component, public IHitPoint {
public:
    int hits = 0;
    Vector3 last;
    void HandleHitPoint(bool, int, float, int, const Vector3& position, const Quaternion&) override {
        ++hits;
        last = position;
    }
};

TEST_F(PainterTest, PaintsWhereItIsOnlyWhileSwitchedOn) {
    PaintableTexture* layer = MakeLayer("Layer", Color::clear());
    Painter* brush = MakePainter({0, 0, 0}, 0.1f);  // 6.4 texels
    Step();
    EXPECT_EQ(At(layer, 32, 32), kRed);
    EXPECT_EQ(At(layer, 10, 10), kClear);
    int painted = CountWhere(layer, kRed);
    EXPECT_NEAR(painted, 3.14159 * 6.4 * 6.4, 12);

    brush->gameObject()->SetActive(false);
    brush->transform()->SetPosition({-0.3f, -0.3f, 0});
    Step(3);
    EXPECT_EQ(CountWhere(layer, kRed), painted);

    // Switched back on elsewhere: no line is drawn from where it was switched off.
    brush->transform()->SetPosition({0.25f, 0.25f, 0});
    brush->gameObject()->SetActive(true);
    Step();
    EXPECT_EQ(CountWhere(layer, kRed), 2 * painted);
    EXPECT_EQ(At(layer, 48, 48), kRed);
    EXPECT_EQ(At(layer, 40, 40), kClear);

    // A disabled brush component paints nothing either.
    brush->SetEnabled(false);
    brush->transform()->SetPosition({-0.3f, 0.3f, 0});
    Step();
    EXPECT_EQ(At(layer, 13, 51), kClear);
}

TEST_F(PainterTest, AFastDragLeavesAnUnbrokenLinePaintedInTheFrameItMoves) {
    PaintableTexture* layer = MakeLayer("Layer", Color::clear());
    Painter* brush = MakePainter({-0.4f, 0, 0}, 0.02f);  // about 1.3 texels: thinner than each frame's move
    auto* mover = brush->gameObject()->AddComponent<Mover>();
    mover->step = {0.2f, 0, 0};  // 12.8 texels a frame
    Step();
    // The mover ran first this frame, so the first stamp is already one step along.
    EXPECT_EQ(At(layer, 19, 32), kRed);
    EXPECT_EQ(At(layer, 6, 32), kClear);
    Step(3);
    for (int x = 20; x <= 57; ++x) EXPECT_EQ(At(layer, x, 32), kRed) << x;
}

TEST_F(PainterTest, PaintsOnlyLayersOfItsGroupThatTakePaint) {
    PaintableTexture* a = MakeLayer("A", Color::clear());
    PaintableTexture* b = MakeLayer("B", Color::clear());
    PaintableTexture* other = MakeLayer("Other", Color::clear());
    other->group = 1;
    auto* model = b->gameObject()->AddComponent<Paintable>();
    model->Deactivate();
    MakePainter({0, 0, 0}, 0.1f);
    Step();
    EXPECT_EQ(At(a, 32, 32), kRed);
    EXPECT_EQ(At(b, 32, 32), kClear);
    EXPECT_EQ(At(other, 32, 32), kClear);

    a->SetEnabled(false);
    a->Fill(Color::blue());  // the game's own fill still works on a disabled layer
    model->Activate();
    Step();
    EXPECT_EQ(At(a, 32, 32), Color32::From(Color::blue()));
    EXPECT_EQ(At(b, 32, 32), kRed);
}

TEST_F(PainterTest, MapsThroughTheLayersTransform) {
    PaintableTexture* layer = MakeLayer("Layer", Color::clear());
    layer->transform()->SetPosition({1, 1, 0});
    layer->transform()->SetLocalScale({2, 1, 1});
    layer->transform()->SetEulerAngles({0, 0, 90});
    // World (1, 1.5) is local (0.25, 0): texel (48, 32). A 0.1 radius is 3.2 texels across x, 6.4 along y.
    MakePainter({1, 1.5f, 0}, 0.1f);
    Step();
    EXPECT_EQ(At(layer, 48, 32), kRed);
    EXPECT_EQ(At(layer, 48, 37), kRed);
    EXPECT_EQ(At(layer, 52, 32), kClear);
    EXPECT_EQ(At(layer, 48, 40), kClear);
}

TEST_F(PainterTest, ErasesAndTakesANewDecalAndColourAtRunTime) {
    PaintableTexture* layer = MakeLayer("Layer", Color::red());
    Painter* brush = MakePainter({0, 0, 0}, 0.1f, Color::white(), BlendMode::Erase);
    Step();
    EXPECT_EQ(At(layer, 32, 32).a, 0);
    EXPECT_EQ(At(layer, 20, 32), kRed);

    brush->blend = BlendMode::Paint;
    brush->SetColor(Color::green());
    auto square = Texture2D::Create(1, 1, {255, 255, 255, 255});
    brush->SetDecal(square);
    Step();
    // The square decal fills the corners a disc would leave.
    EXPECT_EQ(At(layer, 26, 26), Color32::From(Color::green()));
}

TEST_F(PainterTest, HitReceiversHearEachPaintingFrameOncePerObject) {
    PaintableTexture* layer = MakeLayer("Layer", Color::clear());
    // A second layer on the same object: still one hit per frame.
    auto* second = layer->gameObject()->AddComponent<PaintableTexture>();
    second->sprite = layer->sprite;
    auto* hits = layer->gameObject()->AddComponent<HitCounter>();
    Painter* brush = MakePainter({0.1f, 0, 0}, 0.1f);
    Step(3);
    EXPECT_EQ(hits->hits, 3);
    EXPECT_FLOAT_EQ(hits->last.x, 0.1f);
    brush->transform()->SetPosition({3, 3, 0});  // off the layer: the stroke from inside still hits once
    Step();
    EXPECT_EQ(hits->hits, 4);
    Step(5);
    EXPECT_EQ(hits->hits, 4);
}

}  // namespace
}  // namespace paint_test
