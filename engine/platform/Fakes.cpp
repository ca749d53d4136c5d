/*
 * Plays the part of the outside services by answering the game's calls from scripted replies. In
 * the usual path a method records the call, takes the next reply straight away, and gives Deliver
 * a lambda that updates the fake's state and then runs the caller's callback. Replies are thus
 * used up in call order, while state changes when the answer is delivered. The lambdas copy
 * replies and callbacks but refer to the fake and its members by bare pointer or reference. The
 * Android bridge, analytics and notification sending answer synchronously instead, and record a
 * call after its reply proves good.
 */
#include "engine/platform/Fakes.h"

#include <stdexcept>

#include "engine/platform/Platform.h"

namespace engine::platform {

using nlohmann::json;

namespace {
// Delivers an ErrorCallback answer.
template <typename T>
std::optional<std::string> ErrorOf(const Reply<T>& r) {
    // An empty optional means success. A failed reply gives a filled optional even when its error
    // text is empty, so callers must test for presence, not for text.
    return r.ok ? std::nullopt : std::optional<std::string>(r.error);
}
}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Consent

void FakeConsent::Update(const ConsentRequestParameters& params, ErrorCallback done) {
    calls.Record("Update", {params.tagUnderAgeOfConsent, static_cast<int>(params.debugGeography),
                            params.testDeviceHashedIds});
    auto r = update.Next();
    Deliver(r.timing, [this, r, done] {
        // State changes before the callback runs, so a callback that asks CanRequestAds sees the
        // new status. A failed update leaves the earlier state, so consent already Obtained still
        // permits adverts.
        if (r.ok) state = r.value;
        if (done) done(ErrorOf(r));
    });
}

void FakeConsent::LoadAndShowConsentFormIfRequired(ErrorCallback done) {
    calls.Record("LoadAndShowConsentFormIfRequired");
    // The status is read at the call, not at delivery, so an Update whose answer is still pending
    // does not count yet. With Unknown, for example, the call reports success and takes no reply
    // from `form`, which stays queued for a later call.
    if (state.status != ConsentStatus::Required) {
        Deliver([done] {
            if (done) done(std::nullopt);
        });
        return;
    }
    auto r = form.Next();
    Deliver(r.timing, [this, r, done] {
        // The form's answer replaces both the status and the privacy requirement, again ahead of
        // the callback.
        if (r.ok) state = r.value;
        if (done) done(ErrorOf(r));
    });
}

void FakeConsent::ShowPrivacyOptionsForm(ErrorCallback done) {
    calls.Record("ShowPrivacyOptionsForm");
    // The reply carries just success or an error. `state` stays as it is, so a changed choice has
    // to be set on it directly.
    auto r = privacyForm.Next();
    Deliver(r.timing, [r, done] {
        if (done) done(ErrorOf(r));
    });
}

bool FakeConsent::CanRequestAds() const {
    // Unknown and Required both refuse.
    return state.status == ConsentStatus::Obtained || state.status == ConsentStatus::NotRequired;
}

void FakeConsent::Reset() {
    calls.Record("Reset");
    // Takes effect at once, without Deliver. Scripts and the call log are kept, and an Update
    // answer still pending can overwrite this state later.
    state = {ConsentStatus::Unknown, PrivacyOptionsRequirementStatus::Unknown};
}

// ---------------------------------------------------------------------------------------------------------
// Second advertising network

void FakeFullScreenAd::Show(std::function<void(const Reward&)> onReward) {
    calls.Record("Show");
    // Stored before any event is handed over, because Raise reads it at delivery. A second Show
    // replaces it, and rewards of the first Show still pending then go to the new callback.
    // `canShow` is not consulted here.
    _onReward = std::move(onReward);
    auto r = show.Next();
    // A failed reply becomes a single FailedToOpen event carrying the error, with no Opened or
    // Closed around it.
    if (!r.ok) {
        Emit(AdEvent::Failed(r.error), r.timing);
        return;
    }
    // The events are handed over in script order, all with the reply's one timing. The default
    // script gives Opened, Impression, a reward of 10 coins, then Closed.
    for (auto& e : r.value) Emit(e, r.timing);
}

void FakeFullScreenAd::Emit(const AdEvent& e, const Timing& timing) {
    // The event is copied into the lambda, as the caller's object may be gone by delivery.
    Deliver(timing, [this, e] { Raise(e); });
}

void FakeFullScreenAd::Raise(const AdEvent& e) {
    switch (e.kind) {
        case AdEvent::Opened:
            onAdFullScreenContentOpened();
            break;
        case AdEvent::Impression:
            onAdImpressionRecorded();
            break;
        case AdEvent::Clicked:
            onAdClicked();
            break;
        case AdEvent::Paid:
            onAdPaid(e.value);
            break;
        case AdEvent::Rewarded:
            // The callback is kept after paying, so a script with two Rewarded events pays twice.
            // An empty callback is allowed and skips the reward.
            if (_onReward) _onReward(e.reward);
            break;
        case AdEvent::Closed:
            onAdFullScreenContentClosed();
            break;
        case AdEvent::FailedToOpen:
            onAdFullScreenContentFailed(e.error);
            break;
    }
}

void FakeMobileAds::SetAppPauseOnBackgroundIOS(bool pause) {
    calls.Record("SetAppPauseOnBackgroundIOS", {pause});
}
void FakeMobileAds::SetRaiseAdEventsOnMainThread(bool on) {
    calls.Record("SetRaiseAdEventsOnMainThread", {on});
}
void FakeMobileAds::SetRequestConfiguration(const RequestConfiguration& config) {
    // Built as an array: a two-id list would otherwise read as one key-value pair.
    calls.Record("SetRequestConfiguration", json::array({json(config.testDeviceIds)}));
}

void FakeMobileAds::Initialize(std::function<void(const std::optional<InitStatus>&)> done) {
    calls.Record("Initialize");
    auto r = init.Next();
    Deliver(r.timing, [r, done] {
        // A failed reply and a successful one holding nullopt look the same to the caller. The
        // error text is dropped.
        if (done) done(r.ok ? r.value : std::nullopt);
    });
}

void FakeMobileAds::OpenAdInspector(ErrorCallback done) {
    calls.Record("OpenAdInspector");
    // There is no script for this call, so it reports success each time.
    Deliver([done] {
        if (done) done(std::nullopt);
    });
}

void FakeMobileAds::LoadRewardedAd(const std::string& adUnitId, AdLoadCallback done) {
    Load("LoadRewardedAd", rewardedLoad, lastRewarded, adUnitId, std::move(done));
}

void FakeMobileAds::LoadAppOpenAd(const std::string& adUnitId, AdLoadCallback done) {
    Load("LoadAppOpenAd", appOpenLoad, lastAppOpen, adUnitId, std::move(done));
}

void FakeMobileAds::Load(const char* name, Script<AdLoad>& script, std::shared_ptr<FakeFullScreenAd>& last,
                         const std::string& adUnitId, AdLoadCallback done) {
    calls.Record(name, {adUnitId});
    auto r = script.Next();
    // `last` refers to the member lastRewarded or lastAppOpen, so the delivery writes through to
    // the fake.
    Deliver(r.timing, [r, done, &last] {
        // Without a callback no advert is made and `last` keeps its earlier value.
        if (!done) return;
        // The callback gets one of three answers: a null advert with an error, a null advert
        // without one (`nullAd`), or an advert without an error. The first two leave `last`
        // pointing at the advert of an earlier load.
        if (!r.ok) return done(nullptr, r.error);
        if (r.value.nullAd) return done(nullptr, std::nullopt);
        auto ad = std::make_shared<FakeFullScreenAd>();
        ad->canShow = r.value.canShow;
        ad->response = r.value.response;
        // Set before the callback, so code run from it can already reach the new advert through
        // `last`. The fake and the caller share ownership.
        last = ad;
        done(ad, std::nullopt);
    });
}

// ---------------------------------------------------------------------------------------------------------
// Mediation network

void FakeMediation::SetUserId(const std::string& userId) {
    calls.Record("SetUserId", {userId});
}

void FakeMediation::Initialize() {
    calls.Record("Initialize");
    auto r = start.Next();
    if (!r.ok) return;  // a start that fails never reports
    Deliver(r.timing, [this] { onSdkInitialized(); });
}

void FakeMediation::Load(const char* name, const char* format, Script<AdInfo>& script, AdFormatEvents& events,
                         std::map<std::string, bool>& ready, const std::string& adUnitId) {
    calls.Record(name, {adUnitId});
    auto r = script.Next();
    // The event set and ready map are the fake's own members, taken by reference so that delivery
    // acts on them. The unit id is copied.
    Deliver(r.timing, [this, r, format, &events, &ready, adUnitId] {
        // A failed load leaves the ready flag alone, so a unit that was ready before stays ready.
        if (!r.ok) return events.onLoadFailed(adUnitId, r.error);
        // Copied because the captured reply is const inside the lambda. Only empty fields are
        // filled: an empty info for LoadRewardedAd("u1") becomes unit "u1", format "REWARDED",
        // network "FakeNetwork", while scripted values win.
        AdInfo info = r.value;
        if (info.adUnitIdentifier.empty()) info.adUnitIdentifier = adUnitId;
        if (info.adFormat.empty()) info.adFormat = format;
        if (info.networkName.empty()) info.networkName = "FakeNetwork";
        // Marked ready before onLoaded, so a handler that checks readiness or shows the advert at
        // once finds it ready.
        ready[adUnitId] = true;
        events.onLoaded(adUnitId, info);
    });
}

void FakeMediation::LoadInterstitial(const std::string& adUnitId) {
    Load("LoadInterstitial", "INTER", interstitialLoad, interstitial, interstitialReady, adUnitId);
}

bool FakeMediation::IsInterstitialReady(const std::string& adUnitId) const {
    // Uses find because operator[] would insert an entry and cannot be called on a const map. A
    // unit that was never loaded counts as not ready.
    auto it = interstitialReady.find(adUnitId);
    return it != interstitialReady.end() && it->second;
}

void FakeMediation::LoadRewardedAd(const std::string& adUnitId) {
    Load("LoadRewardedAd", "REWARDED", rewardedLoad, rewarded, rewardedReady, adUnitId);
}

bool FakeMediation::IsRewardedAdReady(const std::string& adUnitId) const {
    auto it = rewardedReady.find(adUnitId);
    return it != rewardedReady.end() && it->second;
}

void FakeMediation::ShowRewardedAd(const std::string& adUnitId, const std::string& placement) {
    calls.Record("ShowRewardedAd", {adUnitId, placement});
    // The advert is used up at the call, before any event arrives and even if the show then fails.
    // Readiness is not checked first, so showing a unit that is not ready still plays the script.
    rewardedReady[adUnitId] = false;
    auto r = rewardedShow.Next();
    AdInfo base{"FakeNetwork", adUnitId, "REWARDED", placement, 0};
    if (!r.ok) {
        // Failed leaves `info` empty, so the base info is put in before the event goes out.
        MediationEvent e = MediationEvent::Failed(MediationEvent::DisplayFailed, r.error);
        e.info = base;
        Emit(rewarded, adUnitId, e, r.timing);
        return;
    }
    // Each event is taken by copy so the gaps can be filled without touching the reply. For
    // ShowRewardedAd("u1", "shop"), the default Displayed event goes out with "FakeNetwork", "u1",
    // "REWARDED" and "shop".
    for (MediationEvent e : r.value) {
        if (e.info.networkName.empty()) e.info.networkName = base.networkName;
        if (e.info.adUnitIdentifier.empty()) e.info.adUnitIdentifier = adUnitId;
        if (e.info.adFormat.empty()) e.info.adFormat = base.adFormat;
        if (e.info.placement.empty()) e.info.placement = placement;
        Emit(rewarded, adUnitId, e, r.timing);
    }
}

void FakeMediation::Emit(AdFormatEvents& f, const std::string& unit, const MediationEvent& e,
                         const Timing& timing) {
    // Raises the event exactly as given: no empty field is filled and no ready flag changes, so an
    // emitted Loaded does not make a unit ready. `f` is held by reference and must still exist at
    // delivery.
    Deliver(timing, [&f, unit, e] {
        switch (e.kind) {
            case MediationEvent::Loaded:
                f.onLoaded(unit, e.info);
                break;
            case MediationEvent::LoadFailed:
                f.onLoadFailed(unit, e.error);
                break;
            case MediationEvent::Displayed:
                f.onDisplayed(unit, e.info);
                break;
            case MediationEvent::DisplayFailed:
                f.onDisplayFailed(unit, e.error, e.info);
                break;
            case MediationEvent::Clicked:
                f.onClicked(unit, e.info);
                break;
            case MediationEvent::Hidden:
                f.onHidden(unit, e.info);
                break;
            case MediationEvent::ReceivedReward:
                f.onReceivedReward(unit, e.reward, e.info);
                break;
            case MediationEvent::RevenuePaid:
                f.onRevenuePaid(unit, e.info);
                break;
        }
    });
}

void FakeMediation::CreateBanner(const std::string& unit, BannerPosition p) {
    // Banner and MRec calls are only logged; they raise no events and keep no state. Positions are
    // logged as the enum's integer.
    calls.Record("CreateBanner", {unit, static_cast<int>(p)});
}
void FakeMediation::SetBannerExtraParameter(const std::string& unit, const std::string& key,
                                            const std::string& value) {
    calls.Record("SetBannerExtraParameter", {unit, key, value});
}
void FakeMediation::SetBannerWidth(const std::string& unit, float px) {
    calls.Record("SetBannerWidth", {unit, px});
}
void FakeMediation::ShowBanner(const std::string& unit) {
    calls.Record("ShowBanner", {unit});
}
void FakeMediation::HideBanner(const std::string& unit) {
    calls.Record("HideBanner", {unit});
}
void FakeMediation::CreateMRec(const std::string& unit, BannerPosition p) {
    calls.Record("CreateMRec", {unit, static_cast<int>(p)});
}
void FakeMediation::UpdateMRecPosition(const std::string& unit, float x, float y) {
    // Both overloads log the same name. The arguments tell them apart: three for coordinates, two
    // for a fixed position.
    calls.Record("UpdateMRecPosition", {unit, x, y});
}
void FakeMediation::UpdateMRecPosition(const std::string& unit, BannerPosition p) {
    calls.Record("UpdateMRecPosition", {unit, static_cast<int>(p)});
}
void FakeMediation::ShowMRec(const std::string& unit) {
    calls.Record("ShowMRec", {unit});
}
void FakeMediation::HideMRec(const std::string& unit) {
    calls.Record("HideMRec", {unit});
}

// ---------------------------------------------------------------------------------------------------------
// Social SDK

void FakeSocial::Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame) {
    calls.Record("Init");
    // Kept for EmitHideGame, which can deliver long after Init has returned.
    _onHideGame = std::move(onHideGame);
    auto r = init.Next();
    Deliver(r.timing, [this, r, onInitComplete] {
        // Set before the callback, which runs on failure too. The callback has to ask
        // IsInitialized to learn how the start ended.
        initialized = r.ok;
        if (onInitComplete) onInitComplete();
    });
}

