/*
 * Switches a step's object on and off and passes outcomes to its events; finishing raises the
 * hidden event before the number.
 */
#include "kit/BaseStep.h"

namespace Games::Common {

void BaseStep::Show() {
    gameObject()->SetActive(true);
}

void BaseStep::Hide() {
    gameObject()->SetActive(false);
}

void BaseStep::OnStepCompleted() {
    onCompleted.Invoke();
}

void BaseStep::OnStepFinished() {
    _onHided.Invoke();
    onFinished.Invoke(_step);
}

void BaseStep::OnStepFailed() {
    onFailed.Invoke();
}

}  // namespace Games::Common
