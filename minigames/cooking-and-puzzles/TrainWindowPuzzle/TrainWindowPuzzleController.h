#pragma once
// The train window: a ball breaks the pane at the start, the pieces scatter, and once every piece is back
// in its slot of the frame the pane fades in whole and the level is won.
#include <memory>
#include <vector>

#include "core/LevelController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "kit/SlotData.h"
#include "minigames/cooking-and-puzzles/TrainWindowPuzzle/Fragment.h"

namespace Games::TrainWindowPuzzle {

class TrainWindowPuzzleController : public LevelController {
public:
    // Set in the scene
    engine::Ref<engine::SpriteRenderer> _glassRenderer;
    engine::Ref<engine::Transform> _leftBorder, _rightBorder;
    engine::Ref<engine::Transform> _ball;
    std::vector<engine::Ref<engine::Transform>> _ballPoints;  // point 1 breaks the glass, point 2 ends it
    std::vector<engine::Ref<Fragment>> _fragments;
    std::shared_ptr<engine::AudioClip> _brokenSfx;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine IEIntro();
    void Break();
    void OnFragmentHolded(const Games::Common::SlotData& slot);

    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::AudioSource> _audioSource;
    bool _won = false;
};

}  // namespace Games::TrainWindowPuzzle
