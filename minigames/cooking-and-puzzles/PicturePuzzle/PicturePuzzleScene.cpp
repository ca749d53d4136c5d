#include "minigames/cooking-and-puzzles/PicturePuzzle/PicturePuzzleScene.h"

#include <string>

#include "content/LevelScenes.h"
#include "content/LevelScene.h"
#include "core/AutoDespawnObject.h"
#include "engine/input/FingerSelectable.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shapes.h"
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

constexpr float kPieceSize = 2.0f;
const Color kPieceColors[kPieceCount] = {Color(0.95f, 0.55f, 0.45f, 1), Color(0.45f, 0.75f, 0.95f, 1),
                                         Color(0.55f, 0.9f, 0.5f, 1), Color(0.95f, 0.85f, 0.4f, 1)};

engine::SpriteRenderer* AddShape(GameObject* go, Vector2 size, Color color, const std::string& label) {
    engine::ShapeSpec shape;
    shape.size = size;
    shape.color = color;
    shape.label = label;
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = engine::MakeShapeSprite(shape);
    return renderer;
}

const char* kVfxName = "PicturePuzzle_HoldedVfx";

void RegisterVfx() {
    engine::Template::Register(engine::Template(kVfxName, [] {
        auto* go = GameObject::Create(kVfxName);
        engine::ShapeSpec shape;
        shape.kind = engine::ShapeKind::Ellipse;
        shape.size = {0.8f, 0.8f};
        shape.color = Color(1, 1, 1, 0.8f);
        auto* renderer = go->AddComponent<engine::SpriteRenderer>();
        renderer->sprite = engine::MakeShapeSprite(shape);
        renderer->sortingOrder = 200;
        // A short flash where the piece landed, then back to the pool.
        go->AddComponent<AutoDespawnObject>()->_delay = 1.0f;
        return go;
    }));
}

}  // namespace

Vector3 PieceStart(int i) {
    return {-3.6f + 2.4f * static_cast<float>(i), -5.0f, 0};
}

Vector3 BoxPosition(int i) {
    return {i % 2 == 0 ? -1.0f : 1.0f, i < 2 ? 5.0f : 3.0f, 0};
}

void BuildScene() {
    LevelScene::Create();
    RegisterVfx();

    auto* picture = GameObject::Create("Picture");
    picture->transform()->SetPosition({0, 4, 0});
    AddShape(picture, {2 * kPieceSize, 2 * kPieceSize}, Color(0.7f, 0.6f, 0.9f, 1), "Picture");
    picture->SetActive(false);

    auto* holder = GameObject::Create("Boxes");
    auto* controller = GameObject::Create("PicturePuzzle")->AddComponent<PicturePuzzleController>();
    controller->_pictureObj = picture;
    controller->_boxHolder = holder;
    controller->_holdedVfx = engine::Template::Find(kVfxName);

    for (int i = 0; i < kPieceCount; ++i) {
        const std::string id = "piece" + std::to_string(i);
        auto* boxObject = GameObject::Create("Box" + std::to_string(i), holder);
        boxObject->transform()->SetPosition(BoxPosition(i));
        boxObject->AddComponent<engine::BoxCollider2D>()->SetSize({kPieceSize, kPieceSize});
        AddShape(boxObject, {kPieceSize, kPieceSize}, Color(0.9f, 0.9f, 0.9f, 1), "")->sortingOrder = -1;
        auto* box = boxObject->AddComponent<Common::ItemBox>();
        box->id = id;
        box->_slots.push_back(Common::SlotData());

        auto* pieceObject = GameObject::Create("Piece" + std::to_string(i));
        pieceObject->transform()->SetPosition(PieceStart(i));
        AddShape(pieceObject, {kPieceSize, kPieceSize}, kPieceColors[i], std::to_string(i + 1));
        pieceObject->AddComponent<engine::BoxCollider2D>()->SetSize({kPieceSize, kPieceSize});
        pieceObject->AddComponent<engine::FingerSelectable>();
        pieceObject->AddComponent<Common::DragTranslate>();
        auto* piece = pieceObject->AddComponent<Common::Item>();
        piece->_boxId = id;
        piece->_indexSlots = {0};
        controller->_items.push_back(piece);
    }
}

static LevelScenes::Registrar s_scene("PicturePuzzle", BuildScene);

}  // namespace Games::PicturePuzzle
