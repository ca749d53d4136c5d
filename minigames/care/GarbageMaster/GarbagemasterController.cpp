/*
 * Takes the level from tidying to sweeping to the win. Each release of a piece asks whether all
 * items are in place; once they are, the dirt layer and the broom are switched on and a coroutine
 * polls the swept share. When the share reaches the threshold, the dirt fades, the broom is
 * switched off and the game is won.
 */
#include "minigames/care/GarbageMaster/GarbagemasterController.h"

#include <algorithm>

#include "core/GameController.h"
#include "engine/core/Format.h"

using namespace engine;

namespace Games::GarbageMaster {

namespace {
constexpr float kDefaultThreshold = 0.9f;
constexpr float kCheckInterval = 0.1f;
constexpr float kFadeTime = 0.5f;
}  // namespace

void GarbagemasterController::Start() {
    PuzzleController::Start();
    // Written as a negated range so that NaN, which fails any comparison, also falls back to the
    // default.
    if (!(_cleanThreshold > 0.0f && _cleanThreshold <= 1.0f)) {
        Debug::LogError(Format("GarbageMaster: _cleanThreshold {0} is out of range (0, 1]; using {1}",
                               _cleanThreshold, kDefaultThreshold),
                        this);
        _cleanThreshold = kDefaultThreshold;
    }
    if (!sweepTool) Debug::LogError("GarbageMaster: sweepTool is not set; the floor cannot be swept", this);
    if (!_dirtTex || !_dirtCounter)
        Debug::LogError("GarbageMaster: _dirtTex or _dirtCounter is not set; the floor cannot be swept",
                        this);
    SetDirtEnabled(false);
}

void GarbagemasterController::SetDirtEnabled(bool enabled) {
    ::PaintableTexture* dirt = _dirtTex.get();
    if (!dirt) return;
    dirt->SetEnabled(enabled);
    if (engine::PaintableTexture* layer = dirt->Paintable()) {
        // Made now, so the dirt shows on the floor while the layer is still switched off.
        layer->Activate();
        layer->SetEnabled(enabled);
    }
}

bool GarbagemasterController::CheckAllItemHolded() const {
    // An unset reference counts as put away, so it cannot block the level.
    return std::all_of(_items.begin(), _items.end(),
                       [](const Ref<Common::Item>& item) { return !item || item->IsHolded(); });
}

void GarbagemasterController::OnItemSelected(bool isSelected) {
    // Nothing is won here: the sweeping comes first.
    if (isSelected || _isCleaningStep) return;
    if (CheckAllItemHolded()) SwitchToCleanStep();
}

void GarbagemasterController::SwitchToCleanStep() {
    SetDirtEnabled(true);
    _isCleaningStep = true;
    if (SweepTool* broom = sweepTool.get()) broom->Active();
    StartCoroutine(IE_CheckWin());
}

Routine GarbagemasterController::IE_CheckWin() {
    for (;;) {
        // Fetched anew each round; if the counter is gone, the polling ends without a win.
        ChangeCounter* counter = _dirtCounter.get();
        if (!counter) co_return;
        if (counter->Ratio() >= _cleanThreshold) break;
        co_await WaitForSeconds(kCheckInterval);
    }
    if (::PaintableTexture* dirt = _dirtTex.get()) dirt->Fade(kFadeTime, 0.0f);
    if (SweepTool* broom = sweepTool.get()) broom->Deactive();
    GameController::Instance()->GameWin();
}

}  // namespace Games::GarbageMaster
