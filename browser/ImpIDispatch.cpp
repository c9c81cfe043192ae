/*
 * Routes page-script calls on the bridge: GetIDsOfNames maps each name to a DISPID through
 * ComInterface's table, and Invoke maps the DISPID back to its name and hands the call, with all
 * its arguments, to DispatchScriptCall. The bridge pointer kept here is read and written only
 * through the two accessors below.
 */
#include "browser/ImpIDispatch.h"

#include "browser/ComInterface.h"
#include "browser/DispatchScriptCall.h"
#include "platform/base/Strings.h"

#include <string>

namespace {

// The conversion buffer of a method name holds 260 bytes with the terminating zero; a longer
// name cannot be a method's.
constexpr std::size_t kMaxNameBytes = 259;

CImpIDispatch* g_pApplicationBridge = nullptr;

}  // namespace

CImpIDispatch* GetApplicationBridge() { return g_pApplicationBridge; }
void SetApplicationBridge(CImpIDispatch* pBridge) { g_pApplicationBridge = pBridge; }

HRESULT CImpIDispatch::QueryInterface(REFIID riid, void** ppv) {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    if (!IsEqualIID(riid, IID_IDispatch) && !IsEqualIID(riid, IID_IUnknown)) return E_NOINTERFACE;
    *ppv = static_cast<IDispatch*>(this);
    AddRef();
    return S_OK;
}

ULONG CImpIDispatch::AddRef() { return ++m_nRefCount; }

ULONG CImpIDispatch::Release() { return --m_nRefCount; }

HRESULT CImpIDispatch::GetTypeInfoCount(UINT*) { return E_NOTIMPL; }

HRESULT CImpIDispatch::GetTypeInfo(UINT, LCID, ITypeInfo**) { return E_NOTIMPL; }

HRESULT CImpIDispatch::GetIDsOfNames(REFIID, LPOLESTR* rgszNames, UINT cNames, LCID, DISPID* rgDispId) {
    // An empty request succeeds before the arrays are checked, so null arrays are accepted when
    // cNames is 0.
    if (cNames == 0) return S_OK;
    if (!rgszNames || !rgDispId) return E_INVALIDARG;
    HRESULT hr = S_OK;
    for (UINT i = 0; i < cNames; ++i) {
        // A null name is looked up as the empty string.
        const std::string strName = rgszNames[i] ? qx::WideToUtf8(rgszNames[i]) : std::string();
        const std::optional<DISPID> dispid =
            strName.size() <= kMaxNameBytes ? ComInterface::Instance().FindId(strName) : std::nullopt;
        rgDispId[i] = dispid.value_or(DISPID_UNKNOWN);
        // Names after an unknown one are still resolved: each slot gets its own answer, and any
        // one failure sets the overall result.
        if (!dispid) hr = DISP_E_UNKNOWNNAME;
    }
    return hr;
}

HRESULT CImpIDispatch::Invoke(DISPID dispIdMember, REFIID, LCID, WORD wFlags, DISPPARAMS* pDispParams,
                              VARIANT* pVarResult, EXCEPINFO* pExcepInfo, UINT* puArgErr) {
    const std::optional<std::string> strName = ComInterface::Instance().FindName(dispIdMember);
    if (!strName) return S_OK;
    return DispatchScriptCall(*strName, wFlags, pDispParams, pVarResult, pExcepInfo, puArgErr);
}
