/*
 * Turns one JSON object into a record: the text is parsed, the root is checked to be an object,
 * and only then are the fields copied across.
 */
#include "services/AdEventData.h"

void FromJson(const engine::Json::Value& j, AdEventData& data) {
    engine::Json::Get(j, "eventName", data.eventName);
    engine::Json::Get(j, "valueMicros", data.valueMicros);
    engine::Json::Get(j, "currencyCode", data.currencyCode);
    engine::Json::Get(j, "precisionType", data.precisionType);
    engine::Json::Get(j, "errorCode", data.errorCode);
    engine::Json::Get(j, "message", data.message);
}

std::optional<AdEventData> ParseAdEventData(const std::string& json, std::string* error) {
    std::string why;
    auto root = engine::Json::Parse(json, &why);
    // Text such as [1] parses well, so the parser has no reason to give and one is set here.
    if (root && !root->is_object()) why = "JSON must represent an object type.";
    if (!root || !root->is_object()) {
        if (error) *error = why;
        return std::nullopt;
    }
    AdEventData data;
    FromJson(*root, data);
    return data;
}
