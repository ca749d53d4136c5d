/*
 * Runs the mixing scene around the bowl's currentStep, which rises from 1 to 6. A cup or the spoon
 * let go over the bowl is accepted only if that number is among its own steps; otherwise it
 * returns to the tray. The bowl animates its contents, raises currentStep at the end and fires an
 * event, on which Step1 advances the checker and counts a task. Three pours, two mixes and the
 * spoon's completion make six tasks.
 */
#include "minigames/cooking-and-puzzles/MoonCake/Mixing.h"

#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "minigames/cooking-and-puzzles/MoonCake/MoonCakeController.h"

using namespace engine;

namespace Games::MoonCake {

int FirstStep(const Common::Tool& tool) {
    // A cup without steps gets 0, which a bowl starting at 1 and only counting up does not reach,
    // so it cannot pour.
    return tool._activeSteps.empty() ? 0 : tool._activeSteps.front();
}

void Bowl::OnPour(int step, float duration) {
    // Steps 3 and 5 belong to the spoon. They give -1 here, and the call ends without raising
    // currentStep.
    int index = step == 1 ? 0 : step == 2 ? 1 : step == 4 ? 3 : -1;
    SpriteRenderer* water = index >= 0 ? _waterRenderers[static_cast<size_t>(index)].get() : nullptr;
    if (!water) return;
    water->gameObject()->SetActive(true);
    DOScale(water->transform(), step == 1 ? 1.0f : 1.5f, duration)
        .SetEase(EaseType::InQuad)
        .SetTarget(this)
        .OnComplete([this] {
            // Raised only when the pour has ended, so a cup meant for the next step is still
            // refused while this one runs.
            ++currentStep;
            onPourCompleted.Invoke();
        });
}

void Bowl::OnMix(int step, float duration) {
    auto fade = [duration](const Ref<SpriteRenderer>& r, float to) {
        SpriteRenderer* renderer = r.get();
        if (!renderer) return Tween();
        renderer->gameObject()->SetActive(true);
        return DOFade(renderer, to, duration);
    };
    // Step 3 turns looks 0 and 1 into 2, and step 5 turns looks 2 and 3 into 4. Only the incoming
    // fade carries the completion, so a mix counts once.
    bool first = step == 3;
    fade(_waterRenderers[first ? 0 : 2], 0);
    fade(_waterRenderers[first ? 1 : 3], 0);
    fade(_waterRenderers[first ? 2 : 4], 1).SetTarget(this).OnComplete([this] {
        ++currentStep;
        onMixCompleted.Invoke();
    });
}

void Cup::Awake() {
    DraggableTool::Awake();
    _audioSource = GetComponent<AudioSource>();
}

void Cup::OnDeselected() {
    Bowl* bowl = nullptr;
    if (!_isStepFailed)
        if (Transform* point = _checkPoint.get()) bowl = ProbeAt<Bowl>(point->position(), _layerCheck);
    // The cup has to match the bowl exactly: one with step 4 is turned away while the bowl stands
    // at 2.
    if (!bowl || bowl->currentStep != FirstStep(*this)) {
        DraggableTool::OnDeselected();
        OnBack(true);
        return;
    }
    SetInteractable(false);
    Ref<Bowl> target(bowl);
    Transform* pour = bowl->pourPoint.get();
    Vector3 at = pour ? pour->position() : bowl->transform()->position();
    _sequence.Kill();
    _sequence = DOTween::Sequence().SetTarget(this);
    _sequence.Append(DOMove(transform(), at, 0.5f)).AppendCallback([this, target] {
        if (AudioSource* audio = _audioSource.get()) audio->Play();
        if (GameObject* effect = _pourEffect.get()) effect->SetActive(true);
        if (Bowl* b = target.get()) b->OnPour(FirstStep(*this), _pourDur);
    });
    // Shrinking the liquid and the plain wait last equally long, so the cup stays over the bowl
    // for the whole pour either way.
    if (Transform* mask = _mask.get())
        _sequence.Append(DOScale(mask, 0.1f, _pourDur).SetEase(EaseType::InQuad));
    else
        _sequence.AppendInterval(_pourDur);
    _sequence.OnComplete([this] {
        if (AudioSource* audio = _audioSource.get()) audio->Stop();
        for (GameObject* go : {_water.get(), _pourEffect.get(), _mask ? _mask->gameObject() : nullptr})
            if (go) go->SetActive(false);
        // The base class hears of the release only now, after the pour, not when the finger
        // lifted.
        DraggableTool::OnDeselected();
        OnBack(false);  // a cup pours once
    });
}

void Spoon::Awake() {
    DraggableTool::Awake();
    _audioSource = GetComponent<AudioSource>();
}

void Spoon::OnDeselected(TouchController* select) {
    Bowl* bowl = nullptr;
    if (!_isStepFailed)
        if (Transform* point = _checkPoint.get()) bowl = ProbeAt<Bowl>(point->position(), _layerCheck);
    if (!bowl || !IsActiveStep(bowl->currentStep)) {
        DraggableTool::OnDeselected(select);
        OnBack(true);
        return;
    }
    _sequence.Kill();
    SetInteractable(false);
    Transform* t = transform();
    // The stroke starts at the right; five yoyo legs of 0.3 seconds (1.5 / 5) end at the left,
    // tilted by -15 degrees, which is why the angle is reset at the end.
    t->SetLocalPosition({2, -3, 0});
    t->SetLocalEulerAngles({0, 0, 15});
    if (AudioSource* audio = _audioSource.get()) audio->Play();
    Ref<Bowl> target(bowl);
    bowl->OnMix(_currentStep, _mixDuration);
    // Five strokes back and forth over the same time as the bowl's mix, which was started first.
    float leg = _mixDuration / 5.0f;
    _sequence = DOTween::Sequence().SetTarget(this);
    _sequence.Join(DOLocalMove(t, {-2, -3, 0}, leg).SetEase(EaseType::InOutQuad).SetLoops(5, LoopType::Yoyo))
        .Join(DOLocalRotate(t, {0, 0, -15}, leg).SetEase(EaseType::InOutQuad).SetLoops(5, LoopType::Yoyo))
        .OnComplete([this, target] {
            if (AudioSource* audio = _audioSource.get()) audio->Stop();
            transform()->SetLocalEulerAngles({0, 0, 0});
            Bowl* b = target.get();
            // After the first mix the bowl stands at 4 and the spoon returns to the tray; after
            // the second it stands at 6 and the spoon is done. This relies on the bowl having
            // raised currentStep already: reading 5 here would send the spoon back without
            // completing.
            if (b && b->currentStep < 6) {
                OnBack(true);
                return;
            }
            OnBack(false);
            onCompleted.Invoke();
        });
}

void Step1::OnEnable() {
    BaseStep::OnEnable();
    if (Bowl* bowl = _bowl.get()) {
        bowl->onPourCompleted.Add(this, &Step1::OnBowlStateChanged);
        bowl->onMixCompleted.Add(this, &Step1::OnBowlStateChanged);
    }
    if (Spoon* spoon = _spoon.get()) {
        spoon->onCompleted.Add(this, &Step1::OnSpoonCompleted);
        spoon->onSelected.Add(this, &Step1::OnSpoonSelected);
    }
}

void Step1::OnDisable() {
    if (Bowl* bowl = _bowl.get()) {
        bowl->onPourCompleted.Remove(this, &Step1::OnBowlStateChanged);
        bowl->onMixCompleted.Remove(this, &Step1::OnBowlStateChanged);
    }
    if (Spoon* spoon = _spoon.get()) {
        spoon->onCompleted.Remove(this, &Step1::OnSpoonCompleted);
        spoon->onSelected.Remove(this, &Step1::OnSpoonSelected);
    }
    BaseStep::OnDisable();
}

void Step1::OnBowlStateChanged() {
    if (FailedStepChecker* checker = _checker.get()) checker->NextStep();
    OnStepCompleted();
}

void Step1::OnSpoonSelected(bool selected) {
    if (!selected) return;
    FailedStepChecker* checker = _checker.get();
    int step = checker ? checker->Step() : 0;
    // The checker moves once per pour or mix, so its 2 and 4 go with the bowl's steps 3 and 5.
    // Picking up the spoon at any other time is a failure.
    if (step != 2 && step != 4) OnStepFailed();
}

void Step1::OnSpoonCompleted() {
    OnStepCompleted();
    AfterHalfSecond(this, [this] { OnStepFinished(); });
}

}  // namespace Games::MoonCake
