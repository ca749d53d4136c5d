// A garden under a sky: the sun meter at the top under the timer, the sunflowers standing on the grass in
// the lower half (the first in the middle; the second set of three and the third of two hidden until
// their turn), and the hose, the seed bag and the fertilizer bag along the bottom edge.
#include "minigames/cooking-and-puzzles/SunflowersPlanting/SunflowersPlantingScene.h"

#include <memory>
#include <string>
#include <vector>

#include "content/LevelScene.h"
#include "content/LevelScenes.h"
#include "core/AudioSetup.h"
#include "engine/input/FingerSelectable.h"
#include "engine/physics/Collider2D.h"
#include "engine/placeholder/Placeholder.h"
#include "engine/render/Sorting.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "kit/DragTranslate.h"
#include "minigames/cooking-and-puzzles/SunflowersPlanting/Gem.h"
#include "minigames/cooking-and-puzzles/SunflowersPlanting/SunflowersPlantingController.h"
#include "minigames/cooking-and-puzzles/SunflowersPlanting/WaterPipe.h"

using namespace engine;

namespace Games::SunflowersPlanting {

namespace {

// Flower roots stand here, 2.2 below SowingBag::kLowestHeight, so a bag at working height is above
// the soil.
constexpr float kSoilY = -5.2f;
// Well below SowingBag::kLowestHeight, so a bag lying in the tray or just lifted from it drops
// nothing.
constexpr float kTrayY = -8.4f;
// The sky reaches down to -9.6. A bag 1.5 tall centred here has its top at -10.75, fully below
// that edge.
constexpr float kHiddenY = -11.5f;
// Fertilizing stops at picture 7, so ten pictures leave 8 and 9 for the water to bring out.
constexpr int kPictures = 10;
constexpr float kDuration = 2.0f;
// Six flowers give 18 gems in all: 3 from the first, 9 from the second set and 6 from the third.
// That is three more than the goal below.
constexpr int kGemsEach = 3;
constexpr int kGemRequired = 15;  // the first flower and the second set give 12: the rain's set is needed

// Layer numbers, not masks: SetLayer takes them as they are, while the ray and overlap filters
// need 1 shifted left by the number.
struct Layers_ {
    int soil, sunflower, gem;
};

// The flower's growth pictures, from seedling to ripe, standing on their bottom edge.
std::vector<std::shared_ptr<Sprite>> GrowthPictures() {
    std::vector<std::shared_ptr<Sprite>> pictures;
    for (int i = 0; i < kPictures; ++i) {
        // Runs from 0 for the first picture to 1 for the last, so the height grows from 0.6 to 4.0
        // and the width from 0.5 to 1.2.
        float t = static_cast<float>(i) / (kPictures - 1);
        Color green = Palette::kGreen, yellow = Palette::kYellow;
        // Pictures 0 to 6 stay green; 7, 8 and 9 are one third, two thirds and fully yellow. The
        // flower thus first shows yellow where fertilizing leaves it.
        float ripe = i < 7 ? 0.0f : static_cast<float>(i - 6) / 3.0f;
        ShapeDef def{.size = {0.5f + 0.7f * t, 0.6f + 3.4f * t},
                     .color = Color(green.r + (yellow.r - green.r) * ripe, green.g + (yellow.g - green.g) * ripe,
                                    green.b + (yellow.b - green.b) * ripe, 1),
                     .label = i == kPictures - 1 ? "Ripe" : i == kPictures - 2 ? "Bloom" : i == 7 ? "Bud" : "",
                     .cornerRadius = 0.2f,
                     .pivot = {0.5f, 0}};
        pictures.push_back(MakeShapeSprite(ToShapeSpec(def)));
    }
    return pictures;
}

// The factory holds its own copies of the arguments, so it can still build pieces after this
// function has returned.
Template PieceTemplate(const std::string& name, Vector2 size, Color color) {
    return Template(name, [name, size, color] {
        return CreateShapeObject(name, nullptr,
                                 {.kind = ShapeKind::Ellipse, .size = size, .color = color, .layer = "Item",
                                  .order = 2})
            ->gameObject();
    });
}

Template GemTemplate(int gemLayer) {
    return Template("Gem", [gemLayer] {
        GameObject* go = CreateShapeObject("Gem", nullptr,
                                           {.kind = ShapeKind::Polygon, .color = Palette::kPurple,
                                            .label = "Gem", .labelColor = Palette::kWhite, .layer = "Item",
                                            .order = 5,
                                            .points = {{0, 0.45f}, {0.4f, 0}, {0, -0.45f}, {-0.4f, 0}}})
                             ->gameObject();
        go->SetLayer(gemLayer);
        auto* c = go->AddComponent<CircleCollider2D>();
        c->SetRadius(0.4f);
        // A disabled collider is not found by the controller's overlap test, so a gem cannot be
        // gathered until its collider is switched on.
        c->SetEnabled(false);
        go->AddComponent<Gem>();
        return go;
    });
}

// One flower to place. The isFirst flag means that it starts sown and fed, not that it is first in
// order; the third set uses it as well.
struct FlowerRow {
    const char* name;
    float x;
    bool isFirst;
    bool active;
};

// Builds a flower in two parts: a root that the bags find and a visual child that grows, sways and
// carries the collider for watering. The pictures must not be empty, as the first one is shown at
// once.
Sunflower* MakeSunflower(const FlowerRow& row, const Layers_& layers,
                         const std::vector<std::shared_ptr<Sprite>>& pictures,
                         const std::shared_ptr<Sprite>& dead, const Template& gem) {
    GameObject* go = GameObject::Create(row.name);
    go->transform()->SetPosition({row.x, kSoilY, 0});
    // The bags' ray reads Sunflower from the object whose collider it hits, so the soil collider
    // belongs on the root, beside that component. It stays the same size however tall the flower
    // grows.
    go->SetLayer(layers.soil);
    go->AddComponent<BoxCollider2D>()->SetSize({1.8f, 0.6f});
    // The picture first: it is the flower's renderer.
    GameObject* visual = GameObject::Create("Visual", go->transform());
    visual->transform()->SetLocalPosition({0, 0.2f, 0});
    // No collider is added here: RefitCollider puts one on this object after fertilizing, and it
    // then lies on the layer the hose is given.
    visual->SetLayer(layers.sunflower);
    auto* r = visual->AddComponent<SpriteRenderer>();
    r->sprite = pictures.front();
    // OnGrow later scales it up to one. Until then only the mound shows.
    if (!row.isFirst) visual->transform()->SetLocalScale(Vector3::zero());  // not sown yet
    auto* sway = visual->AddComponent<TweenAnimation>();
    sway->animationType = TweenAnimationType::LocalRotate;
    sway->endValueV3 = {0, 0, 5};
    sway->duration = 1.2f;
    // Endless swings between 0 and 5 degrees, held back until IEFertilize plays them. With
    // autoKill off the tween stays available for the shaking to rewind.
    sway->loops = -1;
    sway->loopType = LoopType::Yoyo;
    sway->autoPlay = false;
    sway->autoKill = false;
    CreateShapeObject("Mound", go->transform(),
                      {.kind = ShapeKind::Ellipse, .size = {1.8f, 0.6f}, .color = Palette::kBrown, .order = 1});
    GameObject* spawn = GameObject::Create("GemSpawn", go->transform());
    // Near the head of the ripe flower, whose picture spans 0.2 to 4.2 above the root. Gems spread
    // up to 1 to either side of this point.
    spawn->transform()->SetLocalPosition({0, 3.4f, 0});

    auto* flower = go->AddComponent<Sunflower>();
    flower->_tweenAnimation = sway;
    flower->_gemPrefab = gem;
    flower->_spawnPoint = spawn->transform();
    flower->_visual = visual->transform();
    flower->_duration = kDuration;
    flower->_gemCount = kGemsEach;
    flower->_isFirst = row.isFirst;
    flower->_deathSprite = dead;
    flower->_sprites = pictures;
    // Start waits until the object is activated, so a hidden flower with isFirst set shoots up
    // when its set appears, not when the scene is built.
    if (!row.active) go->SetActive(false);
    return flower;
}

void BuildGarden(SunflowersPlantingController* level, const Layers_& layers) {
    SpriteRenderer* sky = CreateShapeObject("Sky", nullptr,
                                            {.kind = ShapeKind::Rectangle, .size = {10.8f, 19.2f},
                                             .color = Color(0.62f, 0.84f, 0.98f, 1), .order = -100,
                                             .pixelsPerUnit = 10});
    // StartRain tints this sprite only; the grass and the flowers are darkened by the interface
    // overlay.
    level->_backgroundImage = sky;
    CreateShapeObject("Grass", nullptr,
                      {.position = {0, -6.4f, 0}, .kind = ShapeKind::Rectangle, .size = {10.8f, 6.4f},
                       .color = Palette::kGrass, .order = -99, .pixelsPerUnit = 10});
    // What a bag sprinkles onto when no flower is under it.
    GameObject* ground = GameObject::Create("GroundLine");
    // Lower than the flowers' soil colliders, so a ray falling over a flower meets the flower
    // first. It spans the full width of the sky.
    ground->transform()->SetPosition({0, -7.0f, 0});
    ground->SetLayer(layers.soil);
    ground->AddComponent<BoxCollider2D>()->SetSize({10.8f, 0.3f});

    // All the flowers share these sprites, so a physics shape that RefitCollider fills in for one
    // is there for the rest.
    auto pictures = GrowthPictures();
    auto dead = MakeShapeSprite(ToShapeSpec({.size = {0.9f, 1.6f}, .color = Palette::kBrown, .label = "Dry",
                                             .labelColor = Palette::kWhite, .pivot = {0.5f, 0}}));
    Template gem = GemTemplate(layers.gem);
    level->_firstSunflower = MakeSunflower({"Sunflower", 0, true, true}, layers, pictures, dead, gem);
    for (const FlowerRow& row : {FlowerRow{"SunflowerA", -3.2f, false, false}, FlowerRow{"SunflowerB", 0, false, false},
                                 FlowerRow{"SunflowerC", 3.2f, false, false}})
        level->_secondSunflowers.emplace_back(MakeSunflower(row, layers, pictures, dead, gem));
    // After the rain they come up by themselves: only water is left to give.
    for (const FlowerRow& row : {FlowerRow{"SunflowerD", -1.6f, true, false}, FlowerRow{"SunflowerE", 1.6f, true, false}})
        level->_thirdSunflowers.emplace_back(MakeSunflower(row, layers, pictures, dead, gem));

    GameObject* rain = GameObject::Create("Rain");
    // The columns step evenly from -4.8 to 4.86, while the remainder scatters the heights: drops
    // 0, 1 and 2 stand at 5.5, -1.5 and 4.5.
    for (int i = 0; i < 24; ++i)
        CreateShapeObject("Drop", rain->transform(),
                          {.position = {-4.8f + 0.42f * i, 5.5f - static_cast<float>((i * 7) % 13), 0}, .angle = 10,
                           .size = {0.08f, 0.8f}, .color = Palette::kWater, .layer = "SelectedItem", .order = 80});
    rain->SetActive(false);
    level->_rainVfx = rain;
}

// Both bags are built alike; only the type, looks, place and pieces differ. The bag starts below
// the view, and OnShow brings it up and makes it selectable.
template <typename T>
T* MakeBag(const std::string& name, const char* label, Color color, float x, int soilLayer, Template piece) {
    GameObject* go = CreateShapeObject(name, nullptr,
                                       {.position = {x, kHiddenY, 0}, .size = {1.3f, 1.5f}, .color = color,
                                        .label = label, .layer = "DeselectedItem", .collider = ShapeCollider::Box})
                         ->gameObject();
    go->AddComponent<FingerSelectable>()->SetEnabled(false);  // out of view until its turn
    go->AddComponent<Common::DragTranslate>()->_offset = {0, kToolLift};
    GameObject* mouth = GameObject::Create("Mouth", go->transform());
    // Just under the bag's lower edge, which lies at -0.75, so pieces come out below it.
    mouth->transform()->SetLocalPosition({0, -0.8f, 0});
    T* bag = go->AddComponent<T>();
    // A local position, but the bag has no parent, so it is a world position too.
    bag->_showPos = {x, kTrayY, 0};
    bag->_selectRot = {0, 0, -20};
    bag->_spawnPoint = mouth->transform();
    bag->_piecePrefab = std::move(piece);
    // The ray sees only soil, which holds the flower roots and the ground line, and so passes
    // through the visuals and the gems.
    bag->_layerMask = 1 << soilLayer;
    bag->_selectSfx = AudioSetup::PlaceholderClip("SFX_Bag_Pick", 0.15, 500.0f);
    return bag;
}

void BuildTray(SunflowersPlantingController* level, const Layers_& layers) {
    level->_seedBag = MakeBag<SeedBag>("SeedBag", "Seeds", Palette::kWood, 0, layers.soil,
                                       PieceTemplate("Seed", {0.22f, 0.16f}, Palette::kBrown));
    level->_fertilizerBag = MakeBag<FertilizerBag>("FertilizerBag", "Feed", Palette::kWhite, 3.4f, layers.soil,
                                                   PieceTemplate("Pellet", {0.2f, 0.2f}, Palette::kOrange));

    GameObject* go = CreateShapeObject("Hose", nullptr,
                                       {.position = {-3.4f, kTrayY, 0}, .size = {1.3f, 1.3f}, .color = Palette::kTeal,
                                        .label = "Hose", .collider = ShapeCollider::Box})
                         ->gameObject();
    go->AddComponent<SortingGroup>()->SetSortingLayerName("DeselectedItem");
    // Left enabled, unlike the bags: the first flower starts sown and fed, so water is needed from
    // the beginning.
    go->AddComponent<FingerSelectable>();
    go->AddComponent<Common::DragTranslate>()->_offset = {0, kToolLift};
    GameObject* nozzle = GameObject::Create("Nozzle", go->transform());
    nozzle->transform()->SetLocalPosition({0, kSprayReach, 0});
    // Centred on the same point as the nozzle, so the water is drawn around the check point. Its
    // radius of 1 equals the spray size set below.
    GameObject* spray = CreateShapeObject("Spray", go->transform(),
                                          {.position = {0, kSprayReach, 0}, .kind = ShapeKind::Ellipse,
                                           .size = {2.0f, 2.0f}, .color = Color(0.55f, 0.80f, 0.95f, 0.55f),
                                           .order = 1, .active = false})
                            ->gameObject();
    auto* hose = go->AddComponent<WaterPipe>();
    hose->_effect = spray;
    hose->_selectSfx = AudioSetup::PlaceholderClip("SFX_Hose_Pick", 0.15, 600.0f);
    hose->_checkPoint = nozzle->transform();
    hose->_sunflowerLayer = 1 << layers.sunflower;
    hose->_spraySize = 1.0f;
}

// The sun meter below the timer, and the darkening of the rain, behind the buttons and the popups.
void BuildSun(SunflowersPlantingController* level, GameplayPanel* panel) {
    RectTransform* fade = CreateUIObject("RainFade", panel->transform());
    fade->SetAnchors({0, 0}, {1, 1});
    fade->SetSizeDelta({0, 0});
    // Siblings draw in order, so the overlay at 0 lies behind the sun at 1 and the meter stays
    // bright during the rain.
    fade->SetSiblingIndex(0);
    auto* fadeImage = fade->gameObject()->AddComponent<Image>();
    fadeImage->color = Color(0, 0, 0, 0);
    // The overlay covers the whole panel. As a raycast target it would make Update take each touch
    // for one on the interface, and no gem could be gathered during the rain.
    fadeImage->raycastTarget = false;
    fade->gameObject()->SetActive(false);
    level->_fadeImage = fadeImage;

    auto disc = MakeShapeSprite(ToShapeSpec({.kind = ShapeKind::Ellipse, .size = {2, 2}}));
    RectTransform* sun = CreateUIObject("Sun", panel->transform());
    sun->SetAnchors({0.5f, 1}, {0.5f, 1});
    sun->SetSizeDelta({230, 230});
    sun->SetAnchoredPosition({0, -330});
    sun->SetSiblingIndex(1);
    auto* sunImage = sun->gameObject()->AddComponent<Image>();
    sunImage->sprite = disc;
    sunImage->color = Palette::kYellow;
    sunImage->raycastTarget = false;
    // A child of the sun, so it grows and shrinks with the punch when a gem arrives.
    RectTransform* missing = CreateUIObject("Missing", sun);
    missing->SetAnchors({0, 0}, {1, 1});
    missing->SetSizeDelta({0, 0});
    auto* fill = missing->gameObject()->AddComponent<Image>();
    fill->sprite = disc;
    fill->color = Color(0.45f, 0.45f, 0.50f, 0.85f);
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Vertical;
    fill->fillOrigin = 1;  // it empties from the bottom up
    // Starts fully covered. After 6 of 15 gems the amount is 0.6: the upper three fifths stay grey
    // and the lower two fifths show yellow.
    fill->fillAmount = 1;
    fill->raycastTarget = false;
    RectTransform* labelRect = CreateUIObject("Label", sun);
    labelRect->SetAnchors({0, 0}, {1, 1});
    labelRect->SetSizeDelta({0, 0});
    auto* label = labelRect->gameObject()->AddComponent<Text>();
    label->text = "Sun";
    label->raycastTarget = false;
    level->_sun = sun;
    level->_sunFillImage = fill;
}

}  // namespace

// The layers come first, because the objects and masks below use their numbers. The controller is
// made next, so that each builder can store its objects in it.
void BuildSunflowersPlantingScene() {
    LevelScene::Managers managers = LevelScene::Create();
    const Layers_ layers{Layers::Define("Soil"), Layers::Define("Sunflower"), Layers::Define("Gem")};
    auto* level =
        GameObject::Create("SunflowersPlantingController")->AddComponent<SunflowersPlantingController>();
    // Holds a mask despite its name, since OverlapPoint filters by mask.
    level->_gemLayer = 1 << layers.gem;
    level->_gemRequired = kGemRequired;
    level->_selectSfx = AudioSetup::PlaceholderClip("SFX_Gem_Collect", 0.15, 1040.0f);
    BuildGarden(level, layers);
    BuildTray(level, layers);
    BuildSun(level, managers.gameplayPanel);
}

namespace {
// Its constructor runs during static initialization and hands over the builder under this name;
// nothing in this file calls the builder directly.
LevelScenes::Registrar s_scene("SunflowersPlanting", BuildSunflowersPlantingScene);
}  // namespace

}  // namespace Games::SunflowersPlanting
