/*
 * Carries each remotely tuned key through four forms: a JSON entry with a default, a save-store
 * entry, the service's text, and a typed value for callers. TypeVariable picks one of four
 * parallel fields at each stage, so a key keeps a single type throughout. FromJson fills only the
 * defaults, so LoadData or SetValue has to run before GetValue gives more than the field's initial
 * zero. SetValue changes memory only; the new value outlasts the run once SaveData is called.
 */
#include "services/RemoteVariableInfo.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/Core.h"
#include "engine/store/Json.h"
#include "engine/store/SaveStore.h"

using engine::platform::ConfigValue;
using engine::platform::RemoteValue;

namespace {

// The cases rest on the order of the alternatives in RemoteValue. Reordering them there would make
// the warning name the wrong type, while the value read stays right because Read matches by type.
const char* HeldTypeName(const RemoteValue& v) {
    switch (v.index()) {
        case 0:
            return "bool";
        case 1:
            return "double";
        case 2:
            return "long";
        default:
            return "string";
    }
}

// The value as T when it holds a T; otherwise T's zero with a warning (callers never check).
template <typename T>
T Read(const std::optional<RemoteValue>& value, const std::string& key, const char* wanted) {
    if (!value) {
        engine::Debug::LogWarning("Remote value " + key + " is not configured; reading it as " + wanted +
                                  " gives the empty value");
        return T{};
    }
    // get_if matches the exact alternative and converts nothing: a key holding the long 5 gives 5
    // through AsLong, but 0.0 and a warning through AsDouble.
    if (const T* v = std::get_if<T>(&*value)) return *v;
    engine::Debug::LogWarning("Remote value " + key + " holds a " + HeldTypeName(*value) + ", not a " +
                              wanted + "; reading it gives the empty value");
    return T{};
}

}  // namespace

bool RemoteVariableValue::AsBool() const {
    return Read<bool>(_value, _key, "bool");
}
double RemoteVariableValue::AsDouble() const {
    return Read<double>(_value, _key, "double");
}
int64_t RemoteVariableValue::AsLong() const {
    // The type argument has to be one of RemoteValue's alternatives, or std::get_if in Read does
    // not compile.
    return Read<int64_t>(_value, _key, "long");
}
std::string RemoteVariableValue::AsString() const {
    return Read<std::string>(_value, _key, "string");
}

// ---------------------------------------------------------------------------------------------------------

const char* RemoteVariableInfo::TypeName(EnumVariable type) {
    // These spellings match the kTypes keys in FromJson, so a warning names a type just as the
    // asset writes it. A new enumerator needs a case in each switch here and an entry in that map.
    switch (type) {
        case EnumVariable::BooleanValue:
            return "BooleanValue";
        case EnumVariable::DoubleValue:
            return "DoubleValue";
        case EnumVariable::LongValue:
            return "LongValue";
        case EnumVariable::StringValue:
            return "StringValue";
    }
    return "";
}

RemoteValue RemoteVariableInfo::DefaultValue() const {
    switch (TypeVariable) {
        case EnumVariable::BooleanValue:
            return DefaultValueBoolean;
        case EnumVariable::DoubleValue:
            return DefaultValueDouble;
        case EnumVariable::LongValue:
            return DefaultValueLong;
        // Shares the return below the switch, which also gives a number outside the enum the
        // string default.
        case EnumVariable::StringValue:
            break;
    }
    return DefaultValueString;
}

void RemoteVariableInfo::LoadData() {
    auto& store = engine::SaveStore::Main();
    const std::string key = SaveKey();
    // Writes only the field of the key's type. Running this again replaces a value taken by
    // SetValue but not yet saved with the stored one.
    switch (TypeVariable) {
        case EnumVariable::BooleanValue:
            _valueBoolean = store.GetBool(key, DefaultValueBoolean);
            break;
        case EnumVariable::DoubleValue:
            _valueDouble = store.GetDouble(key, DefaultValueDouble);
            break;
        case EnumVariable::LongValue:
            _valueLong = store.GetLong(key, DefaultValueLong);
            break;
        case EnumVariable::StringValue:
            _valueString = store.GetString(key, DefaultValueString);
            break;
    }
}

void RemoteVariableInfo::SaveData() const {
    auto& store = engine::SaveStore::Main();
    const std::string key = SaveKey();
    // Stores the current value even when it equals the default. From then on LoadData finds an
    // entry, so a later change of the default in the asset no longer shows for this key.
    switch (TypeVariable) {
        case EnumVariable::BooleanValue:
            store.SetBool(key, _valueBoolean);
            break;
        case EnumVariable::DoubleValue:
            store.SetDouble(key, _valueDouble);
            break;
        case EnumVariable::LongValue:
            store.SetLong(key, _valueLong);
            break;
        case EnumVariable::StringValue:
            store.SetString(key, _valueString);
            break;
    }
}

