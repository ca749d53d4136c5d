#pragma once
// Placeholder builds of the level and level-choice popups: coloured shapes and labels wired as the
// popups need them. A scene calls these with its UI root (a canvas, 1080 × 1920 reference units); each
// popup comes back closed, to be opened through Show (or Init for the level-complete popup).
#include "engine/core/Core.h"

class LevelCompletePopup;
class SettingPopup;
class PausePopup;
class SkipLevelPopup;
class HintPopup;
class UnlockNormalLevelPopup;
class UnlockLevelPopup;
class UIMessage;

namespace PopupSetup {

LevelCompletePopup* CreateLevelCompletePopup(engine::Transform* parent);
SettingPopup* CreateSettingPopup(engine::Transform* parent);
PausePopup* CreatePausePopup(engine::Transform* parent);
SkipLevelPopup* CreateSkipLevelPopup(engine::Transform* parent, int stickerRequire = 10);
HintPopup* CreateHintPopup(engine::Transform* parent);
UnlockNormalLevelPopup* CreateUnlockNormalLevelPopup(engine::Transform* parent);
UnlockLevelPopup* CreateUnlockLevelPopup(engine::Transform* parent);

// The floating message of a scene's UI ("No internet connection"), hidden until shown; put it last under
// the canvas so that it draws above the panels and popups.
UIMessage* CreateFloatingMessage(engine::Transform* canvas);

}  // namespace PopupSetup
