/*
 * Keeps the open tabs in a map keyed by number, so map order is strip order, plus a pointer to the
 * current tab. AddTab lays out at once; CloseTab and SelectTab leave placement to LayoutTabs or
 * DeferLayoutTabs, which both run Place. Place needs SetContainer and LoadSkinRecords first, since
 * every rectangle is a skin record computed against the container. Closed tabs wait in their own
 * list until ReleaseClosedTabs.
 */
#include "tabs/QXTabCtrl.h"

#include <algorithm>
#include <iterator>

#include "platform/framework/Exception.h"
#include "res/ResourceIds.h"
#include "skin/AreaRect.h"
#include "skin/SkinFile.h"
#include "tabs/TabStripGeometry.h"

int g_nNextTabId = 1;

IMPLEMENT_DYNAMIC(CQXTabCtrl, CWnd)

namespace {

// Tabs start this far from the main window's left edge.
constexpr int kFirstTabX = 3;

}  // namespace

CQXTabCtrl::CQXTabCtrl() = default;

CQXTabCtrl::~CQXTabCtrl() {
    // Pages go before the buttons that surround them, and everything before the add button.
    m_pCurrentTab = nullptr;
    // Cleared here because members die in reverse declaration order, which would destroy the add
    // button before the map of tabs.
    m_closedTabs.clear();
    m_mapTabs.clear();
}

void CQXTabCtrl::LoadSkinRecords() {
    CSkinFile& skin = CSkinFile::GetInstance();
    m_pTabBarArea = skin.ReadAreaLocation(u"IMG", u"TAB_BG");
    m_pContentArea = skin.ReadAreaLocation(u"LAYOUT", u"MAIN_CONTENT_AREA");
    // The skin reader refills one shared button record at every read: each is copied at once.
    m_pAddModel = std::make_unique<CQXButtonLocationModel>(*skin.ReadButtonLocation(u"TAB_PAGE_ADD"));
    m_pTabModel = std::make_unique<CQXButtonLocationModel>(*skin.ReadButtonLocation(u"TAB_PAGE_BG"));
    m_pCloseModel = std::make_unique<CQXButtonLocationModel>(*skin.ReadButtonLocation(u"TAB_PAGE_CLOSE"));
    m_pIconModel = std::make_unique<CQXButtonLocationModel>(*skin.ReadButtonLocation(u"TAB_PAGE_ICO"));
}

BOOL CQXTabCtrl::CreateAddButton(CWnd* pParent) {
    m_pAddButton = std::make_unique<CQXPngButton>();
    if (!m_pAddButton->Create(u"btnAdd", WS_CHILD | WS_VISIBLE | BS_FLAT, CRect(0, 0, 0, 0), pParent, IDC_TAB_ADD)) {
        return FALSE;
    }
    // SetLocation copies position, size and anchor from a fresh read; PlaceButtons later moves the
    // button by those values.
    m_pAddButton->SetImage(m_pAddModel->m_strImage);
    m_pAddButton->SetLocation(*CSkinFile::GetInstance().ReadButtonLocation(u"TAB_PAGE_ADD"));
    return TRUE;
}

bool CQXTabCtrl::AddTab(std::unique_ptr<CQXTabPage> pTab) {
    if (pTab) {
        if (m_pCurrentTab) {
            if (m_pCurrentTab->m_pPage) m_pCurrentTab->m_pPage->ShowWindow(SW_HIDE);
            m_pCurrentTab->SetSelected(false);
            m_pCurrentTab->RepaintTitle();
        }
        // Numbers only grow: the first tab gets 1, the next 2, so a new tab always lands at the
        // strip's right end.
        const int nId = g_nNextTabId++;
        pTab->SetNumber(nId);
        pTab->SetSelected(true);
        m_pCurrentTab = pTab.get();
        m_mapTabs[nId] = std::move(pTab);
        ++m_nTabCount;
    }
    LayoutTabs();
    return true;
}

