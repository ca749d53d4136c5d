/*
 * Builds the level's objects in code and registers the builder under the level's name. Two shelf
 * boards carry a box with its slots, and a tray that starts off screen carries the pieces as
 * children. Shelves and pieces are tied together by box id, and the controller receives the tray
 * and the pieces in table order, which is the order its win check follows.
 */
#include <string>
#include <vector>

#include "content/LevelScene.h"
#include "content/LevelScenes.h"
#include "engine/input/FingerSelectable.h"
#include "engine/placeholder/Placeholder.h"
#include "kit/DragTranslate.h"
#include "kit/Item.h"
#include "kit/ItemBox.h"
#include "kit/Toolbox.h"
#include "minigames/cooking-and-puzzles/GlassCupPuzzle/GlassCupPuzzleController.h"

namespace Games::GlassCupPuzzle {

namespace {

using engine::Color;
using engine::GameObject;
using engine::ShapeCollider;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using Games::Common::Item;
using Games::Common::ItemBox;
using Games::Common::SlotData;

// A shelf board and the box on it that takes one kind of piece.
struct Shelf {
    const char* name;
    const char* id;
    const char* label;
    float y;
    Vector2 size;
    std::vector<float> slotX;  // slot centres along the board
    Vector2 pieceSize;         // the outline drawn on each slot
};

// A piece on the tray, in the order the rule checks.
struct Piece {
    const char* name;
    const char* label;
    const char* boxId;
    int slotCount;  // it may take any slot of its box
    Vector3 position;  // on the tray
    Vector2 size;
    Color color;
};

// Slots are children of the board in effect: their positions are local to it, so moving a shelf's
// y moves slots, outlines and caption together.
ItemBox* MakeShelf(const Shelf& s) {
    GameObject* go = engine::CreateShapeObject(s.name, nullptr,
                                               {.position = {0, s.y, 0},
                                                .size = s.size,
                                                .color = Palette::kWood,
                                                .order = 1,
                                                .collider = ShapeCollider::Box})
                         ->gameObject();
    auto* box = go->AddComponent<ItemBox>();
    box->id = s.id;
    box->_checkDistance = true;  // a piece settles in the slot it is dropped on, and may move along later
    for (float x : s.slotX) {
        // The outline below uses the same local point as the slot, so a piece settles exactly on
        // its mark. Change both together.
        box->_slots.push_back(SlotData({x, 0.1f, 0}, Vector3::zero(), Vector3::one(), 0));
        engine::CreateShapeObject("SlotMark", go->transform(),
                                  {.position = {x, 0.1f, 0},
                                   .size = s.pieceSize,
                                   .color = Palette::kShadowBrown,
                                   .order = 2});
    }
    // A see-through shape that just carries the caption, placed 0.35 under the board's lower edge.
    // For the glasses that is 4.6 - 1.1 - 0.35 = 3.15, in the gap above the bottle board, whose
    // top is at 2.2.
    engine::CreateShapeObject(std::string(s.name) + "Label", go->transform(),
                              {.position = {0, -s.size.y / 2 - 0.35f, 0},
                               .size = {3.0f, 0.6f},
                               .color = Color(0, 0, 0, 0),
                               .label = s.label,
                               .labelColor = Palette::kTitle,
                               .order = 1});
    return box;
}

// The piece is parented to the tray, so p.position is local and the piece rides along when the
// tray slides in.
Item* MakePiece(const Piece& p, Transform* tray) {
    GameObject* go = engine::CreateShapeObject(p.name, tray,
                                               {.position = p.position,
                                                .size = p.size,
                                                .color = p.color,
                                                .label = p.label,
                                                .layer = "DeselectedItem",
                                                .collider = ShapeCollider::Box})
                         ->gameObject();
    go->AddComponent<engine::FingerSelectable>();
    go->AddComponent<Games::Common::DragTranslate>();
    auto* item = go->AddComponent<Item>();
    item->_boxId = p.boxId;
    // Lists the slot indexes the piece accepts, 0 to slotCount - 1. A count of 5 gives 0, 1, 2, 3,
    // 4, so slotCount has to match the number of slotX entries of the shelf with the same box id.
    for (int i = 0; i < p.slotCount; ++i) item->_indexSlots.push_back(i);
    item->_backToBeginState = true;  // a piece dropped off its shelf goes back to the tray
    return item;
}

void BuildGlassCupPuzzleScene() {
    LevelScene::Managers managers = LevelScene::Create();
    managers.camera->backgroundColor = Palette::kLinen;

    // Order -1 draws it behind the boards (1), the slot outlines (2) and the tray (0).
    engine::CreateShapeObject("Cupboard", nullptr,
                              {.position = {0, 2.6f, 0}, .size = {10.4f, 8.6f}, .color = Palette::kSand, .order = -1});

    // There are more slots than pieces, so several layouts win: three glasses in five slots can
    // start their run at 0, 1 or 2 and face either way, six layouts; two bottles in four slots
    // also have six. Slot spacing exceeds piece width (1.8 against 1.1, 2.2 against 1.0), so
    // neighbours do not overlap.
    const Shelf shelves[] = {
        {"GlassShelf", GlassCupPuzzleController::kGlassBoxId, "Glasses", 4.6f, {10.0f, 2.2f},
         {-3.6f, -1.8f, 0, 1.8f, 3.6f}, {1.1f, 1.5f}},
        {"BottleShelf", GlassCupPuzzleController::kBottleBoxId, "Bottles", 0.8f, {10.0f, 2.8f},
         {-3.3f, -1.1f, 1.1f, 3.3f}, {1.0f, 2.3f}},
    };
    for (const Shelf& s : shelves) MakeShelf(s);

    // The tray waits below the screen and slides in when the level starts.
    GameObject* trayGo = engine::CreateShapeObject("Tray", nullptr,
                                                   {.position = {0, -16, 0},
                                                    .size = {10.2f, 5.2f},
                                                    .color = Palette::kSteel,
                                                    .order = 0})
                             ->gameObject();
    auto* tray = trayGo->AddComponent<Games::Common::Toolbox>();
    tray->_showPos = {0, -6.2f, 0};
    // Same as the position the tray is created at, so it starts out hidden. Shown at -6.2 and 5.2
    // high, it reaches up to -3.6, clear of the cupboard's lower edge at -1.7.
    tray->_hidePos = {0, -16, 0};

    // Numbered, so the player can see the order each kind must stand in.
    const Piece pieces[] = {
        {"Glass1", "G1", GlassCupPuzzleController::kGlassBoxId, 5, {-3.6f, 1.1f, 0}, {1.1f, 1.5f}, Palette::kBlue},
        {"Glass2", "G2", GlassCupPuzzleController::kGlassBoxId, 5, {0.2f, -1.2f, 0}, {1.1f, 1.5f}, Palette::kBlue},
        {"Glass3", "G3", GlassCupPuzzleController::kGlassBoxId, 5, {3.8f, 0.9f, 0}, {1.1f, 1.5f}, Palette::kBlue},
        {"Bottle1", "B1", GlassCupPuzzleController::kBottleBoxId, 4, {-1.6f, 0.4f, 0}, {1.0f, 2.3f}, Palette::kGreen},
        {"Bottle2", "B2", GlassCupPuzzleController::kBottleBoxId, 4, {1.9f, 0.3f, 0}, {1.0f, 2.3f}, Palette::kGreen},
    };
    auto* controller =
        GameObject::Create("GlassCupPuzzleController")->AddComponent<GlassCupPuzzleController>();
    controller->_trayToolbox = tray;
    // The array order becomes the order of _items, and the win check compares neighbours in that
    // list. Reordering the rows above would change which layouts win and break the match with the
    // numbers on the labels.
    for (const Piece& p : pieces) controller->_items.push_back(MakePiece(p, trayGo->transform()));
}

// A static object, so the builder is registered during static initialisation, before main runs.
LevelScenes::Registrar s_scene("GlassCupPuzzle", BuildGlassCupPuzzleScene);

}  // namespace

}  // namespace Games::GlassCupPuzzle
