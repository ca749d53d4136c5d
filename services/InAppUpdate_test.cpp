// The forced update check: version order, the record, the popup and the store page.
#include <gtest/gtest.h>

#include "engine/platform/Fakes.h"
#include "engine/platform/Platform.h"
#include "services/AppVersion.h"
#include "services/InAppUpdateManager.h"
#include "services/ReminderLinks.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;
using namespace engine::platform;

TEST(AppVersionOrder, ComparesPartByPartWithMissingPartsLowest) {
    struct Case {
        const char* a;
        const char* b;
        int order;  // sign of a <=> b
    };
    const Case cases[] = {
        {"1.4.2", "1.4.2", 0}, {"1.2", "1.2", 0},        {"01.02", "1.2", 0},     {"1.2", "1.2.0", -1},
        {"1.2.0", "1.2", 1},   {"1.2.0", "1.2.0.0", -1}, {"1.2.3.4", "1.2.3", 1}, {"1.9", "1.10", -1},
        {"2.0", "1.99.99", 1}, {"1.2.9", "1.3", -1},     {"0.0", "0.0.0.0", -1},  {"1.2.3.4", "1.2.3.5", -1},
    };
    for (auto& c : cases) {
        auto a = AppVersion::Parse(c.a);
        auto b = AppVersion::Parse(c.b);
        ASSERT_TRUE(a && b) << c.a << " " << c.b;
        // Asks for "less than" in both directions, so 0 means that neither version is below the
        // other.
        int order = (*a < *b) ? -1 : (*b < *a) ? 1 : 0;
        EXPECT_EQ(order, c.order) << c.a << " vs " << c.b;
    }
}

// Covers too few and too many parts, empty parts, signs, spaces, suffixes and a number too large
// for a 32-bit integer. Each refusal must also give an error text, which the update manager puts
// in its log.
TEST(AppVersionOrder, RejectsEverythingButTwoToFourNonNegativeIntegers) {
    for (const char* text : {"", "1", "abc", "a.b", "1.2.3.4.5", "1..2", "1.2.", ".1.2", "1.-2", "-1.2",
                             "+1.2", "1.2a", " 1.2", "1.2 ", "1.2-beta", "1.99999999999"}) {
        std::string error;
        EXPECT_FALSE(AppVersion::Parse(text, &error)) << "'" << text << "'";
        EXPECT_FALSE(error.empty());
    }
    EXPECT_EQ(AppVersion::Parse("1.02.3")->ToString(), "1.2.3");
}

class UpdateCheck : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The fetch event and the record getter are shared by the whole process, so they are reset
        // before and after each test. A getter left over from a test would refer to that test's
        // local string.
        ReminderLinks::Reset();
        device = &Platform::Install<FakeDevice>();
        store = &Platform::Install<FakeStore>();
        auto* services = GameObject::Create("Services");
        popup = GameObject::Create("UpdatePopup", services);
        // The popup is placed visible in the scene; the manager hides it when it wakes.
        auto* m = GameObject::Create("Update", services);
        // The object is inactive while the component is added, which puts off Awake until the
        // popup has been assigned. Otherwise Awake would find no popup and leave it visible.
        m->SetActive(false);
        manager = m->AddComponent<InAppUpdateManager>();
        manager->updatePopup = popup;
        m->SetActive(true);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        ReminderLinks::Reset();
    }

    FakeDevice* device = nullptr;
    FakeStore* store = nullptr;
    GameObject* popup = nullptr;
    InAppUpdateManager* manager = nullptr;
};

