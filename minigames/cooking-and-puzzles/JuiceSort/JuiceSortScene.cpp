/*
 * Builds three sub-levels of juice from placeholder shapes, each with one bottle and two to four
 * cups, and gives them to a JuiceSortController in play order. BuildJuiceSortScene passes each row
 * of its table to MakeLevel, which makes the bottle with Vessel and the cups with MakeCup; MakeCup
 * calls Vessel too, then adds pour points, a collider and a straw. Everything in a sub-level hangs
 * under that sub-level's object, so switching the object on or off takes the bottle and cups with
 * it.
 */
#include <memory>
#include <string>

#include "content/LevelScene.h"
#include "content/LevelScenes.h"
#include "engine/physics/Collider2D.h"
#include "engine/placeholder/Placeholder.h"
#include "engine/render/Material.h"
#include "minigames/cooking-and-puzzles/JuiceSort/JuiceSortController.h"

namespace Games::JuiceSort {

namespace {

using engine::AnimationCurve;
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

// MakeCup puts the cups on this layer and MakeLevel builds the level's mask from it, so both must
// use the same name.
const char* const kCupLayer = "Cup";

struct VesselLook {
    Vector2 size;
    Color juice;
    // Juice per unit of level: a vessel with factor 2 gives off 0.2 when its level drops by 0.1.
    float factor;
    float fill;
};

// Root (the mouth, which goes to a cup's pour point) > Body > Rotator > glass and juice hanging below,
// and the stream line. Starts out of view.
template <typename T>
T* Vessel(const std::string& name, Transform* parent, const VesselLook& look, Vector3 showPos,
          Vector3 hidePos) {
    auto* root = GameObject::Create(name, parent);
    root->transform()->SetLocalPosition(hidePos);
    auto* body = GameObject::Create("Body", root);
    auto* rotator = GameObject::Create("Rotator", body);
    // The root is the mouth, so the glass hangs half its height below it: -1.4 for the bottle,
    // which is 2.8 tall. Tilting therefore turns the vessel about its mouth.
    Vector3 middle(0, -look.size.y * 0.5f, 0);
    engine::CreateShapeObject("Glass", rotator->transform(),
                              {.position = middle,
                               .kind = engine::ShapeKind::RoundedRectangle,
                               .size = look.size + Vector2{0.2f, 0.2f},
                               .color = Color(0.80f, 0.92f, 1.0f, 0.7f),
                               .layer = "DeselectedItem",
                               .order = 0});
    engine::SpriteRenderer* juice = engine::CreateShapeObject("Juice", rotator->transform(),
                                                              {.position = middle,
                                                               .kind = engine::ShapeKind::Rectangle,
                                                               .size = look.size,
                                                               .color = Color::white(),
                                                               .layer = "DeselectedItem",
                                                               .order = 1});
    // Each vessel needs a material of its own, because Bottle writes its colour and level there; a
    // shared one would show the same juice in all of them. The sprite stays white and the tint
    // comes from the material.
    juice->SetMaterial(std::make_shared<engine::Material>(engine::Material::kLiquidShader, "Juice"));

    // Hangs from the root and not from Rotator, so the stream does not tilt with the glass.
    auto* stream = GameObject::Create("Stream", root);
    auto* line = stream->AddComponent<engine::LineRenderer>();
    line->SetSortingLayerName("SelectedItem");
    // Pour raises the vessel to the same layer, where its glass has order 0, so the stream is
    // drawn behind it.
    line->sortingOrder = -1;

    T* vessel = root->AddComponent<T>();
    vessel->_line = line;
    vessel->_mask = juice;
    vessel->_color = look.juice;
    vessel->_factor = look.factor;
    vessel->_fillAmount = look.fill;
    vessel->_body = body->transform();
    vessel->_rotator = rotator->transform();
    vessel->_showPos = showPos;
    vessel->_hidePos = hidePos;
    // Keyed in the engine's 0 to 360 degrees: upright it holds to the brim, tipped past 100 degrees nothing.
    vessel->_fillAmountCurve = AnimationCurve::Linear(0, 0.5f, 100, -0.5f);
    // The drawn surface already stays level at any tilt.
    vessel->_scaleRotateCurve = AnimationCurve::Constant(0, 360, 1);
    // Lies beyond the end of the curve because the tilt slows as it nears its target. The curve
    // reaches kEmptyLevel, -0.49, at 99 degrees, with 16 still to go, so the vessel runs dry
    // without crawling there.
    vessel->_pourAngle = 115;
    return vessel;
}

// The shown and hidden places share x, so a cup rises straight up from y -14 to -3.
Cup* MakeCup(Transform* parent, int index, float x, const VesselLook& look) {
    auto* cup = Vessel<Cup>("Cup" + std::to_string(index + 1), parent, look, {x, -3.0f, 0}, {x, -14.0f, 0});
    GameObject* go = cup->gameObject();
    go->SetLayer(kCupLayer);
    auto* collider = go->AddComponent<engine::BoxCollider2D>();
    collider->SetSize(look.size + Vector2{0.2f, 0.2f});
    // Moved down by half the height, as the cup's origin is its mouth and not its middle.
    collider->SetOffset({0, -look.size.y * 0.5f});

    auto* pour = GameObject::Create("PourPoint", go);
    // Above the mouth, so a vessel that swings here pours from 1.2 over the cup.
    pour->transform()->SetLocalPosition({0, 1.2f, 0});
    auto* bottom = GameObject::Create("BottomPoint", go);
    // Just above the floor of the glass: -1.6 for a cup 1.8 tall.
    bottom->transform()->SetLocalPosition({0, -look.size.y + 0.2f, 0});
    cup->pourPoint = pour->transform();
    cup->bottomPoint = bottom->transform();

    engine::SpriteRenderer* straw = engine::CreateShapeObject("Straw", go->transform(),
                                                              {.position = {0.25f, -look.size.y * 0.5f, 0},
                                                               .kind = engine::ShapeKind::Rectangle,
                                                               .size = {0.15f, 2.4f},
                                                               .color = Color(0.95f, 0.3f, 0.4f, 1),
                                                               .layer = "DeselectedItem",
                                                               .order = 2});
    // Starts small and inactive; Cup::OnDrink switches it on and grows it past full size before
    // settling at _strawScale.
    straw->transform()->SetLocalScale({0.6f, 0.6f, 1});
    straw->gameObject()->SetActive(false);
    cup->_straw = straw->transform();
    cup->_strawPos = {0.3f, 0.1f, 0};
    cup->_strawRot = {0, 0, 350};
    cup->_strawScale = Vector3::one();

    // An upright cup can hold up to 0.5, so counting as full at 0.4 leaves room for the last frame
    // of a pour to go over the line.
    cup->_maxValue = 0.4f;
    cup->_pourSpeed = 0.8f;
    return cup;
}

struct SubLevel {
    Color juice;
    // bottleFactor equals the number of cups, which makes an even split end at the bottle's
    // starting level. In the first sub-level, 0.3 is 0.8 above empty; times 2 that is 1.6, or 0.8
    // for each of two cups with factor 1, and -0.5 + 0.8 is 0.3 again.
    float bottleFactor, bottleFill, tolerance;
    std::vector<float> cupsX;
};

Level* MakeLevel(int number, const SubLevel& s) {
    auto* go = GameObject::Create("Level" + std::to_string(number));
    auto* level = go->AddComponent<Level>();
    level->_level = number;
    // The layer's index becomes a single bit of the mask.
    level->_layerMask = 1 << engine::Layers::Define(kCupLayer);
    level->_tolerance = s.tolerance;

    Bottle* bottle =
        Vessel<Bottle>("Bottle", go->transform(), {{1.3f, 2.8f}, s.juice, s.bottleFactor, s.bottleFill},
                       {0, 5.0f, 0}, {0, 14.0f, 0});
    bottle->_pourSpeed = 1.0f;
    // Set for the bottle alone: a cup poured empty keeps the default false and returns to its
    // place.
    bottle->_hideWhenEmpty = true;
    level->_bottle = bottle;
    for (size_t i = 0; i < s.cupsX.size(); ++i)
        level->_cups.push_back(
            MakeCup(go->transform(), static_cast<int>(i), s.cupsX[i], {{1.3f, 1.8f}, s.juice, 1, -0.5f}));
    return level;
}

void BuildJuiceSortScene() {
    LevelScene::Managers managers = LevelScene::Create();
    managers.camera->backgroundColor = Palette::kBackground;
    engine::CreateShapeObject("Table", nullptr,
                              {.position = {0, -7.5f, 0},
                               .kind = engine::ShapeKind::Rectangle,
                               .size = {11, 5},
                               .color = Color(0.72f, 0.52f, 0.36f, 1)});

    auto* controller = GameObject::Create("JuiceSortController")->AddComponent<JuiceSortController>();
    // Each bottle fills its cups to the same level as the others at about 0.3, 0.2 and 0.1; the cups'
    // brims (0.4) hold more than the bottle.
    const SubLevel subLevels[] = {
        {Color(0.98f, 0.55f, 0.10f, 1), 2, 0.3f, 0.06f, {-1.8f, 1.8f}},
        {Color(0.90f, 0.15f, 0.25f, 1), 3, 0.2f, 0.05f, {-3.3f, 0, 3.3f}},
        {Color(0.55f, 0.20f, 0.70f, 1), 4, 0.1f, 0.05f, {-3.9f, -1.3f, 1.3f, 3.9f}},
    };
    for (int i = 0; i < 3; ++i) {
        Level* level = MakeLevel(i + 1, subLevels[i]);
        // The later sub-levels wait inactive until JuiceSortController switches them on.
        if (i > 0) level->gameObject()->SetActive(false);
        // The controller finds a sub-level at its number minus one, so the order here must follow
        // the numbers given to MakeLevel.
        controller->_levels.push_back(level);
    }
}

LevelScenes::Registrar s_scene("JuiceSort", BuildJuiceSortScene);

}  // namespace

}  // namespace Games::JuiceSort
