#pragma once
// A dialog over a panel. Shows and hides after a real-time delay; the hide callback runs once, with
// whether the player closed the popup (true) or its action succeeded (false).
#include <any>
#include <functional>
#include <vector>

#include "core/IUIActiveable.h"
#include "engine/core/Core.h"

class BasePopup : public engine::Component, public IUIActiveable {
public:
    using Datas = std::vector<std::any>;

    void Activate() override;
    void Deactivate() override;
    virtual void Show(std::function<void()> showCallback = {}, std::function<void(bool)> hideCallback = {},
                      float delay = 0, Datas datas = {});
    virtual void Hide(float delay = 0, bool isClosed = true);

    const Datas& datas() const { return _datas; }

protected:
    std::function<void(bool)> _hideCallback;
    Datas _datas;
};