void FakeSocial::EmitHideGame(bool shown, const Timing& timing) {
    Deliver(timing, [this, shown] {
        // Looked up at delivery, so an Init between the emit and its delivery decides which
        // callback is called.
        if (_onHideGame) _onHideGame(shown);
    });
}

// ---------------------------------------------------------------------------------------------------------
// Android bridge

json ToJson(const JavaArg& a) {
    // One overload per argument type keeps booleans, floats and integers distinct in JSON. An
    // object is reduced to its class name: {"a.B", 3} becomes {"object": "a.B"}, so two objects of
    // one class look alike in the log.
    struct Visitor {
        json operator()(const JavaObject& o) const { return json{{"object", o.className}}; }
        json operator()(bool b) const { return b; }
        json operator()(float f) const { return f; }
        json operator()(int64_t i) const { return i; }
        json operator()(const std::string& s) const { return s; }
    };
    return std::visit(Visitor{}, a);
}

JavaObject FakeAndroidBridge::CurrentActivity() {
    if (!android) return {};
    // The id -1 cannot clash with ids given out by Answer, which count up from 1.
    return {"android.app.Activity", -1};
}

JavaResult FakeAndroidBridge::CallStatic(const std::string& className, const std::string& method,
                                         std::vector<JavaArg> args) {
    // The log gets "Class.method", but the reply is looked up by the bare method name, so equally
    // named methods of two classes share one script. A successful call returns an object of the
    // class it was called on.
    return Answer(className + "." + method, method, className, args);
}

