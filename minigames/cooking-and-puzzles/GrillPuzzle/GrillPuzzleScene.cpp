// A grill in the middle, three plates below it (meat, sausages, corn, two of each), and a cat's paw
// waiting off each side of the screen with the next piece of food.
#include <memory>
#include <vector>

#include "content/LevelScene.h"
#include "content/LevelScenes.h"
#include "core/AudioSetup.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/FingerSelectable.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/placeholder/Placeholder.h"
#include "kit/DragTranslate.h"
#include "minigames/cooking-and-puzzles/GrillPuzzle/Food.h"
#include "minigames/cooking-and-puzzles/GrillPuzzle/GrillPuzzleController.h"
#include "minigames/cooking-and-puzzles/GrillPuzzle/Plate.h"

namespace Games::GrillPuzzle {

namespace {

using namespace engine;

// The grill covers x from -3.7 to 3.7 and y from -1.8 to 3.8, while the plates reach up to -5.6 +
// 1.2 = -4.4, so the two never overlap and a drop point lies over one or the other.
const Vector3 kGrill{0, 1.0f, 0};
const Vector2 kGrillSize{7.4f, 5.6f};
constexpr float kPlateY = -5.6f;
// Sorting orders from back to front, so the sequence of the names matters: food is drawn over the
// served pictures of a plate, and the paw over the food it brings.
enum Order { kBackOrder, kGrillOrder, kBarOrder, kPictureOrder, kFoodOrder, kFxOrder, kPawOrder };

// A kind of food: its looks raw, done and burnt (and, for meat, the frames of its turn).
struct Kind {
    const char* name;
    int id;
    Vector2 size;
    Color raw, done;
    bool meat;
};
// The id ties a piece to its plate, because Plate::CanAddFood compares the two. The entries also
// run parallel to plateX in BuildGrillPuzzleScene, and the test names the ids 0, 1 and 2 in this
// order.
const Kind kKinds[] = {
    {"Meat", 0, {1.4f, 1.0f}, Palette::kPink, Palette::kBrown, true},
    {"Sausage", 1, {1.5f, 0.6f}, Palette::kRed, Color(0.55f, 0.25f, 0.15f, 1), false},
    {"Corn", 2, {1.3f, 0.7f}, Palette::kCheese, Palette::kOrange, false},
};
const Color kBurnt = Palette::kCharcoal;

// Both the starting shape and the sprites come from here, so a piece keeps its label, order and
// corners when its picture changes; only colour and size vary.
ShapeDef Look(const Kind& k, Color color, Vector2 size) {
    return {.size = size, .color = color, .label = k.name, .order = kFoodOrder, .cornerRadius = 0.3f};
}

// Builds one complete piece from nothing, to serve as the maker behind a food template. The
// collider has the size of the raw shape, and the squashed meat frames do not change it.
GameObject* BuildFood(const Kind& k, int checkLayer) {
    GameObject* go = CreateShapeObject(k.name, nullptr, Look(k, k.raw, k.size))->gameObject();
    auto* collider = go->AddComponent<BoxCollider2D>();
    collider->SetSize(k.size);
    collider->SetEnabled(false);  // on once the paw has put it on the grill
    auto* body = go->AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Kinematic);
    body->SetGravityScale(0);  // the grill is seen from above
    body->SetDrag(6);
    body->SetAngularDrag(20);
    auto* sizzle = go->AddComponent<AudioSource>();
    sizzle->SetClip(AudioSetup::PlaceholderClip("SFX_Sizzle", 0.5, 200.0f));
    sizzle->loop = true;
    go->AddComponent<FingerSelectable>();
    go->AddComponent<Games::Common::DragTranslate>();
    // Meat derives from Food, so the fields below are set through the base pointer for both; only
    // the extra frames need the meat flag again.
    Food* food = k.meat ? go->AddComponent<Meat>() : go->AddComponent<Food>();
    food->id = k.id;
    food->_checkLayer = checkLayer;
    food->_checkSize = 0.4f;
    // The order is fixed: 0 raw, 1 done, 2 burnt. Meat's turning frames are appended behind them,
    // so these three have the same indices for all kinds.
    food->_sprites = {ShapeSprite(Look(k, k.raw, k.size)), ShapeSprite(Look(k, k.done, k.size)),
                      ShapeSprite(Look(k, kBurnt, k.size))};
    // Frames 3 to 5 of the meat: its height of 1.0 goes to 0.6, 0.2 and 0.6 at full width, which
    // looks like a slab seen edge-on halfway through a flip. They use the done colour, since meat
    // is turned once its first side is cooked.
    if (k.meat)
        for (float squash : {0.6f, 0.2f, 0.6f})
            food->_sprites.push_back(ShapeSprite(Look(k, k.done, {k.size.x, k.size.y * squash})));
    food->_selectSfx = AudioSetup::PlaceholderClip("SFX_Food_Pick", 0.1, 660.0f);
    food->_holdSfx = AudioSetup::PlaceholderClip("SFX_Food_Served", 0.15, 880.0f);
    // Both effects are children of the piece, so they travel with it on the grill and in the hand,
    // and they start inactive.
    food->_smokeVfx = CreateShapeObject("Smoke", go->transform(),
                                        {.position = {0, 0.6f, 0},
                                         .kind = ShapeKind::Ellipse,
                                         .size = {0.8f, 0.4f},
                                         .color = Color(0.85f, 0.85f, 0.85f, 0.7f),
                                         .order = kFxOrder,
                                         .active = false})
                          ->gameObject();
    food->_cookedVfx = CreateShapeObject("Sparkle", go->transform(),
                                         {.position = {0.5f, 0.4f, 0},
                                          .kind = ShapeKind::Ellipse,
                                          .size = {0.35f, 0.35f},
                                          .color = Palette::kStar,
                                          .order = kFxOrder,
                                          .active = false})
                           ->gameObject();
    return go;
}

// The box collider is a trigger: it can be found by queries without pushing the pieces lying on
// it. The layer must be one of those in the foods' check mask.
Transform* MakeGrill(int grillLayer) {
    GameObject* grill = CreateShapeObject("Grill", nullptr,
                                          {.position = kGrill,
                                           .size = kGrillSize,
                                           .color = Palette::kCharcoal,
                                           .order = kGrillOrder,
                                           .collider = ShapeCollider::Box,
                                           .trigger = true})
                            ->gameObject();
    grill->SetTag("Player");
    grill->SetLayer(Layers::LayerToName(grillLayer));
    // The bars are placed relative to the grill's centre, 0.9 apart from -2.2 upwards, within its
    // half height of 2.8. Each is 7.4 - 0.4 = 7.0 wide, which leaves a rim of 0.2 at either side.
    for (float y = -2.2f; y <= 2.3f; y += 0.9f)
        CreateShapeObject("Bar", grill->transform(),
                          {.position = {0, y, 0},
                           .size = {kGrillSize.x - 0.4f, 0.12f},
                           .color = Palette::kGrey,
                           .order = kBarOrder,
                           .cornerRadius = 0.05f});
    return grill->transform();
}

// The plate is 3.3 wide and its neighbours stand 3.6 away, which leaves a gap of 0.3 between their
// colliders.
Plate* MakePlate(const Kind& k, float x, int plateLayer) {
    GameObject* go = CreateShapeObject(std::string(k.name) + "Plate", nullptr,
                                       {.position = {x, kPlateY, 0},
                                        .kind = ShapeKind::Ellipse,
                                        .size = {3.3f, 2.4f},
                                        .color = Palette::kWhite,
                                        .label = k.name,
                                        .labelColor = Palette::kGrey,
                                        .order = kGrillOrder,
                                        .collider = ShapeCollider::Box,
                                        .trigger = true})
                         ->gameObject();
    go->SetLayer(Layers::LayerToName(plateLayer));
    auto* plate = go->AddComponent<Plate>();
    plate->_id = k.id;
    // The number of pictures is also the plate's capacity, so these two offsets are what makes it
    // take two pieces. Adding a third offset would raise the goal to three.
    for (float dx : {-0.75f, 0.75f})
        plate->_foodRenderers.emplace_back(CreateShapeObject("Served", go->transform(),
                                                             {.position = {dx, -0.3f, 0},
                                                              .size = k.size * 0.8f,
                                                              .color = k.done,
                                                              .order = kPictureOrder,
                                                              .cornerRadius = 0.25f}));
    plate->_tickDone = CreateShapeObject("Tick", go->transform(),
                                         {.position = {1.3f, 0.9f, 0},
                                          .kind = ShapeKind::Ellipse,
                                          .size = {0.8f, 0.8f},
                                          .color = Palette::kConfirm,
                                          .label = "OK",
                                          .order = kFxOrder,
                                          .active = false})
                           ->gameObject();
    return plate;
}

// The sign of gripX picks the side: 0.3 puts the paw at x = -7 and -0.3 puts it at 7, so the grip
// always lies on the half that points to the grill.
Transform* MakePaw(const char* name, float gripX) {
    Transform* paw = CreateShapeObject(name, nullptr,
                                       {.position = {gripX < 0 ? 7.0f : -7.0f, kGrill.y, 0},
                                        .kind = ShapeKind::Ellipse,
                                        .size = {2.6f, 1.3f},
                                        .color = Palette::kOrange,
                                        .label = "Paw",
                                        .order = kPawOrder})
                         ->transform();
    // An empty child that marks where the paw holds its food.
    GameObject* grip = GameObject::Create("Grip", paw);
    grip->transform()->SetLocalPosition({gripX, 0, 0});
    return paw;
}

void BuildGrillPuzzleScene() {
    LevelScene::Managers managers = LevelScene::Create();
    managers.camera->backgroundColor = Palette::kLeaf;
    const int grillLayer = Layers::Define("Grill");
    const int plateLayer = Layers::Define("Plate");
    // Layer numbers become bits of a mask: layers 8 and 9, say, would give 256 | 512 = 768. Food
    // has to see both the grill and the plates to tell where it was let go.
    const int checkLayer = (1 << grillLayer) | (1 << plateLayer);

    auto* c = GameObject::Create("GrillPuzzleController")->AddComponent<GrillPuzzleController>();
    c->_spawnInterval = 2.0f;
    c->_grill = MakeGrill(grillLayer);
    c->_hands = {MakePaw("LeftPaw", 0.3f), MakePaw("RightPaw", -0.3f)};
    c->_catSfx = AudioSetup::PlaceholderClip("SFX_Cat_Paw", 0.12, 520.0f);
    const float plateX[] = {-3.6f, 0.0f, 3.6f};
    // One pass makes the template and the plate of a kind, so each food has a plate to go to. A
    // further kind needs a further plateX entry, or the index runs past the end of that array.
    for (size_t i = 0; i < std::size(kKinds); ++i) {
        const Kind k = kKinds[i];
        // The kind and the mask are captured by copy, because the builder outlives this loop and
        // the locals of this function.
        c->_foodPrefabs.emplace_back(k.name, [k, checkLayer] { return BuildFood(k, checkLayer); });
        c->_plates.emplace_back(MakePlate(k, plateX[i], plateLayer));
    }
}

// Constructing this static object registers the builder under the scene's name, before anything
// asks for the level.
LevelScenes::Registrar s_scene("GrillPuzzle", BuildGrillPuzzleScene);

}  // namespace

}  // namespace Games::GrillPuzzle
