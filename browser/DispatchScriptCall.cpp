/*
 * Carries out a script call on the bridge by method name. Getters read a setting and return it as
 * a BSTR; setters write their one text argument to a setting and return true. DispatchScriptCall
 * handles the call flags, RunMethod picks the method by name, and Store checks the argument
 * through StringArgument before writing. Every failure goes through Fail. Exceptions from the
 * settings store are caught at the top and turned into DISP_E_EXCEPTION with their message.
 */
#include "browser/DispatchScriptCall.h"

#include "platform/base/Strings.h"
#include "platform/framework/MessageBox.h"
#include "settings/QXSqlException.h"
#include "settings/SettingsTable.h"

#include <exception>
#include <optional>
#include <string>

namespace {

// With no result pointer the value is dropped; otherwise VariantInit clears the VARIANT before its
// type and value are set.
void SetResult(VARIANT* pVarResult, const std::u16string& strValue) {
    if (!pVarResult) return;
    VariantInit(pVarResult);
    pVarResult->vt = VT_BSTR;
    pVarResult->bstrVal = qx::ole::AllocBstr(strValue);
}

void SetResult(VARIANT* pVarResult, bool bValue) {
    if (!pVarResult) return;
    VariantInit(pVarResult);
    pVarResult->vt = VT_BOOL;
    pVarResult->boolVal = bValue ? VARIANT_TRUE : VARIANT_FALSE;
}

// Clears any result and zeroes the whole EXCEPINFO, then fills in the method name as source, the
// reason and hr. It returns hr so callers can return Fail(...) directly.
HRESULT Fail(HRESULT hr, std::string_view strName, std::u16string_view strWhy, VARIANT* pVarResult,
             EXCEPINFO* pExcepInfo) {
    if (pVarResult) VariantInit(pVarResult);
    if (pExcepInfo) {
        *pExcepInfo = EXCEPINFO();
        pExcepInfo->bstrSource = qx::ole::AllocBstr(qx::Utf8ToWide(strName));
        pExcepInfo->bstrDescription = qx::ole::AllocBstr(strWhy);
        pExcepInfo->scode = hr;
    }
    return hr;
}

// The text of a setter's one argument; nullopt (with the reason in hr) for no argument, several,
// or one that is not a string.
std::optional<std::u16string> StringArgument(const DISPPARAMS* pDispParams, HRESULT& hr, UINT* puArgErr) {
    // Only rgvarg[0] is read; a text argument may come by value or as a reference to a BSTR.
    if (!pDispParams || pDispParams->cArgs != 1 || !pDispParams->rgvarg) {
        hr = DISP_E_BADPARAMCOUNT;
        return std::nullopt;
    }
    const VARIANT& arg = pDispParams->rgvarg[0];
    if (arg.vt == VT_BSTR) return qx::ole::BstrToString(arg.bstrVal);
    if (arg.vt == (VT_BSTR | VT_BYREF) && arg.pbstrVal) return qx::ole::BstrToString(*arg.pbstrVal);
    // 0 marks the one argument as the bad one.
    if (puArgErr) *puArgErr = 0;
    hr = DISP_E_TYPEMISMATCH;
    return std::nullopt;
}

HRESULT Store(std::string_view strName, std::u16string_view strKey, DISPPARAMS* pDispParams, VARIANT* pVarResult,
              EXCEPINFO* pExcepInfo, UINT* puArgErr) {
    HRESULT hr = S_OK;
    const std::optional<std::u16string> value = StringArgument(pDispParams, hr, puArgErr);
    if (!value) {
        return Fail(hr, strName,
                    hr == DISP_E_TYPEMISMATCH ? u"the value must be text" : u"exactly one value is needed",
                    pVarResult, pExcepInfo);
    }
    // Where the program folder is read-only (installed), the user's copy takes the write.
    WriteSetting(SettingsDatabasePathForWriting(), strKey, *value, kScriptCallBusyTimeoutMs);
    SetResult(pVarResult, true);
    return S_OK;
}

HRESULT RunMethod(std::string_view strName, DISPPARAMS* pDispParams, VARIANT* pVarResult, EXCEPINFO* pExcepInfo,
                  UINT* puArgErr) {
    if (strName == "QX_getStartPage") {
        // Getters read from SettingsDatabasePath, while Store writes to
        // SettingsDatabasePathForWriting. Both pass kScriptCallBusyTimeoutMs.
        SetResult(pVarResult, ReadSetting(SettingsDatabasePath(), u"startpage", kScriptCallBusyTimeoutMs));
    } else if (strName == "QX_setStartPage") {
        return Store(strName, u"startpage", pDispParams, pVarResult, pExcepInfo, puArgErr);
    } else if (strName == "QX_getDefaultSearch") {
        SetResult(pVarResult, ReadSetting(SettingsDatabasePath(), u"defaultengine", kScriptCallBusyTimeoutMs));
    } else if (strName == "QX_setDefaultSearch") {
        return Store(strName, u"defaultengine", pDispParams, pVarResult, pExcepInfo, puArgErr);
    } else if (strName == "QX_setDefaultBS") {
        AfxMessageBox(u"还没有实现", MB_OK, 0);
    }
    // A name that matches no branch also ends here with S_OK and leaves the result as it was.
    return S_OK;
}

}  // namespace

HRESULT DispatchScriptCall(std::string_view strName, WORD wFlags, DISPPARAMS* pDispParams, VARIANT* pVarResult,
                           EXCEPINFO* pExcepInfo, UINT* puArgErr) {
    // A property get answers true. Without the method flag the call ends there with S_OK; with it,
    // RunMethod may overwrite the result.
    if (wFlags & DISPATCH_PROPERTYGET) SetResult(pVarResult, true);
    if (!(wFlags & DISPATCH_METHOD)) return S_OK;
    // The page waits for an answer it can show; no failure of the store may unwind into the
    // engine that called us.
    try {
        return RunMethod(strName, pDispParams, pVarResult, pExcepInfo, puArgErr);
    } catch (const CQXSqlException& e) {
        return Fail(DISP_E_EXCEPTION, strName, e.Message(), pVarResult, pExcepInfo);
    } catch (const std::exception& e) {
        return Fail(DISP_E_EXCEPTION, strName, qx::Utf8ToWide(e.what()), pVarResult, pExcepInfo);
    } catch (...) {
        return Fail(DISP_E_EXCEPTION, strName, u"the call failed", pVarResult, pExcepInfo);
    }
}
