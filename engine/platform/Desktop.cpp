// The desktop stand-ins: plausible answers on their own, read from content/platform/settings.json (and an
// optional platform.json in the data folder), so the game can be played by hand without any network.
#include "engine/platform/Desktop.h"

#include <climits>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/Attribution.h"
#include "engine/platform/Consent.h"
#include "engine/platform/Device.h"
#include "engine/platform/Mediation.h"
#include "engine/platform/MobileAds.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/Readiness.h"
#include "engine/platform/RemoteConfig.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Social.h"
#include "engine/platform/Store.h"
#include "engine/store/Json.h"

namespace engine::platform {

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// Plays the part of the mobile services on a computer, taking answers, delays and failures from
// Settings. Callbacks go through Deliver, either plainly or with a delay in seconds, and most
// failures come from the shared offline flag, read when the delivery runs. Adverts follow a load,
// show and close sequence, with a placeholder standing in for the picture, and remote values must
// be fetched and then activated before lookups see them. Analytics, attribution and similar calls
// end as lines in one events log, with configured keys masked. Consent and scheduled notifications
// are kept in data files between runs.
Timing After(double seconds) {
    return Timing{0, seconds, false, false};
}
// Shared by the advert loads, the remote fetch, the conversion data and the review flow when
// Settings::offline is set.
const char* kNoNetwork = "No network connection";

// The time is UTC, which the trailing Z states. With a four-digit year the text takes 20
// characters plus the terminator, well within the buffer.
std::string NowText() {
    std::time_t t = Time::Clock::to_time_t(Time::Now());
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return buf;
}

// Every text under "keys" in the settings: keys and ids that must not reach a log.
void CollectSecrets(const json& j, std::set<std::string>& out) {
    // Walks objects and arrays at any depth and keeps only strings; numbers, booleans and nulls
    // under the keys are not collected.
    if (j.is_string())
        out.insert(j.get<std::string>());
    else if (j.is_structured())
        for (auto& v : j) CollectSecrets(v, out);
}
// Makes the same walk over the log line and replaces in place. A string is masked when it equals a
// collected text as a whole; member names are left alone.
void Redact(json& j, const std::set<std::string>& secrets) {
    if (j.is_string() && secrets.count(j.get<std::string>()))
        j = "***";
    else if (j.is_structured())
        for (auto& v : j) Redact(v, secrets);
}

// One line of the events log in the data folder; parameters go as [name, value] pairs in the order sent.
void LogEvent(const char* service, const char* call, json fields = json::object()) {
    json line = {{"time", NowText()}, {"service", service}, {"call", call}};
    // The call's own fields are merged last, so a field named time, service or call would replace
    // the standard one.
    line.update(fields);
    std::set<std::string> secrets;
    // The keys are gathered anew for each line, so it is masked by the settings in force at that
    // moment. Masking has to come before AppendLine, which receives the finished line.
    CollectSecrets(Settings::Value("/keys"), secrets);
    Redact(line, secrets);
    Settings::AppendLine(Settings::FileName("/eventLog", "events.jsonl"), line);
}

// Declared ahead because ShowPlaceholder uses it before its definition.
double AdsNumber(const char* name, double fallback);

// Passes on the same showSeconds setting that times the closing callbacks, so the placeholder's
// stated duration and the advert's end agree.
void ShowPlaceholder(bool visible, const std::string& format = {}) {
    PlaceholderAdvert::onVisibilityChanged(visible, format, AdsNumber("showSeconds", 2.0));
}

// Prefixes the name with the adverts section, so "fillSeconds" reads /ads/fillSeconds.
double AdsNumber(const char* name, double fallback) {
    return Settings::Number(std::string("/ads/") + name, fallback);
}

// ---------------------------------------------------------------------------------------------------------
class DesktopConsent : public ConsentPlatform {
public:
    // Only a stored "Obtained" is restored; otherwise the status stays Unknown until Update. The
    // object test must come first, since indexing an array by a text key throws.
    DesktopConsent() {
        json stored = Settings::ReadFile(File(), false);
        if (stored.is_object() && stored["status"] == "Obtained") _status = ConsentStatus::Obtained;
    }
    // The request parameters are ignored. Only an Unknown status is decided here, so consent
    // restored from the file or given earlier survives a repeated Update.
    void Update(const ConsentRequestParameters&, ErrorCallback done) override {
        Deliver([this, done] {
            if (_status == ConsentStatus::Unknown)
                _status = Settings::Flag("/consent/required", true) ? ConsentStatus::Required
                                                                    : ConsentStatus::NotRequired;
            if (done) done(std::nullopt);
        });
    }
    // The form grants consent at once and remembers it for the next runs.
    void LoadAndShowConsentFormIfRequired(ErrorCallback done) override {
        // Only Required leads to a grant. If Update has not been delivered yet, the status is
        // still Unknown, so nothing is granted or stored and the callback still reports success.
        // The new status is set and written before the callback, which can therefore rely on
        // CanRequestAds.
        Deliver([this, done] {
            if (_status == ConsentStatus::Required) {
                _status = ConsentStatus::Obtained;
                Settings::WriteFile(File(), json{{"status", "Obtained"}}.dump());
            }
            if (done) done(std::nullopt);
        });
    }
    // Reports success without showing a form or changing the status.
    void ShowPrivacyOptionsForm(ErrorCallback done) override {
        Deliver([done] {
            if (done) done(std::nullopt);
        });
    }
    bool CanRequestAds() const override {
        return _status == ConsentStatus::Obtained || _status == ConsentStatus::NotRequired;
    }
    ConsentStatus consentStatus() const override { return _status; }
    PrivacyOptionsRequirementStatus privacyOptionsRequirementStatus() const override {
        return Settings::Flag("/consent/privacyOptionsRequired")
                   ? PrivacyOptionsRequirementStatus::Required
                   : PrivacyOptionsRequirementStatus::NotRequired;
    }
    // The file goes too, or the next run would restore Obtained from it. The error_code overload
    // reports a failed removal in ec instead of throwing.
    void Reset() override {
        _status = ConsentStatus::Unknown;
        std::error_code ec;
        fs::remove(File(), ec);
    }

private:
    static std::string File() { return Settings::DataFile("consent.json"); }
    ConsentStatus _status = ConsentStatus::Unknown;
};

// ---------------------------------------------------------------------------------------------------------
class DesktopFullScreenAd : public FullScreenAd, public Service {
public:
    DesktopFullScreenAd() {
        _response.loadedAdapterResponseInfo =
            AdapterResponseInfo{"desktop", Settings::Text("/ads/networkName", "DesktopNetwork")};
        _response.text = "DesktopResponse";
    }
    // An advert can be shown once. This turns false as soon as Show accepts the call, before the
    // opening callback arrives.
    bool CanShowAd() const override { return !_shown && !_destroyed; }
    // Opens at once and pays out, then closes, after the placeholder's time on screen.
    void Show(std::function<void(const Reward&)> onReward) override {
        if (!CanShowAd()) {
            // The failure is delivered like other answers rather than called from inside Show.
            Deliver([this] { onAdFullScreenContentFailed("The advert was already shown."); });
            return;
        }
        // Set before anything is delivered, so a second Show right behind this one takes the
        // failure path.
        _shown = true;
        Deliver([this] {
            ShowPlaceholder(true, "Rewarded");
            onAdFullScreenContentOpened();
            onAdImpressionRecorded();
        });
        Deliver(After(AdsNumber("showSeconds", 2.0)), [this, onReward] {
            onAdPaid(AdValue{static_cast<int64_t>(AdsNumber("valueMicros", 10000)),
                             Settings::Text("/ads/currency", "USD"), AdPrecision::Estimated});
            if (onReward)
                onReward(Reward{AdsNumber("rewardAmount", 1), Settings::Text("/ads/rewardLabel", "reward")});
            ShowPlaceholder(false);
            onAdFullScreenContentClosed();
        });
    }
    // Only blocks a later Show; the callbacks of a show already under way do not look at this
    // flag.
    void Destroy() override { _destroyed = true; }
    // Points into this advert, so the pointer is valid only as long as the advert lives.
    const ResponseInfo* responseInfo() const override { return &_response; }

private:
    ResponseInfo _response;
    bool _shown = false, _destroyed = false;
};

class DesktopMobileAds : public MobileAdsPlatform {
public:
    void SetAppPauseOnBackgroundIOS(bool) override {}
    void SetRaiseAdEventsOnMainThread(bool) override {}
    void SetRequestConfiguration(const RequestConfiguration&) override {}
    // Reports a single adapter as ready after startSeconds, even when offline.
    void Initialize(std::function<void(const std::optional<InitStatus>&)> done) override {
        Deliver(After(AdsNumber("startSeconds", 0.2)), [done] {
            if (done) done(InitStatus{{"DesktopAdapter", {"Ready", "Desktop stand-in"}}});
        });
    }
    // Always answers with an error text, so callers meet the failure path here.
    void OpenAdInspector(ErrorCallback done) override {
        Deliver([done] {
            if (done) done(std::string("The advert inspector is not available on the desktop."));
        });
    }
    // The unit id plays no part: any unit is filled in the same way.
    void LoadRewardedAd(const std::string&, AdLoadCallback done) override { Load(std::move(done)); }
    void LoadAppOpenAd(const std::string&, AdLoadCallback done) override { Load(std::move(done)); }

private:
    // The offline flag is read when the fill time is over, so switching it during the wait changes
    // the outcome. A successful load creates a fresh advert, which is needed because each can be
    // shown only once.
    void Load(AdLoadCallback done) {
        Deliver(After(AdsNumber("fillSeconds", 1.0)), [done] {
            if (!done) return;
            if (Settings::offline) return done(nullptr, std::string(kNoNetwork));
            done(std::make_shared<DesktopFullScreenAd>(), std::nullopt);
        });
    }
};

// ---------------------------------------------------------------------------------------------------------
class DesktopMediation : public MediationPlatform {
public:
    void SetUserId(const std::string&) override {}
    void Initialize() override {
        // The network counts as started only once this delivery runs, and the flag is set before
        // the event so that its handler finds the network started.
        Deliver(After(AdsNumber("startSeconds", 0.2)), [this] {
            _started = true;
            onSdkInitialized();
        });
    }
    void LoadInterstitial(const std::string& unit) override {
        Load(unit, "INTER", interstitial, _interReady);
    }
    bool IsInterstitialReady(const std::string& unit) const override { return _interReady.count(unit) > 0; }
    void LoadRewardedAd(const std::string& unit) override {
        Load(unit, "REWARDED", rewarded, _rewardedReady);
    }
    bool IsRewardedAdReady(const std::string& unit) const override { return _rewardedReady.count(unit) > 0; }
    void ShowRewardedAd(const std::string& unit, const std::string& placement) override {
        // The advert's details are taken once at the call, so the displayed, revenue, reward and
        // hidden events of one show all carry the same values.
        AdInfo info = Info(unit, "REWARDED", placement);
        // Erasing tests and uses up the readiness in one step: erase returns 0 when the unit was
        // not ready. After a show starts, the unit needs another load before it can be shown
        // again.
        if (!_rewardedReady.erase(unit)) {
            Deliver([this, unit, info] { rewarded.onDisplayFailed(unit, "No advert is ready.", info); });
            return;
        }
        Deliver([this, unit, info] {
            ShowPlaceholder(true, "Rewarded");
            rewarded.onDisplayed(unit, info);
        });
        // Revenue and reward are reported before the placeholder goes and onHidden ends the show.
        // The reward amount is cut to a whole number, so a setting of 2.5 pays 2.
        Deliver(After(AdsNumber("showSeconds", 2.0)), [this, unit, info] {
            rewarded.onRevenuePaid(unit, info);
            rewarded.onReceivedReward(unit,
                                      MediationReward{Settings::Text("/ads/rewardLabel", "reward"),
                                                      static_cast<int>(AdsNumber("rewardAmount", 1))},
                                      info);
            ShowPlaceholder(false);
            rewarded.onHidden(unit, info);
        });
    }
    // Banners and medium rectangles show nothing on the desktop.
    void CreateBanner(const std::string&, BannerPosition) override {}
    void SetBannerExtraParameter(const std::string&, const std::string&, const std::string&) override {}
    void SetBannerWidth(const std::string&, float) override {}
    void ShowBanner(const std::string&) override {}
    void HideBanner(const std::string&) override {}
    void CreateMRec(const std::string&, BannerPosition) override {}
    void UpdateMRecPosition(const std::string&, float, float) override {}
    void UpdateMRecPosition(const std::string&, BannerPosition) override {}
    void ShowMRec(const std::string&) override {}
    void HideMRec(const std::string&) override {}

private:
    // The revenue comes from the settings and is the same for each unit and format.
    static AdInfo Info(const std::string& unit, const char* format, const std::string& placement) {
        return AdInfo{Settings::Text("/ads/networkName", "DesktopNetwork"), unit, format, placement,
                      AdsNumber("revenue", 0.01)};
    }
    // The events and the ready set are captured by reference and used after this method has
    // returned, so they must be members of this object, as both callers pass.
    void Load(const std::string& unit, const char* format, AdFormatEvents& events,
              std::set<std::string>& ready) {
        Deliver(After(AdsNumber("fillSeconds", 1.0)), [this, unit, format, &events, &ready] {
            // Checked when the fill time is over, not at the call. With the defaults, a load
            // requested together with Initialize succeeds, since the start takes 0.2 seconds and
            // the fill 1.0; a fill time shorter than the start time would fail here.
            if (!_started) return events.onLoadFailed(unit, "The network has not started.");
            if (Settings::offline) return events.onLoadFailed(unit, kNoNetwork);
            // The unit is marked ready before the event, so a handler may ask for readiness or
            // show the advert at once. Loading a unit twice still leaves one entry, good for one
            // show.
            ready.insert(unit);
            events.onLoaded(unit, Info(unit, format, ""));
        });
    }
    bool _started = false;
    std::set<std::string> _interReady, _rewardedReady;
};

// ---------------------------------------------------------------------------------------------------------
class DesktopSocial : public SocialPlatform {
public:
    bool IsInitialized() const override { return _initialized; }
    // The second callback is not used. The flag is set before the completion callback, which may
    // therefore call code that checks IsInitialized.
    void Init(std::function<void()> onInitComplete, std::function<void(bool)>) override {
        Deliver([this, onInitComplete] {
            _initialized = true;
            if (onInitComplete) onInitComplete();
        });
    }
    void ActivateApp() override { LogEvent("social", "ActivateApp"); }

private:
    bool _initialized = false;
};

// Calls come back with an error text and no object, so ok() is false and callers go through their
// failure handling. The activity is an empty handle, which tests as false.
class DesktopAndroidBridge : public AndroidBridge {
public:
    bool isAndroid() const override { return false; }
    JavaObject CurrentActivity() override { return {}; }
    JavaResult CallStatic(const std::string&, const std::string&, std::vector<JavaArg>) override {
        return {{}, "not on Android"};
    }
    JavaResult Call(const JavaObject&, const std::string&, std::vector<JavaArg>) override {
        return {{}, "not on Android"};
    }
};

// ---------------------------------------------------------------------------------------------------------
class DesktopRemoteConfig : public RemoteConfigPlatform {
public:
    void SetDefaultsAsync(const std::map<std::string, RemoteValue>& values, TaskCallback done) override {
        // Values become text at the call, so the caller's map need not outlive it. The delivery
        // then replaces the whole set of defaults; keys from an earlier call are not kept.
        std::map<std::string, std::string> texts;
        for (auto& [k, v] : values) texts[k] = RemoteValueText(v);
        Deliver([this, texts, done] {
            _defaults = texts;
            if (done) done(TaskResult{});
        });
    }
    // The "server" is content/platform's remote values file, with the data folder's overrides on top.
    void FetchAsync(std::chrono::seconds, TaskCallback done) override {
        // The cache time argument is ignored, so each call fetches again after the configured
        // delay.
        Deliver(After(Settings::Number("/remoteConfig/fetchSeconds", 0.5)), [this, done] {
            if (Settings::offline) {
                // A failed fetch changes only the status and reason. Values fetched earlier and
                // the time of the last success stay as they were.
                _info.lastFetchStatus = LastFetchStatus::Failure;
                _info.lastFetchFailureReason = FetchFailureReason::Error;
                if (done) done(TaskResult{TaskStatus::Faulted, kNoNetwork});
                return;
            }
            std::string file = (fs::path(Settings::contentDir) /
                                Settings::FileName("/remoteConfig/file", "remote_values.json"))
                                   .string();
            // The file is read again on each fetch, so edits made while the game runs are picked
            // up.
            json values = Settings::ReadFile(file, true);
            if (!values.is_object()) {
                // A discarded value is the JSON library's mark for text that did not parse; it
                // gets no second message here. Either way the fetch goes on with an empty object,
                // so the overrides can still supply values.
                if (!values.is_discarded())
                    Debug::LogWarning("Remote values file is not a JSON object: " + file +
                                      "; no values fetched");
                values = json::object();
            }
            json over = Settings::Value("/remoteConfig/values");
            // A merge patch adds and replaces keys, and a null removes one: {"a":1,"b":2} patched
            // with {"b":null,"c":"x"} leaves a = 1 and c = x. Nested objects are merged member by
            // member.
            if (over.is_object()) values.merge_patch(over);
            // Cleared first so that keys gone from the file do not linger. Nulls in the file
            // itself are skipped, and values other than text are kept as JSON text, which
            // ConfigValue parses later.
            _fetched.clear();
            for (auto& [k, v] : values.items())
                if (!v.is_null()) _fetched[k] = v.is_string() ? v.get<std::string>() : v.dump();
            _info.lastFetchStatus = LastFetchStatus::Success;
            _info.fetchTime = Time::Now();
            if (done) done(TaskResult{});
        });
    }
    FetchInfo info() const override { return _info; }
    // Fetched values reach Lookup only through this copy; until it runs, GetValue keeps answering
    // from the previous active set or the defaults.
    void ActivateAsync(TaskCallback done) override {
        Deliver([this, done] {
            _active = _fetched;
            if (done) done(TaskResult{});
        });
    }
    ConfigValue GetValue(const std::string& key) const override { return Lookup(key); }
};

// ---------------------------------------------------------------------------------------------------------
class DesktopAttribution : public AttributionPlatform {
public:
    std::string GetDeviceId() const override { return Settings::Text("/attribution/deviceId", ""); }
    // The key is taken and never written anywhere.
    void InitSDK(const std::string&, const std::string& appId, AttributionListener* listener) override {
        // Only the pointer is kept. StartSDK's delivery reads it later, so a newer InitSDK
        // redirects an answer still on its way.
        _listener = listener;
        LogEvent("attribution", "InitSDK", {{"appId", appId}});
    }
    void StartSDK() override {
        LogEvent("attribution", "StartSDK");
        // The start is logged at once and the conversion answer follows after the delay. A null
        // listener gets no answer, and configured data that is not an object is replaced by an
        // empty JSON object.
        Deliver(After(Settings::Number("/attribution/delaySeconds", 1.0)), [this] {
            if (!_listener) return;
            if (Settings::offline) return _listener->onConversionDataFail(kNoNetwork);
            json data = Settings::Value("/attribution/conversionData");
            _listener->onConversionDataSuccess(data.is_object() ? data.dump() : "{}");
        });
    }
    void SendEvent(const std::string& name, const StringMap& values) override {
        LogEvent("attribution", "SendEvent", {{"name", name}, {"values", values}});
    }
    void LogAdRevenue(const AdRevenueData& r, const StringMap& extra) override {
        // The two network names keep their field names, while the currency code and the revenue
        // are logged under shorter ones.
        LogEvent("attribution", "LogAdRevenue",
                 {{"monetizationNetwork", r.monetizationNetwork},
                  {"mediationNetwork", r.mediationNetwork},
                  {"currency", r.currencyIso4217Code},
                  {"revenue", r.eventRevenue},
                  {"values", extra}});
    }
    void Log(const std::string& tag, const std::string& text) override {
        LogEvent("attribution", "Log", {{"tag", tag}, {"text", text}});
    }

private:
    AttributionListener* _listener = nullptr;
};

// The LogEvent overloads hide the logging function of the same name, so calls to it are qualified
// with platform::. Without that the compiler would look only among the members.
class DesktopAnalytics : public AnalyticsPlatform {
public:
    void LogEvent(const std::string& name) override {
        platform::LogEvent("analytics", "LogEvent", {{"name", name}});
    }
    void LogEvent(const std::string& name, const std::string& param, const std::string& value) override {
        // The arrays are spelled out because the JSON library reads a braced list of pairs that
        // start with a text as an object. A parameter "mode" with value "hard" is logged as
        // [["mode","hard"]].
        platform::LogEvent("analytics", "LogEvent",
                           {{"name", name}, {"params", json::array({json::array({param, value})})}});
    }
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override {
        // An array of pairs keeps the order sent and repeated names; a JSON object would sort the
        // names and hold each once. The visit keeps the value's type, so the integer 3 is logged
        // as 3 and the text as "3".
        json params = json::array();
        for (auto& p : parameters)
            params.push_back(json::array({p.name, std::visit([](auto& v) { return json(v); }, p.value)}));
        platform::LogEvent("analytics", "LogEvent", {{"name", name}, {"params", params}});
    }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        platform::LogEvent("analytics", "SetUserProperty", {{"name", name}, {"value", value}});
    }
};

