#pragma once
// Helpers for the tabs of the running program.

#include <string>

#include "browser/QXExplorerControlDlg.h"
#include "mainframe/QXMainFrame.h"
#include "platform/win/Composition.h"
#include "system/BrowserTest.h"

namespace qx::systest {

inline CQXTabCtrl& Strip() { return *MainFrame()->m_pTabCtrl; }
inline CQXTabPage& Tab(int nId) { return *Strip().FindTab(nId); }
inline int CurrentTab() { return Strip().m_pCurrentTab ? Strip().m_pCurrentTab->m_nId : 0; }

// The centre of a window on the screen.
inline POINT CentreOf(HWND hwnd) {
    RECT rc{};
    ::GetWindowRect(hwnd, &rc);
    return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}

// A pixel of a window's own composed image, as 0xAARRGGBB.
inline std::uint32_t WindowPixel(HWND hwnd, int x, int y) {
    const gfx::SurfacePtr image = win::ComposeWindowImage(hwnd);
    return image ? image->Pixel(x, y) : 0;
}

// Writes the window's image next to the test binary when the test has failed.
inline void KeepWindowImageOnFailure(HWND hwnd, const std::string& name) {
    if (!::testing::Test::HasFailure()) return;
    win::SaveWindowImage(hwnd, std::string(QX_SYSTEM_TEST_OUTPUT) + "/" + name + ".actual.png");
}

}  // namespace qx::systest
