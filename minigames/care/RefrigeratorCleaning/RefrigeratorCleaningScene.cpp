// A refrigerator in the middle of the screen. Scene 1: its door, tapped, slides away. Scene 2: three
// pieces of rubbish inside go to the bin on the left, then the towel on the right wipes the dirty shelves.
// Scene 3: a tray of food slides in and each item goes onto a shelf. The scenes are chained here, by
// their finish events.
#include "minigames/care/RefrigeratorCleaning/RefrigeratorCleaningScene.h"

#include <cmath>
#include <string>

#include "content/LevelScene.h"
#include "content/LevelScenes.h"
#include "core/GameController.h"
#include "core/PaintableTexture.h"
#include "engine/audio/AudioClip.h"
#include "engine/input/FingerSelectable.h"
#include "engine/paint/Painter.h"
#include "engine/placeholder/Placeholder.h"
#include "kit/DragTranslate.h"
#include "kit/Item.h"
#include "kit/ItemBox.h"
#include "minigames/care/RefrigeratorCleaning/RefrigeratorCleaningController.h"
#include "minigames/care/RefrigeratorCleaning/Steps.h"
#include "minigames/care/RefrigeratorCleaning/Towel.h"
#include "minigames/care/RefrigeratorCleaning/TrashItem.h"

using namespace engine;