bool RemoteVariableInfo::SetValue(const ConfigValue& value) {
    bool converted = true;
    switch (TypeVariable) {
        case EnumVariable::BooleanValue:
            // The condition tests whether the conversion gave a result, not the result itself, so
            // a converted false is stored like true.
            if (auto v = value.BooleanValue())
                _valueBoolean = *v;
            else
                converted = false;
            break;
        case EnumVariable::DoubleValue:
            if (auto v = value.DoubleValue())
                _valueDouble = *v;
            else
                converted = false;
            break;
        case EnumVariable::LongValue:
            if (auto v = value.LongValue())
                _valueLong = *v;
            else
                converted = false;
            break;
        case EnumVariable::StringValue:
            // Text needs no conversion, so a string key takes whatever comes and converted stays
            // true.
            _valueString = value.StringValue();
            break;
    }
    // A server text of the wrong kind must not wipe a working value.
    if (!converted)
        engine::Debug::LogWarning("Remote value " + Name + " \"" + value.text + "\" is not a " +
                                  TypeName(TypeVariable) + "; keeping the current value");
    return converted;
}

// The field's type selects the alternative the As... readers later match. The result holds its own
// copy, so a later SetValue does not alter a value already handed out.
RemoteVariableValue RemoteVariableInfo::GetValue() const {
    switch (TypeVariable) {
        case EnumVariable::BooleanValue:
            return RemoteVariableValue(_valueBoolean, Name);
        case EnumVariable::DoubleValue:
            return RemoteVariableValue(_valueDouble, Name);
        case EnumVariable::LongValue:
            return RemoteVariableValue(_valueLong, Name);
        case EnumVariable::StringValue:
            return RemoteVariableValue(_valueString, Name);
    }
    return RemoteVariableValue::Empty(Name);
}

// ---------------------------------------------------------------------------------------------------------

std::shared_ptr<const RemoteVariableInfoSO> RemoteVariableInfoSO::FromJson(const std::string& text,
                                                                           const std::string& what) {
    std::string error;
    auto root = engine::Json::Parse(text, &error);
    // The order matters: the root must exist and be an object before it is indexed. When the text
    // parses but has the wrong shape, error may be empty and the message then ends without a
    // reason.
    if (!root || !root->is_object() || !(*root)["remoteVariableInfos"].is_array()) {
        engine::Debug::LogError("The remote defaults " + what + " can't be read" +
                                (error.empty() ? std::string() : ": " + error));
        // An empty asset instead of null lets callers use the result without a check.
        return std::make_shared<RemoteVariableInfoSO>();
    }
    static const std::map<std::string, RemoteVariableInfo::EnumVariable> kTypes = {
        {"BooleanValue", RemoteVariableInfo::EnumVariable::BooleanValue},
        {"DoubleValue", RemoteVariableInfo::EnumVariable::DoubleValue},
        {"LongValue", RemoteVariableInfo::EnumVariable::LongValue},
        {"StringValue", RemoteVariableInfo::EnumVariable::StringValue},
    };
    std::vector<RemoteVariableInfo> infos;
    for (const auto& j : (*root)["remoteVariableInfos"]) {
        RemoteVariableInfo info;
        std::string type;
        // Evaluated left to right, so members are read only from an object, and the type is known
        // to be in kTypes before at() looks it up below. A bad entry drops only itself.
        if (!j.is_object() || !engine::Json::Get(j, "Name", info.Name) || info.Name.empty() ||
            !engine::Json::Get(j, "TypeVariable", type) || !kTypes.count(type)) {
            engine::Debug::LogWarning("The remote defaults " + what +
                                      " have an entry without a name or type: " + engine::Json::Dump(j));
            continue;
        }
        info.TypeVariable = kTypes.at(type);
        // The results are ignored because an entry needs only the default of its own type.
        engine::Json::Get(j, "DefaultValueBoolean", info.DefaultValueBoolean);
        engine::Json::Get(j, "DefaultValueDouble", info.DefaultValueDouble);
        engine::Json::Get(j, "DefaultValueLong", info.DefaultValueLong);
        engine::Json::Get(j, "DefaultValueString", info.DefaultValueString);
        // Names are not compared, so two entries with the same Name both stay in the list and
        // share one save-store entry.
        infos.push_back(std::move(info));
    }
    return std::make_shared<RemoteVariableInfoSO>(std::move(infos));
}

std::shared_ptr<const RemoteVariableInfoSO> RemoteVariableInfoSO::Load(const std::string& path) {
    // Binary mode hands the bytes to the parser without newline translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::Debug::LogError("The remote defaults " + path + " are missing");
        return std::make_shared<RemoteVariableInfoSO>();
    }
    std::stringstream text;
    text << in.rdbuf();
    return FromJson(text.str(), path);
}

std::shared_ptr<const RemoteVariableInfoSO> RemoteVariableInfoSO::Default() {
    // Read once per content folder.
    static std::string s_path;
    static std::shared_ptr<const RemoteVariableInfoSO> s_asset;
    std::string path = (std::filesystem::path(engine::Application::contentPath) / kFileName).string();
    // A changed content folder triggers a new read. A failed read is kept too, since Load returns
    // an empty asset and not null, so its error is logged once and not at each call. Holders of
    // the earlier asset keep it alive through their own pointer.
    if (!s_asset || path != s_path) {
        s_asset = Load(path);
        s_path = path;
    }
    return s_asset;
}
