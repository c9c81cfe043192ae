// What the main window does when the user works its controls: the navigation and tool buttons,
// the address and search boxes, the two menus and the command codes of the settings menu, and
// the tab buttons. The keys are in QXMainFrameKeys.cpp.

#include <cstdint>

#include "browser/QXExplorerControlDlg.h"
#include "mainframe/QXBrowserHelp.h"
#include "mainframe/QXMainFrame.h"
#include "mainframe/TypedAddress.h"
#include "platform/base/Paths.h"
#include "platform/base/Strings.h"
#include "platform/framework/DispatchException.h"
#include "platform/webcontrol/HtmlDocument2.h"
#include "platform/webcontrol/WebBrowserDispids.h"
#include "res/ResourceIds.h"
#include "settings/QXSqlDatabase.h"
#include "settings/QXSqlException.h"
#include "settings/StoredTextCodec.h"
#include "skin/SkinFile.h"

namespace {

// Popup menus answer the chosen command and take the right button too.
constexpr UINT kTrackFlags = 0x0102;  // TPM_RETURNCMD | TPM_RIGHTBUTTON, left-aligned

// Where the menus open, from the main window's top-right corner.
constexpr int kMenuTop = 65;
// Menu positions are measured back from the window's right edge and down from its top, so a window
// whose right edge is at 1200 and top at 100 opens the search menu at (990, 165).
constexpr int kSearchMenuLeft = 210;
// When the window pair is maximised, OnSettingsMenu uses the right edge itself and ignores this
// offset.
constexpr int kSettingsMenuLeft = 160;

// The command codes of the settings menu.
constexpr UINT kCodeNewTab = 2001;
// OnHotKey switches on these numbers, and SettingsCommandCode draws them from kSettingsCodes, so
// each value must equal its entry there; 2002 has no case and is dropped.
constexpr UINT kCodeCloseTab = 2003;
constexpr UINT kCodeCloseWindow = 2004;
constexpr UINT kCodeSaveAs = 2005;
constexpr UINT kCodeFind = 2006;
constexpr UINT kCodePrint = 2009;
constexpr UINT kCodeFavoritesPage = 2010;
constexpr UINT kCodeSettingsPage = 2012;
constexpr UINT kCodeGreeting = 2013;

// The message box text for codes 2007, 2008 and 2011.
constexpr const char16_t* kNotImplemented = u"还没有实现";

// Pairs a settings-menu item's resource id with the number OnSettingsMenu sends as the WM_HOTKEY
// id.
struct MenuCode {
    UINT nMenuId;
    UINT nCode;
};

// Every menu id the settings menu's map knows.
constexpr MenuCode kSettingsCodes[] = {
    {ID_SETTING_NEW_TAB, 2001},          {ID_SETTING_RESERVED, 2002},      {ID_SETTING_CLOSE_TAB, 2003},
    {ID_SETTING_CLOSE_WINDOW, 2004},     {ID_SETTING_SAVE_AS, 2005},       {ID_SETTING_FIND, 2006},
    {ID_SETTING_UNFINISHED_1, 2007},     {ID_SETTING_UNFINISHED_2, 2008},  {ID_SETTING_PRINT, 2009},
    {ID_SETTING_FAVORITES_PAGE, 2010},   {ID_SETTING_UNFINISHED_3, 2011},  {ID_SETTING_OPTIONS_PAGE, 2012},
    {ID_SETTING_HELP, 2013},
};

// A search text as a URL query value: UTF-8, every byte but the unreserved ones percent-encoded.
CString EncodeQueryValue(const CString& strText) {
    // Digits are upper-case, so byte 0x2B becomes "%2B".
    static constexpr char kHex[] = "0123456789ABCDEF";
    CString strEncoded;
    // The bytes are UTF-8, so one non-ASCII character becomes several %XX triples.
    for (const unsigned char byte : qx::WideToUtf8(strText)) {
        // Letters, digits and - . _ ~ pass unchanged; space, '+', '&' and '#' are escaped.
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                                byte == '~';
        if (unreserved) {
            strEncoded.push_back(static_cast<char16_t>(byte));
        } else {
            strEncoded.push_back(u'%');
            // The high nibble comes first: '&' (0x26) gives '%', '2', '6'.
            strEncoded.push_back(static_cast<char16_t>(kHex[byte >> 4]));
            strEncoded.push_back(static_cast<char16_t>(kHex[byte & 0x0F]));
        }
    }
    return strEncoded;
}

}  // namespace

