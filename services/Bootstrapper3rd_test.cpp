// The services object: made before the first scene, carries every manager, survives scene loads, and its
// readiness check raises the ready event once, on the main thread, or never.
#include "services/Bootstrapper3rd.h"

#include <thread>

#include "engine/platform/Platform.h"
#include "services/AnalyticsManager.h"
#include "services/AppsFlyerManager.h"
#include "services/AttributionManager.h"
#include "services/FirebaseInitialize.h"
#include "services/GameAnalyticsManager.h"
#include "services/RemoteConfigControl.h"
#include "services/ServicesFixture.h"
#include "services/ServicesTemplate.h"

namespace {

using namespace engine;
using engine::platform::DependencyStatus;
using engine::platform::Reply;

// A manager that lives in another file and puts itself on the template without editing it.
class ExtraManager : public Component {};
// Constructed at namespace scope, so the adder is registered before any test body runs and
// services objects built from the template here carry an ExtraManager.
ServicesTemplate::Registrar s_extra("ExtraManager", ServicesTemplate::Order::Other,
                                    [](GameObject* g) { g->AddComponent<ExtraManager>(); });

class ServicesObject : public services_test::ServicesFixture {};

// Follows one services object through a whole start: bootstrap, first scene, then a load of the
// second scene.
TEST_F(ServicesObject, IsMadeBeforeTheFirstSceneCarriesEveryManagerAndSurvivesSceneLoads) {
    std::vector<std::string> seenAtSceneBuild;
    // The builder searches while the first scene is being built, so a name is recorded only if the
    // services object already exists at that moment.
    SceneManager::AddToBuildList("First", [&] {
        if (auto* s = FindObjectOfType<RemoteConfigControl>())
            seenAtSceneBuild.push_back(s->gameObject()->name());
        GameObject::Create("FirstThing");
    });
    SceneManager::AddToBuildList("Second", [] { GameObject::Create("SecondThing"); });
    engine().AddBootstrap([] { Bootstrapper3rd::Execute(); });
    engine().StartGame();
    Step(3);
    // One entry exactly: an empty list would mean the bootstrap ran too late, two entries that the
    // first scene was built twice.
    EXPECT_EQ(seenAtSceneBuild, std::vector<std::string>{"Services"});

    GameObject* services = FindGameObject("Services");
    ASSERT_NE(services, nullptr);
    EXPECT_EQ(services->scene(), engine().persistentScene());
    EXPECT_NE(services->GetComponent<FirebaseInitialize>(), nullptr);
    EXPECT_NE(services->GetComponent<RemoteConfigControl>(), nullptr);
    EXPECT_NE(services->GetComponent<AnalyticsManager>(), nullptr);
    EXPECT_NE(services->GetComponent<GameAnalyticsManager>(), nullptr);
    EXPECT_NE(services->GetComponent<AppsFlyerManager>(), nullptr);
    EXPECT_NE(services->GetComponent<AttributionManager>(), nullptr);
    EXPECT_NE(services->GetComponent<ExtraManager>(), nullptr);
    // Each manager registered itself as it was created.
    EXPECT_EQ(RemoteConfigControl::Instance()->gameObject(), services);
    EXPECT_EQ(AnalyticsManager::Instance()->gameObject(), services);
    EXPECT_EQ(AppsFlyerManager::Instance()->gameObject(), services);

    // FirstThing must be gone after the load; that proves the old scene was really unloaded, so
    // finding the same services pointer afterwards means something.
    ASSERT_TRUE(LoadScene("Second"));
    EXPECT_EQ(FindGameObject("FirstThing"), nullptr);
    EXPECT_EQ(FindGameObject("Services"), services);
    // Still one manager, so loading a scene neither repeats the bootstrap nor leaves a second copy
    // behind.
    EXPECT_EQ(FindObjectsOfType<RemoteConfigControl>().size(), 1u);
    ExpectNoErrors();
}

TEST_F(ServicesObject, AddersRunInTheirOrderWhateverOrderTheyRegisteredIn) {
    // The readiness check and remote values wake before the managers that listen to them.
    GameObject* services = Boot();
    auto components = services->GetComponents<Component>();
    // Turns a component into its position in the object's component list, which the test reads as
    // the order the adders ran in. The cast gives std::find the same pointer type as the list
    // holds.
    auto indexOf = [&](auto* c) {
        return std::find(components.begin(), components.end(), static_cast<Component*>(c)) -
               components.begin();
    };
    EXPECT_LT(indexOf(services->GetComponent<FirebaseInitialize>()),
              indexOf(services->GetComponent<RemoteConfigControl>()));
    EXPECT_LT(indexOf(services->GetComponent<RemoteConfigControl>()),
              indexOf(services->GetComponent<AnalyticsManager>()));
    // ExtraManager registered itself from this test with Order::Other, so it has to land behind a
    // manager that the services code adds itself.
    EXPECT_LT(indexOf(services->GetComponent<AppsFlyerManager>()),
              indexOf(services->GetComponent<ExtraManager>()));
}

TEST_F(ServicesObject, ReadyPlatformRaisesTheEventOnceOnTheMainThread) {
    // The reply is held back two frames and delivered from a worker thread, so the test covers
    // both the wait and the hop back to the main thread.
    fakes->readiness.check.Push(
        Reply<DependencyStatus>::Ok(DependencyStatus::Available).AfterFrames(2).FromWorker());
    std::vector<std::thread::id> raisedOn;
    Listen(FirebaseInitialize::OnInitDone, [&] { raisedOn.push_back(std::this_thread::get_id()); });
    Boot();
    EXPECT_TRUE(raisedOn.empty()) << "the answer is never handled inside the call";
    // Waits up to 30 steps for the first raise, then runs 30 more so that a wrongly repeated raise
    // would show up in the count.
    StepUntil([&] { return !raisedOn.empty(); }, 30);
    Step(30);
    ASSERT_EQ(raisedOn.size(), 1u);
    // The test body runs on the main thread, so its own id is the one expected.
    EXPECT_EQ(raisedOn[0], std::this_thread::get_id());
    // The whole call list is compared, in order: one check, then one EnsureDefaultApp after the
    // Available answer.
    EXPECT_EQ(fakes->readiness.calls.Names(),
              (std::vector<std::string>{"CheckAndFixDependenciesAsync", "EnsureDefaultApp"}));

    // Too late: a listener that subscribes after the raise is not called.
    int late = 0;
    Listen(FirebaseInitialize::OnInitDone, [&] { ++late; });
    Step(10);
    EXPECT_EQ(late, 0);
    ExpectNoErrors();
}

TEST_F(ServicesObject, TheReadyEventIsRaisedAtMostOncePerRunEvenWithTwoChecks) {
    int raised = 0;
    Listen(FirebaseInitialize::OnInitDone, [&] { ++raised; });
    GameObject* services = Bootstrapper3rd::Execute();
    // The template already added one FirebaseInitialize, so this second one starts a check of its
    // own. Both get an answer, but the run's initDone flag lets only the first raise the event:
    // two checks, one raise.
    services->AddComponent<FirebaseInitialize>();
    Step(5);
    EXPECT_EQ(fakes->readiness.calls.Count("CheckAndFixDependenciesAsync"), 2);
    EXPECT_EQ(raised, 1);

    // The next run raises it again.
    Restart();
    // The counter is kept across the restart: 1 from the first run plus 1 from this one gives 2. A
    // listener left over from the first run would push it to 3.
    Listen(FirebaseInitialize::OnInitDone, [&] { ++raised; });
    Boot();
    Step(5);
    EXPECT_EQ(raised, 2);
}

// Walks through the statuses that are not Available and expects the same silence for each: one
// logged error and nothing that depends on the ready event.
TEST_F(ServicesObject, MissingDependenciesStopTheRunsRemoteFetchAndUserProperties) {
    const DependencyStatus failures[] = {
        DependencyStatus::UnavailableDisabled, DependencyStatus::UnavailableInvalid,
        DependencyStatus::UnavailableMissing,  DependencyStatus::UnavailablePermission,
        DependencyStatus::UnavailableUpdating, DependencyStatus::UnavailableUpdaterequired,
        DependencyStatus::UnavailableOther,
    };
    for (DependencyStatus status : failures) {
        // Names the status in a failure message, since the loop shares its assertions between
        // them.
        SCOPED_TRACE(engine::platform::DependencyStatusName(status));
        Restart();
        // Without this, an error logged for an earlier status could be mistaken for the current
        // one.
        log().Clear();
        // Set before Boot, because the check is made when the component starts.
        fakes->readiness.check.Ok(status);
        int raised = 0;
        Listen(FirebaseInitialize::OnInitDone, [&] { ++raised; });
        Boot();
        Step(20);
        EXPECT_EQ(raised, 0);
        ExpectLog(std::string("Could not resolve all platform dependencies: ") +
                  engine::platform::DependencyStatusName(status));
        // HandleDependencies returns right after logging the error, before it reaches this call.
        EXPECT_EQ(fakes->readiness.calls.Count("EnsureDefaultApp"), 0);
        // No call of any kind may reach remote configuration, not just no fetch.
        EXPECT_TRUE(fakes->remoteConfig.calls.calls().empty());
        EXPECT_EQ(fakes->analytics.calls.Count("SetUserProperty"), 0);
        EXPECT_FALSE(RemoteConfigControl::IsFetchDone());
    }
}

TEST_F(ServicesObject, GameAnalyticsStartsWithTheServicesObject) {
    Boot();
    Step(3);
    // Comparing the full list also rules out a second Initialize or any other call within the
    // three steps.
    EXPECT_EQ(fakes->gameAnalytics.calls.Names(), std::vector<std::string>{"Initialize"});
}

}  // namespace

namespace {

// The desktop program runs on the stand-ins: the same start reaches a refreshed remote configuration.
class ServicesOnDesktop : public testing_support::EngineFixture {};

TEST_F(ServicesOnDesktop, TheStandInsBringTheRunToARefreshedRemoteConfiguration) {
    engine::GameObject* services = Bootstrapper3rd::Execute();
    ASSERT_NE(services, nullptr);
    // Stops as soon as the fetch is done, with 600 steps as the ceiling. It asserts because the
    // values read next are meaningful only after the fetch.
    ASSERT_TRUE(StepUntil([] { return RemoteConfigControl::IsFetchDone(); }, 600));
    EXPECT_EQ(RemoteConfigControl::Instance()->GetValue(EnumRemoteVariable::list_level_index).AsString(),
              "[]");
    EXPECT_EQ(
        RemoteConfigControl::Instance()->GetValue(EnumRemoteVariable::time_countdown_play_level).AsLong(),
        180);
    ExpectNoErrors();
}

}  // namespace
