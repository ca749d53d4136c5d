// Six parts, each a root object: the ones that cross-fade in stand at the middle, the ones that slide in
// wait to the right of the screen. Part by part: the peaches and the basket; the basin and the dish; the
// board, the knife and the bowl for the pieces; the pot and the bowl that pours into it; the stove with its
// plug, switch and pan; the jar, its lid and the ladle.
#include "minigames/cooking-and-puzzles/PeachJamMaking/PeachJamMakingScene.h"

#include <string>
#include <vector>

#include "content/LevelScene.h"
#include "content/LevelScenes.h"
#include "core/AudioSetup.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/FingerSelectable.h"
#include "engine/physics/Collider2D.h"
#include "engine/placeholder/Placeholder.h"
#include "engine/render/Sorting.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "kit/DragTranslate.h"
#include "minigames/cooking-and-puzzles/PeachJamMaking/Cutting.h"
#include "minigames/cooking-and-puzzles/PeachJamMaking/Jars.h"
#include "minigames/cooking-and-puzzles/PeachJamMaking/PeachJamMakingController.h"
#include "minigames/cooking-and-puzzles/PeachJamMaking/Steps.h"

using namespace engine;

namespace Games::PeachJamMaking {

namespace {

constexpr float kRight = 15.0f;  // where a part waits to slide in
const Color kPeach{0.98f, 0.62f, 0.40f, 1};
const Color kDirtyPeach{0.70f, 0.55f, 0.40f, 1};
const Color kPeel{0.95f, 0.45f, 0.35f, 1};
const Color kFlesh{1.0f, 0.80f, 0.45f, 1};
const Color kJam{0.90f, 0.45f, 0.15f, 1};
const Color kGlass{0.85f, 0.95f, 1.0f, 0.45f};

std::shared_ptr<AudioClip> Sound(const std::string& name, float hz) {
    return AudioSetup::PlaceholderClip(name, 0.15, hz);
}

SpriteRenderer* Shape(const std::string& name, Transform* parent, Vector3 at, Vector2 size, Color color,
                      const std::string& label = {}, int order = 0, ShapeKind kind = ShapeKind::RoundedRectangle) {
    return CreateShapeObject(name, parent,
                             {.position = at, .kind = kind, .size = size, .color = color, .label = label,
                              .order = order});
}

// A plain coloured area: a small square stretched by its transform, so a big area costs no big texture.
SpriteRenderer* Backdrop(const std::string& name, Transform* parent, Vector3 at, Vector2 size, Color color, int order) {
    auto* r = CreateShapeObject(name, parent,
                                {.position = at, .kind = ShapeKind::Rectangle, .size = {1, 1}, .color = color,
                                 .order = order});
    // The sprite is 1 by 1, so the scale is the size in units: {10.8, 5} covers 10.8 by 5. A child
    // hung under it would be stretched the same way.
    r->transform()->SetLocalScale({size.x, size.y, 1});
    return r;
}

// A piece the finger picks and drags: its look, collider, drag, and the piece component itself.
template <typename T>
T* Piece(const std::string& name, Transform* parent, Vector3 at, Vector2 size, Color color, const std::string& label,
         ShapeKind kind = ShapeKind::Ellipse, const std::string& layer = "DeselectedItem") {
    auto* r = CreateShapeObject(name, parent,
                                {.position = at, .kind = kind, .size = size, .color = color, .label = label,
                                 .layer = layer, .collider = ShapeCollider::Box});
    // BuildJar looks up this FingerSelectable on the lid, to lock it, and the box collider made
    // above on the ladle, so both must stay on the piece's own object.
    r->gameObject()->AddComponent<FingerSelectable>();
    r->gameObject()->AddComponent<Common::DragTranslate>();
    return r->gameObject()->AddComponent<T>();
}

// boxId has to equal the id of the place the piece belongs in, and the slots are indices into that
// place's _slots: AllSlots(3) opens three slots to a peach, {0} only the first.
template <typename T = Common::Item>
T* Loose(const std::string& name, Transform* parent, Vector3 at, Vector2 size, Color color, const std::string& label,
         const std::string& boxId, std::vector<int> slots) {
    T* item = Piece<T>(name, parent, at, size, color, label);
    item->_boxId = boxId;
    item->_indexSlots = std::move(slots);
    return item;
}

// A place pieces are dropped into: its look, its collider and its slots (local positions).
template <typename T = Common::ItemBox>
T* Place(const std::string& name, Transform* parent, Vector3 at, Vector2 size, Color color, const std::string& label,
         const std::string& id, const std::vector<Vector3>& slots, ShapeKind kind = ShapeKind::RoundedRectangle) {
    // Order -1 keeps the place behind shapes of order 0 in its sorting layer. The box collider
    // takes the same size as the look.
    auto* r = CreateShapeObject(name, parent,
                                {.position = at, .kind = kind, .size = size, .color = color, .label = label,
                                 .order = -1, .collider = ShapeCollider::Box});
    T* box = r->gameObject()->AddComponent<T>();
    box->id = id;
    for (const Vector3& s : slots) box->_slots.push_back(Common::SlotData(s, {}, Vector3::one(), 0));
    return box;
}

// Counts from 0, to match the order in which Place() adds its slots: AllSlots(3) is {0, 1, 2}.
std::vector<int> AllSlots(int n) {
    std::vector<int> all;
    for (int i = 0; i < n; ++i) all.push_back(i);
    return all;
}

// step is the part's place in the controller's _steps, counted from 1. x is 0 for a part that
// fades in and kRight for one that slides in. The children are laid out in local positions, so
// moving the root alone brings the whole part in.
template <typename T>
T* Part(const std::string& name, int step, float x, bool shown) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition({x, 0, 0});
    T* part = go->AddComponent<T>();
    part->_step = step;
    go->SetActive(shown);
    return part;
}

// The only part shown from the start. The basket has as many slots as there are peaches, and a
// peach may take whichever is free.
Step1* BuildGather() {
    auto* part = Part<Step1>("Gather", 1, 0, true);
    Transform* t = part->transform();
    Backdrop("Grass", t, {0, -5.5f, 0}, {10.8f, 5}, Color(0.55f, 0.80f, 0.45f, 1), -2);
    Place<Basket>("Basket", t, {0, 2.0f, 0}, {4.2f, 2.6f}, Palette::kWood, "Basket", "Basket",
                  {{-1.2f, 0.2f, 0}, {0, 0.2f, 0}, {1.2f, 0.2f, 0}});
    const Vector3 spots[] = {{-3.2f, -4.0f, 0}, {0.2f, -5.6f, 0}, {3.3f, -3.8f, 0}};
    for (int i = 0; i < 3; ++i)
        part->_peaches.emplace_back(Loose<Peach>("Peach" + std::to_string(i + 1), t, spots[i], {1.1f, 1.1f}, kPeach,
                                                 "Peach", "Basket", AllSlots(3)));
    return part;
}

Step2* BuildWash() {
    auto* part = Part<Step2>("Wash", 2, 0, false);
    Transform* t = part->transform();
    // The basin and the dish share the peaches' id; each takes only what its rule lets in.
    auto* basin = Place<Basin>("Basin", t, {0.8f, 3.0f, 0}, {5.6f, 3.0f}, Palette::kBlue, "", "Peach",
                               {{-1.6f, 0, 0}, {0, 0, 0}, {1.6f, 0, 0}}, ShapeKind::Ellipse);
    // Two ellipses 1.2 apart that overlap in the middle. Only the first is on to begin with; the
    // basin gets both and so can switch between them.
    for (int i = 0; i < 2; ++i) {
        auto* water = Shape(i == 0 ? "WaterA" : "WaterB", basin->transform(), {i == 0 ? -0.6f : 0.6f, 0.9f, 0},
                            {2.6f, 0.5f}, Palette::kWater, "", 1, ShapeKind::Ellipse);
        water->gameObject()->SetActive(i == 0);
        basin->_water.emplace_back(water->gameObject());
    }
    auto* audio = basin->gameObject()->AddComponent<AudioSource>();
    audio->SetClip(AudioSetup::PlaceholderClip("PeachJam_Water", 2.0, 220.0f));
    audio->loop = true;
    basin->_audioSource = audio;
    // The basin itself carries no text, since peaches lie over its middle. The label hangs lower:
    // its top is at -0.85, under the bottom of a peach in a slot at -0.55.
    Shape("BasinLabel", basin->transform(), {0, -1.1f, 0}, {1.6f, 0.5f}, Palette::kBlue, "Wash", 1);
    Place<Dish>("Dish", t, {0.8f, -3.8f, 0}, {5.6f, 2.2f}, Palette::kWhite, "", "Peach",
                {{-1.6f, 0, 0}, {0, 0, 0}, {1.6f, 0, 0}}, ShapeKind::Ellipse);
    Shape("DishLabel", t, {0.8f, -5.2f, 0}, {1.6f, 0.5f}, Palette::kWhite, "Dish", 0);
    for (int i = 0; i < 3; ++i) {
        // A column left of the basin, at y 2.5, 0.3 and -1.9. The basin's left edge is at -2.0, so
        // no peach starts over it.
        auto* peach = Loose<Peach>("DirtyPeach" + std::to_string(i + 1), t, {-3.9f, 2.5f - 2.2f * i, 0},
                                   {1.1f, 1.1f}, kDirtyPeach, "Dirty", "Peach", AllSlots(3));
        // The group makes the peach and its clean look sort as one object. Without it the child's
        // order of -1 would be compared with everything else in its layer, not just with the dirty
        // look in front of it.
        peach->gameObject()->AddComponent<SortingGroup>()->SetSortingLayerName("DeselectedItem");
        // Same size and place as the dirty look but one order behind it, and off until the peach,
        // which gets it as _effect, needs it.
        auto* clean = Shape("Clean", peach->transform(), {}, {1.1f, 1.1f}, kPeach, "Clean", -1, ShapeKind::Ellipse);
        clean->gameObject()->SetActive(false);
        peach->_effect = clean->gameObject();
        part->_peaches.emplace_back(peach);
    }
    return part;
}

// Builds one peach with all its later stages already inside it as children: the flesh at order -1,
// the skin at 0, two peels at 1 and the seed at 2. The cut pieces are added to the caller's list,
// which ends up with those of every peach built.
CleanedPeach* MakeCleanedPeach(int i, Transform* part, Board* board, int peachLayer, std::vector<Ref<Common::Item>>& pieces) {
    auto* peach = Loose<CleanedPeach>("CleanPeach" + std::to_string(i + 1), part, {-3.9f, 2.5f - 2.4f * i, 0},
                                      {1.3f, 1.3f}, kPeel, "Peach", "Board", {0});
    // The knife looks for peaches by this layer, so the number given here and the one shifted into
    // its mask in BuildCut must be the same.
    peach->gameObject()->SetLayer(peachLayer);
    peach->gameObject()->AddComponent<SortingGroup>()->SetSortingLayerName("DeselectedItem");
    Transform* t = peach->transform();
    // Under the skin: what shows once it is peeled.
    Shape("Flesh", t, {}, {1.2f, 1.2f}, kFlesh, "Peeled", -1, ShapeKind::Ellipse);
    for (int k = 0; k < 2; ++k) {
        // The two halves of the peel, 0.3 to either side of the middle and in the skin's colour.
        // They stay off while the skin is whole.
        auto* peel = Shape("Peel", t, {k == 0 ? -0.3f : 0.3f, 0, 0}, {0.7f, 1.3f}, kPeel, "", 1, ShapeKind::Ellipse);
        peel->gameObject()->SetActive(false);
        peach->_covers.emplace_back(peel);
    }
    auto* seed = Shape("Seed", t, {}, {0.45f, 0.6f}, Palette::kBrown, "", 2, ShapeKind::Ellipse);
    seed->gameObject()->SetActive(false);
    peach->_seed = seed;
    for (int k = 0; k < 2; ++k) {
        // The pieces go to the bowl, not the board, and may take any of its four slots. They stay
        // inactive under the peach until it is cut, so they cannot be picked early.
        auto* piece = Loose("Piece", t, {k == 0 ? -0.45f : 0.45f, 0, 0}, {0.8f, 1.0f}, kFlesh, "Cut", "Bowl",
                            AllSlots(4));
        piece->_deselectableWhenHolded = true;
        // Each piece that settles in the bowl tells the board, which takes the next peach only
        // when both pieces are away. The listener holds a Ref and not the plain pointer, so it
        // does nothing if the board is gone.
        piece->onHolded.Add([ref = Ref<Board>(board)](const Common::SlotData&) {
            if (Board* b = ref.get()) b->RemovePeaches();
        });
        piece->gameObject()->SetActive(false);
        peach->_items.emplace_back(piece->gameObject());
        pieces.emplace_back(piece);
    }
    return peach;
}

Step3* BuildCut(int peachLayer) {
    auto* part = Part<Step3>("Cut", 3, kRight, false);
    Transform* t = part->transform();
    auto* board = Place<Board>("Board", t, {0.9f, 1.8f, 0}, {4.4f, 2.8f}, Palette::kWood, "Board", "Board", {{0, 0, 0}});
    // Seed and peel points are children of the board, so they slide in with the part. The seed's
    // is at 3.5, 4.0 in the part: the board's 0.9, 1.8 plus 2.6, 2.2.
    GameObject* seedPoint = GameObject::Create("SeedPoint", board->transform());
    seedPoint->transform()->SetLocalPosition({2.6f, 2.2f, 0});
    seedPoint->transform()->SetLocalEulerAngles({0, 0, 120});
    board->seedPoint = seedPoint->transform();
    // Two points, as many as a peach has peels, one to either side above the board.
    for (float x : {-1.8f, 1.8f}) {
        GameObject* p = GameObject::Create("CoverPoint", board->transform());
        p->transform()->SetLocalPosition({x, 1.9f, 0});
        board->coverPoints.emplace_back(p->transform());
    }
    // Four slots, because two peaches give two pieces each. With another number of peaches below,
    // the slots here and the AllSlots(4) of the pieces have to change as well.
    Place("Bowl", t, {0.9f, -3.4f, 0}, {5.2f, 2.4f}, Palette::kTeal, "Bowl", "Bowl",
          {{-1.8f, 0, 0}, {-0.6f, 0, 0}, {0.6f, 0, 0}, {1.8f, 0, 0}}, ShapeKind::Ellipse);
    // The returned peach is not needed here. What the part keeps is the pieces, so its _peaches
    // ends up with four cut pieces and not with two peaches.
    for (int i = 0; i < 2; ++i) MakeCleanedPeach(i, t, board, peachLayer, part->_peaches);

    auto* knife = Piece<Knife>("Knife", t, {3.9f, -6.6f, 0}, {0.6f, 2.0f}, Palette::kGrey, "Knife",
                               ShapeKind::RoundedRectangle);
    // Both positions are the place where the knife already lies, so going from one to the other
    // leaves it there.
    knife->_showPos = knife->_hidePos = {3.9f, -6.6f, 0};
    // A mask and not a layer index: for layer 8 it would be 1 << 8, that is 256. The bowl, the
    // plug and the ladle take their target layers in the same form.
    knife->_peachLayer = 1 << peachLayer;
    knife->_checkStepFailed = false;  // no wrong step to report: this level has none
    knife->_dropSfx = Sound("PeachJam_Knife", 300);
    return part;
}

Step4* BuildPot(int potLayer) {
    auto* part = Part<Step4>("Pot", 4, 0, false);
    Transform* t = part->transform();
    auto* potLook = Shape("Pot", t, {0.8f, -2.8f, 0}, {4.6f, 3.2f}, Palette::kDark, "Pot", 0);
    potLook->gameObject()->SetLayer(potLayer);
    // The collider is 0.4 taller than the look, so it reaches 0.2 above the rim and is a little
    // easier to hit from above.
    potLook->gameObject()->AddComponent<BoxCollider2D>()->SetSize({4.6f, 3.6f});
    auto* pot = potLook->gameObject()->AddComponent<Pot>();
    // The fill starts clear, with alpha 0, and at a fifth of its size. During the pour the alpha
    // reaches 1 while the scale is still below 1, so the flesh colour is seen first and then
    // spreads.
    auto* fill = Shape("PotFill", potLook->transform(), {0, 1.0f, 0}, {4.0f, 1.0f},
                       Color(kFlesh.r, kFlesh.g, kFlesh.b, 0), "", 1, ShapeKind::Ellipse);
    fill->transform()->SetLocalScale({0.2f, 0.2f, 1});
    pot->_waterRenderer = fill;
    part->_pot = pot;

    // The pieces cut in the last part, in a bowl that pours into the pot.
    auto* bowl = Piece<PourBowl>("PourBowl", t, {-2.6f, 3.6f, 0}, {3.0f, 1.6f}, Palette::kTeal, "",
                                 ShapeKind::Ellipse);
    auto* content = Shape("Pieces", bowl->transform(), {0, 0.6f, 0}, {2.4f, 0.7f}, kFlesh, "Peaches", 1,
                          ShapeKind::Ellipse);
    // Shape() sets no sorting layer, while Piece() put the bowl in this one. In the same layer,
    // order 1 draws the pieces over the bowl.
    content->SetSortingLayerName("DeselectedItem");
    bowl->_content = content->gameObject();
    // A bare point near the bowl's right lip. As a child it follows the bowl when it is dragged or
    // tipped.
    GameObject* spout = GameObject::Create("Spout", bowl->transform());
    spout->transform()->SetLocalPosition({1.2f, -0.2f, 0});
    bowl->_spout = spout->transform();
    auto* stream = Shape("Stream", bowl->transform(), {1.5f, -1.4f, 0}, {0.4f, 2.2f}, kFlesh, "", 2);
    stream->gameObject()->SetActive(false);
    bowl->_stream = stream->gameObject();
    bowl->_targetLayer = 1 << potLayer;
    bowl->_pourDuration = 1.5f;
    bowl->_pourSfx = Sound("PeachJam_Pour", 240);
    return part;
}

Step5* BuildCook(int socketLayer) {
    auto* part = Part<Step5>("Cook", 5, kRight, false);
    Transform* t = part->transform();
    auto* stoveLook = Shape("Stove", t, {0.0f, -3.6f, 0}, {5.6f, 3.4f}, Palette::kGrey, "Stove", -2);
    auto* stove = stoveLook->gameObject()->AddComponent<Stove>();
    // Alpha 0, so the flame is there but unseen while the stove is off. Order -1 draws it over the
    // stove's -2.
    auto* fire = Shape("Fire", t, {0.0f, -1.75f, 0}, {3.6f, 0.5f}, Color(1.0f, 0.35f, 0.1f, 0), "", -1,
                       ShapeKind::Ellipse);
    stove->_fireRenderer = fire;
    // The slot lies 0.6 above the plate's middle, which puts the pan at y -0.6. Its bottom edge is
    // then at -1.4, on the plate and not hanging below it.
    auto* plate = Place("Plate", t, {0.0f, -1.2f, 0}, {3.8f, 1.6f}, Palette::kDark, "", "Plate", {{0, 0.6f, 0}});
    Shape("PlateLabel", plate->transform(), {0, -0.5f, 0}, {1.4f, 0.4f}, Palette::kDark, "Plate", 1);
    (void)plate;

    // The pan's one slot is the plate's only one. The sorting group keeps the jam and the bubbles,
    // at orders 1 and 2, together with the pan while it is dragged.
    auto* cooker = Loose<Cooker>("Pan", t, {-3.0f, 3.2f, 0}, {3.0f, 1.6f}, Palette::kIndigo, "Pan", "Plate", {0});
    cooker->gameObject()->AddComponent<SortingGroup>()->SetSortingLayerName("DeselectedItem");
    auto* audio = cooker->gameObject()->AddComponent<AudioSource>();
    audio->SetClip(AudioSetup::PlaceholderClip("PeachJam_Boil", 3.0, 150.0f));
    audio->loop = true;
    cooker->_audioSource = audio;
    for (int i = 0; i < 2; ++i) {
        auto* jam = Shape(i == 0 ? "JamA" : "JamB", cooker->transform(), {i == 0 ? -0.3f : 0.3f, 0.6f, 0},
                          {2.2f, 0.5f}, kJam, "", 1, ShapeKind::Ellipse);
        jam->gameObject()->SetActive(i == 0);
        cooker->_waterEffects.emplace_back(jam->gameObject());
    }
    // Three bubbles above the jam, all off at first; the pan gets them as its boiling effects.
    for (float x : {-0.7f, 0.0f, 0.7f}) {
        auto* bubble = Shape("Bubble", cooker->transform(), {x, 1.2f, 0}, {0.4f, 0.4f}, Palette::kWhite, "", 2,
                             ShapeKind::Ellipse);
        bubble->gameObject()->SetActive(false);
        cooker->_boilingEffects.emplace_back(bubble->gameObject());
    }
    // The stove is made before the pan, the plug and the switch, and is given them as they come.
    // It needs all three, since the switch works only with the plug in and the pan on the plate.
    stove->_cooker = cooker;

    auto* socket = Shape("Socket", t, {3.8f, 1.8f, 0}, {1.0f, 1.0f}, Palette::kWhite, "::", -1);
    socket->gameObject()->SetLayer(socketLayer);
    socket->gameObject()->AddComponent<BoxCollider2D>()->SetSize({1.0f, 1.0f});
    auto* plug = Piece<NoodleCooking::Plug>("Plug", t, {3.8f, -6.6f, 0}, {0.9f, 0.9f}, Palette::kYellow, "Plug",
                                            ShapeKind::RoundedRectangle);
    plug->_socketLayer = 1 << socketLayer;
    // The same numbers as the socket's position above. If one is moved the other must follow, or
    // the plug would settle beside the socket.
    plug->_adaptPos = {3.8f, 1.8f, 0};
    plug->_backWhenDeselected = true;
    plug->_selectSfx = Sound("PeachJam_PlugPick", 520);
    plug->_adaptSfx = Sound("PeachJam_PlugIn", 1320);
    stove->_plug = plug;

    // Made directly because Shape() gives no collider and Piece() would add a drag. The switch is
    // only tapped, so it gets a FingerSelectable and nothing to move it.
    auto* button = CreateShapeObject("Switch", t, {.position = {1.9f, -4.6f, 0}, .size = {1.0f, 0.8f},
                                                   .color = Palette::kRed, .label = "On", .order = 1,
                                                   .collider = ShapeCollider::Box});
    stove->_switch = button->gameObject()->AddComponent<FingerSelectable>();
    stove->_switchSfx = Sound("PeachJam_Switch", 990);
    part->_cooker = cooker;
    return part;
}

Step6* BuildJar(int jarLayer) {
    auto* part = Part<Step6>("Jar", 6, kRight, false);
    Transform* t = part->transform();
    // Only for show: the pan and its jam have no collider and no behaviour. The jam that fills the
    // jar comes from the ladle.
    auto* pan = Shape("JamPan", t, {-2.6f, -4.2f, 0}, {3.6f, 1.8f}, Palette::kIndigo, "", -2);
    Shape("PanJam", pan->transform(), {0, 0.5f, 0}, {3.0f, 0.5f}, kJam, "Jam", 1, ShapeKind::Ellipse);

    // The jar is an empty object with the collider and the layer the ladle looks for. What is seen
    // are its children, the jam at order 0 and the glass at order 1, so the jam shows through the
    // glass.
    GameObject* jarGo = GameObject::Create("Jar", t);
    jarGo->transform()->SetLocalPosition({2.0f, -3.0f, 0});
    jarGo->SetLayer(jarLayer);
    jarGo->AddComponent<BoxCollider2D>()->SetSize({2.4f, 3.0f});
    auto* jar = jarGo->AddComponent<JarBox>();
    auto* jam = Shape("JarJam", jarGo->transform(), {0, -1.3f, 0}, {2.2f, 2.6f}, kJam, "", 0);
    // The sprite is replaced by one with its pivot on the bottom edge, so scaling y makes the jam
    // rise from the jar's floor and not spread from its middle. At full scale it reaches from -1.3
    // to 1.3, inside glass that spans -1.5 to 1.5; at 0.02 it is 0.052 high.
    jam->sprite = MakeShapeSprite({.kind = ShapeKind::RoundedRectangle, .size = {2.2f, 2.6f}, .color = kJam,
                                   .pivot = {0.5f, 0.0f}});
    jam->transform()->SetLocalScale({1, 0.02f, 1});
    jam->gameObject()->SetActive(false);
    jar->_water = jam->transform();
    jar->_cover = Shape("Glass", jarGo->transform(), {}, {2.4f, 3.0f}, kGlass, "Jar", 1);

    // The lid fits on the jar's mouth; it can be picked only once the jar is full.
    auto* mouth = Place("JarMouth", jarGo->transform(), {0, 1.7f, 0}, {2.4f, 0.8f}, Color(0, 0, 0, 0), "", "Jar",
                        {{0, 0, 0}});
    (void)mouth;
    auto* lid = Loose("Lid", t, {-3.4f, 1.2f, 0}, {2.6f, 0.6f}, Palette::kRed, "Lid", "Jar", {0});
    lid->_deselectableWhenHolded = true;
    FingerSelectable* lidTouch = lid->GetComponent<FingerSelectable>();
    // With its touch off the lid cannot be picked up. The jar's _onFilled turns it on again, so
    // without that event the level could not be finished.
    lidTouch->SetEnabled(false);
    jar->_onFilled.AddPersistent([ref = Ref<FingerSelectable>(lidTouch)] {
        if (FingerSelectable* f = ref.get()) f->SetEnabled(true);
    });
    part->_lidJar = lid;

    auto* ladle = Piece<Pourer>("Ladle", t, {-2.6f, 4.2f, 0}, {1.4f, 1.4f}, Palette::kWood, "Ladle",
                                ShapeKind::Ellipse);
    // This is the collider Piece() made with the look; the ladle only gets a reference to it.
    ladle->_collider = ladle->GetComponent<BoxCollider2D>();
    ladle->_sortingGroup = ladle->gameObject()->AddComponent<SortingGroup>();
    ladle->_sortingGroup->SetSortingLayerName("DeselectedItem");
    auto* scoop = Shape("Scoop", ladle->transform(), {0, 0.1f, 0}, {1.0f, 0.6f}, kJam, "", 1, ShapeKind::Ellipse);
    ladle->_water = scoop->transform();
    auto* stream = Shape("Stream", ladle->transform(), {0.7f, -1.2f, 0}, {0.35f, 2.0f}, kJam, "", 2);
    stream->gameObject()->SetActive(false);
    ladle->_waterEffect = stream->gameObject();
    ladle->_targetLayer = 1 << jarLayer;
    ladle->_pourPos = {1.2f, 0.6f, 0};
    // Minus 40 degrees about z turns clockwise, so the ladle tips to its right, the side where the
    // stream hangs.
    ladle->_pourRot = {0, 0, -40};
    // A scale and not a size in units: the scoop's jam goes from 1 down to a tenth, so that the
    // ladle looks empty after the pour.
    ladle->_waterSize = {0.1f, 0.1f, 1};
    ladle->_selectedSize = 1.15f;
    ladle->_pourDuration = 1.2f;
    ladle->_selectSfx = Sound("PeachJam_Ladle", 700);
    part->_lidJar = lid;
    return part;
}

Image* MakeFade(UIController* ui) {
    RectTransform* rt = CreateUIObject("Fade", ui->transform());
    rt->SetAsFirstSibling();  // over the scene, under the buttons and popups
    // Anchored to the corners of its parent with no extra size, the image covers the screen at any
    // resolution.
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    auto* image = rt->gameObject()->AddComponent<Image>();
    // White and clear: the cross-fade raises only the alpha, so the screen turns white while the
    // parts are swapped. The object is off outside a fade, and CrossFade turns it on and off.
    image->color = Color(1, 1, 1, 0);
    image->raycastTarget = false;
    rt->gameObject()->SetActive(false);
    return image;
}

}  // namespace

