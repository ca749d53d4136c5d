// Two stages around the girl in the middle. The room: a broken fireplace top left, a broken window with
// snow top right, and the hammer, firewood, fire and two panes along the bottom. The care stage, shown
// by the transition: dirt, tangled hair and two wounds on the girl, the towel, comb and plasters on a
// table along the bottom, and behind it the wardrobe with four clothes that go on in order.
#include "minigames/care/HelpPoorGirl/HelpPoorGirlScene.h"

#include <string>
#include <vector>

#include "content/LevelScene.h"
#include "content/LevelScenes.h"
#include "core/AudioSetup.h"
#include "core/EnableByStep.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/paint/Paint.h"
#include "engine/physics/Collider2D.h"
#include "engine/placeholder/Placeholder.h"
#include "engine/render/ParticleSystem.h"
#include "kit/DragTranslate.h"
#include "kit/ToolBuilder.h"
#include "minigames/care/HelpPoorGirl/CarePieces.h"
#include "minigames/care/HelpPoorGirl/HelpPoorGirlController.h"
#include "minigames/care/HelpPoorGirl/RoomPieces.h"

using namespace engine;

namespace Games::HelpPoorGirl {

namespace {

// The room's tools, the wardrobe and the table are all centred on this height, which is why the
// table can cover the wardrobe.
constexpr float kTrayY = -7.2f;
// The care pieces are children of their stage and not of the girl, so each adds this to its
// offset: the tangle at 3.3 above her comes to y 2.7.
const Vector3 kGirl{0, -0.6f, 0};

// Physics tests take masks, so an index is shifted where it is used: an index of 8 would give 1 <<
// 8 = 256. SetLayer takes the index itself.
struct Layers2 {
    int fireplace, window, girl, hair, wound;  // layer indexes
};

// Gives the tools of both stages the same size and lift, with the name as the label. The hide
// position is 4 below the tool's own place, so the hammer at y -7.2 gets -11.2. The last argument
// is a mask, not a layer index.
template <typename T>
T* TrayTool(const char* name, Transform* parent, Vector3 at, Color color, std::vector<int> steps, int check) {
    return Common::CreateTool<T>(name, parent,
                                 {.look = {.position = at, .size = {1.8f, 1.3f}, .color = color, .label = name},
                                  .lift = kToolLift,
                                  .hidePos = at - Vector3{0, 4, 0},
                                  .steps = std::move(steps),
                                  .layerCheck = check});
}

// Selectable only in its own step, also when its stage is shown after the step began.
void OnlyInStep(Component* piece, int step) {
    auto* gate = piece->gameObject()->AddComponent<EnableByStep>();
    // The gate holds one step, so a piece that should work in several steps cannot use this
    // helper.
    gate->_steps = {step};
    gate->_applyOnEnable = true;
}

// The loop flag also decides whether the effect starts by itself: the snow falls from the
// beginning, while the shine and the sparkles wait to be played.
ParticleSystem* Particles(const char* name, Transform* parent, Vector3 at, Color color, bool loop) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    auto* p = go->AddComponent<ParticleSystem>();
    p->loop = loop;
    p->playOnAwake = loop;
    p->startColor = color;
    return p;
}

// The mended cover, the wood and the fire are children of the broken fireplace, stacked over it
// with orders 1, 2 and 3. They are built now and kept out of sight, so the stage only has to
// reveal them.
Fireplace* BuildFireplace(Transform* room, const Layers2& l) {
    SpriteRenderer* r = CreateShapeObject("Fireplace", room,
                                          {.position = {-2.8f, 3.6f, 0},
                                           .size = {3.6f, 3.0f},
                                           .color = Palette::kBrown,
                                           .label = "Broken",
                                           .labelColor = Palette::kWhite,
                                           .collider = ShapeCollider::Box});
    r->gameObject()->SetLayer(l.fireplace);
    auto* f = r->gameObject()->AddComponent<Fireplace>();
    SpriteRenderer* cover = CreateShapeObject("Mended", r->transform(),
                                              {.size = {3.6f, 3.0f}, .color = Palette::kGrey, .order = 1});
    // The cover is hidden by its alpha while its object stays active, unlike the wood and the
    // fire, which are inactive.
    cover->color.a = 0;
    f->_cover = cover;
    f->_firewood = CreateShapeObject("Wood", r->transform(),
                                     {.position = {0, -0.8f, 0},
                                      .size = {2.4f, 0.6f},
                                      .color = Palette::kWood,
                                      .label = "Wood",
                                      .order = 2,
                                      .active = false})
                       ->gameObject();
    f->_fire = CreateShapeObject("Fire", r->transform(),
                                 {.position = {0, 0, 0},
                                  .kind = ShapeKind::Ellipse,
                                  .size = {1.8f, 1.4f},
                                  .color = Palette::kOrange,
                                  .label = "Fire",
                                  .order = 3,
                                  .active = false})
                   ->gameObject();
    // Two points at the same height, 0.9 to either side of the middle, in the fireplace's own
    // space.
    for (float x : {-0.9f, 0.9f}) {
        GameObject* point = GameObject::Create("StrikePoint", r->transform());
        point->transform()->SetLocalPosition({x, 0.4f, 0});
        f->points.emplace_back(point->transform());
    }
    return f;
}

void BuildRoom(HelpPoorGirlController* level, Step1* room, const Layers2& l) {
    Transform* t = room->transform();
    room->_fireplace = BuildFireplace(t, l);
    CreateShapeObject("Outside", t,
                      {.position = {2.8f, 3.8f, 0},
                       .size = {3.4f, 3.0f},
                       .color = Palette::kNight,
                       .label = "Window",
                       .labelColor = Palette::kWhite,
                       .order = -1});
    room->_snowVfx = Particles("Snow", t, {2.8f, 4.6f, 0}, Palette::kWhite, true);
    // The two frames stand side by side over the one outside view, 1.6 apart and 1.4 wide, which
    // leaves a gap of 0.2 between them.
    for (float x : {2.0f, 3.6f}) {
        SpriteRenderer* frame = CreateShapeObject("Frame", t,
                                                  {.position = {x, 3.8f, 0},
                                                   .size = {1.4f, 2.6f},
                                                   .color = Palette::kWater,
                                                   .label = "Glass",
                                                   .collider = ShapeCollider::Box});
        // Only the sprite is switched off. The collider stays, so an empty frame can still be
        // found on the window layer when a pane is let go over it.
        frame->SetEnabled(false);
        frame->gameObject()->SetLayer(l.window);
        Particles("Shine", frame->transform(), {}, Palette::kWhite, false);
    }
    room->_cleaningEffect = CreateShapeObject("Dust", t,
                                              {.position = {-2.8f, 1.6f, 0},
                                               .kind = ShapeKind::Ellipse,
                                               .size = {3.0f, 0.8f},
                                               .color = Palette::kFoam,
                                               .order = 4,
                                               .active = false})
                                ->gameObject();
    // Five tools for five steps: the hammer, the firewood, the flame and two panes. Each is
    // allowed in all five, and the care stage goes on from step 6.
    const std::vector<int> roomSteps{1, 2, 3, 4, 5};  // the room's tasks go in any order
    const int fireplaceMask = 1 << l.fireplace;
    auto* hammer =
        TrayTool<Hammer>("Hammer", t, {-4.0f, kTrayY, 0}, Palette::kSteel, roomSteps, fireplaceMask);
    hammer->_buildSfx = AudioSetup::PlaceholderClip("SFX_Hammer", 0.1, 300.0f);
    const std::pair<const char*, int> fireTools[] = {{"Firewood", 1}, {"Flame", 2}};
    // Both tools are the same class and differ by _step. Their places are -2 + 2 * i, so the
    // firewood is at x -2 and the flame at 0, between the hammer at -4 and the panes at 2 and 4.
    for (size_t i = 0; i < 2; ++i) {
        auto* tool = TrayTool<FireTool>(fireTools[i].first, t, {-2.0f + 2.0f * i, kTrayY, 0},
                                        i == 0 ? Palette::kWood : Palette::kOrange, roomSteps, fireplaceMask);
        tool->_step = fireTools[i].second;
        tool->_dropSfx = AudioSetup::PlaceholderClip("SFX_Fire_In", 0.2, 200.0f);
        // A tool at the wrong stage gets the level's failure reaction.
        tool->_onFailed.AddPersistent([level] { level->HandleStepFailed(); }, level);
    }
    for (float x : {2.0f, 4.0f}) {
        auto* pane = TrayTool<Glasses>("Pane", t, {x, kTrayY, 0}, Palette::kWater, roomSteps, 1 << l.window);
        pane->_dropSfx = AudioSetup::PlaceholderClip("SFX_Glass", 0.15, 900.0f);
        // The stage gets each pane as it is built, so its list holds both.
        room->_glasses.emplace_back(pane);
    }
}

// On the girl: the dirt, the tangled hair, the wounds, the smile and the outfits (hidden until put on).
void BuildOnGirl(Step2* care, const Layers2& l) {
    Transform* t = care->transform();
    auto dirt = DrawnTexture({2.6f, 5.6f}, 20, Palette::kDirt, [](float x, float y) {
        // Five round spots, each with a squared radius of 0.12, about 0.35 across half its width.
        // Next to the first spot, x -0.4 gives 0.2 * 0.2 = 0.04 and is dirty, while x -0.2 gives
        // 0.16 and is clear.
        const Vector2 spots[] = {{-0.6f, 1.6f}, {0.5f, 0.8f}, {-0.4f, -0.6f}, {0.6f, -1.6f}, {-0.3f, 2.4f}};
        for (const Vector2& s : spots)
            if ((x - s.x) * (x - s.x) + (y - s.y) * (y - s.y) < 0.12f) return true;
        return false;
    });
    // The paint group has to be the same as that of the towel's painter in BuildTable, or the
    // strokes would not belong to this layer. Order 6 puts the dirt just over the girl, who is at
    // 5.
    auto* dirtLayer = CreatePaintLayer(
        "Dirt", t, {.position = kGirl + Vector3{0, 0.2f, 0}, .texture = dirt, .group = 1, .order = 6});
    // BuildTable reads this to set up the towel's counter, so the dirt has to be built before the
    // table.
    care->_dirtTexture = dirtLayer->gameObject()->AddComponent<::PaintableTexture>();
    SpriteRenderer* hair = CreateShapeObject("Tangle", t,
                                             {.position = kGirl + Vector3{0, 3.3f, 0},
                                              .size = {2.2f, 0.9f},
                                              .color = Palette::kMud,
                                              .label = "Tangle",
                                              .labelColor = Palette::kWhite,
                                              .order = 7,
                                              .collider = ShapeCollider::Box});
    // The hair has a layer of its own, because the comb looks for this collider and not for the
    // girl's when it is let go.
    hair->gameObject()->SetLayer(l.hair);
    // Two wounds for two plasters: Step2 completes the step at the second one, and each wound
    // takes only one.
    for (Vector3 at : {Vector3{-0.9f, -0.6f, 0}, Vector3{0.8f, -2.2f, 0}}) {
        SpriteRenderer* wound = CreateShapeObject("Wound", t,
                                                  {.position = kGirl + at,
                                                   .size = {0.9f, 0.5f},
                                                   .color = Palette::kSand,
                                                   .order = 9,
                                                   .collider = ShapeCollider::Box});
        // This sprite is the plaster in place. It stays off until a Bandage is let go here and
        // switches it on, while the collider is on from the start so that the wound can be found.
        wound->SetEnabled(false);
        wound->gameObject()->SetLayer(l.wound);
        // A separate object, so the cut is seen while the wound's own sprite is off. At order 8 it
        // is covered once the plaster shows at 9.
        CreateShapeObject("Cut", wound->transform(),
                          {.size = {0.6f, 0.2f}, .color = Palette::kRed, .order = 8});
    }
    // Hidden until Step2 has counted both plasters.
    care->_mouth = CreateShapeObject("Smile", t,
                                     {.position = kGirl + Vector3{0, 2.0f, 0},
                                      .kind = ShapeKind::Ellipse,
                                      .size = {0.7f, 0.25f},
                                      .color = Palette::kRed,
                                      .order = 8,
                                      .active = false})
                       ->gameObject();
    // Step2 places the effects itself when it is enabled, and only if there are at least two, so
    // no position is given here.
    for (const char* name : {"Sparkle1", "Sparkle2"})
        care->_effects.emplace_back(Particles(name, t, {}, Palette::kStar, false)->transform());
}

// The outfits in the order they go on; a piece needs the outfit at requiredIndex on first (below 1: none).
struct Outfit {
    const char* name;
    int requiredIndex;
    // An offset that is added to kGirl: the dress at y -0.6 comes to -1.2.
    Vector3 on;  // on the girl
    Vector2 size;
    Color color;
};
// A row's place in the table is its outfit number, and requiredIndex points to such a number: the
// coat asks for 1, the dress, and the scarf for 2, the coat. A row put in or moved shifts the
// numbers, so the later requirements have to be changed with it.
const Outfit kOutfits[] = {
    {"Socks", -1, {0, -3.0f, 0}, {1.6f, 0.6f}, Palette::kBlue},
    {"Dress", 0, {0, -0.6f, 0}, {2.2f, 2.6f}, Palette::kPink},  // 0: needs nothing either
    {"Coat", 1, {0, -0.2f, 0}, {2.6f, 2.2f}, Palette::kRed},
    {"Scarf", 2, {0, 1.0f, 0}, {1.8f, 0.5f}, Palette::kYellow},
};

void BuildWardrobe(Step2* care, const Layers2& l) {
    Transform* t = care->transform();
    // The wardrobe at order -2 and its pieces at -1 are drawn behind the table at 0, so they come
    // into view when the table slides away.
    SpriteRenderer* wardrobe = CreateShapeObject(
        "Wardrobe", t,
        {.position = {0, kTrayY, 0}, .size = {10.4f, 2.6f}, .color = Palette::kWood, .order = -2});
    // Its sign takes a tap only once the table has gone.
    GameObject* sign = CreateShapeObject("WardrobeSign", wardrobe->transform(),
                                         {.position = {0, 1.6f, 0},
                                          .size = {2.6f, 0.5f},
                                          .color = Palette::kBrown,
                                          .label = "Wardrobe",
                                          .labelColor = Palette::kWhite,
                                          .order = -1,
                                          .collider = ShapeCollider::Box})
                           ->gameObject();
    // Step2 switches this collider on after the second plaster, in the same call that starts the
    // table's slide.
    sign->GetComponent<Collider2D>()->SetEnabled(false);
    care->_wardrobeCollider = sign->GetComponent<Collider2D>();
    // Builds the outfit on the girl and its piece in the wardrobe in one pass, so both have the
    // same index and the piece shows the right outfit.
    for (size_t i = 0; i < std::size(kOutfits); ++i) {
        const Outfit& o = kOutfits[i];
        // The orders run from 10 to 13, over the plasters at 9, so each later outfit is drawn over
        // the earlier ones, with the scarf on top.
        care->_outfits.emplace_back(CreateShapeObject(o.name, t,
                                                      {.position = kGirl + o.on,
                                                       .size = o.size,
                                                       .color = o.color,
                                                       .label = o.name,
                                                       .order = 10 + static_cast<int>(i),
                                                       .active = false})
                                        ->gameObject());
        // The pieces stand 2.6 apart, at x -3.9, -1.3, 1.3 and 3.9 from the wardrobe's middle.
        GameObject* piece = CreateShapeObject(std::string(o.name) + "Piece", wardrobe->transform(),
                                              {.position = {-3.9f + 2.6f * i, 0, 0},
                                               .size = {1.8f, 1.3f},
                                               .color = o.color,
                                               .label = o.name,
                                               .order = -1,
                                               .collider = ShapeCollider::Box})
                                ->gameObject();
        piece->AddComponent<FingerSelectable>();
        piece->AddComponent<Common::DragTranslate>();
        auto* cloth = piece->AddComponent<Cloth>();
        cloth->index = static_cast<int>(i);
        cloth->requiredIndex = o.requiredIndex;
        // A piece let go anywhere over the girl's collider counts as dropped on her; it need not
        // be over the place where its outfit appears.
        cloth->_checkLayer = 1 << l.girl;
        cloth->_selectSfx = AudioSetup::PlaceholderClip("SFX_Cloth_Pick", 0.1, 600.0f);
        cloth->_dropSfx = AudioSetup::PlaceholderClip("SFX_Cloth_On", 0.15, 450.0f);
        // All four pieces share step 9. Until then they lie behind the table and must not be
        // picked up through it.
        OnlyInStep(cloth, 9);
        care->_clothes.emplace_back(cloth);
    }
}

// The table with the towel, the comb and the plasters, in front of the wardrobe.
void BuildTable(Step2* care, const Layers2& l) {
    // Slightly larger than the wardrobe, 10.6 by 2.8 against 10.4 by 2.6, so it covers the cabinet
    // on all sides. The tools are its children and leave with it when it slides out.
    Transform* table =
        CreateShapeObject(
            "Table", care->transform(),
            {.position = {0, kTrayY, 0}, .size = {10.6f, 2.8f}, .color = Palette::kSand, .order = 0})
            ->transform();
    care->_table = table;
    const int girl = 1 << l.girl;
    auto* towel = TrayTool<Common::CleaningTool>("Towel", table, {-3.6f, 0, 0}, Palette::kWhite, {6}, girl);
    GameObject* brush = GameObject::Create("Brush", towel->transform());
    brush->SetActive(false);
    auto* painter = brush->AddComponent<Painter>();
    painter->radius = 0.6f;
    painter->group = 1;
    // Strokes take paint off the layer instead of adding it, so wiping uncovers the girl.
    painter->blend = BlendMode::Erase;
    towel->_painters = {brush};
    // Needs the dirt layer from BuildOnGirl; without it this would go through an empty reference.
    towel->_changeCounters = {care->_dirtTexture->ChangeCounter()};
    towel->_isEreased = true;
    towel->_required = 25;
    OnlyInStep(towel, 6);
    care->_towelTool = towel;

    // Two masks are at work: the tool's general check is for the girl, while the release is tested
    // against the hair layer set below.
    auto* comb = TrayTool<Comb>("Comb", table, {-1.2f, 0, 0}, Palette::kPurple, {7}, girl);
    comb->_hairLayer = 1 << l.hair;
    // Comb::Awake looks up the audio source once and keeps it. The stage is inactive while it is
    // built, so the source is there before the comb wakes; added later, it would not be found and
    // the combing would be silent.
    comb->gameObject()->AddComponent<AudioSource>()->SetClip(
        AudioSetup::PlaceholderClip("SFX_Comb", 0.4, 500.0f));
    OnlyInStep(comb, 7);
    care->_combTool = comb;
    // Step2 completes the step when its count is exactly 2, so there have to be two plasters. Both
    // work in step 8.
    for (float x : {1.2f, 3.6f}) {
        auto* plaster = TrayTool<Bandage>("Plaster", table, {x, 0, 0}, Palette::kCream, {8}, girl);
        plaster->_woundLayer = 1 << l.wound;
        plaster->_dropSfx = AudioSetup::PlaceholderClip("SFX_Plaster", 0.1, 700.0f);
        OnlyInStep(plaster, 8);
        care->_bandages.emplace_back(plaster);
    }
}

}  // namespace

