// The managers as the services object carries them.
#include <gtest/gtest.h>

#include "engine/platform/Fakes.h"
#include "engine/platform/Platform.h"
#include "services/InAppUpdateManager.h"
#include "services/RateManager.h"
#include "services/ReminderAndRatingServices.h"
#include "services/ReminderLinks.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;
using namespace engine::platform;

// Replacements put into the static links would outlive a test, so the teardown restores the live
// readers, after the engine itself has been taken down.
class ReminderServicesObject : public testing_support::EngineFixture {
protected:
    void TearDown() override {
        EngineFixture::TearDown();
        ReminderLinks::Reset();
    }
};

TEST_F(ReminderServicesObject, RemindsChecksTheVersionAndCarriesTheRatingPrompt) {
    ReminderLinks::Reset();
    FakeServices fakes;
    auto* services = GameObject::Create("Services");
    AddReminderAndRatingServices(services);
    Step();
    EXPECT_EQ(fakes.notifications.scheduled.size(), 30u);
    EXPECT_FALSE(fakes.notifications.scheduled[0].title.empty()) << "texts come from content/";

    Transform* popupAt = services->transform()->Find("InAppUpdate/UpdatePopup");
    ASSERT_NE(popupAt, nullptr);
    GameObject* popup = popupAt->gameObject();
    EXPECT_FALSE(popup->activeSelf());
    // Version 1.0.0 is below the minimum 2.0, so raising the event opens the popup. Both values
    // are in place before the event is raised.
    fakes.device.version = "1.0.0";
    ReminderLinks::forceUpdateGameInfo = [] {
        return std::string(R"({"isEnabled": true, "minVersion": "2.0"})");
    };
    ReminderLinks::OnFetchDone().Invoke();
    EXPECT_TRUE(popup->activeSelf());

    auto* rate = KS::Rate::RateManager::I();
    ASSERT_NE(rate, nullptr);
    // A user who is not organic, with the filter on and a show level of 1, gets the prompt.
    ReminderLinks::isUserOrganic = [] { return false; };
    ReminderLinks::ratingFilterOn = [] { return true; };
    ReminderLinks::levelShowRate = [] { return 1LL; };
    rate->CheckShowRate();
    EXPECT_TRUE(rate->IsShow());
    StepSeconds(0.25);
    // Index 1 is the second star, so this is a two-star rating, which opens the feedback view and
    // grows it from scale 0 to 1.
    rate->OnStarClick(1);
    StepSeconds(0.25);
    EXPECT_FLOAT_EQ(rate->feedbackObj->transform()->localScale().x, 1);
    EXPECT_EQ(fakes.store.calls.Count("RequestReviewFlow"), 1) << "prepared when the prompt started";
}

}  // namespace
