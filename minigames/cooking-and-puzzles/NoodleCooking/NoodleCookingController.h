#pragma once
// The noodle level in two stages. First: two cups of water into the electric kettle, its plug into the
// socket, a tap on its switch; it boils and a fade swaps in the second stage. Second: the noodle cup is
// prepared and filled with hot water; the level is won 1.5 s after it is full.
#include <memory>

#include "core/LevelController.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "minigames/cooking-and-puzzles/NoodleCooking/NoodleBox.h"
#include "minigames/cooking-and-puzzles/NoodleCooking/Plug.h"

namespace Games::NoodleCooking {

class NoodleCookingController : public LevelController {
public:
    // Set in the scene
    engine::Ref<engine::Image> _fadeImage;  // full screen; switched off except during the fade
    engine::Ref<engine::GameObject> _firstStep, _secondStep;
    engine::Ref<Plug> _plug;
    engine::Ref<engine::Transform> _lib;  // the electric kettle's lid, rattling while it boils
    engine::Ref<engine::SpriteRenderer> _switchOnSR;
    std::shared_ptr<engine::AudioClip> _switchSfx;
    engine::Ref<engine::GameObject> _boilingEffect;
    engine::Ref<NoodleBox> _noodleBox;

    // Each cup's onHided.
    void OnWaterFilled() { ++_waterCount; }
    // The electric kettle's switch.
    void OnSwitchSelected();

    int WaterCount() const { return _waterCount; }
    bool IsBoiling() const { return _isBoiling; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnNoodleCompleted();
    engine::Routine IETransition();

    int _waterCount = 0;
    bool _isBoiling = false;
    engine::Sequence _sequence;
};

}  // namespace Games::NoodleCooking
