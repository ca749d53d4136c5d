/*
 * Runs the baking scene as a chain of events. Enabling Step3 slides the oven in, and it opens by
 * itself and lets its tray take cakes. Once all the cakes are held the brush is offered; letting
 * go of the completed brush puts it away and closes the oven, which cooks, opens again and raises
 * onCompleted to end the step. Most links wait half a second, so the order rests on callbacks and
 * not on Update().
 */
#include "minigames/cooking-and-puzzles/MoonCake/Baking.h"

#include "core/AudioController.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "minigames/cooking-and-puzzles/MoonCake/MoonCakeController.h"

using namespace engine;

namespace Games::MoonCake {

void Cake::OnHolded(Common::SlotData* slot) {
    Item::OnHolded(slot);
    if (GameObject* painter = _painter.get()) painter->SetActive(true);
}

void Cake::OnCooked() {
    if (GameObject* painter = _painter.get()) painter->SetActive(false);
    // Uses the item's own renderer if it has one, otherwise the one on this object.
    if (SpriteRenderer* r = Renderer() ? Renderer() : GetComponent<SpriteRenderer>())
        r->sprite = _cookedSprite;
}

void Microwave::Awake() {
    Component::Awake();
    _audioSource = GetComponent<AudioSource>();
}

void Microwave::Show() {
    DOLocalMove(transform(), _showPos, _showHideSpeed).SetTarget(this).OnComplete([this] {
        AfterHalfSecond(this, [this] { Open(); });
    });
}

void Microwave::Hide() {
    DOLocalMove(transform(), _hidePos, _showHideSpeed);
}

void Microwave::EnableTray(bool on) {
    if (Transform* tray = _tray.get())
        if (auto* collider = tray->GetComponent<Collider2D>()) collider->SetEnabled(on);
}

// Called twice in a bake: after the oven slides in, and at the end of IECook().
void Microwave::Open() {
    if (_openSfx) AudioController::Instance()->PlaySound(_openSfx, 1, 0);
    if (GameObject* closed = _doors[0].get()) closed->SetActive(false);
    if (GameObject* open = _doors[1].get()) open->SetActive(true);
    // _openCloseSpeed serves as a duration in seconds, so a larger value is slower. The collider
    // is enabled when the tray has come out fully.
    if (Transform* tray = _tray.get())
        DOLocalMoveY(tray, -4, _openCloseSpeed).SetTarget(this).OnComplete([this] { EnableTray(true); });
}

void Microwave::Close() {
    if (_closeSfx) AudioController::Instance()->PlaySound(_closeSfx, 1, 0);
    Transform* tray = _tray.get();
    // Without a tray the oven makes its sound but does not cook, and onCompleted is not raised.
    if (!tray) return;
    // The reverse of Open(): there the doors change before the tray moves, here they change once
    // it is back inside.
    DOLocalMoveY(tray, -1, _openCloseSpeed).SetTarget(this).OnComplete([this] {
        if (GameObject* open = _doors[1].get()) open->SetActive(false);
        if (GameObject* closed = _doors[0].get()) closed->SetActive(true);
        StartCoroutine(IECook());
    });
}

// Each light adds 0.3 s, so four of them take 1.2 s between the two half-second fades. The cakes
// change their picture while the effect is fully faded in.
Routine Microwave::IECook() {
    if (SpriteRenderer* effect = _effect.get()) co_await DOFade(effect, 1, 0.5f);
    if (AudioSource* audio = _audioSource.get()) audio->Play();
    for (const auto& l : _lightRenderers) {
        if (SpriteRenderer* light = l.get()) light->SetEnabled(true);
        co_await WaitForSeconds(0.3f);
    }
    if (Transform* tray = _tray.get())
        for (Cake* cake : tray->GetComponentsInChildren<Cake>(true)) cake->OnCooked();
    if (SpriteRenderer* effect = _effect.get()) co_await DOFade(effect, 0, 0.5f);
    if (AudioSource* audio = _audioSource.get()) audio->Stop();
    Open();
    // Waits out the tray's slide started by Open() plus half a second: 1.5 s with the default of
    // 1.0.
    co_await WaitForSeconds(_openCloseSpeed + 0.5f);
    onCompleted.Invoke();
}

void Step3::OnEnable() {
    BaseStep::OnEnable();
    for (const auto& c : _cakes)
        if (Cake* cake = c.get()) cake->onHolded.Add(this, &Step3::OnCakeHolded);
    if (Common::CleaningTool* brush = _brush.get()) brush->onSelected.Add(this, &Step3::OnBrushSelected);
    if (Microwave* oven = _microwave.get()) {
        oven->onCompleted.Add(this, &Step3::OnMicrowaveCompleted);
        oven->Show();
    }
}

void Step3::OnDisable() {
    for (const auto& c : _cakes)
        if (Cake* cake = c.get()) cake->onHolded.Remove(this, &Step3::OnCakeHolded);
    if (Common::CleaningTool* brush = _brush.get()) brush->onSelected.Remove(this, &Step3::OnBrushSelected);
    if (Microwave* oven = _microwave.get()) oven->onCompleted.Remove(this, &Step3::OnMicrowaveCompleted);
    BaseStep::OnDisable();
}

void Step3::OnCakeHolded(const Common::SlotData&) {
    // Runs for each cake placed and goes on only when none is left off the tray; empty entries are
    // skipped.
    for (const auto& c : _cakes)
        if (Cake* cake = c.get(); cake && !cake->IsHolded()) return;
    OnStepCompleted();
    AfterHalfSecond(this, [this] {
        if (Common::Toolbox* box = _brushToolbox.get()) box->OnShow(0);
    });
}

void Step3::OnBrushSelected(bool selected) {
    // The event comes on picking up as well as on letting go; only letting go is judged.
    if (selected) return;
    Common::CleaningTool* brush = _brush.get();
    if (!brush) return;
    if (brush->IsCompleted()) {
        OnStepCompleted();
        AfterHalfSecond(this, [this] {
            if (Common::Toolbox* box = _brushToolbox.get()) box->OnHide(0);
            if (Microwave* oven = _microwave.get()) oven->Close();
        });
    }
    brush->OnBack(true);
}

void Step3::OnMicrowaveCompleted() {
    OnStepCompleted();
    AfterHalfSecond(this, [this] { OnStepFinished(); });
}

}  // namespace Games::MoonCake