JavaResult FakeAndroidBridge::Call(const JavaObject& target, const std::string& method,
                                   std::vector<JavaArg> args) {
    // Checked only on Android, so that elsewhere Answer's "not on Android" error is the one
    // returned. A call refused here is not logged and uses up no reply.
    if (android && !target) return {{}, "null object"};
    return Answer(method, method, "", args);
}

JavaResult FakeAndroidBridge::Answer(const std::string& recordName, const std::string& method,
                                     const std::string& resultClass, const std::vector<JavaArg>& args) {
    if (!android) return {{}, "not on Android"};
    json a = json::array();
    for (auto& arg : args) a.push_back(ToJson(arg));
    // The first use of a method name creates its script. The reply's timing is ignored, since the
    // result is returned directly.
    auto r = ReplyOf(method).Next();
    // This comes before Record, so a failed call has used its reply but leaves no trace in the
    // log.
    if (!r.ok) return {{}, r.error};
    calls.Record(recordName, std::move(a));
    JavaResult out;
    // Calls on an object pass an empty class and get a result without an object, and they use up
    // no id.
    if (!resultClass.empty()) out.object = {resultClass, _nextId++};
    return out;
}

// ---------------------------------------------------------------------------------------------------------
// Remote configuration

void FakeRemoteConfig::SetDefaultsAsync(const std::map<std::string, RemoteValue>& values, TaskCallback done) {
    json a = json::object();
    std::map<std::string, std::string> texts;
    for (auto& [k, v] : values) {
        // Values are turned into text once, and the same text goes to both the log and the stored
        // defaults.
        texts[k] = RemoteValueText(v);
        a[k] = texts[k];
    }
    calls.Record("SetDefaultsAsync", {a});
    auto r = defaults.Next();
    Deliver(r.timing, [this, r, texts, done] {
        // Replaces the whole set, so keys from an earlier call that are absent here are lost.
        if (r.ok) _defaults = texts;
        if (done) done(r.ok ? TaskResult{} : TaskResult{TaskStatus::Faulted, r.error});
    });
}

