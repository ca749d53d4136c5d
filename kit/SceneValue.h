#pragma once
// One line for a scene value a level cannot play with as set (missing, too few, out of range): it names
// the level's scene and the value, so a broken scene is found from the log alone. The level then goes on
// with what it has, or with the default.
#include <string_view>

#include "engine/core/Object.h"

namespace Games::Common {

// Logs "<scene>: <what>" as an error, with `context` as the object to look at.
void ReportBadSceneValue(const engine::Object* context, std::string_view what);

}  // namespace Games::Common
