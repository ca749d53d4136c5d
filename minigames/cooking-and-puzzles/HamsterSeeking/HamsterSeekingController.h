#pragma once
// Hamster seeking: the controller reads the pointer itself, picks the touched object by draw order and
// pulls the hamster under it. Each scene's last find brings the next scene in behind a transition; the
// last find of the last scene wins.
#include <vector>

#include "core/LevelController.h"
#include "engine/render/Camera.h"
#include "minigames/cooking-and-puzzles/HamsterSeeking/Hamster.h"
#include "minigames/cooking-and-puzzles/HamsterSeeking/StepController.h"

namespace Games::HamsterSeeking {

class HamsterSeekingController : public LevelController {
public:
    // Set in the scene
    engine::Ref<engine::GameObject> _transition;  // calls NextStep twice, then switches itself off
    int _targetLayer = 0;                         // layer mask a touch can hit
    float _threshold = 0.5f;                      // seconds a held finger may rest before the hamster goes
    std::vector<engine::Ref<StepController>> _steps;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // From the transition: once when the screen is covered (the scenes change), once at its end.
    void NextStep();

private:
    void OnPress(engine::Vector2 screen);
    void Release();
    void OnStepCompleted(int step);
    StepController* StepAt(int index) const;
    void CheckScene() const;

    engine::Ref<engine::Camera> _camera;
    engine::Ref<Hamster> _hamster;
    engine::Vector2 _previous, _current, _delta;
    float _time = 0;
    int _step = 0;
    int _count = 0;
    bool _isReady = true;
    std::vector<engine::Collider2D*> _hits;  // reused by each press
};

}  // namespace Games::HamsterSeeking
