#include "engine/store/Json.h"

#include "engine/core/Log.h"

namespace engine::Json {

std::optional<Value> Parse(std::string_view text, std::string* error) {
    try {
        return Value::parse(text.begin(), text.end());
    } catch (const Value::exception& e) {
        if (error) *error = e.what();
    }
    return std::nullopt;
}

std::string Dump(const Value& value) {
    return value.dump(-1, ' ', false, Value::error_handler_t::replace);
}

bool Convert(const Value& v, bool& out) {
    if (!v.is_boolean()) return false;
    out = v.get<bool>();
    return true;
}

bool Convert(const Value& v, std::string& out) {
    if (!v.is_string()) return false;
    out = v.get<std::string>();
    return true;
}

std::optional<std::map<std::string, std::string>> ReadStringMap(std::string_view text, std::string* error) {
    std::optional<Value> v = Parse(text, error);
    if (!v) return std::nullopt;
    if (!v->is_object()) {
        if (error) *error = "not an object";
        return std::nullopt;
    }
    std::map<std::string, std::string> out;
    for (auto it = v->begin(); it != v->end(); ++it)
        out[it.key()] = it->is_string() ? it->get<std::string>() : Dump(*it);
    return out;
}

void WarnUnreadable(std::string_view what, std::string_view error) {
    Debug::LogWarning("Could not read " + std::string(what) + " from JSON: " + std::string(error));
}

}  // namespace engine::Json
