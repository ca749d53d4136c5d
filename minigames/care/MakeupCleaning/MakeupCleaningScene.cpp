// A face in the middle of the screen with make-up, eyeliner, pimples and three accessories on it, and a
// tray of seven tools along the bottom, in the order the tasks come.
#include "minigames/care/MakeupCleaning/MakeupCleaningScene.h"

#include <cmath>
#include <functional>

#include "content/LevelScenes.h"
#include "core/AudioSetup.h"
#include "content/LevelScene.h"
#include "engine/paint/Paint.h"
#include "engine/physics/Collider2D.h"
#include "engine/placeholder/Placeholder.h"
#include "kit/DragTranslate.h"
#include "kit/ItemBox.h"
#include "minigames/care/MakeupCleaning/MakeupCleaningController.h"
#include "minigames/care/MakeupCleaning/MakeupTool.h"
#include "minigames/care/MakeupCleaning/PimpleHealer.h"
#include "minigames/care/MakeupCleaning/PimpleTool.h"

using namespace engine;

namespace Games::MakeupCleaning {

namespace {

constexpr int kTexelsPerUnit = 20;
const Vector3 kFace{0, 1.5f, 0};
constexpr float kTrayY = -7.4f;

// Draw order on the face, back to front.
enum Order {
    kFaceOrder,
    kFeatureOrder,
    kPimpleOrder,
    kMakeupOrder,
    kEyelinerOrder,
    kFoamOrder,
    kEyesShut,
    kAccessoryOrder
};

enum PaintGroup { kMakeupGroup = 1, kEyelinerGroup = 2, kFoamGroup = 3 };

GameObject* Shape(const std::string& name, Transform* parent, Vector3 local, ShapeKind kind, Vector2 size,
                  Color color, int order, const std::string& label = {}) {
    return CreateShapeObject(name, parent,
                             {.position = local, .kind = kind, .size = size, .color = color, .label = label,
                              .order = order})
        ->gameObject();
}

// A texture of w × h world units whose texels are `color` wherever `inside` holds (local units, centred).
std::shared_ptr<Texture2D> Drawn(float w, float h, Color color,
                                 const std::function<bool(float, float)>& inside) {
    int tw = static_cast<int>(w * kTexelsPerUnit), th = static_cast<int>(h * kTexelsPerUnit);
    auto texture = Texture2D::Create(tw, th);
    Color32 c = Color32::From(color);
    for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x) {
            float lx = (x + 0.5f) / kTexelsPerUnit - w / 2, ly = (y + 0.5f) / kTexelsPerUnit - h / 2;
            if (inside(lx, ly)) texture->SetPixel32(x, y, c);
        }
    texture->Apply();
    return texture;
}

bool InEllipse(float x, float y, float cx, float cy, float rx, float ry) {
    float dx = (x - cx) / rx, dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1.0f;
}

// A paint layer over part of the face: its content starts as `texture` tinted by `tint`, and its counter
// measures only the texels the texture covers.
::PaintableTexture* Layer(const std::string& name, Transform* face, Vector3 local, float w, float h,
                          std::shared_ptr<Texture2D> texture, Color tint, int group, int order) {
    GameObject* go = GameObject::Create(name, face);
    go->transform()->SetLocalPosition(local);
    int tw = texture->width(), th = texture->height();
    auto quad =
        Sprite::Create(Texture2D::Create(tw, th), Rect(0, 0, static_cast<float>(tw), static_cast<float>(th)),
                       {0.5f, 0.5f}, static_cast<float>(kTexelsPerUnit));
    auto* r = go->AddComponent<SpriteRenderer>();
    r->sprite = quad;
    r->sortingOrder = order;
    auto* layer = go->AddComponent<engine::PaintableTexture>();
    layer->sprite = quad;
    layer->baseTexture = texture;
    layer->baseColor = tint;
    layer->group = group;
    auto* counter = go->AddComponent<ChangeCounter>();
    counter->mask = texture;
    (void)w, (void)h;
    return go->AddComponent<::PaintableTexture>();
}

// A tool in the tray, picked by the finger and carried above it; its tip is its pivot.
template <typename T>
T* TrayTool(const std::string& name, float x, Color color, const std::string& label, std::vector<int> steps,
            int faceMask) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition({x, kTrayY, 0});
    auto* r = go->AddComponent<SpriteRenderer>();
    ShapeSpec spec;
    spec.kind = ShapeKind::RoundedRectangle;
    spec.size = {1.25f, 1.25f};
    spec.color = color;
    spec.label = label;
    r->sprite = MakeShapeSprite(spec);
    r->SetSortingLayerName("DeselectedItem");
    go->AddComponent<BoxCollider2D>()->SetSize({1.25f, 1.25f});
    go->AddComponent<FingerSelectable>();
    go->AddComponent<Common::DragTranslate>()->_offset = {0, kToolLift};
    T* tool = go->AddComponent<T>();
    tool->_showPos = {x, kTrayY, 0};
    tool->_hidePos = {x, kTrayY - 3, 0};
    tool->_activeSteps = std::move(steps);
    tool->_checkPoint = go->transform();
    tool->_layerCheck = faceMask;
    return tool;
}

