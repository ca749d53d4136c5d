#pragma once
// The paged level selector: pages of eight cards on a horizontally snapping page view, with a page
// indicator each, and always one page beyond the last full one (it carries the coming-soon sign).
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/PagedScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Toggle.h"
#include "ui/BasePanel.h"

struct LevelSO;
class SettingPopup;
class UILevel;
class UnlockLevelPopup;

class SelectLevelPanel : public BasePanel {
public:
    static constexpr int kCardsPerPage = 8;

    // Set in the scene
    engine::Ref<engine::Button> _settingButton;
    engine::Ref<engine::PagedScrollView> _scrollSnap;
    engine::Ref<engine::RectTransform> _comingSoonRect;
    engine::Template _pagePrefab;
    engine::Template _togglePrefab;
    engine::Ref<engine::ToggleGroup> _toggleGroup;
    engine::Ref<SettingPopup> _settingPopup;
    engine::Ref<UnlockLevelPopup> _unlockLevelPopup;

    void Activate() override;
    void Start() override;
    void OnDestroy() override;

    // The page the selector opens on for the level being played.
    static int StartPage(int currentLevel);

    const std::vector<engine::Ref<UILevel>>& levels() const { return _levels; }
    bool isReady() const { return _isReady; }

private:
    engine::Routine IEStart();
    void OnLevelSelected(const LevelSO* level, bool isUnlocked);

    std::vector<engine::Ref<UILevel>> _levels;
    bool _isReady = false;
};
