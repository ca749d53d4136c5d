#pragma once
// Screens that carry a banner ask for it while they are enabled.
#include "engine/core/Core.h"

class BannerAdsLoader : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};