// --- Helpers the commands share ---

void CQXMainFrame::NavigateCurrent(const CString& strUrl) {
    // Without a current tab nothing happens. An exception from Navigate reaches the caller.
    if (CQXExplorerControl* pBrowser = CurrentBrowser()) pBrowser->Navigate(strUrl.c_str(), nullptr, nullptr, nullptr, nullptr);
}

// OpenNewTab makes the new tab current, so it must run first for NavigateCurrent to load the new
// tab rather than the one the user was on.
void CQXMainFrame::OpenTabAt(const CString& strUrl) {
    OpenNewTab();
    NavigateCurrent(strUrl);
}

// A failed navigation leaves the new tab open and empty.
void CQXMainFrame::OpenTabAtQuietly(const CString& strUrl) {
    OpenNewTab();
    Quietly([&] { NavigateCurrent(strUrl); });
}

// An engine value other than 1 or 2 gives an empty prefix.
CString CQXMainFrame::SearchPrefix() const {
    if (m_nSearchEngine == kEngineGoogle) return kGoogleSearch;
    if (m_nSearchEngine == kEngineBaidu) return kBaiduSearch;
    return CString();
}

// --- Toolbar and tool buttons ---

void CQXMainFrame::OnTasks() { OpenTabAt(m_strTasksUrl); }
void CQXMainFrame::OnContacts() { OpenTabAt(m_strContactsUrl); }
void CQXMainFrame::OnNotepad() { OpenTabAt(m_strNotepadUrl); }
// The page is a file under the program folder, so it opens from wherever the program is installed.
void CQXMainFrame::OnFavorite() { OpenTabAt(CString(qx::GetProgramFolder()) + u"config\\tools\\Custom.html"); }

// A failure raised by the control is swallowed, so the button simply does nothing.
void CQXMainFrame::OnBack() {
    Quietly([&] {
        if (CQXExplorerControl* pBrowser = CurrentBrowser()) pBrowser->GoBack();
    });
}

void CQXMainFrame::OnForward() {
    Quietly([&] {
        if (CQXExplorerControl* pBrowser = CurrentBrowser()) pBrowser->GoForward();
    });
}

// Stop and Refresh are not wrapped in Quietly, so their dispatch exceptions reach the caller.
void CQXMainFrame::OnStop() {
    if (CQXExplorerControl* pBrowser = CurrentBrowser()) pBrowser->Stop();
}

void CQXMainFrame::OnRefresh() {
    if (CQXExplorerControl* pBrowser = CurrentBrowser()) pBrowser->Refresh();
}

void CQXMainFrame::OnHome() { NavigateCurrent(m_strHomeUrl); }

// Selecting all the text means that typing replaces the whole address.
void CQXMainFrame::OnPageIcon() {
    m_editAddress.SetFocus();
    m_editAddress.SetSel(0, -1);
}

// The cover button shrinks to nothing at (0, 0) once pressed, so later clicks reach the box
// itself.
void CQXMainFrame::OnAddressCover() {
    OnPageIcon();
    if (CWnd* pCover = GetDlgItem(IDC_BTN_ADDRESS_COVER)) pCover->MoveWindow(0, 0, 0, 0);
}

void CQXMainFrame::OnSearchCover() {
    m_editSearch.SetFocus();
    m_editSearch.SetSel(0, -1);
    if (CWnd* pCover = GetDlgItem(IDC_BTN_SEARCH_COVER)) pCover->MoveWindow(0, 0, 0, 0);
}

void CQXMainFrame::OnAddressGo() {
    // Words typed into the address box are searched for, as an address made of them could only
    // fail; addresses and paths go to the page as typed.
    const CString strText = m_editAddress.GetWindowText();
    // IsTypedAddress makes the choice. Text it rejects goes through Search with the current
    // engine.
    if (IsTypedAddress(strText)) {
        NavigateCurrent(strText);
    } else {
        Search(strText);
    }
}

void CQXMainFrame::OnSearchGo() { Search(m_editSearch.GetWindowText()); }

