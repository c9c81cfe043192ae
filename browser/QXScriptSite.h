#pragma once
// CQXScriptSite: the control site that hands the application's script bridge to the local tool
// pages. Only top-level pages loaded from the program folder's config\tools\ see it as
// window.external; every other page, and every frame, sees nothing.

#include "platform/framework/Framework.h"

class CImpIDispatch;

class CQXScriptSite : public COleControlSite {
public:
    CQXScriptSite(COleControlContainer* pCtrlCont, CImpIDispatch* pBridge);

    IDispatch* GetExternal() override;
    CString GetExternalScope() override;

private:
    CImpIDispatch* m_pBridge;
};

// The address every tool page's address starts with: the file:// address of the program
// folder's config\tools\.
CString ToolPagesScope();
