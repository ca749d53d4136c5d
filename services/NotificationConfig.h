#pragma once
// The reminder texts designers write: content/Notifications.json, {"notiContents": [{"Tittle", "Des"}, ...]}.
#include <string>
#include <vector>

#include "engine/store/Json.h"

struct NotiContent {
    std::string Tittle;  // the notification's title
    std::string Des;     // its text
};
void FromJson(const engine::Json::Value& j, NotiContent& c);

class NotificationConfig {
public:
    NotificationConfig() = default;
    explicit NotificationConfig(std::vector<NotiContent> contents) : _notiContents(std::move(contents)) {}

    const std::vector<NotiContent>& NotiContents() const { return _notiContents; }

    // Reads a config file; a missing or unreadable file gives an empty list (logged).
    static NotificationConfig Load(const std::string& path);
    // content/Notifications.json
    static NotificationConfig LoadFromContent();

private:
    std::vector<NotiContent> _notiContents;
};