void CQXMainFrame::Search(const CString& strText) {
    // The text goes into the query as a value: "C# & C++" must not end the query at '#'.
    if (m_nSearchEngine == kEngineGoogle || m_nSearchEngine == kEngineBaidu) {
        NavigateCurrent(SearchPrefix() + EncodeQueryValue(strText));
    } else {
        // With no known engine, the raw text is used as the address.
        NavigateCurrent(strText);
    }
}

// Unlike OnTasks, a failed navigation here is ignored.
void CQXMainFrame::OnAddTab() { OpenTabAtQuietly(m_strHomeUrl); }

// --- Menus ---

UINT CQXMainFrame::TrackMenuResource(UINT nMenu, int x, int y) {
    // The menu is loaded afresh on each call and destroyed before returning. A missing menu, a
    // missing first submenu or a dismissed menu all give 0.
    HMENU hMenu = ::LoadMenuW(nullptr, MAKEINTRESOURCEW(nMenu));
    if (!hMenu) return 0;
    UINT nChosen = 0;
    if (HMENU hPopup = ::GetSubMenu(hMenu, 0)) {
        // Because TPM_RETURNCMD is set, TrackPopupMenu returns the chosen id instead of posting
        // WM_COMMAND, and returns 0 when the menu is dismissed.
        nChosen = static_cast<UINT>(::TrackPopupMenu(hPopup, kTrackFlags, x, y, 0, m_hWnd, nullptr));
    }
    ::DestroyMenu(hMenu);
    return nChosen;
}

void CQXMainFrame::OnSearchMenu() {
    CRect rc;
    GetWindowRect(&rc);
    const UINT nChosen = TrackMenuResource(IDR_MENU_SEARCH, rc.right - kSearchMenuLeft, rc.top + kMenuTop);
    if (nChosen == ID_SEARCH_GOOGLE || nChosen == ID_SEARCH_BAIDU) {
        const bool bGoogle = nChosen == ID_SEARCH_GOOGLE;
        // Google takes the skin record SEARCH_PAGE_ICO2 and Baidu takes SEARCH_PAGE_ICO. The
        // engine number changes together with the image.
        m_btnSearchIcon.SetLocation(
            *CSkinFile::GetInstance().ReadButtonLocation(bGoogle ? u"SEARCH_PAGE_ICO2" : u"SEARCH_PAGE_ICO"));
        m_nSearchEngine = bGoogle ? kEngineGoogle : kEngineBaidu;
    }
    if (nChosen) {
        // Hiding and reshowing the icon after any choice makes it redraw with the image now set.
        m_btnSearchIcon.ShowWindow(SW_HIDE);
        m_btnSearchIcon.ShowWindow(SW_SHOW);
    }
}

// A linear scan of the 13 entries. An unknown id gives 0, which OnHotKey's default case ignores.
UINT CQXMainFrame::SettingsCommandCode(UINT nMenuId) {
    for (const MenuCode& entry : kSettingsCodes) {
        if (entry.nMenuId == nMenuId) return entry.nCode;
    }
    return 0;
}

void CQXMainFrame::OnSettingsMenu() {
    CRect rc;
    GetWindowRect(&rc);
    const int x = m_bMaximized ? rc.right : rc.right - kSettingsMenuLeft;
    if (const UINT nChosen = TrackMenuResource(IDR_MENU_SETTINGS, x, rc.top + kMenuTop)) {
        // Menu choices go through WM_HOTKEY so that they share OnHotKey's switch. SendMessage runs
        // it before the menu handler returns.
        SendMessage(WM_HOTKEY, SettingsCommandCode(nChosen), 0);
    }
}

