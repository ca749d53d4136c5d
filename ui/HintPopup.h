#pragma once
// Shows the level's hint picture; the level stays paused until continue.
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/BasePopup.h"

class HintPopup : public BasePopup {
public:
    // Set in the scene
    engine::Ref<engine::Button> _continueButton;
    engine::Ref<engine::Image> _hintImage;

    void Activate() override;
    void Start() override;

private:
    void OnContinueClicked();
};
