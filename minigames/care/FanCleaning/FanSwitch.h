#pragma once
// The fan's on switch: a tap turns the fan on, once; the switch then stays on and takes no more taps.
#include "engine/core/Core.h"
#include "engine/render/Renderer.h"
#include "kit/SelectableItem.h"

namespace Games::FanCleaning {

class FanCleaningController;

class FanSwitch : public Games::Common::SelectableItem {
public:
    // Set in the scene
    engine::Ref<FanCleaningController> _controller;
    engine::Ref<engine::SpriteRenderer> _onLook;  // shown once the fan is on
    engine::Ref<engine::Transform> _blades;       // spun while the fan runs

    bool IsOn() const { return _isOn; }

    using SelectableItem::OnDeselected;
    void OnDeselected() override;

private:
    bool _isOn = false;
};

}  // namespace Games::FanCleaning
