/*
 * Swaps the bud's sprite: Activate starts a coroutine that shows the dirt after half a second, and
 * Deactivate stops it and restores the clean tip after a completed use.
 */
#include "minigames/care/CleanEar/CottonBudClean.h"

using namespace engine;

namespace Games::CleanEar {

void CottonBudClean::Awake() {
    CleaningTool::Awake();
    _renderer = GetComponent<SpriteRenderer>();
}

void CottonBudClean::Show(size_t index) {
    SpriteRenderer* r = _renderer.get();
    if (r && index < _dirtSprites.size() && _dirtSprites[index]) r->sprite = _dirtSprites[index];
}

void CottonBudClean::Activate() {
    CleaningTool::Activate();
    if (IsActiveStep(_currentStep)) {
        StopCoroutine(_updateVisualCO);
        _updateVisualCO = StartCoroutine(IEUpdateVisual());
    }
}

Routine CottonBudClean::IEUpdateVisual() {
    co_await WaitForSeconds(0.5f);
    for (;;) {
        // Progress falls as the bud wipes, so 80 means a fifth is gone. Step 3 shows sprite 1,
        // otherwise sprite 2.
        if (Progress() <= 80.0f) Show(_currentStep == kOuterDirtStep ? 1 : 2);
        co_await WaitForNextFrame();
    }
}

void CottonBudClean::Deactivate() {
    CleaningTool::Deactivate();
    StopCoroutine(_updateVisualCO);
    if (IsCompleted()) Show(0);
}

}  // namespace Games::CleanEar
