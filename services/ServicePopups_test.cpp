// The update popup and the rating prompt as the services object draws them, played with the finger.
#include <gtest/gtest.h>

#include "engine/placeholder/PlaceholderUI.h"
#include "engine/platform/Fakes.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Shapes.h"
#include "engine/store/SaveStore.h"
#include "services/InAppUpdateManager.h"
#include "services/PanelRating.h"
#include "services/RateManager.h"
#include "services/ReminderAndRatingServices.h"
#include "services/ReminderLinks.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;
using namespace engine::platform;
using KS::Rate::RateManager;

// Builds the services object against fake platform services and stubbed ReminderLinks, and records
// adverts and the prompt's closing in one events list so that tests can check their order. The
// links and the OnHide hook are static, so each test has to put them back.
class ServicePopups : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Clears hooks left by earlier code before the stubs below go in.
        ReminderLinks::Reset();
        fakes = std::make_unique<FakeServices>();
        ReminderLinks::isUserOrganic = [] { return false; };
        ReminderLinks::ratingFilterOn = [] { return true; };
        ReminderLinks::levelShowRate = [] { return 0LL; };
        // Finishes at once, so whatever waits for the advert goes on within the same call and its
        // events land after this one.
        ReminderLinks::showInterstitial = [this](std::function<void()> done, const std::string& placement) {
            events.push_back("interstitial " + placement);
            done();
        };
        _hideToken = RateManager::OnHide.Add([this] { events.push_back("OnHide"); });
        services = GameObject::Create("Services");
        // Added only after the fakes and links are in place, so the components never start against
        // the real ones. The Step gives them a chance to start before I() is asked for the
        // instance.
        AddReminderAndRatingServices(services);
        Step();
        rate = RateManager::I();
        // A fatal failure in SetUp keeps the test body from running with a null rate.
        ASSERT_NE(rate, nullptr);
    }
    void TearDown() override {
        // The hook captures this fixture, so it must go before the fixture does; the Reset at the
        // end drops the interstitial stub for the same reason.
        RateManager::OnHide.Remove(_hideToken);
        fakes.reset();
        EngineFixture::TearDown();
        ReminderLinks::Reset();
    }

    GameObject* Find(const std::string& path) {
        // The path starts below the services object, and a path that leads nowhere gives null.
        Transform* t = services->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
    // The screen point at the middle of a widget.
    Vector2 ScreenOf(GameObject* widget) {
        // Gives null for a plain Transform, so the widget must be a UI object under a Canvas.
        auto* rt = dynamic_cast<RectTransform*>(widget->transform());
        Vector3 corners[4];
        rt->GetWorldCorners(corners);
        // Corners 0 and 2 are opposite, so half their sum is the middle: (10, 20) and (110, 60)
        // give (60, 40).
        return widget->GetComponentInParent<Canvas>()->WorldToScreen((corners[0] + corners[2]) * 0.5f);
    }
    void TapScreen(Vector2 at) {
        // Press and release both come before the Step, so tests see the outcome of a whole tap
        // when this returns.
        finger.PressScreen(at);
        finger.Release();
        Step();
    }
    void Tap(GameObject* widget) { TapScreen(ScreenOf(widget)); }
    Color32 PixelAt(Vector2 screen) {
        const Framebuffer& frame = RenderSystem::Get().DrawnFrame();
        // The casts cut the fraction off, so 99.7 reads pixel 99.
        return frame.At(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }
    void ShowUpdatePopup() {
        // Version 1.0.0 lies below the minimum of 2.0, which is what calls for the popup. Both the
        // version and the game info must be set before the fetch event fires, as that event starts
        // the check.
        fakes->device.version = "1.0.0";
        ReminderLinks::forceUpdateGameInfo = [] {
            return std::string(R"({"isEnabled": true, "minVersion": "2.0"})");
        };
        ReminderLinks::OnFetchDone().Invoke();
        Step();
    }
    Canvas* PromptCanvas() { return rate->canvas.get(); }
    // Near the top left corner, outside the prompt's body.
    const Vector2 kOffTheBody{60, 1860};

    std::unique_ptr<FakeServices> fakes;
    GameObject* services = nullptr;
    RateManager* rate = nullptr;
    std::vector<std::string> events;

private:
    int _hideToken = -1;
};

TEST_F(ServicePopups, TheUpdatePopupCoversEverythingAndOnlyItsButtonAnswers) {
    // The game behind: a full-screen button on a screen canvas, and the rating prompt up.
    Canvas* game = PlaceholderUI::CreateOverlayCanvas("Game", nullptr, 100);
    // Stretched over the whole canvas, so a tap that slips through the popup anywhere would be
    // counted.
    auto* behind = PlaceholderUI::Stretch(
                       PlaceholderUI::CreateBlock("Behind", game->transform(), {0, 0}, Color(0, 0, 1, 1))
                           ->rectTransform())
                       ->gameObject()
                       ->AddComponent<Button>();
    int behindClicks = 0;
    behind->onClick.AddListener([&] { ++behindClicks; });
    rate->ShowPopup();
    StepSeconds(0.3);
    // The backdrop must already answer taps here; otherwise the prompt staying up later would
    // prove nothing about the popup covering it.
    ASSERT_TRUE(rate->backdropLive());

    GameObject* popup = Find("InAppUpdate/UpdatePopup");
    ASSERT_NE(popup, nullptr);
    // The popup exists from the start but is inactive, and Find still reaches it.
    EXPECT_FALSE(popup->activeSelf());
    ShowUpdatePopup();
    ASSERT_TRUE(popup->activeSelf());
    EXPECT_EQ(popup->GetComponentsInChildren<Button>().size(), 1u) << "no way to close it";

    GameObject* button = Find("InAppUpdate/UpdatePopup/Panel/UpdateButton");
    ASSERT_NE(button, nullptr);
    Color32 onButton = PixelAt(ScreenOf(button));
    // The margin of 40 asks for a clearly green pixel: with red at 80, green must exceed 120.
    EXPECT_GT(onButton.g, onButton.r + 40) << "the green update button is drawn on top";
    EXPECT_GT(onButton.g, onButton.b + 40);

    // Taps off the panel reach neither the prompt's backdrop nor the game.
    TapScreen({100, 100});
    // Screen y grows upward, so this tap lands near the top edge and the one before near the
    // bottom left corner.
    TapScreen({Screen::width() * 0.5f, Screen::height() - 100.0f});
    // Gives the prompt time to close, had a tap reached its backdrop, before the checks look at
    // it.
    StepSeconds(0.3);
    EXPECT_EQ(behindClicks, 0);
    EXPECT_TRUE(rate->IsShow());
    EXPECT_TRUE(popup->activeSelf());

    Tap(button);
    // Comparing the whole list also shows that the taps off the panel opened nothing.
    EXPECT_EQ(fakes->store.openedUrls, std::vector<std::string>{"market://details?id=com.example.minigames"});
    EXPECT_TRUE(popup->activeSelf()) << "it stays until the player updates";
}

TEST_F(ServicePopups, ThePromptDrawsWhileUpAndEachWayOutClosesItOnceThroughTheHook) {
    // One way out of the prompt: the taps that lead there, in order, and whether the player then
    // counts as rated.
    struct Case {
        const char* name;
        std::vector<const char*> taps;  // paths under RatePopup
        bool rated;
    };
    const Case cases[] = {
        {"backdrop", {"Backdrop"}, false},
        {"three stars, submit", {"Container/StarRow/Star3", "Container/Feedback/Submit"}, false},
        {"one star, no thanks", {"Container/StarRow/Star1", "Container/Feedback/NoThanks"}, false},
        {"five stars", {"Container/StarRow/Star5"}, true},
    };
    engine().SetTimeScale(0);  // over a paused level: all on real time
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case ends with the prompt marked as shown, and the last also as rated, so both
        // flags are cleared for CheckShowRate to open it again.
        SaveStore::Main().SetInt(RateManager::kIsCallShowRateKey, 0);
        SaveStore::Main().SetInt(RateManager::kIsRatedKey, 0);
        events.clear();
        EXPECT_FALSE(PromptCanvas()->enabled());
        rate->CheckShowRate();
        ASSERT_TRUE(rate->IsShow());
        EXPECT_TRUE(PromptCanvas()->enabled());
        // No time has been stepped since the prompt opened, so the fade must still be in its first
        // half.
        EXPECT_LT(rate->canvasGroup->alpha, 0.5f);
        // A tap on the backdrop while it slides in does not close it.
        TapScreen(kOffTheBody);
        StepSeconds(0.3);
        EXPECT_TRUE(rate->IsShow());
        EXPECT_FLOAT_EQ(rate->canvasGroup->alpha, 1);
        // Nor does a tap on the body.
        Tap(Find("RatePopup/Container/Title"));
        EXPECT_TRUE(rate->IsShow());

        for (const char* path : c.taps) {
            // Tap aims at a widget's middle, which for the backdrop lies behind the prompt's body,
            // so a point clear of the body is used instead.
            if (std::string(path) == "Backdrop")
                TapScreen(kOffTheBody);
            else
                Tap(Find(std::string("RatePopup/") + path));
            // Lets each tap's animation end before the next one, since Submit and NoThanks can be
            // tapped only once the feedback view is open.
            StepSeconds(0.3);
        }
        EXPECT_FALSE(rate->IsShow());
        EXPECT_FALSE(PromptCanvas()->enabled());
        EXPECT_FLOAT_EQ(rate->canvasGroup->alpha, 0);
        // Matching the whole list proves three things: one advert, one OnHide, and the advert
        // first. A second close would add entries and fail.
        EXPECT_EQ(events, (std::vector<std::string>{"interstitial Rate_Close", "OnHide"}));
        EXPECT_EQ(RateManager::IsRated(), c.rated);
        EXPECT_TRUE(RateManager::IsCallShowRate());
    }
    // The fake keeps counting across the loop, so this is the total of all four cases.
    EXPECT_EQ(fakes->store.calls.Count("LaunchReviewFlow"), 1) << "only the five stars";
}

