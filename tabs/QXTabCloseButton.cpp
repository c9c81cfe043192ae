/*
 * Routes the close button's hover, leave and press into announcements on the parent's window text.
 */
#include "tabs/QXTabCloseButton.h"

#include "platform/base/Strings.h"

IMPLEMENT_DYNAMIC(CQXTabCloseButton, CQXTabButton)

BEGIN_MESSAGE_MAP(CQXTabCloseButton, CQXTabButton)
    ON_WM_MOUSEHOVER()
    ON_WM_MOUSELEAVE()
    QX_MOUSE_ENTRY(WM_LBUTTONDOWN, OnAnnouncingButtonDown)
END_MESSAGE_MAP()

void CQXTabCloseButton::OnMouseHover(UINT nFlags, CPoint point) {
    // Tab 7 writes "ShowCloseBtn7" before the base hover handling.
    TellParent(qx::FormatWide(u"ShowCloseBtn%d", m_nTabId));
    CQXTabButton::OnMouseHover(nFlags, point);
}

void CQXTabCloseButton::OnMouseLeave() {
    TellParent(u"");
    CQXTabButton::OnMouseLeave();
}