// Here the unqualified LogEvent is the shared logging function, since this class has no member of
// that name.
class DesktopGameAnalytics : public GameAnalyticsPlatform {
public:
    void Initialize() override { LogEvent("gameAnalytics", "Initialize"); }
    void AddProgressionEvent(ProgressionStatus status, const std::string& progression, int level,
                             int64_t retryCount, std::optional<double> playTime) override {
        json f = {{"status", ProgressionStatusName(status)},
                  {"progression", progression},
                  {"Level", level},
                  {"RetryCount", retryCount}};
        // The field is left out when no time was given, which keeps an unknown time distinct from
        // 0.
        if (playTime) f["PlayTime"] = *playTime;
        LogEvent("gameAnalytics", "AddProgressionEvent", f);
    }
};

// ---------------------------------------------------------------------------------------------------------
// Scheduled notifications are kept in a file in the data folder, as the phone would keep them. The file is
// written once for the changes of a frame (a start cancels and schedules a whole run of them at once).
class DesktopNotifications : public NotificationPlatform {
public:
    ~DesktopNotifications() override {
        // Saves changes whose postponed write has not run by the time the service is destroyed.
        if (_dirty) Write();
    }
    void RegisterChannel(const NotificationChannel&) override {}
    void CancelAllScheduled() override {
        // Turning the value into an array also marks it as read, so a later send does not load the
        // old entries back from the file. If nothing was loaded before, ids start at 1.
        _scheduled = json::array();
        Save();
    }
    std::shared_ptr<const PermissionRequest> RequestPermission() override {
        // The caller gets the request before it is answered and has to watch its status. The
        // delivery shares ownership, so the request stays alive even if the caller drops it.
        // Setting texts other than the two refusals count as Allowed.
        auto request = std::make_shared<PermissionRequest>();
        std::string answer = Settings::Text("/notifications/permission", "Allowed");
        PermissionStatus s = answer == "Denied"                 ? PermissionStatus::Denied
                             : answer == "NotificationsBlocked" ? PermissionStatus::NotificationsBlocked
                                                                : PermissionStatus::Allowed;
        Deliver([request, s] { request->SetStatus(s); });
        return request;
    }
    SendResult SendNotification(const Notification& n, const std::string& channelId) override {
        // The file is read on the first send, not at construction. This must come before the id is
        // taken, since loading sets the highest id in use.
        if (!_scheduled.is_array()) Load();
        int id = ++_lastId;
        std::time_t t = Time::Clock::to_time_t(n.fireTime);
        std::tm tm{};
        // The fire time is written in local time, unlike the UTC times in the events log.
        localtime_r(&t, &tm);
        char buf[32];
        std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
        json entry = {
            {"id", id}, {"channel", channelId}, {"title", n.title}, {"text", n.text}, {"fireTime", buf}};
        // The intent data and the repeat interval appear in the entry only when the notification
        // has them.
        if (n.intentData) entry["intentData"] = *n.intentData;
        if (n.repeatInterval) entry["repeatSeconds"] = n.repeatInterval->count();
        _scheduled.push_back(entry);
        Save();
        return {id, ""};
    }
    std::optional<std::string> LastNotificationIntent() const override { return std::nullopt; }

private:
    static std::string File() {
        return Settings::DataFile(Settings::FileName("/notifications/file", "notifications.json"));
    }
    void Load() {
        json j = Settings::ReadFile(File(), false);
        // Anything but an array counts as an empty schedule; leaving the value null would make
        // each send read the file again.
        _scheduled = j.is_array() ? j : json::array();
        // Ids past the int range (or at its end, where the next would overflow) are not ours.
        for (auto& e : _scheduled) {
            int id = 0;
            // Ids continue after the highest usable one: entries with ids 3 and 7 make the next id
            // 8. Entries with an unusable id stay in the list and are only left out of the count.
            if (e.is_object() && e.contains("id") && Json::Convert(e["id"], id) && id < INT_MAX)
                _lastId = std::max(_lastId, id);
        }
    }
    // The first change queues a write and later ones find the flag set, so cancelling and then
    // scheduling ten entries before the delivery runs writes the file once, with the final list.
    void Save() {
        if (_dirty) return;
        _dirty = true;
        Deliver([this] {
            if (_dirty) Write();
        });
    }
    void Write() {
        // Cleared before writing, so the next change queues a new write.
        _dirty = false;
        // The replace handler turns invalid UTF-8 in a title or text into the replacement
        // character; the default handler would throw and the schedule would not be written.
        Settings::WriteFile(File(), _scheduled.dump(2, ' ', false, json::error_handler_t::replace));
    }
    json _scheduled;  // null until first read
    int _lastId = 0;
    bool _dirty = false;
};

