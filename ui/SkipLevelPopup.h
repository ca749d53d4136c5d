#pragma once
// Skips the level being played, paid with stickers or a rewarded advert. The level stays paused while it
// is open.
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/BasePopup.h"

class SkipLevelPopup : public BasePopup {
public:
    // Set in the scene
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Button> _skipAdsButton;
    engine::Ref<engine::Button> _skipStickerButton;
    engine::Ref<engine::Text> _requiredStickerText;
    int _stickerRequire = 0;  // the sticker price of a skip

    void Activate() override;
    void Deactivate() override;
    void Start() override;

private:
    void OnSkipAdsClicked();
    void OnSkipStickerClicked();
    void OnCloseClicked();
};
