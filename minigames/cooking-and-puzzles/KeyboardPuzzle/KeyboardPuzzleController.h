#pragma once
// The keyboard puzzle: the loose keys go back into their places. Once every key is in, the keyboard stops
// scrolling, centres itself while the camera zooms out to show it whole, and the keys flash one after
// another with a click each; then the level is won.
#include <memory>
#include <vector>

#include "core/LevelController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Routine.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "kit/Item.h"
#include "minigames/cooking-and-puzzles/KeyboardPuzzle/Keyboard.h"

namespace Games::KeyboardPuzzle {

class KeyboardPuzzleController : public LevelController {
public:
    // Set in the scene
    engine::Ref<Keyboard> _keyboard;
    std::vector<engine::Ref<Games::Common::Item>> _items;            // every key
    std::vector<engine::Ref<engine::SpriteRenderer>> _keyRenderers;  // in the order they flash
    std::shared_ptr<engine::AudioClip> _touchSfx;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnHolded(const Games::Common::SlotData& slot);
    engine::Routine IETouch();

    std::vector<int> _holdedTokens;  // one per entry of _items
    engine::Sequence _closing;
};

}  // namespace Games::KeyboardPuzzle
