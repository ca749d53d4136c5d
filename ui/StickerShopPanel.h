#pragma once
// The sticker panel: the player's count, a floating "+N" on every gain, and the free-sticker card. While it
// is open the medium-rectangle zone is asked for, unless it was already showing.
#include <vector>

#include "engine/core/Core.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/BasePanel.h"
#include "ui/UIMessage.h"
#include "ui/UISticker.h"

class StickerShopPanel : public BasePanel {
public:
    static constexpr const char* kBackPlacement = "StickerShopPanel_Back";
    static constexpr float kFadeDuration = 0.5f;
    static constexpr float kCountDelay = 0.5f;
    static constexpr float kCountDuration = 1.0f;

    // Set in the scene
    engine::Ref<engine::Button> _backButton;
    engine::Ref<engine::Text> _stickerText;
    engine::Ref<UIMessage> _messageUI;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    std::vector<engine::Ref<UISticker>> _stickers;  // the free card first

    int current() const { return _current; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleStickerChanged(int amount);
    void OnBackClick();
    void ShowAmount(int value);

    int _current = 0;
    bool _isMrecShowed = false;
    engine::Tween _tween;
    engine::Tween _fade;
};
