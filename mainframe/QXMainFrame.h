#pragma once
// The browser window the user works in: a borderless pop-up lying exactly over the skinned
// background window, which owns it, creates it, moves it and sizes it. Whatever is not a control
// is painted in the skin's background colour, which a colour key makes transparent, so the skin
// shows through around the controls. It holds the tab strip, runs the commands of its buttons
// and menus, and keeps the title, status line and address box up to date from the pages.
//
// Its own window text is never shown: it is the mailbox through which its controls talk to it
// (an edit box writes its Enter id, a tab button its tab's number or "ShowCloseBtn" and the
// number); the keyboard filter and the timer read it.

#include <initializer_list>
#include <memory>

#include "browser/QXPageEvent.h"
#include "platform/framework/DispatchException.h"
#include "platform/framework/Framework.h"
#include "skin/QXAreaLocationModel.h"
#include "skin/QXEdit.h"
#include "skin/QXPngButton.h"
#include "tabs/QXTabCtrl.h"

class CQXExplorerControl;
class CQXExplorerControlDlg;

class CQXMainFrame : public CDialogEx {
public:
    // The window title and the status line's text at start.
    static constexpr const char16_t* kTitle = u"栎木网络互联测试版";
    // The page the first tab opens.
    static constexpr const char16_t* kHomeUrl = u"https://www.baidu.com/";
    // The two engines' query addresses, the search text following.
    static constexpr const char16_t* kGoogleSearch = u"https://www.google.com/search?q=";
    static constexpr const char16_t* kBaiduSearch = u"https://www.baidu.com/s?wd=";
    static constexpr int kEngineGoogle = 1;
    static constexpr int kEngineBaidu = 2;
    // The mailbox timer.
    static constexpr UINT_PTR kTimerId = 1331;
    static constexpr UINT kTimerPeriodMs = 10;

    explicit CQXMainFrame(CWnd* pParent);
    ~CQXMainFrame() override;

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Maximises or restores the background window, which carries this window along, and swaps
    // the maximise button's image.
    void ToggleMaximize();
    // Shows "base - page" (or whichever of the two is not empty) in the title box and as the
    // background window's caption.
    void ApplyTitle(const CString& strBaseTitle, const CString& strPageTitle);
    // Opens an empty tab, makes it current and gives it the next number. It does not navigate.
    void OpenNewTab();
    // The current tab's browser control; null while there is no current tab.
    CQXExplorerControl* CurrentBrowser() const;
    CQXExplorerControlDlg* CurrentPage() const;
    // The command code a settings-menu item stands for; 0 for none.
    static UINT SettingsCommandCode(UINT nMenuId);

    int m_nSearchEngine = kEngineBaidu;  // 1 Google, 2 Baidu
    CBrush m_brBackground;
    BOOL m_bMaximized = FALSE;  // the window pair is maximised; the background window writes it too
    CQXPngButton m_btnClose;
    CQXPngButton m_btnMax;
    CQXPngButton m_btnMin;
    CQXPngButton m_btnNotepad;
    CQXPngButton m_btnContacts;
    CQXPngButton m_btnTasks;
    CQXPngButton m_btnFavorites;
    CQXPngButton m_btnBack;
    CQXPngButton m_btnForward;
    CQXPngButton m_btnStop;
    CQXPngButton m_btnRefresh;
    CQXPngButton m_btnHome;
    CQXPngButton m_btnSetting;
    CQXPngButton m_btnPageIcon;
    CQXPngButton m_btnSearchIcon;
    CQXPngButton m_btnAddressGo;
    CQXPngButton m_btnSearchGo;
    CQXEdit m_editAddress;
    std::unique_ptr<CQXAreaLocationModel> m_pAddressArea;
    CQXEdit m_editSearch;
    std::unique_ptr<CQXAreaLocationModel> m_pSearchArea;
    CQXEdit m_editTitle;
    std::unique_ptr<CQXAreaLocationModel> m_pTitleArea;
    CQXEdit m_editStatus;
    std::unique_ptr<CQXAreaLocationModel> m_pStatusArea;
    std::unique_ptr<CQXTabCtrl> m_pTabCtrl;
    int m_nCloseBtnTab = -1;  // the tab whose close button is shown; -1 none
    CString m_strTasksUrl;
    CString m_strNotepadUrl;
    CString m_strContactsUrl;
    CString m_strHomeUrl;
    CString m_strTitle;
    BOOL m_bEraseAfterSize = FALSE;
    CStatic m_staticPageArea;  // hidden; page dialogs report their events under its id
    bool m_bPainted = false;   // the frame was painted since the last layout change

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    // Window management and painting.
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnMinimize();
    void OnClose();
    void OnSize(UINT nType, int cx, int cy);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnIgnoreCommand() {}
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnPaint();
    void OnKillFocus(CWnd* pNewWnd);
    void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    LRESULT OnReleaseClosedTabs(WPARAM wParam, LPARAM lParam);
    // Every write of the mailbox arms the timer that reads it.
    LRESULT OnSetMailbox(WPARAM wParam, LPARAM lParam);

