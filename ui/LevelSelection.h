#pragma once
// What a tap on a level card does, the same on the home screen and the paged selector: an open level
// starts through the between-screens hook, a locked one opens the unlock popup, which starts it once the
// advert has unlocked it.
#include "engine/core/Core.h"

struct LevelSO;
class BasePopup;
class SettingPopup;

namespace LevelSelection {

// Ignored while a scene load runs, so a second tap cannot start a second load.
void Select(const LevelSO* level, bool isUnlocked, BasePopup* unlockPopup, const engine::Object* context);
// Makes the level the one being played and loads its scene (the state stays as it is).
void OpenLevel(const LevelSO* level);
// The button effect, then the settings popup.
void OpenSettings(SettingPopup* popup);

}  // namespace LevelSelection
