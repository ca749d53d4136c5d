/*
 * Moves the stove level through its ten steps by listening to onSelected of the items and tools:
 * picking up a foam tool shows its foam, and letting go is what can complete a step. Step 1 ends
 * when none of _firstItems is held any more, step 10 when all of _finalItems are. Between them the
 * spray (2, 4) or the brush (6, 8) alternates with the sponge (3, 5, 7, 9). The handlers choose
 * their layers by CurrentStep, so they read it before they call HandleStepCompleted.
 */
#include "minigames/care/StoveCleaning/StoveCleaningController.h"

#include <string>

#include "engine/pool/ObjectPool.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "kit/SceneValue.h"

namespace Games::StoveCleaning {

using engine::Vector3;

namespace {

// Empty entries are skipped, so a list without any valid item counts as none held.
bool NoneHolded(const Common::ItemList& items) {
    for (const auto& item : items)
        if (item && item->IsHolded()) return false;
    return true;
}

}  // namespace

void StoveCleaningController::Start() {
    // The steps are the code's: a scene count of another number would end the level early or never.
    UseStepCount("StoveCleaning", kSteps);
    CleaningController::Start();
    Common::CheckItemList("StoveCleaning", "_firstItems", _firstItems);
    Common::CheckItemList("StoveCleaning", "_finalItems", _finalItems);
    // Names only the first one missing: without _stove and _sponge the report says "_stove". The
    // textures are not in this list; the handlers test them for null where they use them.
    const char* missing = !_stove ? "_stove" : !_smallPan ? "_smallPan" : !_bigPan ? "_bigPan"
                          : !_pedestal ? "_pedestal" : !_finalStep ? "_finalStep" : !_sponge ? "_sponge"
                          : !_cleaningSpray ? "_cleaningSpray" : !_cleaningBrush ? "_cleaningBrush" : nullptr;
    if (missing) Common::ReportBadSceneValue(this, std::string(missing) + " is not set; the level cannot be finished");
    if (_cleaningEffects.size() < 2)
        Common::ReportBadSceneValue(this, "_cleaningEffects needs two sparkles; the missing ones are left out");
}

// Each listener added here is taken off again in OnDisable, so switching the controller off and on
// does not double them. A tool that is not set is passed over.
void StoveCleaningController::OnEnable() {
    CleaningController::OnEnable();
    _firstListeners.OnSelected(_firstItems, this, [this](bool s) { OnFirstItemSelected(s); });
    _finalListeners.OnSelected(_finalItems, this, [this](bool s) { OnFinalItemSelected(s); });
    if (auto* t = _sponge.get()) t->onSelected.Add(this, &StoveCleaningController::OnSpongeSelected);
    if (auto* t = _cleaningSpray.get()) t->onSelected.Add(this, &StoveCleaningController::OnCleaningSpraySelected);
    if (auto* t = _cleaningBrush.get()) t->onSelected.Add(this, &StoveCleaningController::OnCleaningBrushSelected);
}

void StoveCleaningController::OnDisable() {
    _firstListeners.Clear();
    _finalListeners.Clear();
    if (auto* t = _sponge.get()) t->onSelected.Remove(this, &StoveCleaningController::OnSpongeSelected);
    if (auto* t = _cleaningSpray.get())
        t->onSelected.Remove(this, &StoveCleaningController::OnCleaningSpraySelected);
    if (auto* t = _cleaningBrush.get())
        t->onSelected.Remove(this, &StoveCleaningController::OnCleaningBrushSelected);
    CleaningController::OnDisable();
}

// The last argument makes the delay run in real time, and the target ties the call to this
// controller.
void StoveCleaningController::After(float seconds, std::function<void()> action) {
    engine::DelayedCall(seconds, std::move(action), true).SetTarget(this);
}

void StoveCleaningController::Sparkle(size_t effect, Vector3 at) {
    // A missing sparkle is left out quietly, since Start has already reported a list that is too
    // short.
    if (effect >= _cleaningEffects.size() || !_cleaningEffects[effect].valid()) return;
    engine::ObjectPool::Spawn(_cleaningEffects[effect], at, engine::Quaternion::identity());
}

void StoveCleaningController::OnFirstItemSelected(bool isSelected) {
    // Runs at every pick and release; only a release that leaves no item held gets past this line.
    if (isSelected || !NoneHolded(_firstItems)) return;
    if (auto* s = _stove.get()) s->OnHide(0);
    if (auto* s = _smallPan.get()) s->OnShow(0);
    if (auto* t = _cleaningSpray.get()) t->OnShow();
    HandleStepCompleted();
}

void StoveCleaningController::OnFinalItemSelected(bool isSelected) {
    if (isSelected || !Common::AllHolded(_finalItems)) return;
    HandleStepCompleted();
}

// The spray foams the small pan in step 2 and the big pan in step 4. In any other step foam is
// null, so picking it up shows nothing.
void StoveCleaningController::OnCleaningSpraySelected(bool isSelected) {
    ::PaintableTexture* foam = CurrentStep() == 2 ? _smallPanFoamTexture.get()
                               : CurrentStep() == 4 ? _bigPanFoamTexture.get() : nullptr;
    if (isSelected) {
        if (foam) foam->SetTextureColor(engine::Color(1, 1, 1, 1));
        return;
    }
    OnFoamToolReleased(_cleaningSpray.get(), foam);
}

void StoveCleaningController::OnCleaningBrushSelected(bool isSelected) {
    ::PaintableTexture* foam = CurrentStep() == 6 ? _pedestalFoamTexture.get()
                               : CurrentStep() == 8 ? _stoveFoamTexture.get() : nullptr;
    if (isSelected) {
        if (foam) foam->SetTextureColor(engine::Color(1, 1, 1, 1));
        return;
    }
    OnFoamToolReleased(_cleaningBrush.get(), foam);
}

void StoveCleaningController::OnFoamToolReleased(Common::CleaningTool* tool, ::PaintableTexture* foam) {
    if (!tool) return;
    // Let go too soon, the tool goes back and the step stays as it is.
    if (!tool->IsCompleted()) {
        tool->OnBack(true);
        return;
    }
    // The patchy foam becomes a whole coat.
    if (foam) foam->FillTexture();
    if (auto* sponge = _sponge.get()) sponge->OnShow();
    tool->OnHide();
    HandleStepCompleted();
}

void StoveCleaningController::Scrubbed(::PaintableTexture* foam, ::PaintableTexture* dirt, size_t effect,
                                       Vector3 at) {
    if (foam) foam->Fade(kFadeTime, 0);
    if (dirt) dirt->Fade(kFadeTime, 0);
    Sparkle(effect, at);
}

void StoveCleaningController::OnSpongeSelected(bool isSelected) {
    if (isSelected) return;
    Common::CleaningTool* sponge = _sponge.get();
    if (!sponge) return;
    if (!sponge->IsCompleted()) {
        sponge->OnBack(true);
        return;
    }
    // Each scrubbed piece makes way for the next one, and its foam tool comes out.
    auto next = [this](Common::Toolbox* away, Common::Toolbox* in, Common::CleaningTool* tool) {
        // The pieces and the tool are held as Refs and tested again when the delay is over,
        // because any of them may be gone by then. The 1.5 seconds also leave room for the 0.5
        // second fade, so the piece is seen clean before it leaves.
        After(kNextPieceDelay, [this, away = engine::Ref<Common::Toolbox>(away),
                                in = engine::Ref<Common::Toolbox>(in), tool = engine::Ref<Common::CleaningTool>(tool)] {
            if (away) away->OnHide(0);
            if (in) in->OnShow(0);
            if (tool) tool->OnShow();
        });
    };
    // Still the step just scrubbed, as HandleStepCompleted is called last. In step 3, for example,
    // the small pan's layers fade, then the big pan and the spray come in for step 4.
    switch (CurrentStep()) {
        case 3:
            Scrubbed(_smallPanFoamTexture.get(), _smallPanDirtTexture.get(), 0, {0, 2.5f, 0});
            next(_smallPan.get(), _bigPan.get(), _cleaningSpray.get());
            break;
        case 5:
            Scrubbed(_bigPanFoamTexture.get(), _bigPanDirtTexture.get(), 0, {0, 3.5f, 0});
            next(_bigPan.get(), _pedestal.get(), _cleaningBrush.get());
            break;
        case 7:
            Scrubbed(_pedestalFoamTexture.get(), _pedestalDirtTexture.get(), 0, {0, 1, 0});
            next(_pedestal.get(), _stove.get(), _cleaningBrush.get());
            break;
        case 9:
            Scrubbed(_stoveFoamTexture.get(), _stoveDirtTexture.get(), 1, {0, 1, 0});
            // No further piece follows the stove top. The final stage slides to its parent's
            // origin instead, starting after 1.5 seconds and arriving at 2.0, in real time like
            // the other changes.
            if (engine::Transform* final = _finalStep.get())
                engine::DOLocalMove(final, Vector3::zero(), kFinalSlide)
                    .SetDelay(kNextPieceDelay)
                    .SetUpdate(true)
                    .SetTarget(this);
            break;
        default:
            break;
    }
    sponge->OnHide();
    HandleStepCompleted();
}

}  // namespace Games::StoveCleaning
