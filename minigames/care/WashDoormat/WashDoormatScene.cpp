// A dirty doormat on the porch floor with three layers of dirt, and below it a tray where the four tools
// of a cycle come out one at a time: hose, spray, scrubber, wiper. The puddle of dirty water hides under
// the mat until the wiper is taken.
#include "minigames/care/WashDoormat/WashDoormatScene.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/LevelScene.h"
#include "content/LevelScenes.h"
#include "engine/audio/AudioClip.h"
#include "engine/input/FingerSelectable.h"
#include "engine/paint/Painter.h"
#include "engine/placeholder/Placeholder.h"
#include "engine/render/Material.h"
#include "kit/DragTranslate.h"
#include "kit/ToolBuilder.h"
#include "minigames/care/WashDoormat/WashDoormatController.h"
#include "minigames/care/WashDoormat/WashDoormatTools.h"

using namespace engine;

namespace Games::WashDoormat {

namespace {

const Vector3 kMat{0, 1.5f, 0};
const Vector2 kMatSize{8.0f, 5.2f};
// Resolution of the mat's layers per world unit: 8.0 by 5.2 units make 80 by 52 texels.
constexpr float kTexels = 10;
constexpr float kTrayY = -6.6f;
constexpr float kToolSize = 1.6f;
constexpr float kBrushRadius = 0.9f;
// Links a brush to the layer it paints: a Painter and a mat layer belong together when they carry
// the same group. The dirt layers get 0, which no brush uses, because they go away by fading and
// not by painting.
enum Group { kCountGroup = 1, kWetGroup = 2, kFoamGroup = 3 };
// Counts up from -1, so the mat is 0, the dirt 1 to 3 and the wet layer 6. The dirt is listed
// backwards because the first to go, the mud, must lie on top. A new entry shifts all that follow
// it.
enum Order { kPuddleOrder = -1, kMatOrder, kDirt3Order, kDirt2Order, kDirt1Order, kCountOrder, kFoamOrder, kWetOrder };  // the wiper's streaks over the foam

const Color kHoseWater{0.55f, 0.8f, 1.0f, 0.55f};
const Color kDetergent{0.6f, 0.95f, 0.6f, 0.6f};
const Color kWetLook{0.3f, 0.45f, 0.65f, 0.45f};

// A layer over the whole mat.
::PaintableTexture* MatLayer(const std::string& name, Transform* mat, std::shared_ptr<Texture2D> art, Color tint,
                             int group, int order) {
    // Two classes share the name PaintableTexture: the engine's layer, created here, and the
    // game's own in the global namespace, added to the same object. The leading colons pick the
    // second, the one the controller works with.
    engine::PaintableTexture* layer = CreatePaintLayer(
        name, mat, {.texture = std::move(art), .texelsPerUnit = kTexels, .tint = tint, .group = group, .order = order});
    return layer->gameObject()->AddComponent<::PaintableTexture>();
}

std::shared_ptr<Texture2D> Whole(Color color) {
    // The test accepts every point, so the colour fills the whole mat without gaps.
    return DrawnTexture(kMatSize, kTexels, color, [](float, float) { return true; });
}

// Three kinds of dirt, coming off one per cycle: mud, then stains, then dust.
void MakeDirt(WashDoormatController* level, Transform* mat) {
    struct DirtRow {
        const char* name;
        Color color;
        float scale, phase;
        int order;
    } rows[] = {
        {"Mud", Palette::kMud, 1.3f, 0.0f, kDirt1Order},
        {"Stains", Palette::kDirt, 2.1f, 1.7f, kDirt2Order},
        {"Dust", Palette::kGrey, 3.3f, 0.6f, kDirt3Order},
    };
    // The order of the rows is the order of the cycles: the controller fades entry 0 after the
    // first wipe, 1 after the second and 2 after the last.
    for (const DirtRow& d : rows) {
        // Two sine waves multiplied give separate patches, and a larger scale makes them smaller
        // and closer together. For the mud, x = 1.2 and y = 1.0 give sin(1.56) twice, a product
        // near 1 and so dirt; at x = 0 the product is 0 and the mat shows through.
        auto art = DrawnTexture(kMatSize, kTexels, d.color, [d](float x, float y) {
            return std::sin(x * d.scale + d.phase) * std::sin(y * d.scale * 1.2f + d.phase) > 0.25f;
        });
        level->_dirtyTextures.push_back(MatLayer(d.name, mat, art, Color::white(), 0, d.order));
    }
}

// A tool of the tray, put away below the screen until its step comes.
template <typename T>
T* TrayTool(const char* name, const char* label, float x, Color color, std::vector<int> steps) {
    // Shown at the tray's height of -6.6 and put away 4 units lower, at -10.6. The look starts at
    // the hidden place and inactive, so a tool is not seen before the controller calls OnShow.
    T* tool = Games::Common::CreateTool<T>(name, nullptr,
                                           {.look = {.position = {x, kTrayY - 4, 0}, .size = {kToolSize, kToolSize},
                                                     .color = color, .label = label, .active = false},
                                            .showPos = Vector3{x, kTrayY, 0},
                                            .hidePos = {x, kTrayY - 4, 0},
                                            .steps = std::move(steps)});
    tool->_required = 85;
    return tool;
}

// The tool's brush object, one for all of its steps (listed once per step).
GameObject* Brushes(Games::Common::CleaningTool* tool, std::initializer_list<std::pair<int, Color>> brushes,
                    std::shared_ptr<Texture2D> decal = nullptr) {
    // One Painter is added per entry, so a single stroke can paint several layers. _painters holds
    // the same object three times, once for each step of the tool, so a change made to the brush
    // in one cycle carries over to the next.
    GameObject* go = GameObject::Create("Brush", tool->transform());
    for (const auto& [group, color] : brushes) {
        auto* p = go->AddComponent<Painter>();
        p->radius = kBrushRadius;
        p->group = group;
        p->color = color;
        p->decal = decal;
    }
    go->SetActive(false);
    tool->_painters = {go, go, go};
    return go;
}

void MakeTools(WashDoormatController* level) {
    // The same counter goes to the hose, the spray and the scrubber, which is why the controller
    // clears the coverage layer after each of them. Both the coverage and the wet layer must exist
    // before this function runs, as their counters are taken here.
    ChangeCounter* count = level->_countTexture->ChangeCounter();
    // The step numbers are 4 apart, one per cycle, and each tool starts one after the tool before
    // it. The controller compares against the same numbers (3, 7, 11 and 4, 8), so the two places
    // must change together.
    auto* hose = TrayTool<WaterPipe>("Hose", "Hose", -3.9f, Palette::kBlue, {1, 5, 9});
    Brushes(hose, {{kCountGroup, kHoseWater}});
    hose->_wetColors = {kHoseWater, kHoseWater, kHoseWater};
    hose->_changeCounters = {count};
    level->_waterPipeTool = hose;

    auto* spray = TrayTool<Games::Common::CleaningTool>("Spray", "Spray", -1.3f, Palette::kGreen, {2, 6, 10});
    Brushes(spray, {{kCountGroup, kDetergent}});
    spray->_changeCounters = {count};
    level->_sprayTool = spray;

    auto* scrubber = TrayTool<ScrubberTool>("Scrubber", "Scrub", 1.3f, Palette::kOrange, {3, 7, 11});
    // Foam that gets cleaner each cycle.
    const Color foams[] = {Color(0.85f, 0.78f, 0.65f, 0.95f), Color(0.92f, 0.9f, 0.85f, 0.95f), Palette::kFoam};
    // Filled before the brush is made, since the brush takes the first entry as its stamp. The
    // controller asks for 1 and 2 at the end of steps 3 and 7.
    for (const Color& c : foams) scrubber->_foamTextures.push_back(DiscTexture(2 * kBrushRadius, kBrushRadius, 20, c));
    // One brush object for the three cycles: the stamp the scrubber changes is the one it paints with next.
    Brushes(scrubber, {{kCountGroup, Color::white()}, {kFoamGroup, Color::white()}}, scrubber->_foamTextures[0]);
    scrubber->_changeCounters = {count};
    scrubber->_rotator = CreateShapeObject("Bristles", scrubber->transform(),
                                           {.kind = ShapeKind::Star, .size = {1.1f, 1.1f}, .color = Palette::kYellow,
                                            .layer = "DeselectedItem", .order = 1})
                             ->transform();
    level->_scrubberTool = scrubber;

    auto* wiper = TrayTool<Games::Common::CleaningTool>("Wiper", "Wiper", 3.9f, Palette::kPurple, {4, 8, 12});
    Brushes(wiper, {{kWetGroup, kWetLook}});
    // The wiper is measured on the wet layer, the one its brush paints, and not on the shared
    // coverage.
    wiper->_changeCounters = {level->_wetTexture->ChangeCounter()};
    level->_wipeTool = wiper;
}

void MakePuddleAndEffects(WashDoormatController* level) {
    // Wider than the mat with its border, 10.4 by 7.6 against 8.4 by 5.6, so that water under the
    // mat can be seen around its edges.
    ShapeDef puddle{.position = kMat, .kind = ShapeKind::Ellipse, .size = {10.4f, 7.6f},
                    .color = Color(0.55f, 0.45f, 0.3f, 0.8f), .order = kPuddleOrder};
    SpriteRenderer* r = CreateShapeObject("Puddle", nullptr, puddle);
    auto* water = r->gameObject()->AddComponent<Water>();
    ShapeDef clean = puddle;
    clean.color = Color(0.55f, 0.8f, 0.95f, 0.8f);
    // Entry 0 is the dirty look it starts with and entry 1 the clean one, which the controller
    // chooses at step 11.
    water->_sprites = {r->sprite, ShapeSprite(clean)};
    // Starts with no width or height, so nothing shows at the moment the controller activates it;
    // the wiper's progress is then passed on to the water.
    r->transform()->SetLocalScale({0, 0, 1});
    r->gameObject()->SetActive(false);
    level->_water = water;

    // Used only at the end of the last cycle, when the controller switches it on for the fade and
    // off afterwards.
    level->_smokeVfx = CreateShapeObject("Smoke", nullptr,
                                         {.position = kMat, .kind = ShapeKind::Ellipse, .size = {6, 3},
                                          .color = Color(0.85f, 0.85f, 0.85f, 0.6f), .label = "Steam",
                                          .layer = "SelectedItem", .active = false})
                           ->gameObject();
    level->_cleaningVfx = CreateShapeObject("Sparkle", nullptr,
                                            {.position = kMat + Vector3(3.6f, 2.9f, 0), .kind = ShapeKind::Star,
                                             .size = {1.4f, 1.4f}, .color = Palette::kStar, .layer = "SelectedItem",
                                             .active = false})
                              ->gameObject();
    // The wet streaks the wiper leaves look cleaner after each cycle.
    for (const Color& tint : {Color(0.75f, 0.85f, 1.0f, 1), Color(0.9f, 0.95f, 1.0f, 1)}) {
        // A new material for each tint; a shared one would end up with the second tint in both
        // entries. There are two because the controller changes the look only after the first and
        // second cycles.
        auto m = std::make_shared<Material>(Material::kDefaultShader, "WetAfterCycle");
        m->SetColor(tint);
        level->_wetMaterials.push_back(m);
    }
}

}  // namespace

void BuildWashDoormatScene() {
    LevelScene::Managers managers = LevelScene::Create();
    managers.camera->backgroundColor = Palette::kSand;
    auto* level = GameObject::Create("WashDoormatController")->AddComponent<WashDoormatController>();
    // The same constant that the controller passes to UseStepCount, so that both agree on 12.
    level->_maxStep = WashDoormatController::kStepCount;  // three cycles of four tools

    Transform* mat = CreateShapeObject("Doormat", nullptr,
                                       {.position = kMat, .size = kMatSize + Vector2{0.4f, 0.4f},
                                        .color = Palette::kWood, .label = "", .order = kMatOrder})
                         ->transform();
    // The layers come before MakeTools, which takes its counters from the coverage and wet layers.
    MakeDirt(level, mat);
    level->_wetTexture = MatLayer("Wet", mat, Whole(Color::white()), Color::clear(), kWetGroup, kWetOrder);
    level->_countTexture = MatLayer("Coverage", mat, Whole(kHoseWater), Color::clear(), kCountGroup, kCountOrder);
    level->_foamTexture = MatLayer("Foam", mat, Whole(Palette::kFoam), Color::clear(), kFoamGroup, kFoamOrder);
    // Kept off until there is something to foam up; after that the controller empties the layer
    // between cycles instead of switching it off.
    level->_foamTexture->gameObject()->SetActive(false);  // switched on by the first hose step

    // Order -2 puts the tray behind the puddle and everything on the mat.
    CreateShapeObject("Tray", nullptr, {.position = {0, kTrayY, 0}, .size = {10.4f, 2.2f},
                                        .color = Color(0.9f, 0.75f, 0.6f, 1), .order = -2});
    MakeTools(level);
    MakePuddleAndEffects(level);
}

namespace {
// Constructed at program start, which makes the builder known under this name without a call from
// elsewhere in the file.
LevelScenes::Registrar s_scene("WashDoormat", BuildWashDoormatScene);
}

}  // namespace Games::WashDoormat
