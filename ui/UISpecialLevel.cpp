#include "ui/UISpecialLevel.h"

#include "core/DataManager.h"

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
    if (_requiredAmountText) _requiredAmountText->text = engine::Format("{0}    to unlock", RequiredAmount);
}
