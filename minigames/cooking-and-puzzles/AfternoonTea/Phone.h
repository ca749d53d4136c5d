#pragma once
// The phone: once the tea is poured and the listed items are in place, dropping it on its spot takes the
// photo.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/render/Renderer.h"
#include "kit/Item.h"
#include "minigames/cooking-and-puzzles/AfternoonTea/Cup.h"

namespace Games::AfternoonTea {

class Phone : public engine::Component {
public:
    // Set in the scene
    engine::Ref<Cup> _cup;
    int _layerMask = 0;  // where the photo may be taken
    std::vector<engine::Ref<Common::Item>> _items;
    std::shared_ptr<engine::AudioClip> _selectSfx, _captureSfx;
    engine::SceneEvent<> onHinted;

    engine::Event<> onCompleted;
    // Some listed item is not in place yet.
    bool NotReady() const;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    // Wired to the phone's selection.
    void OnSelected();
    void OnDeselected();

private:
    void OnItemHolded(const Common::SlotData& data);
    void OnCupCompleted();
    void Subscribe(bool on);

    engine::Ref<engine::SpriteRenderer> _renderer;
    std::vector<int> _tokens;
    bool _started = false, _subscribed = false;
};

}  // namespace Games::AfternoonTea