void FakeRemoteConfig::FetchAsync(std::chrono::seconds cacheExpiration, TaskCallback done) {
    // The expiration is only logged. No caching is imitated, so each call takes a new reply.
    calls.Record("FetchAsync", {cacheExpiration.count()});
    auto r = fetch.Next();
    Deliver(r.timing, [this, r, done] {
        TaskResult result;
        if (!r.ok) {
            // A failed reply changes the status and reason but keeps the throttle end, the fetch
            // time and the values fetched earlier.
            _info.lastFetchStatus = LastFetchStatus::Failure;
            _info.lastFetchFailureReason = FetchFailureReason::Error;
            result = {TaskStatus::Faulted, r.error};
        } else {
            const FetchOutcome& o = r.value;
            _info.lastFetchStatus = o.status;
            _info.lastFetchFailureReason = o.reason;
            _info.throttledEndTime = o.throttledEndTime;
            // The fetch status and the task status are scripted separately, so a task can be
            // Completed while its status is not Success. In that case the old values and fetch
            // time remain.
            if (o.status == LastFetchStatus::Success) {
                // The new values wait here until ActivateAsync copies them to `_active`.
                _fetched = o.values;
                _info.fetchTime = Time::Now();
            }
            result = {o.task, o.task == TaskStatus::Faulted ? "fetch failed" : ""};
        }
        if (done) done(result);
    });
}

