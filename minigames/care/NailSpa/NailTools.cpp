/*
 * Gives the clipper, the file and the dryer their timed work on the nails. The clipper starts a
 * cut while it is being dragged; the file and the dryer start when they are let go over their
 * target. Each holds back the base class's release until its animation has ended, and updates its
 * count or dried flag before that release, because CheckComplete reads it. The clipper and the
 * file need five nails done, the dryer one full countdown.
 */
#include "minigames/care/NailSpa/NailTools.h"

#include "engine/input/FingerSelectable.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "minigames/care/NailSpa/Nail.h"

using namespace engine;

namespace Games::NailSpa {

namespace {
const Vector3 kOpenJaw{15, 0, 0};
// Where a tool's middle goes relative to its target, so that its working end, higher up, meets the
// nail. The clipper's jaws, 0.6 above its middle, end up 0.4 below the tip's centre.
const Vector3 kBelowNail{0, -1, 0};

// Accepts a null hit, so a query's result can be passed in directly.
Nail* NailOf(Collider2D* hit) {
    return hit ? hit->GetComponent<Nail>() : nullptr;
}
}  // namespace

// ---- clipper

void NailClipper::OnDeselected() {
    // A cut under way finishes first; its end runs the release.
    if (_isCutting) return;
    DraggableTool::OnDeselected();
}

void NailClipper::OnDrag(Vector2 delta) {
    DraggableTool::OnDrag(delta);
    // One cut at a time, and none during a grab that has been marked as failed.
    if (_isCutting || _isStepFailed) return;
    Transform* point = _checkPoint.get();
    if (!point) return;
    Vector3 p = point->position();
    Nail* nail = NailOf(Physics2D::OverlapPoint({p.x, p.y}, _nailLayer));
    // A nail already cut is passed over, so dragging across it again cannot raise the count.
    if (!nail || nail->IsCutted()) return;

    nail->UpdateVisual(true);
    if (Transform* tip = nail->cuttingPoint.get()) transform()->SetPosition(tip->position() + kBelowNail);
    // Input is off for the length of the cut, and the flag makes OnDeselected wait if the finger
    // lifts meanwhile.
    SetInteractable(false);
    _isCutting = true;
    // Held as a Ref, so the callback can tell whether the nail still exists half a second later.
    Ref<Nail> cut(nail);
    _sequence.Kill();
    _sequence = DOTween::Sequence().SetTarget(this);
    if (Transform* jaw = _rotator.get())
        _sequence.Append(DOLocalRotate(jaw, Vector3::zero(), 0.5f));
    else
        _sequence.AppendInterval(0.5f);
    _sequence.AppendCallback([this, cut] {
        Common::PlayKitSound(_cutSfx);
        if (Nail* n = cut.get()) {
            n->OnCutted();
            n->UpdateVisual(false);
        }
        ++_count;
        if (Transform* jaw = _rotator.get()) jaw->SetLocalEulerAngles(kOpenJaw);
        SetInteractable(true);
        _isCutting = false;
        FingerSelectable* s = selectable();
        // If the finger was lifted during the cut, that release was skipped and is made up for
        // here. If it still holds the clipper, the drag goes on and can reach the next nail.
        if (!s || !s->IsSelected()) DraggableTool::OnDeselected();
    });
}

bool NailClipper::CheckComplete() {
    return _count >= 5 && DraggableTool::CheckComplete();
}

// ---- file

void NailFile::Start() {
    DraggableTool::Start();
    _audioSource = GetComponent<AudioSource>();
}

void NailFile::OnDeselected(TouchController* select) {
    Nail* nail = nullptr;
    // A file held over an unclipped nail marks the grab failed, which is what keeps it from filing
    // that nail.
    if (!_isStepFailed)
        if (BoxCollider2D* box = _boxCollider.get()) {
            Vector3 p = transform()->position();
            nail = NailOf(Physics2D::OverlapBox({p.x, p.y}, box->size(), 0, _nailLayer));
        }
    if (!nail) {
        DraggableTool::OnDeselected(select);
        return;
    }
    _sequence.Kill();
    SetInteractable(false);
    transform()->SetPosition(nail->transform()->position() + kBelowNail);
    if (Transform* r = _rotator.get()) r->SetLocalEulerAngles({0, 0, 30});
    if (AudioSource* a = _audioSource.get()) a->Play();
    // The plain pointer is used only while the sequence is being built, before this method
    // returns; the later callbacks read the Ref again.
    Transform* mover = _mover.get();
    Ref<Nail> filed(nail);
    _sequence = DOTween::Sequence().SetTarget(this);
    // Two strokes there and back; without a mover the same time passes.
    auto strokes = [this, mover] {
        // Each pass takes 0.6 s, so one call adds 1.2 s and the two tilts together 2.4 s.
        for (int i = 0; i < 2; ++i) {
            if (mover)
                _sequence.Append(DOLocalMoveX(mover, 0.5f, 0.3f)).Append(DOLocalMoveX(mover, -0.5f, 0.3f));
            else
                _sequence.AppendInterval(0.6f);
        }
    };
    strokes();
    _sequence.AppendCallback([this] {
        if (Transform* r = _rotator.get()) r->SetLocalEulerAngles({0, 0, -30});
    });
    strokes();
    _sequence.AppendCallback([this, filed, select] {
        // Counted before the base release below, so the fifth filing is included when completion
        // is checked.
        ++_count;
        if (Transform* r = _rotator.get()) r->SetLocalEulerAngles(Vector3::zero());
        if (Transform* m = _mover.get()) m->SetLocalPosition(Vector3::zero());
        if (AudioSource* a = _audioSource.get()) a->Stop();
        if (Nail* n = filed.get()) n->OnFiled();
        DraggableTool::OnDeselected(select);
    });
}

bool NailFile::CheckComplete() {
    return _count >= 5 && DraggableTool::CheckComplete();
}

// ---- dryer

void Dryer::Start() {
    DraggableTool::Start();
    _audioSource = GetComponent<AudioSource>();
}

// An index past the end or an empty entry is ignored, so the countdown keeps its timing even
// without its pictures.
void Dryer::ShowNumber(size_t index, bool on) {
    if (index < _numbers.size())
        if (SpriteRenderer* r = _numbers[index].get()) r->gameObject()->SetActive(on);
}

void Dryer::OnDeselected(TouchController* select) {
    bool hit = false;
    // A failed grab or a dryer that has already run skips the test and simply goes back.
    if (!_isStepFailed && !_isDried) {
        Vector3 p = transform()->position();
        hit = Physics2D::OverlapPoint({p.x, p.y}, _layerCheck) != nullptr;
    }
    if (!hit) {
        DraggableTool::OnDeselected(select);
        // Still selectable, so the player can try again; after drying, OnBack(false) returns it
        // for good.
        OnBack(true);
        return;
    }
    _sequence.Kill();
    SetInteractable(false);
    _sequence = DOTween::Sequence().SetTarget(this);
    _sequence.Append(DOLocalMove(transform(), _dryPos, 0.3f)).AppendCallback([this, select] {
        // Stops an earlier countdown first, so two never switch the digits at once.
        StopCoroutine(_dryCo);
        _dryCo = StartCoroutine(IEDry(select));
    });
}

Routine Dryer::IEDry(TouchController* select) {
    SpriteRenderer* light = _light.get();
    if (light) DOFade(light, 1.0f, 0.5f);
    if (AudioSource* a = _audioSource.get()) a->Play();
    ShowNumber(0, true);
    ShowNumber(4, true);
    co_await WaitForSeconds(1.0f);
    // Starts at 3 because the 4 is already showing. The unsigned counter ends at 0, where the test
    // fails before it could wrap around.
    for (size_t digit = 3; digit >= 1; --digit) {
        ShowNumber(digit + 1, false);
        ShowNumber(digit, true);
        co_await WaitForSeconds(1.0f);
    }
    ShowNumber(0, false);
    ShowNumber(1, false);
    // The half second is spent only if there is a light to fade out.
    if (light) {
        DOFade(light, 0.0f, 0.5f);
        co_await WaitForSeconds(0.5f);
    }
    // Set before the release, since CheckComplete refuses until the dryer has dried.
    _isDried = true;
    if (AudioSource* a = _audioSource.get()) a->Stop();
    DraggableTool::OnDeselected(select);
    OnBack(false);
}

bool Dryer::CheckComplete() {
    return _isDried && DraggableTool::CheckComplete();
}

}  // namespace Games::NailSpa
