/*
 * Decides when the rating prompt may open, animates it and turns a five-star answer into a store
 * review. CheckShowRate counts its calls in the save store and opens the prompt through ShowPopup;
 * HidePopup stores that the player was asked, slides the prompt out and then raises OnHide. Start
 * requests review information early, so that a later LaunchReview can use it at once or ask again
 * if there is none. Showing and hiding share one sequence, so each kills the running one before it
 * builds its own.
 */
#include "services/RateManager.h"

#include "engine/platform/Platform.h"
#include "engine/store/SaveStore.h"
#include "engine/tween/TransformTweens.h"
#include "services/ReminderLinks.h"
#include "services/StorePage.h"

namespace KS::Rate {

using engine::platform::Platform;
using engine::platform::StorePlatform;

int RateManager::CountCallRate() {
    return engine::SaveStore::Main().GetInt(kCountCallRateKey, 0);
}
bool RateManager::IsRated() {
    return engine::SaveStore::Main().GetInt(kIsRatedKey, 0) != 0;
}
bool RateManager::IsCallShowRate() {
    return engine::SaveStore::Main().GetInt(kIsCallShowRateKey, 0) != 0;
}

void RateManager::Awake() {
    s_I = this;
    if (btnBackdrop) btnBackdrop->onClick.AddListener(this, &RateManager::OnBackdropClick);
    // Hidden until shown, whatever the scene left on.
    SetCanvasEnabled(_canvasEnabled);
    SetAlpha(_alpha);
}

// The flag is kept even when no canvas is bound, so canvasEnabled() still tells the state the
// prompt asked for.
void RateManager::SetCanvasEnabled(bool enabled) {
    _canvasEnabled = enabled;
    if (canvas) canvas->SetEnabled(enabled);
}

void RateManager::SetAlpha(float alpha) {
    _alpha = alpha;
    if (canvasGroup) canvasGroup->alpha = alpha;
}

void RateManager::Start() {
    PrepareReview(false);
}

void RateManager::OnDestroy() {
    // The tween callbacks hold a plain `this`, so they must not outlive the component.
    _promptSequence.Kill();
    _feedbackSequence.Kill();
}

bool RateManager::CanShowRating() const {
    if (ReminderLinks::isUserOrganic()) return false;
    if (!ReminderLinks::ratingFilterOn()) return false;
    return CountCallRate() >= ReminderLinks::levelShowRate();
}

void RateManager::CheckShowRate() {
    // Counted on every call, whatever follows.
    engine::SaveStore::Main().SetInt(kCountCallRateKey, CountCallRate() + 1);
    // The call just counted is included: with a threshold of 3 the stored count goes 1, 2, 3 and
    // the third call passes.
    if (!CanShowRating()) return;
    if (IsRated() || IsCallShowRate() || _isShow) return;
    ShowPopup();
}

void RateManager::SetSubmitLook(bool active) {
    if (objSubmitGray) objSubmitGray->SetActive(!active);
    if (objSubmitGreen) objSubmitGreen->SetActive(active);
}

void RateManager::ShowPopup() {
    // Also a prompt made from a template keeps to the rule.
    if (!CanShowRating()) return;
    SetSubmitLook(false);
    _isShow = true;
    for (auto& star : starsOn)
        if (star) star->SetActive(false);
    _showFB = false;
    SetCanvasEnabled(true);

    if (container) container->SetLocalPosition({0, -panelHeight, container->localPosition().z});
    _promptSequence.Kill();
    _promptSequence = engine::DOTween::Sequence();
    _promptSequence.Append(engine::DOTween::To(0.0f, 1.0f, effectTime, [this](float a) { SetAlpha(a); }));
    if (container)
        _promptSequence.Join(
            engine::DOLocalMoveY(container.get(), 0, effectTime).SetEase(engine::EaseType::Linear));
    // Unscaled update keeps the slide running at time scale 0. The backdrop goes live at the end,
    // so a tap during the slide-in cannot close the prompt.
    _promptSequence.SetTarget(this).SetUpdate(true).OnComplete([this] { _backdropLive = true; });
}

void RateManager::OnBackdropClick() {
    if (_backdropLive) HidePopup();
}

void RateManager::HidePopup() {
    // Closed once, whichever way: CheckShowRate never opens it again.
    engine::SaveStore::Main().SetInt(kIsCallShowRateKey, 1);
    _isShow = false;
    // Cleared at once, so that a second backdrop tap does not restart the slide-out.
    _backdropLive = false;

    _promptSequence.Kill();
    _promptSequence = engine::DOTween::Sequence();
    if (container)
        _promptSequence.Append(engine::DOLocalMoveY(container.get(), -panelHeight, effectTime)
                                   .SetEase(engine::EaseType::Linear));
    _promptSequence.Join(engine::DOTween::To(1.0f, 0.0f, effectTime, [this](float a) { SetAlpha(a); }));
    _promptSequence.SetTarget(this).SetUpdate(true).OnComplete([this] {
        SetCanvasEnabled(false);
        // The callback given to the hook captures nothing, so it can raise OnHide even if the
        // prompt is destroyed in the meantime.
        ReminderLinks::showInterstitial([] { OnHide.Invoke(); }, kClosePlacement);
    });
}

// The value is a zero-based star index: 2 lights stars 0 to 2 and opens the feedback view, 4
// lights all five and goes to the review.
void RateManager::OnStarClick(int value) {
    SetSubmitLook(true);
    for (int i = 0; i < static_cast<int>(starsOn.size()); ++i)
        if (starsOn[i]) starsOn[i]->SetActive(i <= value);
    if (value < 4) {
        ShowFeedback();
    } else if (value == 4) {
        RateAndReview();
        engine::SaveStore::Main().SetInt(kIsRatedKey, 1);
    }
}

void RateManager::ShowFeedback() {
    // Later low answers just change the lit stars; a replay would set the view's scale back to
    // zero.
    if (_showFB) return;
    _showFB = true;
    if (feedbackObj) feedbackObj->transform()->SetLocalScale(engine::Vector3::zero());
    if (titleObject) titleObject->SetActive(false);
    _feedbackSequence.Kill();
    _feedbackSequence = engine::DOTween::Sequence();
    if (starRow && topPoint)
        _feedbackSequence.Append(engine::DOMove(starRow.get(), topPoint->position(), effectTime)
                                     .SetEase(engine::EaseType::Linear));
    if (feedbackObj)
        _feedbackSequence.Join(
            engine::DOScale(feedbackObj->transform(), 1.0f, effectTime).SetEase(engine::EaseType::Linear));
    _feedbackSequence.SetTarget(this).SetUpdate(true);
}

void RateManager::RateAndReview() {
    LaunchReview();
    HidePopup();
}

bool RateManager::ShowPopupWithLevelCondition(int curLevel, int intervalLevelShow) {
    // No interval means no level qualifies (and no division by zero).
    if (intervalLevelShow <= 0 || IsRated()) return false;
    // With a level_show_rate of 3 and an interval of 3, level 9 gives 6 % 3 = 0 and passes; level
    // 10 gives 7 % 3 = 1 and does not.
    if ((curLevel - ReminderLinks::levelShowRate()) % intervalLevelShow != 0) return false;
    ShowPopup();
    return true;
}

void RateManager::DirectlyOpen() {
    OpenAppStorePage("RateManager");
}

void RateManager::PrepareReview(bool forced) {
    // Each request takes a new number, which its answer must still match. If the start's request
    // is number 1 and a five-star tap sends number 2, a late answer to 1 is dropped and cannot
    // launch a second review.
    int preparation = ++_preparation;
    // The answer may come after the component is gone; the reference then tests as null.
    engine::Ref<RateManager> self = this;
    Platform::Get<StorePlatform>().RequestReviewFlow(
        [self, preparation, forced](const std::optional<engine::platform::ReviewInfo>& info,
                                    const std::optional<std::string>&) {
            if (!self || self->_preparation != preparation) return;
            if (!info) {
                // At start a failure is silent: the launch asks again.
                if (forced) self->DirectlyOpen();
                return;
            }
            self->_reviewInfo = info;
            if (forced) self->LaunchWith(*info);
        });
}

void RateManager::LaunchReview() {
    if (!_reviewInfo) {
        PrepareReview(true);  // supersedes a preparation still running
        return;
    }
    LaunchWith(*_reviewInfo);
}

void RateManager::LaunchWith(const engine::platform::ReviewInfo& info) {
    engine::Ref<RateManager> self = this;
    Platform::Get<StorePlatform>().LaunchReviewFlow(info, [self](const std::optional<std::string>& error) {
        if (!self) return;
        // The information serves one launch; the next LaunchReview has to request it anew.
        self->_reviewInfo.reset();
        if (error) self->DirectlyOpen();
    });
}

void KSRate::CallRatePopup() {
    engine::GameObject* made = engine::Instantiate(ratePrefab, canvasTrans.get());
    if (!made) return;
    if (auto* rate = made->GetComponentInChildren<RateManager>(true)) rate->ShowPopup();
}

}  // namespace KS::Rate
