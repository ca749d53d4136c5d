/*
 * Puts nlohmann-json behind calls that report bad text by return value and message instead of
 * exceptions. Parse is the entry point: it checks nesting first, then runs the parser.
 * ReadStringMap here and the Read and ReadAs templates build on it, while the Warn functions give
 * those templates their log lines.
 */
#include "engine/store/Json.h"

#include "engine/core/Log.h"

namespace engine::Json {

namespace {
// Counts brackets outside strings: cheap, and done before the parser builds anything.
bool TooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        // Inside a string, the character after a backslash is passed over, so an escaped quote
        // does not end it and brackets there are not counted.
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // 200 open brackets pass and the 201st refuses the text. Mismatched brackets are left
            // for the parser to reject.
            if (++depth > kMaxDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}
}  // namespace

std::optional<Value> Parse(std::string_view text, std::string* error) {
    if (TooDeep(text)) {
        std::string why = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
        Debug::LogWarning("Refused a JSON document " + why);
        if (error) *error = why;
        return std::nullopt;
    }
    try {
        return Value::parse(text.begin(), text.end());
    } catch (const Value::exception& e) {
        // Syntax errors go to the caller unlogged, unlike the depth refusal above.
        if (error) *error = e.what();
    }
    return std::nullopt;
}

std::string Dump(const Value& value) {
    // An indent of -1 puts everything on one line, and false leaves non-ASCII text unescaped.
    return value.dump(-1, ' ', false, Value::error_handler_t::replace);
}

bool Convert(const Value& v, bool& out) {
    // Nothing is coerced: 1 or "true" does not count as a bool.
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
    // {"a": "x", "b": 2, "c": [1]} gives the texts x, 2 and [1].
    for (auto it = v->begin(); it != v->end(); ++it)
        out[it.key()] = it->is_string() ? it->get<std::string>() : Dump(*it);
    return out;
}

void WarnSkippedEntry(std::string_view key, std::string_view why) {
    Debug::LogWarning("Skipped the entry \"" + std::string(key) +
                      "\" of a map read from JSON: " + std::string(why));
}

void WarnSkippedValue(std::string_view key, const Value& unexpected) {
    // Arrays and objects are named by type, so a large one is not written out just to be cut to 40
    // bytes.
    std::string text =
        unexpected.is_structured() ? std::string("an ") + unexpected.type_name() : Dump(unexpected);
    if (text.size() > 40) text = text.substr(0, 40) + "...";
    WarnSkippedEntry(key, "unexpected value " + text);
}

void WarnUnreadable(std::string_view what, std::string_view error) {
    Debug::LogWarning("Could not read " + std::string(what) + " from JSON: " + std::string(error));
}

}  // namespace engine::Json
