/*
 * Runs the game's paint layer component against a real engine layer and change counter. The tests
 * call the component, step the engine's clock where a fade needs time, then read the result from
 * the layer's tint, its pixels or the counter's ratio. MakeFoam builds the usual object and keeps
 * the engine parts in the fixture for those checks.
 */
#include "core/PaintableTexture.h"

#include <gtest/gtest.h>

#include "engine/paint/Paint.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;
using testing_support::EngineFixture;

// Alpha reads through layer, so a test has to call MakeFoam or set layer itself first.
class GamePaintableTextureTest : public EngineFixture {
protected:
    // A 4×4 foam layer with its counter against clear, as cleaning scenes lay them.
    ::PaintableTexture* MakeFoam() {
        GameObject* go = GameObject::Create("Foam");
        layer = go->AddComponent<engine::PaintableTexture>();
        layer->width = layer->height = 4;
        layer->baseColor = Color::white();
        counter = go->AddComponent<engine::ChangeCounter>();
        return go->AddComponent<::PaintableTexture>();
    }
    float Alpha() const { return layer->materialColor().a; }

    engine::PaintableTexture* layer = nullptr;
    engine::ChangeCounter* counter = nullptr;
};

TEST_F(GamePaintableTextureTest, TakesTheLayerAndCounterOfItsObject) {
    ::PaintableTexture* foam = MakeFoam();
    EXPECT_EQ(foam->Paintable(), layer);
    EXPECT_EQ(foam->ChangeCounter(), counter);
}

TEST_F(GamePaintableTextureTest, HandsOutItsLayerAndCounterBeforeItWakes) {
    // As a scene builder sees it: the object is still asleep when its tools are given the counter.
    GameObject* go = GameObject::Create("Makeup");
    // Switched off before the components are added, so the getters are asked before Awake has
    // stored anything and must look the components up on the object.
    go->SetActive(false);
    auto* paintable = go->AddComponent<engine::PaintableTexture>();
    auto* count = go->AddComponent<engine::ChangeCounter>();
    auto* makeup = go->AddComponent<::PaintableTexture>();
    EXPECT_EQ(makeup->Paintable(), paintable);
    EXPECT_EQ(makeup->ChangeCounter(), count);
    // Waking fills the stored references, and the getter must still give the same counter.
    go->SetActive(true);
    EXPECT_EQ(makeup->ChangeCounter(), count);
}

TEST_F(GamePaintableTextureTest, FadeWithNoDelayStartsAtOnceAndCallsBackOnlyAtTheEnd) {
    ::PaintableTexture* foam = MakeFoam();
    int done = 0;
    foam->Fade(0.5f, 0.0f, [&] { ++done; });
    Step();
    EXPECT_LT(Alpha(), 1.0f) << "fading from the first frame";
    // About 0.4 s of a 0.5 s fade: partly gone, no callback yet. The next 0.2 s carries it past
    // the end.
    StepSeconds(0.4, true);
    EXPECT_GT(Alpha(), 0.0f);
    EXPECT_EQ(done, 0);
    StepSeconds(0.2, true);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_EQ(done, 1);

    foam->FadeIn(0.2f);
    StepSeconds(0.3, true);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

TEST_F(GamePaintableTextureTest, FadeWaitsItsDelayOnGameTime) {
    ::PaintableTexture* foam = MakeFoam();
    foam->Fade(0.2f, 0.5f);
    engine().SetTimeScale(0.0f);
    // Longer than delay and fade together (0.7 s), so a fade on real time would be over by now.
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f) << "a frozen game clock holds the fade";
    engine().SetTimeScale(1.0f);
    // 0.45 s is still inside the 0.5 s delay. With 0.3 s more the total is 0.75 s, past the end at
    // 0.7 s.
    StepSeconds(0.45, true);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    StepSeconds(0.3, true);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
}

TEST_F(GamePaintableTextureTest, ResetMaterialColorRestoresTheColourAtWakeUp) {
    GameObject* go = GameObject::Create("Cream");
    layer = go->AddComponent<engine::PaintableTexture>();
    layer->width = layer->height = 2;
    // Set before the game's component is added, since Awake takes the tint it finds as the one to
    // restore.
    layer->SetMaterialColor(Color(1, 0.5f, 0.5f, 0.8f));
    go->AddComponent<engine::ChangeCounter>();
    auto* cream = go->AddComponent<::PaintableTexture>();
    cream->Fade(0.0f, 0.0f);
    Step(2);
    ASSERT_FLOAT_EQ(Alpha(), 0.0f);
    cream->ResetMaterialColor();
    EXPECT_EQ(layer->materialColor(), Color(1, 0.5f, 0.5f, 0.8f));
}

TEST_F(GamePaintableTextureTest, FillClearAndRecolourTheLayerAndRecountIt) {
    ::PaintableTexture* foam = MakeFoam();
    Step();
    EXPECT_FLOAT_EQ(counter->Ratio(), 1.0f) << "white foam differs from clear everywhere";

    foam->SetTextureColor(Color::clear());
    EXPECT_FLOAT_EQ(counter->Ratio(), 1.0f) << "a new base colour alone repaints nothing";
    // Clearing repaints the layer in its base colour, now clear like the counter's reference, so
    // the ratio drops from 1 to 0.
    foam->ClearTexture();
    EXPECT_FLOAT_EQ(counter->Ratio(), 0.0f);
    EXPECT_EQ(layer->texture()->GetPixel32(1, 1), (Color32{0, 0, 0, 0}));

    auto dirt = Texture2D::Create(2, 2);
    dirt->SetPixel32(0, 0, {90, 60, 30, 255});
    foam->FillTexture(dirt);
    EXPECT_EQ(layer->texture()->GetPixel32(0, 0), (Color32{90, 60, 30, 255})) << "untinted";
    // One of the four dirt pixels was coloured. Stretched over the 4×4 layer it covers 4 of 16
    // pixels, which gives 0.25.
    EXPECT_FLOAT_EQ(counter->Ratio(), 0.25f);

    auto base = Texture2D::Create(1, 1);
    base->SetPixel32(0, 0, {10, 20, 30, 255});
    layer->SetBaseTexture(base);
    foam->FillTexture();
    // The single base pixel spreads over the whole layer, so even the far corner shows it.
    EXPECT_EQ(layer->texture()->GetPixel32(3, 3), (Color32{10, 20, 30, 255})) << "no texture: the base one";
}

}  // namespace