namespace Games::RefrigeratorCleaning {

namespace {

// Centre of the refrigerator in the world. The body, door, dirt, wipe area and shelves are all
// placed on it, so moving it keeps them aligned.
const Vector3 kFridge{0, 1.0f, 0};
// Size of the interior in world units, shared by the picture, the dirt texture and the colliders
// that detect wiping and shelving.
const Vector2 kInside{6.0f, 9.2f};
// The dirt layer and the towel's painter must carry the same group for the wipe to act on the
// dirt.
constexpr int kDirtGroup = 1;
// Dirt resolution per world unit: the 6.0 by 9.2 interior comes to about 60 by 92 texels.
constexpr float kTexels = 10;
const Vector3 kBinPos{-3.4f, -6.6f, 0};
const Vector3 kTowelPos{3.4f, -6.6f, 0};
// The tray is 9.4 wide, so its left edge starts at 12 - 4.7 = 7.3, well to the right of the
// refrigerator body's edge at 3.5. Step3 then slides it to x = 0.
constexpr float kTrayStartX = 12;

// One row of the tables below. The name serves both as the object's name, by which the tests find
// it, and as its label; the position is an offset whose origin depends on the table.
struct Thing {
    const char* name;
    Vector3 position;
    Vector2 size;
    Color color;
};
// Offsets from kFridge: the can at y 4.4 ends up at 5.4 in the world.
const Thing kRubbish[] = {
    {"Can", {-1.5f, 4.4f, 0}, {1.0f, 1.4f}, Palette::kRed},
    {"Peel", {1.6f, 1.6f, 0}, {1.5f, 0.8f}, Palette::kYellow},
    {"Carton", {-0.9f, -1.6f, 0}, {1.4f, 1.4f}, Palette::kGrey},
};
// Offsets from the tray, whose children these become: a row from -3.6 to 3.8, within the tray's
// half width of 4.7.
const Thing kFood[] = {
    {"Milk", {-3.0f, 0, 0}, {1.2f, 1.8f}, Palette::kWhite},
    {"Cheese", {0, 0, 0}, {1.6f, 1.0f}, Palette::kCheese},
    {"Salad", {3.0f, 0, 0}, {1.6f, 1.2f}, Palette::kLeaf},
};
// On the shelves, local to the inside.
const Vector3 kShelfSlots[] = {{-1.5f, 2.4f, 0}, {1.5f, 2.4f, 0}, {0, -1.2f, 0}};

// Sorting orders run from back to front as -3, -2 and -1, which leaves the dirt at order 1 to be
// drawn over the shelves. The interior and shelves are children of the body, so their positions
// are local to its centre.
void MakeFridge() {
    Transform* body = CreateShapeObject("Fridge", nullptr,
                                        {.position = kFridge, .size = kInside + Vector2{1.0f, 1.2f},
                                         .color = Palette::kSteel, .order = -3})
                          ->transform();
    CreateShapeObject("Inside", body, {.size = kInside, .color = Palette::kCream, .order = -2, .cornerRadius = 0.05f});
    for (float y : {1.1f, -2.4f})
        CreateShapeObject("Shelf", body, {.position = {0, y, 0}, .size = {kInside.x, 0.15f},
                                          .color = Palette::kGrey, .order = -1, .cornerRadius = 0});
}

// Builds the door that hides the interior: at 6.8 by 10.2 it overlaps the 6.0 by 9.2 opening on
// all sides. Its tap handlers switch off further selection and call OpenRefrigerator, which slides
// the same transform.
Step1* MakeStep1() {
    GameObject* root = GameObject::Create("Step1");
    auto* step = root->AddComponent<Step1>();
    SpriteRenderer* door = CreateShapeObject(
        "Door", root->transform(),
        {.position = kFridge, .size = kInside + Vector2{0.8f, 1.0f}, .color = Palette::kBlue, .label = "Tap to open",
         .labelColor = Palette::kWhite, .layer = "SelectedItem", .collider = ShapeCollider::Box});
    CreateShapeObject("Handle", door->transform(), {.position = {-3.0f, 0, 0}, .size = {0.3f, 2.0f},
                                                    .color = Palette::kSteel, .layer = "SelectedItem", .order = 1});
    step->refrigerator = door->transform();
    // Local to the step's root, which is left at the origin, so keeping kFridge.y makes the slide
    // purely sideways. At the end the door's left edge is at 9.5 - 3.4 = 6.1, clear of the body.
    step->movePos = {9.5f, kFridge.y, 0};
    step->moveTime = 0.6f;
    step->ease = EaseType::OutQuad;
    step->_openSfx = AudioClip::Silence("RefrigeratorCleaning_Open", 0.3);
    auto* tap = door->gameObject()->AddComponent<FingerSelectable>();
    // The door opens once: a second tap while it slides would finish the scene twice.
    tap->onSelected.AddPersistent([tap] { tap->SetEnabled(false); }, tap);
    tap->onSelected.AddPersistent(step, &Step1::OpenRefrigerator);
    return step;
}

// Takes the bin as a layer mask, not a layer index. The returned component goes into the towel's
// list, which is how the towel knows whether rubbish is still inside.
TrashItem* MakeRubbish(const Thing& t, Transform* parent, int binMask) {
    SpriteRenderer* r = CreateShapeObject(t.name, parent,
                                          {.position = kFridge + t.position, .size = t.size, .color = t.color,
                                           .label = t.name, .layer = "DeselectedItem", .collider = ShapeCollider::Box});
    r->gameObject()->AddComponent<FingerSelectable>();
    r->gameObject()->AddComponent<Games::Common::DragTranslate>();
    auto* trash = r->gameObject()->AddComponent<TrashItem>();
    trash->_targetLayer = binMask;
    trash->_backWhenDeselected = true;
    trash->_selectSfx = AudioClip::Silence("RefrigeratorCleaning_Pick", 0.2);
    trash->_adaptSfx = AudioClip::Silence("RefrigeratorCleaning_Bin", 0.2);
    return trash;
}

// Smears on the shelves, as the layer the towel wipes off; its counter measures the dirt left.
::PaintableTexture* MakeDirt(Transform* parent) {
    // Two overlapping sine waves give irregular patches: a point is dirty where their sum is above
    // -0.2. At (0, 0) the sum is 0, so there is dirt.
    auto smears = DrawnTexture(kInside, kTexels, Palette::kDirt, [](float x, float y) {
        return std::sin(x * 1.7f) + std::sin(y * 1.3f + x * 0.6f) > -0.2f;
    });
    // Two classes share this name: the engine's one is the layer that gets painted, and the global
    // one, added to the same object below, offers the counter and the fade that the towel uses.
    // The qualifiers keep them apart.
    engine::PaintableTexture* layer =
        CreatePaintLayer("Dirt", parent, {.position = kFridge, .texture = smears, .texelsPerUnit = kTexels,
                                          .group = kDirtGroup, .order = 1});
    return layer->gameObject()->AddComponent<::PaintableTexture>();
}

// The wipe is a child object of the towel, so it follows the drag without code of its own. Whether
// it erases is decided by switching that child on and off.
Towel* MakeTowel(Transform* parent, ::PaintableTexture* dirt, int insideMask) {
    SpriteRenderer* r = CreateShapeObject("Towel", parent,
                                          {.position = kTowelPos, .size = {2.0f, 1.4f}, .color = Palette::kPink,
                                           .label = "Towel", .layer = "DeselectedItem",
                                           .collider = ShapeCollider::Box});
    r->gameObject()->AddComponent<FingerSelectable>();
    r->gameObject()->AddComponent<Games::Common::DragTranslate>();
    auto* towel = r->gameObject()->AddComponent<Towel>();
    GameObject* brush = GameObject::Create("Wipe", r->transform());
    auto* painter = brush->AddComponent<Painter>();
    painter->radius = 0.8f;
    painter->group = kDirtGroup;
    painter->blend = BlendMode::Erase;
    // Starts off, so the resting towel erases nothing; Towel switches it on while it is held over
    // the interior.
    brush->SetActive(false);
    towel->_painter = brush;
    towel->_paintableTexture = dirt;
    // Progress is read from this counter, while the layer set above is only faded out at the end,
    // so both must come from the same dirt.
    towel->_changeCounter = dirt->ChangeCounter();
    towel->_layerMask = insideMask;
    towel->_selectSfx = AudioClip::Silence("RefrigeratorCleaning_Towel", 0.2);
    return towel;
}

// Builds the wiping scene around the towel, which needs the dirt, the mask of the interior and the
// list of rubbish. The towel decides between failure and completion and reports either to the step
// through its events.
Step2* MakeStep2() {
    GameObject* root = GameObject::Create("Step2");
    auto* step = root->AddComponent<Step2>();
    // These are layer indices; the queries take masks, hence the shifts further down. Index 8,
    // say, would become the mask 256.
    int binLayer = Layers::Define("RecycleBin"), insideLayer = Layers::Define("FridgeInside");
    GameObject* area = GameObject::Create("WipeArea", root->transform());
    area->transform()->SetPosition(kFridge);
    // An unseen box that exists for the towel's point query: being over it is what counts as being
    // over the shelves.
    area->AddComponent<BoxCollider2D>()->SetSize(kInside);
    area->SetLayer(insideLayer);
    SpriteRenderer* bin = CreateShapeObject("Bin", root->transform(),
                                            {.position = kBinPos, .size = {2.2f, 2.2f}, .color = Palette::kGreen,
                                             .label = "Bin", .labelColor = Palette::kWhite,
                                             .collider = ShapeCollider::Box});
    bin->gameObject()->SetLayer(binLayer);
    step->_recycleBin = bin->transform();
    ::PaintableTexture* dirt = MakeDirt(root->transform());
    Towel* towel = MakeTowel(root->transform(), dirt, 1 << insideLayer);
    // The rubbish is pushed into the towel's list because the towel checks at each grab that every
    // piece is removed. A piece left out of the list wouldn't hold back the wiping.
    for (const Thing& t : kRubbish) towel->_items.push_back(MakeRubbish(t, root->transform(), 1 << binLayer));
    // Both notices are built inactive and shown by the step's handlers, this one when the towel is
    // used too early and the star when the wipe is done.
    step->_failedEffect = CreateShapeObject("Failed", root->transform(),
                                            {.position = {0, -8.6f, 0}, .size = {6.0f, 1.0f}, .color = Palette::kNotice,
                                             .label = "Rubbish first!", .labelColor = Palette::kWhite,
                                             .layer = "SelectedItem", .active = false})
                              ->gameObject();
    step->_cleaningEffect = CreateShapeObject("Clean", root->transform(),
                                              {.position = kFridge, .kind = ShapeKind::Star, .size = {3, 3},
                                               .color = Palette::kStar, .layer = "SelectedItem", .active = false})
                                ->gameObject();
    towel->onStepFailed.AddPersistent(step, &Step2::OnStepFailed);
    towel->onCompleted.AddPersistent(step, &Step2::OnCleanCompleted);
    return step;
}

// Builds the shelves as one item box and the food as children of the tray, so that moving the tray
// carries the items in with it.
Step3* MakeStep3() {
    GameObject* root = GameObject::Create("Step3");
    auto* step = root->AddComponent<Step3>();
    GameObject* shelves = GameObject::Create("Shelves", root->transform());
    shelves->transform()->SetPosition(kFridge);
    shelves->AddComponent<BoxCollider2D>()->SetSize(kInside);
    auto* box = shelves->AddComponent<Games::Common::ItemBox>();
    // Each food item names this id as its box, so the two strings must stay equal.
    box->id = "Fridge";
    // Slots are local to the shelves' centre: the first, at (-1.5, 2.4), lies at (-1.5, 3.4) in
    // the world.
    for (const Vector3& s : kShelfSlots) box->_slots.push_back(Games::Common::SlotData(s, Vector3::zero(), Vector3::one(), 0));
    Transform* tray = CreateShapeObject("Tray", root->transform(),
                                        {.position = {kTrayStartX, kTowelPos.y, 0}, .size = {9.4f, 2.2f},
                                         .color = Palette::kWood, .order = -1})
                          ->transform();
    step->_itemsContainer = tray;
    for (const Thing& f : kFood) {
        SpriteRenderer* r = CreateShapeObject(f.name, tray, {.position = f.position, .size = f.size, .color = f.color,
                                                             .label = f.name, .layer = "DeselectedItem",
                                                             .collider = ShapeCollider::Box});
        r->gameObject()->AddComponent<FingerSelectable>();
        r->gameObject()->AddComponent<Games::Common::DragTranslate>();
        auto* item = r->gameObject()->AddComponent<Games::Common::Item>();
        item->_boxId = "Fridge";
        // Lists every index of kShelfSlots, so a slot added there has to be added here too for the
        // food to use it.
        item->_indexSlots = {0, 1, 2};
        item->_deselectableWhenHolded = true;
        // Step3 finishes when all items in this list are held, so an item missing from it would
        // not be waited for.
        step->_items.push_back(item);
    }
    return step;
}

}  // namespace

// Builds the three scenes while they are active, wires their finish events, and then switches off
// the later two.
void BuildRefrigeratorCleaningScene() {
    LevelScene::Managers managers = LevelScene::Create();
    managers.camera->backgroundColor = Palette::kLinen;
    MakeFridge();
    auto* controller =
        GameObject::Create("RefrigeratorCleaningController")->AddComponent<RefrigeratorCleaningController>();
    Step1* step1 = MakeStep1();
    Step2* step2 = MakeStep2();
    Step3* step3 = MakeStep3();
    // The order matters: NextStep goes by index, and the controller starts at 0, which is the door
    // scene left active below.
    controller->_steps = {step1, step2, step3};
    step1->onFinishEvent.AddPersistent(controller, &RefrigeratorCleaningController::NextStep);
    step2->onFinishEvent.AddPersistent(controller, &RefrigeratorCleaningController::NextStep);
    // The last scene goes straight to the win, because NextStep does nothing at the end of the
    // list.
    step3->onFinishEvent.AddPersistent(managers.gameController, &GameController::GameWin);
    // Only the first scene is on at the start.
    step2->gameObject()->SetActive(false);
    // Switched off here, Step3 gets its OnEnable when it is shown, and that is what brings in the
    // tray and subscribes to the items.
    step3->gameObject()->SetActive(false);
}

namespace {
// Constructed during static initialisation, which registers the builder under the level's name
// without an explicit call.
LevelScenes::Registrar s_scene("RefrigeratorCleaning", BuildRefrigeratorCleaningScene);
}

}  // namespace Games::RefrigeratorCleaning
