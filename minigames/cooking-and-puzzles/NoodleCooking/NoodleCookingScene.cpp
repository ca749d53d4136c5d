// Two stages in one scene. First: an electric kettle in the middle with its pour target above, two cups
// of water and the plug at the bottom, the socket on the right. Second: the noodle cup in the middle, the
// sauce and dried-vegetable packets and the kettle along the top, three toppings along the bottom.
#include "minigames/cooking-and-puzzles/NoodleCooking/NoodleCookingScene.h"

#include <string>

#include "content/LevelScene.h"
#include "content/LevelScenes.h"
#include "core/AudioSetup.h"
#include "engine/physics/Collider2D.h"
#include "engine/placeholder/Placeholder.h"
#include "engine/placeholder/PlaceholderUI.h"
#include "kit/DragTranslate.h"
#include "kit/Item.h"
#include "kit/ItemBox.h"
#include "minigames/cooking-and-puzzles/NoodleCooking/Cup.h"
#include "minigames/cooking-and-puzzles/NoodleCooking/NoodleCookingController.h"

using namespace engine;

namespace Games::NoodleCooking {

namespace {

// Keeps the cable's loose end on the plug.
class CableEnd : public Component {
public:
    // Needs at least two points: point 1 follows this object, while point 0 stays where the
    // builder put it.
    Ref<LineRenderer> cable;
    void LateUpdate() override {
        LineRenderer* line = cable.get();
        Vector3 end = transform()->position();
        // Skips the write while the plug rests. _last changes only after a write, so a missing
        // cable does not mark the position as done.
        if (!line || end == _last) return;
        line->SetPosition(1, end);
        _last = end;
    }

private:
    // A place no plug will be at, so the first comparison fails and the cable end is set at least
    // once.
    Vector3 _last{1e9f, 0, 0};
};

// Makes the object invisible but leaves it active, so a later DOFade to 1 is enough to show it.
// Returns its argument so that it can wrap a creation call.
SpriteRenderer* Faded(SpriteRenderer* r, float alpha) {
    r->color.a = alpha;
    return r;
}

// A piece the finger picks and drags pinned to it (its collider is already on it).
template <typename T>
T* Draggable(GameObject* go) {
    // The piece itself comes last, because it relies on the others: Cup::Start looks up the
    // DragTranslate, and Kettle::Pour switches the selectable off.
    go->AddComponent<FingerSelectable>();
    go->AddComponent<Common::DragTranslate>();
    return go->AddComponent<T>();
}

// The same, for a piece whose look hangs below it: a box collider of `size` first.
template <typename T>
T* Draggable(GameObject* go, Vector2 size) {
    // Sits on the root, so the area to pick keeps its size when only the visual child is tilted.
    go->AddComponent<BoxCollider2D>()->SetSize(size);
    return Draggable<T>(go);
}

// For the short cues, which share 0.15 and differ in pitch. The pour sound is made separately in
// MakeCup with 4.0.
std::shared_ptr<AudioClip> Sound(const std::string& name, float hz) {
    return AudioSetup::PlaceholderClip(name, 0.15, hz);
}

// The stages sit at the origin: a piece's local place under its stage is its place on the screen.
Cup* MakeCup(int i, Transform* stage, int pourMask) {
    // The index picks the place in Layout::kCup and gives the names, so i = 0 makes Cup1 with
    // Water1.
    GameObject* go = GameObject::Create("Cup" + std::to_string(i + 1), stage);
    go->transform()->SetPosition(Layout::kCup[i]);
    auto* audio = go->AddComponent<AudioSource>();
    audio->SetClip(AudioSetup::PlaceholderClip("Noodle_Pour", 4.0, 200.0f));
    Cup* cup = Draggable<Cup>(go, {1.4f, 1.8f});
    // A child of its own, so Cup::Pour can tilt it on top of the root's tilt. Its layer is the one
    // Cup::Return restores after a drag.
    SpriteRenderer* visual = CreateShapeObject(
        "Visual", go->transform(),
        {.size = {1.4f, 1.8f}, .color = Palette::kTapWater, .label = "Water", .layer = "DeselectedItem"});
    // Cup::Start takes the sprite renderer through this reference, so it must be set before Start
    // runs. The water below goes under the stage, not under the cup, and so does not turn with it.
    cup->_visual = visual->transform();
    // The stream falls straight from the tipped cup's mouth into the kettle.
    cup->_waterEffect = CreateShapeObject("Water" + std::to_string(i + 1), stage,
                                          {.position = Layout::kPourTarget + Vector3{1.0f, -1.4f, 0},
                                           .size = {0.3f, 1.8f},
                                           .color = Palette::kTapWater,
                                           .order = 2,
                                           .active = false})
                            ->gameObject();
    // Blends of 0 and 0.3 from water towards cream, shown for 0.5 s each while the cup moves over
    // the target.
    for (int n = 0; n < 2; ++n)
        cup->_step1Sprites.push_back(ShapeSprite(
            {.size = {1.4f, 1.8f}, .color = Color::Lerp(Palette::kTapWater, Palette::kCream, 0.3f * n)}));
    // Carries on from the first list with 0.6, 0.73 and 0.86, so the colour does not jump back
    // when the second step starts. Each shows for 1 s.
    for (int n = 0; n < 3; ++n)
        cup->_step2Sprites.push_back(
            ShapeSprite({.size = {1.4f, 1.8f},
                         .color = Color::Lerp(Palette::kTapWater, Palette::kCream, 0.6f + 0.13f * n)}));
    // Limits the overlap test at release to the pour target, so the cup's own collider and its
    // neighbours do not count as hits.
    cup->_pourLayer = pourMask;
    cup->_selectSfx = Sound("Noodle_CupSelect", 660);
    return cup;
}

// The electric kettle, its lid and steam, and the target the cups pour into.
void BuildElectricKettle(NoodleCookingController* controller, Transform* stage) {
    GameObject* kettle = GameObject::Create("ElectricKettle", stage);
    // The root is the bottom of the kettle: the body is 3.4 high and centred at 1.7, so it stands
    // on local y = 0.
    kettle->transform()->SetPosition(Layout::kKettleBase);
    Transform* k = kettle->transform();
    CreateShapeObject(
        "Body", k,
        {.position = {0, 1.7f, 0}, .size = {3.2f, 3.4f}, .color = Palette::kSteel, .label = "Kettle"});
    // Starts ajar at 12 degrees, and the boil turns it to 0. Its height of 3.5 belongs with
    // kLidRattleHeight: the rattle goes to 3.6, so moving the lid here changes how far it jumps.
    SpriteRenderer* lid = CreateShapeObject(
        "Lid", k,
        {.position = {0, 3.5f, 0}, .angle = 12, .size = {2.4f, 0.4f}, .color = Palette::kSteel, .order = 1});
    controller->_lib = lid->transform();

    GameObject* boiling = GameObject::Create("Boiling", k);
    // Three puffs at x = -0.6, 0 and 0.6; n % 2 lifts the middle one from 4.4 to 4.7.
    for (int n = 0; n < 3; ++n)
        CreateShapeObject("Steam", boiling->transform(),
                          {.position = {-0.6f + 0.6f * n, 4.4f + 0.3f * (n % 2), 0},
                           .kind = ShapeKind::Ellipse,
                           .size = {0.5f, 0.5f},
                           .color = Color(1, 1, 1, 0.8f),
                           .order = 2});
    // The puffs share one parent, so OnSwitchSelected shows them all by turning on a single
    // object.
    boiling->SetActive(false);
    controller->_boilingEffect = boiling;

    // An unseen area with two uses: its collider decides whether a released cup pours, and its
    // position is where the cup then moves. Shifting it moves both.
    GameObject* pourTarget = GameObject::Create("PourTarget", stage);
    pourTarget->transform()->SetPosition(Layout::kPourTarget);
    pourTarget->SetLayer("PourTarget");
    pourTarget->AddComponent<BoxCollider2D>()->SetSize({2.4f, 1.6f});
}

// The kettle's switch, its socket, and the plug on its cable.
void BuildPower(NoodleCookingController* controller, Transform* stage) {
    SpriteRenderer* switchOff = CreateShapeObject("Switch", stage,
                                                  {.position = Layout::kSwitch,
                                                   .size = {0.8f, 0.8f},
                                                   .color = Color(0.4f, 0.4f, 0.4f, 1),
                                                   .label = "On",
                                                   .order = 2,
                                                   .collider = ShapeCollider::Box});
    // Has no drag component, as the switch is only tapped. It can be tapped from the start,
    // because the controller itself turns down a tap that comes before the water and the plug.
    auto* tap = switchOff->gameObject()->AddComponent<FingerSelectable>();
    tap->onSelected.AddPersistent(controller, &NoodleCookingController::OnSwitchSelected);
    // The lit look lies over the grey one, order 3 against 2, and has no collider of its own, so
    // taps still reach the switch below. The controller fades it in.
    controller->_switchOnSR =
        Faded(CreateShapeObject(
                  "SwitchOn", switchOff->transform(),
                  {.size = {0.8f, 0.8f}, .color = Color(1.0f, 0.35f, 0.3f, 1), .label = "On", .order = 3}),
              0);
    controller->_switchSfx = Sound("Noodle_Switch", 990);

    SpriteRenderer* socket = CreateShapeObject("Socket", stage,
                                               {.position = Layout::kSocket,
                                                .size = {1.0f, 1.0f},
                                                .color = Palette::kWhite,
                                                .label = "::",
                                                .collider = ShapeCollider::Box});
    // Must be the same layer name as in the plug's mask below.
    socket->gameObject()->SetLayer("Socket");

    GameObject* plugObject = CreateShapeObject("Plug", stage,
                                               {.position = Layout::kPlug,
                                                .size = {0.8f, 0.8f},
                                                .color = Palette::kCharcoal,
                                                .label = "Plug",
                                                .layer = "DeselectedItem",
                                                .order = 1,  // over its cable
                                                .collider = ShapeCollider::Box})
                                 ->gameObject();
    // The one-argument form, since CreateShapeObject has already added the box collider.
    Plug* plug = Draggable<Plug>(plugObject);
    plug->_socketLayer = Layers::GetMask({"Socket"});
    // The same constant that places the socket, so the two stay together when the layout changes.
    plug->_adaptPos = Layout::kSocket;
    plug->_backWhenDeselected = true;
    plug->_selectSfx = Sound("Noodle_PlugSelect", 520);
    plug->_adaptSfx = Sound("Noodle_PlugIn", 1320);
    auto* cable = GameObject::Create("Cable", stage)->AddComponent<LineRenderer>();
    // The points have to exist before SetPosition can fill them.
    cable->SetPositionCount(2);
    // The fixed end, inside the kettle's lower right: 1.4 from the middle of a body that reaches
    // 1.6 to each side.
    cable->SetPosition(0, Layout::kKettleBase + Vector3{1.4f, 0.2f, 0});
    // Begins on the plug, so the cable looks right even before CableEnd first runs.
    cable->SetPosition(1, Layout::kPlug);
    cable->startColor = cable->endColor = Palette::kCharcoal;
    cable->SetSortingLayerName("DeselectedItem");
    plug->_ropeLR = cable;
    // Placed on the plug and not on the cable, because CableEnd follows its own transform.
    plugObject->AddComponent<CableEnd>()->cable = cable;
    controller->_plug = plug;
}

void BuildFirstStep(NoodleCookingController* controller, Transform* stage) {
    const int pourMask = Layers::GetMask({"PourTarget"});
    BuildElectricKettle(controller, stage);
    BuildPower(controller, stage);
    // Each cup raises onHided once, so two cups just reach the controller's kCupsToBoil. With
    // fewer cups here the switch would stay without effect.
    for (int i = 0; i < 2; ++i)
        MakeCup(i, stage, pourMask)
            ->onHided.AddPersistent(controller, &NoodleCookingController::OnWaterFilled);
}

// The noodle cup's looks: its body, the soup and sauce that fill in, and its closed and opened lid.
void BuildNoodleLooks(NoodleBox* box, Transform* t) {
    const Color lidColor(0.95f, 0.55f, 0.2f, 1);
    CreateShapeObject("Body", t, {.size = {3.6f, 3.2f}, .color = Palette::kCream, .label = "Noodles"});
    // Soup, sauce and closed lid are stacked with orders 1, 2 and 4. Soup and sauce start unseen
    // and are faded in by the NoodleBox handlers.
    box->_soupSR = Faded(CreateShapeObject("Soup", t,
                                           {.position = {0, 0.9f, 0},
                                            .size = {3.2f, 1.0f},
                                            .color = Color(0.95f, 0.75f, 0.4f, 1),
                                            .order = 1}),
                         0);
    SpriteRenderer* sauce =
        Faded(CreateShapeObject(
                  "Sauce", t,
                  {.position = {0, 0.9f, 0}, .size = {2.6f, 0.7f}, .color = Palette::kSoySauce, .order = 2}),
              0);
    // The sauce starts as a small spot, and OnSauceCompleted scales it to 1 while it fades in, so
    // it seems to spread.
    sauce->transform()->SetLocalScale(Vector3::one() * 0.3f);
    box->_sauceSR = sauce;
    GameObject* vegetablePoint = GameObject::Create("VegetablePoint", t);
    vegetablePoint->transform()->SetLocalPosition({0.6f, 0.9f, 0});
    box->vegetablePoint = vegetablePoint->transform();

    SpriteRenderer* closed = CreateShapeObject(
        "ClosedLid", t,
        {.position = {0, 1.5f, 0}, .size = {3.8f, 0.5f}, .color = lidColor, .label = "Lid", .order = 4});
    box->_closedLidSR = closed;
    // The same object fades and folds in NoodleBox::Open. The opened lid is a separate child of
    // the cup, so the fold does not turn it.
    box->_rotator = closed->transform();
    box->_openedLidSR = Faded(
        CreateShapeObject("OpenedLid", t,
                          {.position = {0, 2.6f, 0}, .size = {3.8f, 1.6f}, .color = lidColor, .order = -1}),
        0);
}

// Builds the cup without its partners: the sauce, spice and kettle references are filled in by
// BuildSecondStep.
NoodleBox* BuildNoodleBox(Transform* stage) {
    GameObject* go = GameObject::Create("NoodleBox", stage);
    go->transform()->SetPosition(Layout::kNoodleBox);
    auto* box = go->AddComponent<NoodleBox>();
    Transform* t = go->transform();
    BuildNoodleLooks(box, t);
    box->_openSfx = Sound("Noodle_Open", 440);

    // A tap on the closed cup opens it, once.
    GameObject* lidTap = GameObject::Create("LidTap", t);
    lidTap->transform()->SetPosition(Layout::kLidTap);
    lidTap->AddComponent<BoxCollider2D>()->SetSize({3.6f, 1.4f});
    auto* tap = lidTap->AddComponent<FingerSelectable>();
    tap->onSelected.AddPersistent(box, &NoodleBox::Open);
    // Added after Open, so the lid opens first and the tap then switches itself off. That keeps
    // the sound and the fades from starting again.
    tap->onSelected.AddPersistent([tap] { tap->SetEnabled(false); }, tap);

    // Gives the packets' and the kettle's masks something to hit. As a child of the cup it lets
    // Kettle::OnDeselected climb from the collider to the NoodleBox.
    GameObject* dropZone = GameObject::Create("DropZone", t);
    dropZone->SetLayer("NoodleCup");
    dropZone->AddComponent<BoxCollider2D>()->SetSize({3.6f, 3.2f});

    // Kept apart from the drop zone with its own collider, since this one is not put on the
    // NoodleCup layer.
    GameObject* toppings = GameObject::Create("Toppings", t);
    toppings->AddComponent<BoxCollider2D>()->SetSize({3.6f, 3.2f});
    auto* toppingBox = toppings->AddComponent<Common::ItemBox>();
    toppingBox->id = "toppings";
    // The order gives the slots their indexes 0, 1 and 2, the ones each topping lists in
    // BuildToppings. CanWater needs this box full, so an extra slot would need an extra topping.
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
    GameObject* go = CreateShapeObject("Sauce", stage,
                                       {.position = Layout::kSauce,
                                        .size = {1.4f, 1.8f},
                                        .color = Palette::kSoySauce,
                                        .label = "Sauce",
                                        .collider = ShapeCollider::Box})
                         ->gameObject();
    // Groups the packet with its cut look and its flow, so they change sorting layer as one.
    go->AddComponent<SortingGroup>()->SetSortingLayerName("DeselectedItem");
    Sauce* sauce = Draggable<Sauce>(go);
    Transform* t = go->transform();
    Faded(CreateShapeObject(
              "CutPacket", t,
              {.position = {0, -0.2f, 0}, .size = {1.4f, 1.4f}, .color = Palette::kSoySauce, .label = "Cut"}),
          0);
    // Set at the packet's lower edge, 0.9 being half of its 1.8 height. The y scale of 0 flattens
    // the flow beneath it to nothing.
    GameObject* mask = GameObject::Create("Mask", t);
    mask->transform()->SetLocalPosition({0, -0.9f, 0});
    mask->transform()->SetLocalScale({1, 0, 1});
    // Its centre lies half its length down, so its top stays at the mask's origin and a growing y
    // scale lengthens it downwards. At 0.5 it is 1.2 long and reaches from -0.9 to -2.1 below the
    // packet's middle.
    CreateShapeObject(
        "Flow", mask->transform(),
        {.position = {0, -1.2f, 0}, .size = {0.35f, 2.4f}, .color = Palette::kSoySauce, .order = 1});
    GameObject* cuttingPoint = GameObject::Create("CuttingPoint", t);
    // Just inside the packet, 0.3 below its top edge at 0.9.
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
    // The root carries the collider and the behaviour, while the look is a child that can turn
    // without them.
    Spice* spice = Draggable<Spice>(go, {1.4f, 1.8f});
    Transform* t = go->transform();
    SpriteRenderer* body = CreateShapeObject(
        "Body", t, {.size = {1.4f, 1.8f}, .color = Color(0.85f, 0.9f, 0.6f, 1), .label = "Veg"});
    // A child of the body, so it follows when the body, set as _rotator, is turned.
    SpriteRenderer* vegetables = CreateShapeObject(
        "DriedVegetable", body->transform(),
        {.position = {0, -0.3f, 0}, .size = {0.9f, 0.5f}, .color = Palette::kLeaf, .order = 1});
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
    // Added before the Kettle, whose Start looks it up to lift body, lid and water together during
    // a drag.
    go->AddComponent<SortingGroup>();
    Kettle* kettle = Draggable<Kettle>(go, {2.0f, 2.0f});
    Transform* t = go->transform();
    SpriteRenderer* body =
        CreateShapeObject("Body", t, {.size = {2.0f, 2.0f}, .color = Palette::kSteel, .label = "Kettle"});
    // Lid and water hang from the body, so the -30 tilt in Kettle::Pour carries both, and the
    // lid's 5 degrees come on top of it.
    SpriteRenderer* lid = CreateShapeObject(
        "Lid", body->transform(),
        {.position = {0, 1.1f, 0}, .size = {1.4f, 0.3f}, .color = Palette::kSteel, .order = 1});
    GameObject* water = CreateShapeObject("HotWater", body->transform(),
                                          {.position = {-1.3f, -1.2f, 0},
                                           .size = {0.3f, 2.2f},
                                           .color = Palette::kTapWater,
                                           .order = 2,
                                           .active = false})
                            ->gameObject();
    kettle->_rotator = body->transform();
    kettle->_lid = lid->transform();
    kettle->_waterEffect = water;
    // Measured from the middle of the noodle cup: the kettle pours from 2.2 to the right and 3
    // above, wherever the cup is placed.
    kettle->_offset = {2.2f, 3.0f, 0};
    // The downward ray is 5 long and the drop zone reaches 1.6 above the cup's middle, so the
    // kettle's body can be released up to 6.6 above that middle and still find it.
    kettle->_layerMask = cupMask;
    kettle->_selectSfx = Sound("Noodle_KettleSelect", 580);
    return kettle;
}

void BuildToppings(Transform* stage) {
    struct Topping {
        const char* name;
        Color color;
    };
    // Sized by the layout's count, so more than that many entries will not compile, while missing
    // ones would be left with a null name.
    const Topping toppings[Layout::kToppingCount] = {{"Egg", Color(0.95f, 0.8f, 0.3f, 1)},
                                                     {"Ham", Color(0.9f, 0.45f, 0.5f, 1)},
                                                     {"Onion", Palette::kLeaf}};
    for (int i = 0; i < Layout::kToppingCount; ++i) {
        const Topping& t = toppings[i];
        GameObject* go = CreateShapeObject(t.name, stage,
                                           {.position = Layout::kTopping[i],
                                            .kind = ShapeKind::Ellipse,
                                            .size = {1.0f, 1.0f},
                                            .color = t.color,
                                            .label = t.name,
                                            .collider = ShapeCollider::Box})
                             ->gameObject();
        auto* item = Draggable<Common::Item>(go);
        // Has to equal the id given to the topping box in BuildNoodleBox, as the two are paired by
        // this text alone.
        item->_boxId = "toppings";
        // Lists all three slots, so a topping is not bound to one place in the cup.
        item->_indexSlots = {0, 1, 2};
        item->_backToBeginState = true;
        // A topping in the cup stays there.
        item->_deselectableWhenHolded = true;
    }
}

void BuildSecondStep(NoodleCookingController* controller, Transform* stage) {
    const int cupMask = Layers::GetMask({"NoodleCup"});
    // Made before the packets, because both are handed this one scissor.
    GameObject* scissorObject = GameObject::Create("Scissor", stage);
    CreateShapeObject(
        "Blades", scissorObject->transform(),
        {.size = {1.2f, 0.6f}, .color = Color(0.5f, 0.55f, 0.9f, 1), .label = "X", .order = 10});
    auto* scissor = scissorObject->AddComponent<Scissor>();
    scissor->_duration = Layout::kScissorDuration;
    // Parked far to the left and switched off until it is needed.
    scissorObject->transform()->SetPosition({-15, 0, 0});
    scissorObject->SetActive(false);

    NoodleBox* box = BuildNoodleBox(stage);
    // Sauce and kettle must be in place before the box's OnEnable runs, because it subscribes to
    // their events there and skips a missing one.
    box->_sauce = BuildSauce(stage, scissor, cupMask);
    box->_spice = BuildSpice(stage, scissor, cupMask);
    box->_kettle = BuildKettle(stage, cupMask);
    BuildToppings(stage);
    controller->_noodleBox = box;
}

void BuildScene() {
    LevelScene::Managers managers = LevelScene::Create();
    // Defined before any builder runs, since the builders put objects on these layers and form
    // masks from their names.
    Layers::Define("PourTarget");
    Layers::Define("Socket");
    Layers::Define("NoodleCup");

    // Lives outside both stages, so switching off the first one does not switch off the controller
    // that is running the transition.
    auto* controller = GameObject::Create("NoodleCooking")->AddComponent<NoodleCookingController>();
    GameObject* first = GameObject::Create("FirstStep");
    GameObject* second = GameObject::Create("SecondStep");
    controller->_firstStep = first;
    controller->_secondStep = second;
    BuildFirstStep(controller, first->transform());
    BuildSecondStep(controller, second->transform());
    // Hidden only once it is fully built; IETransition turns it on behind the fade.
    second->SetActive(false);

    // Behind the gameplay panel, so its buttons stay visible through the fade.
    RectTransform* fadeRect = PlaceholderUI::CreateStretched("Fade", managers.ui->transform());
    fadeRect->SetAsFirstSibling();
    Image* fade = PlaceholderUI::AddImage(fadeRect, Palette::kCurtain, false);
    // Only the image is off, not its object, which is why IETransition enables the component
    // before fading it.
    fade->SetEnabled(false);
    controller->_fadeImage = fade;
}

}  // namespace

// Registers the builder during static initialisation. BuildScene is local to this source, so the
// scene is reached through this name.
static LevelScenes::Registrar s_scene("NoodleCooking", BuildScene);

}  // namespace Games::NoodleCooking
