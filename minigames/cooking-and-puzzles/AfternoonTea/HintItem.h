#pragma once
// On an item: once the listed items are in place and this one is not, the scene shows where it goes.
#include <vector>

#include "engine/core/Core.h"
#include "kit/Item.h"

namespace Games::AfternoonTea {

class HintItem : public engine::Component {
public:
    // Set in the scene
    std::vector<engine::Ref<Common::Item>> _items;
    engine::SceneEvent<> onHinted;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnItemHolded(const Common::SlotData& data);

    engine::Ref<Common::Item> _self;
    std::vector<int> _tokens;
    bool _started = false, _subscribed = false;
};

}  // namespace Games::AfternoonTea
