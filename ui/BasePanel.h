#pragma once
// A full-screen layer (home screen, gameplay layer, sticker panel, loading bar).
#include <functional>

#include "core/IUIActiveable.h"
#include "engine/core/Core.h"

class BasePanel : public engine::Component, public IUIActiveable {
public:
    bool IsShowed = false;

    void Activate() override;
    void Deactivate() override;
    // After `delay` seconds of real time, through a delayed call (so never inside this call).
    void Activate(std::function<void()> callback, float delay);
    void Deactivate(std::function<void()> callback, float delay);
};
