#pragma once
// DispatchScriptCall: carries out one call of the script bridge by method name, against the
// settings table.
//
//   flags include DISPATCH_PROPERTYGET   the result becomes VT_BOOL true (every method)
//   flags include DISPATCH_METHOD        the method runs and its result replaces that:
//     QX_getStartPage       VT_BSTR, the stored "startpage" (empty when there is none)
//     QX_setStartPage(s)    stores s as "startpage"; VT_BOOL true
//     QX_getDefaultSearch   VT_BSTR, the stored "defaultengine" (empty when there is none)
//     QX_setDefaultSearch(s) stores s as "defaultengine"; VT_BOOL true
//     QX_setDefaultBS       the "not yet implemented" message box; result left as it was
//
// The settings page needs the stored engine to show it, so QX_getDefaultSearch reads it rather
// than answering true. Nothing escapes as an exception: a store that cannot be read or written
// answers DISP_E_EXCEPTION with the store's message in excepInfo, and a setter given anything but
// exactly one string stores nothing and answers DISP_E_BADPARAMCOUNT or DISP_E_TYPEMISMATCH.
// The result is then left empty.

#include "platform/ole/Ole.h"

#include <string_view>

// How long a call waits for another program's lock on the store: the page waits for the answer
// on the user-interface thread, so a locked file is an error after this, not a frozen window.
constexpr int kScriptCallBusyTimeoutMs = 250;

HRESULT DispatchScriptCall(std::string_view strName, WORD wFlags, DISPPARAMS* pDispParams, VARIANT* pVarResult,
                           EXCEPINFO* pExcepInfo = nullptr, UINT* puArgErr = nullptr);
