#pragma once
// The result dialog that closes every level: the capture, the stars of the visit, the first-time sticker
// reward, and continue (next level, or Home before a special level's star threshold), replay and home.
#include <memory>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/BasePopup.h"
#include "ui/UIMessage.h"

struct LevelSO;

class LevelCompletePopup : public BasePopup {
public:
    // Set in the scene
    engine::Ref<engine::Button> _homeButton;
    engine::Ref<engine::Button> _replayButton;
    engine::Ref<engine::Button> _continueButton;
    engine::Ref<engine::RawImage> _captureRawImage;
    std::vector<engine::Ref<engine::GameObject>> _stars;
    engine::Ref<engine::RectTransform> _bottomBar;
    engine::Ref<engine::RectTransform> _stickerBar;
    engine::Ref<UIMessage> _messageUI;

    // Opens the popup for the level just finished; takes over the capture texture.
    void Init(const LevelSO* level, std::shared_ptr<engine::Texture2D> texture, int star);
    void Activate() override;
    void Deactivate() override;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    const LevelSO* currentLevel() const { return _currentLevel; }
    // Where continue leads; null means the home screen.
    const LevelSO* nextLevel() const { return _nextLevel; }

private:
    void SetNextLevel();
    // Locks all three buttons; false when an earlier press already did.
    bool TakePress();
    void OnContinueClicked();
    void OnReplayClicked();
    void OnHomeClicked();
    void HandleRateHidden();

    const LevelSO* _currentLevel = nullptr;
    const LevelSO* _nextLevel = nullptr;
    std::shared_ptr<engine::Texture2D> _capture;
    engine::Tween _delayedTween;
    bool _pressed = false;
};
