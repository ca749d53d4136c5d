// The kitchen counter: the blender with its jar on the left, its switch, socket and plug; the cup and the
// straw dispenser on the right; the lid and the decorations along the top (clear of the buttons) and the
// fruit along the bottom.
#include <string>
#include <vector>

#include "content/LevelScene.h"
#include "content/LevelScenes.h"
#include "core/AudioSetup.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/FingerSelectable.h"
#include "engine/placeholder/Placeholder.h"
#include "engine/render/Sorting.h"
#include "kit/DragTranslate.h"
#include "kit/Item.h"
#include "kit/ItemBox.h"
#include "minigames/cooking-and-puzzles/FruitJuiceMaking/Blender.h"
#include "minigames/cooking-and-puzzles/FruitJuiceMaking/Bottle.h"
#include "minigames/cooking-and-puzzles/FruitJuiceMaking/Cup.h"
#include "minigames/cooking-and-puzzles/FruitJuiceMaking/DecorItem.h"
#include "minigames/cooking-and-puzzles/FruitJuiceMaking/FruitJuiceMakingController.h"
#include "minigames/cooking-and-puzzles/FruitJuiceMaking/StrawBox.h"
#include "minigames/cooking-and-puzzles/NoodleCooking/Plug.h"

using namespace engine;

