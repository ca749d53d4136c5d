#include "minigames/cooking-and-puzzles/LetterPuzzle/Letter.h"

#include <algorithm>
#include <string>

#include "engine/core/Random.h"
#include "engine/input/FingerSelectable.h"
#include "engine/tween/TransformTweens.h"
#include "kit/SceneValue.h"

namespace Games::LetterPuzzle {

using engine::Vector3;

void Letter::Start() {
    for (size_t i = 0; i < _items.size(); ++i)
        if (!_items[i])
            Games::Common::ReportBadSceneValue(this, "Letter._items[" + std::to_string(i) + "] is not set");
    StartCoroutine(IEStart());
}

void Letter::SetPickable(engine::Transform* piece, bool pickable) {
    if (auto* selectable = piece->GetComponent<engine::FingerSelectable>()) selectable->SetEnabled(pickable);
}

engine::Routine Letter::IEStart() {
    // The pieces' own starts have run by the end of the first frame; only then are they taken in.
    co_await engine::WaitForEndOfFrame();
    for (const auto& piece : _items)
        if (engine::Transform* t = piece.get()) {
            t->SetParent(transform(), true);
            SetPickable(t, false);
        }
    Show();
}

void Letter::Show() {
    _slide.Kill();
    _slide = engine::DOLocalMove(transform(), _showPos, _showSpeed).SetTarget(this).OnComplete([this] {
        StartCoroutine(IEOpen());
    });
}

void Letter::Hide() {
    _slide.Kill();
    _slide = engine::DOLocalMove(transform(), _hidePos, _hideSpeed).SetTarget(this).OnComplete([this] {
        gameObject()->SetActive(false);
    });
}

engine::Routine Letter::IEOpen() {
    if (auto* flap = _closeObj.get()) flap->SetActive(false);
    engine::Transform* table = transform()->parent();
    bool first = true;
    for (const auto& piece : _items) {
        engine::Transform* t = piece.get();
        if (!t) continue;
        t->SetParent(table, true);
        engine::Tween move;
        if (first) {
            move = engine::DOMove(t, _rootPos, kPieceMove);
        } else {
            // A point in the lower half of the circle is lifted onto the table's line.
            engine::Vector2 u = engine::Random::insideUnitCircle();
            Vector3 to{kScatterRadius * u.x, std::max(0.0f, kScatterRadius * u.y), 0};
            move = engine::DOLocalMove(t, to, kPieceMove);
        }
        engine::Ref<engine::Transform> ref(t);
        move.SetTarget(t).OnComplete([ref] {
            if (engine::Transform* landed = ref.get()) SetPickable(landed, true);
        });
        // The second piece leaves with the first; each later one a moment after the one before.
        if (!first) co_await engine::WaitForSeconds(kPieceGap);
        first = false;
    }
    Hide();
}

}  // namespace Games::LetterPuzzle