// A switched-off brush at the tool's tip.
GameObject* Brush(Component* tool, float radius, int group, BlendMode blend, Color color = Color::white()) {
    GameObject* go = GameObject::Create("Brush", tool->transform());
    go->SetActive(false);
    auto* p = go->AddComponent<Painter>();
    p->radius = radius;
    p->group = group;
    p->blend = blend;
    p->color = color;
    return go;
}

MakeupItem* Accessory(const std::string& name, Transform* face, Vector3 rest, Vector3 from, Vector2 size,
                      Color color, float delay) {
    GameObject* go = Shape(name, face, from, ShapeKind::RoundedRectangle, size, color, kAccessoryOrder, name);
    go->AddComponent<BoxCollider2D>()->SetSize(size);
    go->AddComponent<FingerSelectable>();
    auto* item = go->AddComponent<MakeupItem>();
    item->_startPos = rest;
    item->_startRot = {0, 0, 0};
    item->_startDelay = delay;
    item->_selectSfx = AudioSetup::PlaceholderClip("SFX_Accessory_Pick", 0.15, 660.0f);
    item->_dropSfx = AudioSetup::PlaceholderClip("SFX_Accessory_Drop", 0.25, 330.0f);
    return item;
}

Pimple* MakePimple(const std::string& name, Transform* face, Vector3 local, int layer) {
    GameObject* go = GameObject::Create(name, face);
    go->transform()->SetLocalPosition(local);
    go->SetLayer(layer);
    go->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
    auto* pimple = go->AddComponent<Pimple>();
    GameObject* bump = Shape("Bump", go->transform(), {}, ShapeKind::Ellipse, {0.55f, 0.5f},
                             Color(0.85f, 0.35f, 0.35f, 1), kPimpleOrder);
    GameObject* head = Shape("Head", go->transform(), {0, 0.02f, 0}, ShapeKind::Ellipse, {0.22f, 0.22f},
                             Color(1.0f, 0.95f, 0.7f, 1), kPimpleOrder + 1);
    GameObject* cream = Shape("Cream", go->transform(), {}, ShapeKind::Ellipse, {0.75f, 0.7f},
                              Color(0.95f, 0.97f, 1.0f, 0.9f), kPimpleOrder + 2);
    cream->SetActive(false);
    pimple->_steps = {bump, head, cream};
    go->AddComponent<PimpleHealer>();
    return pimple;
}

}  // namespace

