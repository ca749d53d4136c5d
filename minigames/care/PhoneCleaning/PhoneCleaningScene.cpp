// A phone lying on the table, its screen dirty; along the bottom the wet tissue, the dry tissue, the
// cleaning patch and the screen protector. The protector, laid on, gets a peel tab along its top.
#include <cmath>
#include <memory>
#include <vector>

#include "content/LevelScene.h"
#include "content/LevelScenes.h"
#include "core/AudioSetup.h"
#include "core/EnableByStep.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/FingerSelectable.h"
#include "engine/paint/Paint.h"
#include "engine/placeholder/Placeholder.h"
#include "engine/placeholder/PlaceholderUI.h"
#include "engine/ui/Slider.h"
#include "kit/DragTranslate.h"
#include "kit/ToolBuilder.h"
#include "minigames/care/PhoneCleaning/CleaningPatch.h"
#include "minigames/care/PhoneCleaning/PhoneCleaningController.h"
#include "minigames/care/PhoneCleaning/ScreenProtector.h"

namespace Games::PhoneCleaning {

namespace {

using namespace engine;
using Games::Common::CleaningTool;

// At 20 texels a unit the 5.2 x 9.6 screen takes 104 x 192 texels.
constexpr float kTexelsPerUnit = 20;
constexpr float kTrayY = -7.5f;
// The test keeps its own copy of this number and moves the finger that far below the spot to be
// wiped, so change both together.
constexpr float kToolLift = 0.8f;
// The screen's centre in the world. What is parented to the screen is placed relative to it: the
// front camera's y of 3.6 is 4.8 in the world.
const Vector3 kScreen{0, 1.2f, 0};
const Vector2 kScreenSize{5.2f, 9.6f};
constexpr float kUnitsToCanvas = 100;  // the canvas is 1080 x 1920 over the camera's 10.8 x 19.2 units
const Color kScreenGlass{0.7f, 0.85f, 0.95f, 1};
const Color kFluff{0.55f, 0.55f, 0.6f, 1};

// One group for each layer. A brush names the group it erases, so the wet tissue's strokes leave
// the wet film and the fluff alone.
enum PaintGroup { kDirtGroup = 1, kWetGroup = 2, kFurGroup = 3 };
// Drawn from back to front, with values that follow from the sequence: moving a name changes what
// covers what. The bubbles have to stay between the film and its cover.
enum Order {
    kPhoneOrder,
    kGlassOrder,
    kDirtOrder,
    kWetOrder,
    kFurOrder,
    kFilmOrder,
    kBubbleOrder,
    kCoverOrder,
    kTopOrder
};

// Plain pointers into the scene, used only while it is built; the controller's own references to
// the layers and the area are filled from them.
struct Phone {
    Transform* screen;
    ::PaintableTexture *dirt, *wet, *fur;
    BoxCollider2D* area;
    Transform* slot;
};

::PaintableTexture* Layer(const std::string& name, Transform* parent, const PaintLayerDef& def) {
    // The paintable component sits on the layer's own object. The controller fades and fills it,
    // and the tools read its change counter.
    return CreatePaintLayer(name, parent, def)->gameObject()->AddComponent<::PaintableTexture>();
}

// The phone, its screen's three layers, its slot (tagged for the protector) and the front camera.
Phone MakePhone(int slotLayer) {
    CreateShapeObject("Phone", nullptr,
                      {.position = kScreen,
                       .size = {6.0f, 11.0f},
                       .color = Palette::kDark,
                       .order = kPhoneOrder,
                       .cornerRadius = 0.6f});
    Phone p;
    p.screen = CreateShapeObject(
                   "Screen", nullptr,
                   {.position = kScreen, .size = kScreenSize, .color = kScreenGlass, .order = kGlassOrder})
                   ->transform();
    const Vector2 s = kScreenSize;
    // Dirt in separate patches, not all over. At (0, 0) the product is sin(1) * cos(0), about
    // 0.84, which is above 0.35, so that texel is dirty.
    auto dirtArt = DrawnTexture(s, kTexelsPerUnit, Palette::kDirt, [](float x, float y) {
        return std::sin(x * 2.3f + 1) * std::cos(y * 1.7f) > 0.35f;
    });
    auto wetArt = DrawnTexture(s, kTexelsPerUnit, Palette::kWater, [](float, float) { return true; });
    // Slanted stripes: the sum repeats every 0.9 and its first 0.12 is fluff. At (0, 0) the rest
    // is 0, a stripe; at (0.5, 0) it is 0.65, a gap. The fabs is needed because fmod keeps the
    // sign: negative sums would all be below 0.12 and fill their side completely.
    auto furArt = DrawnTexture(s, kTexelsPerUnit, kFluff, [](float x, float y) {
        return std::fmod(std::fabs(x * 1.3f + y * 0.7f), 0.9f) < 0.12f;
    });
    p.dirt = Layer("Dirt", p.screen, {.texture = dirtArt, .group = kDirtGroup, .order = kDirtOrder});
    // This layer and the fluff start with a clear tint, so at first only the dirt shows. The
    // controller calls FillTexture on each when the tool before it is finished.
    p.wet = Layer("Wet", p.screen,
                  {.texture = wetArt, .tint = Color::clear(), .group = kWetGroup, .order = kWetOrder});
    p.fur = Layer("Fluff", p.screen,
                  {.texture = furArt, .tint = Color::clear(), .group = kFurGroup, .order = kFurOrder});

    // The protector goes where the slot is; the bubbles must leave the square area around it.
    GameObject* slot = GameObject::Create("Slot", p.screen);
    // ScreenProtector accepts only an object with this tag, found through the layer set on the
    // next line. Changing the tag or the layer here alone would leave the protector unable to lie
    // on.
    slot->SetTag("Player");
    slot->SetLayer(Layers::LayerToName(slotLayer));
    slot->AddComponent<BoxCollider2D>()->SetSize({2, 2});
    slot->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    p.slot = slot->transform();
    GameObject* area = GameObject::Create("ScreenArea", p.screen);
    p.area = area->AddComponent<BoxCollider2D>();
    // Centred on the screen, it covers x from -2.5 to 2.5 and y from -1.3 to 3.7. A bubble has a
    // radius of 0.35, so pushed sideways it is out once its centre is past 2.85. Being square, the
    // area is not changed by the quarter turn in the controller's check.
    p.area->SetSize({5, 5});
    p.area->SetIsTrigger(true);
    // The front camera is on the check layers too: a protector let go over it does not lie on.
    GameObject* lens = CreateShapeObject("FrontCamera", p.screen,
                                         {.position = {0, 3.6f, 0},
                                          .kind = ShapeKind::Ellipse,
                                          .size = {0.6f, 0.6f},
                                          .color = Palette::kCharcoal,
                                          .order = kTopOrder,
                                          .collider = ShapeCollider::Circle,
                                          .trigger = true})
                           ->gameObject();
    // The lens reaches down to y 4.5. The protector's 3.2 card laid at the centre ends at 2.8 and
    // misses it; let go at y 3.4 it reaches 5.0, touches slot and lens both, and is refused.
    lens->SetLayer(Layers::LayerToName(slotLayer));
    return p;
}

// Builds a tool of type T in the tray, meant for one step. Its hidePos is 3 below the tray's line,
// at y -10.5: a tool 1.5 high then ends at -9.75, just under the view's lower edge at -9.6.
template <typename T>
T* TrayTool(const char* name, const char* label, Color color, float x, int step,
            Vector2 size = {1.5f, 1.5f}) {
    return Games::Common::CreateTool<T>(
        name, nullptr,
        {.look = {.position = {x, kTrayY, 0}, .size = size, .color = color, .label = label},
         .lift = kToolLift,
         .hidePos = {x, kTrayY - 3, 0},
         .steps = {step}});
}

// A tissue wipes one layer and is judged by the same one, so `layer` and `group` must belong
// together. With a counter from another layer its strokes would not show up in its progress.
CleaningTool* Tissue(const char* name, const char* label, Color color, float x, int step,
                     ::PaintableTexture* layer, int group) {
    auto* tool = TrayTool<CleaningTool>(name, label, color, x, step);
    tool->_isEreased = true;
    tool->_required = 10;
    tool->_painters = {
        engine::CreateBrush(tool, {.radius = 0.8f, .groups = {group}, .blend = BlendMode::Erase})};
    tool->_changeCounters = {layer->ChangeCounter()};
    return tool;
}

// The numbers 1, 2 and 3 passed here are the steps the controller's handlers close in turn. The
// protector follows in 4, the two marks of the peel close 5 and 6, and the bubbles are 7. A new
// step in between shifts all the later ones. The phone must exist first, since the tools take the
// change counters of its layers.
void MakeTools(PhoneCleaningController* c, const Phone& p) {
    c->_wetTissue = Tissue("WetTissue", "Wet", Palette::kTapWater, -4.2f, 1, p.dirt, kDirtGroup);
    c->_dryTissue = Tissue("DryTissue", "Dry", Palette::kWhite, -2.4f, 2, p.wet, kWetGroup);
    auto* patch = TrayTool<CleaningPatch>("CleaningPatch", "Patch", Palette::kYellow, -0.6f, 3);
    patch->_counter = p.fur->ChangeCounter();
    patch->_activeEffects = {
        engine::CreateBrush(patch, {.radius = 0.8f,
                                    .groups = {kFurGroup},
                                    .blend = BlendMode::Erase})};  // it lifts the fluff while held
    c->_cleaningPatch = patch;
}

struct Protector {
    ScreenProtector* protector;
    GameObject* film;
    GameObject* cover;
};

// The protector: a folded card in the tray; laid on, the film with its cover and the bubbles under it.
Protector MakeProtector(int slotLayer, int bubbleLayer) {
    // The card is the parent of film, cover and bubbles, so when the protector snaps to the slot
    // they all come along.
    GameObject* go = CreateShapeObject("Protector", nullptr,
                                       {.position = {3.3f, kTrayY, 0},
                                        .size = {3.2f, 3.2f},
                                        .color = Palette::kCream,
                                        .label = "Film",
                                        .layer = "DeselectedItem",
                                        .collider = ShapeCollider::Box})
                         ->gameObject();
    go->AddComponent<FingerSelectable>();
    go->AddComponent<Games::Common::DragTranslate>();
    auto* byStep = go->AddComponent<EnableByStep>();
    byStep->_steps = {4};  // laid on early it would skip the tissues' steps
    auto* protector = go->AddComponent<ScreenProtector>();
    // A mask with one bit, while slotLayer is an index: index 9 would give 512. Both the slot and
    // the front camera are on this layer.
    protector->_checkLayer = 1 << slotLayer;
    protector->_selectSfx = AudioSetup::PlaceholderClip("SFX_Film_Pick", 0.1, 700.0f);
    protector->_dropSfx = AudioSetup::PlaceholderClip("SFX_Film_Drop", 0.1, 500.0f);
    Protector p{protector, nullptr, nullptr};
    // Off until the protector is laid on. The cover is its child and has no switch of its own at
    // the start: it appears together with the film.
    p.film = CreateShapeObject("Film", go->transform(),
                               {.size = kScreenSize,
                                .color = Color(1, 1, 1, 0.25f),
                                .layer = "Item",
                                .order = kFilmOrder,
                                .active = false})
                 ->gameObject();
    p.cover = CreateShapeObject("Cover", p.film->transform(),
                                {.size = kScreenSize - Vector2{0.3f, 0.3f},
                                 .color = Color(0.95f, 0.85f, 0.6f, 0.55f),
                                 .label = "Cover",
                                 .layer = "Item",
                                 .order = kCoverOrder})
                  ->gameObject();
    // Relative to the protector. Laid on at (0, 1.2), the bubbles come to (-1.2, 2.5), (1.1, 1.6)
    // and (-0.3, -0.2), each well inside the 5 x 5 area. One placed outside would not need pushing
    // at all.
    const Vector3 bubbles[] = {{-1.2f, 1.3f, 0}, {1.1f, 0.4f, 0}, {-0.3f, -1.4f, 0}};
    for (const Vector3& b : bubbles) {
        GameObject* bubble = CreateShapeObject("Bubble", go->transform(),
                                               {.position = b,
                                                .kind = ShapeKind::Ellipse,
                                                .size = {0.7f, 0.7f},
                                                .color = Color(1, 1, 1, 0.8f),
                                                .layer = "Item",
                                                .order = kBubbleOrder,
                                                .collider = ShapeCollider::Circle,
                                                .trigger = true,
                                                .active = false})
                                 ->gameObject();
        // The controller finds the bubbles by this layer alone, both for pushing and for checking
        // that the area is free.
        bubble->SetLayer(Layers::LayerToName(bubbleLayer));
        protector->_bubbles.emplace_back(bubble);
    }
    return p;
}

// The peel tab along the film's top, switched on with its raycaster once the protector is laid on. Half
// way it closes a step, at the end it takes the cover off and closes another.
Slider* MakePeel(PhoneCleaningController* c, const Protector& p) {
    Canvas* canvas = PlaceholderUI::CreateCanvas("PeelCanvas");
    auto* raycaster = canvas->GetComponent<GraphicRaycaster>();
    // ScreenProtector gets this raycaster and switches it on once it lies on the slot. The tab's
    // object is switched on separately, by the _onHolded listener; the tab needs both.
    raycaster->SetEnabled(false);
    p.protector->_raycaster = raycaster;
    // Canvas units from the centre: (1.2 + 4.0) * 100 = 520 up, a little below the film's top edge
    // at 600.
    const Vector2 at{kScreen.x * kUnitsToCanvas, (kScreen.y + 4.0f) * kUnitsToCanvas};
    RectTransform* rt =
        PlaceholderUI::CreateAnchored("Peel", canvas->transform(), PlaceholderUI::kCentre, at, {460, 90});
    PlaceholderUI::AddImage(rt, Color(0.95f, 0.85f, 0.6f, 0.9f), true);
    RectTransform* fill = PlaceholderUI::CreateStretched("Fill", rt);
    PlaceholderUI::AddImage(fill, Palette::kButtonGreen, false);
    RectTransform* handle = PlaceholderUI::CreateAnchored("Tab", rt, {0, 0.5f}, {0, 0}, {120, 110});
    PlaceholderUI::AddImage(handle, Palette::kAccent, false);
    PlaceholderUI::CreateLabel("Label", handle, "Peel", 36, {120, 110});
    auto* slider = rt->gameObject()->AddComponent<Slider>();
    slider->fillRect = fill;
    slider->handleRect = handle;
    rt->gameObject()->SetActive(false);

    // Shared because the listener captures by value and can't change its copies; through the
    // pointer it can, and the count lives as long as the listener does.
    auto state = std::make_shared<int>(0);  // marks passed: 0, 1 (half way), 2 (peeled)
    Ref<PhoneCleaningController> controller(c);
    Ref<ScreenProtector> protector(p.protector);
    Ref<GameObject> cover(p.cover), peel(rt->gameObject());
    // The marks are only ever passed forwards, so sliding back and over the half again closes
    // nothing. The two checks are separate ifs: a jump from 0.3 straight to 1.0 passes both in one
    // call and closes both steps in order. With an else, such a jump would close one step too few.
    slider->onValueChanged.AddListener(
        [=](float v) {
            if (*state < 1 && v >= 0.5f) {
                *state = 1;
                if (controller) controller->OnStepCompleted();
            }
            if (*state < 2 && v >= 1.0f) {
                *state = 2;
                if (cover) cover->SetActive(false);
                if (protector) protector->OnCoverPeeled();
                if (peel) peel->SetActive(false);
                if (controller) controller->OnStepCompleted();
            }
        },
        c);
    return slider;
}

// The order matters: the layers are defined before the objects that are put on them, the phone is
// made before the tools that read its counters, and the protector before the peel tab that is tied
// to it.
void BuildPhoneCleaningScene() {
    LevelScene::Managers managers = LevelScene::Create();
    managers.camera->backgroundColor = Palette::kWood;
    const int slotLayer = Layers::Define("PhoneSlot");
    const int bubbleLayer = Layers::Define("Bubble");

    GameObject* go = GameObject::Create("PhoneCleaningController");
    auto* source = go->AddComponent<AudioSource>();
    source->SetClip(AudioSetup::PlaceholderClip("SFX_Bubble_Push", 0.25, 520.0f));
    source->loop = false;  // it restarts while bubbles are pushed; nothing else stops it
    auto* c = go->AddComponent<PhoneCleaningController>();
    c->_maxStep = 7;  // the bubbles close the last step
    // Again a mask made from the index; the objects themselves get the index by way of
    // LayerToName.
    c->_bubbleLayer = 1 << bubbleLayer;

    Phone phone = MakePhone(slotLayer);
    c->_dirtTexture = phone.dirt;
    c->_wetTexture = phone.wet;
    c->_furTexture = phone.fur;
    c->_collider = phone.area;
    CreateShapeObject("Tray", nullptr,
                      {.position = {0, kTrayY, 0}, .size = {10.6f, 3.6f}, .color = Palette::kSand});
    MakeTools(c, phone);

    Protector p = MakeProtector(slotLayer, bubbleLayer);
    Slider* peel = MakePeel(c, p);
    // Laid on: the film shows instead of the card, the peel tab comes up, and the step closes.
    Ref<PhoneCleaningController> controller(c);
    Ref<GameObject> film(p.film), peelTab(peel->gameObject());
    // Only the card's renderer is switched off. Deactivating the whole object would hide the film
    // and the bubbles too, as they are its children.
    Ref<SpriteRenderer> card(p.protector->GetComponent<SpriteRenderer>());
    // ScreenProtector invokes this after it has snapped to the slot, switched the raycaster on and
    // shown the bubbles, so the step closes with all of that in place.
    p.protector->_onHolded.AddListener(
        [=] {
            if (card) card->SetEnabled(false);
            if (film) film->SetActive(true);
            if (peelTab) peelTab->SetActive(true);
            if (controller) controller->OnStepCompleted();
        },
        c);

    // Hidden until the controller's patch handler shows it at the end of step 3.
    c->_catHand = CreateShapeObject("CatPaw", nullptr,
                                    {.position = {-4.3f, -2.6f, 0},
                                     .kind = ShapeKind::Ellipse,
                                     .size = {1.8f, 1.4f},
                                     .color = Palette::kOrange,
                                     .label = "Paw",
                                     .order = kTopOrder,
                                     .active = false})
                      ->gameObject();
    // Must start inactive: the controller takes an active _final for the end of the game and would
    // push no bubble.
    c->_final = CreateShapeObject("Final", nullptr,
                                  {.position = kScreen + Vector3{0, -3.2f, 0},
                                   .size = {4.0f, 1.2f},
                                   .color = Palette::kConfirm,
                                   .label = "Clean!",
                                   .layer = "SelectedItem",
                                   .active = false})
                    ->gameObject();
}

// A static object, so the builder is registered under this name before any level is asked for.
LevelScenes::Registrar s_scene("PhoneCleaning", BuildPhoneCleaningScene);

}  // namespace

}  // namespace Games::PhoneCleaning
