#pragma once
// The level's on-screen layer: the time text, the back (pause), skip and hint buttons, and the popups
// they open.
#include <memory>

#include "core/ILevelPanel.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/BasePanel.h"
#include "ui/BasePopup.h"
#include "ui/LevelCompletePopup.h"

struct LevelSO;

class GameplayPanel : public BasePanel, public ILevelPanel {
public:
    // Set in the scene
    engine::Ref<engine::Button> _backButton;
    engine::Ref<engine::Button> _nextButton;
    engine::Ref<engine::Button> _hintButton;
    engine::Ref<engine::Text> _timeText;
    std::shared_ptr<engine::Sprite> _hintNoAdsSprite;
    engine::Ref<engine::CanvasGroup> _buttonsGroup;
    engine::Ref<LevelCompletePopup> _completePopup;
    // The hint, pause and skip-level popups: only opened from here.
    engine::Ref<BasePopup> _hintPopup;
    engine::Ref<BasePopup> _pausePopup;
    engine::Ref<BasePopup> _skipLevelPopup;

    void Start() override;

    // "mm:ss" of the duration, hours dropped (180 shows 03:00, 3600 shows 00:00).
    void UpdateTimeRemaining(float seconds) override;
    // Locks the buttons at once and fades them out over 0.5 s.
    void HideButtons() override;
    // Opens the level-complete popup with the level, its picture (the popup takes it over) and the stars
    // of this visit.
    void ShowLevelComplete(const LevelSO* level, std::shared_ptr<engine::Texture2D> texture,
                           int star) override;

    bool isHinted() const { return _isHinted; }

private:
    void OnBackClicked();
    void OnNextClicked();
    void OnHintClicked();
    static void ButtonFeedback(const char* buttonName);

    bool _isHinted = false;
};
