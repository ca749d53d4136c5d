#include "engine/paint/ChangeCounter.h"

#include <cstdlib>
#include <random>

#include "engine/paint/PaintFixture.h"

namespace paint_test {
namespace {

class ChangeCounterTest : public PaintFixture {
protected:
    ChangeCounter* Count(PaintableTexture* layer) {
        auto* c = layer->gameObject()->AddComponent<ChangeCounter>();
        c->OnUpdated.Add([this] { ++events; });
        return c;
    }
    int events = 0;
};

std::shared_ptr<Texture2D> Pattern(int size, unsigned seed) {
    std::mt19937 rng(seed);
    auto t = Texture2D::Create(size, size);
    for (auto& p : t->pixels()) {
        unsigned v = rng();
        // Mostly flat colours so matches happen, with some noise and clear texels.
        uint8_t a = (v & 3) == 0 ? 0 : 255;
        p = {static_cast<uint8_t>((v >> 8) & 0x80), static_cast<uint8_t>((v >> 16) & 0x80), 0, a};
    }
    return t;
}

// An independent count: premultiplied channels off by more than the threshold.
int BruteDiffering(const Texture2D& layer, const std::vector<Color32>& reference, const Texture2D* mask,
                   float threshold, int* counted) {
    int n = 0, c = 0;
    for (int y = 0; y < layer.height(); ++y)
        for (int x = 0; x < layer.width(); ++x) {
            if (mask &&
                mask->GetPixelBilinear((x + 0.5f) / layer.width(), (y + 0.5f) / layer.height()).a < 0.5f)
                continue;
            ++c;
            Color a = layer.GetPixel(x, y),
                  b = reference[static_cast<size_t>(y) * layer.width() + x].ToColor();
            float d = std::max({std::abs(a.a - b.a), std::abs(a.r * a.a - b.r * b.a),
                                std::abs(a.g * a.a - b.g * b.a), std::abs(a.b * a.a - b.b * b.a)});
            n += d > threshold + 1e-6f;
        }
    if (counted) *counted = c;
    return n;
}

TEST_F(ChangeCounterTest, GivesItsTrueRatioBeforeTheFirstStroke) {
    struct Case {
        const char* what;
        Color layerColor;
        Color32 uniformReference;  // as a 1×1 reference texture, unless clear
        bool halfReference;
        bool halfMask;
        float expected;
    };
    const Case cases[] = {
        {"full dirt against clean", Color(0.4f, 0.3f, 0.1f, 1), kClear, false, false, 1.0f},
        {"blank against clean", Color::clear(), kClear, false, false, 0.0f},
        {"clear texels match whatever colour they carry",
         Color(1, 0, 0, 0),
         {0, 255, 0, 0},
         false,
         false,
         0.0f},
        {"a plain colour reference", Color::red(), kRed, false, false, 0.0f},
        {"a reference texture matching half", Color::red(), kClear, true, false, 0.5f},
        {"masked to the differing half", Color::red(), kClear, true, true, 1.0f},
    };
    for (const Case& c : cases) {
        PaintableTexture* layer = MakeLayer(c.what, c.layerColor, 8);
        auto* counter = layer->gameObject()->AddComponent<ChangeCounter>();
        if (c.halfReference) {
            auto ref = Texture2D::Create(2, 1, Color32::From(Color::red()));
            ref->SetPixel32(1, 0, {0, 0, 255, 255});
            counter->SetReferenceTexture(ref);
        } else if (!(c.uniformReference == kClear)) {
            counter->SetReferenceTexture(Texture2D::Create(1, 1, c.uniformReference));
        }
        if (c.halfMask) {
            auto mask = Texture2D::Create(2, 1, {0, 0, 0, 0});
            mask->SetPixel32(1, 0, {0, 0, 0, 255});
            counter->SetMask(mask);
        }
        EXPECT_FLOAT_EQ(counter->Ratio(), c.expected) << c.what;
    }

    // A counter on an object that was never switched on counts on its first read.
    PaintableTexture* dirt = MakeLayer("Dirt", Color::black(), 8);
    GameObject* off = GameObject::Create("Off");
    off->SetActive(false);
    auto* idle = off->AddComponent<ChangeCounter>();
    idle->paintable = dirt;
    EXPECT_FLOAT_EQ(idle->Ratio(), 1.0f);

    // A layer set in the scene as the reference is captured when first counted, before any paint.
    GameObject* off2 = GameObject::Create("Off2");
    off2->SetActive(false);
    auto* cut = off2->AddComponent<ChangeCounter>();
    cut->paintable = dirt;
    cut->referencePaintable = dirt;
    off2->SetActive(true);
    EXPECT_FLOAT_EQ(cut->Ratio(), 0.0f);
    dirt->PaintFraction(0.5f, Color::white(), BlendMode::Erase);
    EXPECT_FLOAT_EQ(cut->Ratio(), 0.5f);
}

TEST_F(ChangeCounterTest, StampsKeepTheCountsExactAgainstAFullRecount) {
    PaintableTexture* layer = MakeLayer("Layer", Color::white(), 64);
    layer->baseTexture = Pattern(64, 1);
    auto refTex = Pattern(32, 2);  // another size: resampled
    auto mask = Texture2D::Create(4, 4, {0, 0, 0, 255});
    mask->SetPixel32(0, 0, {0, 0, 0, 0});
    mask->SetPixel32(3, 2, {0, 0, 0, 0});
    auto decal = Pattern(8, 3);

    auto* counter = Count(layer);
    counter->threshold = 0.2f;
    counter->SetReferenceTexture(refTex);
    counter->SetMask(mask);
    std::vector<Color32> reference(64 * 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) reference[y * 64 + x] = refTex->GetPixel32(x / 2, y / 2);

    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(-8, 72), rad(0.3f, 9);
    int counted = 0;
    for (int i = 0; i < 300; ++i) {
        Color32 colour{static_cast<uint8_t>(rng() & 0x80), static_cast<uint8_t>(rng() & 0x80), 0,
                       static_cast<uint8_t>((rng() % 3) * 127)};
        BlendMode mode = rng() % 3 == 0 ? BlendMode::Erase : BlendMode::Paint;
        layer->Stamp({{pos(rng), pos(rng)}, rad(rng), rad(rng)}, colour, mode,
                     rng() % 4 == 0 ? decal.get() : nullptr);
        if (i % 25 == 0 || i == 299) {
            int expected = BruteDiffering(*layer->texture(), reference, mask.get(), 0.2f, &counted);
            ASSERT_EQ(counter->differingTexels(), expected) << "after stamp " << i;
            ASSERT_EQ(counter->countedTexels(), counted);
        }
    }
    EXPECT_GT(counter->Ratio(), 0.05f);
    EXPECT_LT(counter->Ratio(), 0.95f);
}

TEST_F(ChangeCounterTest, RaisesOnceAFrameAndOnlyWhenTheLayerChanged) {
    PaintableTexture* layer = MakeLayer("Foam", Color::clear());
    auto* counter = Count(layer);
    MakePainter({0, 0, 0}, 0.1f);
    MakePainter({0.2f, 0, 0}, 0.1f);
    EXPECT_EQ(events, 0);  // the first count is not a change
    Step();
    EXPECT_EQ(events, 1);  // two brushes, one report
    float painted = counter->Ratio();
    EXPECT_GT(painted, 0.05f);
    Step(5);  // still brushes over paint they laid: nothing changes, nothing is reported
    EXPECT_EQ(events, 1);
    EXPECT_FLOAT_EQ(counter->Ratio(), painted);

    layer->Clear();
    EXPECT_FLOAT_EQ(counter->Ratio(), 0.0f);  // read at once
    Step();
    EXPECT_EQ(events, 2);  // the clear and the brushes repainting: one frame, one report
    layer->Fill(Color::red());
    Step();
    EXPECT_EQ(events, 3);  // the fill; the brushes' red over red changes nothing
    EXPECT_FLOAT_EQ(counter->Ratio(), 1.0f);
}

TEST_F(ChangeCounterTest, ASwitchedOffCounterKeepsItsLastRatioAndRecountsWhenBackOn) {
    PaintableTexture* layer = MakeLayer("Dirt", Color::black());
    GameObject* holder = GameObject::Create("Counter");
    auto* counter = holder->AddComponent<ChangeCounter>();
    counter->OnUpdated.Add([this] { ++events; });
    counter->SetPaintable(layer);
    EXPECT_FLOAT_EQ(counter->Ratio(), 1.0f);
    Step();
    EXPECT_EQ(events, 1);  // re-pointing is a recount
    events = 0;

    holder->SetActive(false);
    layer->PaintFraction(0.5f, Color::white(), BlendMode::Erase);
    MakePainter({0, 0, 0}, 0.2f, Color::white(), BlendMode::Erase);
    Step(2);
    EXPECT_FLOAT_EQ(counter->Ratio(), 1.0f);
    EXPECT_EQ(events, 0);

    holder->SetActive(true);
    int counted = 0;
    std::vector<Color32> clean(64 * 64, kClear);
    float expected = BruteDiffering(*layer->texture(), clean, nullptr, 0.1f, &counted) / float(counted);
    EXPECT_FLOAT_EQ(counter->Ratio(), expected);
    EXPECT_LT(expected, 0.5f);
    Step();
    EXPECT_EQ(events, 1);
}

TEST_F(ChangeCounterTest, TheReferenceCanBeReplacedOrASnapshotOfALayer) {
    PaintableTexture* hair = MakeLayer("Hair", Color::red(), 8);
    PaintableTexture* liquid = MakeLayer("Liquid", Color::clear(), 8);
    auto* counter = Count(hair);
    EXPECT_FLOAT_EQ(counter->Ratio(), 1.0f);

    counter->SetReferenceTexture(Texture2D::Create(1, 1, kRed));
    EXPECT_FLOAT_EQ(counter->Ratio(), 0.0f);
    counter->SetReferenceColor(Color(1, 1, 1, 0.5f));  // tints the reference: half-clear red is off
    EXPECT_FLOAT_EQ(counter->Ratio(), 1.0f);
    counter->SetReferenceColor(Color::white());
    counter->SetReferenceTexture(nullptr);  // back to clean
    EXPECT_FLOAT_EQ(counter->Ratio(), 1.0f);

    // Pointed at another layer, measured against clear: nothing on it yet.
    counter->SetPaintable(liquid);
    EXPECT_FLOAT_EQ(counter->Ratio(), 0.0f);
    liquid->PaintFraction(0.25f, Color::blue());
    EXPECT_FLOAT_EQ(counter->Ratio(), 0.25f);
    hair->Fill(Color::green());  // no longer watched
    EXPECT_FLOAT_EQ(counter->Ratio(), 0.25f);

    // Against a snapshot of a layer: later edits of that layer do not move the reference.
    counter->SetReferencePaintable(hair);  // all green
    EXPECT_FLOAT_EQ(counter->Ratio(), 1.0f);
    hair->Fill(Color::clear());
    EXPECT_FLOAT_EQ(counter->Ratio(), 1.0f);

    // Pointed at the measured layer's own state: nothing differs until it is painted again.
    counter->SetReferencePaintable(liquid);
    EXPECT_FLOAT_EQ(counter->Ratio(), 0.0f);
    liquid->Stamp({{7.5f, 7.5f}, 0.5f, 0.5f}, Color32::From(Color::green()), BlendMode::Paint);
    EXPECT_FLOAT_EQ(counter->Ratio(), 1.0f / 64);
    liquid->Fill(Color::red());
    counter->SetReferencePaintable(liquid);  // again, after a refill: a fresh snapshot
    EXPECT_FLOAT_EQ(counter->Ratio(), 0.0f);
    Step();
    EXPECT_EQ(events, 1);  // all of it in one frame
}

}  // namespace
}  // namespace paint_test
