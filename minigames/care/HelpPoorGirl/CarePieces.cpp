/*
 * Runs the care stage: a piece let go over its target reports through an event, and Step2 turns
 * the reports into completed, failed and finished steps. The plaster, the comb and the clothes
 * look for their target with a layer mask at their own position on release, and go back if it is
 * not there. Step2 listens only while enabled, adding its handlers in OnEnable and taking them off
 * in OnDisable. The curtain does its work in OnEnable, so showing it is what swaps the stages, and
 * it switches itself off after the fade.
 */
#include "minigames/care/HelpPoorGirl/CarePieces.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "kit/SceneValue.h"
#include "kit/SelectableItem.h"

using namespace engine;

namespace Games::HelpPoorGirl {

namespace {
// The sprite renderer of what lies at the tool's position on `mask`, with its collider.
SpriteRenderer* Under(Component* tool, int mask, Collider2D*& hit) {
    Vector3 p = tool->transform()->position();
    // A disabled renderer is found as well, which the wounds need because theirs starts switched
    // off. The result is null when there is no collider here or it has no sprite, so callers may
    // use hit only after checking the result.
    hit = Physics2D::OverlapPoint({p.x, p.y}, mask);
    return hit ? hit->GetComponent<SpriteRenderer>() : nullptr;
}
}  // namespace

// ---- plaster

void Bandage::OnDeselected() {
    DraggableTool::OnDeselected();
    Collider2D* hit = nullptr;
    SpriteRenderer* wound = Under(this, _woundLayer, hit);
    if (!wound) {
        OnBack(true);
        return;
    }
    Common::PlayKitSound(_dropSfx);
    // Takes this wound out of later drop tests, so the second plaster has to go on the other one.
    hit->SetEnabled(false);
    wound->SetEnabled(true);
    onCompleted.Invoke();
    gameObject()->SetActive(false);
}

// ---- comb

void Comb::Awake() {
    DraggableTool::Awake();
    _audioSource = GetComponent<AudioSource>();
}

void Comb::OnDeselected() {
    DraggableTool::OnDeselected();
    Collider2D* hit = nullptr;
    // A failed step skips the search, so the comb goes back even when it is let go over the hair.
    SpriteRenderer* hair = _isStepFailed ? nullptr : Under(this, _hairLayer, hit);
    if (!hair) {
        OnBack(true);
        return;
    }
    if (AudioSource* a = _audioSource.get()) a->Play();
    SetInteractable(false);
    hit->SetEnabled(false);
    // The fade lasts as long as the six strokes below: 6 * 0.3 = 1.8 s.
    DOFade(hair, 0.0f, 1.8f);
    Transform* t = transform();
    const Vector3 at = hair->transform()->position();
    const Vector3 above = at + Vector3{0, 1, 0};
    t->SetPosition(above);
    _sequence.Kill();
    _sequence = DOTween::Sequence().SetTarget(this);
    // Even strokes go down to the hair and odd ones up, so the comb ends above it.
    for (int i = 0; i < 6; ++i) _sequence.Append(DOMove(t, i % 2 == 0 ? at : above, 0.3f));
    _sequence.AppendCallback([this] {
        if (AudioSource* a = _audioSource.get()) a->Stop();
        OnHide();
        onCompleted.Invoke();
    });
}

// ---- clothes

void Cloth::Start() {
    SelectableBehaviour::Start();
    for (SpriteRenderer* r : GetComponentsInChildren<SpriteRenderer>(true)) _renderers.emplace_back(r);
    _startPos = transform()->position();
}

void Cloth::SetLayer(const char* layer) {
    for (const auto& r : _renderers)
        if (SpriteRenderer* renderer = r.get()) renderer->SetSortingLayerName(layer);
}

void Cloth::OnSelected(TouchController* select) {
    SelectableBehaviour::OnSelected(select);
    Common::PlayKitSound(_selectSfx);
    SetLayer("SelectedItem");
}

void Cloth::OnDeselected(TouchController* select) {
    SelectableBehaviour::OnDeselected(select);
    Vector3 p = transform()->position();
    if (!Physics2D::OverlapPoint({p.x, p.y}, _checkLayer)) {
        OnBack();
        return;
    }
    Common::PlayKitSound(_dropSfx);
    // The piece is still on the SelectedItem layer here: Step2 either hides it or sends it back,
    // and OnBack restores the layer on arrival.
    onDropped.Invoke(this);
}

void Cloth::OnBack() {
    // _backSpeed is used as a duration in seconds, so a greater value is slower.
    DOMove(transform(), _startPos, _backSpeed).SetEase(EaseType::InQuad).OnComplete([this] {
        SetLayer("Default");
    });
}

// ---- the care stage

void Step2::OnEnable() {
    BaseStep::OnEnable();
    for (auto& c : _clothes)
        if (Cloth* p = c.get(); p && (p->index < 0 || static_cast<size_t>(p->index) >= _outfits.size()))
            Common::ReportBadSceneValue(this, "HelpPoorGirl: the piece " + p->gameObject()->name() +
                                                  " shows outfit " + std::to_string(p->index) +
                                                  ", but there are " + std::to_string(_outfits.size()) +
                                                  " outfits");
    if (_effects.size() >= 2) {
        if (Transform* e = _effects[0].get()) e->SetLocalPosition({-1.5f, 2, 0});
        if (Transform* e = _effects[1].get()) e->SetLocalPosition({0, 2.5f, 0});
    }
    if (auto* t = _towelTool.get()) t->onSelected.Add(this, &Step2::OnTowelSelected);
    if (auto* c = _combTool.get()) c->onCompleted.Add(this, &Step2::OnCombCompleted);
    for (auto& b : _bandages)
        if (Bandage* p = b.get()) p->onCompleted.Add(this, &Step2::OnBandageCompleted);
    for (auto& c : _clothes)
        if (Cloth* p = c.get()) p->onDropped.Add(this, &Step2::OnClothDropped);
}

void Step2::OnDisable() {
    BaseStep::OnDisable();
    if (auto* t = _towelTool.get()) t->onSelected.Remove(this, &Step2::OnTowelSelected);
    if (auto* c = _combTool.get()) c->onCompleted.Remove(this, &Step2::OnCombCompleted);
    for (auto& b : _bandages)
        if (Bandage* p = b.get()) p->onCompleted.Remove(this, &Step2::OnBandageCompleted);
    for (auto& c : _clothes)
        if (Cloth* p = c.get()) p->onDropped.Remove(this, &Step2::OnClothDropped);
}

void Step2::OnTowelSelected(bool isSelected) {
    // Wiping is judged on release; picking the towel up changes nothing here.
    if (isSelected) return;
    Common::CleaningTool* towel = _towelTool.get();
    if (!towel) return;
    if (!towel->IsCompleted()) {
        towel->OnBack(true);
        return;
    }
    OnStepCompleted();
    if (::PaintableTexture* dirt = _dirtTexture.get()) dirt->Fade(0.5f, 0.0f);
    towel->OnHide();
}

void Step2::OnBandageCompleted() {
    ++_countBandage;
    Debug::Log("Count" + std::to_string(_countBandage));
    // Both plasters make up one step, so the first is only counted.
    if (_countBandage != 2) return;
    OnStepCompleted();
    if (GameObject* mouth = _mouth.get()) mouth->SetActive(true);
    if (Transform* table = _table.get())
        DOMoveX(table, -15.0f, 0.5f).OnComplete([table] { table->gameObject()->SetActive(false); });
    if (Collider2D* wardrobe = _wardrobeCollider.get()) wardrobe->SetEnabled(true);
}

bool Step2::OutfitShown(int i) const {
    if (i < 0 || static_cast<size_t>(i) >= _outfits.size()) return false;
    GameObject* o = _outfits[static_cast<size_t>(i)].get();
    return o && o->activeSelf();
}

void Step2::OnClothDropped(Cloth* cloth) {
    // The test is below 1, so 0 means no requirement just as -1 does. A piece with requiredIndex 2
    // goes on only while outfit 2 is shown.
    if (cloth->requiredIndex < 1 || OutfitShown(cloth->requiredIndex)) {
        // A negative index turns into a huge size_t and fails this test.
        if (static_cast<size_t>(cloth->index) < _outfits.size())
            if (GameObject* o = _outfits[static_cast<size_t>(cloth->index)].get()) o->SetActive(true);
        cloth->gameObject()->SetActive(false);
    } else {
        OnStepFailed();
        cloth->OnBack();
    }
    // A null outfit counts as on, so a gap in the list cannot hold up the stage.
    bool all = std::all_of(_outfits.begin(), _outfits.end(),
                           [](const Ref<GameObject>& o) { return !o || o->activeSelf(); });
    if (all) {
        // All the clothes together are one completed step, counted before the stage reports its
        // end.
        OnStepCompleted();
        OnStepFinished();
    }
}

// ---- the change of stage

void StageTransition::OnEnable() {
    Component::OnEnable();
    if (Common::BaseStep* from = _from.get()) from->Hide();
    if (Common::BaseStep* to = _to.get()) to->Show();
    auto* curtain = GetComponent<SpriteRenderer>();
    if (!curtain) return;
    // Starts opaque at each showing, since the last fade left it at 0.
    curtain->color.a = 1;
    DOFade(curtain, 0.0f, 0.5f).OnComplete([this] { gameObject()->SetActive(false); });
}

}  // namespace Games::HelpPoorGirl
