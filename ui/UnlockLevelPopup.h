#pragma once
// Unlocks a locked level of the paged selector by a rewarded advert. Opened with the level as its first
// data value; its hide callback hears false when the level was unlocked.
#include "engine/ui/Selectable.h"
#include "ui/BasePopup.h"

class UnlockLevelPopup : public BasePopup {
public:
    // Set in the scene
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Button> _unlockButton;

    void Activate() override;
    void Deactivate() override;
    void Start() override;

private:
    void OnUnlockClicked();
    void OnCloseClicked();
};
