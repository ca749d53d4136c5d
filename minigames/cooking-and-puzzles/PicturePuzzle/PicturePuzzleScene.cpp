/*
 * Builds the picture puzzle out of plain shapes and hands the parts to a PicturePuzzleController.
 * Each piece is tied to one box by a shared id, and the controller receives the pieces, the holder
 * of the boxes, the hidden picture and the landing effect. The effect's template has to be
 * registered before it is looked up. A static registrar makes the builder available under the
 * scene's name.
 */
#include "minigames/cooking-and-puzzles/PicturePuzzle/PicturePuzzleScene.h"

#include <string>

#include "content/LevelScene.h"
#include "content/LevelScenes.h"
#include "core/AutoDespawnObject.h"
#include "engine/input/FingerSelectable.h"
#include "engine/physics/Collider2D.h"
#include "engine/placeholder/Placeholder.h"
#include "kit/DragTranslate.h"
#include "kit/Item.h"
#include "kit/ItemBox.h"
#include "kit/PicturePuzzleController.h"

namespace Games::PicturePuzzle {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Also the distance between neighbouring box centres, so placed pieces meet edge to edge.
// BoxPosition writes that spacing out as plain numbers and has to change along with this.
constexpr float kPieceSize = 2.0f;
// Needs one colour per piece: if kPieceCount grows and this list does not, the extra entries are
// merely default-constructed.
const Color kPieceColors[kPieceCount] = {Color(0.95f, 0.55f, 0.45f, 1), Color(0.45f, 0.75f, 0.95f, 1),
                                         Color(0.55f, 0.9f, 0.5f, 1), Color(0.95f, 0.85f, 0.4f, 1)};

const char* kVfxName = "PicturePuzzle_HoldedVfx";

void RegisterVfx() {
    // The lambda builds a new effect object each time it is run; registering only stores the
    // recipe under the name.
    engine::Template::Register(engine::Template(kVfxName, [] {
        GameObject* go = engine::CreateShapeObject(kVfxName, nullptr,
                                                   {.kind = engine::ShapeKind::Ellipse,
                                                    .size = {0.8f, 0.8f},
                                                    .color = Color(1, 1, 1, 0.8f),
                                                    .order = 200})
                             ->gameObject();
        // A short flash where the piece landed, then back to the pool.
        go->AddComponent<AutoDespawnObject>()->_delay = 1.0f;
        return go;
    }));
}

}  // namespace

// Centres the row on x = 0: pieces 0 to 3 start at -3.6, -1.2, 1.2 and 3.6. The step of 2.4 leaves
// a gap of 0.4 between pieces 2 wide.
Vector3 PieceStart(int i) {
    return {-3.6f + 2.4f * static_cast<float>(i), -5.0f, 0};
}

// Fills the top row first: 0 is (-1, 5), 1 is (1, 5), 2 is (-1, 3) and 3 is (1, 3). It holds for
// four boxes only, as index 4 would land on box 2.
Vector3 BoxPosition(int i) {
    return {i % 2 == 0 ? -1.0f : 1.0f, i < 2 ? 5.0f : 3.0f, 0};
}

void BuildScene() {
    LevelScene::Create();
    RegisterVfx();

    // Centred at (0, 4) and 4 units wide, it covers exactly the area of the four boxes. It has no
    // parent, so hiding the holder does not hide it too.
    GameObject* picture = engine::CreateShapeObject("Picture", nullptr,
                                                    {.position = {0, 4, 0},
                                                     .kind = engine::ShapeKind::Rectangle,
                                                     .size = {2 * kPieceSize, 2 * kPieceSize},
                                                     .color = Color(0.7f, 0.6f, 0.9f, 1),
                                                     .label = "Picture"})
                              ->gameObject();
    picture->SetActive(false);

    auto* holder = GameObject::Create("Boxes");
    auto* controller = GameObject::Create("PicturePuzzle")->AddComponent<PicturePuzzleController>();
    controller->_pictureObj = picture;
    controller->_boxHolder = holder;
    // Relies on RegisterVfx having run above; the name is the only link between the two.
    controller->_holdedVfx = engine::Template::Find(kVfxName);

    // The frame: dark lines between the four boxes, each box numbered for the piece it takes.
    engine::CreateShapeObject("Frame", holder->transform(),
                              {.position = (BoxPosition(0) + BoxPosition(3)) * 0.5f,
                               .kind = engine::ShapeKind::Rectangle,
                               .size = {2 * kPieceSize + 0.2f, 2 * kPieceSize + 0.2f},
                               .color = Palette::kTitle,
                               .order = -2});
    // The loop index ties everything together: box i and piece i share the id "piece" plus i, and
    // the piece lands at _items[i]. The labels count from one, so "piece0" reads 1 on screen.
    for (int i = 0; i < kPieceCount; ++i) {
        const std::string id = "piece" + std::to_string(i);
        // The holder sits at the origin: the box's local place is its place on the screen.
        GameObject* boxObject = engine::CreateShapeObject("Box" + std::to_string(i), holder->transform(),
                                                          {.position = BoxPosition(i),
                                                           .kind = engine::ShapeKind::Rectangle,
                                                           .size = {kPieceSize - 0.1f, kPieceSize - 0.1f},
                                                           .color = Color(0.9f, 0.9f, 0.9f, 1),
                                                           .label = std::to_string(i + 1),
                                                           .labelColor = Color(0.7f, 0.7f, 0.7f, 1),
                                                           .order = -1,
                                                           .collider = engine::ShapeCollider::Box})
                                    ->gameObject();
        // The box is drawn 1.9 wide so that the frame shows through as lines, but its collider is
        // widened to the full 2.0. Neighbouring colliders then touch, leaving no dead strip
        // between boxes.
        boxObject->GetComponent<engine::BoxCollider2D>()->SetSize({kPieceSize, kPieceSize});
        auto* box = boxObject->AddComponent<Common::ItemBox>();
        box->id = id;
        // One empty slot per box, which is the index 0 that the piece asks for in _indexSlots
        // below.
        box->_slots.push_back(Common::SlotData());

        GameObject* pieceObject = engine::CreateShapeObject("Piece" + std::to_string(i), nullptr,
                                                            {.position = PieceStart(i),
                                                             .kind = engine::ShapeKind::Rectangle,
                                                             .size = {kPieceSize, kPieceSize},
                                                             .color = kPieceColors[i],
                                                             .label = std::to_string(i + 1),
                                                             .collider = engine::ShapeCollider::Box})
                                      ->gameObject();
        pieceObject->AddComponent<engine::FingerSelectable>();
        pieceObject->AddComponent<Common::DragTranslate>();
        auto* piece = pieceObject->AddComponent<Common::Item>();
        piece->_boxId = id;
        piece->_indexSlots = {0};
        controller->_items.push_back(piece);
    }
}

// Runs during static initialisation, so the builder is registered before a level is asked for and
// nothing has to call it from here.
static LevelScenes::Registrar s_scene("PicturePuzzle", BuildScene);

}  // namespace Games::PicturePuzzle
