#include "mainframe/QXMainFrame.h"

#include "browser/QXExplorerControlDlg.h"
#include "mainframe/MainFrameButtons.h"
#include "mainframe/StartAddresses.h"
#include "platform/base/Trace.h"
#include "res/ResourceIds.h"
#include "settings/StartPreferences.h"
#include "skin/SkinFile.h"

namespace {

constexpr WPARAM SC_DRAGMOVE = 0xF011;

constexpr const char16_t* kMakerSite = u"http://www.qxbrowser.example";

// The title box's text colour, 0B487F.
constexpr COLORREF kTitleTextColor = RGB(0x0B, 0x48, 0x7F);

// Closed tabs are released once the messages about them are done.
constexpr UINT WM_QX_RELEASETABS = WM_APP + 0x131;

}  // namespace

BEGIN_MESSAGE_MAP(CQXMainFrame, CDialogEx)
    ON_WM_CTLCOLOR()
    ON_COMMAND(IDC_BTN_MIN, &CQXMainFrame::OnMinimize)
    ON_COMMAND(IDC_BTN_MAX, &CQXMainFrame::ToggleMaximize)
    ON_COMMAND(IDC_BTN_CLOSE, &CQXMainFrame::OnClose)
    ON_WM_SIZE()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_LBUTTONDOWN()
    ON_COMMAND(IDC_BTN_NOTEPAD, &CQXMainFrame::OnNotepad)
    ON_COMMAND(IDC_BTN_CONTACTS, &CQXMainFrame::OnContacts)
    ON_COMMAND(IDC_BTN_TASKS, &CQXMainFrame::OnTasks)
    ON_COMMAND(IDC_BTN_NOTEPAD_ICO, &CQXMainFrame::OnNotepad)
    ON_COMMAND(IDC_BTN_CONTACTS_ICO, &CQXMainFrame::OnContacts)
    ON_COMMAND(IDC_BTN_TASK_ICO, &CQXMainFrame::OnTasks)
    ON_COMMAND(IDC_BTN_BACK, &CQXMainFrame::OnBack)
    ON_COMMAND(IDC_BTN_FORWARD, &CQXMainFrame::OnForward)
    ON_COMMAND(IDC_BTN_STOP, &CQXMainFrame::OnStop)
    ON_COMMAND(IDC_BTN_REFRESH, &CQXMainFrame::OnRefresh)
    ON_COMMAND(IDC_BTN_HOME, &CQXMainFrame::OnHome)
    ON_COMMAND(IDC_BTN_SETTING, &CQXMainFrame::OnSettingsMenu)
    ON_COMMAND(IDC_BTN_FAVORITE, &CQXMainFrame::OnFavorite)
    ON_COMMAND(IDC_BTN_FAVORITES_ICO, &CQXMainFrame::OnFavoritesTable)
    ON_COMMAND(IDC_BTN_SEARCH_GO, &CQXMainFrame::OnSearchGo)
    ON_COMMAND(IDC_TAB_ADD, &CQXMainFrame::OnAddTab)
    ON_COMMAND(IDC_TAB_CLOSE, &CQXMainFrame::OnCloseTab)
    ON_COMMAND(IDC_TAB_TITLE, &CQXMainFrame::OnSelectTab)
    ON_COMMAND(IDC_BTN_ADDRESS_GO, &CQXMainFrame::OnAddressGo)
    ON_COMMAND(IDC_BTN_SEARCH_ICO, &CQXMainFrame::OnSearchMenu)
    ON_WM_TIMER()
    ON_NOTIFY(PN_BEFORENAVIGATE, IDC_PAGE_AREA, &CQXMainFrame::OnBeforeNavigate)
    ON_NOTIFY(PN_TITLECHANGE, IDC_PAGE_AREA, &CQXMainFrame::OnTitleChange)
    ON_NOTIFY(PN_DOCUMENTCOMPLETE, IDC_PAGE_AREA, &CQXMainFrame::OnDocumentComplete)
    ON_NOTIFY(PN_DOWNLOADBEGIN, IDC_PAGE_AREA, &CQXMainFrame::OnDownloadBegin)
    ON_NOTIFY(PN_LOADCOMPLETE, IDC_PAGE_AREA, &CQXMainFrame::OnLoadComplete)
    ON_NOTIFY(PN_PROGRESSCHANGE, IDC_PAGE_AREA, &CQXMainFrame::OnProgressChange)
    ON_NOTIFY(PN_STATUSTEXTCHANGE, IDC_PAGE_AREA, &CQXMainFrame::OnStatusTextChange)
    ON_NOTIFY(PN_NEWWINDOW2, IDC_PAGE_AREA, &CQXMainFrame::OnNewWindow)
    ON_NOTIFY(PN_NEWWINDOW3, IDC_PAGE_AREA, &CQXMainFrame::OnNewWindowWithAddress)
    ON_COMMAND(IDOK, &CQXMainFrame::OnIgnoreCommand)
    ON_COMMAND(IDCANCEL, &CQXMainFrame::OnIgnoreCommand)
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_WM_HOTKEY()
    ON_WM_KILLFOCUS()
    ON_WM_ACTIVATE()
    ON_COMMAND(IDC_BTN_PAGE_ICO, &CQXMainFrame::OnPageIcon)
    ON_COMMAND(IDC_BTN_ADDRESS_COVER, &CQXMainFrame::OnAddressCover)
    ON_CONTROL(EN_CHANGE, IDC_SEARCH_EDIT, &CQXMainFrame::OnIgnoreCommand)
    ON_COMMAND(IDC_BTN_SEARCH_COVER, &CQXMainFrame::OnSearchCover)
    ON_MESSAGE(WM_SETTEXT, &CQXMainFrame::OnSetMailbox)
    ON_MESSAGE(WM_QX_RELEASETABS, &CQXMainFrame::OnReleaseClosedTabs)
