/*
 * Builds the bike level from drawn shapes: the stand with its slots, the loose parts, and the
 * hidden whole bike that takes their place at the end. The kParts table feeds both the stand and
 * the parts, and the row number links them: row i becomes slot i of the box and the only slot
 * index of part i. The controller receives the bike and the parts, and the registrar at the end
 * ties the builder to the level's scene name.
 */
#include <cmath>
#include <vector>

#include "content/LevelScene.h"
#include "content/LevelScenes.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/input/FingerSelectable.h"
#include "engine/placeholder/Placeholder.h"
#include "kit/DragTranslate.h"
#include "kit/Item.h"
#include "kit/ItemBox.h"
#include "minigames/cooking-and-puzzles/BikePuzzle/BikePuzzleController.h"
#include "minigames/cooking-and-puzzles/BikePuzzle/BikePuzzleScene.h"

namespace Games::BikePuzzle {

namespace {

using engine::Color;
using engine::GameObject;
using engine::ShapeCollider;
using engine::ShapeKind;
using engine::Vector2;
using engine::Vector3;
using Games::Common::Item;
using Games::Common::ItemBox;
using Games::Common::SlotData;

constexpr Vector3 kStand{0, 2.6f, 0};
constexpr Vector2 kStandSize{9.6f, 5.4f};
constexpr float kTexels = 20;

// A part of the bike: its slot on the stand (local), the order it draws at there, and where it lies loose.
struct Part {
    const char* name;
    ShapeKind kind;
    Vector2 size;
    Color color;
    Vector3 slot;
    int order;
    // A world position, since the loose part has no parent, whereas slot is relative to the stand.
    Vector3 loose;
    // Tilts only the loose part; the outline on the stand is drawn without it.
    float angle;
    bool light;  // a white label on a dark part
};

// Row order is slot order, so a row can be moved without touching the builders. Slots are offsets
// from kStand: the back wheel's place is at world (-2.7, 2.6 - 0.9), that is (-2.7, 1.7).
const Part kParts[] = {
    {"BackWheel", ShapeKind::Ellipse, {2.6f, 2.6f}, Palette::kCharcoal, {-2.7f, -0.9f, 0}, 0, {-3.0f, -4.6f, 0}, 0, true},
    {"FrontWheel", ShapeKind::Ellipse, {2.6f, 2.6f}, Palette::kCharcoal, {2.7f, -0.9f, 0}, 0, {2.9f, -7.2f, 0}, 0, true},
    {"Frame", ShapeKind::RoundedRectangle, {4.6f, 0.7f}, Palette::kRed, {0, 0.1f, 0}, 1, {0.4f, -3.9f, 0}, -20, false},
    {"Seat", ShapeKind::RoundedRectangle, {1.6f, 0.6f}, Palette::kBrown, {-1.9f, 1.2f, 0}, 1, {-2.8f, -7.4f, 0}, 25, true},
    {"Handlebar", ShapeKind::RoundedRectangle, {1.6f, 0.6f}, Palette::kSteel, {2.1f, 1.4f, 0}, 1, {3.2f, -4.2f, 0}, -35, false},
    {"Pedals", ShapeKind::Ellipse, {1.1f, 1.1f}, Palette::kOrange, {0, -0.9f, 0}, 2, {0, -6.3f, 0}, 0, false},
};

// The stand the bike is put together on, with each part's outline drawn where it goes.
ItemBox* BuildStand() {
    auto* stand = engine::CreateShapeObject("Stand", nullptr,
                                            {.position = kStand, .size = kStandSize, .color = Palette::kCream,
                                             .order = 1, .collider = ShapeCollider::Box});
    auto* box = stand->gameObject()->AddComponent<ItemBox>();
    box->id = "Bike";
    // A part must be let go near its own place, not anywhere on the stand.
    box->_checkDistance = true;
    // Frame and Pedals have places only 1.0 apart, less than this reach, so distance alone cannot
    // tell them apart; the single index given in MakePart does.
    box->_maxDistance = 1.6f;
    for (const Part& p : kParts) {
        box->_slots.push_back(SlotData(p.slot, Vector3::zero(), Vector3::one(), p.order));
        // The stand draws at 1, so outlines start at 2 to stay above it: a wheel's is at 2, the
        // frame's at 3 and the pedals' at 4.
        engine::CreateShapeObject(std::string(p.name) + "Place", stand->transform(),
                                  {.position = p.slot, .kind = p.kind, .size = p.size, .color = Palette::kButtonLight,
                                   .order = 2 + p.order});
    }
    return box;
}

Item* MakePart(const Part& p, int index) {
    GameObject* go = engine::CreateShapeObject(p.name, nullptr,
                                               {.position = p.loose, .angle = p.angle, .kind = p.kind,
                                                .size = p.size, .color = p.color, .label = p.name,
                                                .labelColor = p.light ? Palette::kWhite : Palette::kLabel,
                                                .layer = "DeselectedItem", .collider = ShapeCollider::Box})
                         ->gameObject();
    go->AddComponent<engine::FingerSelectable>();
    go->AddComponent<Games::Common::DragTranslate>();
    auto* item = go->AddComponent<Item>();
    // Must equal the id that BuildStand gives the box.
    item->_boxId = "Bike";
    item->_indexSlots = {index};
    // Once placed, the part draws by its slot's order, so the wheels at 0 lie under the frame at 1
    // and the pedals at 2.
    item->_useSlotSortingOrder = true;
    return item;
}

// The whole bike that rides off: two wheels and a frame drawn in one texture.
std::shared_ptr<engine::Sprite> BikeSprite() {
    // Half of this is 4.2 by 2.2, which just holds the wheels: they reach x 2.7 + 1.3 = 4.0 and y
    // -0.9 - 1.3 = -2.2.
    const Vector2 size{8.4f, 4.4f};
    auto ring = [](float x, float y, float cx) {
        // A wheel is a rim between radius 0.9 and 1.3 around (cx, -0.9). Straight above the
        // centre, y 0.2 is 1.1 away and gets drawn, while the centre itself stays empty.
        float d = std::hypot(x - cx, y + 0.9f);
        return d < 1.3f && d > 0.9f;
    };
    auto texture = engine::DrawnTexture(size, kTexels, Palette::kIndigo, [&](float x, float y) {
        // These shapes repeat the slot centres of kParts by hand, for example the seat at (-1.9,
        // 1.2), so the whole bike appears where the parts were. A slot moved in the table must be
        // moved here too.
        bool wheels = ring(x, y, -2.7f) || ring(x, y, 2.7f);
        bool frame = std::abs(y - 0.1f) < 0.3f && std::abs(x) < 2.3f;
        bool seat = std::abs(y - 1.2f) < 0.3f && std::abs(x + 1.9f) < 0.8f;
        bool bar = std::abs(y - 1.4f) < 0.3f && std::abs(x - 2.1f) < 0.8f;
        bool posts = (std::abs(x + 1.9f) < 0.15f && y > 0.1f && y < 1.2f) ||
                     (std::abs(x - 2.3f) < 0.15f && y > -0.9f && y < 1.4f);
        return wheels || frame || seat || bar || posts;
    });
    // The same kTexels serves for drawing and for the sprite, which keeps drawn units equal to
    // world units: 8.4 units make 168 texels, and 168 / 20 is 8.4 again. The centred pivot lets
    // the bike share the stand's position.
    return engine::Sprite::Create(texture, engine::Rect(0, 0, static_cast<float>(texture->width()),
                                                         static_cast<float>(texture->height())),
                                  {0.5f, 0.5f}, kTexels, "Bike");
}

engine::Transform* BuildBike() {
    GameObject* go = GameObject::Create("Bike");
    go->transform()->SetPosition(kStand);
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    renderer->sprite = BikeSprite();
    renderer->SetSortingLayerName("SelectedItem");
    // Stays off until RideOff, or the finished bike would show over the stand from the start.
    renderer->SetEnabled(false);
    auto* skeleton = go->AddComponent<engine::SkeletonAnimation>();
    skeleton->skeletonData = engine::SkeletonData::Create("Bike");
    skeleton->skeletonData->AddAnimation("Idle", 1.0f);
    // RideOff asks for this animation by name, so the two strings must agree.
    skeleton->skeletonData->AddAnimation("Run", 0.5f);
    return go->transform();
}

}  // namespace

void BuildBikePuzzleScene() {
    LevelScene::Managers managers = LevelScene::Create();
    managers.camera->backgroundColor = Palette::kBackground;
    engine::CreateShapeObject("Road", nullptr,
                              {.position = {0, -0.4f, 0}, .kind = ShapeKind::Rectangle, .color = Palette::kGrey,
                               .order = -1})
        ->transform()
        ->SetLocalScale({12, 0.6f, 1});
    BuildStand();
    auto* controller = GameObject::Create("BikePuzzleController")->AddComponent<BikePuzzleController>();
    controller->_bike = BuildBike();
    int index = 0;
    // Counts from 0 in table order, as the slots were pushed: BackWheel gets 0 and Pedals 5.
    for (const Part& p : kParts) controller->_items.push_back(MakePart(p, index++));
}

namespace {
// The constructor of this static object registers the builder during start-up.
LevelScenes::Registrar s_scene("BikePuzzle", BuildBikePuzzleScene);
}  // namespace

}  // namespace Games::BikePuzzle