namespace Games::FruitJuiceMaking {

namespace {

using Games::Common::Item;
using Games::Common::ItemBox;
using Games::Common::SlotData;

// The blender base is placed relative to this point, and the lid's box uses the jar's height, so
// moving or resizing the jar affects both.
const Vector3 kJarPos{-2.2f, -0.3f, 0};
const Vector2 kJarSize{2.4f, 3.2f};
const Vector3 kCupPos{2.4f, -0.8f, 0};
const Vector2 kCupSize{2.0f, 2.6f};

// Makes a placeholder tone. The parameters are in a different order from PlaceholderClip: pitch
// comes first here, so that the length can be left at 0.15 s.
std::shared_ptr<AudioClip> Sound(const char* name, float hz, double seconds = 0.15) {
    return AudioSetup::PlaceholderClip(name, seconds, hz);
}

// A loose piece the finger carries to a box.
template <typename T>
T* Loose(const std::string& name, Vector3 at, Vector2 size, Color color, const char* box,
         std::vector<int> slots, ShapeKind kind = ShapeKind::RoundedRectangle) {
    // The name is used both for the scene object and for the text drawn on the piece.
    SpriteRenderer* r = CreateShapeObject(name, nullptr,
                                          {.position = at,
                                           .kind = kind,
                                           .size = size,
                                           .color = color,
                                           .label = name,
                                           .layer = "DeselectedItem",
                                           .collider = ShapeCollider::Box});
    // The piece needs both the selectable and the drag component to follow the finger; the item
    // type T adds what happens when it is dropped.
    r->gameObject()->AddComponent<FingerSelectable>();
    r->gameObject()->AddComponent<Games::Common::DragTranslate>();
    T* item = r->gameObject()->AddComponent<T>();
    // This text has to equal the id of the target ItemBox: "Jar", "Lid" or "Cup" in this scene.
    item->_boxId = box;
    // Positions in that box's _slots list, counted from zero, which this piece may take.
    item->_indexSlots = std::move(slots);
    return item;
}

// The jar on the blender, with its fruit box, its lid box on top, the juice inside and the spout that tilts.
Bottle* BuildJar(int cupMask) {
    SpriteRenderer* glass = CreateShapeObject("Jar", nullptr,
                                              {.position = kJarPos,
                                               .size = kJarSize,
                                               .color = Palette::kGlass,
                                               .label = "Jar",
                                               .collider = ShapeCollider::Box});
    GameObject* go = glass->gameObject();
    // Sorts the glass, the juice and the lid's box as one unit. Bottle finds this group in Start
    // and changes its layer name when the jar is lifted and set down.
    go->AddComponent<SortingGroup>()->SetSortingLayerName("DeselectedItem");
    go->AddComponent<FingerSelectable>()->SetEnabled(false);  // lifted only once blended
    auto* drag = go->AddComponent<Games::Common::DragTranslate>();
    // The box sits on the jar object itself because Bottle looks for its ItemBox, AudioSource and
    // SortingGroup on its own object.
    auto* fruitBox = go->AddComponent<ItemBox>();
    fruitBox->id = "Jar";
    // Three slots for three fruits, two at the bottom and one above. The 0.8 in each slot is the
    // scale that goes with it.
    for (const Vector3& s : {Vector3{-0.55f, -0.9f, 0}, Vector3{0.55f, -0.9f, 0}, Vector3{0, 0.2f, 0}})
        fruitBox->_slots.push_back(SlotData(s, Vector3::zero(), Vector3::one() * 0.8f, 0));
    auto* sound = go->AddComponent<AudioSource>();
    sound->SetClip(Sound("SFX_Blender_Run", 90.0f, 8.0));  // blends from 6 s in to its end
    auto* bottle = go->AddComponent<Bottle>();
    // The link from fruit to blender: the full box marks the jar as filled, and without that the
    // switch does nothing.
    fruitBox->onFillFull.AddPersistent(bottle, &Bottle::OnFilled);
    // Dragging the jar is what triggers the search for a cup; CheckPour itself ignores calls until
    // the lift has finished.
    drag->OnDrag().AddPersistent(bottle, &Bottle::CheckPour);
    bottle->_selectSfx = Sound("SFX_Jar_Lift", 600.0f);
    // Already a bit mask, made by the caller, so it is not shifted again here.
    bottle->_layerMask = cupMask;
    // Added to the cup's position while pouring: (2.4, -0.8) plus this offset puts the jar at
    // (1.1, 1.6), to the upper left of the cup.
    bottle->_offset = {-1.3f, 2.4f, 0};
    bottle->_pourDuration = 3.0f;

    // Gives both juice layers the same size, so that they overlap exactly when one fades into the
    // other.
    const ShapeDef juice{.size = {2.0f, 2.4f}, .color = Palette::kJuice, .order = 3};
    SpriteRenderer* blended = CreateShapeObject("BlendedJuice", go->transform(),
                                                {.position = {0, -0.3f, 0},
                                                 .size = juice.size,
                                                 .color = Palette::kJuice,
                                                 .label = "Juice",
                                                 .order = 3});
    // Invisible until Blend fades it in as the fruit fades out.
    blended->color.a = 0;
    bottle->_blendedJuiceSR = blended;
    // Three colours of the same shape; switching between them at Bottle's blend interval makes the
    // juice flicker while it is blended.
    for (Color c : {Palette::kJuice, Palette::kOrange, Palette::kCheese})
        bottle->_blendedJuiceSprites.push_back(
            ShapeSprite({.size = juice.size, .color = c, .label = "Juice"}));

    // An empty object with no picture of its own. Bottle casts its ray down from here to find the
    // cup and turns it during the pour.
    Transform* rotator = GameObject::Create("Spout", go->transform())->transform();
    rotator->SetLocalPosition({0.9f, 1.5f, 0});
    bottle->_rotator = rotator;
    // The juice left in the jar as it pours: each picture a lower level over the same bottom.
    SpriteRenderer* poured = CreateShapeObject(
        "PouredJuice", go->transform(),
        {.position = {0, -0.3f, 0}, .size = juice.size, .color = Palette::kJuice, .order = 3});
    // Starts invisible as well. Lifting the jar fades this layer in and the blended one out.
    poured->color.a = 0;
    bottle->_pouredJuiceSR = poured;
    // The pivot grows as the level falls, which keeps the bottom still. At level 0.4 the picture
    // is 0.96 high and the pivot 0.5 / 0.4 = 1.25 of that, or 1.2 above its bottom, the same as
    // half of the full 2.4.
    for (float level : {1.0f, 0.7f, 0.4f, 0.15f})
        bottle->_pouredJuiceSprites.push_back(ShapeSprite(
            {.size = {2.0f, 2.4f * level}, .color = Palette::kJuice, .pivot = {0.5f, 0.5f / level}}));
    return bottle;
}

// The blender base with its switch, the wall socket and the plug on its cable.
Blender* BuildBlender(Bottle* bottle, int socketLayer) {
    // The base stands right under the jar: its centre is at y = -2.6 and its top at -1.9, which is
    // also the jar's bottom, -0.3 - 1.6.
    SpriteRenderer* base = CreateShapeObject("Blender", nullptr,
                                             {.position = kJarPos + Vector3{0, -2.3f, 0},
                                              .size = {3.2f, 1.4f},
                                              .color = Palette::kGrey,
                                              .label = "Blender",
                                              .order = 1});
    auto* blender = base->gameObject()->AddComponent<Blender>();
    blender->_bottle = bottle;
    // The switch is a child of the base, so its position is relative: 2.1 to the right of the
    // blender's centre, beyond the base's own half width of 1.6.
    SpriteRenderer* knob = CreateShapeObject("Switch", base->transform(),
                                             {.position = {2.1f, 0, 0},
                                              .size = {0.8f, 0.9f},
                                              .color = Palette::kRed,
                                              .label = "On",
                                              .order = 2,
                                              .collider = ShapeCollider::Box});
    blender->_switch = knob->gameObject()->AddComponent<FingerSelectable>();
    blender->_switchSfx = Sound("SFX_Blender_Switch", 990.0f);

    // Used for the socket and again as the plug's _adaptPos, so the two cannot drift apart when
    // the socket is moved.
    const Vector3 socketAt{-4.3f, -3.8f, 0};
    SpriteRenderer* socket = CreateShapeObject("Socket", nullptr,
                                               {.position = socketAt,
                                                .size = {1.0f, 1.0f},
                                                .color = Palette::kWhite,
                                                .label = "::",
                                                .collider = ShapeCollider::Box});
    // The layer index goes to the object and the matching bit goes into the plug's mask below;
    // both have to come from the same value.
    socket->gameObject()->SetLayer(socketLayer);
    SpriteRenderer* r = CreateShapeObject("Plug", nullptr,
                                          {.position = {-3.6f, -5.6f, 0},
                                           .size = {0.9f, 0.9f},
                                           .color = Palette::kCheese,
                                           .label = "Plug",
                                           .layer = "DeselectedItem",
                                           .collider = ShapeCollider::Box});
    r->gameObject()->AddComponent<FingerSelectable>();
    r->gameObject()->AddComponent<Games::Common::DragTranslate>();
    auto* plug = r->gameObject()->AddComponent<NoodleCooking::Plug>();
    plug->_socketLayer = 1 << socketLayer;
    plug->_adaptPos = socketAt;
    plug->_backWhenDeselected = true;
    plug->_selectSfx = Sound("SFX_Plug_Pick", 520.0f);
    plug->_adaptSfx = Sound("SFX_Plug_In", 1320.0f);
    // Both plugging in and dropping the plug ask the blender again whether the jar may be lifted.
    // Without the second link, pulling the plug last would leave the blended jar locked.
    plug->_onPlugged.AddPersistent(blender, &Blender::EnableSelectBottle);
    plug->_onDropped.AddPersistent(blender, &Blender::EnableSelectBottle);
    blender->_plug = plug;

    // The lid goes on the jar's top; taking it off or putting it on again re-checks the jar.
    SpriteRenderer* top = CreateShapeObject("JarTop", bottle->transform(),
                                            {.position = {0, kJarSize.y / 2 + 0.2f, 0},
                                             .size = {2.4f, 0.5f},
                                             .color = Color::clear(),
                                             .collider = ShapeCollider::Box});
    // The lid's box has a clear picture, so it is there for its collider and slot alone. As a
    // child of the jar it travels with it.
    auto* lidBox = top->gameObject()->AddComponent<ItemBox>();
    lidBox->id = "Lid";
    // One slot in the middle of the box, without rotation and at full scale; it is the slot 0 that
    // the lid asks for.
    lidBox->_slots.push_back(SlotData(Vector3::zero(), Vector3::zero(), Vector3::one(), 0));
    // Taking the lid off empties this box, which re-checks the jar in the same way as pulling the
    // plug.
    lidBox->onEmptied.AddPersistent(blender, &Blender::EnableSelectBottle);
    Item* lid = Loose<Item>("Lid", {-3.4f, 4.6f, 0}, {2.4f, 0.5f}, Palette::kSlate, "Lid", {0});
    // Read once the lid has settled, so it counts as on.
    Ref<Blender> ref(blender);
    lid->onHolded.Add(
        [ref](const SlotData&) {
            if (Blender* b = ref.get()) b->EnableSelectBottle();
        },
        blender);
    // The blender reads this item twice over: it has to be on for the switch to work and off for
    // the jar to be lifted.
    blender->_lidItem = lid;
    return blender;
}

// The cup, its juice, the jar's stream into it and the covers the decorations leave on it.
void BuildCup(FruitJuiceMakingController* level, Bottle* bottle, int cupLayer) {
    SpriteRenderer* glass = CreateShapeObject("Cup", nullptr,
                                              {.position = kCupPos,
                                               .size = kCupSize,
                                               .color = Palette::kGlass,
                                               .label = "Cup",
                                               .order = 1,
                                               .collider = ShapeCollider::Box});
    GameObject* go = glass->gameObject();
    // The jar's probe looks at this layer alone, so without it the jar would pass over the cup and
    // never pour.
    go->SetLayer(cupLayer);
    auto* box = go->AddComponent<ItemBox>();
    box->id = "Cup";
    box->SetEnabled(false);  // until it is full
    // The order matters, since pieces refer to these by index: 0 lemon, 1 cherry, 2 ice, 3 straw.
    // The covers below are placed from the same array.
    const Vector3 slots[] = {{0.9f, 1.2f, 0}, {0.1f, 1.45f, 0}, {0, 0.1f, 0}, {-0.5f, 1.2f, 0}};
    for (const Vector3& s : slots) box->_slots.push_back(SlotData(s, Vector3::zero(), Vector3::one(), 0));
    // Slot 3 is the straw's; it leans by 12 degrees while the others stay upright.
    box->_slots[3].rotation = {0, 0, 12};
    // Cup has to share the object with the box, because it fetches the ItemBox from there in Start
    // and enables it once full.
    auto* cup = go->AddComponent<Cup>();
    // The jar's stream, falling straight into the cup while it pours.
    bottle->_waterEffect = CreateShapeObject("Stream", go->transform(),
                                             {.position = {-0.2f, 2.2f, 0},
                                              .size = {0.35f, 3.0f},
                                              .color = Palette::kJuice,
                                              .order = 3,
                                              .active = false})
                               ->gameObject();
    // The pivot is at the bottom edge, so stretching raises the surface while the base stays 0.1
    // above the cup's bottom. At full height the juice reaches -1.2 + 2.3 = 1.1, a little under
    // the rim at 1.3.
    SpriteRenderer* mask = CreateShapeObject("CupJuice", go->transform(),
                                             {.position = {0, -kCupSize.y / 2 + 0.1f, 0},
                                              .size = {1.8f, 2.3f},
                                              .color = Palette::kJuice,
                                              .order = 2,
                                              .pivot = {0.5f, 0},
                                              .active = false});
    // Flat to begin with; Cup::OnPour activates the object and scales its height from 0 to 1.
    mask->transform()->SetLocalScale({1, 0, 1});
    cup->_mask = mask->transform();

    // One decoration: where it lies at the start, its colour, its slot on the cup and the size of
    // the picture shown there. The slot picks both the box slot and the cover's position.
    struct Decor {
        const char* name;
        Vector3 at;
        Color color;
        int slot;
        Vector2 coverSize;
    };
    const Decor decor[] = {{"Lemon", {-1.0f, 4.6f, 0}, Palette::kYellow, 0, {0.9f, 0.6f}},
                           {"Cherry", {1.0f, 4.6f, 0}, Palette::kPink, 1, {0.55f, 0.55f}},
                           {"Ice", {-1.2f, 2.6f, 0}, Palette::kTapWater, 2, {1.3f, 0.7f}}};
    for (const Decor& d : decor) {
        // The list with a single slot means that each decoration has one place on the cup and
        // cannot take another's.
        auto* item =
            Loose<DecorItem>(d.name, d.at, {1.2f, 1.0f}, d.color, "Cup", {d.slot}, ShapeKind::Ellipse);
        // Placed, it is drawn as it sits on the cup.
        item->_hideWhenHolded = true;
        // Made inactive as a child of the cup, at the slot's own position; DecorItem switches it
        // on when the piece is placed. Order 4 draws it over the juice at 2 and the stream at 3.
        item->_cover = CreateShapeObject(std::string(d.name) + "OnCup", go->transform(),
                                         {.position = slots[d.slot],
                                          .kind = ShapeKind::Ellipse,
                                          .size = d.coverSize,
                                          .color = d.color,
                                          .order = 4,
                                          .active = false})
                           ->gameObject();
        // Joins the win condition: the controller waits until this item is held.
        level->_items.push_back(item);
    }
}

// The straw dispenser beside the cup; its straw is the last decoration.
void BuildStraws(FruitJuiceMakingController* level, int cupLayer) {
    SpriteRenderer* dispenser = CreateShapeObject("Straws", nullptr,
                                                  {.position = {4.1f, 2.6f, 0},
                                                   .size = {1.2f, 1.8f},
                                                   .color = Palette::kTeal,
                                                   .label = "Straw",
                                                   .layer = "DeselectedItem",
                                                   .collider = ShapeCollider::Box});
    // The finger picks up the dispenser, not the straw: the straw object gets neither a selectable
    // nor a drag component.
    dispenser->gameObject()->AddComponent<FingerSelectable>();
    dispenser->gameObject()->AddComponent<Games::Common::DragTranslate>();
    auto* straws = dispenser->gameObject()->AddComponent<StrawBox>();
    // Inactive at first and a child of the dispenser; StrawBox receives it below as its item.
    SpriteRenderer* strawLook = CreateShapeObject(
        "Straw", dispenser->transform(), {.size = {0.3f, 2.4f}, .color = Palette::kPurple, .active = false});
    // A plain Item is enough here, as the straw has no separate cover picture to switch on.
    auto* straw = strawLook->gameObject()->AddComponent<Item>();
    straw->_boxId = "Cup";
    // The tilted slot set up in BuildCup, which no decoration uses.
    straw->_indexSlots = {3};
    straws->_item = straw;
    // The same layer that the jar probes for, again as a bit mask.
    straws->_layerMask = 1 << cupLayer;
    straws->_selectSfx = Sound("SFX_Straw_Pick", 700.0f);
    straws->_holdSfx = Sound("SFX_Straw_In", 1100.0f);
    // The fourth and last entry in the win list, after lemon, cherry and ice. The straw itself is
    // listed and not its dispenser.
    level->_items.push_back(straw);
}

void BuildFruitJuiceMakingScene() {
    LevelScene::Managers managers = LevelScene::Create();
    managers.camera->backgroundColor = Palette::kLinen;
    // Drawn at order -1, behind the other pieces, with its top edge at -6.4 + 3.4 = -3. At 10
    // pixels per unit, such a large plain slab needs a picture of just about 110 by 68 pixels.
    CreateShapeObject("Counter", nullptr,
                      {.position = {0, -6.4f, 0},
                       .size = {11.0f, 6.8f},
                       .color = Palette::kWood,
                       .order = -1,
                       .cornerRadius = 0,
                       .pixelsPerUnit = 10});
    // Two separate layers keep the searches apart: the plug's mask does not include the cup, and
    // the jar's does not include the socket.
    const int socketLayer = Layers::Define("Socket");
    const int cupLayer = Layers::Define("Cup");
    // Created before the cup and the straws, because both builders add their items to its list.
    auto* level =
        GameObject::Create("FruitJuiceMakingController")->AddComponent<FruitJuiceMakingController>();
    // The jar comes first since the others need it: the blender puts the lid's box on it, and the
    // cup gives it the stream to switch on.
    Bottle* bottle = BuildJar(1 << cupLayer);
    BuildBlender(bottle, socketLayer);
    BuildCup(level, bottle, cupLayer);
    BuildStraws(level, cupLayer);
    // The fruit stays in the jar once it is in: a full jar is full for good.
    const std::pair<const char*, Vector3> fruit[] = {
        {"Orange", {-0.6f, -6.2f, 0}}, {"Apple", {1.6f, -6.8f, 0}}, {"Banana", {3.8f, -6.0f, 0}}};
    // Matched to the fruit by index, so both lists must keep the same order and length.
    const Color colors[] = {Palette::kOrange, Palette::kRed, Palette::kYellow};
    for (size_t i = 0; i < std::size(fruit); ++i) {
        // Any fruit may take any of the three slots, so they can go in whatever order the player
        // likes.
        auto* item = Loose<Item>(fruit[i].first, fruit[i].second, {1.1f, 1.1f}, colors[i], "Jar", {0, 1, 2},
                                 ShapeKind::Ellipse);
        item->_deselectableWhenHolded = true;
    }
}

// Registers the builder by name while the program starts, which lets the level be loaded without a
// header for this scene.
LevelScenes::Registrar s_scene("FruitJuiceMaking", BuildFruitJuiceMakingScene);

}  // namespace

}  // namespace Games::FruitJuiceMaking
