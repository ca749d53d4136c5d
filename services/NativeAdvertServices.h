#pragma once
// Puts the native-advert controllers on the services object.
#include "engine/core/Core.h"

// Adds "NativeBannerController" (with its view, inactive) and "NativeInterController" as children of
// `services`, each on an object of its own: a duplicate controller destroys its whole object, and the
// plug-in addresses each by its object's name.
void AddNativeAdvertServices(engine::GameObject* services);
