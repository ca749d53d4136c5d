#pragma once
// A marker that scenes put on fruit pieces; it has no behaviour.
#include "engine/core/Core.h"

class FruitItem : public engine::Component {};
