#pragma once
// Every piece a player touches: turns the touch facility's select and deselect into one event,
// onSelected(true) on pick-up and onSelected(false) on release, the moment most mini-games act on.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/input/FingerSelectable.h"
#include "engine/physics/Collider2D.h"

namespace Games::Common {

class SelectableItem : public engine::SelectableBehaviour {
public:
    // Set in the scene
    std::shared_ptr<engine::AudioClip> _selectSfx;

    engine::Event<bool> onSelected;
    bool IsSelected() const { return _isSelected; }

    void Awake() override;
    void OnSelected(engine::TouchController* select) override;
    void OnDeselected(engine::TouchController* select) override;
    virtual void OnSelected();
    virtual void OnDeselected();

protected:
    engine::Ref<engine::Collider2D> _collider;
    engine::Ref<engine::FingerSelectable> _selectable;

private:
    bool _isSelected = false;
};

// Plays a kit sound through the scene's audio controller.
void PlayKitSound(const std::shared_ptr<engine::AudioClip>& clip);

}  // namespace Games::Common
