/*
 * Gathers named adders in one shared list and hands the engine a builder that creates the object
 * and runs them on it in sorted order. The list is read only when the builder runs, so an adder
 * added after Register but before the build still takes part.
 */
#include "services/ServicesTemplate.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace ServicesTemplate {

namespace {
struct Entry {
    std::string name;
    int order;
    Adder adder;
};
// A function-local list: registrars in other files may run before this file's statics.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}
}  // namespace

void Add(const std::string& name, int order, Adder adder) {
    auto& entries = Entries();
    auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.name == name; });
    if (it != entries.end())
        *it = {name, order, std::move(adder)};
    else
        entries.push_back({name, order, std::move(adder)});
}

void Register() {
    if (engine::Template::Find(kName).valid()) return;
    engine::Template::Register(engine::Template(kName, [] {
        auto* services = engine::GameObject::Create(kName);
        // These pointers aim into the shared list, so an adder must not call Add while the build
        // runs: growing the list can move its entries.
        std::vector<const Entry*> sorted;
        for (const Entry& e : Entries()) sorted.push_back(&e);
        std::sort(sorted.begin(), sorted.end(), [](const Entry* a, const Entry* b) {
            return std::tie(a->order, a->name) < std::tie(b->order, b->name);
        });
        for (const Entry* e : sorted)
            if (e->adder) e->adder(services);
        return services;
    }));
}

}  // namespace ServicesTemplate
