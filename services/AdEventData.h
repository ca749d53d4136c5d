#pragma once
// One event of the native-advert plug-in, as the JSON text it sends to its receiver.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/store/Json.h"

struct AdEventData {
    std::string eventName;
    int64_t valueMicros = 0;  // millionths of the currency unit
    std::string currencyCode;
    int32_t precisionType = 0;  // as the second network numbers its precision types
    std::string errorCode;
    std::string message;
};
void FromJson(const engine::Json::Value& j, AdEventData& data);

// The record in `json`, or nothing with the reader's message in `error` (also for text that is not an
// object). Missing or mistyped fields keep their defaults.
std::optional<AdEventData> ParseAdEventData(const std::string& json, std::string* error);