END_MESSAGE_MAP()

CQXMainFrame::CQXMainFrame(CWnd* pParent)
    : CDialogEx(IDD_MAIN_FRAME, pParent),
      m_strTasksUrl(CString(kMakerSite) + u"/tools/memo.shtml"),
      m_strNotepadUrl(CString(kMakerSite) + u"/tools/memo.shtml"),
      m_strContactsUrl(CString(kMakerSite) + u"/tools/contacts.shtml"),
      m_strHomeUrl(kHomeUrl),
      m_strTitle(kTitle) {
    CSkinFile& skin = CSkinFile::GetInstance();
    m_pAddressArea = skin.ReadAreaLocation(u"IMG", u"ADDRESS_PAGE_INPUT");
    m_pSearchArea = skin.ReadAreaLocation(u"IMG", u"SEARCH_PAGE_INPUT");
    m_pTitleArea = skin.ReadAreaLocation(u"IMG", u"TITLE_BAR_TEXT");
    m_pStatusArea = skin.ReadAreaLocation(u"IMG", u"STATE_BAR_TEXT");

    // What the settings page stored takes effect: the home page and the engine to start with.
    const StartPreferences prefs = ReadStartPreferences();
    if (!prefs.strStartPage.empty()) m_strHomeUrl = prefs.strStartPage;
    if (prefs.nSearchEngine == kEngineGoogle || prefs.nSearchEngine == kEngineBaidu) m_nSearchEngine = prefs.nSearchEngine;
}

CQXMainFrame::~CQXMainFrame() {
    // The pages go while the window system still runs their engines.
    m_pTabCtrl.reset();
}

void CQXMainFrame::DoDataExchange(CDataExchange* pDX) {
    CDialogEx::DoDataExchange(pDX);
    for (const MainFrameButton& button : kMainFrameButtons) DDX_Control(pDX, static_cast<int>(button.nID), this->*button.pButton);
    DDX_Control(pDX, IDC_ADDRESS_EDIT, m_editAddress);
    DDX_Control(pDX, IDC_SEARCH_EDIT, m_editSearch);
    DDX_Control(pDX, IDC_TITLE_EDIT, m_editTitle);
    DDX_Control(pDX, IDC_STATUS_EDIT, m_editStatus);
    DDX_Control(pDX, IDC_PAGE_AREA, m_staticPageArea);
}

BOOL CQXMainFrame::OnInitDialog() {
    CDialogEx::OnInitDialog();

    const COLORREF crBackground = CSkinFile::GetInstance().GetBackgroundColor();
    m_brBackground.DeleteObject();
    m_brBackground.CreateSolidBrush(crBackground);
    ModifyStyleEx(0, WS_EX_COMPOSITED);
    ::SetWindowLongW(m_hWnd, GWL_EXSTYLE, static_cast<LONG>(GetExStyle() | WS_EX_LAYERED));
    ApplyColorKey(crBackground);

    m_staticPageArea.ShowWindow(SW_HIDE);
    LoadButtonLocations();
    // The search icon shows the engine the window starts with.
    if (m_nSearchEngine == kEngineGoogle) {
        m_btnSearchIcon.SetLocation(*CSkinFile::GetInstance().ReadButtonLocation(u"SEARCH_PAGE_ICO2"));
    }
    SetUpInputBoxes();
    SetUpTabs();
    // The mailbox is read as soon as it changes (OnSetMailbox); the timer stops itself between.
    SetTimer(kTimerId, kTimerPeriodMs);

    SetUpTextBoxes(crBackground);
    m_editAddress.SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_SHOWWINDOW);
    // The background window shows this window again as soon as it has made it.
    ShowWindow(SW_HIDE);
    Invalidate();
    CollapseControls({IDC_BTN_FAVORITE, IDC_BTN_NOTEPAD, IDC_BTN_CONTACTS, IDC_BTN_TASKS, IDC_BTN_FAVORITES_ICO,
                      IDC_BTN_NOTEPAD_ICO});

    m_bPainted = false;
    return TRUE;
}

