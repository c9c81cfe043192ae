/*
 * Creates tab buttons and lets a pressed one announce its tab number to the parent before the
 * button's own press handling runs.
 */
#include "tabs/QXTabButton.h"

#include "tabs/QXTabIcoButton.h"

#include "platform/base/Strings.h"

int g_nClickedTabId = 0;

IMPLEMENT_DYNAMIC(CQXTabButton, CQXPngButton)
IMPLEMENT_DYNAMIC(CQXTabIcoButton, CQXTabButton)

namespace {

// A visible flat push button; subclassing makes it owner-drawn.
constexpr DWORD kTabButtonStyle = WS_CHILD | WS_VISIBLE | BS_FLAT;

}  // namespace

BOOL CQXTabButton::CreateTabButton(const char16_t* lpszCaption, UINT nID, CWnd* pParent, const CString& strImage) {
    if (!Create(lpszCaption, kTabButtonStyle, CRect(0, 0, 0, 0), pParent, nID)) return FALSE;
    SetImage(strImage);
    return TRUE;
}

void CQXTabButton::TellParent(const CString& strText) {
    if (CWnd* pParent = GetParent()) pParent->SetWindowText(strText);
}

void CQXTabButton::OnAnnouncingButtonDown(UINT nFlags, CPoint point) {
    // Tab 7 writes "7" and sets the global to 7 before the press itself runs, so both are in place
    // when the command arrives.
    TellParent(qx::FormatWide(u"%d", m_nTabId));
    g_nClickedTabId = m_nTabId;
    OnLButtonDownUp(nFlags, point);
}