void BuildMakeupCleaningScene() {
    LevelScene::Create();
    const int faceLayer = Layers::Define("Face");
    const int pimpleLayer = Layers::Define("Pimple");
    const int faceMask = 1 << faceLayer, pimpleMask = 1 << pimpleLayer;

    // The face: the mask's box and the zone a tool used out of its step must not touch.
    GameObject* faceGo = Shape("Face", nullptr, kFace, ShapeKind::Ellipse, {6.4f, 8.4f},
                               Color(0.99f, 0.84f, 0.72f, 1), kFaceOrder);
    faceGo->SetLayer(faceLayer);
    faceGo->AddComponent<BoxCollider2D>()->SetSize({5.2f, 7.0f});
    auto* maskBox = faceGo->AddComponent<Common::ItemBox>();
    maskBox->id = "Mask";
    maskBox->_slots.push_back(Common::SlotData{});
    Transform* face = faceGo->transform();

    const Color eyeColor(0.25f, 0.2f, 0.2f, 1);
    Shape("EyeL", face, {-1.3f, 1.2f, 0}, ShapeKind::Ellipse, {1.1f, 0.55f}, eyeColor, kFeatureOrder);
    Shape("EyeR", face, {1.3f, 1.2f, 0}, ShapeKind::Ellipse, {1.1f, 0.55f}, eyeColor, kFeatureOrder);
    Shape("Mouth", face, {0, -2.3f, 0}, ShapeKind::Ellipse, {1.6f, 0.45f}, Color(0.8f, 0.45f, 0.45f, 1),
          kFeatureOrder);
    GameObject* closedEyes = GameObject::Create("ClosedEyes", face);
    for (float x : {-1.3f, 1.3f})
        Shape("Lid", closedEyes->transform(), {x, 1.2f, 0}, ShapeKind::Ellipse, {1.2f, 0.62f},
              Color(0.93f, 0.74f, 0.62f, 1), kEyesShut);
    closedEyes->SetActive(false);

    // Blush on both cheeks and lipstick.
    auto makeupArt = Drawn(5.0f, 3.0f, Color(0.93f, 0.35f, 0.55f, 0.85f), [](float x, float y) {
        return InEllipse(x, y, -1.6f, 0.6f, 0.8f, 0.55f) || InEllipse(x, y, 1.6f, 0.6f, 0.8f, 0.55f) ||
               InEllipse(x, y, 0, -0.9f, 1.0f, 0.35f);
    });
    auto* makeup = Layer("Makeup", face, {0, -1.4f, 0}, 5.0f, 3.0f, makeupArt, Color::white(), kMakeupGroup,
                         kMakeupOrder);
    // A line above each eye.
    auto linerArt = Drawn(4.4f, 1.0f, Color(0.1f, 0.1f, 0.15f, 1), [](float x, float y) {
        return std::fabs(y - 0.15f) < 0.12f && (std::fabs(x + 1.3f) < 0.75f || std::fabs(x - 1.3f) < 0.75f);
    });
    auto* eyeliner = Layer("Eyeliner", face, {0, 1.2f, 0}, 4.4f, 1.0f, linerArt, Color::white(),
                           kEyelinerGroup, kEyelinerOrder);
    // Starts clear; the cleanser paints it and, once done, it becomes the whole foam look.
    auto foamArt = Drawn(6.0f, 8.0f, Color(1, 1, 1, 0.92f),
                         [](float x, float y) { return InEllipse(x, y, 0, 0, 2.9f, 3.9f); });
    auto* foam = Layer("Foam", face, {}, 6.0f, 8.0f, foamArt, Color::clear(), kFoamGroup, kFoamOrder);

    std::vector<Ref<Pimple>> pimples;
    pimples.emplace_back(MakePimple("PimpleL", face, {-1.7f, -0.3f, 0}, pimpleLayer));
    pimples.emplace_back(MakePimple("PimpleR", face, {1.8f, -0.6f, 0}, pimpleLayer));
    pimples.emplace_back(MakePimple("PimpleTop", face, {0.4f, 2.9f, 0}, pimpleLayer));

    // Worn when the level opens; they fly in from above the screen.
    std::vector<Ref<MakeupItem>> items;
    items.emplace_back(Accessory("Glasses", face, {0, 1.2f, 0}, {0, 12, 0}, {4.2f, 1.0f},
                                 Color(0.3f, 0.55f, 0.85f, 1), 0.3f));
    items.emplace_back(Accessory("Clip", face, {1.6f, 3.7f, 0}, {6, 12, 0}, {1.2f, 0.5f},
                                 Color(0.95f, 0.75f, 0.2f, 1), 0.45f));
    items.emplace_back(Accessory("Earring", face, {-3.3f, -0.5f, 0}, {-8, 8, 0}, {0.5f, 0.9f},
                                 Color(0.7f, 0.4f, 0.9f, 1), 0.6f));

    // The tray, left to right in the order of the tasks.
    GameObject* trayGo = Shape("Tray", nullptr, {0, kTrayY, 0}, ShapeKind::RoundedRectangle, {10.6f, 1.8f},
                               Color(0.9f, 0.75f, 0.6f, 1), 0);
    (void)trayGo;
    const float dx = 1.5f, x0 = -4.5f;

    auto* pad = TrayTool<Common::CleaningTool>("CottonPad", x0, Color::white(), "Pad", {2}, faceMask);
    pad->_isEreased = true;
    pad->_required = 10;
    pad->_painters = {Brush(pad, 0.55f, kMakeupGroup, BlendMode::Erase)};
    pad->_changeCounters = {makeup->ChangeCounter()};

    auto* bud =
        TrayTool<Common::CleaningTool>("CottonBud", x0 + dx, Color(0.85f, 0.9f, 1, 1), "Bud", {3}, faceMask);
    bud->_isEreased = true;
    bud->_required = 10;
    bud->_painters = {Brush(bud, 0.25f, kEyelinerGroup, BlendMode::Erase)};
    bud->_changeCounters = {eyeliner->ChangeCounter()};

    auto* cleanser =
        TrayTool<MakeupTool>("Cleanser", x0 + 2 * dx, Color(0.55f, 0.85f, 0.8f, 1), "Soap", {4}, faceMask);
    cleanser->_required = 90;
    cleanser->_painters = {Brush(cleanser, 0.8f, kFoamGroup, BlendMode::Paint, Color(1, 1, 1, 0.92f))};
    cleanser->_changeCounters = {foam->ChangeCounter()};
    GameObject* lather = Shape("Lather", cleanser->transform(), {0, 0.75f, 0}, ShapeKind::Ellipse,
                               {0.9f, 0.5f}, Color::white(), 1);
    lather->SetActive(false);
    cleanser->_piece = lather->transform();

    auto* shower =
        TrayTool<MakeupTool>("Shower", x0 + 3 * dx, Color(0.45f, 0.65f, 0.95f, 1), "Water", {5}, faceMask);
    shower->_isEreased = true;
    shower->_required = 10;
    shower->_painters = {Brush(shower, 0.8f, kFoamGroup, BlendMode::Erase)};
    shower->_changeCounters = {foam->ChangeCounter()};
    GameObject* spray = Shape("Spray", shower->transform(), {0, 0.75f, 0}, ShapeKind::Ellipse, {0.8f, 0.6f},
                              Color(0.6f, 0.8f, 1, 0.7f), 1);
    spray->SetActive(false);
    shower->_piece = spray->transform();

    auto* pop =
        TrayTool<PimpleTool>("PimplePop", x0 + 4 * dx, Color(0.8f, 0.8f, 0.85f, 1), "Pop", {6}, faceMask);
    pop->_head = pop->transform();
    pop->_layerMask = pimpleMask;
    pop->_targetState = PimpleState::None;
    pop->_peelSfx = AudioSetup::PlaceholderClip("SFX_Pimple_Pop", 0.12, 880.0f);

    auto* creamTube = TrayTool<PimpleTool>("PimpleCream", x0 + 5 * dx, Color(0.95f, 0.95f, 0.8f, 1), "Cream",
                                           {7}, faceMask);
    creamTube->_head = creamTube->transform();
    creamTube->_layerMask = pimpleMask;
    creamTube->_targetState = PimpleState::Peeled;

    auto* mask = TrayTool<MaskTool>("Mask", x0 + 6 * dx, Color(0.6f, 0.85f, 0.6f, 1), "Mask", {8}, faceMask);
    mask->_selectedRot = {0, 0, 15};  // tilted while held
    GameObject* sheet = Shape("FaceMask", mask->transform(), {}, ShapeKind::Ellipse, {5.6f, 7.4f},
                              Color(0.75f, 0.92f, 0.8f, 0.95f), 0);
    sheet->GetComponent<SpriteRenderer>()->SetSortingLayerName("Item");
    auto* sheetItem = sheet->AddComponent<Common::Item>();
    sheetItem->_boxId = "Mask";
    sheetItem->_indexSlots = {0};
    sheet->SetActive(false);
    mask->_item = sheetItem;

    auto* level = GameObject::Create("MakeupCleaning")->AddComponent<MakeupCleaningController>();
    level->_maxStep = 8;  // the mask is the last of the eight tasks
    level->_cottonPad = pad;
    level->_cottonBud = bud;
    level->_cleanser = cleanser;
    level->_shower = shower;
    level->_pimplePop = pop;
    level->_pimpleCream = creamTube;
    level->_mask = mask;
    level->_makeupTexture = makeup;
    level->_eyelinerTexture = eyeliner;
    level->_foamTexture = foam;
    level->_closedEyes = closedEyes;
    level->_makeupItems = std::move(items);
    level->_pimples = std::move(pimples);
}

namespace {
LevelScenes::Registrar s_scene("MakeupCleaning", BuildMakeupCleaningScene);
}

}  // namespace Games::MakeupCleaning
