#pragma once
// Anything that shows and hides itself: panels, popups, the loading curtain.
class IUIActiveable {
public:
    virtual ~IUIActiveable() = default;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};
