#pragma once
// The "Services" object template: one persistent object that carries every service manager. Managers
// defined in other files add themselves here (usually with a file-scope `ServicesTemplate::Registrar`),
// so the template never needs editing when a manager is added.
#include <functional>
#include <string>

#include "engine/core/Core.h"

namespace ServicesTemplate {

inline constexpr const char* kName = "Services";

// Adds one manager's components (or child objects) to the services object while it is being built.
using Adder = std::function<void(engine::GameObject* services)>;

// Adders run in ascending `order`, then by `name`, whatever order the files registered in. Registering
// the same name again replaces the earlier adder.
void Add(const std::string& name, int order, Adder adder);

// The order bands of the managers: the readiness check and remote values first, then the rest.
namespace Order {
inline constexpr int Platform = 0;
inline constexpr int RemoteConfig = 100;
inline constexpr int Analytics = 200;
inline constexpr int Attribution = 300;
inline constexpr int Advertising = 400;
inline constexpr int Other = 500;
}  // namespace Order

// Registers the template "Services" with the engine (idempotent); Bootstrapper3rd does this itself.
void Register();

// `static ServicesTemplate::Registrar s_reg("AdsManager", Order::Advertising, [](GameObject* g) {...});`
struct Registrar {
    Registrar(const std::string& name, int order, Adder adder) { Add(name, order, std::move(adder)); }
};

}  // namespace ServicesTemplate
