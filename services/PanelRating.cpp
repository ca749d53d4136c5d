/*
 * Runs a five-star rating dialog and keeps in the save store whether the player was asked and
 * counts as rated. A star click restarts a coroutine that lights the row and then enables the rate
 * button. Five stars start the store review and a delayed hide, while fewer lead to the second
 * step. Show resets the selection, the stars and the review flag that these paths share.
 */
#include "services/PanelRating.h"

#include "engine/platform/Platform.h"
#include "engine/platform/Store.h"
#include "engine/store/SaveStore.h"
#include "services/ReminderLinks.h"
#include "services/StorePage.h"

namespace KS::Rate {

using engine::platform::Platform;
using engine::platform::StorePlatform;

// The launch sits in the first callback because it needs the info delivered there. Neither lambda
// captures this component, so a late reply does not touch it.
void InAppReview::RequestReview() {
    Platform::Get<StorePlatform>().RequestReviewFlow(
        [](const std::optional<engine::platform::ReviewInfo>& info, const std::optional<std::string>&) {
            if (!info) {
                OpenAppStorePage("InAppReview");
                return;
            }
            Platform::Get<StorePlatform>().LaunchReviewFlow(*info,
                                                            [](const std::optional<std::string>& error) {
                                                                if (error) OpenAppStorePage("InAppReview");
                                                            });
        });
}

bool PanelRating::IsCallShowRate() {
    return engine::SaveStore::Main().GetBool(kIsCallShowRateKey, false);
}
bool PanelRating::IsRated() {
    return engine::SaveStore::Main().GetBool(kIsRatedKey, false);
}

void PanelRating::Awake() {
    // The index is captured by value, so each star reports its own number.
    for (int i = 0; i < 5; ++i)
        if (starButtons[i]) starButtons[i]->onClick.AddListener([this, i] { OnStarClick(i); });
    if (rateButton) rateButton->onClick.AddListener(this, &PanelRating::OnRateClick);
    if (laterButton) laterButton->onClick.AddListener(this, &PanelRating::OnLaterClick);
    if (neverButton) neverButton->onClick.AddListener(this, &PanelRating::OnNeverClick);
    if (noThanksButton) noThanksButton->onClick.AddListener(this, &PanelRating::OnNoThanksClick);
    if (giveFeedbackButton) giveFeedbackButton->onClick.AddListener(this, &PanelRating::OnGiveFeedbackClick);
}

void PanelRating::SetGold(int i, bool gold) {
    // Recorded before the early return, so starGold is right even for a star without a button or
    // sprite.
    _gold[i] = gold;
    if (!starButtons[i]) return;
    if (auto* image = dynamic_cast<engine::Image*>(starButtons[i]->targetGraphic.get()))
        if (auto& sprite = gold ? goldStar : silverStar) image->sprite = sprite;
}

void PanelRating::SetRateActive(bool active) {
    _rateActive = active;
    if (rateButton) rateButton->interactable = active;
}

void PanelRating::ShowStep(int step) {
    if (firstStep) firstStep->SetActive(step == 1);
    if (secondStep) secondStep->SetActive(step == 2);
}

void PanelRating::Show() {
    gameObject()->SetActive(true);
    // A coroutine still lighting stars would otherwise turn the cleared row gold again.
    StopCoroutine(_lightCO);
    for (int i = 0; i < 5; ++i) SetGold(i, false);
    SetRateActive(false);
    _selected = -1;
    _reviewStarted = false;
    ShowStep(1);
}

void PanelRating::Hide() {
    gameObject()->SetActive(false);
}

bool PanelRating::ShowIfSatisfiedCondition(int level, bool isShowImmediate) {
    // Returns before anything is saved, so a player below the threshold is not marked as asked.
    if (level < ReminderLinks::levelShowRate()) return false;
    return ShowIfSatisfiedCondition(isShowImmediate);
}

bool PanelRating::ShowIfSatisfiedCondition(bool isShowImmediate) {
    engine::SaveStore::Main().SetBool(kIsCallShowRateKey, true);
    bool rated = IsRated();
    if (!rated && isShowImmediate) Show();
    return !rated;
}

void PanelRating::OnStarClick(int index) {
    if (index < 0 || index > 4) return;
    _selected = index;
    StopCoroutine(_lightCO);
    for (int i = 0; i < 5; ++i) SetGold(i, false);
    SetRateActive(false);
    _lightCO = StartCoroutine(IELightStars(index));
    if (index == 4 && _isForceRateWhenSelect5Star) RateFiveStars();
}

engine::Routine PanelRating::IELightStars(int index) {
    for (int i = 0; i <= index; ++i) {
        // Waits only between stars: the first lights at once, and the one at index 2 after 2 x 0.1
        // s.
        if (i > 0) co_await engine::WaitForSeconds(kStarStep);
        SetGold(i, true);
    }
    SetRateActive(true);
}

void PanelRating::OnRateClick() {
    // Also stops direct calls, which do not pass through the button's interactable state.
    if (!_rateActive) return;
    if (_selected == 4)
        RateFiveStars();
    else
        ShowStep(2);
}

void PanelRating::RateFiveStars() {
    // Once per showing: the rate button of a row already rated by its fifth star starts no second review.
    if (_reviewStarted) return;
    _reviewStarted = true;
    // Saved before the store replies, so the player counts as rated whatever the review flow
    // returns.
    engine::SaveStore::Main().SetBool(kIsRatedKey, true);
    if (inAppReview) inAppReview->RequestReview();
    // Time for the stars to light up, then a moment on the full row.
    StartCoroutine(IEHideAfter(_selected * kStarStep + 0.5f));
}

engine::Routine PanelRating::IEHideAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    Hide();
}

void PanelRating::RatedAndHide() {
    engine::SaveStore::Main().SetBool(kIsRatedKey, true);
    Hide();
}

}  // namespace KS::Rate
