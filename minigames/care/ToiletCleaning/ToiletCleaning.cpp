/*
 * Listens to the five tools and, when one is released with its work done, changes the paint layers
 * to show the result. Liquids and brushes fill their own layer, while the shower fades three
 * layers of either the floor or the toilet, chosen by the current step. Subscriptions live from
 * OnEnable to OnDisable.
 */
#include "minigames/care/ToiletCleaning/ToiletCleaning.h"

#include "kit/ToolRelease.h"

namespace Games::ToiletCleaning {

using Games::Common::CleaningTool;

namespace {

constexpr float kRinseTime = 0.5f;

// A tool's work can count as done before its whole layer is covered, so filling closes the patches
// the finger missed. A layer that is not set is skipped.
void Fill(const engine::Ref<::PaintableTexture>& layer) {
    if (::PaintableTexture* l = layer.get()) l->FillTexture();
}

// Fades the layer to alpha 0 over kRinseTime rather than clearing it at once.
void Rinse(const engine::Ref<::PaintableTexture>& layer) {
    if (::PaintableTexture* l = layer.get()) l->Fade(kRinseTime, 0);
}

}  // namespace

void ToiletCleaning::Start() {
    // The handlers above fix the order (the floor rinsed in step 3); another count would win early or never.
    UseStepCount("ToiletCleaning", kSteps);
    CleaningController::Start();
}

void ToiletCleaning::OnEnable() {
    CleaningController::OnEnable();
    if (auto* t = _floorCleaner.get()) t->onSelected.Add(this, &ToiletCleaning::OnFloorCleanerSelected);
    if (auto* t = _floorBrush.get()) t->onSelected.Add(this, &ToiletCleaning::OnFloorBrushSelected);
    if (auto* t = _shower.get()) t->onSelected.Add(this, &ToiletCleaning::OnShowerSelected);
    if (auto* t = _toiletCleaner.get()) t->onSelected.Add(this, &ToiletCleaning::OnToiletCleanerSelected);
    if (auto* t = _toiletBrush.get()) t->onSelected.Add(this, &ToiletCleaning::OnToiletBrushSelected);
}

void ToiletCleaning::OnDisable() {
    // Mirrors OnEnable pair by pair; a handler left here could be subscribed again at the next
    // enable.
    if (auto* t = _floorCleaner.get()) t->onSelected.Remove(this, &ToiletCleaning::OnFloorCleanerSelected);
    if (auto* t = _floorBrush.get()) t->onSelected.Remove(this, &ToiletCleaning::OnFloorBrushSelected);
    if (auto* t = _shower.get()) t->onSelected.Remove(this, &ToiletCleaning::OnShowerSelected);
    if (auto* t = _toiletCleaner.get()) t->onSelected.Remove(this, &ToiletCleaning::OnToiletCleanerSelected);
    if (auto* t = _toiletBrush.get()) t->onSelected.Remove(this, &ToiletCleaning::OnToiletBrushSelected);
    CleaningController::OnDisable();
}

void ToiletCleaning::OnFloorCleanerSelected(bool isSelected) {
    // onSelected reports both the pick-up (true) and the release (false); the handlers act on the
    // release.
    if (isSelected) return;
    Games::Common::CompleteOnRelease(_floorCleaner.get(), this, [this] { Fill(_floorSoapTexture); });
}

void ToiletCleaning::OnFloorBrushSelected(bool isSelected) {
    if (isSelected) return;
    Games::Common::CompleteOnRelease(_floorBrush.get(), this, [this] { Fill(_floorFoamTexture); });
}

void ToiletCleaning::OnShowerSelected(bool isSelected) {
    if (isSelected) return;
    Games::Common::CompleteOnRelease(_shower.get(), this, [this] {
        // The step is read inside the callback, which runs before the step advances: the first
        // rinse still sees 3 and takes the floor, the second sees 6 and takes the toilet.
        if (CurrentStep() == kFloorRinseStep) {
            Rinse(_floorSoapTexture);
            Rinse(_floorFoamTexture);
            Rinse(_floorDirtTexture);
            // Shown for the floor alone; the toilet's rinse leaves it as it is.
            if (engine::GameObject* vfx = _cleaningVfx.get()) vfx->SetActive(true);
        } else {
            Rinse(_toiletSoapTexture);
            Rinse(_toiletFoamTexture);
            Rinse(_toiletDirtTexture);
        }
    });
}

void ToiletCleaning::OnToiletCleanerSelected(bool isSelected) {
    if (isSelected) return;
    Games::Common::CompleteOnRelease(_toiletCleaner.get(), this, [this] { Fill(_toiletSoapTexture); });
}

void ToiletCleaning::OnToiletBrushSelected(bool isSelected) {
    if (isSelected) return;
    Games::Common::CompleteOnRelease(_toiletBrush.get(), this, [this] { Fill(_toiletFoamTexture); });
}

}  // namespace Games::ToiletCleaning
