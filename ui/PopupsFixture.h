#pragma once
// Tests of the level popups: the managers a level scene holds, the advert facade on its scripted network
// with a rewarded advert ready, a UI canvas, and the popups' outside calls recorded.
#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/AudioSetup.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "engine/platform/Fakes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "services/AdmobAOAManager.h"
#include "services/AdmobManager.h"
#include "services/AdsManager.h"
#include "tests/support/EngineFixture.h"
#include "ui/PopupLinks.h"

// How the next rewarded advert ends.
enum class Advert { Earned, Refused, NotReady, Offline };

// An analytics event as the fake service records it: its name and its name-value pairs.
inline nlohmann::json Event(const std::string& name,
                            std::vector<std::pair<std::string, std::string>> params) {
    nlohmann::json pairs = nlohmann::json::array();
    for (auto& [k, v] : params) pairs.push_back(nlohmann::json::array({k, v}));
    return nlohmann::json::array({name, pairs});
}
inline nlohmann::json Click(const std::string& buttonName) {
    return Event("Button_Click", {{"ButtonName", buttonName}});
}

class PopupsFixture : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        fakes = std::make_unique<engine::platform::FakeServices>();
        PopupLinks::skipLevel = [this] { ++skips; };
        PopupLinks::isLevelFinished = [this] { return levelFinished; };
        PopupLinks::loadScene = [this](const std::string& name, std::function<void()> callback) {
            loads.push_back(name);
            if (callback) callback();
        };
        PopupLinks::showStickerShop = [this] { ++stickerShops; };

        engine::GameObject* services = engine::GameObject::Create("Services");
        ads = services->AddComponent<AdsManager>();
        ads->_typeAds = AdsManager::Inters | AdsManager::Rewarded;
        services->AddComponent<AdmobManager>();
        services->AddComponent<AdmobAOAManager>();
        data = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
        game = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        AudioSetup::CreateAudioController();
        canvasRoot = engine::CreateUIObject("UIController");
        canvasRoot->gameObject()->AddComponent<engine::Canvas>();
        canvasRoot->gameObject()->AddComponent<engine::GraphicRaycaster>();
        Step();
        ads->Init();
        ASSERT_TRUE(StepUntil([&] { return RewardedReady(); }, 120));
        fakes->analytics.calls.Clear();
    }
    void TearDown() override {
        PopupLinks::Reset();
        fakes.reset();
        EngineFixture::TearDown();
    }

    bool RewardedReady() { return fakes->mediation.IsRewardedAdReady(AdsManager::RewardedAdUnitId()); }
    int RewardedShows() { return fakes->mediation.calls.Count("ShowRewardedAd"); }

    void NextAdvert(Advert advert) {
        using engine::platform::MediationEvent;
        if (advert == Advert::Refused)
            fakes->mediation.rewardedShow.Ok(
                {MediationEvent::Of(MediationEvent::Displayed), MediationEvent::Of(MediationEvent::Hidden)});
        if (advert == Advert::NotReady) fakes->mediation.rewardedReady.clear();
        if (advert == Advert::Offline)
            fakes->device.network = engine::platform::NetworkReachability::NotReachable;
    }

    // The game's own events (names and parameters), without the advert reports.
    std::vector<nlohmann::json> GameEvents() {
        std::vector<nlohmann::json> out;
        for (auto& e : fakes->analytics.calls.Args("LogEvent")) {
            std::string name = e[0];
            if (!name.empty() && std::isupper(static_cast<unsigned char>(name[0]))) out.push_back(e);
        }
        return out;
    }
    // Presses and lifts the scripted finger on the button's centre, then lets the frame's calls run.
    void Tap(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        auto* rect = dynamic_cast<engine::RectTransform*>(button->transform());
        engine::Vector3 corners[4];
        rect->GetWorldCorners(corners);
        engine::Canvas* canvas = button->gameObject()->GetComponentInParent<engine::Canvas>();
        ASSERT_NE(canvas, nullptr);
        finger.PressScreen(canvas->WorldToScreen((corners[0] + corners[2]) * 0.5f));
        finger.Release();
        Step();
    }

    // Plays level `number` as the current level.
    const LevelSO* SelectLevel(int number) {
        const LevelSO* level = data->LevelConfigs().at(number - 1).get();
        data->SaveLevelSelect(level);
        return level;
    }
    // Gives the player `stars` in total, on levels other than `except`.
    void GiveStars(int stars, int except) {
        const LevelSO* keep = data->CurrentGame();
        for (int n = 1; stars > 0; ++n) {
            if (n == except) continue;
            SelectLevel(n);
            data->SaveLevelComplete(std::min(3, stars));
            stars -= std::min(3, stars);
        }
        data->SaveLevelSelect(keep);
    }
    bool Unlocked(int number) {
        int star = 0;
        return data->IsLevelUnlocked(data->LevelConfigs().at(number - 1).get(), star);
    }

    std::unique_ptr<engine::platform::FakeServices> fakes;
    AdsManager* ads = nullptr;
    DataManager* data = nullptr;
    GameManager* game = nullptr;
    engine::RectTransform* canvasRoot = nullptr;

    int skips = 0;
    bool levelFinished = false;
    std::vector<std::string> loads;
    int stickerShops = 0;
};
