/*
 * Moves the level through its steps by listening to the tools. Most tools report through
 * onSelected, true when picked up and false when let go, and their handlers act only on the
 * release; the bandage and the food report a drop instead. A handler first checks that its tool's
 * work is done, then fades or refills paint layers, completes the step and prepares what the next
 * tool needs. Soap, shower, towel and dryer share one liquid layer and one counter, so each
 * handler must leave both ready for the next tool.
 */
#include "minigames/care/HelpTheDog/HelpTheDogController.h"

#include "engine/tween/RenderTweens.h"

using namespace engine;

namespace Games::HelpTheDog {

namespace {
constexpr float kFadeTime = 0.5f;

void FadeLayer(const Ref<::PaintableTexture>& layer) {
    if (::PaintableTexture* l = layer.get()) l->Fade(kFadeTime, 0.0f);
}
}  // namespace

void HelpTheDogController::Start() {
    UseStepCount("HelpTheDog", kStepCount);
    CleaningController::Start();
    // Only the hair counter gets its layer here. The liquid counter gets its own once the last
    // wound is bandaged.
    ChangeCounter* dirty = counterDirty.get();
    ::PaintableTexture* hairy = paintableHairyTex.get();
    if (dirty && hairy)
        dirty->SetPaintable(hairy->Paintable());
    else
        Debug::LogError(
            "HelpTheDog: counterDirty or paintableHairyTex is not set; the hair cannot be trimmed", this);
}

void HelpTheDogController::OnEnable() {
    CleaningController::OnEnable();
    // A tool that is not set is skipped without a message, and its step then has no handler to
    // complete it. The tools must therefore be assigned before this object is enabled.
    if (auto* t = shearsTool.get()) t->onSelected.Add(this, &HelpTheDogController::OnShearsTool_Selected);
    if (auto* t = soapTool.get()) t->onSelected.Add(this, &HelpTheDogController::OnSoapTool_Selected);
    if (auto* t = waterTool.get()) t->onSelected.Add(this, &HelpTheDogController::OnWaterTapTool_Selected);
    if (auto* t = towelTool.get()) t->onSelected.Add(this, &HelpTheDogController::OnTowelTool_Selected);
    if (auto* t = dryerTool.get()) t->onSelected.Add(this, &HelpTheDogController::OnDryerTool_Selected);
    if (auto* t = compTool.get()) t->onSelected.Add(this, &HelpTheDogController::OnCompTool_Drop);
    if (auto* t = bandageTool.get()) t->OnDrop.Add(this, &HelpTheDogController::OnBandageTool_Drop);
    if (auto* t = foodTool.get()) t->OnDrop.Add(this, &HelpTheDogController::OnFoodTool_Drop);
}

void HelpTheDogController::OnDisable() {
    CleaningController::OnDisable();
    // Mirrors OnEnable pair by pair; a handler added there has to be removed here, or it would be
    // added again at the next enable.
    if (auto* t = shearsTool.get()) t->onSelected.Remove(this, &HelpTheDogController::OnShearsTool_Selected);
    if (auto* t = soapTool.get()) t->onSelected.Remove(this, &HelpTheDogController::OnSoapTool_Selected);
    if (auto* t = waterTool.get()) t->onSelected.Remove(this, &HelpTheDogController::OnWaterTapTool_Selected);
    if (auto* t = towelTool.get()) t->onSelected.Remove(this, &HelpTheDogController::OnTowelTool_Selected);
    if (auto* t = dryerTool.get()) t->onSelected.Remove(this, &HelpTheDogController::OnDryerTool_Selected);
    if (auto* t = compTool.get()) t->onSelected.Remove(this, &HelpTheDogController::OnCompTool_Drop);
    if (auto* t = bandageTool.get()) t->OnDrop.Remove(this, &HelpTheDogController::OnBandageTool_Drop);
    if (auto* t = foodTool.get()) t->OnDrop.Remove(this, &HelpTheDogController::OnFoodTool_Drop);
}

void HelpTheDogController::SetLiquidTexture(const std::shared_ptr<Texture2D>& texture) {
    if (engine::PaintableTexture* liquid = paintableMeshLiquidTex.get()) liquid->SetBaseTexture(texture);
}

void HelpTheDogController::PointLiquidCounter() {
    ChangeCounter* counter = counterLiquid.get();
    ::PaintableTexture* liquid = paintableLiquidTex.get();
    if (counter && liquid) counter->SetPaintable(liquid->Paintable());
}

void HelpTheDogController::FillLiquid() {
    if (::PaintableTexture* liquid = paintableLiquidTex.get()) liquid->FillTexture();
}

void HelpTheDogController::OnShearsTool_Selected(bool isSelected) {
    if (isSelected || !shearsTool->IsCompleted()) return;
    FadeLayer(paintableHairyTex);
    HandleStepCompleted();
}

void HelpTheDogController::OnBandageTool_Drop(bool correctArea) {
    BandageTool* bandage = bandageTool.get();
    // DoBandage comes last because it places bandages: it may run only after the area and the step
    // have been found right. Until the last wound is covered it returns false and the step goes
    // on.
    if (!correctArea || !bandage->CheckValidStep() || !bandage->DoBandage()) return;
    HandleStepCompleted();
    SetLiquidTexture(soapTex2D);
    PointLiquidCounter();
}

void HelpTheDogController::OnSoapTool_Selected(bool isSelected) {
    if (isSelected || !soapTool->IsCompleted()) return;
    // Closes the gaps the soap left, since it may be completed before the whole coat is covered.
    // The shower then starts on a full layer.
    FillLiquid();
    FadeLayer(paintableDirtyTex);
    HandleStepCompleted();
    SetLiquidTexture(wetTex2D_1);
    // The scene builds this layer with a clear tint; from the shower on it is white, which leaves
    // the texture's own colours as they are.
    if (engine::PaintableTexture* liquid = paintableMeshLiquidTex.get()) liquid->SetBaseColor(Color::white());
    PointLiquidCounter();
}

void HelpTheDogController::OnWaterTapTool_Selected(bool isSelected) {
    if (isSelected || !waterTool->IsCompleted()) return;
    // The shower has just wiped the layer nearly empty, so it is filled again to give the towel
    // something to wipe.
    FillLiquid();
    HandleStepCompleted();
    SetLiquidTexture(wetTex2D_2);
}

void HelpTheDogController::OnTowelTool_Selected(bool isSelected) {
    if (isSelected || !towelTool->IsCompleted()) return;
    // Filled once more, now for the dryer, which wipes the same layer and is measured by the same
    // counter.
    FillLiquid();
    SetLiquidTexture(wetTex2D_2);
    PointLiquidCounter();
    HandleStepCompleted();
}

void HelpTheDogController::OnDryerTool_Selected(bool isSelected) {
    if (isSelected || !dryerTool->IsCompleted()) return;
    // Takes away the rest of the water that the dryer was allowed to leave.
    FadeLayer(paintableLiquidTex);
    HandleStepCompleted();
}

void HelpTheDogController::OnCompTool_Drop(bool isSelected) {
    if (isSelected) return;
    DogSkin* dog = dogSkin.get();
    // The comb has no counter to ask. A step of 0 takes no alpha off the fur, so this call is made
    // for its answer: whether the fur is smooth yet.
    if (compTool->CheckValidStep() && dog && dog->DoSmoothHair(0)) HandleStepCompleted();
}

void HelpTheDogController::OnFoodTool_Drop(bool correctArea) {
    FoodTool* food = foodTool.get();
    if (!correctArea || !food->CheckValidStep()) return;
    food->DoFood();
    if (DogSkin* dog = dogSkin.get()) {
        // The happy face is fully in after 0.25 s while the sad one needs 0.5 s to go, so the
        // mouth does not look empty in between.
        if (SpriteRenderer* happy = dog->sprHappy.get()) DOFade(happy, 1.0f, 0.25f);
        if (SpriteRenderer* sad = dog->sprSad.get()) DOFade(sad, 0.0f, 0.5f);
    }
    HandleStepCompleted();
}

}  // namespace Games::HelpTheDog