// ---------------------------------------------------------------------------------------------------------
class DesktopStore : public StorePlatform {
public:
    void RequestReviewFlow(
        std::function<void(const std::optional<ReviewInfo>&, const std::optional<std::string>&)> done)
        override {
        Deliver([done] {
            if (!done) return;
            // Being offline is tested before the availability setting, so it decides the error
            // text when both apply. Success hands over a ReviewInfo for LaunchReviewFlow.
            if (Settings::offline) return done(std::nullopt, std::string(kNoNetwork));
            if (!Settings::Flag("/store/reviewAvailable", true))
                return done(std::nullopt, std::string("The review flow is not available."));
            done(ReviewInfo{1}, std::nullopt);
        });
    }
    void LaunchReviewFlow(const ReviewInfo&, ErrorCallback done) override {
        // The launch is logged at once and then reported as a success, even when offline.
        LogEvent("store", "LaunchReviewFlow");
        Deliver([done] {
            if (done) done(std::nullopt);
        });
    }
    // Only recorded: the desktop never hands a URL to the system.
    void OpenURL(const std::string& url) override {
        Debug::Log("Store page requested: " + url);
        LogEvent("store", "OpenURL", {{"url", url}});
    }
};

// Lets a setting choose the dependency check's result, so that each status can be tried on a
// computer.
class DesktopReadiness : public ReadinessPlatform {
public:
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override {
        std::string name = Settings::Text("/readiness/status", "Available");
        DependencyStatus status = DependencyStatus::UnavailableOther;
        // Finds the status whose name equals the setting: "UnavailableMissing" selects that
        // enumerator, and a misspelt name leaves UnavailableOther. The loop needs the enumerators
        // to be numbered from 0 without gaps, with UnavailableOther last, so a status added after
        // it would not be found.
        for (int i = 0; i <= static_cast<int>(DependencyStatus::UnavailableOther); ++i)
            if (name == DependencyStatusName(static_cast<DependencyStatus>(i)))
                status = static_cast<DependencyStatus>(i);
        Deliver([done, status] {
            if (done) done(status);
        });
    }
    void EnsureDefaultApp() override {}
};

