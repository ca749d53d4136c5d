#pragma once
// The noodle cup: its lid opens on a tap, the sauce flows in, the toppings go into its slot box once the
// sauce is in, and the kettle fills it with hot water; it announces when it is full.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/render/Renderer.h"
#include "kit/ItemBox.h"
#include "minigames/cooking-and-puzzles/NoodleCooking/Kettle.h"
#include "minigames/cooking-and-puzzles/NoodleCooking/Sauce.h"
#include "minigames/cooking-and-puzzles/NoodleCooking/Spice.h"

namespace Games::NoodleCooking {

class NoodleBox : public engine::Component {
public:
    // Set in the scene
    engine::Ref<engine::SpriteRenderer> _closedLidSR, _openedLidSR;
    engine::Ref<engine::Transform> _rotator;  // the lid that folds open
    engine::Ref<engine::SpriteRenderer> _sauceSR, _soupSR;
    engine::Ref<Sauce> _sauce;
    engine::Ref<Spice> _spice;
    engine::Ref<Common::ItemBox> _toppingBox;  // switched off until the sauce is in
    engine::Ref<Kettle> _kettle;
    std::shared_ptr<engine::AudioClip> _openSfx;
    engine::Ref<engine::Transform> vegetablePoint;

    engine::Event<> onCompleted;  // filled with hot water
    bool HasSauce = false;

    bool CanWater() const;
    void Open();

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSauceCompleted();
    void OnWatered();
};

}  // namespace Games::NoodleCooking