void CQXMainFrame::ApplyColorKey(COLORREF crBackground) {
    // The key is the very colour the background brush paints. (Keying on the colour with red
    // and blue exchanged would leave a skin whose background colour has unequal red and blue
    // painted over the whole skin.)
    HMODULE hUser32 = ::LoadLibraryW(u"User32.DLL");
    using PFN_SETLAYEREDWINDOWATTRIBUTES = BOOL (*)(HWND, COLORREF, BYTE, DWORD);
    const auto pfnSetAttributes = reinterpret_cast<PFN_SETLAYEREDWINDOWATTRIBUTES>(
        hUser32 ? ::GetProcAddress(hUser32, "SetLayeredWindowAttributes") : nullptr);
    if (pfnSetAttributes) pfnSetAttributes(m_hWnd, crBackground, 255, LWA_COLORKEY);
    if (hUser32) ::FreeLibrary(hUser32);
}

void CQXMainFrame::LoadButtonLocations() {
    // The skin reader refills one shared record at every read; each button copies it at once.
    CSkinFile& skin = CSkinFile::GetInstance();
    for (const MainFrameButton& button : kMainFrameButtons) {
        (this->*button.pButton).SetLocation(*skin.ReadButtonLocation(button.pszElement));
    }
}

void CQXMainFrame::LoadMaxButtonLocation(BOOL bMaximized) {
    const char16_t* name = bMaximized ? u"BTN_TITLE_MAX2" : u"BTN_TITLE_MAX";
    m_btnMax.SetLocation(*CSkinFile::GetInstance().ReadButtonLocation(name));
}

void CQXMainFrame::SetUpInputBoxes() {
    // The font object ends with this function, and a control whose font is gone draws with the
    // default font: the boxes keep upright text in the default face.
    CFont font;
    font.CreateFont(0, 0, 2700, 2700, FW_BOLD, FALSE, FALSE, FALSE, 1, 0, 0, 0, 0, u"Times New Roman");
    m_editAddress.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(static_cast<HFONT>(font)), TRUE);
    m_editSearch.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(static_cast<HFONT>(font)), TRUE);

    m_editAddress.m_nEnterId = IDC_ADDRESS_EDIT;
    m_editSearch.m_nEnterId = IDC_SEARCH_EDIT;
    CollapseControls({IDC_BTN_ADDRESS_COVER, IDC_BTN_SEARCH_COVER});
    m_editAddress.SetFocus();
}

void CQXMainFrame::SetUpTabs() {
    m_pTabCtrl = std::make_unique<CQXTabCtrl>();
    m_pTabCtrl->LoadSkinRecords();
    m_pTabCtrl->CreateAddButton(this);

    // The addresses the program was started with, one tab each with the first current;
    // otherwise the home page.
    std::vector<CString> addresses = TakeStartAddresses();
    if (addresses.empty()) addresses.push_back(m_strHomeUrl);
    int nFirstTab = 0;
    for (const CString& strAddress : addresses) {
        OpenTabAtQuietly(strAddress);
        if (!nFirstTab && m_pTabCtrl->m_pCurrentTab) nFirstTab = m_pTabCtrl->m_pCurrentTab->m_nId;
    }
    if (addresses.size() > 1) {
        m_pTabCtrl->SelectTab(nFirstTab);
        m_pTabCtrl->LayoutTabs();
        // The window has no size yet, so the layout could not show the page: it is shown here
        // and placed by the first size change.
        if (CQXExplorerControlDlg* pPage = CurrentPage()) pPage->ShowWindow(SW_SHOW);
    }
}

void CQXMainFrame::SetUpTextBoxes(COLORREF crBackground) {
    m_editTitle.Invalidate();
    m_editTitle.SetColors(kTitleTextColor, crBackground);
    m_editTitle.Invalidate();
    ApplyTitle(m_strTitle, u"");

    m_editStatus.Invalidate();
    m_editStatus.SetColors(RGB(0, 0, 0), crBackground);
    m_editStatus.Invalidate();
    m_editStatus.SetWindowText(m_strTitle);
}

