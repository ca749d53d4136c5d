/*
 * Moves the level on as tools are let go and timed effects end. A completed tool evens out or
 * fades its layers, advances the step and goes back to its tray. The press and the drying are
 * chains: a tap fades the torn shoe into the mended one, and the lit dryer starts the seam's
 * drying, with the step advancing when each chain ends. Placing the shoe wins directly, outside
 * the step count.
 */
#include "minigames/care/ShoeCleaning/ShoeCleaningController.h"

#include "core/AudioController.h"
#include "core/GameController.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/RenderTweens.h"

namespace Games::ShoeCleaning {

using Games::Common::CleaningTool;

namespace {
constexpr float kFadeTime = 0.5f;
// How long the seam takes to fade, and so how long the lamp hums before it is sent back.
constexpr float kDryTime = 3.0f;
}  // namespace

void ShoeCleaningController::Start() {
    UseStepCount("ShoeCleaning", kStepCount);
    CleaningController::Start();
    _camera = engine::Camera::main();
}

// Tools absent from the scene are skipped. Each subscription has its counterpart in OnDisable, so
// enabling again does not make a handler run twice.
void ShoeCleaningController::OnEnable() {
    CleaningController::OnEnable();
    if (auto* t = _brushTool.get()) t->onSelected.Add(this, &ShoeCleaningController::OnBrushSelected);
    if (auto* t = _toothbrush.get()) t->onSelected.Add(this, &ShoeCleaningController::OnToothbrushSelected);
    if (auto* t = _showerTool.get()) t->onSelected.Add(this, &ShoeCleaningController::OnShowerSelected);
    if (auto* t = _shoeGlue.get()) t->onSelected.Add(this, &ShoeCleaningController::OnGlueSelected);
    if (auto* d = _dryerTool.get()) d->onLighted.Add(this, &ShoeCleaningController::OnDryerLighted);
    // A lambda cannot be named again for removal, so its token is kept for OnDisable.
    if (auto* s = _shoeItem.get())
        _shoeToken =
            s->onHolded.Add([this](const Games::Common::SlotData& slot) { OnShoeHolded(slot); }, this);
}

void ShoeCleaningController::OnDisable() {
    CleaningController::OnDisable();
    if (auto* t = _brushTool.get()) t->onSelected.Remove(this, &ShoeCleaningController::OnBrushSelected);
    if (auto* t = _toothbrush.get())
        t->onSelected.Remove(this, &ShoeCleaningController::OnToothbrushSelected);
    if (auto* t = _showerTool.get()) t->onSelected.Remove(this, &ShoeCleaningController::OnShowerSelected);
    if (auto* t = _shoeGlue.get()) t->onSelected.Remove(this, &ShoeCleaningController::OnGlueSelected);
    if (auto* d = _dryerTool.get()) d->onLighted.Remove(this, &ShoeCleaningController::OnDryerLighted);
    if (auto* s = _shoeItem.get()) s->onHolded.Remove(_shoeToken);
}

void ShoeCleaningController::OnBrushSelected(bool selected) {
    // The event comes on both picking up and letting go; the work is done on letting go.
    if (selected) return;
    CleaningTool* brush = _brushTool.get();
    if (brush->IsCompleted()) {
        // An even foam over the whole upper, whatever the strokes left.
        if (auto* foam = _bigFoamTexture.get()) foam->FillTexture();
        HandleStepCompleted();
    }
    // Runs whether or not the task was completed, so an unfinished brush also returns and can be
    // taken again.
    brush->OnBack(true);
}

void ShoeCleaningController::OnToothbrushSelected(bool selected) {
    if (selected) return;
    CleaningTool* brush = _toothbrush.get();
    if (brush->IsCompleted()) {
        if (auto* foam = _smallFoamTexture.get()) foam->FillTexture();
        HandleStepCompleted();
    }
    brush->OnBack(true);
}

void ShoeCleaningController::OnShowerSelected(bool selected) {
    if (selected) return;
    CleaningTool* shower = _showerTool.get();
    if (shower->IsCompleted()) {
        // The shower has two turns, and the step tells which layers to clear. It must be read
        // before HandleStepCompleted moves it on.
        if (CurrentStep() == kBigRinseStep) {
            if (auto* dirt = _bigDirtTexture.get()) dirt->Fade(kFadeTime, 0);
            if (auto* foam = _bigFoamTexture.get()) foam->Fade(kFadeTime, 0);
        } else if (CurrentStep() == kSmallRinseStep) {
            if (auto* dirt = _smallDirtTexture.get()) dirt->Fade(kFadeTime, 0);
            if (auto* foam = _smallFoamTexture.get()) foam->Fade(kFadeTime, 0);
        }
        HandleStepCompleted();
    }
    shower->OnBack(true);
}

void ShoeCleaningController::OnGlueSelected(bool selected) {
    if (selected) return;
    CleaningTool* glue = _shoeGlue.get();
    if (glue->IsCompleted()) {
        // Fills the gaps between strokes, so the whole seam is there for the press step to fade
        // out.
        if (auto* layer = _glueTexture.get()) layer->FillTexture();
        HandleStepCompleted();
    }
    glue->OnBack(true);
}

void ShoeCleaningController::Update() {
    CleaningController::Update();
    // Reacts to the moment of the press, so a finger already down when step 6 begins does not
    // count.
    if (CurrentStep() != kPressStep || !engine::Input::GetMouseButtonDown(0)) return;
    engine::Camera* camera = _camera.get();
    if (!camera) return;
    const engine::Vector3 world = camera->ScreenToWorldPoint(engine::Input::mousePosition());
    engine::Collider2D* hit = engine::Physics2D::OverlapPoint({world.x, world.y}, _layerMask);
    if (!hit) return;
    // One press only.
    hit->SetEnabled(false);
    AudioController::Instance()->PlaySound(_pressSfx, 1.0f);
    if (Shoe* shoe = _shoeItem.get()) shoe->FadeIn();
    // The painted glue goes while the mended shoe's own seam appears, both over half a second.
    if (auto* glue = _glueTexture.get()) glue->Fade(kFadeTime, 0);
    engine::SpriteRenderer* torn = _tornShoeSR.get();
    // With no torn shoe to fade there is no tween to end the step, so it is completed here.
    if (!torn) {
        HandleStepCompleted();
        return;
    }
    // The step stays at 6 until this fade ends, so Update still looks for taps meanwhile; the
    // collider disabled above is what keeps them from starting the chain again.
    _tornFade = engine::DOFade(torn, 0.0f, kFadeTime).SetTarget(this).OnComplete([this] {
        if (engine::SpriteRenderer* r = _tornShoeSR.get()) r->gameObject()->SetActive(false);
        HandleStepCompleted();
    });
}

void ShoeCleaningController::OnDryerLighted() {
    Shoe* shoe = _shoeItem.get();
    if (!shoe) return;
    // The lamp is sent back before the step advances, and both wait for the seam to finish drying.
    shoe->OnDried(kDryTime, [this] {
        if (Dryer* dryer = _dryerTool.get()) dryer->OnReturn();
        HandleStepCompleted();
    });
}

void ShoeCleaningController::OnShoeHolded(const Games::Common::SlotData&) {
    GameController::Instance()->GameWin();
}

}  // namespace Games::ShoeCleaning
