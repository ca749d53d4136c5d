#pragma once
// Starts the game-analytics service, to which the core sends its progression events directly.
#include "engine/core/Core.h"

class GameAnalyticsManager : public engine::Component {
public:
    void Start() override;
};
