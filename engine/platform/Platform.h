#pragma once
// Where the game finds its outside services. Each service interface (`ConsentPlatform`, `AnalyticsPlatform`,
// ...) is answered by its desktop stand-in unless a test installed a fake. The services live with the
// running engine, so every test starts from fresh ones.
#include <map>
#include <memory>
#include <typeindex>

#include "engine/core/Engine.h"
#include "engine/platform/Service.h"

namespace engine::platform {

// The per-engine table of services.
class Platform : public EngineSystem {
public:
    // The service behind interface I (its desktop stand-in, made on first use, unless one was installed).
    template <typename I>
    static I& Get() {
        auto& self = Engine::Get().GetSystem<Platform>();
        auto it = self._services.find(typeid(I));
        if (it == self._services.end()) it = self._services.emplace(typeid(I), I::CreateDesktop()).first;
        return static_cast<I&>(*it->second);
    }
    // Replaces the service behind I; answers of the old one still on their way are dropped.
    template <typename I>
    static I& Set(std::unique_ptr<I> service) {
        auto& self = Engine::Get().GetSystem<Platform>();
        I& ref = *service;
        self._services[typeid(I)] = std::move(service);
        return ref;
    }
    // Installs a fake: `auto& consent = Platform::Install<FakeConsent>();`
    template <typename Impl>
    static Impl& Install() {
        auto p = std::make_unique<Impl>();
        Impl& ref = *p;
        Set<typename Impl::Interface>(std::move(p));
        return ref;
    }

private:
    std::map<std::type_index, std::unique_ptr<Service>> _services;
};

}  // namespace engine::platform
