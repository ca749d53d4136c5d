#include "ui/UISpecialLevel.h"

#include "core/DataManager.h"
#include "engine/render/Font.h"

void UISpecialLevel::Init(int level, const LevelSO* config) {
    UILevelNew::Init(level, config);
    DataManager* data = DataManager::Instance();
    // The last level reads the threshold of the page after its own, as the level flow does.
    const int index = level == data->MaxLevel() ? level / 9 : level / 9 - 1;
    if (index < 0 || static_cast<std::size_t>(index) >= data->RequiredSpecials.size()) {
        // A list longer than the thresholds reach (the level list is kept within them).
        engine::Debug::LogError(engine::Format("No star threshold for the special level {0}", level), this);
        return;
    }
    RequiredAmount = data->RequiredSpecials[static_cast<std::size_t>(index)];
    engine::Text* text = _requiredAmountText.get();
    if (!text) return;
    text->text = engine::Format("{0}    to unlock", RequiredAmount);
    PlaceStarInTheGap(*text);
}

// The text is centred: the gap's middle lies past the number and two of the four spaces.
void UISpecialLevel::PlaceStarInTheGap(const engine::Text& text) {
    engine::RectTransform* icon = _requiredStarIcon.get();
    if (!icon) return;
    auto whole = engine::Fonts::RenderText(text.text, text.fontSize);
    auto lead = engine::Fonts::RenderText(std::to_string(RequiredAmount) + "  ", text.fontSize);
    if (!whole || !lead) return;
    const float x = -whole->width() * 0.5f + static_cast<float>(lead->width());
    engine::Vector2 at = text.rectTransform()->anchoredPosition();
    icon->SetAnchoredPosition({at.x + x, at.y});
}
