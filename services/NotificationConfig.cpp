/*
 * Turns a JSON file into the list of notification texts. Every failure, from a file that cannot be
 * opened to a missing list, is logged and gives an empty config.
 */
#include "services/NotificationConfig.h"

#include <fstream>
#include <sstream>

#include "engine/core/Core.h"

void FromJson(const engine::Json::Value& j, NotiContent& c) {
    engine::Json::Get(j, "Tittle", c.Tittle);
    engine::Json::Get(j, "Des", c.Des);
}

NotificationConfig NotificationConfig::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::Debug::LogError("[NotificationConfig] Cannot read " + path);
        return {};
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto root = engine::Json::Parse(text.str(), &error);
    std::vector<NotiContent> contents;
    // The order of the tests matters: root is checked before it is dereferenced, and the list is
    // looked up only in an object.
    if (!root || !root->is_object() || !engine::Json::Get(*root, "notiContents", contents)) {
        engine::Debug::LogError("[NotificationConfig] Bad notification texts in " + path + " " + error);
        return {};
    }
    return NotificationConfig(std::move(contents));
}

NotificationConfig NotificationConfig::LoadFromContent() {
    return Load(engine::Application::contentPath + "/Notifications.json");
}
