/*
 * Hosts controls that live in their own windows and talk to them only through the messages of
 * ControlHosting.h. A container owns one site per control window, and a process-wide COccManager,
 * when one is installed, may supply the site objects. Attaching a site takes the control's
 * automation object, hands the control an event sink, and offers an external object when
 * GetExternal returns one. Events the control fires come back through the sink to FireEvent and on
 * to the container window's OnEvent. Detaching sends the same messages with null to take each
 * piece back and releases what the site held.
 */
#include "platform/framework/OccManager.h"

#include "platform/framework/ControlEventSink.h"
#include "platform/framework/ControlHosting.h"
#include "platform/framework/Exception.h"
#include "platform/framework/Wnd.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(COleControlSite, CObject)
IMPLEMENT_DYNAMIC(COleControlContainer, CObject)
IMPLEMENT_DYNAMIC(COccManager, CObject)

namespace {
// A function-local static, so the owner exists before any caller uses it however the static
// initialisers are ordered.
std::unique_ptr<COccManager>& OccManager() {
    static std::unique_ptr<COccManager> manager;
    return manager;
}
}  // namespace

// Takes ownership: installing another manager deletes the previous one, and null removes it.
void AfxEnableControlContainer(COccManager* pOccManager) { OccManager().reset(pOccManager); }

COccManager* AfxGetOccManager() { return OccManager().get(); }

// The default makes containers fall back to a plain COleControlSite.
std::unique_ptr<COleControlSite> COccManager::CreateSite(COleControlContainer*) { return nullptr; }

// Sites ------------------------------------------------------------------------------------------

COleControlSite::COleControlSite(COleControlContainer* pCtrlCont) : m_pCtrlCont(pCtrlCont) {}

// Without detaching, the control would keep references to a sink whose site is gone.
COleControlSite::~COleControlSite() { DetachControl(); }

void COleControlSite::AttachControl(HWND hWnd, UINT nID) {
    // Detaches first, so reattaching a site to a new window releases everything held for the old
    // one.
    DetachControl();
    m_hWnd = hWnd;
    m_nID = nID;
    IDispatch* dispatch = nullptr;
    // Both a TRUE answer and a non-null pointer are required; the reference the control hands over
    // is kept in m_pDispatch until DetachControl releases it.
    if (::SendMessageW(hWnd, WM_QX_GETCONTROLDISPATCH, 0, reinterpret_cast<LPARAM>(&dispatch)) && dispatch) {
        m_pDispatch = dispatch;
    }
    m_pEventSink = new qx::fw::ControlEventSink(this);
    ::SendMessageW(hWnd, WM_QX_SETCONTROLEVENTSINK, 0, reinterpret_cast<LPARAM>(static_cast<IDispatch*>(m_pEventSink)));
    if (IDispatch* external = GetExternal()) {
        const CString strScope = GetExternalScope();
        // m_bExternalOffered records whether the control accepted, so DetachControl only takes the
        // object back from a control that holds it.
        m_bExternalOffered = ::SendMessageW(hWnd, WM_QX_SETCONTROLEXTERNAL, reinterpret_cast<WPARAM>(strScope.c_str()),
                                            reinterpret_cast<LPARAM>(external)) != 0;
        // The control keeps its own reference, so the one GetExternal returned is dropped here.
        external->Release();
    }
}

void COleControlSite::DetachControl() {
    if (m_bExternalOffered) {
        // A destroyed window has already let go of its references, so only a live one is told.
        if (::IsWindow(m_hWnd)) ::SendMessageW(m_hWnd, WM_QX_SETCONTROLEXTERNAL, 0, 0);
        m_bExternalOffered = false;
    }
    if (m_pEventSink) {
        if (::IsWindow(m_hWnd)) ::SendMessageW(m_hWnd, WM_QX_SETCONTROLEVENTSINK, 0, 0);
        m_pEventSink->Disconnect();
        m_pEventSink->Release();
        m_pEventSink = nullptr;
    }
    if (m_pDispatch) {
        m_pDispatch->Release();
        m_pDispatch = nullptr;
    }
}

HRESULT COleControlSite::FireEvent(DISPID dispid, DISPPARAMS* pParams) {
    CWnd* pContainer = m_pCtrlCont ? m_pCtrlCont->m_pWnd : nullptr;
    // Without a container window the event is dropped and still reported as handled.
    if (!pContainer) return S_OK;
    try {
        return pContainer->OnEvent(m_nID, dispid, pParams);
    } catch (...) {
        qx::fw::ReportCurrentException();
        return DISP_E_EXCEPTION;
    }
}

// Returning null here means AttachControl offers the control no external object.
IDispatch* COleControlSite::GetExternal() { return nullptr; }

CString COleControlSite::GetExternalScope() { return CString(); }

// Containers ---------------------------------------------------------------------------------------

COleControlContainer::COleControlContainer(CWnd* pWnd) : m_pWnd(pWnd) {}

COleControlContainer::~COleControlContainer() { DetachAll(); }

COleControlSite* COleControlContainer::CreateSite(HWND hWndCtrl, UINT nID) {
    std::unique_ptr<COleControlSite> site;
    if (COccManager* manager = AfxGetOccManager()) site = manager->CreateSite(this);
    if (!site) site = std::make_unique<COleControlSite>(this);
    // Set again in case the manager's site was built pointing elsewhere, since FireEvent reaches
    // the container window through m_pCtrlCont.
    site->m_pCtrlCont = this;
    site->AttachControl(hWndCtrl, nID);
    m_sites.push_back(std::move(site));
    // The container keeps ownership, so the returned pointer lasts only until DetachAll or the
    // container's destruction.
    return m_sites.back().get();
}

COleControlSite* COleControlContainer::FindSite(HWND hWndCtrl) const {
    auto it = std::find_if(m_sites.begin(), m_sites.end(), [&](const auto& s) { return s->m_hWnd == hWndCtrl; });
    return it == m_sites.end() ? nullptr : it->get();
}

void COleControlContainer::DetachAll() {
    // Moved out first: detaching sends to the controls, which may call back into the container.
    auto sites = std::move(m_sites);
    // clear leaves m_sites in a known empty state, since a moved-from vector is only guaranteed
    // valid.
    m_sites.clear();
    // The sites are destroyed when the local vector goes out of scope; their destructors call
    // DetachControl again, which then has nothing left to do.
    for (auto& site : sites) site->DetachControl();
}
