/*
 * Takes the hair-washing level through its steps by listening to the tools and changing the
 * stacked hair layers. Most steps share one path: a tool is let go, Released tells whether its
 * work is done, a finished tool changes layers and completes the step, and the tool goes back in
 * either case. Two steps arrive differently, the ornaments through a call from the scene and the
 * shampoo through its completion event, and both act after a short delay.
 */
#include "minigames/care/GirlHairCleaning/GirlHairCleaningController.h"

#include "engine/tween/RenderTweens.h"
#include "engine/tween/Tween.h"
#include "kit/Listen.h"

using namespace engine;

namespace Games::GirlHairCleaning {

namespace {
constexpr float kFade = 0.5f;

// The leading :: is needed: with `using namespace engine` the bare name would also match
// engine::PaintableTexture. An unset layer is skipped, here and in the two helpers below.
void Fade(const Ref<::PaintableTexture>& layer) {
    if (::PaintableTexture* l = layer.get()) l->Fade(kFade, 0.0f);
}
void FadeIn(const Ref<::PaintableTexture>& layer, float duration) {
    if (::PaintableTexture* l = layer.get()) l->FadeIn(duration);
}
// A texture is passed only to give a layer a different look, as the comb and towel steps do;
// otherwise null goes through.
void Fill(const Ref<::PaintableTexture>& layer, const std::shared_ptr<Texture2D>& texture = nullptr) {
    if (::PaintableTexture* l = layer.get()) l->FillTexture(texture);
}

// Released with its work done: true, and the caller changes the layers. Either way it goes back.
bool Released(const Ref<Common::CleaningTool>& ref, bool isSelected, bool& done) {
    // A true result also means the ref was set, which is why the handlers call OnBack through it
    // without a check of their own. On false, `done` keeps the caller's value.
    Common::CleaningTool* tool = ref.get();
    if (isSelected || !tool) return false;
    done = tool->IsCompleted();
    return true;
}
}  // namespace

void GirlHairCleaningController::Start() {
    UseStepCount("GirlHairCleaning", kStepCount);
    CleaningController::Start();
}

void GirlHairCleaningController::OnEnable() {
    CleaningController::OnEnable();
    Subscribe(true);
}

void GirlHairCleaningController::OnDisable() {
    CleaningController::OnDisable();
    Subscribe(false);
}

// One list serves both directions, so a handler added here is also taken off on disable.
void GirlHairCleaningController::Subscribe(bool on) {
    using C = GirlHairCleaningController;
    if (auto* t = _shampooTool.get()) Common::Listen(on, t->onCompleted, this, &C::OnShampooCompleted);
    Common::ListenSelected(on, this,
                           {
                               {_combTool.get(), &C::OnCombSelected},
                               {_showerTool.get(), &C::OnShowerSelected},
                               {_hairWasher.get(), &C::OnWasherSelected},
                               {_oilBottle.get(), &C::OnOilSelected},
                               {_towelTool.get(), &C::OnTowelSelected},
                               {_hairDryer.get(), &C::OnDryerSelected},
                           });
}

void GirlHairCleaningController::OnItemsHided() {
    DelayedCall(
        1.0f,
        [this] {
            // Hair2 and Hair1 cross-fade over the same half second. The step completes as the fade
            // starts, one second after the basket filled, not when it ends.
            FadeIn(_hair2PT, kFade);
            if (SpriteRenderer* r = _hair1Renderer.get()) DOFade(r, 0, kFade).SetEase(EaseType::InQuad);
            HandleStepCompleted();
        },
        true)
        .SetTarget(this);
}

void GirlHairCleaningController::OnCombSelected(bool isSelected) {
    bool done = false;
    if (!Released(_combTool, isSelected, done)) return;
    if (done) {
        // The comb may finish with a tenth of the layer untouched; the fill brings the combed look
        // there too and replaces the brush's flat colour.
        Fill(_hair2PT, _hair3Texture);
        HandleStepCompleted();
    }
    _combTool->OnBack(true);
}

void GirlHairCleaningController::OnShowerSelected(bool isSelected) {
    if (isSelected) {
        // The wet layer was built clear and lies under Hair2, so it gets its colour at pick-up,
        // before the first wipe uncovers it.
        if (CurrentStep() == 3)
            if (::PaintableTexture* wet = _hair4WetPT.get()) wet->SetTextureColor(Color(1, 1, 1, 1));
        return;
    }
    bool done = false;
    if (!Released(_showerTool, isSelected, done)) return;
    if (done) {
        // The step is read before HandleStepCompleted, so the effect belongs to the step just
        // worked.
        switch (CurrentStep()) {
            case 3:
                Fade(_hair2PT);
                Fill(_hair4WetPT);
                break;
            case 6: Fade(_hair4FoamPT); break;
            case 8: Fade(_hair4OilPT); break;
            default: break;
        }
        HandleStepCompleted();
    }
    _showerTool->OnBack(true);
}

void GirlHairCleaningController::OnShampooCompleted() {
    DelayedCall(
        0.5f,
        [this] {
            // As with the ornaments, the step completes when the fade begins, not a second later.
            FadeIn(_hair4CreamPT, 1.0f);
            HandleStepCompleted();
        },
        true)
        .SetTarget(this);
}

void GirlHairCleaningController::OnWasherSelected(bool isSelected) {
    bool done = false;
    if (!Released(_hairWasher, isSelected, done)) return;
    if (done) {
        Fade(_hair4CreamPT);
        Fill(_hair4FoamPT);
        HandleStepCompleted();
    }
    _hairWasher->OnBack(true);
}

void GirlHairCleaningController::OnOilSelected(bool isSelected) {
    bool done = false;
    if (!Released(_oilBottle, isSelected, done)) return;
    if (done) {
        Fade(_hair2PT);
        // The clean hair comes in below the oil, ready for the rinse of step 8 to uncover it.
        FadeIn(_hair5PT, 1.0f);
        Fill(_hair4OilPT);
        HandleStepCompleted();
    }
    _oilBottle->OnBack(true);
}

void GirlHairCleaningController::OnTowelSelected(bool isSelected) {
    bool done = false;
    if (!Released(_towelTool, isSelected, done)) return;
    if (done) {
        Fill(_hair5PT, _hair6Texture);
        HandleStepCompleted();
    }
    _towelTool->OnBack(true);
}

void GirlHairCleaningController::OnDryerSelected(bool isSelected) {
    bool done = false;
    if (!Released(_hairDryer, isSelected, done)) return;
    if (done) {
        // Hair7 is the topmost paint layer, so filling it covers the others without fading them.
        Fill(_hair7PT);
        HandleStepCompleted();
    }
    _hairDryer->OnBack(true);
}

}  // namespace Games::GirlHairCleaning