// Runs the check directly on a record, without a fetch, and looks at both the popup and the log,
// since several refusals differ only in what they write.
TEST_F(UpdateCheck, ShowsThePopupOnlyForAnEnabledRecordAboveTheInstalledVersion) {
    struct Case {
        const char* installed;
        const char* record;
        bool popup;
        const char* log;  // a line the check must write, or "" for none at all
    };
    // The disabled record with "abc" logs nothing because the switch is tested before any version
    // is parsed. The text "null" is valid JSON but not an object, so it ends silently too, while
    // the cut-off record is a parse error.
    const Case cases[] = {
        {"1.4.2", R"({"isEnabled": true, "minVersion": "1.4.2"})", false,
         "Version Check: Required='1.4.2', Current='1.4.2'"},
        {"1.2", R"({"isEnabled": true, "minVersion": "1.2.0"})", true,
         "Version Check: Required='1.2.0', Current='1.2'"},
        {"1.2.0", R"({"isEnabled": true, "minVersion": "1.2"})", false, "Version Check"},
        {"1.9.0", R"({"isEnabled": true, "minVersion": "1.10.0"})", true, "Version Check"},
        {"2.0", R"({"isEnabled": true, "minVersion": "1.10.0"})", false, "Version Check"},
        {"1.0", R"({"isEnabled": true, "minVersion": "abc"})", false, "Error parsing or comparing version: "},
        {"beta", R"({"isEnabled": true, "minVersion": "1.0"})", false,
         "Error parsing or comparing version: "},
        {"1.0", R"({"isEnabled": false, "minVersion": "abc"})", false, ""},
        {"1.0", R"({"minVersion": "9.0"})", false, ""},
        {"1.0", R"({"isEnabled": "yes", "minVersion": "9.0"})", false, ""},
        {"1.0", "null", false, ""},
        {"1.0", R"({"isEnabled": true, "minVersion": )", false, "Error parsing or comparing version: "},
        {"1.0", "", false, "JSON string from Remote Config is null or empty."},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.installed) + " / " + c.record);
        // The manager does not hide a popup it has shown, so a case that shows it would spoil the
        // next one.
        popup->SetActive(false);
        log().Clear();
        device->version = c.installed;
        manager->CheckForUpdate(c.record);
        EXPECT_EQ(popup->activeSelf(), c.popup);
        if (*c.log)
            ExpectLog(c.log);
        else
            EXPECT_TRUE(log().entries().empty());
    }
    log().Clear();
}

TEST_F(UpdateCheck, RunsOnEachSuccessfulFetchAndTheShownPopupStays) {
    EXPECT_FALSE(popup->activeSelf()) << "hidden when the manager wakes";
    device->version = "1.0.0";
    std::string record = R"({"isEnabled": true, "minVersion": "1.1"})";
    // Captures the string by reference, so changing it below changes what the next fetch delivers.
    ReminderLinks::forceUpdateGameInfo = [&] { return record; };
    ReminderLinks::OnFetchDone().Invoke();
    EXPECT_TRUE(popup->activeSelf());

    record = R"({"isEnabled": false, "minVersion": "1.1"})";
    // The disabled record ends the check before the popup is touched.
    ReminderLinks::OnFetchDone().Invoke();
    EXPECT_TRUE(popup->activeSelf()) << "nothing hides it for the rest of the run";

    Object::Destroy(manager->gameObject());
    // Lets the destruction take effect, so that OnDestroy has removed the handler before the event
    // is raised again.
    Step();
    ReminderLinks::OnFetchDone().Invoke();  // no longer listened to
}

TEST_F(UpdateCheck, TheButtonOpensTheStorePageBuiltOnlyFromTheIdentifier) {
    device->identifier = "com.example.minigames";
    // Called directly, because the fixture leaves updateButton unset.
    manager->OnUpdateButtonClicked();
    EXPECT_EQ(store->openedUrls, std::vector<std::string>{"market://details?id=com.example.minigames"});

    // These would add a query parameter, add a path, leave the id empty or put a space in the
    // address. Each must be refused, so the list keeps its single entry from the valid identifier.
    for (const char* bad : {"com.example&id=evil", "com.example/../x", "", "com.example minigames"}) {
        device->identifier = bad;
        manager->OnUpdateButtonClicked();
    }
    EXPECT_EQ(store->openedUrls.size(), 1u) << "nothing else opened";
    ExpectLog("No store page for the app identifier");
    log().Clear();
}

}  // namespace
