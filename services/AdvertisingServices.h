#pragma once
// The advertising and consent managers of the services object, with the values the scene sets on them.
#include "engine/core/Core.h"

void AddAdvertisingServices(engine::GameObject* services);
