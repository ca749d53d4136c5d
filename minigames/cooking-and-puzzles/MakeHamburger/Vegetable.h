#pragma once
// A vegetable to cut: laid on its board, the board's knife takes it; cut, it shows its slices and goes
// to its slice box, whose filling finishes it.
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Renderer.h"
#include "kit/Item.h"
#include "kit/ItemBox.h"

namespace Games::MakeHamburger {

class Knife;

class Vegetable : public engine::Component {
public:
    // Set in the scene
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Ref<engine::PolygonCollider2D> _collider;
    engine::Ref<Common::Item> _item;
    engine::Ref<Knife> _knife;
    std::shared_ptr<engine::Sprite> _mainSprite;
    std::shared_ptr<engine::Sprite> _sliceSprite;
    engine::Ref<engine::GameObject> trash;  // peel or ends, shown once cut
    engine::Ref<Common::ItemBox> _sliceItemBox;  // where the slices go; inactive until cut
    engine::SceneEvent<> onFinishEvent;
    engine::SceneEvent<const std::string&> onSetToCuttingBoardEvent;  // with the item's box id

    bool IsCut() const { return _isCut; }

    // Wired to the vegetable's placement on its cutting board.
    void SetToCuttingBoard();
    void ShowSlice();
    void FinishCut();

private:
    void Finish();

    std::vector<engine::Vector2> physicsShape;  // scratch for the collider outline
    bool _isCut = false;
};

class Tomato : public Vegetable {};
class Cucumber : public Vegetable {};

}  // namespace Games::MakeHamburger
