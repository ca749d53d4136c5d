#pragma once
// Unlocks a locked level of the home screen by a rewarded advert. Opened with the level as its first
// data value; its hide callback hears false when the level was unlocked.
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/BasePopup.h"

struct LevelSO;

class UnlockNormalLevelPopup : public BasePopup {
public:
    // Set in the scene
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Button> _unlockButton;
    engine::Ref<engine::Image> _previewImage;
    engine::Ref<engine::Text> _levelText;
    engine::Ref<engine::Text> _descriptionText;

    void Activate() override;
    void Deactivate() override;
    void Start() override;

    const LevelSO* config() const { return _config; }

private:
    void OnUnlockClicked();
    void OnCloseClicked();

    const LevelSO* _config = nullptr;  // the level to unlock
};
