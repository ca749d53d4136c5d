#pragma once
// A kitchen thing with a body: carried by the finger it is kinematic, and let go outside every shelf it
// falls until it rests on the counter.
#include "engine/physics/Rigidbody2D.h"
#include "kit/Item.h"

namespace Games::KitchenSorting {

class KitchenItem : public Games::Common::Item {
public:
    void Awake() override;
    using Item::OnSelected;
    void OnSelected() override;
    void OnDropped() override;

private:
    engine::Ref<engine::Rigidbody2D> _rigidbody;
};

}  // namespace Games::KitchenSorting
