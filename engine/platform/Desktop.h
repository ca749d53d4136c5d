#pragma once
// Hooks of the desktop stand-ins for the app.
#include <string>

#include "engine/core/Event.h"

namespace engine::platform {

// While a desktop advert is "on screen" the app may draw a placeholder: called with true, the advert's
// format and its seconds on screen when it opens, and with false when it closes. Without a hook the
// advert still pays out after its delay.
struct PlaceholderAdvert {
    static inline Event<bool, const std::string&, double> onVisibilityChanged;  // visible, format, seconds
};

}  // namespace engine::platform