bool CQXTabCtrl::CloseTab(int nId) {
    // Place marks the current tab selected again at the next layout.
    if (m_pCurrentTab) m_pCurrentTab->SetSelected(false);
    const auto found = m_mapTabs.find(nId);
    if (found == m_mapTabs.end()) return true;
    CQXTabPage* pTab = found->second.get();
    if (pTab == m_pCurrentTab) {
        // The right-hand neighbour, else the left-hand one; none when it was the only tab.
        auto next = std::next(found);
        // With tabs 2, 5 and 9 and 5 current, 9 becomes current; closing 9 then gives 5; closing a
        // lone tab leaves none.
        if (next == m_mapTabs.end()) next = found == m_mapTabs.begin() ? m_mapTabs.end() : std::prev(found);
        m_pCurrentTab = next == m_mapTabs.end() ? nullptr : next->second.get();
        if (m_pCurrentTab) m_pCurrentTab->RepaintTitle();
    }
    pTab->HideWindows();
    // Moved out before the erase, so the tab outlives its map slot; no layout is done here.
    m_closedTabs.push_back(std::move(found->second));
    m_mapTabs.erase(found);
    --m_nTabCount;
    return true;
}

void CQXTabCtrl::SelectTab(int nId) {
    CQXTabPage* pTab = FindTab(nId);
    if (!pTab || pTab == m_pCurrentTab) return;
    CRect rcContent;
    // The new page is moved into the content area but not shown here; the old page is hidden at
    // once.
    ComputeAreaRect(m_rcContainer, *m_pContentArea, rcContent);
    pTab->SetSelected(true);
    if (pTab->m_pPage) pTab->m_pPage->MoveWindow(&rcContent, TRUE);
    if (m_pCurrentTab) {
        if (m_pCurrentTab->m_pPage) m_pCurrentTab->m_pPage->ShowWindow(SW_HIDE);
        m_pCurrentTab->SetSelected(false);
        m_pCurrentTab->RepaintTitle();
    }
    m_pCurrentTab = pTab;
}

CQXTabPage* CQXTabCtrl::FindTab(int nId) const {
    const auto found = m_mapTabs.find(nId);
    return found == m_mapTabs.end() ? nullptr : found->second.get();
}

void CQXTabCtrl::SetContainer(const RECT& rcContainer) {
    m_rcContainer = rcContainer;
    m_bHasContainer = true;
}

void CQXTabCtrl::LayoutTabs() { Place(nullptr); }

void CQXTabCtrl::DeferLayoutTabs(HDWP& hdwp) { Place(&hdwp); }

void CQXTabCtrl::Place(HDWP* phdwp) {
    // Until a container is set, or while no tab is open, nothing moves, the add button included.
    if (m_mapTabs.empty() || !m_bHasContainer) return;
    // Buttons are placed at once even in a batch: only the page goes into it.
    PlaceButtons(phdwp != nullptr);

    if (!m_pCurrentTab) return;
    // Restores the selected flag that CloseTab clears.
    m_pCurrentTab->SetSelected(true);
    CQXExplorerControlDlg* pPage = m_pCurrentTab->m_pPage.get();
    if (!pPage || !pPage->GetSafeHwnd()) return;
    CRect rcContent;
    ComputeAreaRect(m_rcContainer, *m_pContentArea, rcContent);
    if (phdwp) {
        *phdwp = ::DeferWindowPos(*phdwp, pPage->GetSafeHwnd(), HWND_TOP, rcContent.left, rcContent.top,
                                  rcContent.Width(), rcContent.Height(), SWP_FRAMECHANGED);
        return;
    }
    // An empty page area leaves the page where it is, unseen.
    if (rcContent.Width() <= 0 || rcContent.Height() <= 0) return;
    try {
        pPage->SetWindowPos(&wndTop, rcContent.left, rcContent.top, rcContent.Width(), rcContent.Height(),
                            SWP_SHOWWINDOW);
    } catch (const CException&) {
        // The page stays where it was.
    }
}

