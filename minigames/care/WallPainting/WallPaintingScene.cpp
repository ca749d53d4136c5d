// A wall with four flower spots around the hook of the picture, and a shelf below with the four flowers
// and the picture on it.
#include "minigames/care/WallPainting/WallPaintingScene.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/LevelScene.h"
#include "content/LevelScenes.h"
#include "engine/input/FingerSelectable.h"
#include "engine/placeholder/Placeholder.h"
#include "kit/DragTranslate.h"
#include "kit/Item.h"
#include "minigames/care/WallPainting/PictureBox.h"
#include "minigames/care/WallPainting/WallPaintingController.h"

using namespace engine;

namespace Games::WallPainting {

namespace {

// Centre of the picture's place, and the point the hearts are laid out around. The flower spots
// below are written as absolute positions 3.3 to either side and 2.4 above or below it (5.0 and
// 0.2), so they do not follow if this is moved.
const Vector3 kHook{0, 2.6f, 0};
const Vector2 kPictureSize{3.6f, 2.6f};
// Degrees, used with both signs for the two tilted slots. The controller accepts only a slot
// rotation of zero, so this must stay nonzero or a crooked picture would win.
constexpr float kCrookedAngle = 12.0f;
const Vector2 kFlowerSize{1.5f, 1.5f};

// Draw order on the wall, back to front.
enum Order { kWallOrder = -10, kShelfOrder = -9, kSpotOrder = -5, kHeartOrder = 20 };

struct Flower {
    const char* name;
    Vector3 spot;   // its place on the wall
    Vector3 shelf;  // where it lies at first
    Color color;
};
// The name serves as object name and label, and with "Spot" added it names the place on the wall.
// The tests look both objects up by these names.
const Flower kFlowers[] = {
    {"Rose", {-3.3f, 5.0f, 0}, {-3.9f, -4.7f, 0}, Palette::kRed},
    {"Daisy", {3.3f, 5.0f, 0}, {-1.3f, -4.7f, 0}, Palette::kYellow},
    {"Violet", {-3.3f, 0.2f, 0}, {1.3f, -4.7f, 0}, Palette::kPurple},
    {"Tulip", {3.3f, 0.2f, 0}, {3.9f, -4.7f, 0}, Palette::kPink},
};

// A piece the finger picks up and carries pinned to it.
Common::Item* Loose(const std::string& name, Vector3 at, ShapeKind kind, Vector2 size, Color color,
                    const std::string& boxId) {
    // The box collider and the item sit on one object. boxId has to equal the id of the box meant
    // to take the piece: "Flower" for the spots, "Picture" for the hook.
    SpriteRenderer* r = CreateShapeObject(name, nullptr,
                                          {.position = at, .kind = kind, .size = size, .color = color,
                                           .label = name, .layer = "DeselectedItem",
                                           .collider = ShapeCollider::Box});
    GameObject* go = r->gameObject();
    go->AddComponent<FingerSelectable>();
    go->AddComponent<Common::DragTranslate>();
    auto* item = go->AddComponent<Common::Item>();
    item->_boxId = boxId;
    item->_indexSlots = {0};
    return item;
}

// The wall reaches from y -4.7 to 7.9 and the shelf from -9.6 to -3.0, so they overlap between
// -4.7 and -3.0; the higher order of the shelf puts it in front there.
void BuildRoom() {
    CreateShapeObject("Wall", nullptr,
                      {.position = {0, 1.6f, 0}, .kind = ShapeKind::Rectangle, .size = {10.8f, 12.6f},
                       .color = Palette::kPanel, .order = kWallOrder});
    CreateShapeObject("Shelf", nullptr,
                      {.position = {0, -6.3f, 0}, .kind = ShapeKind::Rectangle, .size = {10.8f, 6.6f},
                       .color = Palette::kWood, .order = kShelfOrder});
}

// The flower spots on the wall and the flowers on the shelf; returns the flowers.
std::vector<engine::Ref<Common::Item>> BuildFlowers() {
    std::vector<engine::Ref<Common::Item>> flowers;
    for (const Flower& f : kFlowers) {
        SpriteRenderer* spot = CreateShapeObject(
            std::string(f.name) + "Spot", nullptr,
            {.position = f.spot, .kind = ShapeKind::Ellipse, .size = {1.8f, 1.8f}, .color = Palette::kBrown,
             .label = "Spot", .labelColor = Palette::kWhite, .order = kSpotOrder, .collider = ShapeCollider::Box});
        // Each spot has a single slot, and all four share the id "Flower", so nothing set here
        // ties a flower to the spot of its own name.
        auto* box = spot->gameObject()->AddComponent<Common::ItemBox>();
        box->id = "Flower";
        box->_slots.push_back(Common::SlotData{});
        flowers.push_back(Loose(f.name, f.shelf, ShapeKind::Ellipse, kFlowerSize, f.color, "Flower"));
    }
    return flowers;
}

PictureBox* BuildHook() {
    SpriteRenderer* outline = CreateShapeObject(
        "PictureHook", nullptr,
        {.position = kHook, .size = kPictureSize + Vector2{0.4f, 0.4f}, .color = Palette::kBrown,
         .label = "Hang here", .labelColor = Palette::kWhite, .order = kSpotOrder, .collider = ShapeCollider::Box});
    CreateShapeObject("Nail", outline->transform(),
                      {.position = {0, kPictureSize.y / 2 + 0.5f, 0}, .kind = ShapeKind::Ellipse,
                       .size = {0.35f, 0.35f}, .color = Palette::kDark, .order = kSpotOrder + 1});
    auto* box = outline->gameObject()->AddComponent<PictureBox>();
    box->id = "Picture";
    // The order matters: index 0 is the straight pose, 1 and 2 are the crooked ones, shifted 0.25
    // sideways and 0.1 down and tilted by 12 and -12 degrees. The hook reports an error when it
    // has fewer than three.
    box->_slots = {
        Common::SlotData({0, 0, 0}, Vector3::zero(), Vector3::one(), 0),
        Common::SlotData({0.25f, -0.1f, 0}, {0, 0, kCrookedAngle}, Vector3::one(), 0),
        Common::SlotData({-0.25f, -0.1f, 0}, {0, 0, -kCrookedAngle}, Vector3::one(), 0),
    };
    return box;
}

// Hearts around the picture, switched on when it hangs straight.
GameObject* BuildHearts() {
    auto* hearts = GameObject::Create("HeartVfx");
    hearts->transform()->SetPosition(kHook);
    // The well-known parametric heart curve, scaled by 0.04. At i = 0 it gives (0, 0.2), the notch
    // on top; at i = 6 (0.64, 0.16), the right side; at i = 12 (0, -0.68), the tip. The loop stops
    // one step short of the full turn, which would repeat the first point.
    std::vector<Vector2> heart;
    for (int i = 0; i < 24; ++i) {
        float t = 2 * Mathf::PI * static_cast<float>(i) / 24;
        float s = std::sin(t);
        heart.push_back({0.04f * 16 * s * s * s,
                         0.04f * (13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t))});
    }
    // Offsets from the hook. Each centre lies outside the outline, whose half size is 2.0 by 1.5.
    const Vector3 places[] = {{-2.6f, 1.9f, 0}, {2.6f, 1.9f, 0}, {-2.9f, -1.2f, 0}, {2.9f, -1.2f, 0}, {0, -2.3f, 0}};
    for (const Vector3& p : places)
        CreateShapeObject("Heart", hearts->transform(),
                          {.position = p, .kind = ShapeKind::Polygon, .color = Palette::kAccent,
                           .layer = "SelectedItem", .order = kHeartOrder, .points = heart});
    // Switched off only here, as a group; the controller turns the parent on and the five hearts
    // come with it.
    hearts->SetActive(false);
    return hearts;
}

}  // namespace

void BuildWallPaintingScene() {
    LevelScene::Create();
    BuildRoom();
    std::vector<engine::Ref<Common::Item>> flowers = BuildFlowers();
    PictureBox* hook = BuildHook();
    // The hook judges by this list whether every flower is up, so a flower left out of it would
    // not hold the picture crooked.
    hook->_flowerItems = flowers;
    auto* controller = GameObject::Create("WallPaintingController")->AddComponent<WallPaintingController>();
    controller->_pictureItem = Loose("Picture", {0, -7.7f, 0}, ShapeKind::RoundedRectangle, kPictureSize,
                                     Palette::kBlue, "Picture");
    controller->_heartVfx = BuildHearts();
}

namespace {
// A static object, so its constructor runs at program start and hands over the builder under this
// name without any call from here.
LevelScenes::Registrar s_scene("WallPainting", BuildWallPaintingScene);
}  // namespace

}  // namespace Games::WallPainting