void FakeRemoteConfig::ActivateAsync(TaskCallback done) {
    calls.Record("ActivateAsync");
    auto r = activate.Next();
    Deliver(r.timing, [this, r, done] {
        // Copies what has been fetched by the time of delivery, not of the call. `_fetched` is
        // kept, so activating again without a new fetch gives the same values.
        if (r.ok) _active = _fetched;
        if (done) done(r.ok ? TaskResult{} : TaskResult{TaskStatus::Faulted, r.error});
    });
}

// ---------------------------------------------------------------------------------------------------------
// Attribution

void FakeAttribution::InitSDK(const std::string& devKey, const std::string& appId,
                              AttributionListener* listener) {
    calls.Record("InitSDK", {devKey, appId});
    // Held as a plain pointer and not owned, so the listener must live as long as answers can
    // still be delivered to it. Null is accepted and silences them.
    _listener = listener;
}

void FakeAttribution::StartSDK() {
    calls.Record("StartSDK");
    // The body runs at least once, so with nothing queued the script's default reply is still
    // asked for. It then goes on until the queue is empty, each reply being delivered with its own
    // timing.
    do {
        auto r = conversion.Next();
        Deliver(r.timing, [this, r] {
            // Checked at delivery, so an InitSDK made after StartSDK still decides who gets the
            // answer.
            if (!_listener) return;
            if (r.ok)
                _listener->onConversionDataSuccess(r.value);
            else
                _listener->onConversionDataFail(r.error);
        });
    } while (conversion.pending() > 0);
}

