#pragma once
// The cup: poured into, its juice rises over the pour's length; only then does it take the decorations
// and the straw.
#include "engine/core/Core.h"
#include "kit/IPourable.h"
#include "kit/ItemBox.h"

namespace Games::FruitJuiceMaking {

class Cup : public engine::Component, public IPourable {
public:
    // Set in the scene
    engine::Ref<engine::Transform> _mask;  // the juice, scaled up from the bottom

    bool IsFull() const { return _isFull; }

    void Start() override;
    void OnPour(float duration) override;

private:
    engine::Ref<Games::Common::ItemBox> _itemBox;
    bool _isFull = false;
};

}  // namespace Games::FruitJuiceMaking
