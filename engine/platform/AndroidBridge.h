#pragma once
// The bridge to Android classes (the native-advert plug-in). Calls are synchronous; the plug-in answers
// by sending text to a named method of a named receiver, delivered on the main thread. Off Android every
// call is skipped.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/platform/Service.h"

namespace engine::platform {

// A handle to an Android object; empty when none.
struct JavaObject {
    std::string className;
    int id = 0;
    explicit operator bool() const { return id != 0; }
};

using JavaArg = std::variant<JavaObject, bool, float, int64_t, std::string>;

// The outcome of one call: the object it returned (if any), or an error text.
struct JavaResult {
    JavaObject object;
    std::string error;
    bool ok() const { return error.empty(); }
};

class AndroidBridge : public Service {
public:
    virtual bool isAndroid() const = 0;
    virtual JavaObject CurrentActivity() = 0;
    virtual JavaResult CallStatic(const std::string& className, const std::string& method,
                                  std::vector<JavaArg> args = {}) = 0;
    virtual JavaResult Call(const JavaObject& target, const std::string& method,
                            std::vector<JavaArg> args) = 0;

    // Who receives the plug-in's messages: (receiver object name, method) -> handler.
    using Receiver = std::function<void(const std::string& text)>;
    void SetReceiver(const std::string& objectName, const std::string& method, Receiver handler);
    void RemoveReceiver(const std::string& objectName, const std::string& method);

    static std::unique_ptr<AndroidBridge> CreateDesktop();

protected:
    // Hands `text` to the receiver on the main thread; an unknown receiver logs a warning.
    void SendMessage(const std::string& objectName, const std::string& method, const std::string& text,
                     const Timing& timing = {});

private:
    std::map<std::pair<std::string, std::string>, Receiver> _receivers;
};

}  // namespace engine::platform
