#pragma once
// The install-attribution service: conversion data, events and ad revenue.
#include <map>
#include <memory>
#include <string>

#include "engine/platform/Service.h"

namespace engine::platform {

using StringMap = std::map<std::string, std::string>;  // text keys to text values

// Receives the service's answers on the main thread.
class AttributionListener {
public:
    virtual ~AttributionListener() = default;
    // The install's conversion data (JSON text).
    virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;  // it could not be had
    // The data of a deep-link open.
    virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;  // it could not be had
};

// One advert's revenue as the service logs it.
struct AdRevenueData {
    std::string monetizationNetwork;
    std::string mediationNetwork;
    std::string currencyIso4217Code;
    double eventRevenue = 0;
};

// The attribution service.
class AttributionPlatform : public Service {
public:
    // Readable before InitSDK; may be empty.
    virtual std::string GetDeviceId() const = 0;
    // The listener must outlive the service or be replaced by another InitSDK.
    virtual void InitSDK(const std::string& devKey, const std::string& appId,
                         AttributionListener* listener) = 0;
    virtual void StartSDK() = 0;  // starts it after InitSDK
    // An in-app event with values.
    virtual void SendEvent(const std::string& name, const StringMap& values) = 0;
    // An advert's revenue.
    virtual void LogAdRevenue(const AdRevenueData& revenue, const StringMap& additionalParameters) = 0;
    // A line in the service's log.
    virtual void Log(const std::string& tag, const std::string& text) = 0;

    // Reads a JSON object text into a map (non-text values as their JSON text); anything else gives an
    // empty map.
    static StringMap ParseJsonToMap(const std::string& text);

    static std::unique_ptr<AttributionPlatform> CreateDesktop();  // the desktop stand-in
};

}  // namespace engine::platform
