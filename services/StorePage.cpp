/*
 * Asks the device for the app identifier, builds the store URL from it and opens that; an empty
 * URL means the identifier was refused, so it logs and returns false.
 */
#include "services/StorePage.h"

#include "engine/core/Core.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Store.h"

using engine::platform::Platform;

bool OpenAppStorePage(const char* who) {
    std::string identifier = Platform::Get<engine::platform::DevicePlatform>().appIdentifier();
    std::string url = engine::platform::StorePlatform::StorePageUrl(identifier);
    if (url.empty()) {
        engine::Debug::LogError(
            engine::Format("[{0}] No store page for the app identifier '{1}'", who, identifier));
        return false;
    }
    Platform::Get<engine::platform::StorePlatform>().OpenURL(url);
    return true;
}
