/*
 * Builds the whole hamburger level in code and registers it under its name. Frying and cutting
 * share small helpers for the drop boxes and the loose pieces, while stacking works by taps alone.
 * BuildMakeHamburgerScene puts the three steps in play order, wires each one's finish event to the
 * controller and leaves only the first active. Items and boxes are paired by id strings, and drops
 * and taps reach the game classes through event listeners.
 */
#include <string>
#include <vector>

#include "content/LevelScene.h"
#include "content/LevelScenes.h"
#include "core/AudioSetup.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/FingerSelectable.h"
#include "engine/placeholder/Placeholder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "kit/DragTranslate.h"
#include "kit/Item.h"
#include "kit/ItemBox.h"
#include "kit/ShortEffect.h"
#include "minigames/cooking-and-puzzles/MakeHamburger/Decorations.h"
#include "minigames/cooking-and-puzzles/MakeHamburger/Ingredients.h"
#include "minigames/cooking-and-puzzles/MakeHamburger/Knife.h"
#include "minigames/cooking-and-puzzles/MakeHamburger/MakeHamburgerController.h"
#include "minigames/cooking-and-puzzles/MakeHamburger/Meat.h"
#include "minigames/cooking-and-puzzles/MakeHamburger/Vegetable.h"

namespace Games::MakeHamburger {

namespace {

using namespace engine;
using Games::Common::Item;
using Games::Common::ItemBox;
using Games::Common::SlotData;

// Slot positions are relative to the box: a board at y 2.6 with a slot at y -0.3 holds its piece
// at 2.3.
ItemBox* MakeBox(const std::string& name, Transform* parent, const char* id, Vector3 position, Vector2 size,
                 Color color, ShapeKind kind, const std::vector<Vector3>& slots, const char* label,
                 Color labelColor = Palette::kTitle) {
    GameObject* go = CreateShapeObject(name, parent,
                                       {.position = position, .kind = kind, .size = size, .color = color,
                                        .label = label, .labelColor = labelColor, .order = 1,
                                        .collider = ShapeCollider::Box})
                         ->gameObject();
    auto* box = go->AddComponent<ItemBox>();
    box->id = id;
    for (const Vector3& s : slots) box->_slots.push_back(SlotData(s, Vector3::zero(), Vector3::one(), 0));
    return box;
}

// Builds a draggable piece that belongs to the box with the given id and may take slots 0 to slots
// - 1. The position, label, layer and collider set here replace whatever look carries, and the
// name doubles as the label.
Item* MakeLoose(const std::string& name, Transform* parent, const char* boxId, int slots, Vector3 position,
                const ShapeDef& look, ShapeCollider collider = ShapeCollider::Box) {
    ShapeDef def = look;
    def.position = position;
    def.label = name;
    def.layer = "DeselectedItem";
    def.collider = collider;
    GameObject* go = CreateShapeObject(name, parent, def)->gameObject();
    go->AddComponent<FingerSelectable>();
    go->AddComponent<Games::Common::DragTranslate>();
    auto* item = go->AddComponent<Item>();
    item->_boxId = boxId;
    for (int i = 0; i < slots; ++i) item->_indexSlots.push_back(i);
    item->_backToBeginState = true;  // a misplaced piece goes back
    return item;
}

// Frying: two raw patties onto the pan; once one has cooked (its sizzle is over) it may go onto a bun,
// and only then: cooking points the patty at the buns and makes the pan its place to go back to.
Step1* BuildFrying(Transform* root) {
    GameObject* go = GameObject::Create("Frying", root);
    auto* step = go->AddComponent<Step1>();
    MakeBox("Pan", go->transform(), "Pan", {0, 2.4f, 0}, {6.4f, 3.6f}, Palette::kCharcoal, ShapeKind::Ellipse,
            {{-1.4f, 0, 0}, {1.4f, 0, 0}}, "Pan", Palette::kWhite);
    ItemBox* buns = MakeBox("Buns", go->transform(), "Buns", {0, -2.6f, 0}, {6.4f, 2.0f}, Palette::kWhite,
                            ShapeKind::RoundedRectangle, {{-1.6f, 0, 0}, {1.6f, 0, 0}}, "");
    for (float x : {-1.6f, 1.6f})
        CreateShapeObject("Bun", buns->transform(),
                          {.position = {x, 0, 0}, .kind = ShapeKind::Ellipse, .size = {2.4f, 1.4f},
                           .color = Palette::kBaked, .order = 2});
    auto sizzle = AudioSetup::PlaceholderClip("SFX_Meat_Sizzle", Meat::kCookSeconds, 160.0f);
    const ShapeDef raw{.kind = ShapeKind::Ellipse, .size = {2.2f, 1.3f}, .color = Palette::kPink, .order = 3};
    for (int i = 0; i < 2; ++i) {
        Item* item = MakeLoose("Patty" + std::to_string(i + 1), go->transform(), "Pan", 2,
                               {i == 0 ? -2.4f : 2.4f, -6.0f, 0}, raw);
        auto* meat = item->gameObject()->AddComponent<Meat>();
        meat->_item = item;
        meat->_wellMeatSR = CreateShapeObject("Cooked", item->transform(),
                                              {.kind = ShapeKind::Ellipse, .size = {2.2f, 1.3f},
                                               .color = Palette::kBrown, .label = "Cooked",
                                               .labelColor = Palette::kWhite, .layer = "DeselectedItem",
                                               .order = 4});
        auto* source = item->gameObject()->AddComponent<AudioSource>();
        source->SetClip(sizzle);
        meat->_audioSource = source;
        Ref<ItemBox> bunsRef(buns);
        // One listener serves both drops and tells them apart by the box the patty now lies in.
        // The pan branch changes _boxId from Pan to Buns, so it cannot run a second time for the
        // same patty.
        item->onHolded.Add(
            [meat, item, bunsRef](const SlotData& slot) {
                ItemBox* box = item->currentBox.get();
                // The null check on box comes first: if the buns were gone, bunsRef would give
                // null too, and two nulls would count as a match.
                if (box && box == bunsRef.get()) {
                    meat->Finish();
                } else if (box && item->BoxId() == "Pan") {
                    // The slot is relative to the pan, so it is turned into a world position
                    // first: the left slot at x -1.4 becomes (-1.4, 2.4).
                    item->UpdateStartPos(box->transform()->TransformPoint(slot.position));
                    item->_boxId = "Buns";
                    meat->Cooking();
                }
            },
            meat);
        step->_meat.push_back(meat);
    }
    return step;
}

// One vegetable, its board with its knife, and the bowl its slices go to (id of the board, inactive
// until the vegetable is cut).
struct VegetableRow {
    const char* name;
    const char* boardId;
    // Board, bowl, vegetable and knife share this column, and its sign also picks the class in
    // MakeVegetable.
    float x;
    Color whole;
    Color sliced;
};

// Builds one column of the cutting step. The board is added to the step here and the returned
// vegetable by the caller, so both lists keep the order of the rows.
Vegetable* MakeVegetable(const VegetableRow& row, Transform* parent, Step2* step) {
    ItemBox* board = MakeBox(std::string(row.name) + "Board", parent, row.boardId, {row.x, 2.6f, 0},
                             {4.6f, 3.4f}, Palette::kSand, ShapeKind::RoundedRectangle, {{0, -0.3f, 0}}, "Board");
    step->_cuttingBoardItemBoxes.push_back(board);
    ItemBox* bowl = MakeBox(std::string(row.name) + "Bowl", parent, row.boardId, {row.x, -2.2f, 0},
                            {3.6f, 2.2f}, Palette::kBlue, ShapeKind::Ellipse, {{0, 0, 0}}, "Bowl", Palette::kWhite);
    // The bowl answers to the same id as the board, so if it were active a whole vegetable would
    // match it too.
    bowl->gameObject()->SetActive(false);

    const ShapeDef whole{.kind = ShapeKind::Ellipse, .size = {2.0f, 1.6f}, .color = row.whole,
                         .label = row.name, .layer = "DeselectedItem", .order = 3};
    const ShapeDef sliced{.kind = ShapeKind::RoundedRectangle, .size = {2.4f, 1.0f}, .color = row.sliced,
                          .label = "Slices", .layer = "DeselectedItem", .order = 3};
    // The outline collider is asked for because the vegetable's _collider is fetched below as a
    // PolygonCollider2D.
    Item* item = MakeLoose(row.name, parent, row.boardId, 1, {row.x, -6.0f, 0}, whole, ShapeCollider::Outline);
    // The side decides the class: the row at x -2.6 becomes a Tomato, the one at 2.6 a Cucumber.
    // Swapping the columns in BuildCutting would swap the classes but not the names.
    Vegetable* v = row.x < 0 ? static_cast<Vegetable*>(item->gameObject()->AddComponent<Tomato>())
                             : static_cast<Vegetable*>(item->gameObject()->AddComponent<Cucumber>());
    v->_item = item;
    v->_spriteRenderer = item->GetComponent<SpriteRenderer>();
    v->_collider = item->GetComponent<PolygonCollider2D>();
    v->_mainSprite = ShapeSprite(whole);
    v->_sliceSprite = ShapeSprite(sliced);
    v->_sliceItemBox = bowl;
    GameObject* ends = CreateShapeObject("Ends", board->transform(),
                                         {.position = {1.7f, 1.1f, 0}, .size = {0.7f, 0.5f},
                                          .color = row.whole, .label = "Ends", .order = 2})
                           ->gameObject();
    ends->SetActive(false);
    v->trash = ends;
    // A drop on the board reaches the vegetable, which is given the knife below. Knife::Start
    // turns the knife's collider off, and only SetVegetable turns it on.
    board->onHolded.AddPersistent(v, &Vegetable::SetToCuttingBoard);

    // The knife rests above the board and strokes down across it.
    const ShapeDef resting{.size = {3.0f, 0.5f}, .color = Palette::kSteel, .label = "Knife", .order = 5};
    const ShapeDef cutting{.size = {0.5f, 2.6f}, .color = Palette::kSteel, .label = "K", .order = 5};
    SpriteRenderer* r = CreateShapeObject("Knife", board->transform(),
                                          {.size = {3.0f, 0.5f}, .color = Palette::kSteel, .label = "Knife",
                                           .order = 5, .collider = ShapeCollider::Box});
    auto* knife = r->gameObject()->AddComponent<Knife>();
    knife->_knifeSR = r;
    knife->_collider = r->GetComponent<Collider2D>();
    knife->_horKnifeSprite = ShapeSprite(resting);
    knife->_verKnifeSprite = ShapeSprite(cutting);
    // These are world positions, as Knife uses SetPosition although it is a child of the board.
    // With the board at y 2.6, the stroke runs from 2.3 above its middle to 0.4 below it.
    knife->_startPos = {row.x, 4.9f, 0};
    knife->_endPos = {row.x, 2.2f, 0};
    // At 0.1 seconds the clip fits between the five cut sounds, which are 0.2 seconds apart
    // because _moveTime keeps its default of 1.
    knife->_cutSfx = AudioSetup::PlaceholderClip("SFX_Knife_Cut", 0.1, 520.0f);
    r->transform()->SetPosition(knife->_startPos);
    auto* tap = r->gameObject()->AddComponent<FingerSelectable>();
    tap->onSelected.AddPersistent(knife, &Knife::Cut);
    v->_knife = knife;
    return v;
}

Step2* BuildCutting(Transform* root) {
    GameObject* go = GameObject::Create("Cutting", root);
    auto* step = go->AddComponent<Step2>();
    const VegetableRow rows[] = {{"Tomato", "TomatoBoard", -2.6f, Palette::kTomato, Palette::kRed},
                                 {"Cucumber", "CucumberBoard", 2.6f, Palette::kGreen, Palette::kLeaf}};
    for (const VegetableRow& row : rows) step->_vegetables.push_back(MakeVegetable(row, go->transform(), step));
    return step;
}

// One ingredient source beside the plate, with its waiting copies and their places in the stack.
struct IngredientRow {
    const char* name;
    Vector3 source;
    Color color;
    // The number of entries must match how often the ingredient stands in _ingredientsOrder; a
    // drop beyond them finds no copy and does nothing.
    std::vector<float> stackY;  // one copy per occurrence in the order, bottom up
};

Ingredients* MakeIngredient(const IngredientRow& row, GameObject* plate, Transform* parent) {
    SpriteRenderer* r = CreateShapeObject(std::string("Add") + row.name, parent,
                                          {.position = row.source, .size = {2.4f, 1.6f}, .color = row.color,
                                           .label = row.name, .order = 2, .collider = ShapeCollider::Box});
    auto* ingredients = r->gameObject()->AddComponent<Ingredients>();
    ingredients->_collider = r->GetComponent<Collider2D>();
    auto* tap = r->gameObject()->AddComponent<FingerSelectable>();
    ingredients->_leanSelectableByFinger = tap;
    tap->onSelected.AddPersistent(ingredients, &Ingredients::OnSelect);
    ingredients->_selectSfx = AudioSetup::PlaceholderClip("SFX_Ingredient_Drop", 0.15, 440.0f);
    // Copies of this ingredient fall from 4 units above the plate's middle. At 12 units a second
    // the bottom bun at 0.3 takes about 0.31 seconds, the top bun at 2.5 only 0.125.
    GameObject* dropFrom = GameObject::Create(std::string(row.name) + "DropFrom", plate->transform());
    dropFrom->transform()->SetLocalPosition({0, 4.0f, 0});
    for (size_t i = 0; i < row.stackY.size(); ++i) {
        GameObject* preview = CreateShapeObject("Preview", r->transform(),
                                                {.position = {-0.8f + 0.5f * static_cast<float>(i), -1.1f, 0},
                                                 .size = {0.4f, 0.4f}, .color = row.color, .order = 3})
                                  ->gameObject();
        ingredients->_previewObjects.push_back(preview);
        // The draw order grows with the height, so upper layers cover lower ones: the bottom bun
        // at 0.3 gets 13, the top bun at 2.5 gets 35.
        SpriteRenderer* copy = CreateShapeObject(std::string("Stacked") + row.name, plate->transform(),
                                                 {.position = {0, row.stackY[i], 0}, .kind = ShapeKind::Ellipse,
                                                  .size = {3.4f, 0.7f}, .color = row.color, .label = row.name,
                                                  .order = 10 + static_cast<int>(row.stackY[i] * 10)});
        auto* drop = copy->gameObject()->AddComponent<AnimDrop>();
        drop->_start = dropFrom->transform();
        drop->_speed = 12.0f;
        // Ingredients::Drop turns the copy on later, which runs AnimDrop::OnEnable and so starts
        // the fall.
        copy->gameObject()->SetActive(false);
        // Added in the same pass as the preview, so index i means the same copy in both lists, as
        // Drop expects.
        ingredients->_objectsOnPlate.push_back(copy->gameObject());
    }
    return ingredients;
}

Step3* BuildStacking(Transform* root) {
    GameObject* go = GameObject::Create("Stacking", root);
    auto* step = go->AddComponent<Step3>();
    GameObject* plate = CreateShapeObject("Plate", go->transform(),
                                          {.position = {0, 2.0f, 0}, .kind = ShapeKind::Ellipse,
                                           .size = {6.0f, 1.6f}, .color = Palette::kWhite, .order = 1})
                            ->gameObject();
    // Bun, patty, cucumber, tomato, sauce, bun: the bun comes twice, so it has two copies.
    const IngredientRow rows[] = {{"Bun", {-2.8f, -3.0f, 0}, Palette::kBaked, {0.3f, 2.5f}},
                                  {"Patty", {0, -3.0f, 0}, Palette::kBrown, {0.8f}},
                                  {"Cucumber", {2.8f, -3.0f, 0}, Palette::kGreen, {1.2f}},
                                  {"Tomato", {-1.4f, -6.0f, 0}, Palette::kTomato, {1.6f}},
                                  {"Sauce", {1.4f, -6.0f, 0}, Palette::kCream, {2.0f}}};
    std::vector<Ingredients*> made;
    // The list keeps the order of rows, and the indexes below depend on it: 0 is the bun, 4 the
    // sauce.
    for (const IngredientRow& row : rows) made.push_back(MakeIngredient(row, plate, go->transform()));
    // The bun's first turn uses its copy at 0.3; Drop then moves its index to 1, so the last turn
    // uses the copy at 2.5.
    for (int i : {0, 1, 2, 3, 4, 0}) step->_ingredientsOrder.push_back(made[static_cast<size_t>(i)]);

    // The sauce is sprayed on: shown once its little animation has played part way.
    Ingredients* sauce = made[4];
    GameObject* sprayed = sauce->_objectsOnPlate[0].get();
    auto* animator = sprayed->AddComponent<Animator>();
    animator->controller = std::make_shared<AnimatorController>();
    // The state is added under the same constant that AnimMayonnaise plays, so the two names stay
    // equal. Its length of 1 second brings the sauce into view 1.2 seconds after it is switched
    // on. The copy has AnimDrop as well, but that fall of 2 units at speed 12 ends after about
    // 0.17 seconds, while the sprite is still hidden.
    animator->controller->AddState(AnimMayonnaise::kActionState, 1.0f);
    auto* mayo = sprayed->AddComponent<AnimMayonnaise>();
    mayo->_animator = animator;
    mayo->_spriteRenderer = sprayed->GetComponent<SpriteRenderer>();
    mayo->_spraySfx = AudioSetup::PlaceholderClip("SFX_Sauce_Spray", 0.3, 300.0f);

    GameObject* wrong = CreateShapeObject("Wrong", go->transform(),
                                          {.position = {0, 5.4f, 0}, .size = {1.6f, 1.6f}, .color = Palette::kRed,
                                           .label = "X", .labelColor = Palette::kWhite, .order = 20})
                            ->gameObject();
    wrong->AddComponent<Games::Common::ShortEffect>();
    wrong->SetActive(false);
    step->_wrongFX = wrong;
    return step;
}

Image* BuildFade(UIController* ui) {
    RectTransform* rect = CreateUIObject("Fade", ui->transform());
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    rect->SetAsFirstSibling();  // behind the gameplay panel, so its buttons stay visible
    auto* fade = rect->gameObject()->AddComponent<Image>();
    // Clear black at first, so raising only the alpha darkens the screen; the closing flash sets
    // white itself.
    fade->color = Color(0, 0, 0, 0);
    // Otherwise the full-screen image could catch touches while it is enabled.
    fade->raycastTarget = false;
    fade->SetEnabled(false);
    return fade;
}

void BuildMakeHamburgerScene() {
    LevelScene::Managers managers = LevelScene::Create();
    managers.camera->backgroundColor = Palette::kLinen;
    Transform* root = GameObject::Create("Kitchen")->transform();
    CreateShapeObject("Counter", root,
                      {.position = {0, -1.2f, 0}, .size = {10.4f, 16.4f}, .color = Palette::kWood, .order = -1,
                       .pixelsPerUnit = 20});

    auto* level = GameObject::Create("MakeHamburgerController")->AddComponent<MakeHamburgerController>();
    level->_fadeImage = BuildFade(managers.ui);
    level->_captureSfx = AudioSetup::PlaceholderClip("SFX_Camera_Capture", 0.3, 880.0f);
    // The order of these three calls is the order of play, since the controller walks _steps by
    // index.
    level->_steps.push_back(BuildFrying(root));
    level->_steps.push_back(BuildCutting(root));
    level->_steps.push_back(BuildStacking(root));
    for (const auto& s : level->_steps) {
        s->onFinishEvent.AddPersistent(level, &MakeHamburgerController::NextStep);
        if (s.get() != level->_steps[0].get()) s->gameObject()->SetActive(false);
    }
}

// Constructing this static object registers the builder under the scene's name; the function
// itself is not visible outside this file.
LevelScenes::Registrar s_scene("MakeHamburger", BuildMakeHamburgerScene);

}  // namespace

}  // namespace Games::MakeHamburger
