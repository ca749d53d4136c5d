#pragma once
// The home screen: the levels as a vertical scroll of pages of nine cards, the ninth of each full page a
// special level. It remembers where the player left the scroll and glides back there on the next visit.
#include <map>
#include <vector>

#include "engine/core/Core.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Selectable.h"
#include "ui/BasePanel.h"
#include "ui/ScrollViewCustom.h"

struct LevelSO;
class SettingPopup;
class UILevelNew;
class UISpecialLevel;
class UnlockNormalLevelPopup;

class HomePanel : public BasePanel {
public:
    // Set in the scene
    engine::Ref<engine::Button> _settingButton;
    engine::Ref<engine::Button> _moveScrollButton;
    engine::Ref<engine::Text> _starText;
    engine::Template _pagePrefab;                     // nine cards, the last a UISpecialLevel
    engine::Ref<engine::RectTransform> _contentRect;  // with a vertical layout group
    engine::Ref<ScrollViewCustom> _scrollRect;
    float _scrollSpeed = 3;
    bool _immediately = false;
    engine::Ref<SettingPopup> _settingPopup;
    engine::Ref<UnlockNormalLevelPopup> _unlockNormalLevelPopup;

    void Activate() override;
    void Start() override;
    void OnDestroy() override;
    void LateUpdate() override;

    const std::vector<engine::Ref<UILevelNew>>& levels() const { return _levels; }
    const std::map<const LevelSO*, engine::Ref<UISpecialLevel>>& specialLevelUIs() const {
        return _specialLevelUIs;
    }
    // The cards are in and the scroll is back where the player left it.
    bool isReady() const { return _isReady; }

private:
    engine::Routine IEStart();
    void BuildPages();
    void OnLevelSelected(const LevelSO* level, bool isUnlocked);
    void OnMoveScrollClicked();
    void OnBeginDrag(engine::Vector2 delta);
    void OnEndDrag(engine::Vector2 delta);
    void DrawPicturesInView();

    std::vector<engine::Ref<UILevelNew>> _levels;
    std::map<const LevelSO*, engine::Ref<UISpecialLevel>> _specialLevelUIs;
    engine::Tween _moveScrollTween;
    engine::Tween _delayedShowMoveBtnTween;
    float _scrollPosition = 1;
    bool _isStarted = false;
    bool _isReady = false;
    std::size_t _picturesDrawn = 0;  // of _levels
};