void CQXMainFrame::OnHotKey(UINT nHotKeyId, UINT nKey1, UINT nKey2) {
    switch (nHotKeyId) {
    case kCodeNewTab: OpenTabAtQuietly(m_strHomeUrl); break;
    // With no current tab the id is 0. When only one tab is left, CloseTabById navigates home
    // instead of closing it.
    case kCodeCloseTab: CloseTabById(m_pTabCtrl->m_pCurrentTab ? m_pTabCtrl->m_pCurrentTab->m_nId : 0); break;
    case kCodeCloseWindow: OnClose(); break;
    case kCodeSaveAs:
    case kCodeFind:
    case kCodePrint: {
        // One Quietly call serves three codes by picking the matching OLECMDID.
        const long nCommand = nHotKeyId == kCodeSaveAs ? OLECMDID_SAVEAS : nHotKeyId == kCodeFind ? OLECMDID_FIND : OLECMDID_PRINT;
        Quietly([&] {
            if (CQXExplorerControl* pBrowser = CurrentBrowser()) pBrowser->ExecWB(nCommand, 0, nullptr, nullptr);
        });
        break;
    }
    // These are the codes of the three ID_SETTING_UNFINISHED items.
    case 2007:
    case 2008:
    case 2011: AfxMessageBox(kNotImplemented, MB_OK); break;
    case kCodeFavoritesPage: OpenTabAt(CString(qx::GetProgramFolder()) + u"config\\tools\\favorites.html"); break;
    case kCodeSettingsPage: OpenTabAt(CString(qx::GetProgramFolder()) + u"config\\tools\\setting.html"); break;
    case kCodeGreeting: {
        CQXBrowserHelp dlg(this);
        dlg.DoModal();
        break;
    }
    default: break;
    }
    // The base handler runs after every code, known or not.
    CDialogEx::OnHotKey(nHotKeyId, nKey1, nKey2);
}

// --- Tabs ---

void CQXMainFrame::OnSelectTab() { SelectTabById(g_nClickedTabId); }

// The tab strip gets the window rectangle before any layout. An id of 0 or less skips selection
// and layout but still focuses the current page.
void CQXMainFrame::SelectTabById(int nId) {
    CRect rc;
    GetWindowRect(&rc);
    m_pTabCtrl->SetContainer(rc);
    if (nId > 0) {
        // Picking the tab that is already current does not refresh the address box or the title.
        if (!m_pTabCtrl->m_pCurrentTab || nId != m_pTabCtrl->m_pCurrentTab->m_nId) {
            m_pTabCtrl->SelectTab(nId);
            ShowCurrentPage();
        }
        m_pTabCtrl->LayoutTabs();
    }
    // Keyboard input goes to the page once a tab is chosen.
    if (CQXExplorerControlDlg* pPage = CurrentPage()) pPage->SetFocus();
}

void CQXMainFrame::ShowCurrentPage() {
    CQXExplorerControl* pBrowser = CurrentBrowser();
    if (!pBrowser) return;
    Quietly([&] {
        m_editAddress.SetWindowText(pBrowser->get_LocationURL());
        LPDISPATCH pDocument = pBrowser->get_Document();
        if (!pDocument) return;
        IHTMLDocument2* pHtml = nullptr;
        if (SUCCEEDED(pDocument->QueryInterface(IID_IHTMLDocument2, reinterpret_cast<void**>(&pHtml))) && pHtml) {
            BSTR bstrTitle = nullptr;
            if (SUCCEEDED(pHtml->get_title(&bstrTitle))) {
                // By way of the narrow code page, as the title has always been read.
                const CString strTitle = qx::Utf8ToWide(qx::WideToUtf8(bstrTitle ? bstrTitle : u""));
                ApplyTitle(m_strTitle, strTitle);
                // A tab whose page got its title while the tab was in the background shows it now.
                CQXTabPage* pTab = m_pTabCtrl->m_pCurrentTab;
                // The tab's title is rewritten and repainted only when it differs, which avoids a
                // repaint on every selection.
                if (pTab && pTab->m_pTitleButton && pTab->m_pTitleButton->m_strTitle != strTitle) {
                    pTab->m_pTitleButton->m_strTitle = strTitle;
                    pTab->RepaintTitle();
                }
            }
            ::SysFreeString(bstrTitle);
            pHtml->Release();
        }
        pDocument->Release();
    });
}

// The last tab is never closed; it goes home instead, with any failure ignored.
void CQXMainFrame::OnCloseTab() {
    const int nId = g_nClickedTabId;
    if (m_pTabCtrl->m_nTabCount > 1) {
        CQXTabPage* pTab = m_pTabCtrl->FindTab(nId);
        CQXExplorerControlDlg* pPage = pTab ? pTab->m_pPage.get() : nullptr;
        // Loading stops before the tab closes, while the page still exists.
        if (pPage) Quietly([&] { pPage->m_wndBrowser.Stop(); });
        // The current tab is recorded before closing so that EndClosedPage can tell whether
        // CloseTab moved the selection.
        const CQXTabPage* pBefore = m_pTabCtrl->m_pCurrentTab;
        m_pTabCtrl->CloseTab(nId);
        LayOutTabStrip();
        EndClosedPage(pPage, pBefore);
    } else {
        Quietly([&] { NavigateCurrent(m_strHomeUrl); });
    }
    // Clearing m_bPainted makes PaintFrame fill the frame again, since it paints only once per
    // layout change.
    m_bPainted = false;
    PaintFrame();
}

