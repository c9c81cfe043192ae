#pragma once
// Values that cross between page script and the host's external object (window.external), and
// the answer to one call. Script sees a call's answer as a promise that resolves with the value
// or rejects with an Error carrying the error text.

#include <optional>
#include <string>

namespace qx::web {

struct ScriptValue {
    enum class Kind { Undefined, Null, Boolean, Number, String, Object };

    Kind kind = Kind::Undefined;
    bool boolean = false;
    double number = 0;
    std::u16string text;

    static ScriptValue Null() { return {Kind::Null}; }
    static ScriptValue Boolean(bool value) { return {Kind::Boolean, value}; }
    static ScriptValue Number(double value) { return {Kind::Number, false, value}; }
    static ScriptValue String(std::u16string value) { return {Kind::String, false, 0, std::move(value)}; }
    // An object or function: passed on as a value that is none of the others.
    static ScriptValue Object() { return {Kind::Object}; }

    friend bool operator==(const ScriptValue&, const ScriptValue&) = default;
};

struct ScriptCallResult {
    ScriptValue value;                  // when there is no error
    std::optional<std::u16string> error;  // the call failed: what the page is told

    static ScriptCallResult Failure(std::u16string why) { return {{}, std::move(why)}; }
};

}  // namespace qx::web
