/*
 * Registers a factory under the Analytics order that adds this component to the object it is
 * handed; when the component starts, it initialises the platform's game-analytics service, after
 * the base class start.
 */
#include "services/GameAnalyticsManager.h"

#include "engine/platform/Analytics.h"
#include "engine/platform/Platform.h"
#include "services/ServicesTemplate.h"

namespace {
ServicesTemplate::Registrar s_registrar("GameAnalyticsManager", ServicesTemplate::Order::Analytics,
                                        [](engine::GameObject* g) {
                                            g->AddComponent<GameAnalyticsManager>();
                                        });
}  // namespace

void GameAnalyticsManager::Start() {
    engine::Component::Start();
    engine::platform::Platform::Get<engine::platform::GameAnalyticsPlatform>().Initialize();
}
