#pragma once
// The recorder of a fake service: every outgoing call with its arguments, in order.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace engine::platform {

struct Call {
    std::string name;
    nlohmann::json args;  // an array, in the order the call takes them
};

class CallLog {
public:
    void Record(std::string name, nlohmann::json args = nlohmann::json::array()) {
        _calls.push_back({std::move(name), std::move(args)});
    }
    const std::vector<Call>& calls() const { return _calls; }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (auto& c : _calls) out.push_back(c.name);
        return out;
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (auto& c : _calls) n += c.name == name;
        return n;
    }
    // The arguments of every call of that name, in order.
    std::vector<nlohmann::json> Args(const std::string& name) const {
        std::vector<nlohmann::json> out;
        for (auto& c : _calls)
            if (c.name == name) out.push_back(c.args);
        return out;
    }
    // The last call of that name, or null.
    const Call* Last(const std::string& name) const {
        for (auto it = _calls.rbegin(); it != _calls.rend(); ++it)
            if (it->name == name) return &*it;
        return nullptr;
    }
    void Clear() { _calls.clear(); }

private:
    std::vector<Call> _calls;
};

}  // namespace engine::platform