void FakeAttribution::EmitAppOpenAttribution(const std::string& text, const Timing& timing) {
    // Raised directly, without a script and without an entry in the log.
    Deliver(timing, [this, text] {
        if (_listener) _listener->onAppOpenAttribution(text);
    });
}

void FakeAttribution::EmitAppOpenAttributionFailure(const std::string& error, const Timing& timing) {
    Deliver(timing, [this, error] {
        if (_listener) _listener->onAppOpenAttributionFailure(error);
    });
}

void FakeAttribution::SendEvent(const std::string& name, const StringMap& values) {
    calls.Record("SendEvent", {name, values});
}

void FakeAttribution::LogAdRevenue(const AdRevenueData& r, const StringMap& extra) {
    calls.Record("LogAdRevenue",
                 {r.monetizationNetwork, r.mediationNetwork, r.currencyIso4217Code, r.eventRevenue, extra});
}

void FakeAttribution::Log(const std::string& tag, const std::string& text) {
    calls.Record("Log", {tag, text});
}

// ---------------------------------------------------------------------------------------------------------
// Analytics

void FakeAnalytics::Go(std::string name, json args) {
    auto r = send.Next();
    // Thrown before Record, so a failed event does not appear in the log. The exception passes
    // through LogEvent or SetUserProperty to the game's code.
    if (!r.ok) throw std::runtime_error(r.error);
    calls.Record(std::move(name), std::move(args));
}

void FakeAnalytics::LogEvent(const std::string& name) {
    Go("LogEvent", {name});
}

void FakeAnalytics::LogEvent(const std::string& name, const std::string& param, const std::string& value) {
    // Gives the same shape as the overload taking a list: ("level_end", "result", "win") logs
    // ["level_end", [["result", "win"]]]. The explicit arrays matter, because a braced list of
    // pairs that start with a string would turn into a JSON object.
    Go("LogEvent", {name, json::array({json::array({param, value})})});
}

void FakeAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    // Parameters stay in their given order, each as a [name, value] pair whose value keeps its own
    // type, so a number is not logged as text. An empty list still logs an empty array.
    json list = json::array();
    for (auto& p : parameters)
        list.push_back(json::array({p.name, std::visit([](auto& v) { return json(v); }, p.value)}));
    Go("LogEvent", {name, list});
}

void FakeAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    Go("SetUserProperty", {name, value});
}

void FakeGameAnalytics::AddProgressionEvent(ProgressionStatus status, const std::string& progression,
                                            int level, int64_t retryCount, std::optional<double> playTime) {
    json a = {ProgressionStatusName(status), progression, level, retryCount};
    // An absent play time is left out, not logged as null, so the entry has four arguments without
    // it and five with it.
    if (playTime) a.push_back(*playTime);
    calls.Record("AddProgressionEvent", std::move(a));
}

