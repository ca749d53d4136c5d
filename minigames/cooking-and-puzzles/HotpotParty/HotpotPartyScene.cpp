// A split hotpot on a stove: plain water in both halves, two ingredients on plates below, each with its
// own half; once both are in, the stove's knob can be tapped to light it.
#include <string>
#include <vector>

#include "content/LevelScene.h"
#include "content/LevelScenes.h"
#include "engine/input/FingerSelectable.h"
#include "engine/placeholder/Placeholder.h"
#include "kit/DragTranslate.h"
#include "kit/Item.h"
#include "minigames/cooking-and-puzzles/HotpotParty/HotpotPartyController.h"

using namespace engine;
using Games::Common::Item;
using Games::Common::SlotData;

namespace Games::HotpotParty {

namespace {

const Vector3 kPot{0, 3.0f, 0};
// Centred at x -1.55 and 1.55, two halves 3.0 wide leave a gap of 0.1 between them and together
// span 6.1, which fits inside the rim's 6.8.
const Vector2 kHalf{3.0f, 3.4f};
const Color kPlainWater(0.75f, 0.88f, 0.95f, 1);

// One half of the pot and the ingredient that belongs in it.
struct Half {
    // Names the half's renderer object. The text drawn on it is "Water" on the plain sprite and
    // empty on the coloured one.
    const char* broth;
    // Local to the pot, and shared by the broth, its bubbles and its slot, so the three stay lined
    // up.
    float x;
    Color brothColor;
    const char* ingredient;
    // A world position, since the plate and the ingredient are both made without a parent.
    Vector3 ingredientAt;
    Vector2 ingredientSize;
    Color ingredientColor;
};

// A row's index is also its slot in the pot, its sprite in _waterSprites and its ingredient in the
// controller's _items, so these orders have to change together.
const Half kHalves[] = {
    {"SpicyBroth", -1.55f, Palette::kTomato, "Chili", {-2.4f, -5.4f, 0}, {1.8f, 1.0f}, Palette::kLeaf},
    {"MushroomBroth", 1.55f, Palette::kBaked, "Mushroom", {2.4f, -5.4f, 0}, {1.6f, 1.4f}, Palette::kCream},
};

// Shapes both the plain and the coloured look of a half, so swapping one sprite for the other
// changes colour and label but not size or outline.
ShapeDef BrothDef(float x, Color color, const char* label) {
    return {.position = {x, 0, 0}, .size = kHalf, .color = color, .label = label, .labelColor = Palette::kWhite,
            .order = 1, .cornerRadius = 0.3f};
}

// The pot's renderers in the order the pot takes them: the two broths, the two boiling layers, the rim.
Hotpot* MakePot() {
    GameObject* pot = GameObject::Create("Hotpot");
    pot->transform()->SetPosition(kPot);
    pot->AddComponent<BoxCollider2D>()->SetSize({6.4f, 3.6f});
    std::vector<std::shared_ptr<Sprite>> looks;
    for (const Half& h : kHalves) {
        CreateShapeObject(h.broth, pot->transform(), BrothDef(h.x, kPlainWater, "Water"));
        looks.push_back(ShapeSprite(BrothDef(h.x, h.brothColor, "")));
    }
    // The bubbles need a loop of their own: made in the loop above, the children would run broth,
    // bubbles, broth, bubbles and break the order the pot takes them in.
    for (const Half& h : kHalves) {
        SpriteRenderer* bubbles = CreateShapeObject("Bubbles", pot->transform(),
                                                    {.position = {h.x, 0.9f, 0}, .kind = ShapeKind::Ellipse,
                                                     .size = {2.2f, 1.0f}, .color = Palette::kFoam,
                                                     .label = "Boil", .order = 3});
        // Hidden by alpha while the object stays active, so boiling is a matter of raising the
        // alpha to 1.
        bubbles->color.a = 0;
    }
    // Made last yet drawn behind the broths, since its order is 0 and theirs is 1.
    CreateShapeObject("Rim", pot->transform(),
                      {.size = {6.8f, 3.9f}, .color = Palette::kSteel, .order = 0, .cornerRadius = 0.4f});
    auto* hotpot = pot->AddComponent<Hotpot>();  // after its children: it takes their renderers on waking
    hotpot->id = "Hotpot";
    // Slot positions are local to the pot: slot 0 at x -1.55 lies at (-1.55, 3.0) in the world.
    for (const Half& h : kHalves) hotpot->_slots.push_back(SlotData({h.x, 0, 0}, Vector3::zero(), Vector3::one(), 0));
    hotpot->_waterSprites = std::move(looks);
    return hotpot;
}

// The stove under the pot, untouchable at first; its light shows when it is lit.
Kitchen* MakeStove() {
    CreateShapeObject("Stove", nullptr, {.position = {0, 0.2f, 0}, .size = {8.0f, 2.0f}, .color = Palette::kDark,
                                         .label = "Stove", .labelColor = Palette::kWhite, .order = -1});
    GameObject* knob = CreateShapeObject("Knob", nullptr, {.position = {0, -1.9f, 0}, .kind = ShapeKind::Ellipse,
                                                           .size = {1.6f, 1.6f}, .color = Palette::kGrey,
                                                           .label = "Fire", .order = 0,
                                                           .collider = ShapeCollider::Circle})
                           ->gameObject();
    auto* selectable = knob->AddComponent<FingerSelectable>();
    auto* kitchen = knob->AddComponent<Kitchen>();
    const ShapeDef light{.position = {2.6f, 0.2f, 0}, .kind = ShapeKind::Ellipse, .size = {0.8f, 0.8f},
                         .color = Palette::kCharcoal, .order = 0};
    kitchen->_lightSR = CreateShapeObject("Light", nullptr, light);
    // A copy of the unlit shape with just the colour changed, so lighting it keeps the lamp's size
    // and outline.
    ShapeDef lit = light;
    lit.color = Palette::kOrange;
    kitchen->_onSprite = ShapeSprite(lit);
    // The selectable and the collider are the two things Kitchen::EnableClick switches. Both start
    // off, so one call with true makes the knob touchable.
    selectable->SetEnabled(false);
    knob->GetComponent<Collider2D>()->SetEnabled(false);
    return kitchen;
}

// Puts one ingredient on its plate, bound to a single slot of the pot. The plate is a separate
// object, so it stays behind when the ingredient is dragged away.
Item* MakeIngredient(const Half& h, int slot) {
    CreateShapeObject("Plate", nullptr, {.position = h.ingredientAt, .kind = ShapeKind::Ellipse, .size = {2.8f, 1.8f},
                                         .color = Palette::kWhite, .order = -1});
    GameObject* go = CreateShapeObject(h.ingredient, nullptr,
                                       {.position = h.ingredientAt, .size = h.ingredientSize,
                                        .color = h.ingredientColor, .label = h.ingredient,
                                        .layer = "DeselectedItem", .collider = ShapeCollider::Box})
                         ->gameObject();
    go->AddComponent<FingerSelectable>();
    go->AddComponent<Games::Common::DragTranslate>();
    auto* item = go->AddComponent<Item>();
    // Has to match the id MakePot gives the pot.
    item->_boxId = "Hotpot";
    item->_indexSlots = {slot};
    return item;
}

void BuildHotpotPartyScene() {
    LevelScene::Managers managers = LevelScene::Create();
    managers.camera->backgroundColor = Palette::kLinen;
    // Reaches from y -7.4 up to -1.8, so the plates at -5.4 lie wholly on it.
    CreateShapeObject("Table", nullptr, {.position = {0, -4.6f, 0}, .size = {10.4f, 5.6f}, .color = Palette::kWood,
                                         .order = -3, .pixelsPerUnit = 20});
    auto* level = GameObject::Create("HotpotPartyController")->AddComponent<HotpotPartyController>();
    level->_hotpot = MakePot();
    level->_kitchen = MakeStove();
    for (size_t i = 0; i < std::size(kHalves); ++i)
        level->_items.push_back(MakeIngredient(kHalves[i], static_cast<int>(i)));
}

// Constructed during static initialisation, which hands over the builder under the level's name.
LevelScenes::Registrar s_scene("HotpotParty", BuildHotpotPartyScene);

}  // namespace

}  // namespace Games::HotpotParty
