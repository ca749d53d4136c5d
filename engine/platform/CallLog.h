#pragma once
// The recorder of a fake service: every outgoing call with its arguments, in order.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace engine::platform {

// One recorded call.
struct Call {
    std::string name;     // the call's name
    nlohmann::json args;  // an array, in the order the call takes them
};

// A fake's record of its calls.
class CallLog {
public:
    // Notes one call.
    void Record(std::string name, nlohmann::json args = nlohmann::json::array()) {
        _calls.push_back({std::move(name), std::move(args)});
    }
    const std::vector<Call>& calls() const { return _calls; }  // every call, in order
    // The names of every call, in order.
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (auto& c : _calls) out.push_back(c.name);
        return out;
    }
    // How many calls of that name.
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
    void Clear() { _calls.clear(); }  // forgets the calls

private:
    std::vector<Call> _calls;
};

}  // namespace engine::platform
