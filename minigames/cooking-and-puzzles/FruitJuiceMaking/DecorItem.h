#pragma once
// A decoration for the full cup: placed, it shows its cover (how it sits on the cup).
#include "kit/ChangeableItem.h"

namespace Games::FruitJuiceMaking {

class DecorItem : public Games::Common::ChangeableItem {
public:
    // Set in the scene
    engine::Ref<engine::GameObject> _cover;

    using ChangeableItem::OnHolded;
    void OnHolded(Games::Common::SlotData* slot) override;
};

}  // namespace Games::FruitJuiceMaking
