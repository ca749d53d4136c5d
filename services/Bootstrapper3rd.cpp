/*
 * Registers the services template, instantiates it and marks the new object to outlive scene
 * loads.
 */
#include "services/Bootstrapper3rd.h"

#include "services/ServicesTemplate.h"

engine::GameObject* Bootstrapper3rd::Execute() {
    // Comes first because the next line looks the template up by name.
    ServicesTemplate::Register();
    engine::GameObject* services = engine::Instantiate(engine::Template::Find(ServicesTemplate::kName));
    if (!services) return nullptr;
    engine::DontDestroyOnLoad(services);
    return services;
}
