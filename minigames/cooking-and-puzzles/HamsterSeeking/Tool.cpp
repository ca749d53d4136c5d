/*
 * Looks up the object's sound and animation once on waking and restarts both on each tap; either
 * may be absent, and then the other still plays.
 */
#include "minigames/cooking-and-puzzles/HamsterSeeking/Tool.h"

using namespace engine;

namespace Games::HamsterSeeking {

void Tool::Awake() {
    SelectableBehaviour::Awake();
    _audioSource = GetComponent<AudioSource>();
    _animation = GetComponent<TweenAnimation>();
}

void Tool::OnSelected(TouchController* select) {
    SelectableBehaviour::OnSelected(select);
    if (TweenAnimation* animation = _animation.get()) animation->DORestart();
    if (AudioSource* source = _audioSource.get()) source->Play();
}

}  // namespace Games::HamsterSeeking
