// Two stages in one scene. First: an electric kettle in the middle with its pour target above, two cups
// of water and the plug at the bottom, the socket on the right. Second: the noodle cup in the middle, the
// sauce and dried-vegetable packets and the kettle along the top, three toppings along the bottom.
#include "minigames/cooking-and-puzzles/NoodleCooking/NoodleCookingScene.h"

#include <string>

#include "content/LevelScenes.h"
#include "content/Placeholders.h"
#include "core/AudioSetup.h"
#include "content/LevelScene.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Shapes.h"
#include "kit/DragTranslate.h"
#include "kit/Item.h"
#include "kit/ItemBox.h"
#include "minigames/cooking-and-puzzles/NoodleCooking/Cup.h"
#include "minigames/cooking-and-puzzles/NoodleCooking/NoodleCookingController.h"

using namespace engine;

namespace Games::NoodleCooking {

namespace {

const Color kWater{0.55f, 0.8f, 1.0f, 1};
const Color kMetal{0.75f, 0.78f, 0.82f, 1};
const Color kCupColor{0.98f, 0.96f, 0.9f, 1};
const Color kSauceColor{0.7f, 0.3f, 0.15f, 1};
const Color kGreen{0.4f, 0.75f, 0.3f, 1};

// Keeps the cable's loose end on the plug.
class CableEnd : public Component {
public:
    Ref<LineRenderer> cable;
    void LateUpdate() override {
        LineRenderer* line = cable.get();
        Vector3 end = transform()->position();
        if (!line || end == _last) return;
        line->SetPosition(1, end);
        _last = end;
    }

private:
    Vector3 _last{1e9f, 0, 0};
};

std::shared_ptr<Sprite> ShapeSprite(Vector2 size, Color color, const std::string& label = {},
                                    ShapeKind kind = ShapeKind::RoundedRectangle) {
    ShapeSpec spec;
    spec.kind = kind;
    spec.size = size;
    spec.color = color;
    spec.label = label;
    return MakeShapeSprite(spec);
}

SpriteRenderer* Shape(const std::string& name, Transform* parent, Vector3 local, Vector2 size, Color color,
                      int order = 0, const std::string& label = {},
                      ShapeKind kind = ShapeKind::RoundedRectangle) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(local);
    auto* r = go->AddComponent<SpriteRenderer>();
    r->sprite = ShapeSprite(size, color, label, kind);
    r->sortingOrder = order;
    return r;
}

SpriteRenderer* Faded(SpriteRenderer* r, float alpha) {
    r->color.a = alpha;
    return r;
}

// A piece the finger picks and drags pinned to it.
template <typename T>
T* Draggable(GameObject* go, Vector2 size) {
    go->AddComponent<BoxCollider2D>()->SetSize(size);
    go->AddComponent<FingerSelectable>();
    go->AddComponent<Common::DragTranslate>();
    return go->AddComponent<T>();
}

std::shared_ptr<AudioClip> Sound(const std::string& name, float hz) {
    return AudioSetup::PlaceholderClip(name, 0.15, hz);
}

Cup* MakeCup(int i, Transform* stage, int pourMask) {
    GameObject* go = GameObject::Create("Cup" + std::to_string(i + 1), stage);
    go->transform()->SetPosition(Layout::kCup[i]);
    auto* audio = go->AddComponent<AudioSource>();
    audio->SetClip(AudioSetup::PlaceholderClip("Noodle_Pour", 4.0, 200.0f));
    Cup* cup = Draggable<Cup>(go, {1.4f, 1.8f});
    SpriteRenderer* visual = Shape("Visual", go->transform(), {}, {1.4f, 1.8f}, kWater, 0, "Water");
    visual->SetSortingLayerName("DeselectedItem");
    cup->_visual = visual->transform();
    // The stream falls straight from the tipped cup's mouth into the kettle.
    GameObject* stream =
        Shape("Water" + std::to_string(i + 1), stage, {}, {0.3f, 1.8f}, kWater, 2)->gameObject();
    stream->transform()->SetPosition(Layout::kPourTarget + Vector3{1.0f, -1.4f, 0});
    stream->SetActive(false);
    cup->_waterEffect = stream;
    for (int n = 0; n < 2; ++n)
        cup->_step1Sprites.push_back(ShapeSprite({1.4f, 1.8f}, Color::Lerp(kWater, kCupColor, 0.3f * n)));
    for (int n = 0; n < 3; ++n)
        cup->_step2Sprites.push_back(
            ShapeSprite({1.4f, 1.8f}, Color::Lerp(kWater, kCupColor, 0.6f + 0.13f * n)));
    cup->_pourLayer = pourMask;
    cup->_selectSfx = Sound("Noodle_CupSelect", 660);
    return cup;
}

void BuildFirstStep(NoodleCookingController* controller, Transform* stage) {
    const int pourMask = Layers::GetMask({"PourTarget"});

    GameObject* kettle = GameObject::Create("ElectricKettle", stage);
    kettle->transform()->SetPosition(Layout::kKettleBase);
    Shape("Body", kettle->transform(), {0, 1.7f, 0}, {3.2f, 3.4f}, kMetal, 0, "Kettle");
    SpriteRenderer* lid = Shape("Lid", kettle->transform(), {0, 3.5f, 0}, {2.4f, 0.4f}, kMetal, 1);
    lid->transform()->SetLocalEulerAngles({0, 0, 12});
    controller->_lib = lid->transform();

    GameObject* boiling = GameObject::Create("Boiling", kettle->transform());
    for (int n = 0; n < 3; ++n)
        Shape("Steam", boiling->transform(), {-0.6f + 0.6f * n, 4.4f + 0.3f * (n % 2), 0}, {0.5f, 0.5f},
              Color(1, 1, 1, 0.8f), 2, {}, ShapeKind::Ellipse);
    boiling->SetActive(false);
    controller->_boilingEffect = boiling;

    GameObject* pourTarget = GameObject::Create("PourTarget", stage);
    pourTarget->transform()->SetPosition(Layout::kPourTarget);
    pourTarget->SetLayer("PourTarget");
    pourTarget->AddComponent<BoxCollider2D>()->SetSize({2.4f, 1.6f});

    SpriteRenderer* switchOff = Shape("Switch", stage, {}, {0.8f, 0.8f}, Color(0.4f, 0.4f, 0.4f, 1), 2, "On");
    switchOff->transform()->SetPosition(Layout::kSwitch);
    switchOff->gameObject()->AddComponent<BoxCollider2D>()->SetSize({0.8f, 0.8f});
    auto* tap = switchOff->gameObject()->AddComponent<FingerSelectable>();
    tap->onSelected.AddPersistent(controller, &NoodleCookingController::OnSwitchSelected);
    controller->_switchOnSR = Faded(
        Shape("SwitchOn", switchOff->transform(), {}, {0.8f, 0.8f}, Color(1.0f, 0.35f, 0.3f, 1), 3, "On"), 0);
    controller->_switchSfx = Sound("Noodle_Switch", 990);

    SpriteRenderer* socket = Shape("Socket", stage, {}, {1.0f, 1.0f}, Color(0.95f, 0.95f, 0.95f, 1), 0, "::");
    socket->transform()->SetPosition(Layout::kSocket);
    socket->gameObject()->SetLayer("Socket");
    socket->gameObject()->AddComponent<BoxCollider2D>()->SetSize({1.0f, 1.0f});

    GameObject* plugObject = GameObject::Create("Plug", stage);
    plugObject->transform()->SetPosition(Layout::kPlug);
    auto* plugSprite = plugObject->AddComponent<SpriteRenderer>();
    plugSprite->sprite = ShapeSprite({0.8f, 0.8f}, Color(0.2f, 0.2f, 0.2f, 1), "Plug");
    plugSprite->SetSortingLayerName("DeselectedItem");
    plugSprite->sortingOrder = 1;  // over its cable
    Plug* plug = Draggable<Plug>(plugObject, {0.8f, 0.8f});
    plug->_socketLayer = Layers::GetMask({"Socket"});
    plug->_adaptPos = Layout::kSocket;  // the stage sits at the origin
    plug->_backWhenDeselected = true;
    plug->_selectSfx = Sound("Noodle_PlugSelect", 520);
    plug->_adaptSfx = Sound("Noodle_PlugIn", 1320);
    auto* cable = GameObject::Create("Cable", stage)->AddComponent<LineRenderer>();
    cable->SetPositionCount(2);
    cable->SetPosition(0, Layout::kKettleBase + Vector3{1.4f, 0.2f, 0});
    cable->SetPosition(1, Layout::kPlug);
    cable->startColor = cable->endColor = Color(0.2f, 0.2f, 0.2f, 1);
    cable->SetSortingLayerName("DeselectedItem");
    plug->_ropeLR = cable;
    plugObject->AddComponent<CableEnd>()->cable = cable;
    controller->_plug = plug;

    for (int i = 0; i < 2; ++i)
        MakeCup(i, stage, pourMask)
            ->onHided.AddPersistent(controller, &NoodleCookingController::OnWaterFilled);
}

NoodleBox* BuildNoodleBox(Transform* stage) {
    GameObject* go = GameObject::Create("NoodleBox", stage);
    go->transform()->SetPosition(Layout::kNoodleBox);
    auto* box = go->AddComponent<NoodleBox>();
    Transform* t = go->transform();
    Shape("Body", t, {}, {3.6f, 3.2f}, kCupColor, 0, "Noodles");
    box->_soupSR = Faded(Shape("Soup", t, {0, 0.9f, 0}, {3.2f, 1.0f}, Color(0.95f, 0.75f, 0.4f, 1), 1), 0);
    SpriteRenderer* sauce = Faded(Shape("Sauce", t, {0, 0.9f, 0}, {2.6f, 0.7f}, kSauceColor, 2), 0);
    sauce->transform()->SetLocalScale(Vector3::one() * 0.3f);
    box->_sauceSR = sauce;
    GameObject* vegetablePoint = GameObject::Create("VegetablePoint", t);
    vegetablePoint->transform()->SetLocalPosition({0.6f, 0.9f, 0});
    box->vegetablePoint = vegetablePoint->transform();

    SpriteRenderer* closed =
        Shape("ClosedLid", t, {0, 1.5f, 0}, {3.8f, 0.5f}, Color(0.95f, 0.55f, 0.2f, 1), 4, "Lid");
    box->_closedLidSR = closed;
    box->_rotator = closed->transform();
    box->_openedLidSR =
        Faded(Shape("OpenedLid", t, {0, 2.6f, 0}, {3.8f, 1.6f}, Color(0.95f, 0.55f, 0.2f, 1), -1), 0);
    box->_openSfx = Sound("Noodle_Open", 440);

    // A tap on the closed cup opens it, once.
    GameObject* lidTap = GameObject::Create("LidTap", t);
    lidTap->transform()->SetPosition(Layout::kLidTap);
    lidTap->AddComponent<BoxCollider2D>()->SetSize({3.6f, 1.4f});
    auto* tap = lidTap->AddComponent<FingerSelectable>();
    tap->onSelected.AddPersistent(box, &NoodleBox::Open);
    tap->onSelected.AddPersistent([tap] { tap->SetEnabled(false); }, tap);

    GameObject* dropZone = GameObject::Create("DropZone", t);
    dropZone->SetLayer("NoodleCup");
    dropZone->AddComponent<BoxCollider2D>()->SetSize({3.6f, 3.2f});

    GameObject* toppings = GameObject::Create("Toppings", t);
    toppings->AddComponent<BoxCollider2D>()->SetSize({3.6f, 3.2f});
    auto* toppingBox = toppings->AddComponent<Common::ItemBox>();
    toppingBox->id = "toppings";
    for (Vector3 slot : {Vector3{-1.0f, 0.8f, 0}, Vector3{0, 1.0f, 0}, Vector3{1.0f, 0.8f, 0}}) {
        Common::SlotData data;
        data.position = slot;
        toppingBox->_slots.push_back(data);
    }
    toppingBox->SetEnabled(false);  // until the sauce is in
    box->_toppingBox = toppingBox;
    return box;
}

Sauce* BuildSauce(Transform* stage, Scissor* scissor, int cupMask) {
    GameObject* go = GameObject::Create("Sauce", stage);
    go->transform()->SetPosition(Layout::kSauce);
    go->AddComponent<SortingGroup>()->SetSortingLayerName("DeselectedItem");
    auto* whole = go->AddComponent<SpriteRenderer>();
    whole->sprite = ShapeSprite({1.4f, 1.8f}, kSauceColor, "Sauce");
    Sauce* sauce = Draggable<Sauce>(go, {1.4f, 1.8f});
    Transform* t = go->transform();
    Faded(Shape("CutPacket", t, {0, -0.2f, 0}, {1.4f, 1.4f}, kSauceColor, 0, "Cut"), 0);
    GameObject* mask = GameObject::Create("Mask", t);
    mask->transform()->SetLocalPosition({0, -0.9f, 0});
    mask->transform()->SetLocalScale({1, 0, 1});
    Shape("Flow", mask->transform(), {0, -1.2f, 0}, {0.35f, 2.4f}, kSauceColor, 1);
    GameObject* cuttingPoint = GameObject::Create("CuttingPoint", t);
    cuttingPoint->transform()->SetLocalPosition({0, 0.6f, 0});
    sauce->_mask = mask->transform();
    sauce->_cuttingPoint = cuttingPoint->transform();
    sauce->_scissor = scissor;
    sauce->_layerMask = cupMask;
    sauce->_selectSfx = Sound("Noodle_PacketSelect", 740);
    return sauce;
}

Spice* BuildSpice(Transform* stage, Scissor* scissor, int cupMask) {
    GameObject* go = GameObject::Create("Spice", stage);
    go->transform()->SetPosition(Layout::kSpice);
    go->AddComponent<SortingGroup>()->SetSortingLayerName("DeselectedItem");
    Spice* spice = Draggable<Spice>(go, {1.4f, 1.8f});
    Transform* t = go->transform();
    SpriteRenderer* body = Shape("Body", t, {}, {1.4f, 1.8f}, Color(0.85f, 0.9f, 0.6f, 1), 0, "Veg");
    SpriteRenderer* vegetables =
        Shape("DriedVegetable", body->transform(), {0, -0.3f, 0}, {0.9f, 0.5f}, kGreen, 1);
    GameObject* cuttingPoint = GameObject::Create("CuttingPoint", t);
    cuttingPoint->transform()->SetLocalPosition({0, 0.6f, 0});
    spice->_rotator = body->transform();
    spice->_driedVegetable = vegetables->transform();
    spice->_cuttingPoint = cuttingPoint->transform();
    spice->_scissor = scissor;
    spice->_layerMask = cupMask;
    spice->_selectSfx = Sound("Noodle_PacketSelect", 740);
    return spice;
}

Kettle* BuildKettle(Transform* stage, int cupMask) {
    GameObject* go = GameObject::Create("Kettle", stage);
    go->transform()->SetPosition(Layout::kKettle);
    go->AddComponent<SortingGroup>();
    Kettle* kettle = Draggable<Kettle>(go, {2.0f, 2.0f});
    Transform* t = go->transform();
    SpriteRenderer* body = Shape("Body", t, {}, {2.0f, 2.0f}, kMetal, 0, "Kettle");
    SpriteRenderer* lid = Shape("Lid", body->transform(), {0, 1.1f, 0}, {1.4f, 0.3f}, kMetal, 1);
    GameObject* water =
        Shape("HotWater", body->transform(), {-1.3f, -1.2f, 0}, {0.3f, 2.2f}, kWater, 2)->gameObject();
    water->SetActive(false);
    kettle->_rotator = body->transform();
    kettle->_lid = lid->transform();
    kettle->_waterEffect = water;
    kettle->_offset = {2.2f, 3.0f, 0};
    kettle->_layerMask = cupMask;
    kettle->_selectSfx = Sound("Noodle_KettleSelect", 580);
    return kettle;
}

void BuildToppings(Transform* stage) {
    const Color colors[Layout::kToppingCount] = {Color(0.95f, 0.8f, 0.3f, 1), Color(0.9f, 0.45f, 0.5f, 1),
                                                 kGreen};
    const char* names[Layout::kToppingCount] = {"Egg", "Ham", "Onion"};
    for (int i = 0; i < Layout::kToppingCount; ++i) {
        GameObject* go = GameObject::Create(names[i], stage);
        go->transform()->SetPosition(Layout::kTopping[i]);
        auto* r = go->AddComponent<SpriteRenderer>();
        r->sprite = ShapeSprite({1.0f, 1.0f}, colors[i], names[i], ShapeKind::Ellipse);
        auto* item = Draggable<Common::Item>(go, {1.0f, 1.0f});
        item->_boxId = "toppings";
        item->_indexSlots = {0, 1, 2};
        item->_backToBeginState = true;
        // A topping in the cup stays there.
        item->_deselectableWhenHolded = true;
    }
}

void BuildSecondStep(NoodleCookingController* controller, Transform* stage) {
    const int cupMask = Layers::GetMask({"NoodleCup"});
    GameObject* scissorObject = GameObject::Create("Scissor", stage);
    Shape("Blades", scissorObject->transform(), {}, {1.2f, 0.6f}, Color(0.5f, 0.55f, 0.9f, 1), 10, "X");
    auto* scissor = scissorObject->AddComponent<Scissor>();
    scissor->_duration = Layout::kScissorDuration;
    scissorObject->transform()->SetPosition({-15, 0, 0});
    scissorObject->SetActive(false);

    NoodleBox* box = BuildNoodleBox(stage);
    box->_sauce = BuildSauce(stage, scissor, cupMask);
    box->_spice = BuildSpice(stage, scissor, cupMask);
    box->_kettle = BuildKettle(stage, cupMask);
    BuildToppings(stage);
    controller->_noodleBox = box;
}

void BuildScene() {
    LevelScene::Managers managers = LevelScene::Create();
    Layers::Define("PourTarget");
    Layers::Define("Socket");
    Layers::Define("NoodleCup");

    auto* controller = GameObject::Create("NoodleCooking")->AddComponent<NoodleCookingController>();
    GameObject* first = GameObject::Create("FirstStep");
    GameObject* second = GameObject::Create("SecondStep");
    controller->_firstStep = first;
    controller->_secondStep = second;
    BuildFirstStep(controller, first->transform());
    BuildSecondStep(controller, second->transform());
    second->SetActive(false);

    // Behind the gameplay panel, so its buttons stay visible through the fade.
    RectTransform* fadeRect = Placeholders::Stretched("Fade", managers.ui->transform());
    fadeRect->SetAsFirstSibling();
    Image* fade = Placeholders::AddImage(fadeRect, Color(0, 0, 0, 0));
    fade->SetEnabled(false);
    controller->_fadeImage = fade;
}

}  // namespace

static LevelScenes::Registrar s_scene("NoodleCooking", BuildScene);

}  // namespace Games::NoodleCooking
