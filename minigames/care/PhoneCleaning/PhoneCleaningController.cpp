/*
 * Turns the letting go of tools, and later the finger's moves, into completed steps counted by the
 * base controller. Each tool handler runs when its tool is picked up or let go; on a finished
 * tool's release it fades that tool's layer, prepares what comes next and closes the step. In step
 * 7 Update polls the pointer and PushBubbles moves the bubbles, until none is left in the screen
 * area. From then on the active _final object is the mark that pushing is over.
 */
#include "minigames/care/PhoneCleaning/PhoneCleaningController.h"

#include <string>

#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/Tween.h"

namespace Games::PhoneCleaning {

namespace {
constexpr float kFadeTime = 0.5f;
constexpr float kFinalDelay = 0.5f;  // the finished look shows a moment before the step closes
}  // namespace

void PhoneCleaningController::Start() {
    CleaningController::Start();
    _camera = engine::Camera::main();
    _audioSource = GetComponent<engine::AudioSource>();
    // A missing reference is only logged here and Start goes on, so the code that uses these
    // references later has its own null checks.
    const std::pair<const char*, bool> needed[] = {{"_wetTissue", static_cast<bool>(_wetTissue)},
                                                   {"_dryTissue", static_cast<bool>(_dryTissue)},
                                                   {"_cleaningPatch", static_cast<bool>(_cleaningPatch)},
                                                   {"_dirtTexture", static_cast<bool>(_dirtTexture)},
                                                   {"_wetTexture", static_cast<bool>(_wetTexture)},
                                                   {"_furTexture", static_cast<bool>(_furTexture)},
                                                   {"_final", static_cast<bool>(_final)},
                                                   {"_collider", static_cast<bool>(_collider)},
                                                   {"main camera", static_cast<bool>(_camera)}};
    for (const auto& [name, set] : needed)
        if (!set) engine::Debug::LogError(std::string("PhoneCleaning: ") + name + " is not set", this);
    // The bubbles are the last step: a larger number could never be reached.
    if (_maxStep != kBubbleStep) {
        engine::Debug::LogError("PhoneCleaning: _maxStep " + std::to_string(_maxStep) + " is not 7; 7 used",
                                this);
        _maxStep = kBubbleStep;
    }
}

void PhoneCleaningController::OnEnable() {
    CleaningController::OnEnable();
    // Every Add here has its Remove in OnDisable; a handler left out there would be added again at
    // the next enable and close two steps for one release.
    if (auto* t = _wetTissue.get()) t->onSelected.Add(this, &PhoneCleaningController::OnWetTissueSelected);
    if (auto* t = _dryTissue.get()) t->onSelected.Add(this, &PhoneCleaningController::OnDryTissueSelected);
    if (auto* t = _cleaningPatch.get())
        t->onSelected.Add(this, &PhoneCleaningController::OnCleaningPatchSelected);
}

void PhoneCleaningController::OnDisable() {
    CleaningController::OnDisable();
    if (auto* t = _wetTissue.get()) t->onSelected.Remove(this, &PhoneCleaningController::OnWetTissueSelected);
    if (auto* t = _dryTissue.get()) t->onSelected.Remove(this, &PhoneCleaningController::OnDryTissueSelected);
    if (auto* t = _cleaningPatch.get())
        t->onSelected.Remove(this, &PhoneCleaningController::OnCleaningPatchSelected);
}

// The tools stay wherever they are let go.
void PhoneCleaningController::OnWetTissueSelected(bool isSelected) {
    // The event comes with true on picking up and false on letting go. Only a release with the
    // wiping done counts; let go too early, the tool closes nothing and the step stays.
    if (isSelected || !_wetTissue->IsCompleted()) return;
    if (auto* dirt = _dirtTexture.get()) dirt->Fade(kFadeTime, 0.0f);
    if (auto* wet = _wetTexture.get()) wet->FillTexture();
    HandleStepCompleted();
}

void PhoneCleaningController::OnDryTissueSelected(bool isSelected) {
    if (isSelected || !_dryTissue->IsCompleted()) return;
    if (auto* wet = _wetTexture.get()) wet->Fade(kFadeTime, 0.0f);
    if (auto* fur = _furTexture.get()) fur->FillTexture();
    HandleStepCompleted();
}

void PhoneCleaningController::OnCleaningPatchSelected(bool isSelected) {
    if (isSelected || !_cleaningPatch->IsCompleted()) return;
    if (auto* fur = _furTexture.get()) fur->Fade(kFadeTime, 0.0f);
    if (auto* hand = _catHand.get()) hand->SetActive(true);
    HandleStepCompleted();
}

void PhoneCleaningController::Update() {
    CleaningController::Update();
    engine::GameObject* final = _final.get();
    // The step is still 7 during the delay before the last completion, so the step alone can't end
    // the pushing. Without the check on _final, a further push in that time would schedule a
    // second completion.
    if (CurrentStep() != kBubbleStep || !final || final->activeSelf()) return;
    if (engine::Input::GetMouseButtonDown(0)) {
        // Both points start at the press, so the distance from the last drag's end is not taken
        // for a move.
        _previous = _current = engine::Input::mousePosition();
    } else if (engine::Input::GetMouseButton(0)) {
        _current = engine::Input::mousePosition();
        engine::Vector3 move = _current - _previous;
        if (move.x != 0 || move.y != 0) {
            _previous = _current;
            PushBubbles(move);
        }
    }
}

// Takes only the direction from the finger; the speed is _pushSpeed. A move of (30, 40) pixels
// gives the direction (0.6, 0.8), and at speed 3 a frame of 0.02 s shifts each bubble by (0.036,
// 0.048) units.
void PhoneCleaningController::PushBubbles(engine::Vector3 move) {
    engine::Camera* camera = _camera.get();
    engine::BoxCollider2D* area = _collider.get();
    if (!camera || !area) return;
    engine::Vector3 at = camera->ScreenToWorldPoint(_current);
    engine::Physics2D::OverlapCircleAll({at.x, at.y}, _checkSize, _bubbleLayer, _pushed);
    if (_pushed.empty()) return;
    // Played only when silent, otherwise the clip would start over in every frame of a push.
    if (engine::AudioSource* source = _audioSource.get(); source && !source->isPlaying()) source->Play();
    engine::Vector3 direction = move.magnitude() < 0.00001f ? engine::Vector3::zero() : move.normalized();
    engine::Vector3 step = direction * (_pushSpeed * engine::Time::deltaTime());
    for (engine::Collider2D* bubble : _pushed) {
        engine::Transform* t = bubble->transform();
        t->SetPosition(t->position() + step);
    }
    engine::Vector3 c = area->transform()->position();
    // One bubble still touching the box is enough to go on. The box is turned by 90 degrees, which
    // swaps the width and height of an area that is not square.
    if (engine::Physics2D::OverlapBox({c.x, c.y}, area->size(), 90.0f, _bubbleLayer)) return;
    _final->SetActive(true);
    engine::DelayedCall(kFinalDelay, [this] { HandleStepCompleted(); }).SetTarget(this);
}

}  // namespace Games::PhoneCleaning
