#pragma once
// The older rating panel and its review starter. Nothing in the game opens it; a scene may.
//
// It binds its own buttons when it wakes: the stars to OnStarClick(0..4), the rate, later, never,
// no-thanks and give-feedback buttons to their On...Click. Each star shows the gold sprite while
// starGold(i) holds and the silver one otherwise; the rate button is interactable while rateButtonActive().
#include <array>
#include <memory>

#include "engine/core/Core.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace KS::Rate {

// Review information, then the store's review flow; any error opens the app's store page.
class InAppReview : public engine::Component {
public:
    void RequestReview();
};

class PanelRating : public engine::Component {
public:
    static constexpr const char* kIsCallShowRateKey = "PanelRating_IsCallShowRate";
    static constexpr const char* kIsRatedKey = "PanelRating_IsRated";
    static constexpr float kStarStep = 0.1f;  // seconds between two stars lighting up

    // Set in the scene
    bool _isForceRateWhenSelect5Star = true;
    engine::Ref<engine::GameObject> firstStep;   // the stars
    engine::Ref<engine::GameObject> secondStep;  // the feedback
    engine::Ref<InAppReview> inAppReview;
    std::array<engine::Ref<engine::Button>, 5> starButtons;  // their target graphics take the star sprites
    std::shared_ptr<engine::Sprite> goldStar, silverStar;
    engine::Ref<engine::Button> rateButton, laterButton, neverButton, noThanksButton, giveFeedbackButton;

    void Awake() override;

    static bool IsCallShowRate();
    static bool IsRated();

    void Show();
    void Hide();
    // Below level_show_rate: false. Otherwise marks the player as asked, shows the panel when not rated and
    // `isShowImmediate`, and answers whether the player has not rated.
    bool ShowIfSatisfiedCondition(int level, bool isShowImmediate);
    // The same without the level threshold.
    bool ShowIfSatisfiedCondition(bool isShowImmediate);

    void OnStarClick(int index);
    void OnRateClick();
    void OnLaterClick() { Hide(); }
    void OnNeverClick() { RatedAndHide(); }
    void OnNoThanksClick() { RatedAndHide(); }
    void OnGiveFeedbackClick() { RatedAndHide(); }

    bool starGold(int i) const { return i >= 0 && i < 5 && _gold[i]; }
    bool rateButtonActive() const { return _rateActive; }

private:
    engine::Routine IELightStars(int index);
    engine::Routine IEHideAfter(float seconds);
    void RateFiveStars();
    void RatedAndHide();
    void ShowStep(int step);
    void SetGold(int i, bool gold);
    void SetRateActive(bool active);

    std::array<bool, 5> _gold{};
    bool _rateActive = false;
    int _selected = -1;
    bool _reviewStarted = false;
    engine::Coroutine _lightCO;
};

}  // namespace KS::Rate