void CQXTabCtrl::PlaceButtons(bool bDeferred) {
    CRect rcStrip;
    ComputeAreaRect(m_rcContainer, *m_pTabBarArea, rcStrip);
    const int nAddWidth = m_pAddButton ? m_pAddButton->m_nWidth : m_pAddModel->m_nWidth;
    const TabStripGeometry geometry =
        ComputeTabStrip(rcStrip.Width(), nAddWidth, m_pTabModel->m_nWidth, MinimumTabWidth(), m_nTabCount,
                        CurrentIndex(), m_nFirstShown);
    // The first shown index is kept, so the scrolled position carries over to the next layout.
    m_nFirstShown = geometry.nFirstShown;
    const int w = geometry.nTabWidth;
    const int nTop = m_pTabModel->m_nY;

    // In number order, which is the order the tabs were opened in. The map holds the open tabs
    // in that order, so walking it visits exactly the numbers from 1 to g_nNextTabId that are
    // open, without a lookup for each of the closed ones.
    int nIndex = 0;
    int x = kFirstTabX;
    for (auto& [nId, pTab] : m_mapTabs) {
        // With nFirstShown 2 and nShownCount 3, strip indexes 2, 3 and 4 are placed.
        const bool bShown = nIndex >= geometry.nFirstShown && nIndex < geometry.nFirstShown + geometry.nShownCount;
        ++nIndex;
        CQXTabTitleButton* pTitle = pTab->m_pTitleButton.get();
        CQXTabCloseButton* pClose = pTab->m_pCloseButton.get();
        if (!bShown) {
            // Hidden only when newly scrolled out, so a tab already out is not hidden again at
            // every layout.
            if (!pTab->m_bScrolledOut) {
                pTab->m_bScrolledOut = true;
                if (pTitle) pTitle->ShowWindow(SW_HIDE);
                if (pClose) pClose->ShowWindow(SW_HIDE);
            }
            continue;
        }
        if (pTitle) {
            pTitle->MoveWindow(x, nTop, w, m_pTabModel->m_nHeight, TRUE);
            if (pTab->m_bScrolledOut) pTitle->ShowWindow(SW_SHOW);
        }
        if (pClose) {
            // Outside a batch the close button is shown at every move; inside one only when it
            // comes back into the strip.
            UINT nFlags = bDeferred ? SWP_NOACTIVATE : SWP_SHOWWINDOW;
            if (pTab->m_bScrolledOut) nFlags |= SWP_SHOWWINDOW;
            // The close glyph's m_nX counts from the tab's right edge: with w 120 and m_nX 20 it
            // sits 100 pixels in.
            pClose->SetWindowPos(&wndTop, x + w - m_pCloseModel->m_nX, nTop + m_pCloseModel->m_nY,
                                 m_pCloseModel->m_nWidth, m_pCloseModel->m_nHeight, nFlags);
        }
        pTab->m_bScrolledOut = false;
        // With w 120 tabs start at 3, 123 and 243, and the add button then goes to 363.
        x += w;
    }
    if (m_pAddButton && m_pAddButton->GetSafeHwnd()) {
        m_pAddButton->MoveWindow(x, m_pAddButton->m_nY, m_pAddButton->m_nWidth, m_pAddButton->m_nHeight, TRUE);
    }
}

int CQXTabCtrl::MinimumTabWidth() const {
    // Icon right edge plus the close offset: icon at 8, 16 wide, close offset 20 gives 44; never
    // less than the close offset alone.
    return std::max(m_pIconModel->m_nX + m_pIconModel->m_nWidth + m_pCloseModel->m_nX, m_pCloseModel->m_nX);
}

int CQXTabCtrl::CurrentIndex() const {
    // Counts along the map: with tabs 2, 5 and 9 and tab 9 current, the index is 2.
    if (!m_pCurrentTab) return -1;
    const auto found = m_mapTabs.find(m_pCurrentTab->m_nId);
    return found == m_mapTabs.end() ? -1 : static_cast<int>(std::distance(m_mapTabs.begin(), found));
}

void CQXTabCtrl::ReleaseClosedTabs() { m_closedTabs.clear(); }

std::vector<int> CQXTabCtrl::TabNumbers() const {
    std::vector<int> numbers;
    numbers.reserve(m_mapTabs.size());
    for (const auto& entry : m_mapTabs) numbers.push_back(entry.first);
    return numbers;
}
