/*
 * Takes the tea through four stages, sorting the items by the box they belong in and checking only
 * the current stage's group at each release. A full group is locked; then the first stage waits
 * for the sauce, the second and third go straight to the transition, and the last waits for the
 * phone. IETransition swaps arrangements behind the fade and alone moves _currentStep on. The
 * phone's event ends the level with a flash, the photo and the win.
 */
#include "minigames/cooking-and-puzzles/AfternoonTea/AfternoonTeaController.h"

#include <string>

#include "core/GameController.h"
#include "engine/ui/UITweens.h"
#include "engine/tween/RenderTweens.h"
#include "minigames/cooking-and-puzzles/AfternoonTea/Tea.h"

using namespace engine;

namespace Games::AfternoonTea {

int StageOf(const std::string& boxId) {
    if (boxId == "plate_0" || boxId == "salad-plate_1") return 0;
    if (boxId == "plate_1") return 1;
    if (boxId == "plate_2") return 2;
    if (boxId == "shelf_0") return 3;
    return -1;
}

void AfternoonTeaController::Start() {
    PuzzleController::Start();
    for (const auto& ref : _items)
        if (Common::Item* item = ref.get()) {
            // Items whose box belongs to no stage are left out and never hold a stage back.
            int stage = StageOf(item->BoxId());
            if (stage >= 0) _itemDict[stage].push_back(ref);
        }
    // Without its four arrangements the level cannot move on; say so and play what there is.
    if (static_cast<int>(_steps.size()) != kStages)
        Debug::LogError("AfternoonTea: _steps holds " + std::to_string(_steps.size()) + " arrangements, not 4",
                        this);
    for (int stage = 0; stage < kStages; ++stage)
        if (_itemDict[stage].empty())
            Debug::LogError("AfternoonTea: no items for stage " + std::to_string(stage + 1), this);
    // Set before subscribing so that OnEnable, which does nothing until now, can subscribe again
    // after a later disable.
    _started = true;
    Subscribe(true);
}

void AfternoonTeaController::OnEnable() {
    PuzzleController::OnEnable();
    if (_started) Subscribe(true);
}

void AfternoonTeaController::OnDisable() {
    PuzzleController::OnDisable();
    Subscribe(false);
}

void AfternoonTeaController::OnDestroy() {
    PuzzleController::OnDestroy();
    Subscribe(false);
}

void AfternoonTeaController::Subscribe(bool on) {
    // Keeps handlers from being added twice and makes the second removal, on destroy after
    // disable, harmless.
    if (_subscribed == on) return;
    _subscribed = on;
    using C = AfternoonTeaController;
    if (SauceTool* sauce = _sauceTool.get()) {
        if (on)
            sauce->onCompleted.Add(this, &C::OnSauceCompleted);
        else
            sauce->onCompleted.Remove(this, &C::OnSauceCompleted);
    }
    if (Phone* phone = _phone.get()) {
        if (on)
            phone->onCompleted.Add(this, &C::OnPhoneCompleted);
        else
            phone->onCompleted.Remove(this, &C::OnPhoneCompleted);
    }
}

// Instead of the base rule: each release checks only the current stage's group.
void AfternoonTeaController::OnItemSelected(bool isSelected) {
    if (isSelected) return;
    // Steps count from 1 and groups from 0, so step 2 checks group 1.
    auto it = _itemDict.find(_currentStep - 1);
    if (it == _itemDict.end() || it->second.empty() || !AllHeld(it->second)) return;
    for (const auto& ref : it->second)
        if (Common::Item* item = ref.get()) item->EnableSelectable(false, true);
    switch (_currentStep) {
        case 1:
            if (SauceTool* sauce = _sauceTool.get()) sauce->EnablePaint();
            break;
        case 2:
        case 3:
            StartCoroutine(IETransition(0.5f));
            break;
        default:
            break;  // the photo ends the last stage
    }
}

void AfternoonTeaController::OnSauceCompleted() {
    SpriteRenderer* salad = _saladSR.get();
    if (!salad) {
        StartCoroutine(IETransition(0));
        return;
    }
    DOFade(salad, 1, 1.0f).SetTarget(this).OnComplete([this] { StartCoroutine(IETransition(0)); });
}

Routine AfternoonTeaController::IETransition(float delay) {
    if (delay > 0) co_await WaitForSeconds(delay);
    if (Image* fade = _fadeImage.get()) {
        fade->SetEnabled(true);
        // Waits for full cover, so the swap below is not seen.
        co_await DOFade(fade, 1, 1.0f).SetEase(EaseType::OutQuad).ToWait();
    }
    const size_t current = static_cast<size_t>(_currentStep - 1);
    if (current + 1 < _steps.size()) {
        if (GameObject* from = _steps[current].get()) from->SetActive(false);
        if (GameObject* to = _steps[current + 1].get()) to->SetActive(true);
    }
    // From here releases count for the next group, even while the fade is still clearing.
    ++_currentStep;
    // The image is fetched again after each wait, since it may have been destroyed meanwhile.
    if (Image* fade = _fadeImage.get()) {
        co_await DOFade(fade, 0, 1.0f).SetEase(EaseType::InQuad).ToWait();
        if (Image* still = _fadeImage.get()) still->SetEnabled(false);
    }
}

// The photo: two white flashes, the picture, and the win a second later.
void AfternoonTeaController::OnPhoneCompleted() {
    Image* fade = _fadeImage.get();
    auto show = [this] {
        if (Image* f = _fadeImage.get()) f->SetEnabled(false);
        if (SpriteRenderer* capture = _captureSR.get()) DOFade(capture, 1, 0.5f);
        DelayedCall(1.0f, [] { GameController::Instance()->GameWin(); }, true).SetTarget(this);
    };
    if (!fade) {
        show();
        return;
    }
    fade->SetEnabled(true);
    fade->color = Color(1, 1, 1, 0);
    _flash.Kill();
    _flash = DOTween::Sequence().SetTarget(this);
    // Restart makes each flash climb from clear to white, 2 x 0.3 = 0.6 seconds in all. It ends
    // fully white, so show has to switch the image off to reveal the photo.
    _flash.Append(DOFade(fade, 1, 0.3f)).SetLoops(2, LoopType::Restart).OnComplete(show);
}

}  // namespace Games::AfternoonTea
