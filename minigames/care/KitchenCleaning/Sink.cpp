/*
 * Opens and closes the tap with two tween sequences that share one handle, so starting either cuts
 * the other short. Toggle flips the flag at once, but the washing coroutine starts only when the
 * opening sequence completes, and it stops as soon as closing begins. The coroutine finds dishes
 * by a physics query each frame, so the sink keeps no list of them.
 */
#include "minigames/care/KitchenCleaning/Sink.h"

#include <vector>

#include "core/AudioController.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "minigames/care/KitchenCleaning/DishItem.h"

using namespace engine;

namespace Games::KitchenCleaning {

void Sink::Start() {
    Component::Start();
    if (Transform* water = _waterTf.get()) _waterRenderer = water->GetComponent<SpriteRenderer>();
    _audioSource = GetComponent<AudioSource>();
}

void Sink::Toggle() {
    AudioController::Instance()->PlaySound(_clickSfx, 1.0f);
    if (_isOn)
        TurnOff();
    else
        TurnOn();
}

void Sink::TurnOn() {
    _isOn = true;
    // Drops a closing still in progress, along with its callback that would stop the sound.
    _sequence.Kill();
    _sequence = DOTween::Sequence().SetTarget(this);
    if (Transform* mask = _waterMask.get()) _sequence.Append(DOScaleY(mask, 1.0f, 0.5f));
    _sequence.AppendCallback([this] {
        if (GameObject* fx = _waterEffect.get()) fx->SetActive(true);
        if (AudioSource* source = _audioSource.get()) source->Play();
    });
    if (Transform* water = _waterTf.get()) {
        // Inserted at 0.3 s and lasting 0.5 s, these end at 0.8 s, after the mask's 0.5 s, so
        // washing starts about 0.8 s after the tap.
        _sequence.Insert(0.3f, DOScale(water, 1.0f, 0.5f)).Insert(0.3f, DOLocalMoveY(water, -0.17f, 0.5f));
        if (SpriteRenderer* r = _waterRenderer.get()) _sequence.Insert(0.3f, DOFade(r, 1.0f, 0.5f));
    }
    _sequence.OnComplete([this] {
        StopCoroutine(_washCO);
        _washCO = StartCoroutine(IEWash());
    });
}

void Sink::TurnOff() {
    StopCoroutine(_washCO);
    _isOn = false;
    _sequence.Kill();
    if (GameObject* fx = _waterEffect.get()) fx->SetActive(false);
    _sequence = DOTween::Sequence().SetTarget(this);
    if (Transform* mask = _waterMask.get()) _sequence.Append(DOScaleY(mask, 0.0f, 0.5f));
    if (Transform* water = _waterTf.get()) {
        _sequence.Insert(0.3f, DOScale(water, 0.85f, 0.5f)).Insert(0.3f, DOLocalMoveY(water, -0.3f, 0.5f));
        if (SpriteRenderer* r = _waterRenderer.get()) _sequence.Insert(0.3f, DOFade(r, 0.0f, 0.5f));
    }
    _sequence.OnComplete([this] {
        if (AudioSource* source = _audioSource.get()) source->Stop();
    });
}

Routine Sink::IEWash() {
    std::vector<Collider2D*> hits;
    for (;;) {
        if (Transform* point = _washPoint.get()) {
            Vector3 p = point->position();
            Physics2D::OverlapCircleAll({p.x, p.y}, _washSize, _washLayer, hits);
            // The collider may sit on a child of the dish. OnWash runs once per collider hit, so
            // two colliders on one dish would count twice a frame.
            for (Collider2D* hit : hits)
                if (auto* dish = hit->GetComponentInParent<DishItem>()) dish->OnWash();
        }
        co_await WaitForNextFrame{};
    }
}

}  // namespace Games::KitchenCleaning