void BuildHelpPoorGirlScene() {
    LevelScene::Managers managers = LevelScene::Create();
    managers.camera->backgroundColor = Palette::kLinen;
    // Filled by position, so the names must stay in the order of the fields in Layers2.
    const Layers2 l{Layers::Define("Fireplace"), Layers::Define("Window"), Layers::Define("Girl"),
                    Layers::Define("Hair"), Layers::Define("Wound")};
    GameObject* controllerGo = GameObject::Create("HelpPoorGirl");
    controllerGo->SetActive(false);  // woken once every piece it is handed exists
    auto* level = controllerGo->AddComponent<HelpPoorGirlController>();
    level->_maxStep = 10;  // nine completions; the tenth step is the look at the warm room before the win

    // She has no parent, so she stays in place when the room is hidden and the care stage is
    // shown.
    SpriteRenderer* girl = CreateShapeObject("Girl", nullptr,
                                             {.position = kGirl,
                                              .kind = ShapeKind::Ellipse,
                                              .size = {2.4f, 5.4f},
                                              .color = Palette::kSkin,
                                              .label = "Girl",
                                              .order = 5,
                                              .collider = ShapeCollider::Box});
    // The mask for the clothes and for the table's tools is made from this layer.
    girl->gameObject()->SetLayer(l.girl);
    CreateShapeObject("Head", girl->transform(),
                      {.position = {0, 2.6f, 0},
                       .kind = ShapeKind::Ellipse,
                       .size = {1.8f, 1.8f},
                       .color = Palette::kSkin,
                       .order = 5});
    auto* skeleton = girl->gameObject()->AddComponent<SkeletonAnimation>();
    skeleton->skeletonData = SkeletonData::Create("Girl");
    skeleton->skeletonData->AddAnimation("Shiver", 0.6f);
    // Loops on track 0, the track on which the controller later queues the empty animation.
    skeleton->SetAnimation(0, "Shiver", true);
    level->_girlSkeleton = skeleton;

    auto* room = GameObject::Create("Room")->AddComponent<Step1>();
    // The room is stage 0 and the care stage is 1, the numbers HandleNextStep tests for.
    room->_step = 0;
    BuildRoom(level, room, l);
    GameObject* careGo = GameObject::Create("Care");
    // Step2 and its tools wake only when the curtain shows the stage, by which time the lists
    // Step2 reads in OnEnable have been filled.
    careGo->SetActive(false);
    auto* care = careGo->AddComponent<Step2>();
    care->_step = 1;
    // The order matters for the table, which takes the dirt layer made here.
    BuildOnGirl(care, l);
    BuildWardrobe(care, l);
    BuildTable(care, l);
    level->_steps = {room, care};

    // A curtain over the whole screen that swaps the stages as it is shown, then fades.
    SpriteRenderer* curtain = CreateShapeObject("Transition", nullptr,
                                                {.size = {12, 20},
                                                 .color = Palette::kWhite,
                                                 .layer = "SelectedItem",
                                                 .order = 50,
                                                 .active = false,
                                                 .pixelsPerUnit = 10});
    // Added while the curtain is inactive, so the swap does not run now but when the controller
    // shows it. By then both stages have been set below.
    auto* swap = curtain->gameObject()->AddComponent<StageTransition>();
    swap->_from = room;
    swap->_to = care;
    level->_transition = curtain->gameObject();
    // Comes last because the controller adds its handlers in OnEnable to the stages already in
    // _steps; one added after this would not be heard.
    controllerGo->SetActive(true);
}

namespace {
// Built at program start, it enters the scene's builder under this name, so the level can be found
// without a direct call to it.
LevelScenes::Registrar s_scene("HelpPoorGirl", BuildHelpPoorGirlScene);
}  // namespace

}  // namespace Games::HelpPoorGirl