void CQXMainFrame::CollapseControls(std::initializer_list<UINT> ids) {
    for (UINT nID : ids) {
        if (CWnd* pControl = GetDlgItem(static_cast<int>(nID))) pControl->MoveWindow(0, 0, 0, 0);
    }
}

void CQXMainFrame::ApplyTitle(const CString& strBaseTitle, const CString& strPageTitle) {
    CString strText = strBaseTitle.empty() ? strPageTitle : strBaseTitle;
    if (!strBaseTitle.empty() && !strPageTitle.empty()) strText = strBaseTitle + u" - " + strPageTitle;
    m_editTitle.SetWindowText(strText);
    if (CWnd* pParent = GetParent()) pParent->SetWindowText(strText);
}

void CQXMainFrame::OpenNewTab() {
    qx::TraceMark("OpenNewTab begin");
    auto pTab = std::make_unique<CQXTabPage>();
    pTab->CreateButtons(this, *m_pTabCtrl);

    auto pPage = std::make_unique<CQXExplorerControlDlg>();
    pPage->m_nNotifyId = IDC_PAGE_AREA;
    pPage->Create(CQXExplorerControlDlg::IDD, this);
    pPage->ShowWindow(SW_SHOW);
    pPage->m_wndBrowser.put_Silent(TRUE);
    CQXExplorerControlDlg* pNewPage = pPage.get();
    pTab->m_pPage = std::move(pPage);

    CRect rc;
    GetWindowRect(&rc);
    m_pTabCtrl->SetContainer(rc);
    m_pTabCtrl->AddTab(std::move(pTab));
    if (m_pTabCtrl->m_pCurrentTab) pNewPage->m_nTabId = m_pTabCtrl->m_pCurrentTab->m_nId;
    m_bPainted = false;
    qx::TraceMark("OpenNewTab end");
}

CQXExplorerControlDlg* CQXMainFrame::CurrentPage() const {
    CQXTabPage* pTab = m_pTabCtrl ? m_pTabCtrl->m_pCurrentTab : nullptr;
    return pTab ? pTab->m_pPage.get() : nullptr;
}

CQXExplorerControl* CQXMainFrame::CurrentBrowser() const {
    CQXExplorerControlDlg* pPage = CurrentPage();
    return pPage ? &pPage->m_wndBrowser : nullptr;
}

HBRUSH CQXMainFrame::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    // The control still sets its own colours on the context; the brush is always the
    // background's, whose colour the key makes transparent.
    CDialogEx::OnCtlColor(pDC, pWnd, nCtlColor);
    return m_brBackground;
}

void CQXMainFrame::ToggleMaximize() {
    CWnd* pParent = GetParent();
    LoadMaxButtonLocation(!m_bMaximized);
    if (m_bMaximized) {
        if (pParent) pParent->ShowWindow(SW_SHOWNORMAL);
        m_bMaximized = FALSE;
    } else {
        if (pParent) pParent->ShowWindow(SW_MAXIMIZE);
        m_bMaximized = TRUE;
    }
}

void CQXMainFrame::OnMinimize() {
    // The owned main window goes with its owner.
    if (CWnd* pParent = GetParent()) pParent->ShowWindow(SW_MINIMIZE);
}

void CQXMainFrame::OnClose() {
    // The background window ends the program when the close request comes through the queue.
    CloseWindow();
    if (CWnd* pParent = GetParent()) pParent->PostMessage(WM_CLOSE, 0, 0);
}

void CQXMainFrame::OnLButtonDown(UINT nFlags, CPoint point) {
    // A press on the window itself (not on a control) drags the window pair.
    if (CWnd* pParent = GetParent()) pParent->SendMessage(WM_SYSCOMMAND, SC_DRAGMOVE, 0);
    CDialogEx::OnLButtonDown(nFlags, point);
}

void CQXMainFrame::OnLButtonDblClk(UINT nFlags, CPoint point) {
    ToggleMaximize();
    CDialogEx::OnLButtonDblClk(nFlags, point);
}

void CQXMainFrame::OnKillFocus(CWnd* pNewWnd) { CDialogEx::OnKillFocus(pNewWnd); }

void CQXMainFrame::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized) {
    CDialogEx::OnActivate(nState, pWndOther, bMinimized);
}

void CQXMainFrame::ScheduleTabRelease() {
    if (m_bReleasePosted) return;
    m_bReleasePosted = PostMessage(WM_QX_RELEASETABS) != FALSE;
}

LRESULT CQXMainFrame::OnReleaseClosedTabs(WPARAM, LPARAM) {
    m_bReleasePosted = false;
    if (m_pTabCtrl) m_pTabCtrl->ReleaseClosedTabs();
    return 0;
}
