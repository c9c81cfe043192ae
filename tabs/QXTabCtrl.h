#pragma once
// The tab strip: the model and the placement of the browser's tabs. It keeps the open tabs
// under their numbers, knows the current one, adds, closes and selects tabs, and places the
// tabs' buttons, the add button and the current tab's page. It draws nothing itself; every
// visible piece is a child window of the main window, which owns the one strip and supplies the
// rectangle its skin areas are computed against.

#include <map>
#include <memory>
#include <vector>

#include "platform/framework/Framework.h"
#include "skin/QXAreaLocationModel.h"
#include "skin/QXButtonLocationModel.h"
#include "skin/QXPngButton.h"
#include "skin/SkinImageCache.h"
#include "tabs/QXTabPage.h"

// The number the next tab receives: starts at 1, grows with every tab added, never goes back.
extern int g_nNextTabId;

class CQXTabCtrl : public CWnd {
    DECLARE_DYNAMIC(CQXTabCtrl)

public:
    CQXTabCtrl();
    ~CQXTabCtrl() override;

    // Reads the strip's own copies of its skin elements: TAB_BG, MAIN_CONTENT_AREA, TAB_PAGE_ADD,
    // TAB_PAGE_BG, TAB_PAGE_CLOSE and TAB_PAGE_ICO.
    void LoadSkinRecords();
    // Makes the add button (command 1224) as a child of pParent, with its skin image and place.
    BOOL CreateAddButton(CWnd* pParent);

    // Makes pTab current under the next number, then lays the strip out. A null tab only lays
    // out. Always true.
    bool AddTab(std::unique_ptr<CQXTabPage> pTab);
    // Removes the tab numbered nId, hiding its windows; when it was current, its right-hand
    // neighbour (else its left-hand one) becomes current. An unknown number removes nothing.
    // The tab itself is kept until ReleaseClosedTabs: the call may come from one of its buttons.
    // Always true.
    bool CloseTab(int nId);
    // Makes the tab numbered nId current; its page shows at the next LayoutTabs. An unknown
    // number, or the current tab's, changes nothing.
    void SelectTab(int nId);
    // The tab numbered nId, or null.
    CQXTabPage* FindTab(int nId) const;
    // Places the tab buttons, the add button and the current page at once.
    void LayoutTabs();
    // The same, with the current page queued into the caller's batch, whose handle is replaced.
    void DeferLayoutTabs(HDWP& hdwp);
    // The rectangle the areas are computed against (the main window's window rectangle); until
    // one is given, layout does nothing.
    void SetContainer(const RECT& rcContainer);
    // Destroys the windows and objects of the tabs closed so far.
    void ReleaseClosedTabs();
    // The open tabs' numbers in strip order.
    std::vector<int> TabNumbers() const;

    // The tabs' icon and close glyph images, decoded once while their files stay as they are.
    // Declared first, so it outlives the tabs that draw with it.
    CSkinImageCache m_tabImages;
    CQXTabPage* m_pCurrentTab = nullptr;
    std::map<int, std::unique_ptr<CQXTabPage>> m_mapTabs;
    int m_nTabCount = 0;
    std::unique_ptr<CQXPngButton> m_pAddButton;
    CRect m_rcContainer;
    std::unique_ptr<CQXAreaLocationModel> m_pTabBarArea;
    std::unique_ptr<CQXAreaLocationModel> m_pContentArea;
    std::unique_ptr<CQXButtonLocationModel> m_pAddModel;
    std::unique_ptr<CQXButtonLocationModel> m_pTabModel;
    std::unique_ptr<CQXButtonLocationModel> m_pCloseModel;
    std::unique_ptr<CQXButtonLocationModel> m_pIconModel;

private:
    // The placement both layouts share; the page goes into *phdwp when given, else at once.
    void Place(HDWP* phdwp);
    // bDeferred: the caller's batch is open (close buttons are then not shown by the move).
    void PlaceButtons(bool bDeferred);
    // The narrowest a tab is drawn: its icon and its close glyph.
    int MinimumTabWidth() const;
    // The current tab's place in strip order; -1 without one.
    int CurrentIndex() const;

    bool m_bHasContainer = false;
    int m_nFirstShown = 0;
    std::vector<std::unique_ptr<CQXTabPage>> m_closedTabs;
};
