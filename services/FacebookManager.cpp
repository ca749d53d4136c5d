#include "services/FacebookManager.h"

#include "engine/platform/Platform.h"
#include "engine/platform/Social.h"

using namespace engine;
using namespace engine::platform;

void FacebookManager::Awake() {
    Singleton<FacebookManager>::Awake();
    if (s_Instance.get() != this) return;  // a duplicate, on its way out
    auto& social = Platform::Get<SocialPlatform>();
    if (social.IsInitialized()) {
        social.ActivateApp();
        return;
    }
    social.Init(
        [] {
            auto& sdk = Platform::Get<SocialPlatform>();
            if (sdk.IsInitialized())
                sdk.ActivateApp();
            else
                Debug::LogError("Failed to initialise the social SDK.");
        },
        // The SDK covers the game with its own view: hold the game while it does.
        [](bool shown) { Time::SetTimeScale(shown ? 1.0f : 0.0f); });
}
