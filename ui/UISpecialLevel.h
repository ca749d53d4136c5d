#pragma once
// The last card of a full home page: a special level, with the star total it asks for.
#include "ui/UILevelNew.h"

class UISpecialLevel : public UILevelNew {
public:
    // Set in the scene
    engine::Ref<engine::Text> _requiredAmountText;
    engine::Ref<engine::RectTransform> _requiredStarIcon;  // a star in the gap the text leaves after the number

    int RequiredAmount = 0;

    void Init(int level, const LevelSO* config) override;

private:
    void PlaceStarInTheGap(const engine::Text& text);
};
