#pragma once
// Shows the player's sticker count wherever it is placed and opens the sticker panel. The count runs up
// (or down) to the new value whenever it changes while the bar is enabled.
#include "engine/core/Core.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

class UIStickerBar : public engine::Component {
public:
    static constexpr float kCountDuration = 1.0f;  // seconds of unscaled time

    // Set in the scene
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Text> _amountText;

    int currentSticker() const { return _currentSticker; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleStickerChanged(int amount);
    void OnButtonClick();
    void ShowAmount(int value);

    int _currentSticker = 0;
    engine::Tween _tween;
};
