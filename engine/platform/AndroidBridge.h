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
    std::string className;                              // the Java class
    int id = 0;                                         // 0: no object
    explicit operator bool() const { return id != 0; }  // whether it names an object
};

using JavaArg = std::variant<JavaObject, bool, float, int64_t, std::string>;  // an argument of a call

// The outcome of one call: the object it returned (if any), or an error text.
struct JavaResult {
    JavaObject object;                         // what the call returned
    std::string error;                         // empty on success
    bool ok() const { return error.empty(); }  // no error
};

// The Android bridge.
class AndroidBridge : public Service {
public:
    virtual bool isAndroid() const = 0;        // whether it runs on Android
    virtual JavaObject CurrentActivity() = 0;  // the app's activity
    // A static method of a class.
    virtual JavaResult CallStatic(const std::string& className, const std::string& method,
                                  std::vector<JavaArg> args = {}) = 0;
    // A method of an object.
    virtual JavaResult Call(const JavaObject& target, const std::string& method,
                            std::vector<JavaArg> args) = 0;

    // Who receives the plug-in's messages: (receiver object name, method) -> handler.
    using Receiver = std::function<void(const std::string& text)>;
    // Routes one receiver's messages to `handler`.
    void SetReceiver(const std::string& objectName, const std::string& method, Receiver handler);
    // Stops routing them.
    void RemoveReceiver(const std::string& objectName, const std::string& method);

    static std::unique_ptr<AndroidBridge> CreateDesktop();  // the desktop stand-in (not Android)

protected:
    // Hands `text` to the receiver on the main thread; an unknown receiver logs a warning.
    void SendMessage(const std::string& objectName, const std::string& method, const std::string& text,
                     const Timing& timing = {});

private:
    std::map<std::pair<std::string, std::string>, Receiver> _receivers;
};

}  // namespace engine::platform