// ---------------------------------------------------------------------------------------------------------
// Notifications

void FakeNotifications::RegisterChannel(const NotificationChannel& c) {
    calls.Record("RegisterChannel", {c.id, c.name, static_cast<int>(c.importance), c.description});
}

void FakeNotifications::CancelAllScheduled() {
    calls.Record("CancelAllScheduled");
    // Ids are not reset, so notifications sent after a cancel do not reuse earlier ids.
    scheduled.clear();
}

std::shared_ptr<const PermissionRequest> FakeNotifications::RequestPermission() {
    calls.Record("RequestPermission");
    auto request = std::make_shared<PermissionRequest>();
    auto r = permission.Next();
    // The caller gets the request at once and watches its status change. The lambda shares
    // ownership, so delivery is valid even if the caller has dropped it. A failed reply ends as
    // Denied and its error text is lost.
    Deliver(r.timing, [request, r] { request->SetStatus(r.ok ? r.value : PermissionStatus::Denied); });
    return request;
}

SendResult FakeNotifications::SendNotification(const Notification& n, const std::string& channelId) {
    auto r = send.Next();
    // A refused notification is neither logged nor scheduled, and it uses up no id.
    if (!r.ok) return {std::nullopt, r.error};
    // The fire time is logged in whole seconds since the clock's epoch; the cast drops fractions,
    // so 1500 ms reads 1. The entry in `scheduled` keeps the full time.
    calls.Record(
        "SendNotification",
        {n.title, n.text,
         std::chrono::duration_cast<std::chrono::seconds>(n.fireTime.time_since_epoch()).count(), channelId});
    scheduled.push_back(n);
    // The first accepted notification gets id 1.
    return {_nextId++, ""};
}

// ---------------------------------------------------------------------------------------------------------
// Store, readiness

void FakeStore::RequestReviewFlow(
    std::function<void(const std::optional<ReviewInfo>&, const std::optional<std::string>&)> done) {
    calls.Record("RequestReviewFlow");
    auto r = requestReview.Next();
    // Taken at the call, whatever the reply. If the first request fails and the second succeeds,
    // the second hands out id 2.
    int id = _nextId++;
    Deliver(r.timing, [r, id, done] {
        if (!done) return;
        if (r.ok)
            done(ReviewInfo{id}, std::nullopt);
        else
            done(std::nullopt, r.error);
    });
}

void FakeStore::LaunchReviewFlow(const ReviewInfo& info, ErrorCallback done) {
    // The id is logged so that it can be matched with the one RequestReviewFlow gave out; it is
    // not checked here.
    calls.Record("LaunchReviewFlow", {info.id});
    auto r = launchReview.Next();
    Deliver(r.timing, [r, done] {
        if (done) done(ErrorOf(r));
    });
}

void FakeStore::OpenURL(const std::string& url) {
    calls.Record("OpenURL", {url});
    openedUrls.push_back(url);
}

void FakeReadiness::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    calls.Record("CheckAndFixDependenciesAsync");
    auto r = check.Next();
    Deliver(r.timing, [r, done] {
        // A failed reply is reported as UnavailableOther, without its error text.
        if (done) done(r.ok ? r.value : DependencyStatus::UnavailableOther);
    });
}

// ---------------------------------------------------------------------------------------------------------

FakeServices::FakeServices()
    : consent(Platform::Install<FakeConsent>()),
      mobileAds(Platform::Install<FakeMobileAds>()),
      mediation(Platform::Install<FakeMediation>()),
      social(Platform::Install<FakeSocial>()),
      android(Platform::Install<FakeAndroidBridge>()),
      remoteConfig(Platform::Install<FakeRemoteConfig>()),
      attribution(Platform::Install<FakeAttribution>()),
      analytics(Platform::Install<FakeAnalytics>()),
      gameAnalytics(Platform::Install<FakeGameAnalytics>()),
      notifications(Platform::Install<FakeNotifications>()),
      store(Platform::Install<FakeStore>()),
      readiness(Platform::Install<FakeReadiness>()),
      device(Platform::Install<FakeDevice>()) {}

}  // namespace engine::platform