    // Commands of the buttons.
    void OnTasks();
    void OnContacts();
    void OnNotepad();
    void OnFavorite();
    void OnFavoritesTable();
    void OnBack();
    void OnForward();
    void OnStop();
    void OnRefresh();
    void OnHome();
    void OnSettingsMenu();
    void OnPageIcon();
    void OnAddressGo();
    void OnSearchMenu();
    void OnSearchGo();
    void OnAddressCover();
    void OnSearchCover();
    void OnSelectTab();
    void OnCloseTab();
    void OnAddTab();
    // The settings menu's command codes.
    void OnHotKey(UINT nHotKeyId, UINT nKey1, UINT nKey2);

    // Page notifications and the timer.
    void OnBeforeNavigate(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDocumentComplete(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDownloadBegin(NMHDR* pNMHDR, LRESULT* pResult);
    void OnLoadComplete(NMHDR* pNMHDR, LRESULT* pResult);
    void OnNewWindow(NMHDR* pNMHDR, LRESULT* pResult);
    void OnNewWindowWithAddress(NMHDR* pNMHDR, LRESULT* pResult);
    void OnProgressChange(NMHDR* pNMHDR, LRESULT* pResult);
    void OnStatusTextChange(NMHDR* pNMHDR, LRESULT* pResult);
    void OnTitleChange(NMHDR* pNMHDR, LRESULT* pResult);
    void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

private:
    // Makes the background colour transparent; the key is the colour the background is painted in.
    void ApplyColorKey(COLORREF crBackground);
    // Gives every image button its skin position, size, anchor and image.
    void LoadButtonLocations();
    // The maximise button's record and image for the given window state.
    void LoadMaxButtonLocation(BOOL bMaximized);
    // The address and search boxes: font, Enter ids, and the focus.
    void SetUpInputBoxes();
    // The tab strip, its add button and the first tabs.
    void SetUpTabs();
    // The title and status boxes: their colours and first texts.
    void SetUpTextBoxes(COLORREF crBackground);
    // Moves the controls that have no place in the chrome to (0, 0) with size 0 x 0.
    void CollapseControls(std::initializer_list<UINT> ids);
    // Places every control from its skin record in one deferred batch.
    void LayOutControls();
    // The paint routine: fills the window around the page area in the skin's background colour
    // once per layout change.
    void PaintFrame();

    // Navigates the current page; a failure is the caller's (it raises).
    void NavigateCurrent(const CString& strUrl);
    // Opens a tab and navigates it; a failure of the navigation raises to the caller.
    void OpenTabAt(const CString& strUrl);
    // Opens a tab and navigates it, ignoring a failure of the navigation.
    void OpenTabAtQuietly(const CString& strUrl);
    // Runs a browser command, ignoring its failure.
    template <typename Action>
    static void Quietly(Action&& action) {
        try {
            action();
        } catch (const COleDispatchException&) {
            // The command goes on as if the control had done nothing.
        }
    }
    // Puts the current page's address and title into the address box and the title.
    void ShowCurrentPage();
    // Puts the current page's address into the address box when it differs.
    void ShowCurrentAddress();
    bool IsFromCurrentTab(const NMPAGEEVENT& event) const;
    // The tab after (nStep 1) or before (nStep -1) the current one, wrapping round.
    void SelectNeighbourTab(int nStep);
    // Selects the tab nId as a press on its title does.
    void SelectTabById(int nId);
    // Closes the tab nId as its close button does.
    void CloseTabById(int nId);
    // The shortcut keys users expect; true when pMsg was one of them and has been run.
    BOOL RunShortcut(const MSG& msg);
    // The prefix of the search engine in use.
    CString SearchPrefix() const;
    // Tracks a popup menu from the menu resource at (x, y) on the screen; the chosen id or 0.
    UINT TrackMenuResource(UINT nMenu, int x, int y);
    // The closed tabs' windows go once the messages about them are done.
    void ScheduleTabRelease();

    bool m_bReleasePosted = false;
};
