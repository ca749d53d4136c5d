#pragma once
// The blender: with the jar full, its lid on and the plug in, a tap on the switch runs it once; plug and
// lid stay locked until the blending ends. The blended jar may be lifted only with the plug out and the
// lid off.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/input/FingerSelectable.h"
#include "kit/Item.h"
#include "minigames/cooking-and-puzzles/FruitJuiceMaking/Bottle.h"
#include "minigames/cooking-and-puzzles/NoodleCooking/Plug.h"

namespace Games::FruitJuiceMaking {

class Blender : public engine::Component {
public:
    // Set in the scene
    engine::Ref<Games::Common::Item> _lidItem;
    engine::Ref<Games::NoodleCooking::Plug> _plug;
    engine::Ref<Bottle> _bottle;
    engine::Ref<engine::FingerSelectable> _switch;
    std::shared_ptr<engine::AudioClip> _switchSfx;

    void Start() override;
    void OnDestroy() override;
    // Whether the jar may be lifted now; wired to the plug's and the lid's events.
    void EnableSelectBottle();

private:
    void OnSwitchSelected();
    void OnBlended();
    void LockPlugAndLid(bool locked);

    int _switchToken = 0;
};

}  // namespace Games::FruitJuiceMaking
