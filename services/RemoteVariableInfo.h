#pragma once
// One remotely tuned value (designer data: its key, type and default) with its current value, the value
// read back from it, and the asset that lists them all.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/RemoteConfig.h"

// The value of a key as its type, or nothing (a key the asset does not list). Callers read it as the type
// they know the key has; reading nothing, or another type, gives that type's zero with a warning.
class RemoteVariableValue {
public:
    RemoteVariableValue() = default;
    explicit RemoteVariableValue(engine::platform::RemoteValue v, std::string key = {})
        : _value(std::move(v)), _key(std::move(key)) {}
    static RemoteVariableValue Empty(std::string key) {
        RemoteVariableValue r;
        r._key = std::move(key);
        return r;
    }

    bool IsEmpty() const { return !_value.has_value(); }
    const std::optional<engine::platform::RemoteValue>& value() const { return _value; }

    bool AsBool() const;
    double AsDouble() const;
    int64_t AsLong() const;
    std::string AsString() const;

private:
    std::optional<engine::platform::RemoteValue> _value;
    std::string _key;  // for the warning
};

struct RemoteVariableInfo {
    enum class EnumVariable : int { BooleanValue = 0, DoubleValue = 1, LongValue = 2, StringValue = 3 };

    // Set in the asset
    std::string Name;
    EnumVariable TypeVariable = EnumVariable::BooleanValue;
    bool DefaultValueBoolean = false;
    double DefaultValueDouble = 0;
    int64_t DefaultValueLong = 0;
    std::string DefaultValueString;

    // The current value; only the field of the key's type is used.
    bool _valueBoolean = false;
    double _valueDouble = 0;
    int64_t _valueLong = 0;
    std::string _valueString;

    // The save-store entry: "RemoteVariable_" + Name.
    std::string SaveKey() const { return "RemoteVariable_" + Name; }
    // The default of the key's type.
    engine::platform::RemoteValue DefaultValue() const;

    // The cached value of an earlier run, or the default when nothing is cached.
    void LoadData();
    // The current value into the save store.
    void SaveData() const;
    // The current value from the service's value, converted to the key's type. A text that does not
    // convert keeps the current value and logs a warning; returns whether it converted.
    bool SetValue(const engine::platform::ConfigValue& value);
    RemoteVariableValue GetValue() const;

    static const char* TypeName(EnumVariable type);
};

// The designers' list of remote values, in the order of loading, of the defaults handed to the service
// and of refreshing.
class RemoteVariableInfoSO {
public:
    RemoteVariableInfoSO() = default;
    explicit RemoteVariableInfoSO(std::vector<RemoteVariableInfo> infos)
        : _remoteVariableInfos(std::move(infos)) {}

    const std::vector<RemoteVariableInfo>& RemoteVariableInfos() const { return _remoteVariableInfos; }

    // Reads an asset from JSON text: {"remoteVariableInfos": [{"Name", "TypeVariable", "DefaultValue..."}]}.
    // Entries without a name or with an unknown type are skipped with a warning; bad text gives an empty
    // asset with an error.
    static std::shared_ptr<const RemoteVariableInfoSO> FromJson(const std::string& text,
                                                                const std::string& what);
    static std::shared_ptr<const RemoteVariableInfoSO> Load(const std::string& path);
    // The game's asset, content/RemoteDefaults.json, read once.
    static std::shared_ptr<const RemoteVariableInfoSO> Default();

    static constexpr const char* kFileName = "RemoteDefaults.json";

private:
    std::vector<RemoteVariableInfo> _remoteVariableInfos;
};
