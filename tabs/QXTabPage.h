#pragma once
// One tab: its number, its three buttons and the page dialog holding its web browser control.
// A plain record, never created as a window. It owns its windows: a released tab leaves nothing
// behind.

#include <memory>

#include "browser/QXExplorerControlDlg.h"
#include "tabs/QXTabCloseButton.h"
#include "tabs/QXTabIcoButton.h"
#include "tabs/QXTabTitleButton.h"

class CQXTabCtrl;

class CQXTabPage : public CWnd {
    DECLARE_DYNAMIC(CQXTabPage)

public:
    CQXTabPage();
    // The page goes first (its control, then the dialog), then the buttons.
    ~CQXTabPage() override;

    // Makes the icon, title and close buttons as children of pParent with the strip's images;
    // the title button draws with the strip's icon and close elements.
    BOOL CreateButtons(CWnd* pParent, CQXTabCtrl& strip);
    // Gives the tab and its three buttons the number n.
    void SetNumber(int n);
    // Hides the tab's four windows.
    void HideWindows();
    // Hides and shows the title button, so that it paints again.
    void RepaintTitle();
    // Marks the title button as the current tab's (or not).
    void SetSelected(bool bSelected);

    int m_nId = 0;
    std::unique_ptr<CQXTabTitleButton> m_pTitleButton;
    std::unique_ptr<CQXTabCloseButton> m_pCloseButton;
    std::unique_ptr<CQXTabIcoButton> m_pIconButton;
    std::unique_ptr<CQXExplorerControlDlg> m_pPage;
    // Left out of the strip because it has no room; its buttons are hidden.
    bool m_bScrolledOut = false;
};