void BuildPeachJamMakingScene() {
    LevelScene::Managers managers = LevelScene::Create();
    managers.camera->backgroundColor = Color(0.80f, 0.92f, 1.0f, 1);
    // Each target has a layer of its own, so the knife, the bowl, the plug and the ladle can each
    // look for the one thing they work on and pass over the rest.
    const int peachLayer = Layers::Define("Peach");
    const int potLayer = Layers::Define("Pot");
    const int socketLayer = Layers::Define("Socket");
    const int jarLayer = Layers::Define("Jar");

    // Woken once every part is wired: it listens to them as it is enabled.
    GameObject* levelGo = GameObject::Create("PeachJamMaking");
    levelGo->SetActive(false);
    auto* level = levelGo->AddComponent<PeachJamMakingController>();
    // It has no parent because it belongs to no single part: it comes on when part 3 gives way to
    // part 4 and stays for the rest of the level. Order -10 keeps it behind the parts.
    auto* kitchen = Backdrop("Kitchen", nullptr, {0, 6.5f, 0}, {10.8f, 6.2f}, Color(0.93f, 0.80f, 0.62f, 1), -10);
    kitchen->gameObject()->SetActive(false);
    level->_background = kitchen->gameObject();
    level->_backgorundColor = Color(0.98f, 0.90f, 0.78f, 1);
    level->_fadeImage = MakeFade(managers.ui);
    // The order is the order of play, since the controller finds step n at index n - 1. A braced
    // list is evaluated from left to right, so the parts are also built in this order.
    level->_steps = {BuildGather(),    BuildWash(),          BuildCut(peachLayer),
                     BuildPot(potLayer), BuildCook(socketLayer), BuildJar(jarLayer)};
    levelGo->SetActive(true);
}

namespace {
// Constructed with the program's other statics, which ties the level's name to its builder before
// a level is asked for.
LevelScenes::Registrar s_scene("PeachJamMaking", BuildPeachJamMakingScene);
}

}  // namespace Games::PeachJamMaking