class DesktopDevice : public DevicePlatform {
public:
    NetworkReachability reachability() const override {
        return Settings::offline ? NetworkReachability::NotReachable
                                 : NetworkReachability::ReachableViaLocalAreaNetwork;
    }
    std::string appVersion() const override { return Application::version; }
    std::string appIdentifier() const override { return Application::identifier; }
    bool isAndroid() const override { return false; }
    void ShowToast(const std::string& text) override { Debug::Log("Toast: " + text); }
};

}  // namespace

std::unique_ptr<ConsentPlatform> ConsentPlatform::CreateDesktop() {
    return std::make_unique<DesktopConsent>();
}
std::unique_ptr<MobileAdsPlatform> MobileAdsPlatform::CreateDesktop() {
    return std::make_unique<DesktopMobileAds>();
}
std::unique_ptr<MediationPlatform> MediationPlatform::CreateDesktop() {
    return std::make_unique<DesktopMediation>();
}
std::unique_ptr<SocialPlatform> SocialPlatform::CreateDesktop() {
    return std::make_unique<DesktopSocial>();
}
std::unique_ptr<AndroidBridge> AndroidBridge::CreateDesktop() {
    return std::make_unique<DesktopAndroidBridge>();
}
std::unique_ptr<RemoteConfigPlatform> RemoteConfigPlatform::CreateDesktop() {
    return std::make_unique<DesktopRemoteConfig>();
}
std::unique_ptr<AttributionPlatform> AttributionPlatform::CreateDesktop() {
    return std::make_unique<DesktopAttribution>();
}
std::unique_ptr<AnalyticsPlatform> AnalyticsPlatform::CreateDesktop() {
    return std::make_unique<DesktopAnalytics>();
}
std::unique_ptr<GameAnalyticsPlatform> GameAnalyticsPlatform::CreateDesktop() {
    return std::make_unique<DesktopGameAnalytics>();
}
// Ownership matters here: destroying the returned service writes a schedule change that is still
// pending.
std::unique_ptr<NotificationPlatform> NotificationPlatform::CreateDesktop() {
    return std::make_unique<DesktopNotifications>();
}
std::unique_ptr<StorePlatform> StorePlatform::CreateDesktop() {
    return std::make_unique<DesktopStore>();
}
std::unique_ptr<ReadinessPlatform> ReadinessPlatform::CreateDesktop() {
    return std::make_unique<DesktopReadiness>();
}
std::unique_ptr<DevicePlatform> DevicePlatform::CreateDesktop() {
    return std::make_unique<DesktopDevice>();
}

}  // namespace engine::platform
