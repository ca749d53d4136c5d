/*
 * Connects the level screen's buttons to sound, analytics and the popups they open, and carries
 * out the time, fade and completion requests of the level. Each click handler gives its feedback
 * first and then opens its popup. The hint goes through a rewarded advert until _isHinted is set;
 * after that a click opens the hint popup directly. A missing button or text is skipped, while a
 * missing completion popup is logged.
 */
#include "ui/GameplayPanel.h"

#include "core/AudioController.h"
#include "core/DataManager.h"
#include "engine/tween/RenderTweens.h"
#include "engine/ui/UITweens.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"

void GameplayPanel::Start() {
    BasePanel::Start();
    if (_backButton) _backButton->onClick.AddListener([this] { OnBackClicked(); }, this);
    if (_nextButton) _nextButton->onClick.AddListener([this] { OnNextClicked(); }, this);
    if (_hintButton) _hintButton->onClick.AddListener([this] { OnHintClicked(); }, this);
}

void GameplayPanel::UpdateTimeRemaining(float seconds) {
    if (_timeText) _timeText->text = engine::FormatMinutesSeconds(seconds);
}

void GameplayPanel::HideButtons() {
    engine::CanvasGroup* group = _buttonsGroup.get();
    if (!group) return;
    group->interactable = false;
    engine::DOFade(group, 0.0f, 0.5f);
}

void GameplayPanel::ShowLevelComplete(const LevelSO* level, std::shared_ptr<engine::Texture2D> texture,
                                      int star) {
    if (!_completePopup) {
        engine::Debug::LogError("The gameplay panel has no level-complete popup", this);
        return;
    }
    _completePopup->Init(level, std::move(texture), star);
}

void GameplayPanel::ButtonFeedback(const char* buttonName) {
    AudioController::Instance()->PlayEffectButton();
    AnalyticsManager::Instance()->LogEvent("Button_Click", "ButtonName", buttonName);
}

void GameplayPanel::OnBackClicked() {
    ButtonFeedback("GameplayPanel_Back");
    if (_pausePopup) _pausePopup->Show();
}

void GameplayPanel::OnNextClicked() {
    ButtonFeedback("GameplayPanel_Skip");
    if (_skipLevelPopup) _skipLevelPopup->Show();
}

void GameplayPanel::OnHintClicked() {
    ButtonFeedback("GameplayPanel_Hint");
    if (_isHinted) {
        if (_hintPopup) _hintPopup->Show();
        return;
    }
    // There may be no current level; the event is then sent with an empty name.
    const LevelSO* level = DataManager::Instance()->CurrentGame();
    AnalyticsManager::Instance()->LogEvent(
        "Use_Hint", std::vector<Parameter>{Parameter("GameName", level ? level->levelName : std::string())});
    // The callback can run after this panel is destroyed, so it holds a Ref, which then gives
    // null, instead of a bare this.
    engine::Ref<GameplayPanel> self(this);
    AdsManager::Instance()->ShowRewarded(
        [self] {
            GameplayPanel* panel = self.get();
            if (!panel) return;  // the scene moved on while the advert played
            if (panel->_hintPopup) panel->_hintPopup->Show();
            if (panel->_hintButton)
                if (auto* image = panel->_hintButton->GetComponent<engine::Image>())
                    image->sprite = panel->_hintNoAdsSprite;
            // Set nowhere but in this callback, so until it has run each click on the hint asks
            // for an advert again.
            panel->_isHinted = true;
        },
        "gameplay_click_hint");
}
