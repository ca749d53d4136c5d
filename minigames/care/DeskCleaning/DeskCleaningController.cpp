#include "minigames/care/DeskCleaning/DeskCleaningController.h"

#include <algorithm>

#include "core/GameController.h"
#include "engine/tween/RenderTweens.h"

namespace Games::DeskCleaning {

void DeskCleaningController::OnItemSelected(bool isSelected) {
    // A new fade starts from wherever the last one had got to.
    _fadeSequence.Kill();
    _fadeSequence = engine::DOTween::Sequence().SetTarget(this);
    const float alpha = isSelected ? 1.0f : 0.0f;
    const engine::EaseType ease = isSelected ? engine::EaseType::InQuad : engine::EaseType::OutQuad;
    for (auto& shadow : _shadowRenderers)
        if (engine::SpriteRenderer* r = shadow.get())
            _fadeSequence.Join(engine::DOFade(r, alpha, 0.5f).SetEase(ease));
    if (isSelected) return;

    // The kit reports the release after the item has settled or fallen back, so it counts as it is now.
    bool allPlaced =
        std::all_of(_items.begin(), _items.end(),
                    [](const engine::Ref<Games::Common::Item>& item) { return !item || item->IsHolded(); });
    if (allPlaced) GameController::Instance()->GameWin();
}

}  // namespace Games::DeskCleaning
