/*
 * Changes the broth where an ingredient lands and later fades in two boiling layers. Awake gathers
 * the child renderers into one list, and OnHolded and Boil pick theirs by index, so the order of
 * the children decides which sprite changes. Start reports counts that do not fit this layout.
 */
#include "minigames/cooking-and-puzzles/HotpotParty/Hotpot.h"

#include "engine/core/Format.h"
#include "engine/tween/RenderTweens.h"
#include "kit/SceneValue.h"

namespace Games::HotpotParty {

void Hotpot::Awake() {
    ItemBox::Awake();
    for (engine::SpriteRenderer* r : GetComponentsInChildren<engine::SpriteRenderer>(true)) _renderers.emplace_back(r);
}

void Hotpot::Start() {
    ItemBox::Start();
    // One broth renderer per slot, then the two boiling layers.
    const size_t needed = _slots.size() + 2;
    // Two slots need four renderers: broths at 0 and 1, boiling layers at 2 and 3. A third slot's
    // broth would fall on the first boiling layer.
    if (_slots.size() > kFirstBoilIndex || _renderers.size() < needed)
        Games::Common::ReportBadSceneValue(
            this, engine::Format("Hotpot has {0} slots and {1} renderers; it takes at most {2} slots, their broths "
                                 "first and the two boiling layers after",
                                 static_cast<int>(_slots.size()), static_cast<int>(_renderers.size()), kFirstBoilIndex));
    if (_waterSprites.size() < _slots.size())
        Games::Common::ReportBadSceneValue(
            this, engine::Format("_waterSprites has {0} looks for {1} slots", static_cast<int>(_waterSprites.size()), static_cast<int>(_slots.size())));
}

void Hotpot::OnDestroy() {
    _boilSequence.Kill();
    ItemBox::OnDestroy();
}

void Hotpot::OnHolded(int index) {
    // An index outside either list leaves the broth as it is.
    if (index < 0 || static_cast<size_t>(index) >= _renderers.size() ||
        static_cast<size_t>(index) >= _waterSprites.size())
        return;
    if (engine::SpriteRenderer* r = _renderers[static_cast<size_t>(index)].get())
        r->sprite = _waterSprites[static_cast<size_t>(index)];
}

void Hotpot::Boil() {
    _boilSequence.Kill();
    _boilSequence = engine::DOTween::Sequence().SetTarget(this);
    // Both layers start together after 0.5 s and are fully visible at 1.5 s.
    for (size_t i = kFirstBoilIndex; i < kFirstBoilIndex + 2 && i < _renderers.size(); ++i)
        if (engine::SpriteRenderer* r = _renderers[i].get())
            _boilSequence.Insert(0.5f, engine::DOFade(r, 1, 1.0f).SetEase(engine::EaseType::InQuad));
}

}  // namespace Games::HotpotParty
