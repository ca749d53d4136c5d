#pragma once
// The home panel and the paged selector as placeholder widgets, with their page templates and cards,
// wired as a scene would wire them. Both come back active and fill their pages when they start.
#include "engine/core/Core.h"
#include "ui/HomePanel.h"
#include "ui/SelectLevelPanel.h"

namespace LevelCardWidgets {

// The card colours, for tests that look at a rendered screen.
inline const engine::Color kCardColor{1.0f, 0.97f, 0.9f, 1};
inline const engine::Color kSpecialCardColor{0.72f, 0.55f, 0.95f, 1};
inline const engine::Color kPlayColor{0.35f, 0.75f, 0.4f, 1};
inline const engine::Color kUnlockColor{0.55f, 0.55f, 0.6f, 1};
inline const engine::Color kStarColor{1.0f, 0.82f, 0.2f, 1};
inline const engine::Color kMissingStarColor{0.85f, 0.8f, 0.72f, 1};

// A full-screen home panel under `parent` (a 1080 x 1920 canvas): a top bar with the star total and the
// settings button, the vertical scroll of pages, and the scroll-to-top button.
HomePanel* CreateHomePanel(engine::Transform* parent, SettingPopup* settingPopup,
                           UnlockNormalLevelPopup* unlockPopup);
// A full-screen paged selector with its page indicators and the coming-soon sign.
SelectLevelPanel* CreateSelectLevelPanel(engine::Transform* parent, SettingPopup* settingPopup,
                                         UnlockLevelPopup* unlockPopup);

}  // namespace LevelCardWidgets
