#pragma once
// Hooks of the desktop stand-ins for the app.
#include <functional>

namespace engine::platform {

// While a desktop advert is "on screen" the app may draw a placeholder: called with true when it opens
// and false when it closes. Without a hook the advert still pays out after its delay.
struct PlaceholderAdvert {
    static std::function<void(bool visible)> onVisibilityChanged;
};

}  // namespace engine::platform
