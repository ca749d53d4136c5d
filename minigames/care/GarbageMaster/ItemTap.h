#pragma once
// A closed container lying among the rubbish (a bag, a box). The first tap opens it; every later tap lets
// out what it hides, one piece or all at once; the release after the last piece has come out turns it into
// an ordinary item that can be put away itself.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "kit/Item.h"
#include "kit/SelectableItem.h"

namespace Games::GarbageMaster {

class ItemTap : public Common::SelectableItem {
public:
    // Set in the scene
    engine::Ref<Common::Item> _itemComponent;       // its own item behaviour, off until it is empty
    engine::Ref<engine::SpriteRenderer> _renderer;  // unset: the object's own
    bool _popAllInOne = false;
    float _scaleFactor = 1.2f;
    std::vector<std::shared_ptr<engine::Sprite>> _sprites;  // [0] closed, [1] open
    std::string _defaultSortingLayer = "Item";
    std::string _deselectedSortingLayer = "DeselectedItem";
    std::string _selectedSortingLayer = "SelectedItem";
    std::vector<engine::Ref<engine::GameObject>> _children;  // hidden inside; let out from the back
    engine::SceneEvent<> _onPopAll;

    bool IsOpened() const { return _isOpened; }

    void Start() override;
    using Common::SelectableItem::OnDeselected;
    using Common::SelectableItem::OnSelected;
    void OnSelected(engine::TouchController* select) override;
    void OnDeselected(engine::TouchController* select) override;

    void PopItem();
    void UpdateSortingOrder(bool isSelected);
    // For scene events: opens it without the first tap.
    void Open() { _isOpened = true; }

private:
    engine::Routine IEUpdateVisual();
    void ShowSprite(size_t index);

    engine::Ref<engine::Transform> _parent;
    engine::Sequence _sequence;
    engine::Vector3 _startSize = engine::Vector3::one();
    engine::Vector3 _startRotation;
    bool _isOpened = false;
    bool _isVisualUpdated = false;
};

}  // namespace Games::GarbageMaster
