#include "app/QXBrowserApp.h"

#include <memory>

#include "app/RunningBackgroundWnd.h"
#include "browser/CustomOccManager.h"
#include "platform/gfx/GdiPlus.h"
#include "skin/SkinFolder.h"

CQXBrowserApp::CQXBrowserApp() { m_dwRestartManagerSupportFlags = AFX_RESTART_MANAGER_SUPPORT_RESTART; }

BOOL CQXBrowserApp::InitInstance() {
    Gdiplus::GdiplusStartupInput gdiplusStartupInput;
    Gdiplus::GdiplusStartup(&m_gdiplusToken, &gdiplusStartupInput, nullptr);

    m_pExternalDispatch.reset();
    m_pExternalDispatch = std::make_unique<CImpIDispatch>();
    SetApplicationBridge(m_pExternalDispatch.get());
    // From now on every control a dialog makes asks its window chain for a site (the page
    // dialogs answer with the one that offers the bridge to the tool pages).
    AfxEnableControlContainer(new CCustomOccManager);
    // The common controls need no registration here: the standard control classes always exist.

    CWinApp::InitInstance();
    auto pShellManager = std::make_unique<CShellManager>();
    SetRegistryKey(u"应用程序向导生成的本地应用程序");

    ResolveSkinFolder();

    RunningBackgroundWnd dlg;
    m_pMainWnd = &dlg;
    dlg.DoModal();
    // The user interface has ended; the owner window object goes last, on return.
    pShellManager.reset();
    if (m_pMainWnd == &dlg) m_pMainWnd = nullptr;
    return FALSE;
}

int CQXBrowserApp::ExitInstance() {
    Gdiplus::GdiplusShutdown(m_gdiplusToken);
    SetApplicationBridge(nullptr);
    m_pExternalDispatch.reset();
    return CWinApp::ExitInstance();
}
