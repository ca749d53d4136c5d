/*
 * Watches the loose keys and runs the closing sequence when the last one is in. OnEnable
 * subscribes to each key's onHolded and OnDisable undoes it by token; OnHolded checks all keys,
 * then either centres the keyboard and zooms first or goes straight to IETouch, which flashes the
 * keys and calls GameWin.
 */
#include "minigames/cooking-and-puzzles/KeyboardPuzzle/KeyboardPuzzleController.h"

#include <algorithm>

#include "core/AudioController.h"
#include "core/GameController.h"
#include "engine/render/Camera.h"
#include "engine/tween/CameraTweens.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"

namespace Games::KeyboardPuzzle {

namespace {
constexpr float kCentreTime = 0.5f;
// One direction only: with the way back, each key takes 0.2 seconds.
constexpr float kFlashTime = 0.1f;
const engine::Color kFlash{0.5f, 0.5f, 0.5f, 1};
}  // namespace

void KeyboardPuzzleController::OnEnable() {
    LevelController::OnEnable();
    // Kept parallel to _items, so a missing item leaves a 0 in its place and the later indices
    // still match.
    _holdedTokens.assign(_items.size(), 0);
    for (size_t i = 0; i < _items.size(); ++i)
        if (Games::Common::Item* item = _items[i].get())
            _holdedTokens[i] =
                item->onHolded.Add([this](const Games::Common::SlotData& s) { OnHolded(s); }, this);
}

void KeyboardPuzzleController::OnDisable() {
    LevelController::OnDisable();
    for (size_t i = 0; i < _items.size() && i < _holdedTokens.size(); ++i)
        if (Games::Common::Item* item = _items[i].get()) item->onHolded.Remove(_holdedTokens[i]);
    _holdedTokens.clear();
}

void KeyboardPuzzleController::OnHolded(const Games::Common::SlotData&) {
    bool allPlaced = std::all_of(_items.begin(), _items.end(), [](const engine::Ref<Games::Common::Item>& k) {
        return !k || k->IsHolded();
    });
    if (!allPlaced) return;
    Keyboard* keyboard = _keyboard.get();
    engine::Camera* camera = engine::Camera::main();
    // A keyboard that fits the screen has disabled itself in Start, so there is nothing to centre
    // or zoom.
    if (!keyboard || !keyboard->enabled() || !camera) {
        StartCoroutine(IETouch());
        return;
    }
    // Update also sets the position, so a continuing drag would work against the centring tween.
    keyboard->SetEnabled(false);
    // Orthographic size is half the view's height. A width of 18.6 on 1080 by 1920 pixels gives
    // 18.6 * 1920 / 1080 * 0.5, about 16.5.
    const float size = keyboard->Width() * static_cast<float>(camera->pixelHeight()) /
                       static_cast<float>(camera->pixelWidth()) * 0.5f;
    _closing.Kill();
    _closing = engine::DOTween::Sequence()
                   .Join(engine::DOLocalMoveX(keyboard->transform(), 0, kCentreTime))
                   .Join(engine::DOOrthoSize(camera, size, kCentreTime))
                   .OnComplete([this] { StartCoroutine(IETouch()); })
                   .SetTarget(this);
}

engine::Routine KeyboardPuzzleController::IETouch() {
    for (auto& key : _keyRenderers) {
        engine::SpriteRenderer* r = key.get();
        if (!r) continue;
        AudioController::Instance()->PlaySound(_touchSfx, 1.0f);
        // Waiting on the tween makes the keys flash in turn; the second yoyo loop brings back the
        // key's own colour.
        co_await engine::DOColor(r, kFlash, kFlashTime).SetLoops(2, engine::LoopType::Yoyo);
    }
    GameController::Instance()->GameWin();
}

}  // namespace Games::KeyboardPuzzle
