#pragma once
// The home screen's card: a two-digit number and a mark for the level whose sticker reward waits.
#include "ui/UILevel.h"

class UILevelNew : public UILevel {
public:
    // Set in the scene
    bool _isSpecial = false;
    engine::Ref<engine::GameObject> _notiIcon;

    bool IsSpecial() const { return _isSpecial; }

    void Awake() override;
    void Init(int level, const LevelSO* config) override;
    void ShowNotiIcon();
};
