/*
 * Calls a method of an automation object for page script: the DISPID is looked up by name, the
 * arguments are converted to VARIANTs in reverse order, Invoke is called, and the result is
 * converted back. Afterwards every argument, result and exception string is freed. Each failure
 * becomes a ScriptCallResult::Failure whose text starts with the method name. CallExternalObject
 * guards against a null object and turns any exception into a failure.
 */
#include "platform/webcontrol/ExternalCall.h"

#include "platform/base/Strings.h"

#include <cstdio>
#include <string>

namespace qx::web {
namespace {

// A String becomes a new BSTR that the caller's VariantClear frees.
VARIANT ToVariant(const ScriptValue& value) {
    // Every Kind case sets vt and its matching member.
    VARIANT v;
    switch (value.kind) {
    case ScriptValue::Kind::Undefined: v.vt = VT_EMPTY; break;
    case ScriptValue::Kind::Null: v.vt = VT_NULL; break;
    case ScriptValue::Kind::Boolean:
        v.vt = VT_BOOL;
        v.boolVal = value.boolean ? VARIANT_TRUE : VARIANT_FALSE;
        break;
    case ScriptValue::Kind::Number:
        v.vt = VT_R8;
        v.dblVal = value.number;
        break;
    case ScriptValue::Kind::String:
        v.vt = VT_BSTR;
        v.bstrVal = ole::AllocBstr(value.text);
        break;
    case ScriptValue::Kind::Object:
        // Objects are not handed over; the callee sees an object it cannot use.
        v.vt = VT_DISPATCH;
        v.pdispVal = nullptr;
        break;
    }
    return v;
}

// Every numeric type becomes a Number; VT_EMPTY, VT_DISPATCH and any unlisted type become
// Undefined.
ScriptValue FromVariant(const VARIANT& v) {
    switch (v.vt) {
    case VT_NULL: return ScriptValue::Null();
    // Compared against VARIANT_FALSE so that any nonzero value, not just VARIANT_TRUE, reads as
    // true.
    case VT_BOOL: return ScriptValue::Boolean(v.boolVal != VARIANT_FALSE);
    case VT_BSTR: return ScriptValue::String(ole::BstrToString(v.bstrVal));
    case VT_I2: return ScriptValue::Number(v.iVal);
    case VT_I4:
    case VT_INT: return ScriptValue::Number(v.lVal);
    case VT_UI4:
    case VT_UINT: return ScriptValue::Number(v.ulVal);
    case VT_R4: return ScriptValue::Number(v.fltVal);
    case VT_R8: return ScriptValue::Number(v.dblVal);
    default: return ScriptValue();
    }
}

// The callee's own non-empty description wins; then fixed texts for the usual dispatch errors;
// else the raw HRESULT in hex.
std::u16string Describe(HRESULT hr, const EXCEPINFO& excep) {
    if (excep.bstrDescription && *excep.bstrDescription) {
        return ole::BstrToString(excep.bstrDescription);
    }
    if (hr == DISP_E_BADPARAMCOUNT) return u"wrong number of arguments";
    if (hr == DISP_E_TYPEMISMATCH) return u"an argument has the wrong type";
    if (hr == DISP_E_MEMBERNOTFOUND || hr == DISP_E_UNKNOWNNAME) return u"no such method";
    // "call failed (0x" plus 8 hex digits and ")" is 24 characters, which fits with the
    // terminator.
    char text[32];
    std::snprintf(text, sizeof text, "call failed (0x%08X)", static_cast<unsigned>(hr));
    return Utf8ToWide(text);
}

ScriptCallResult Call(IDispatch* object, std::u16string_view method, const std::vector<ScriptValue>& args) {
    std::u16string name(method);
    // GetIDsOfNames wants a non-const name array, so a null-terminated copy of the method name is
    // kept alive for the call.
    LPOLESTR names[] = {name.data()};
    DISPID dispid = DISPID_UNKNOWN;
    if (FAILED(object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &dispid))) {
        return ScriptCallResult::Failure(name + u": no such method");
    }
    std::vector<VARIANT> values;
    values.reserve(args.size());
    // IDispatch takes arguments last first: script args (a, b) are passed as [b, a].
    for (auto it = args.rbegin(); it != args.rend(); ++it) values.push_back(ToVariant(*it));
    DISPPARAMS params;
    params.rgvarg = values.empty() ? nullptr : values.data();
    params.cArgs = static_cast<UINT>(values.size());
    VARIANT result;
    EXCEPINFO excep;
    UINT argError = 0;
    // Asking for a method or a property read lets script call a getter the same way as a method.
    const HRESULT hr = object->Invoke(dispid, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD | DISPATCH_PROPERTYGET,
                                      &params, &result, &excep, &argError);
    // Frees the BSTRs made by ToVariant once the callee is done with them.
    for (VARIANT& v : values) VariantClear(&v);
    ScriptCallResult answer;
    if (FAILED(hr)) {
        answer = ScriptCallResult::Failure(name + u": " + Describe(hr, excep));
    } else {
        answer.value = FromVariant(result);
    }
    // The result and the EXCEPINFO strings belong to the caller after Invoke and are freed on
    // success and failure alike.
    VariantClear(&result);
    SysFreeString(excep.bstrSource);
    SysFreeString(excep.bstrDescription);
    SysFreeString(excep.bstrHelpFile);
    return answer;
}

}  // namespace

// A null object fails at once; otherwise exceptions thrown inside the call are turned into a
// failure.
ScriptCallResult CallExternalObject(IDispatch* object, std::u16string_view method, const std::vector<ScriptValue>& args) {
    if (!object) return ScriptCallResult::Failure(u"window.external is not available");
    try {
        return Call(object, method, args);
    } catch (...) {
        return ScriptCallResult::Failure(std::u16string(method) + u": the call failed");
    }
}

}  // namespace qx::web
