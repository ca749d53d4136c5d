#pragma once
// The rating prompt: asks a paid-group player, at most once ever, for one to five stars. Five stars lead
// into the store's review flow (or its store page when that cannot run); fewer open a feedback view.
//
// The prompt draws on its own canvas: the canvas is enabled while the prompt is up and the canvas group
// carries its alpha. The scene binds the star buttons to OnStarClick(0..4) and the feedback view's
// controls to HidePopup(); the backdrop button is bound here, to OnBackdropClick().
#include <optional>
#include <vector>

#include "engine/core/Core.h"
#include "engine/platform/Store.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "services/ClassInstance.h"

namespace KS::Rate {

class RateManager : public engine::Component {
public:
    static constexpr const char* kCountCallRateKey = "RateManager_CountCallRate";
    static constexpr const char* kIsRatedKey = "RateManager_IsRated";
    static constexpr const char* kIsCallShowRateKey = "RateManager_IsCallShowRate";
    static constexpr const char* kClosePlacement = "Rate_Close";

    // The live prompt (set when it wakes), or null.
    static RateManager* I() { return s_I.get(); }
    // Raised after the prompt has closed and the between-screens hook has run.
    static inline engine::Event<> OnHide;

    // Set in the scene
    std::vector<engine::Ref<engine::GameObject>> starsOn;  // the five lit stars, index 0 to 4
    engine::Ref<engine::Transform> starRow;
    engine::Ref<engine::GameObject> feedbackObj;
    engine::Ref<engine::GameObject> titleObject;
    engine::Ref<engine::Transform> container;  // the sliding body
    engine::Ref<engine::Transform> topPoint;   // where the star row goes when the feedback view opens
    engine::Ref<engine::GameObject> objSubmitGray, objSubmitGreen;
    engine::Ref<engine::Canvas> canvas;            // enabled while the prompt is up
    engine::Ref<engine::CanvasGroup> canvasGroup;  // the prompt's alpha
    engine::Ref<engine::Button> btnBackdrop;       // closes the prompt once it has opened
    float effectTime = 0.2f;
    float panelHeight = 852;

    // Kept in the save store across runs.
    static int CountCallRate();
    static bool IsRated();
    static bool IsCallShowRate();

    bool IsShow() const { return _isShow; }
    // What the canvas and the canvas group show.
    bool canvasEnabled() const { return _canvasEnabled; }
    float alpha() const { return _alpha; }
    // Whether a tap on the backdrop closes the prompt (once it has fully opened).
    bool backdropLive() const { return _backdropLive; }
    bool feedbackShown() const { return _showFB; }

    // Called each time the level-complete popup opens; read IsShow() right after.
    void CheckShowRate();
    bool CanShowRating() const;
    void ShowPopup();
    void HidePopup();
    // value 0 (one star) to 4 (five stars).
    void OnStarClick(int value);
    void OnBackdropClick();
    // Opens the prompt when not rated and (curLevel - level_show_rate) is a whole multiple of the interval.
    bool ShowPopupWithLevelCondition(int curLevel, int intervalLevelShow);
    // The app's store page.
    void DirectlyOpen();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowFeedback();
    void RateAndReview();
    void LaunchReview();
    void LaunchWith(const engine::platform::ReviewInfo& info);
    // Asks for review information; `forced` opens the store page when that fails and launches on success.
    void PrepareReview(bool forced);
    void SetSubmitLook(bool active);
    void SetCanvasEnabled(bool enabled);
    void SetAlpha(float alpha);

    static inline ClassInstance<RateManager> s_I;

    bool _isShow = false;
    bool _showFB = false;
    bool _canvasEnabled = false;
    float _alpha = 0;
    bool _backdropLive = false;
    engine::Sequence _promptSequence;
    engine::Sequence _feedbackSequence;
    std::optional<engine::platform::ReviewInfo> _reviewInfo;
    int _preparation = 0;  // answers of an older preparation are ignored
};

// Creates a prompt from a template and shows it (for binding in a scene).
class KSRate : public engine::Component {
public:
    // Set in the scene
    engine::Template ratePrefab;
    engine::Ref<engine::Transform> canvasTrans;

    void CallRatePopup();
};

}  // namespace KS::Rate
