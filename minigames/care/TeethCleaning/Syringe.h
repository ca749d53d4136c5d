#pragma once
// Marks the two gel syringes of the tray; they work as plain cleaning tools.
#include "engine/core/Core.h"

namespace Games::TeethCleaning {

class Syringe : public engine::Component {};

}  // namespace Games::TeethCleaning
