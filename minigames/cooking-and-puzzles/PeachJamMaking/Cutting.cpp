/*
 * Takes a peach through Placed, Peeled and Cutted, one step per use of the knife. The board marks
 * a peach as placed when it holds it; the knife, let go over such a peach, plays its stroke and
 * then calls Peel or Cut by the peach's state. Cutting destroys the peach and sets the board's
 * count, which keeps the next peach off until it is back to zero.
 */
#include "minigames/cooking-and-puzzles/PeachJamMaking/Cutting.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "kit/DragTranslate.h"
#include "minigames/cooking-and-puzzles/PeachJamMaking/Washing.h"

using namespace engine;

namespace Games::PeachJamMaking {

namespace {
constexpr float kFlyTime = 0.7f;
constexpr float kFadeTime = 1.0f;
}  // namespace

void CleanedPeach::Start() {
    Item::Start();
    // Taken at the start, before the board can hold the peach, because the cut pieces are later
    // put back under this parent.
    _startParent = transform()->parent();
}

void CleanedPeach::OnPlaced(Board* board) {
    _state = State::Placed;
    _board = board;
    EnableSelectable(false, false);
}

void CleanedPeach::Peel() {
    _state = State::Peeled;
    if (SpriteRenderer* own = GetComponent<SpriteRenderer>()) own->SetEnabled(false);
    Board* board = _board.get();
    for (size_t i = 0; i < _covers.size(); ++i) {
        SpriteRenderer* cover = _covers[i].get();
        if (!cover) continue;
        Transform* t = cover->transform();
        if (board) t->SetParent(board->transform(), true);
        cover->gameObject()->SetActive(true);
        // Cover i flies to cover point i. A cover without a matching point stays where it is and
        // just fades.
        if (board && i < board->coverPoints.size() && board->coverPoints[i])
            DOLocalMove(t, board->coverPoints[i]->localPosition(), kFlyTime);
        // The fade outlives this call, so the callback looks the cover up again before touching
        // it.
        Ref<SpriteRenderer> ref(cover);
        DOFade(cover, 0.0f, kFadeTime).SetEase(EaseType::InQuad).OnComplete([ref] {
            if (SpriteRenderer* c = ref.get()) c->gameObject()->SetActive(false);
        });
    }
}

void CleanedPeach::Cut() {
    _state = State::Cutted;
    Board* board = _board.get();
    // The count is set before the pieces are shown, so the board is already closed when the first
    // can be taken.
    if (board) board->AddPeaches();
    for (const auto& piece : _items)
        if (GameObject* go = piece.get()) {
            // The pieces must move out from under the peach, which is destroyed at the end of this
            // method.
            go->transform()->SetParent(_startParent.get(), true);
            go->SetActive(true);
        }
    if (SpriteRenderer* seed = _seed.get()) {
        Transform* t = seed->transform();
        if (board) t->SetParent(board->transform(), true);
        seed->gameObject()->SetActive(true);
        Ref<SpriteRenderer> ref(seed);
        Sequence s = DOTween::Sequence().AppendInterval(0.5f);
        if (board && board->seedPoint) {
            // With a seed point, flight and turn run from 0.5 to 1.2 seconds and the fade from 0.5
            // to 1.5, so the seed is still fading when it lands.
            s.Append(DOLocalMove(t, board->seedPoint->localPosition(), kFlyTime))
                .Join(DOLocalRotate(t, board->seedPoint->localEulerAngles(), kFlyTime));
        }
        s.Join(DOFade(seed, 0.0f, kFadeTime).SetEase(EaseType::InQuad)).OnComplete([ref] {
            if (SpriteRenderer* sd = ref.get()) sd->gameObject()->SetActive(false);
        });
    }
    if (board) board->RemoveItem(this);
    Destroy(gameObject());
}

bool Board::TryAddItem(Common::Item* item, Common::SlotData*& slotData) {
    // After a cut the count is 2, so peaches are refused until RemovePeaches has run twice. The
    // slot is cleared so the caller gets none.
    if (_count > 0) {
        slotData = nullptr;
        return false;
    }
    return ItemBox::TryAddItem(item, slotData);
}

void Board::OnHolded(int index) {
    // The peach learns its board first, so it is already Placed when ItemBox goes on with the
    // hold.
    if (auto* peach = dynamic_cast<CleanedPeach*>(ItemIn(*this, index))) peach->OnPlaced(this);
    ItemBox::OnHolded(index);
}

void Knife::Start() {
    DraggableTool::Start();
}

void Knife::OnDeselected() {
    Vector3 p = transform()->position();
    Collider2D* own = _collider.get();
    Vector2 size{1, 1};
    if (auto* box = dynamic_cast<BoxCollider2D*>(own)) size = box->size();
    CleanedPeach* peach = nullptr;
    for (Collider2D* hit : Physics2D::OverlapBoxAll({p.x, p.y}, size, 0, _peachLayer))
        if (auto* c = hit->GetComponent<CleanedPeach>(); c && c->CurrentState() != CleanedPeach::State::None) {
            peach = c;
            break;
        }
    if (!peach) {
        Release();
        return;
    }
    SetInteractable(false);
    // The stroke stretches the knife to 1.2 in height; the scale saved here is put back before it
    // is released.
    const Vector3 scale = transform()->localScale();
    Ref<CleanedPeach> target(peach);
    _sequence.Kill();
    _cutSequence.Kill();
    _cutSequence = DOTween::Sequence()
                       .Append(DOMove(transform(), peach->transform()->position(), 0.3f))
                       .AppendCallback([this] { Common::PlayKitSound(_dropSfx); })
                       .Append(DOScaleY(transform(), 1.2f, 0.3f))
                       .OnComplete([this, target, scale] {
                           // The state is read at the end of the stroke, 0.6 seconds after the
                           // release, and the peach may be gone by then. The else keeps one stroke
                           // from peeling and cutting at once.
                           if (CleanedPeach* c = target.get()) {
                               if (c->CurrentState() == CleanedPeach::State::Placed)
                                   c->Peel();
                               else if (c->CurrentState() == CleanedPeach::State::Peeled)
                                   c->Cut();
                           }
                           transform()->SetLocalScale(scale);
                           Release();
                       })
                       .SetTarget(this);
}

// Does the base class's part of the release, which OnDeselected holds back until the miss is known
// or the stroke is over.
void Knife::Release() {
    DraggableTool::OnDeselected();
    OnBack(true);
}

}  // namespace Games::PeachJamMaking
