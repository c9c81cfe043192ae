#pragma once
// What the three buttons of a tab share beyond the image button: the number of their tab, and
// the way they tell the main window about themselves. Every tab's buttons carry the same control
// ids, so a command cannot say which tab was meant; the buttons announce their number first,
// through the parent's window text (the mailbox) and g_nClickedTabId.

#include "skin/QXPngButton.h"

// The number of the tab whose title or close button was pressed last; never reset.
extern int g_nClickedTabId;

class CQXTabButton : public CQXPngButton {
    DECLARE_DYNAMIC(CQXTabButton)

public:
    // Makes the button as a child of pParent at an empty rectangle, visible, with the image
    // strip strImage.
    BOOL CreateTabButton(const char16_t* lpszCaption, UINT nID, CWnd* pParent, const CString& strImage);

    int m_nTabId = 0;

protected:
    // Writes text into the parent's window text.
    void TellParent(const CString& strText);
    // A press announces the tab: its number in the mailbox and in g_nClickedTabId, before the
    // click's command reaches the parent.
    void OnAnnouncingButtonDown(UINT nFlags, CPoint point);
};