// Unlike OnCloseTab, this does not stop the page first, and when only one tab is left a failed
// home navigation raises to the caller.
void CQXMainFrame::CloseTabById(int nId) {
    if (m_pTabCtrl->m_nTabCount > 1) {
        // A closed tab's page goes with it: hidden and left running it would go on loading,
        // playing and reporting for the rest of the run.
        CQXTabPage* pTab = m_pTabCtrl->FindTab(nId);
        CQXExplorerControlDlg* pPage = pTab ? pTab->m_pPage.get() : nullptr;
        const CQXTabPage* pBefore = m_pTabCtrl->m_pCurrentTab;
        m_pTabCtrl->CloseTab(nId);
        EndClosedPage(pPage, pBefore);
    } else {
        NavigateCurrent(m_strHomeUrl);
    }
    LayOutTabStrip();
    m_bPainted = false;
    PaintFrame();
}

void CQXMainFrame::LayOutTabStrip() {
    CRect rc;
    GetWindowRect(&rc);
    m_pTabCtrl->SetContainer(rc);
    m_pTabCtrl->LayoutTabs();
}

// The browser control is destroyed before its dialog. The tab objects themselves are freed later
// through ScheduleTabRelease, after the messages about them are handled.
void CQXMainFrame::EndClosedPage(CQXExplorerControlDlg* pPage, const CQXTabPage* pCurrentBefore) {
    if (pPage) {
        pPage->m_wndBrowser.DestroyWindow();
        pPage->DestroyWindow();
    }
    ScheduleTabRelease();
    // The title and the address box follow the tab now shown.
    if (m_pTabCtrl->m_pCurrentTab != pCurrentBefore) ShowCurrentPage();
}

// Example: numbers {3, 5, 8}, current 3, step -1: index 0, (0 - 1) % 3 = -1, plus 3 gives 2, % 3
// gives 2, so tab 8. If the current id is not listed, nIndex ends at nCount and wraps the same way
// as index 0.
void CQXMainFrame::SelectNeighbourTab(int nStep) {
    const std::vector<int> numbers = m_pTabCtrl->TabNumbers();
    if (numbers.size() < 2 || !m_pTabCtrl->m_pCurrentTab) return;
    const int nCount = static_cast<int>(numbers.size());
    int nIndex = 0;
    while (nIndex < nCount && numbers[static_cast<size_t>(nIndex)] != m_pTabCtrl->m_pCurrentTab->m_nId) ++nIndex;
    SelectTabById(numbers[static_cast<size_t>(((nIndex + nStep) % nCount + nCount) % nCount)]);
}

// --- The scratch table ---

void CQXMainFrame::OnFavoritesTable() {
    // Each press adds another row numbered 7 holding the search box's text. The address box then
    // shows every row, and any CQXSqlException leaves the box as it was.
    try {
        CQXSqlDatabase db;
        db.Open(u"ddddddd.db");
        if (!db.HasTable(u"emp")) db.ExecuteStatement(u"create table emp(empno int, empname char(20));");
        std::u16string strCode;
        EncodeStoredText(m_editSearch.GetWindowText(), strCode);
        // The text is bound as parameter ?1 rather than spliced into the SQL.
        db.ExecuteStatement(u"insert into emp values (7, ?1);", {strCode});
        CString strResult;
        CQXSqlQuery query = db.RunQuery(u"select * from emp order by 1;");
        while (!query.AtEnd()) {
            const char16_t* pszNumber = query.ColumnText(0);
            const char16_t* pszName = query.ColumnText(1);
            std::u16string strName;
            DecodeStoredText(pszName ? pszName : u"", strName);
            // Rows are joined with no separator, so two rows give "7abc7def".
            strResult += (pszNumber ? pszNumber : u"") + strName;
            query.Next();
        }
        m_editAddress.SetWindowText(strResult);
        // The query is finished before the database is closed.
        query.Finish();
        db.Close();
    } catch (const CQXSqlException&) {
        // The address box keeps what it had.
    }
}