TEST_F(ServicePopups, AStarBelowFiveLightsTheRowAndOpensTheFeedbackView) {
    rate->ShowPopup();
    StepSeconds(0.3);
    GameObject* feedback = Find("RatePopup/Container/Feedback");
    // Until a star is chosen the gray submit stands in for the green one; the tap below swaps
    // them.
    EXPECT_FALSE(rate->objSubmitGreen->activeSelf());
    EXPECT_TRUE(rate->objSubmitGray->activeSelf());
    Tap(Find("RatePopup/Container/StarRow/Star3"));
    StepSeconds(0.3);
    EXPECT_TRUE(rate->IsShow());
    // Star3 is the third star, index 2, so indices 0 to 2 are lit and 3 and 4 stay dark.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(rate->starsOn[i]->activeSelf(), i <= 2) << i;
    EXPECT_FLOAT_EQ(feedback->transform()->localScale().x, 1);
    EXPECT_FALSE(rate->titleObject->activeSelf());
    EXPECT_TRUE(rate->objSubmitGreen->activeSelf());
    EXPECT_FALSE(rate->objSubmitGray->activeSelf());
    // The row has moved up to topPoint by now, where the title was hidden to make room.
    EXPECT_NEAR(rate->starRow->position().y, rate->topPoint->position().y, 1e-3f);
}

