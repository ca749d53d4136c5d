#pragma once
// The box the piercing jewelry goes into: once the jewelry is in, it slides away with it; when the navel
// has been treated it comes back, and taking the jewelry out of it empties it (the kit's onEmptied).
#include "engine/core/Core.h"
#include "engine/tween/Tween.h"
#include "kit/Item.h"
#include "kit/ItemBox.h"

namespace Games::NavelCleaning {

class JewelryBox : public Common::ItemBox {
public:
    // Set in the scene (local positions)
    engine::Vector3 _showPos;
    engine::Vector3 _hidePos;
    float _showDuration = 1.0f;
    float _hideDuration = 1.0f;

    // The slide out has ended.
    engine::Event<> onHided;
    // The jewelry was put in before the box came back (this box's own event, not the kit's slot one).
    engine::Event<> onHolded;

    bool IsReturned() const { return _isReturned; }

    bool TryAddItem(Common::Item* item, Common::SlotData*& slotData) override;
    void Show();
    void Hide();

private:
    bool _isReturned = false;
    engine::Tween _slide;
};

}  // namespace Games::NavelCleaning
