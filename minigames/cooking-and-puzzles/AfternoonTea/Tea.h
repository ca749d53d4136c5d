#pragma once
// The tea leaves: dropped on the teapot they go in; the hint shows once the listed items are in place.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/render/Renderer.h"
#include "kit/Item.h"

namespace Games::AfternoonTea {

class Tea : public engine::Component {
public:
    // Set in the scene
    int _layerMask = 0;  // the teapot's layer
    std::shared_ptr<engine::AudioClip> _selectSfx, _holdSfx;
    std::vector<engine::Ref<Common::Item>> _items;
    engine::SceneEvent<> onHinted;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    // Wired to the leaves' selection.
    void OnSelected();
    void OnDeselected();

private:
    void OnItemHolded(const Common::SlotData& data);

    engine::Ref<engine::SpriteRenderer> _renderer;
    std::vector<int> _tokens;
    bool _started = false, _subscribed = false;
};

// Whether every item of the list sits in a slot (missing entries count as placed).
bool AllHeld(const std::vector<engine::Ref<Common::Item>>& items);
// Subscribes `handler` to every item's onHolded, or removes what `tokens` holds.
void ListenHolded(const std::vector<engine::Ref<Common::Item>>& items, std::vector<int>& tokens, bool on,
                  const engine::Object* owner, const std::function<void(const Common::SlotData&)>& handler);

}  // namespace Games::AfternoonTea