TEST_F(ServicePopups, PromptButtonsSwellUnderTheFingerAndSettleWhenItLeaves) {
    rate->ShowPopup();
    StepSeconds(0.3);
    GameObject* star = Find("RatePopup/Container/StarRow/Star2");
    // Taken once, before the press, so the swelling cannot shift the point the finger later
    // returns to.
    Vector2 at = ScreenOf(star);
    finger.PressScreen(at);
    StepSeconds(0.12);
    EXPECT_NEAR(star->transform()->localScale().x, 1.1f, 1e-3f);
    // Sliding off while held shrinks it; coming back swells it again.
    finger.MoveToScreen(at + Vector2(0, 400));
    StepSeconds(0.12);
    EXPECT_NEAR(star->transform()->localScale().x, 1.0f, 1e-3f);
    // The finger was never lifted, so the star swells again without a new press.
    finger.MoveToScreen(at);
    StepSeconds(0.12);
    EXPECT_NEAR(star->transform()->localScale().x, 1.1f, 1e-3f);
    finger.Release();
    StepSeconds(0.12);
    EXPECT_NEAR(star->transform()->localScale().x, 1.0f, 1e-3f);
}

// The older panel binds its own buttons when it wakes.
TEST_F(ServicePopups, TheOlderPanelsButtonsReachTheirOperationsAndShowItsState) {
    using KS::Rate::PanelRating;
    auto* go = GameObject::Create("PanelRating");
    // Inactive while it is put together, so the panel does not wake and bind its buttons until
    // SetActive(true) below, when all its fields are set.
    go->SetActive(false);
    auto* panel = go->AddComponent<PanelRating>();
    // Each call makes a separate sprite, and the checks below tell gold from silver by comparing
    // these sprites, not by their pixels.
    auto sprite = [](Color c) {
        ShapeSpec spec;
        spec.color = c;
        return MakeShapeSprite(spec);
    };
    panel->goldStar = sprite(Color(1, 0.8f, 0, 1));
    panel->silverStar = sprite(Color(0.7f, 0.7f, 0.7f, 1));
    auto button = [&](const std::string& name) {
        RectTransform* rt = CreateUIObject(name, go->transform());
        auto* b = rt->gameObject()->AddComponent<Button>();
        // An Image in particular, because starSprite casts the target graphic back to one to read
        // its sprite.
        b->targetGraphic = rt->gameObject()->AddComponent<Image>();
        return b;
    };
    for (int i = 0; i < 5; ++i) panel->starButtons[i] = button("Star" + std::to_string(i));
    panel->rateButton = button("Rate");
    panel->laterButton = button("Later");
    panel->neverButton = button("Never");
    panel->firstStep = GameObject::Create("First", go);
    panel->secondStep = GameObject::Create("Second", go);
    go->SetActive(true);
    panel->Show();
    auto starSprite = [&](int i) {
        return dynamic_cast<Image*>(panel->starButtons[i]->targetGraphic.get())->sprite;
    };
    EXPECT_FALSE(panel->rateButton->interactable);
    EXPECT_EQ(starSprite(0), panel->silverStar);

    // Invoked directly because the panel is built without a canvas, so there is no screen point to
    // tap.
    panel->starButtons[2]->onClick.Invoke();
    StepSeconds(0.25, true);
    // Index 2 is the third star, so stars 0 to 2 turn gold and 3 and 4 stay silver.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(starSprite(i), i <= 2 ? panel->goldStar : panel->silverStar) << i;
    EXPECT_TRUE(panel->rateButton->interactable);
    panel->rateButton->onClick.Invoke();
    EXPECT_TRUE(panel->secondStep->activeSelf()) << "fewer than five stars: the feedback step";

    panel->laterButton->onClick.Invoke();
    EXPECT_FALSE(go->activeSelf());
    // Has to be checked before the Never button is used, as that one sets the rated flag.
    EXPECT_FALSE(PanelRating::IsRated());
    panel->Show();
    EXPECT_EQ(starSprite(2), panel->silverStar) << "a new showing starts silver";
    panel->neverButton->onClick.Invoke();
    EXPECT_FALSE(go->activeSelf());
    // Never counts as rated although no rating was sent, which sets it apart from Later.
    EXPECT_TRUE(PanelRating::IsRated());
}

}  // namespace
