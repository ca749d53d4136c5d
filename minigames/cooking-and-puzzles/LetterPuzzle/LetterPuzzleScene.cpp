// A thank-you letter torn into six pieces: the frame across the top shows where each letter of "THANKS"
// goes; the envelope slides up onto the table below, opens and throws the pieces out across it.
#include "content/LevelScene.h"
#include "content/LevelScenes.h"
#include "engine/input/FingerSelectable.h"
#include "engine/placeholder/Placeholder.h"
#include "kit/DragTranslate.h"
#include "kit/ItemBox.h"
#include "minigames/cooking-and-puzzles/LetterPuzzle/Letter.h"
#include "minigames/cooking-and-puzzles/LetterPuzzle/LetterPuzzleController.h"

namespace Games::LetterPuzzle {

namespace {

using engine::GameObject;
using engine::ShapeCollider;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using Games::Common::Item;
using Games::Common::ItemBox;
using Games::Common::SlotData;

// Both the frame's box and every piece carry this id, which ties the pieces to the frame.
constexpr const char* kFrameId = "Letter";
const Vector2 kPieceSize{1.5f, 1.5f};
// Letter clamps the scattered pieces' local y to 0 or more, which in world space is -4.2 or
// higher.
const Vector3 kTablePos{0, -4.2f, 0};  // the table's line: no piece lands below it
const Vector3 kShowPos{0, 0.4f, 0};    // the envelope on the table, local to it
// In world space this is y = -12.2; the envelope is 3.6 tall, so its top edge waits at -10.4.
const Vector3 kHidePos{0, -8.0f, 0};   // below the screen

struct Piece {
    const char* name;
    const char* label;
    engine::Color color;
    Vector3 slot;  // in the frame
};

// The order matters three times over: a piece's index here is its slot in the frame, its place in
// the envelope's stack and its turn to fly out. Reordering the rows keeps slots and pieces
// matched, but changes which piece comes out first and goes to Letter's _rootPos.
const Piece kPieces[] = {
    {"PieceT", "T", Palette::kRed, {-2.0f, 0.9f, 0}},   {"PieceH", "H", Palette::kOrange, {0, 0.9f, 0}},
    {"PieceA", "A", Palette::kYellow, {2.0f, 0.9f, 0}}, {"PieceN", "N", Palette::kGreen, {-2.0f, -0.9f, 0}},
    {"PieceK", "K", Palette::kBlue, {0, -0.9f, 0}},     {"PieceS", "S", Palette::kPurple, {2.0f, -0.9f, 0}},
};

ItemBox* MakeFrame() {
    GameObject* go = engine::CreateShapeObject("LetterFrame", nullptr,
                                               {.position = {0, 3.6f, 0},
                                                .size = {7.6f, 4.2f},
                                                .color = Palette::kPaper,
                                                .order = 1,
                                                .cornerRadius = 0.2f,
                                                .collider = ShapeCollider::Box,
                                                .trigger = true})
                         ->gameObject();
    auto* box = go->AddComponent<ItemBox>();
    box->id = kFrameId;
    // A piece goes into its own place only, and only when let go near it.
    box->_checkDistance = true;
    // Places are 2.0 apart across and 1.8 down, so circles of 0.9 around two of them touch at most
    // and a spot is not near two places at once.
    box->_maxDistance = 0.9f;
    for (const Piece& p : kPieces) {
        // The printed place and the slot below use the same local position, so the hint shows
        // exactly where the piece will sit.
        engine::CreateShapeObject(std::string("Place") + p.label, go->transform(),
                                  {.position = p.slot, .size = kPieceSize, .color = Palette::kLinen,
                                   .label = p.label, .labelColor = Palette::kGrey, .order = 2});
        box->_slots.push_back(SlotData(p.slot, Vector3::zero(), Vector3::one(), 0));
    }
    return box;
}

// Inside the envelope at first, stacked under its front.
Item* MakePiece(const Piece& p, int index, Transform* table) {
    // Pieces start as the table's children and are taken in by the envelope after the first frame,
    // keeping their world positions, so they must already lie where the envelope waits. Indices 0
    // to 5 give x from -1.5 to 1.5; with half a piece's width that reaches 2.25, inside the
    // envelope's 3.
    GameObject* go = engine::CreateShapeObject(p.name, table,
                                               {.position = kHidePos + Vector3{-1.5f + 0.6f * index, 0, 0},
                                                .size = kPieceSize,
                                                .color = p.color,
                                                .label = p.label,
                                                .layer = "DeselectedItem",
                                                .collider = ShapeCollider::Box})
                         ->gameObject();
    // Letter switches this component off while the piece is enclosed or flying, and on again when
    // it lands.
    go->AddComponent<engine::FingerSelectable>();
    go->AddComponent<Games::Common::DragTranslate>();
    auto* item = go->AddComponent<Item>();
    item->_boxId = kFrameId;
    // A single allowed slot, so the piece fits one place; the index must follow the order in which
    // MakeFrame adds the slots.
    item->_indexSlots = {index};
    return item;
}

// The front and flap are children, so they slide along with the envelope. They share the pieces'
// layer and have high orders, which draws them over the pieces.
Letter* MakeEnvelope(Transform* table) {
    GameObject* go = engine::CreateShapeObject("Letter", table,
                                               {.position = kHidePos, .size = {6.0f, 3.6f},
                                                .color = Palette::kSand, .order = 0})
                         ->gameObject();
    // The pocket's front hides the pieces inside; the flap closes it until it opens.
    engine::CreateShapeObject("Front", go->transform(),
                              {.position = {0, -0.5f, 0}, .size = {6.0f, 2.6f}, .color = Palette::kCream,
                               .label = "Letter", .layer = "DeselectedItem", .order = 100});
    // The triangle's upper side is at 0.6 + 1.2 = 1.8, level with the envelope's top edge, and its
    // tip hangs to -0.6, over the front.
    GameObject* flap = engine::CreateShapeObject("Flap", go->transform(),
                                                 {.position = {0, 0.6f, 0}, .kind = engine::ShapeKind::Polygon,
                                                  .color = Palette::kWood, .layer = "DeselectedItem",
                                                  .order = 101, .points = {{-3, 1.2f}, {3, 1.2f}, {0, -1.2f}}})
                           ->gameObject();
    auto* letter = go->AddComponent<Letter>();
    letter->_closeObj = flap;
    letter->_showPos = kShowPos;
    letter->_hidePos = kHidePos;
    // Despite the names these are durations in seconds, so a larger value makes a slower slide.
    letter->_showSpeed = 0.6f;
    letter->_hideSpeed = 0.5f;
    return letter;
}

void BuildLetterPuzzleScene() {
    LevelScene::Managers managers = LevelScene::Create();
    managers.camera->backgroundColor = Palette::kWood;
    MakeFrame();
    Transform* table = GameObject::Create("Table")->transform();
    table->SetPosition(kTablePos);
    Letter* letter = MakeEnvelope(table);
    auto* controller =
        GameObject::Create("LetterPuzzleController")->AddComponent<LetterPuzzleController>();
    int index = 0;
    // Each piece goes into two lists: the envelope's, which throws it out, and the controller's,
    // which decides the win. A piece missing from the first would stay behind below the screen.
    for (const Piece& p : kPieces) {
        Item* item = MakePiece(p, index++, table);
        letter->_items.push_back(item->transform());
        controller->_items.push_back(item);
    }
}

// Constructing this static object registers the builder under the scene's name, so nothing here
// calls it directly.
LevelScenes::Registrar s_scene("LetterPuzzle", BuildLetterPuzzleScene);

}  // namespace

}  // namespace Games::LetterPuzzle
