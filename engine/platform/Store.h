#pragma once
// The store's in-app review flow and store pages.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/Consent.h"

namespace engine::platform {

// What the review flow needs to launch; obtained from RequestReviewFlow.
struct ReviewInfo {
    int id = 0;  // the flow's handle
};

// The store service.
class StorePlatform : public Service {
public:
    // Asks for a review flow; answers its info or an error.
    virtual void RequestReviewFlow(
        std::function<void(const std::optional<ReviewInfo>& info, const std::optional<std::string>& error)>
            done) = 0;
    // Shows the review flow.
    virtual void LaunchReviewFlow(const ReviewInfo& info, ErrorCallback done) = 0;
    virtual void OpenURL(const std::string& url) = 0;  // opens a web or store address

    // The store page of an app: "market://details?id=" + identifier. Empty when the identifier is not
    // of the reverse-domain form (letters, digits, '_' and '.'), so outside text never shapes a URL.
    static std::string StorePageUrl(const std::string& appIdentifier);

    static std::unique_ptr<StorePlatform> CreateDesktop();  // the desktop stand-in
};

}  // namespace engine::platform
