#pragma once
// One tappable ingredient source beside the plate: each right tap moves its next waiting copy onto the
// plate; with no copy left it can no longer be tapped.
#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/input/FingerSelectable.h"
#include "engine/physics/Collider2D.h"

namespace Games::MakeHamburger {

class Ingredients : public engine::Component {
public:
    // Set in the scene
    engine::Ref<engine::Collider2D> _collider;
    engine::Ref<engine::FingerSelectable> _leanSelectableByFinger;
    std::vector<engine::Ref<engine::GameObject>> _previewObjects;  // the copies still waiting
    std::vector<engine::Ref<engine::GameObject>> _objectsOnPlate;  // the same copies on the plate
    std::shared_ptr<engine::AudioClip> _selectSfx;

    int CurrentIndex() const { return _currentIndex; }

    void Init(std::function<void(Ingredients*)> onSelect) { onSelectEvent = std::move(onSelect); }
    // Wired to a tap on the ingredient.
    void OnSelect();
    void Drop();
    bool IsValidIndex(int index) const;

private:
    std::function<void(Ingredients*)> onSelectEvent;
    int _currentIndex = 0;
};

}  // namespace Games::MakeHamburger
