#pragma once
// The broom: it sweeps the floor only once every piece of rubbish is put away (the controller switches it
// on); held, it turns to its sweeping pose and its brush works; released, it stays where it was let go.
#include <string>

#include "engine/core/Core.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "kit/SelectableItem.h"

namespace Games::GarbageMaster {

class SweepTool : public Common::SelectableItem {
public:
    // Set in the scene
    engine::Ref<engine::SpriteRenderer> _renderer;  // unset: the object's own
    engine::Ref<engine::GameObject> _painter;       // the brush that sweeps the dirt
    engine::Vector3 _eulerRotSelect;                // local Euler angles while held
    float _scaleFactor = 1.2f;
    std::string _defaultSortingLayer = "Item";
    std::string _deselectedSortingLayer = "DeselectedItem";
    std::string _selectedSortingLayer = "SelectedItem";

    bool IsActive() const { return _isActive; }
    void Active() { _isActive = true; }
    void Deactive() { _isActive = false; }

    void Start() override;
    using Common::SelectableItem::OnDeselected;
    using Common::SelectableItem::OnSelected;
    void OnSelected(engine::TouchController* select) override;
    void OnDeselected(engine::TouchController* select) override;
    void UpdateSortingOrder(bool isSelected);

private:
    engine::Sequence _sequence;
    engine::Vector3 _startSize = engine::Vector3::one();
    engine::Vector3 _startRotation;
    bool _isActive = false;
};

// A released piece of this level draws above every piece released before it, on `layer`.
void SortAtTop(engine::SpriteRenderer* renderer, const std::string& layer);

}  // namespace Games::GarbageMaster
