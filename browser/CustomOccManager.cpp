#include "browser/CustomOccManager.h"

std::unique_ptr<COleControlSite> CCustomOccManager::CreateSite(COleControlContainer* pCtrlCont) {
    if (!pCtrlCont) return nullptr;
    ControlSiteRequest request{pCtrlCont, nullptr};
    const UINT nMessage = ::RegisterWindowMessageW(kCustomControlSiteMsgName);
    HWND hWnd = pCtrlCont->m_pWnd ? pCtrlCont->m_pWnd->m_hWnd : nullptr;
    for (; hWnd; hWnd = ::GetParent(hWnd)) {
        if (::SendMessageW(hWnd, nMessage, 1, reinterpret_cast<LPARAM>(&request))) break;
    }
    // A site put in by a window that then did not answer is not used, but must not leak.
    std::unique_ptr<COleControlSite> site(request.site);
    if (!hWnd) return nullptr;
    return site;
}
