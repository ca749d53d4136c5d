/*
 * Adds to the kit's cleaning and drop tools what is special to the dog: snipping blades, water
 * jets, fur that changes under a drag, bandages and leaping food. On release the tools run the
 * base class's handling first and then go back to the tray. The fur tools turn drag events into
 * calls on the dog's skin, held back by a timer, while the bandage and food actions wait for the
 * level's controller to call them.
 */
#include "minigames/care/HelpTheDog/DogTools.h"

#include "core/AudioController.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "minigames/care/HelpTheDog/DogSkin.h"

using namespace engine;
using Games::Common::DragTranslate;

namespace Games::HelpTheDog {

void ShearsTool::Activate() {
    CleaningTool::Activate();
    DoActiveAnim();
}

void ShearsTool::Deactivate() {
    CleaningTool::Deactivate();
    OnBack(true);
    DoBackIdleAnim();
}

void ShearsTool::DoActiveAnim() {
    for (size_t i = 0; i < scissors.size(); ++i) {
        Transform* blade = scissors[i].get();
        if (!blade) continue;
        // The snip loops without end, so an earlier one has to be killed before the next starts.
        // Blade 0 swings to 10 degrees and any other to -10, 0.13 s each way.
        DOKill(blade);
        DOLocalRotate(blade, {0, 0, i == 0 ? 10.0f : -10.0f}, 0.13f)
            .SetEase(EaseType::OutQuad)
            .SetLoops(-1, LoopType::Yoyo);
    }
}

void ShearsTool::DoBackIdleAnim() {
    for (const auto& b : scissors) {
        Transform* blade = b.get();
        if (!blade) continue;
        DOKill(blade);
        DOLocalRotate(blade, Vector3::zero(), 0.25f);
    }
}

void ReturningTool::OnDeselected() {
    CleaningTool::OnDeselected();
    OnBack(true);
}

void WaterTool::SetJets(bool on) {
    for (const auto& p : multiplePainter)
        if (GameObject* jet = p.get()) jet->SetActive(on);
}

void WaterTool::OnSelected() {
    CleaningTool::OnSelected();
    SetJets(true);
}

void WaterTool::OnDeselected() {
    CleaningTool::OnDeselected();
    OnBack(true);
    SetJets(false);
}

void FurTool::OnEnable() {
    ReturningTool::OnEnable();
    Listen();
}

void FurTool::Start() {
    ReturningTool::Start();
    // Wired after it was switched on, as a scene builder does.
    Listen();
}

void FurTool::Listen() {
    DragTranslate* drag = leanDrag.get();
    // OnEnable and Start both come here. The first to find a drag subscribes, and _listened stops
    // a second subscription, which would run each change twice.
    if (!drag || _listened) return;
    _listened = drag;
    _dragToken = drag->OnDrag().AddListener([this](Vector2 delta) { OnFurDrag(delta); }, this);
}

void FurTool::OnDisable() {
    // Unsubscribes from the drag that was really listened to, even if leanDrag has been set to
    // another one since.
    if (DragTranslate* drag = _listened.get()) drag->OnDrag().RemoveListener(_dragToken);
    _listened = nullptr;
    ReturningTool::OnDisable();
}

Vector3 FurTool::GetPointCheck() const {
    Vector3 p = transform()->position();
    return {p.x + offsetPointCheck.x, p.y + offsetPointCheck.y, p.z};
}

void FurTool::ChangeFur() {
    // Time adds up only on drag events, also out of step or off the dog. With events 0.03 s apart
    // and an interval of 0.1, the fourth brings 0.12 and may change the fur; the excess is
    // dropped.
    timer += Time::deltaTime();
    if (!CheckValidStep()) return;
    Vector3 p = GetPointCheck();
    if (!Physics2D::OverlapCircle({p.x, p.y}, radiusCheck, correctMask)) return;
    if (timer <= intervalPerform) return;
    timer = 0;
    if (DogSkin* dog = dogSkin.get()) dog->DoSmoothHair(step);
}

void DryerTool::DoFur(Vector2 delta) {
    (void)delta;
    ChangeFur();
}

void CompTool::DoComp(Vector2 delta) {
    (void)delta;
    ChangeFur();
}

void CompTool::Activate() {
    FurTool::Activate();
    if (CheckValidStep()) _checkStepFailed = false;
}

void CompTool::OnDeselected() {
    FurTool::OnDeselected();
    if (!CheckValidStep()) _checkStepFailed = true;
}

void BandageTool::OnDeselected(TouchController* select) {
    DropTool::OnDeselected(select);
    OnBack(true);
}

bool BandageTool::DoBandage() {
    Vector3 p = GetPointCheck();
    for (Collider2D* hit : Physics2D::OverlapCircleAll({p.x, p.y}, radiusCheck, correctMask)) {
        DogSkin* dog = hit->GetComponent<DogSkin>();
        if (!dog) continue;
        auto [placed, all] = dog->TryEnableBandage(*this);
        // A drop that covers no new wound does not count, even when all are already covered, so
        // the step cannot be completed by it.
        if (placed > 0 && all) return true;
    }
    return false;
}

void FoodTool::OnDeselected(TouchController* select) {
    DropTool::OnDeselected(select);
    OnBack(true);
}

void FoodTool::DoFood() {
    SpriteRenderer* food = foodSpr.get();
    if (!food) return;
    Transform* t = food->transform();
    // Detached with its world position kept, so the food stays behind when the bowl returns. With
    // no parent, the local jump below is in world units. The fade runs from 0.5 s to 1.25 s, past
    // the landing at 1 s.
    t->SetParent(nullptr, true);
    DOTween::Sequence()
        .SetTarget(t)
        .Join(DOLocalJump(t, t->localPosition() + Vector3{0, 0.5f, 0}, 2.0f, 1, 1.0f))
        .Join(DOScale(t, 1.1f, 0.2f))
        .Insert(0.5f, DOFade(food, 0.0f, 0.75f));
    if (sfxEat) AudioController::Instance()->PlaySound(sfxEat, 1.0f, 0.0f);
}

}  // namespace Games::HelpTheDog
