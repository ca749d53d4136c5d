#pragma once
// The free-sticker card of the sticker panel: a rewarded advert grants `_amount` stickers.
#include "engine/core/Core.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

class UISticker : public engine::Component {
public:
    static constexpr const char* kPlacement = "buy_sticker_free";

    // Set in the scene
    engine::Ref<engine::Button> _selectButton;
    engine::Ref<engine::Text> _rewardText;
    engine::Ref<engine::GameObject> _ads;  // the advert mark
    int _amount = 20;                      // stickers granted per advert

    // Shows the advert mark and the reward ("x20").
    void Init();

    void Start() override;

private:
    void OnSelectClick();
};
