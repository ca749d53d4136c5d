// Two legs side by side (the right one on the screen's left), each with its sock, dirt, hair and foam
// layers and two pimples; one whitening layer over both. Under them the tray with the five leg tools;
// the pimple and whitening creams wait below the screen and the new socks stay hidden until their turn.
#include "minigames/care/ShaveLegs/ShaveLegsScene.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/LevelScene.h"
#include "content/LevelScenes.h"
#include "core/AudioSetup.h"
#include "core/EnableByStep.h"
#include "engine/input/FingerSelectable.h"
#include "engine/paint/Paint.h"
#include "engine/physics/Collider2D.h"
#include "engine/placeholder/Placeholder.h"
#include "kit/DragTranslate.h"
#include "kit/ItemBox.h"
#include "kit/ToolBuilder.h"
#include "minigames/care/ShaveLegs/LegPimpleHealer.h"
#include "minigames/care/ShaveLegs/ShaveLegsController.h"

using namespace engine;
using Games::MakeupCleaning::Pimple;
using Games::MakeupCleaning::PimpleState;
using Games::MakeupCleaning::PimpleTool;

namespace Games::ShaveLegs {

namespace {

// With a leg of 3 by 10 units this gives textures of 60 by 200 texels. The hair, stubble and pore
// patterns count in texels, so changing this value also changes their size on the screen: one
// texel is 0.05 units.
constexpr float kTexelsPerUnit = 20;
constexpr float kLegY = 0.8f;
const Vector2 kLegSize{3.0f, 10.0f};  // clear of the buttons above
constexpr float kFootY = -3.2f;       // local to the leg: where the socks sit
constexpr float kTrayY = -7.4f;

// Draw order on the legs, back to front.
enum Order { kLegOrder, kDirtOrder, kHairOrder, kPimpleOrder, kFoamOrder = 6, kCleanOrder };

// Each leg's layers have their own group, so a tool's brush for one leg never paints the other.
enum Group { kRightDirt = 1, kLeftDirt, kRightHair, kLeftHair, kRightFoam, kLeftFoam, kClean };

const Color kHair{0.30f, 0.20f, 0.12f, 1};
const Color kStubble{0.40f, 0.30f, 0.25f, 1};
const Color kPore{0.85f, 0.60f, 0.55f, 1};
const Color kWhitening{1.0f, 0.97f, 0.97f, 0.6f};

constexpr Color32 kNone{0, 0, 0, 0};

// Takes coordinates measured from the leg's centre, so the leg runs from -1.5 to 1.5 across and
// from -5 to 5 upwards, edges excluded.
bool InLeg(float x, float y) {
    return std::fabs(x) < kLegSize.x / 2 && std::fabs(y) < kLegSize.y / 2;
}

// A leg-sized texture drawn texel by texel: `colour(i, j)` gives each texel (clear where it says so).
std::shared_ptr<Texture2D> LegTexture(const std::function<Color32(int, int)>& colour) {
    const int w = static_cast<int>(kLegSize.x * kTexelsPerUnit),
              h = static_cast<int>(kLegSize.y * kTexelsPerUnit);
    auto texture = Texture2D::Create(w, h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) texture->SetPixel32(i, j, colour(i, j));
    // Applied once after the loops, so the 12,000 texel writes of a leg go up together.
    texture->Apply();
    return texture;
}

// Long hairs: thin strokes three texels wide and nine tall, staggered.
bool LongHair(int i, int j) {
    // Hairs stand in columns 0, 6, 12 and so on, with nine texels of hair and three of gap in
    // every twelve rows. Each next hair column shifts by five rows: column 0 has its first gap at
    // rows 9 to 11, column 6 at rows 4 to 6.
    return i % 6 < 1 && (j + (i / 6) * 5) % 12 < 9;
}
// Stubble: one dot in every 3 × 3 cell.
bool Stubble(int i, int j) {
    return i % 3 == 1 && j % 3 == 1;
}
// What the razor leaves: a dot in every 4 × 4 cell, and a pore in every 9 × 9.
bool Pore(int i, int j) {
    return i % 9 == 4 && j % 9 == 4;
}
// The two grids meet at some texels, and there the pore wins. Texel (22, 40) fits both, since 22 %
// 4 is 2, 40 % 4 is 0, and both leave 4 when divided by 9; it is a pore and not residue.
bool Residue(int i, int j) {
    return i % 4 == 2 && j % 4 == 0 && !Pore(i, j);
}

// Carries the pieces of one leg from MakeLeg to the code that wires tools and level. The plain
// pointers own nothing; the objects belong to the scene.
struct LegLayers {
    GameObject* leg = nullptr;
    ::PaintableTexture* dirt = nullptr;
    ::PaintableTexture* hair = nullptr;
    ::PaintableTexture* foam = nullptr;
    ChangeCounter* machineCounter = nullptr;  // the hair layer against the pores, once shaved
    Common::Item* sock = nullptr;
    Common::ItemBox* newSockBox = nullptr;
    GameObject* zone = nullptr;
    std::vector<Ref<Pimple>> pimples;
};

::PaintableTexture* Layer(const std::string& name, Transform* leg, std::shared_ptr<Texture2D> texture,
                          Color tint, int group, int order) {
    // Two components of the same short name end up on one object: the engine's paint layer, made
    // here, and the game's own PaintableTexture, added next and returned. The level and the tools
    // work through the second.
    engine::PaintableTexture* layer = CreatePaintLayer(name, leg,
                                                       {.texture = std::move(texture),
                                                        .texelsPerUnit = kTexelsPerUnit,
                                                        .tint = tint,
                                                        .group = group,
                                                        .order = order});
    return layer->gameObject()->AddComponent<::PaintableTexture>();
}

Pimple* MakePimple(const std::string& name, Transform* leg, Vector3 local, int layer) {
    GameObject* go = GameObject::Create(name, leg);
    go->transform()->SetLocalPosition(local);
    // The layer goes on the root, which also holds the collider, because the pimple cream is given
    // a mask of this layer to find pimples by.
    go->SetLayer(layer);
    go->AddComponent<CircleCollider2D>()->SetRadius(0.35f);
    auto* pimple = go->AddComponent<Pimple>();
    auto* bump = CreateShapeObject(
        "Bump", go->transform(),
        {.kind = ShapeKind::Ellipse, .size = {0.6f, 0.55f}, .color = Palette::kRed, .order = kPimpleOrder});
    auto* head = CreateShapeObject("Head", go->transform(),
                                   {.kind = ShapeKind::Ellipse,
                                    .size = {0.24f, 0.24f},
                                    .color = Palette::kYellow,
                                    .order = kPimpleOrder + 1});
    // The dab is a child of the bump, so it goes out of sight with it. Its order is 5, above the
    // head at 4 and still under the foam at 6; that is why the Order list leaves a gap after
    // kPimpleOrder.
    auto* dab = CreateShapeObject("Dab", bump->transform(),
                                  {.kind = ShapeKind::Ellipse,
                                   .size = {0.8f, 0.75f},
                                   .color = Color(1.0f, 0.98f, 0.85f, 0.9f),
                                   .order = kPimpleOrder + 2,
                                   .active = false});
    // [0] the whole pimple with its dab, [1] its head, which the cream covers.
    pimple->_steps = {bump->gameObject(), head->gameObject()};
    auto* healer = go->AddComponent<LegPimpleHealer>();
    // This has to be the state the cream brings the pimple to, or the healer ignores the change
    // and the pimple step never ends.
    healer->_creamedState = PimpleState::Peeled;
    healer->_dab = dab->gameObject();
    return pimple;
}

// A sock: an item in the foot's box, or (a new one) hidden in the tray until its turn.
Common::Item* Sock(const std::string& name, Transform* parent, Vector3 local, Color color,
                   const std::string& boxId, const std::string& label) {
    auto* r = CreateShapeObject(name, parent,
                                {.position = local,
                                 .size = {2.6f, 1.6f},
                                 .color = color,
                                 .label = label,
                                 .layer = "Item",
                                 .collider = ShapeCollider::Box});
    GameObject* go = r->gameObject();
    go->AddComponent<FingerSelectable>();
    go->AddComponent<Common::DragTranslate>();
    auto* item = go->AddComponent<Common::Item>();
    // The item and its box are paired by this text, so it must equal the id given to Foot. Both
    // legs use "NewSock" for the new pair, so the id does not tie a new sock to one side.
    item->_boxId = boxId;
    item->_indexSlots = {0};
    return item;
}

// Makes the place on a leg that can hold a sock. It has a single slot, the slot 0 that every sock
// asks for. With the leg at 0.8 and the foot at -3.2 below it, the box is centred at -2.4 in the
// scene.
Common::ItemBox* Foot(const std::string& name, Transform* leg, const std::string& id) {
    GameObject* go = GameObject::Create(name, leg);
    go->transform()->SetLocalPosition({0, kFootY, 0});
    go->AddComponent<BoxCollider2D>()->SetSize({kLegSize.x, 2.2f});
    auto* box = go->AddComponent<Common::ItemBox>();
    box->id = id;
    box->_slots.push_back(Common::SlotData{});
    return box;
}

// One leg with its layers, its worn sock (selectable only in `sockStep`), its pimples and its zone.
LegLayers MakeLeg(const std::string& side, float x, bool right, int sockStep, int pimpleLayer, int legLayer) {
    LegLayers leg;
    auto* skin = CreateShapeObject(side + "Leg", nullptr,
                                   {.position = {x, kLegY, 0},
                                    .size = kLegSize,
                                    .color = Palette::kSkin,
                                    .order = kLegOrder,
                                    .cornerRadius = 0.3f});
    leg.leg = skin->gameObject();
    Transform* t = skin->transform();

    auto dirt = LegTexture([](int i, int j) {
        // Repeats one oval spot in tiles of 30 by 44 texels. The spot reaches about 9.5 texels
        // sideways and 12.6 up and down from the tile's centre, so it never touches the tile's
        // edge and no seams show. Two spots fit across the leg; the fifth row is cut by the top of
        // the texture.
        float dx = (i % 30) - 15.0f, dy = (j % 44) - 22.0f;
        return dx * dx / 90 + dy * dy / 160 < 1 ? Color32::From(Color(0.45f, 0.35f, 0.2f, 0.75f)) : kNone;
    });
    leg.dirt = Layer(side + "Dirt", t, dirt, Color::white(), right ? kRightDirt : kLeftDirt, kDirtOrder);
    auto hair = LegTexture([](int i, int j) { return LongHair(i, j) ? Color32::From(kHair) : kNone; });
    leg.hair = Layer(side + "Hair", t, hair, Color::white(), right ? kRightHair : kLeftHair, kHairOrder);
    // The machine's counter measures the whole leg against what it should show.
    leg.machineCounter = leg.hair->gameObject()->AddComponent<ChangeCounter>();
    // The mask is solid white, so the bare skin between the hairs is measured as well as the
    // hairs.
    leg.machineCounter->mask = LegTexture([](int, int) { return Color32{255, 255, 255, 255}; });
    auto foam = LegTexture([](int, int) { return Color32::From(Palette::kFoam); });
    // The foam texture is full from the start but tinted clear, so nothing shows until the shaving
    // cream's brush paints it in.
    leg.foam = Layer(side + "Foam", t, foam, Color::clear(), right ? kRightFoam : kLeftFoam, kFoamOrder);

    // Mirrors the pimples, so that the two legs are reflections of each other. PimpleA sits 0.5 to
    // the right of the centre on the right leg and 0.5 to the left on the other, in both cases
    // towards the middle of the screen.
    const float s = right ? 1.0f : -1.0f;
    leg.pimples.emplace_back(MakePimple(side + "PimpleA", t, {0.5f * s, 2.0f, 0}, pimpleLayer));
    leg.pimples.emplace_back(MakePimple(side + "PimpleB", t, {-0.5f * s, -1.5f, 0}, pimpleLayer));

    Common::ItemBox* worn = Foot(side + "Foot", t, "WornSock");
    leg.sock = Sock(side + "Sock", worn->transform(), {}, Palette::kRed, "WornSock", "Sock");
    // The sock begins on the leg, so its state must say so. The level takes a sock as removed when
    // a release finds this flag false.
    leg.sock->_isHolded = true;
    leg.sock->gameObject()->AddComponent<EnableByStep>()->_steps = {sockStep};
    // This box lies exactly over the worn sock's box; their ids alone tell them apart, so the old
    // sock and the new one each find their own.
    leg.newSockBox = Foot(side + "NewFoot", t, "NewSock");

    // The zone is an invisible box of the leg's full size on the layer the tools check. Being a
    // separate object, it can be switched off to close a leg to the tools while the leg itself
    // stays in view.
    leg.zone = GameObject::Create(side + "LegZone", t);
    leg.zone->SetLayer(legLayer);
    leg.zone->AddComponent<BoxCollider2D>()->SetSize(kLegSize);
    return leg;
}

// A tool in the tray, picked by the finger and carried above it; its tip is its pivot.
template <typename T>
T* TrayTool(const std::string& name, float x, bool shown, Color color, const std::string& label,
            std::vector<int> steps, int legMask) {
    // Both places are handed over whatever the starting state, since the tools are later shown or
    // hidden by the level. The hidden place is three units lower, at -10.4.
    const Vector3 show{x, kTrayY, 0}, hide{x, kTrayY - 3, 0};
    return Common::CreateTool<T>(name, nullptr,
                                 {.look = {.position = shown ? show : hide, .size = {1.3f, 1.3f}, .color = color,
                                           .label = label},
                                  .lift = kToolLift,
                                  .showPos = show,
                                  .hidePos = hide,
                                  .steps = std::move(steps),
                                  .layerCheck = legMask});
}

// A leg tool: one brush and one counter per leg, the right leg's step first.
struct LegTool {
    const char* name;
    const char* label;
    Color color;
    int rightStep, leftStep;
    Group rightGroup, leftGroup;
    BlendMode blend;
    float radius;
    float required;  // percent
};

void MakeTools(ShaveLegsController* level, const LegLayers& r, const LegLayers& l, int legMask) {
    // In each row the left step is the right step plus 6, because the left leg repeats the right
    // leg's six tasks: the shower has 2 and 8, the machine 6 and 12. The right steps must agree
    // with the kRight constants in the controller, or the wrong leg's layers get changed.
    const LegTool tools[] = {
        {"Shower", "Water", Palette::kBlue, 2, 8, kRightDirt, kLeftDirt, BlendMode::Erase, 0.8f, 10},
        {"ElectricShaver", "Clip", Palette::kGrey, 3, 9, kRightHair, kLeftHair, BlendMode::Erase, 0.6f, 10},
        {"ShavingCream", "Foam", Palette::kWhite, 4, 10, kRightFoam, kLeftFoam, BlendMode::Paint, 0.8f, 85},
        {"Razor", "Razor", Palette::kTeal, 5, 11, kRightFoam, kLeftFoam, BlendMode::Erase, 0.6f, 10},
        {"Machine", "Epil", Palette::kPurple, 6, 12, kRightHair, kLeftHair, BlendMode::Erase, 0.6f, 5},
    };
    // Rows follow the order of the tools table, as both are read with the same index. The razor is
    // measured on the foam it scrapes away, not on the hair. The machine uses the extra counter on
    // the hair layer, the one whose reference the level changes to the pores after the razor.
    const std::vector<Ref<ChangeCounter>> counters[] = {
        {r.dirt->ChangeCounter(), l.dirt->ChangeCounter()},
        {r.hair->ChangeCounter(), l.hair->ChangeCounter()},
        {r.foam->ChangeCounter(), l.foam->ChangeCounter()},
        {r.foam->ChangeCounter(), l.foam->ChangeCounter()},
        {r.machineCounter, l.machineCounter},
    };
    Common::CleaningTool* made[5];
    for (int i = 0; i < 5; ++i) {
        const LegTool& d = tools[i];
        // Spaces the five tools two units apart, at -4, -2, 0, 2 and 4, which keeps them within
        // the tray's width of 10.6.
        auto* tool = TrayTool<Common::CleaningTool>(d.name, -4.0f + 2.0f * i, true, d.color, d.label,
                                                    {d.rightStep, d.leftStep}, legMask);
        // The flag and the percentage come from the same row and belong together: the erasing
        // tools have 10 or 5, the painting one 85. Changing a row's blend calls for a new
        // percentage too.
        tool->_isEreased = d.blend == BlendMode::Erase;
        tool->_required = d.required;
        Color paint = d.blend == BlendMode::Paint ? Palette::kFoam : Color::white();
        // The right leg's brush comes first, in the same order as the steps and the counters.
        tool->_painters = {
            engine::CreateBrush(
                tool, {.radius = d.radius, .groups = {d.rightGroup}, .blend = d.blend, .color = paint}),
            engine::CreateBrush(
                tool, {.radius = d.radius, .groups = {d.leftGroup}, .blend = d.blend, .color = paint})};
        tool->_changeCounters = counters[i];
        made[i] = tool;
    }
    // These indices repeat the order of the tools table, so a row moved there must be moved here
    // as well.
    level->_shower = made[0];
    level->_electricShaver = made[1];
    level->_shavingCream = made[2];
    level->_shaver = made[3];
    level->_machine = made[4];
}

// Both creams are built in their hidden place and wait there until the level shows them after the
// left leg's machine step. They need one step each, 13 and 14, since they treat both legs at once.
void MakeCreams(ShaveLegsController* level, ::PaintableTexture* clean, int legMask, int pimpleMask) {
    auto* pimpleCream =
        TrayTool<PimpleTool>("PimpleCream", -1.5f, false, Palette::kYellow, "Acne", {13}, legMask);
    // The tool's own pivot serves as its working point, so the pimple under the tip is the one
    // treated.
    pimpleCream->_head = pimpleCream->transform();
    pimpleCream->_layerMask = pimpleMask;
    // No popper on the legs: the cream works on the pimples as they are.
    pimpleCream->_targetState = PimpleState::None;
    pimpleCream->_peelSfx = AudioSetup::PlaceholderClip("SFX_Pimple_Cream", 0.12, 880.0f);
    level->_pimpleCream = pimpleCream;

    auto* whitening =
        TrayTool<Common::CleaningTool>("WhiteningCream", 1.5f, false, Palette::kPink, "White", {14}, legMask);
    whitening->_required = 85;
    whitening->_painters = {engine::CreateBrush(
        whitening, {.radius = 0.8f, .groups = {kClean}, .blend = BlendMode::Paint, .color = kWhitening})};
    // One counter covers the layer over both legs, so the 85 percent is asked of the two together
    // and not of each leg.
    whitening->_changeCounters = {clean->ChangeCounter()};
    level->_whiteningCream = whitening;
}

}  // namespace

void BuildShaveLegsScene() {
    LevelScene::Managers managers = LevelScene::Create();
    managers.camera->backgroundColor = Color(0.80f, 0.88f, 0.95f, 1);
    const int legLayer = Layers::Define("Leg");
    const int pimpleLayer = Layers::Define("Pimple");
    // A layer is a number while the tools want a bit mask, hence the shift: layer 8 would become
    // 256.
    const int legMask = 1 << legLayer, pimpleMask = 1 << pimpleLayer;

    auto* level = GameObject::Create("ShaveLegs")->AddComponent<ShaveLegsController>();
    // Six tasks for each leg make 12, then come the pimple cream, the whitening cream and the new
    // socks.
    level->_maxStep = 15;  // one per task

    LegLayers right = MakeLeg("Right", -2.4f, true, 1, pimpleLayer, legLayer);
    LegLayers left = MakeLeg("Left", 2.4f, false, 7, pimpleLayer, legLayer);
    left.zone->SetActive(false);  // the left leg is touched only once the right one is done

    // Clear until the whitening cream paints it; it covers both legs.
    auto whiteArt = DrawnTexture({8.0f, kLegSize.y}, kTexelsPerUnit, kWhitening,
                                 [](float x, float y) { return InLeg(x + 2.4f, y) || InLeg(x - 2.4f, y); });
    ::PaintableTexture* clean = Layer("CleanLegs", nullptr, whiteArt, Color::clear(), kClean, kCleanOrder);
    clean->transform()->SetPosition({0, kLegY, 0});

    GameObject* sparkle = GameObject::Create("CleaningEffect");
    for (Vector3 p :
         {Vector3{-2.4f, 4.3f, 0}, Vector3{2.4f, 2.5f, 0}, Vector3{-2.0f, -0.8f, 0}, Vector3{2.8f, -1.2f, 0}})
        CreateShapeObject("Sparkle", sparkle->transform(),
                          {.position = p,
                           .kind = ShapeKind::Ellipse,
                           .size = {0.7f, 0.7f},
                           .color = Palette::kYellow,
                           .order = kCleanOrder + 1});
    sparkle->SetActive(false);

    CreateShapeObject("Tray", nullptr,
                      {.position = {0, kTrayY, 0}, .size = {10.6f, 1.8f}, .color = Palette::kWood});
    MakeTools(level, right, left, legMask);
    MakeCreams(level, clean, legMask, pimpleMask);

    // Gathers what the level treats as one set: two new socks and four pimples. The socks start
    // switched off and are turned on by the level when the whitening is done.
    for (const LegLayers* leg : {&right, &left}) {
        auto* sock = Sock(leg == &right ? "RightNewSock" : "LeftNewSock", nullptr,
                          {leg == &right ? -2.4f : 2.4f, kTrayY, 0}, Palette::kGreen, "NewSock", "New");
        sock->_deselectableWhenHolded = true;
        sock->gameObject()->SetActive(false);
        level->_socks.emplace_back(sock);
        level->_pimples.insert(level->_pimples.end(), leg->pimples.begin(), leg->pimples.end());
    }

    level->_rightSockItem = right.sock;
    level->_leftSockItem = left.sock;
    level->_rightDirtyTexture = right.dirt;
    level->_leftDirtyTexture = left.dirt;
    level->_rightLegHairTexture = right.hair;
    level->_leftLegHairTexture = left.hair;
    level->_rightLegFoamTexture = right.foam;
    level->_leftLegFoamTexture = left.foam;
    level->_cleanLegsTexture = clean;
    level->_rightLegChangeCounter = right.machineCounter;
    level->_leftLegChangeCounter = left.machineCounter;
    // The order matters: the level closes index 0 and opens index 1 when the right leg is
    // finished.
    level->_checkColliders = {right.zone, left.zone};
    level->_cleaningEffect = sparkle;

    auto stubble = LegTexture([](int i, int j) { return Stubble(i, j) ? Color32::From(kStubble) : kNone; });
    // Shaved skin and the pores texture place their pores with the same function, so the two
    // differ in the residue dots alone. That difference is what the machine's counter sees once
    // the pores become its reference.
    auto shaved = LegTexture([](int i, int j) {
        return Pore(i, j) ? Color32::From(kPore) : Residue(i, j) ? Color32::From(kStubble) : kNone;
    });
    auto pores = LegTexture([](int i, int j) { return Pore(i, j) ? Color32::From(kPore) : kNone; });
    // The order is right stubble, left stubble, right shaved, left shaved, as the level's indices
    // 0 to 3 expect. Both legs can share a texture because their patterns are the same.
    level->_legHairTextures = {stubble, stubble, shaved, shaved};
    level->_poresTextures = {pores, pores};
}

namespace {
// A static object, so the builder is registered under this name during start-up without a direct
// call from elsewhere.
LevelScenes::Registrar s_scene("ShaveLegs", BuildShaveLegsScene);
}

}  // namespace Games::ShaveLegs
