/*
 * Plays the dough scene from rolling to pressing. A tool let go over the dough, or the mould
 * dragged onto a piece, runs a tween whose callbacks change the looks; the events fired along the
 * way reach Step2, which counts each task and half a second later brings in what comes next. A
 * piece takes one filling and then moves on one look per wrap: two taps, then the mould. Step2
 * adds its listeners when enabled and removes the same ones when disabled, so no task is counted
 * twice.
 */
#include "minigames/cooking-and-puzzles/MoonCake/Dough.h"

#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "minigames/cooking-and-puzzles/MoonCake/Mixing.h"
#include "minigames/cooking-and-puzzles/MoonCake/MoonCakeController.h"

using namespace engine;

namespace Games::MoonCake {

namespace {

void ShowObject(const Ref<SpriteRenderer>& r, bool show) {
    if (SpriteRenderer* renderer = r.get()) renderer->gameObject()->SetActive(show);
}

Vector3 PositionOf(const Ref<Transform>& t) {
    Transform* p = t.get();
    return p ? p->position() : Vector3{};
}

}  // namespace

// Step 0 comes after the third stroke and widens the ball; step 1 comes after the sixth and
// crossfades the ball into the sheet, which has to be activated before its fade can be seen.
void MixedFlour::OnRolled(int step) {
    SpriteRenderer* before = _renderers[0].get();
    if (!before) return;
    if (step == 0) {
        DOScaleX(before->transform(), 1.5f, 0.5f);
    } else if (step == 1) {
        DOFade(before, 0, 0.5f);
        if (SpriteRenderer* after = _renderers[1].get()) {
            after->gameObject()->SetActive(true);
            DOFade(after, 1, 0.5f);
        }
    }
}

// Three cuts give four pieces: the first two show one quarter each and the third shows the last
// two. The sheet goes at the first cut, and the cut line is on from the first cut to the third.
void MixedFlour::OnCutted(int step) {
    SpriteRenderer* line = _renderers[6].get();
    switch (step) {
        case 0:
            if (SpriteRenderer* r = _renderers[1].get()) r->SetEnabled(false);
            ShowObject(_renderers[2], true);
            if (line) line->SetEnabled(true);
            break;
        case 1:
            ShowObject(_renderers[3], true);
            if (line) line->transform()->SetLocalScale({0.68f, 1, 1});
            break;
        case 2:
            ShowObject(_renderers[4], true);
            ShowObject(_renderers[5], true);
            if (line) line->SetEnabled(false);
            break;
        default:
            break;
    }
}

void MixedFlour::OnHide() {
    DOLocalMoveX(transform(), -15, 0.5f);
}

void RollingPin::Awake() {
    DraggableTool::Awake();
    _audioSource = GetComponent<AudioSource>();
}

void RollingPin::OnDeselected(TouchController* select) {
    // A failed step is treated like a miss: no dough is looked for, and the pin returns to the
    // tray.
    MixedFlour* flour = _isStepFailed ? nullptr : ProbeAt<MixedFlour>(transform()->position(), _layerCheck);
    if (!flour) {
        DraggableTool::OnDeselected(select);
        OnBack(true);
        return;
    }
    _sequence.Kill();
    SetInteractable(false);
    Transform* t = transform();
    t->SetLocalEulerAngles({0, 0, 90});
    t->SetPosition(PositionOf(flour->left));
    if (AudioSource* audio = _audioSource.get()) audio->Play();
    // The callbacks run later, so they reach the dough through a Ref and skip it if it is gone by
    // then.
    Ref<MixedFlour> target(flour);
    // Six strokes, left to right and back; the dough changes after the third and the sixth.
    _sequence = DOTween::Sequence().SetTarget(this);
    for (int leg = 1; leg <= 6; ++leg) {
        // Odd strokes go right and even ones left, starting from the left point set above. Stroke
        // 3 calls OnRolled(0) and stroke 6 OnRolled(1); at 0.5 seconds each the rolling takes 3
        // seconds.
        _sequence.Append(DOMove(t, PositionOf(leg % 2 ? flour->right : flour->left), _moveSpeed));
        if (leg % 3 == 0)
            _sequence.AppendCallback([target, leg] {
                if (MixedFlour* f = target.get()) f->OnRolled(leg / 3 - 1);
            });
    }
    _sequence.OnComplete([this] {
        OnHide();
        if (AudioSource* audio = _audioSource.get()) audio->Stop();
        // Fired last, when the pin is already leaving and silent, because Step2 counts the task
        // and schedules the cutter from here.
        onCompleted.Invoke();
    });
}

void Cutter::OnDeselected(TouchController* select) {
    MixedFlour* flour = _isStepFailed ? nullptr : ProbeAt<MixedFlour>(transform()->position(), _layerCheck);
    if (!flour) {
        DraggableTool::OnDeselected(select);
        OnBack(true);
        return;
    }
    _sequence.Kill();
    SetInteractable(false);
    ShowSprite(0);
    Transform* t = transform();
    t->SetLocalEulerAngles({0, 0, 0});
    t->SetPosition(PositionOf(flour->left));
    Ref<MixedFlour> target(flour);
    _sequence = DOTween::Sequence().SetTarget(this);
    for (int i = 0; i < 3; ++i) {
        // Each cut is shown only when the cutter has reached its point, so i runs 0, 1, 2 in step
        // with OnCutted.
        _sequence.Append(DOMove(t, PositionOf(flour->cuttingPoints[static_cast<size_t>(i)]), _moveSpeed))
            .AppendCallback([this, target, i] {
                Common::PlayKitSound(_cuttingSfx);
                if (MixedFlour* f = target.get()) f->OnCutted(i);
            });
    }
    // The cutter does not hide itself as the pin does; Step2 sends it away half a second later.
    _sequence.OnComplete([this] { onCompleted.Invoke(); });
}

void Batter::Start() {
    ItemBox::Start();
    _renderer = GetComponent<SpriteRenderer>();
    _selectable = GetComponent<FingerSelectable>();
}

bool Batter::TryAddItem(Common::Item* item, Common::SlotData*& slotData) {
    // Cleared first, so that a refused filling leaves the caller without a slot.
    slotData = nullptr;
    if (HasItem()) return false;  // one filling per piece
    if (!ItemBox::TryAddItem(item, slotData)) return false;
    // The slot tells the filling's kind: one that landed in slot 1 swaps the first wrapped look
    // for the matcha one. This has to happen before the first tap, which shows _sprites[0].
    if (_slots.size() > 1 && slotData == &_slots[1] && _matchaSprite && !_sprites.empty())
        _sprites[0] = _matchaSprite;
    // Taps count only from now on, so an empty piece cannot be wrapped.
    if (FingerSelectable* s = _selectable.get()) s->SetEnabled(true);
    return true;
}

// Called by both taps and by the mould's press, and told apart only by _index: the calls show
// looks 0, 1 and 2. The second turns tapping off and reports to Step2, the third marks the piece
// as wrapped. The mould must therefore not come in before the second tap.
void Batter::OnWrapped() {
    if (SpriteRenderer* r = _renderer.get(); r && static_cast<size_t>(_index) < _sprites.size())
        r->sprite = _sprites[static_cast<size_t>(_index)];
    ++_index;
    if (_index == 1) {
        Common::PlayKitSound(_wrapSfx);
        if (transform()->childCount() > 0) transform()->GetChild(0)->gameObject()->SetActive(false);
    } else if (_index == 2) {
        Common::PlayKitSound(_wrapSfx);
        if (FingerSelectable* s = _selectable.get()) s->SetEnabled(false);
        onWrapped.Invoke();
    } else {
        _isWrapped = true;
    }
}

void Mold::OnDrag(Vector2 delta) {
    // The press holds the mould in place; drags made meanwhile are dropped.
    if (_isWrapping) return;
    DraggableTool::OnDrag(delta);
    Batter* batter = ProbeAt<Batter>(transform()->position(), _layerCheck);
    // A finished piece is passed over, so each one adds a single press to _count and four pieces
    // bring it past 3.
    if (!batter || batter->IsWrapped()) return;
    SetInteractable(false);
    _isWrapping = true;
    transform()->SetPosition(batter->transform()->position());
    Ref<Batter> target(batter);
    Transform* tail = _tail.get();
    // Without a plunger an empty delay of the same half second takes its place, so the completion
    // below still runs.
    Tween press = tail ? DOLocalMoveY(tail, 1, 0.5f)
                       : DelayedCall(
                             0.5f, [] {}, false);
    press.SetTarget(this).OnComplete([this, target] {
        Common::PlayKitSound(_wrapSfx);
        if (Batter* b = target.get()) b->OnWrapped();
        ++_count;
        if (Transform* t = _tail.get()) t->SetLocalPosition({0, 1.3f, 0});
        SetInteractable(true);
        // Has to be cleared before the check below, because OnDeselected returns at once while it
        // is set.
        _isWrapping = false;
        // A finger that let go during the press is released now.
        FingerSelectable* s = _selectable.get();
        if (IsSelected() && !(s && s->IsSelected())) OnDeselected();
    });
}

void Mold::OnDeselected() {
    // A release during the press is put off; the end of the press makes up for it.
    if (_isWrapping) return;
    DraggableTool::OnDeselected();
}

void Step2::OnEnable() {
    BaseStep::OnEnable();
    if (RollingPin* pin = _rollingPin.get()) pin->onCompleted.Add(this, &Step2::OnRollingPinCompleted);
    if (Cutter* cutter = _cutter.get()) cutter->onCompleted.Add(this, &Step2::OnCutterCompleted);
    if (Mold* mold = _mold.get()) mold->onSelected.Add(this, &Step2::OnMoldSelected);
    for (const auto& f : _fillingItems)
        if (Common::Item* item = f.get()) item->onHolded.Add(this, &Step2::OnFillingItemHolded);
    for (const auto& b : _batters)
        if (Batter* batter = b.get()) batter->onWrapped.Add(this, &Step2::OnBatterWrapped);
}

void Step2::OnDisable() {
    if (RollingPin* pin = _rollingPin.get()) pin->onCompleted.Remove(this, &Step2::OnRollingPinCompleted);
    if (Cutter* cutter = _cutter.get()) cutter->onCompleted.Remove(this, &Step2::OnCutterCompleted);
    if (Mold* mold = _mold.get()) mold->onSelected.Remove(this, &Step2::OnMoldSelected);
    for (const auto& f : _fillingItems)
        if (Common::Item* item = f.get()) item->onHolded.Remove(this, &Step2::OnFillingItemHolded);
    for (const auto& b : _batters)
        if (Batter* batter = b.get()) batter->onWrapped.Remove(this, &Step2::OnBatterWrapped);
    BaseStep::OnDisable();
}

void Step2::OnRollingPinCompleted() {
    OnStepCompleted();
    AfterHalfSecond(this, [this] {
        if (Cutter* cutter = _cutter.get()) cutter->OnShow();
    });
}

void Step2::OnCutterCompleted() {
    OnStepCompleted();
    AfterHalfSecond(this, [this] {
        if (Cutter* cutter = _cutter.get()) cutter->OnHide();
        if (Transform* tags = _tagGroup.get()) {
            tags->gameObject()->SetActive(true);
            DOLocalMoveX(tags, 0, 0.5f);
        }
        if (Transform* box = _fillingBox.get()) {
            box->gameObject()->SetActive(true);
            DOLocalMoveX(box, 0, 0.5f);
        }
    });
}

void Step2::OnFillingItemHolded(const Common::SlotData&) {
    // All the fillings together are one task: the handler leaves early until the last one lies in
    // its piece.
    for (const auto& f : _fillingItems)
        if (Common::Item* item = f.get(); item && !item->IsHolded()) return;
    OnStepCompleted();
    AfterHalfSecond(this, [this] {
        for (Transform* t : {_tagGroup.get(), _fillingBox.get()}) {
            if (!t) continue;
            // Held by Ref because the slide ends half a second later, when the object may be gone.
            Ref<GameObject> go(t->gameObject());
            DOLocalMoveX(t, t == _tagGroup.get() ? -1300.0f : -15.0f, 0.5f).OnComplete([go] {
                if (GameObject* g = go.get()) g->SetActive(false);
            });
        }
    });
}

void Step2::OnBatterWrapped() {
    // Equality rather than "at least" makes this fire once, at the second wrap of the fourth
    // piece.
    if (++_wrappedBatterCount != 4) return;
    OnStepCompleted();
    AfterHalfSecond(this, [this] {
        if (Mold* mold = _mold.get()) mold->OnShow();
        _onWrapCompleted.Invoke();
    });
}

// Runs at each pick-up and release but acts on releases only: the mould goes back to the tray, and
// the first release after completion also ends the scene.
void Step2::OnMoldSelected(bool selected) {
    if (selected) return;
    Mold* mold = _mold.get();
    if (!mold) return;
    // The mould's task counts once, however often it is picked up again after its fourth press.
    if (mold->IsCompleted() && !_moldDone) {
        _moldDone = true;
        OnStepCompleted();
        mold->OnBack(true);
        AfterHalfSecond(this, [this] { OnStepFinished(); });
        return;
    }
    mold->OnBack(true);
}

}  // namespace Games::MoonCake
