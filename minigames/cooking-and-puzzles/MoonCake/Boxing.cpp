/*
 * Packs the cakes in two steps. In Step4 a CakeBox takes its pieces in slot order, the Pin dropped
 * on a full box closes it, and the step ends when the pin is let go with all boxes packaged. In
 * Step5 the cakes are placed first, which brings in the cover, and placing the cover ends the
 * step. Both add their handlers in OnEnable and remove them in OnDisable.
 */
#include "minigames/cooking-and-puzzles/MoonCake/Boxing.h"

#include "engine/tween/TransformTweens.h"
#include "minigames/cooking-and-puzzles/MoonCake/Mixing.h"
#include "minigames/cooking-and-puzzles/MoonCake/MoonCakeController.h"

using namespace engine;

namespace Games::MoonCake {

// A piece is taken only if the one before it is already in the box. With a first slot index of 1,
// some held piece must have index 0, otherwise onWrong is raised and the piece refused; index 0
// needs nothing before it.
bool CakeBox::TryAddItem(Common::Item* item, Common::SlotData*& slotData) {
    slotData = nullptr;
    if (item && !item->IndexSlots().empty()) {
        int a = item->IndexSlots().front();
        std::vector<Common::Item*> held;
        TryGetItem(held);
        bool previousTaken = false;
        for (Common::Item* h : held)
            if (GetIndex(h) == a - 1) previousTaken = true;
        if (a > 0 && !previousTaken) {
            onWrong.Invoke();
            return false;
        }
    }
    return ItemBox::TryAddItem(item, slotData);
}

void CakeBox::OnPackaged() {
    // Keeps the event from being raised twice for one box.
    if (_isPackaged) return;
    _isPackaged = true;
    std::vector<Common::Item*> held;
    TryGetItem(held);
    for (Common::Item* h : held)
        if (GetIndex(h) == 1)
            if (SpriteRenderer* r = h->Renderer() ? h->Renderer() : h->GetComponent<SpriteRenderer>())
                r->sprite = _packagedSprite;
    _onPackaged.Invoke();
}

void CakeBox::OnHide() {
    DOLocalMove(transform(), _hidePos, _hideDuration).SetTarget(this).OnComplete([this] {
        gameObject()->SetActive(false);
    });
}

void Pin::OnDeselected(TouchController* select) {
    CakeBox* box = ProbeAt<CakeBox>(transform()->position(), _layerCheck);
    // Off a box, or over one that is not full or already packaged, the pin just goes back.
    if (!box || !box->IsFull() || box->IsPackaged()) {
        DraggableTool::OnDeselected(select);
        OnBack(true);
        return;
    }
    _sequence.Kill();
    // The pin must not be grabbed again while it travels and packs.
    SetInteractable(false);
    Vector3 to = box->PackPoint();
    // Keeps the speed constant whatever the distance: 3 units at a speed of 6 take 0.5 s.
    float duration = Vector3::Distance(transform()->position(), to) / _moveSpeed;
    // Held as a Ref and looked up again in each callback, since they run later, when the box may
    // be gone.
    Ref<CakeBox> target(box);
    _sequence = DOTween::Sequence().SetTarget(this);
    _sequence.Append(DOMove(transform(), to, duration)).OnComplete([this, target, select] {
        Common::PlayKitSound(_packSfx);
        ShowSprite(1);
        if (CakeBox* b = target.get()) b->OnPackaged();
        AfterHalfSecond(this, [this, target, select] {
            ShowSprite(0);
            if (CakeBox* b = target.get()) b->OnHide();
            // The base class hears of the release only now, after the box is packaged, because
            // Step4 checks for packaged boxes when the pin is let go.
            DraggableTool::OnDeselected(select);
            OnBack(true);
        });
    });
}

void Step4::OnEnable() {
    BaseStep::OnEnable();
    if (Pin* pin = _pinTool.get()) {
        pin->OnShow();
        pin->onSelected.Add(this, &Step4::OnPinSelected);
    }
}

void Step4::OnDisable() {
    if (Pin* pin = _pinTool.get()) pin->onSelected.Remove(this, &Step4::OnPinSelected);
    BaseStep::OnDisable();
}

void Step4::OnPinSelected(bool selected) {
    if (selected) {
        // Picking up the pin is a mistake unless at least one box is full and still open.
        for (const auto& b : _cakeBoxes)
            if (CakeBox* box = b.get(); box && box->IsFull() && !box->IsPackaged()) return;
        OnStepFailed();
        return;
    }
    for (const auto& b : _cakeBoxes)
        if (CakeBox* box = b.get(); box && !box->IsPackaged()) return;
    // Once: the pin is back in reach a moment before the scene ends.
    if (_done) return;
    _done = true;
    OnStepCompleted();
    AfterHalfSecond(this, [this] { OnStepFinished(); });
}

void Step5::OnEnable() {
    BaseStep::OnEnable();
    for (const auto& c : _cakes)
        if (Common::Item* cake = c.get()) cake->onHolded.Add(this, &Step5::OnCakeHolded);
    if (Common::Item* cover = _cover.get()) cover->onHolded.Add(this, &Step5::OnCoverHolded);
}

void Step5::OnDisable() {
    for (const auto& c : _cakes)
        if (Common::Item* cake = c.get()) cake->onHolded.Remove(this, &Step5::OnCakeHolded);
    if (Common::Item* cover = _cover.get()) cover->onHolded.Remove(this, &Step5::OnCoverHolded);
    BaseStep::OnDisable();
}

void Step5::OnCakeHolded(const Common::SlotData&) {
    for (const auto& c : _cakes)
        if (Common::Item* cake = c.get(); cake && !cake->IsHolded()) return;
    OnStepCompleted();
    if (Common::Item* cover = _cover.get()) {
        // The new start position has the same x, 0, as the end of the slide below.
        cover->UpdateStartPos({0, -4, 0});
        DOLocalMoveX(cover->transform(), 0, 0.5f);
    }
}

void Step5::OnCoverHolded(const Common::SlotData&) {
    OnStepCompleted();
    AfterHalfSecond(this, [this] { OnStepFinished(); });
}

}  // namespace Games::MoonCake
