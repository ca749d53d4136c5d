#pragma once
// The sink: the tap fills the basin and washes the vegetables in it; the plug drains it. The sink box
// holds the vegetables and washes each one that arrives while the basin is full.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "kit/Item.h"
#include "kit/ItemBox.h"

namespace Games::VegetablesCleaning {

class SinkBox : public Common::ItemBox {
public:
    bool TryAddItem(Common::Item* item, Common::SlotData*& slotData) override;
    void OnHolded(int index) override;
    // Washing on, and at once every unwashed vegetable in the box.
    void EnableWash(bool enabled);

private:
    bool _canWash = false;
};

class Sink : public engine::Component {
public:
    // Set in the scene
    engine::Ref<engine::GameObject> _effect;  // the running water
    engine::Ref<engine::SpriteRenderer> _water, _filter;
    std::shared_ptr<engine::AudioClip> _selectSfx;
    engine::Ref<Common::Item> _lid;  // the drain plug
    engine::Ref<SinkBox> _sinkBox;

    engine::Event<> onStateChanged;
    bool IsWatering() const { return _isWatering; }
    bool IsFilled() const { return _isFilled; }

    void Awake() override;
    // From the scene: the tap tapped, the plug pulled.
    void ToggleOpen();
    void OpenLid();

private:
    engine::Sequence _fadeSequence;
    engine::Ref<engine::AudioSource> _audioSource;  // the draining sound
    bool _isWatering = false;
    bool _isFilled = false;
};

}  // namespace Games::VegetablesCleaning
