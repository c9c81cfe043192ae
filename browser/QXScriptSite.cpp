/*
 * Hands the bridge to pages through the control site, adding one reference each time it is handed
 * out, and gives ToolPagesScope as the site's external scope.
 */
#include "browser/QXScriptSite.h"

#include "browser/ImpIDispatch.h"
#include "platform/base/Paths.h"
#include "platform/webcontrol/WebAddress.h"

CQXScriptSite::CQXScriptSite(COleControlContainer* pCtrlCont, CImpIDispatch* pBridge)
    : COleControlSite(pCtrlCont), m_pBridge(pBridge) {}

IDispatch* CQXScriptSite::GetExternal() {
    // A site built without a bridge hands out null.
    if (!m_pBridge) return nullptr;
    m_pBridge->AddRef();
    return m_pBridge;
}

CString CQXScriptSite::GetExternalScope() { return ToolPagesScope(); }

CString ToolPagesScope() { return qx::web::MapWebAddress(qx::GetProgramFolder() + u"config\\tools\\"); }
