#pragma once
// The stove: untouchable until the pot is full; a tap lights it.
#include <memory>

#include "engine/render/Renderer.h"
#include "kit/SelectableItem.h"

namespace Games::HotpotParty {

class Kitchen : public Games::Common::SelectableItem {
public:
    // Set in the scene
    engine::Ref<engine::SpriteRenderer> _lightSR;
    std::shared_ptr<engine::Sprite> _onSprite;

    using SelectableItem::OnSelected;
    void OnSelected() override;
    // Its collider and its finger selection on or off.
    void EnableClick(bool enabled);
};

}  // namespace Games::HotpotParty
