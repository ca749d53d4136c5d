/*
 * Turns touches into drags on hamsters and leads the level from scene to scene. A press picks the
 * hamster under the pointer, each later frame passes the drag direction to it, and a release or a
 * pause in the movement lets it go. When a scene reports that it is complete, the level is either
 * won or, after a delay, a transition is activated. NextStep then has to be called twice per
 * change: the first call swaps the scenes, the second lets touches through again.
 */
#include "minigames/cooking-and-puzzles/HamsterSeeking/HamsterSeekingController.h"

#include <string>

#include "core/AudioController.h"
#include "core/GameController.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "kit/SceneValue.h"

using namespace engine;

namespace Games::HamsterSeeking {

namespace {
constexpr float kTransitionDelay = 0.5f;
constexpr float kStill = 0.00001f;
}  // namespace

void HamsterSeekingController::Start() {
    LevelController::Start();
    _camera = Camera::main();
    CheckScene();
}

void HamsterSeekingController::OnEnable() {
    LevelController::OnEnable();
    for (const auto& ref : _steps)
        if (StepController* s = ref.get()) s->onCompleted.Add(this, &HamsterSeekingController::OnStepCompleted);
}

void HamsterSeekingController::OnDisable() {
    LevelController::OnDisable();
    for (const auto& ref : _steps)
        if (StepController* s = ref.get()) s->onCompleted.Remove(this, &HamsterSeekingController::OnStepCompleted);
}

// Press and release return early, so dragging begins on the frame after the press and none happens
// on the frame of the release.
void HamsterSeekingController::Update() {
    if (!_isReady) return;
    Vector3 pointer3 = Input::mousePosition();
    Vector2 pointer{pointer3.x, pointer3.y};
    if (Input::GetMouseButtonDown(0)) {
        OnPress(pointer);
        return;
    }
    if (Input::GetMouseButtonUp(0)) {
        Release();
        return;
    }
    Hamster* hamster = _hamster.get();
    if (!Input::GetMouseButton(0) || !hamster) return;
    _current = pointer;
    _delta = _current - _previous;
    // Any movement restarts the timer, and still frames add to it. With a _threshold of 0.1 and
    // frames of 0.03 seconds, the moving frame leaves 0.03 and the third still one reaches 0.12,
    // which drops the hamster until a new press.
    if (_delta.magnitude() > 0) {
        _time = 0;
        _previous = _current;
        hamster->Move(_delta.magnitude() > kStill ? _delta.normalized() : Vector2{});
    }
    _time += Time::deltaTime();
    if (_time > _threshold) Release();
}

void HamsterSeekingController::OnPress(Vector2 screen) {
    _previous = _current = screen;
    _hamster = nullptr;
    Camera* camera = _camera.get();
    if (!camera) return;
    Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    Physics2D::OverlapPointAll({world.x, world.y}, _targetLayer, _hits);
    // The topmost by sorting order; ties go to the first hit. A press over nothing picks nothing.
    Collider2D* chosen = nullptr;
    // Starting from 0 with a strict comparison means that orders of 0 or less never win here and
    // are left to the fallback below. Orders 0, 3 and 3 choose the second hit.
    int best = 0;
    for (Collider2D* hit : _hits) {
        const Renderer* r = hit->GetComponent<Renderer>();
        if (r && r->sortingOrder > best) {
            best = r->sortingOrder;
            chosen = hit;
        }
    }
    if (!chosen && !_hits.empty()) chosen = _hits.front();
    // Only the chosen hit is asked for a Hamster, so another object on the target layer that is
    // drawn on top shields the one beneath it.
    Hamster* hamster = chosen ? chosen->GetComponent<Hamster>() : nullptr;
    _hamster = hamster;
    _time = 0;
    if (hamster) hamster->OnSelected();
}

void HamsterSeekingController::Release() {
    if (Hamster* hamster = _hamster.get()) hamster->OnDeselected();
    _hamster = nullptr;
}

// The step counts from 1, so it is also the index of the next scene. With three scenes, 1 and 2
// lead to a transition and 3 wins.
void HamsterSeekingController::OnStepCompleted(int step) {
    if (step >= static_cast<int>(_steps.size())) {
        GameController::Instance()->GameWin();
        return;
    }
    DelayedCall(
        kTransitionDelay,
        [this, step] {
            _step = step;
            if (GameObject* transition = _transition.get()) transition->SetActive(true);
        },
        true)
        .SetTarget(this);
}

// Touches are blocked from the odd call until the even one, so no hamster can be picked while the
// scenes slide. If a scene is missing, the odd call reports it and leaves both scenes as they are.
void HamsterSeekingController::NextStep() {
    _isReady = false;
    ++_count;
    if (_count % 2 == 0) {
        _isReady = true;
        return;
    }
    StepController* done = StepAt(_step - 1);
    StepController* next = StepAt(_step);
    if (!done || !next) {
        Common::ReportBadSceneValue(this, "HamsterSeeking: no scene to change from " + std::to_string(_step) +
                                              " of " + std::to_string(_steps.size()));
        return;
    }
    done->Hide();
    next->Show();
}

StepController* HamsterSeekingController::StepAt(int index) const {
    if (index < 0 || index >= static_cast<int>(_steps.size())) return nullptr;
    return _steps[static_cast<size_t>(index)].get();
}

// Only reports what is wrong and stops nothing. The check of _step matters because OnStepCompleted
// relies on that number: a wrong one would skip or repeat a scene, or win too early.
void HamsterSeekingController::CheckScene() const {
    if (_steps.empty()) Common::ReportBadSceneValue(this, "HamsterSeeking: _steps is empty, so the level cannot be won");
    if (_targetLayer == 0) Common::ReportBadSceneValue(this, "HamsterSeeking: _targetLayer is 0, so no touch hits");
    if (_steps.size() > 1 && !_transition)
        Common::ReportBadSceneValue(this, "HamsterSeeking: _transition is not set, so the next scene never comes");
    for (size_t i = 0; i < _steps.size(); ++i) {
        const StepController* s = _steps[i].get();
        if (!s) continue;
        const std::string which = "HamsterSeeking: scene " + std::to_string(i + 1);
        if (s->_step != static_cast<int>(i + 1))
            Common::ReportBadSceneValue(this, which + " has _step " + std::to_string(s->_step));
        if (s->_images.size() != s->_hamsters.size())
            Common::ReportBadSceneValue(this, which + " has " + std::to_string(s->_images.size()) +
                                                  " images for " + std::to_string(s->_hamsters.size()) + " hamsters");
    }
}

}  // namespace Games::HamsterSeeking
