// The cake seen from above in the upper half, its places for the fruit, the bow and the candles on it;
// the whisk, the pearl shaker, the small candles and the big candle on a row below, and the fruit and
// the bow laid out along the bottom.
#include "minigames/cooking-and-puzzles/BirthdayCake/BirthdayCakeScene.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/LevelScene.h"
#include "content/LevelScenes.h"
#include "core/AudioSetup.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/FingerSelectable.h"
#include "engine/paint/Paint.h"
#include "engine/placeholder/Placeholder.h"
#include "kit/DragTranslate.h"
#include "kit/ItemBox.h"
#include "kit/ShortEffect.h"
#include "minigames/cooking-and-puzzles/BirthdayCake/BirthdayCakeController.h"
#include "minigames/cooking-and-puzzles/PizzaMaking/CheckableFailedStep.h"

using namespace engine;

namespace Games::BirthdayCake {

namespace {

// The cake body, place boxes, cream disc, rim and drop height are computed from this, but the ring
// radii below are plain numbers: the widest, 3.05, leaves 0.35 to the edge, so a smaller cake
// needs them reduced too.
constexpr float kCakeRadius = 3.4f;
constexpr float kTexelsPerUnit = 20;
constexpr int kCreamGroup = 1;
// Sets both the pearls on the cake and those in the shaker, which Pearl::Drop pairs by index.
// PearlPlace steps by 30 degrees, so 12 fill the ring exactly and a thirteenth would land on the
// first.
constexpr int kPearlCount = 12;
// With tools 1.6 high the row reaches up to -2.6, clear of the cake's lower edge at -1.8, so a
// tool at rest does not overlap the cake.
constexpr float kToolY = -3.4f;

// The steps in the order the scene lets them be played.
enum Step { kCreamStep = 1, kPearlStep, kStrawberryStep, kCherryStep, kBowStep, kCandleStep, kBigCandleStep };

// Draw order on the cake, back to front (the placed pieces draw above, on the item layer).
enum Order { kTableOrder = -10, kCakeOrder = 0, kCreamOrder, kCoverOrder, kPearlOrder, kCandleOrder, kFlameOrder };

const Color kSponge = Palette::kBrown;
const Color kCream = Palette::kWhite;

// Angles run counterclockwise from the right: 0 gives {radius, 0, 0} and 90 gives the top of the
// ring, {0, radius, 0}.
Vector3 OnRing(float degrees, float radius) {
    float a = degrees * Mathf::Deg2Rad;
    return {radius * std::cos(a), radius * std::sin(a), 0};
}

// Places on the cake, in its local units.
Vector3 StrawberryPlace(int i) { return OnRing(22.5f + 45.0f * static_cast<float>(i), 2.25f); }
// The angles are 54, 126, 198, 270 and 342, so the top stays open between the first two cherries,
// where the bow goes.
Vector3 CherryPlace(int i) { return OnRing(54.0f + 72.0f * static_cast<float>(i), 1.35f); }
// On the strawberries' ring but turned by half their spacing: the first candle stands at 45
// degrees, between the strawberries at 22.5 and 67.5.
Vector3 CandlePlace(int i) { return OnRing(45.0f + 90.0f * static_cast<float>(i), 2.25f); }
Vector3 PearlPlace(int i) { return OnRing(15.0f + 30.0f * static_cast<float>(i), 3.05f); }
const Vector3 kBowPlace{0, 1.55f, 0};
const Vector3 kBigCandlePlace{0, -0.1f, 0};

struct Places {
    const char* name;
    const char* id;
    std::vector<Vector3> slots;
};

// A slot box over the whole cake: a piece dropped anywhere on it takes the nearest free place.
BoxCollider2D* PlaceBox(Transform* cake, const Places& p) {
    auto* go = GameObject::Create(p.name, cake);
    auto* collider = go->AddComponent<BoxCollider2D>();
    // All the boxes have this same square over the same cake, so it is the id that tells them
    // apart. The corners reach past the round cake, to about 4.8 units from its centre.
    collider->SetSize({2 * kCakeRadius, 2 * kCakeRadius});
    auto* box = go->AddComponent<Common::ItemBox>();
    box->id = p.id;
    for (const Vector3& s : p.slots) box->_slots.push_back(Common::SlotData(s, Vector3::zero(), Vector3::one(), 0));
    return collider;
}

// A piece on the table that goes into a box on the cake; moved over the cake before its step, it is
// reported and finds no place.
Common::Item* Piece(const std::string& name, const std::string& label, Vector3 at, ShapeKind kind, Vector2 size,
                    Color color, const std::string& boxId, int slots, int ownStep, int cakeMask) {
    SpriteRenderer* r = CreateShapeObject(name, nullptr,
                                          {.position = at, .kind = kind, .size = size, .color = color,
                                           .label = label, .layer = "DeselectedItem", .collider = ShapeCollider::Box});
    GameObject* go = r->gameObject();
    go->AddComponent<FingerSelectable>();
    go->AddComponent<Common::DragTranslate>();
    auto* item = go->AddComponent<Common::Item>();
    item->_boxId = boxId;
    // Every slot of the box is allowed, so pieces of one kind are interchangeable: each strawberry
    // lists 0 to 7. The count must match the places in the box.
    for (int i = 0; i < slots; ++i) item->_indexSlots.push_back(i);
    item->_deselectableWhenHolded = true;
    auto* check = go->AddComponent<PizzaMaking::CheckableFailedStep>();
    check->_checkLayer = cakeMask;
    check->_ignoreStep = ownStep;
    return item;
}

// Unlike Piece, this adds no Item and no step check: a tool takes no slot on the cake, and used
// out of turn it is not reported.
template <typename T>
T* Tool(const std::string& name, const std::string& label, float x, Vector2 size, Color color) {
    SpriteRenderer* r = CreateShapeObject(name, nullptr,
                                          {.position = {x, kToolY, 0}, .size = size, .color = color,
                                           .label = label, .collider = ShapeCollider::Box});
    GameObject* go = r->gameObject();
    go->AddComponent<FingerSelectable>();
    go->AddComponent<Common::DragTranslate>();
    return go->AddComponent<T>();
}

GameObject* Effect(const std::string& name, const std::string& label, Color color) {
    SpriteRenderer* r = CreateShapeObject(name, nullptr,
                                          {.position = {0, 6.3f, 0}, .size = {2.6f, 1.0f}, .color = color,
                                           .label = label, .labelColor = Palette::kWhite, .layer = "SelectedItem",
                                           .order = 50});
    r->gameObject()->AddComponent<Common::ShortEffect>();
    r->gameObject()->SetActive(false);
    return r->gameObject();
}

// The cake with its cream layer, cover, pearls and hidden candles; the places on it go to the controller.
Cake* BuildCake(BirthdayCakeController* controller, int cakeLayer) {
    SpriteRenderer* body = CreateShapeObject(
        "Cake", nullptr,
        {.position = kCakeCenter, .kind = ShapeKind::Ellipse, .size = {2 * kCakeRadius, 2 * kCakeRadius},
         .color = kSponge, .order = kCakeOrder, .collider = ShapeCollider::Circle});
    // CakePiece looks for the cake by this layer and takes the Cake component from the collider it
    // hits, so the layer, the collider and Cake must stay on one object.
    body->gameObject()->SetLayer(cakeLayer);
    Transform* cake = body->transform();
    auto* c = body->gameObject()->AddComponent<Cake>();

    auto creamArt = DiscTexture(2 * kCakeRadius, kCakeRadius, kTexelsPerUnit, kCream);
    // The tint's alpha of 0 keeps the cream unseen at first, and the group number ties the layer
    // to the whisk's Painter, which uses the same one.
    controller->_creamPaintable = CreatePaintLayer(
        "Cream", cake, {.texture = creamArt, .texelsPerUnit = kTexelsPerUnit, .tint = Color(1, 1, 1, 0),
                        .group = kCreamGroup, .order = kCreamOrder});
    controller->_creamTexture = creamArt;
    // The piped rim that shows the cream is finished.
    float side = 2 * kCakeRadius;
    // Only points 3.15 to 3.4 from the centre are pink: (3.2, 0) is on the rim, while (3, 0) is
    // too near the centre and leaves the cream visible.
    auto rim = DrawnTexture({side, side}, kTexelsPerUnit, Palette::kPink, [](float x, float y) {
        float d = std::sqrt(x * x + y * y);
        return d <= kCakeRadius && d >= kCakeRadius - 0.25f;
    });
    auto* cover = GameObject::Create("CreamCover", cake)->AddComponent<SpriteRenderer>();
    cover->sprite = Sprite::Create(rim, Rect(0, 0, static_cast<float>(rim->width()), static_cast<float>(rim->height())),
                                   {0.5f, 0.5f}, kTexelsPerUnit);
    cover->sortingOrder = kCoverOrder;
    cover->SetEnabled(false);
    controller->_creamCover = cover;

    for (int i = 0; i < kPearlCount; ++i) {
        SpriteRenderer* pearl = CreateShapeObject("Pearl", cake,
                                                  {.position = PearlPlace(i), .kind = ShapeKind::Ellipse,
                                                   .size = {0.32f, 0.32f}, .color = Palette::kYellow,
                                                   .order = kPearlOrder});
        // Only the renderer is off; Pearl::Drop reads this object's position as the landing point
        // and switches the renderer on when its pearl arrives.
        pearl->SetEnabled(false);
        c->pearls.push_back(pearl);
    }
    for (int i = 0; i < 4; ++i) {
        SpriteRenderer* candle = CreateShapeObject("SmallCandle", cake,
                                                   {.position = CandlePlace(i), .size = {0.3f, 0.9f},
                                                    .color = Palette::kGreen, .order = kCandleOrder});
        // As the candle's child the flame is hidden with it. Its own alpha of 0 keeps it unseen
        // after the candle is set, until Cake::OnFired fades it in.
        SpriteRenderer* flame = CreateShapeObject("Flame", candle->transform(),
                                                  {.position = {0, 0.65f, 0}, .kind = ShapeKind::Ellipse,
                                                   .size = {0.3f, 0.45f}, .color = Palette::kOrange,
                                                   .order = kFlameOrder});
        flame->color.a = 0;
        c->_fires.push_back(flame);
        candle->gameObject()->SetActive(false);
        c->_candles.push_back(candle->gameObject());
    }
    // The big candle is a loose piece, so its flame belongs to the cake and waits above the place.
    // The placed candle reaches from -0.85 to 0.65, and the flame, centred at 0.85, overlaps its
    // tip.
    SpriteRenderer* bigFlame = CreateShapeObject("BigFlame", cake,
                                                 {.position = kBigCandlePlace + Vector3{0, 0.95f, 0},
                                                  .kind = ShapeKind::Ellipse, .size = {0.45f, 0.65f},
                                                  .color = Palette::kOrange, .layer = "Item", .order = kFlameOrder});
    bigFlame->color.a = 0;
    c->_fires.push_back(bigFlame);

    std::vector<Vector3> strawberries, cherries;
    for (int i = 0; i < 8; ++i) strawberries.push_back(StrawberryPlace(i));
    for (int i = 0; i < 5; ++i) cherries.push_back(CherryPlace(i));
    // The ids are repeated in BuildPieces and must be spelled the same there; the slot counts must
    // agree with those passed there too: 8, 5, 1 and 1.
    const Places places[] = {{"StrawberryPlaces", "Strawberry", strawberries},
                             {"CherryPlaces", "Cherry", cherries},
                             {"BowPlace", "Bow", {kBowPlace}},
                             {"BigCandlePlace", "BigCandle", {kBigCandlePlace}}};
    for (const Places& p : places) controller->_boxColliders.push_back(PlaceBox(cake, p));
    return c;
}

// The whisk, the shaker with its pearls and the bundle of candles.
void BuildTools(BirthdayCakeController* controller, int cakeMask) {
    Whipping* whisk = Tool<Whipping>("Whisk", "Whisk", -3.9f, {1.2f, 1.6f}, Palette::kGrey);
    // The counter sits on the cream's object, so BuildCake must have run and set _creamPaintable
    // before this.
    whisk->_counter = controller->_creamPaintable->GetComponent<ChangeCounter>();
    whisk->_selectedRot = {0, 0, -25};
    whisk->_hidePos = {-8, kToolY, 0};
    whisk->_selectedSize = 1.2f;
    auto* hum = whisk->gameObject()->AddComponent<AudioSource>();
    hum->SetClip(AudioSetup::PlaceholderClip("SFX_Whisk", 0.4, 220.0f));
    hum->loop = true;
    // As the whisk's child the brush moves along with it; it starts inactive so that nothing is
    // painted before the whisk is picked up.
    GameObject* brush = GameObject::Create("Brush", whisk->transform());
    auto* painter = brush->AddComponent<Painter>();
    painter->radius = 0.8f;
    painter->group = kCreamGroup;
    painter->color = kCream;
    brush->SetActive(false);
    whisk->_painter = brush;
    controller->_whipping = whisk;

    Pearl* shaker = Tool<Pearl>("PearlShaker", "Pearls", -1.3f, {1.2f, 1.6f}, Palette::kYellow);
    // The group lets CakePiece move the shaker and its pearls to another sorting layer as one.
    shaker->gameObject()->AddComponent<SortingGroup>();
    shaker->_targetLayer = cakeMask;
    // Works out as {0, 6, 0}, one unit above the cake's top edge at 5. The shaker has no parent,
    // so the local move in OnCakeReached ends at this world position.
    shaker->_dropPos = kCakeCenter + Vector3{0, kCakeRadius + 1.0f, 0};
    shaker->_selectSfx = AudioSetup::PlaceholderClip("SFX_Shaker", 0.15, 880.0f);
    // Two rows of six: pearl 7 has i % 6 = 1 and i / 6 = 1, so it sits at x -0.27, y 0.65. The
    // integer division drops the remainder before the cast.
    for (int i = 0; i < kPearlCount; ++i) {
        SpriteRenderer* pearl = CreateShapeObject(
            "Pearl", shaker->transform(),
            {.position = {-0.45f + 0.18f * static_cast<float>(i % 6), 0.45f + 0.2f * static_cast<float>(i / 6), 0},
             .kind = ShapeKind::Ellipse, .size = {0.15f, 0.15f}, .color = Palette::kWhite, .order = 1});
        shaker->_childs.push_back(pearl->transform());
    }
    controller->_pearl = shaker;

    Candle* candles = Tool<Candle>("Candles", "Candles", 1.3f, {1.2f, 1.6f}, Palette::kGreen);
    candles->gameObject()->AddComponent<SortingGroup>();
    candles->_targetLayer = cakeMask;
    candles->_selectSfx = AudioSetup::PlaceholderClip("SFX_Candles", 0.15, 660.0f);
    controller->_candle = candles;
}

// The bow, the strawberries, the cherries and the big candle, in the controller's item order.
void BuildPieces(BirthdayCakeController* controller, int cakeMask) {
    auto& items = controller->_items;
    // Takes index 0, kBow; the loops fill 1 to 8 and 9 to 13, and the big candle ends at 14. An
    // item pushed in between would shift the later ones away from the controller's constants.
    items.push_back(Piece("Bow", "Bow", {0, -8.4f, 0}, ShapeKind::RoundedRectangle, {1.0f, 0.5f}, Palette::kTeal,
                          "Bow", 1, kBowStep, cakeMask));
    for (int i = 0; i < 8; ++i)
        items.push_back(Piece("Strawberry" + std::to_string(i + 1), "Berry",
                              {-4.55f + 1.3f * static_cast<float>(i), -5.5f, 0}, ShapeKind::Ellipse,
                              {0.95f, 0.95f}, Palette::kRed, "Strawberry", 8, kStrawberryStep, cakeMask));
    for (int i = 0; i < 5; ++i)
        items.push_back(Piece("Cherry" + std::to_string(i + 1), "Cherry",
                              {-4.0f + 2.0f * static_cast<float>(i), -6.9f, 0}, ShapeKind::Ellipse,
                              {0.75f, 0.75f}, Palette::kPurple, "Cherry", 5, kCherryStep, cakeMask));
    items.push_back(Piece("BigCandle", "Big", {3.9f, kToolY, 0}, ShapeKind::RoundedRectangle, {0.5f, 1.5f},
                          Palette::kBlue, "BigCandle", 1, kBigCandleStep, cakeMask));
}

}  // namespace

void BuildBirthdayCakeScene() {
    LevelScene::Create().camera->backgroundColor = Palette::kBackground;
    const int cakeLayer = Layers::Define("Cake");
    // Layer 5 would give 32: the overlap test takes a mask with one bit per layer, while SetLayer
    // takes the plain index.
    const int cakeMask = 1 << cakeLayer;
    CreateShapeObject("Table", nullptr,
                      {.position = {0, -6.1f, 0}, .kind = ShapeKind::Rectangle, .size = {10.8f, 7.0f},
                       .color = Palette::kWood, .order = kTableOrder});

    auto* controller = GameObject::Create("BirthdayCakeController")->AddComponent<BirthdayCakeController>();
    // The field defaults to 0, which is no piece's and no tool's step.
    controller->_step = kCreamStep;
    controller->_correctEffect = Effect("CorrectEffect", "Good!", Palette::kGreen);
    controller->_failedEffect = Effect("FailedEffect", "Not yet", Palette::kRed);
    controller->_cake = BuildCake(controller, cakeLayer);
    BuildTools(controller, cakeMask);
    BuildPieces(controller, cakeMask);
}

namespace {
// Constructed at program start, this hands over the name and the function; the scene is built only
// when that function is called.
LevelScenes::Registrar s_scene("BirthdayCake", BuildBirthdayCakeScene);
}  // namespace

}  // namespace Games::BirthdayCake
