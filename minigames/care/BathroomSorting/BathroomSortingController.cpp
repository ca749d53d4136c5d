/*
 * Takes the bathroom through detergent, scrubber and shower, and wins once the tools are done and
 * the items put away. Each tool's selection event leads to its own handler, which does its work on
 * release: if the tool is completed, the layers are filled or faded and the step is counted, and
 * either way the tool goes back. The win can come from the shower's release or from an item
 * settling, so each of the two looks at the other half.
 */
#include "minigames/care/BathroomSorting/BathroomSortingController.h"

#include <string>

#include "core/GameController.h"

namespace Games::BathroomSorting {

namespace {

constexpr float kFadeTime = 0.5f;

using Layers = std::vector<engine::Ref<PaintableTexture>>;

void SetWhite(const Layers& layers) {
    for (const auto& l : layers)
        if (PaintableTexture* layer = l.get()) layer->SetTextureColor(engine::Color(1, 1, 1, 1));
}
// Each layer becomes its own texture, whole.
void Fill(const Layers& layers) {
    for (const auto& l : layers)
        if (PaintableTexture* layer = l.get()) layer->FillTexture();
}
void FadeOut(const Layers& layers) {
    for (const auto& l : layers)
        if (PaintableTexture* layer = l.get()) layer->Fade(kFadeTime, 0.0f);
}

}  // namespace

void BathroomSortingController::Start() {
    CleaningController::Start();
    // Each test is paired with its name, so a missing tool is reported by itself, for example as
    // "BathroomSorting: _shower is not set", and the level still goes on.
    const std::pair<const char*, bool> tools[] = {{"_detergent", static_cast<bool>(_detergent)},
                                                  {"_scrubber", static_cast<bool>(_scrubber)},
                                                  {"_shower", static_cast<bool>(_shower)}};
    for (const auto& [name, set] : tools)
        if (!set) engine::Debug::LogError(std::string("BathroomSorting: ") + name + " is not set", this);
    Games::Common::CheckItemList("BathroomSorting", "_items", _items);
    // Above 3, so that the shower's step does not win while things are still loose.
    if (_maxStep <= 3) {
        engine::Debug::LogError(
            "BathroomSorting: _maxStep " + std::to_string(_maxStep) + " is not above 3; 4 used", this);
        // A scene value of 3 is replaced by 4; a value of 5 is kept.
        _maxStep = 4;
    }
}

void BathroomSortingController::OnEnable() {
    CleaningController::OnEnable();
    if (auto* t = _detergent.get()) t->onSelected.Add(this, &BathroomSortingController::OnDetergentSelected);
    if (auto* t = _scrubber.get()) t->onSelected.Add(this, &BathroomSortingController::OnScrubberSelected);
    if (auto* t = _shower.get()) t->onSelected.Add(this, &BathroomSortingController::OnShowerSelected);
    // Kept in _listeners, so that OnDisable can drop the item subscriptions with one Clear and
    // enabling again does not leave an item calling twice.
    _listeners.OnHolded(_items, this, [this](const Games::Common::SlotData& slot) { OnItemHolded(slot); });
}

void BathroomSortingController::OnDisable() {
    CleaningController::OnDisable();
    if (auto* t = _detergent.get())
        t->onSelected.Remove(this, &BathroomSortingController::OnDetergentSelected);
    if (auto* t = _scrubber.get()) t->onSelected.Remove(this, &BathroomSortingController::OnScrubberSelected);
    if (auto* t = _shower.get()) t->onSelected.Remove(this, &BathroomSortingController::OnShowerSelected);
    _listeners.Clear();
}

// Called with true on pick-up and false on release; only a release can finish the step.
void BathroomSortingController::OnDetergentSelected(bool isSelected) {
    if (isSelected) {
        SetWhite(_bleachTextures);
        return;
    }
    // No null test: OnEnable adds this handler only to a tool that is set.
    Games::Common::CleaningTool* detergent = _detergent.get();
    if (detergent->IsCompleted()) {
        Fill(_bleachTextures);
        HandleStepCompleted();
    }
    // Back to the tray after every release, so that no tool is left lying over the fittings.
    detergent->OnBack(true);
}

void BathroomSortingController::OnScrubberSelected(bool isSelected) {
    if (isSelected) {
        SetWhite(_foamTextures);
        return;
    }
    Games::Common::CleaningTool* scrubber = _scrubber.get();
    if (scrubber->IsCompleted()) {
        Fill(_foamTextures);
        // The foam takes over from the bleach: it is made whole before the bleach starts its 0.5 s
        // fade.
        FadeOut(_bleachTextures);
        HandleStepCompleted();
    }
    scrubber->OnBack(true);
}

void BathroomSortingController::OnShowerSelected(bool isSelected) {
    if (isSelected) return;
    Games::Common::CleaningTool* shower = _shower.get();
    if (shower->IsCompleted()) {
        FadeOut(_foamTextures);
        FadeOut(_dirtTextures);
        HandleStepCompleted();
        // Wins here if the items are already away; otherwise OnItemHolded wins when the last one
        // settles.
        if (Games::Common::AllHolded(_items)) GameController::Instance()->GameWin();
    }
    shower->OnBack(true);
}

void BathroomSortingController::OnItemHolded(const Games::Common::SlotData&) {
    // Both halves are tested, since an item may settle before the tools have finished.
    if (Games::Common::AllHolded(_items) && ToolsDone()) GameController::Instance()->GameWin();
}

}  // namespace Games::BathroomSorting
