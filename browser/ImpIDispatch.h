#pragma once
// CImpIDispatch: the script bridge, the object page script reaches as window.external. It
// answers the five methods of ComInterface by name and DISPID and carries them out with
// DispatchScriptCall. The application owns the one instance from start-up to exit: the
// reference count serves the interface contract only, and Release never deletes the object.

#include "platform/ole/Ole.h"

class CImpIDispatch : public IDispatch {
public:
    CImpIDispatch() = default;
    virtual ~CImpIDispatch() = default;
    CImpIDispatch(const CImpIDispatch&) = delete;
    CImpIDispatch& operator=(const CImpIDispatch&) = delete;

    // IDispatch and IUnknown give the object with one reference; anything else E_NOINTERFACE.
    HRESULT QueryInterface(REFIID riid, void** ppv) override;
    ULONG AddRef() override;
    // Never deletes the object.
    ULONG Release() override;
    HRESULT GetTypeInfoCount(UINT* pctinfo) override;
    HRESULT GetTypeInfo(UINT iTInfo, LCID lcid, ITypeInfo** ppTInfo) override;
    // Each name's DISPID, or DISPID_UNKNOWN in its slot and DISP_E_UNKNOWNNAME as the result.
    HRESULT GetIDsOfNames(REFIID riid, LPOLESTR* rgszNames, UINT cNames, LCID lcid, DISPID* rgDispId) override;
    // An unknown DISPID does nothing and answers S_OK; a known one runs DispatchScriptCall and
    // answers what it answers.
    HRESULT Invoke(DISPID dispIdMember, REFIID riid, LCID lcid, WORD wFlags, DISPPARAMS* pDispParams,
                   VARIANT* pVarResult, EXCEPINFO* pExcepInfo, UINT* puArgErr) override;

    ULONG RefCount() const { return m_nRefCount; }

private:
    ULONG m_nRefCount = 0;
};

// The application's bridge, as the control sites that hand it to pages find it; null while
// there is none.
CImpIDispatch* GetApplicationBridge();
void SetApplicationBridge(CImpIDispatch* pBridge);
