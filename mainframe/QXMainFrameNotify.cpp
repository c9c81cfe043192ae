// How the main window follows its pages: the notifications each page dialog sends (status line,
// title, address box, tab titles, new windows) and the timer that reads the mailbox.

#include <cstdint>

#include "browser/QXExplorerControlDlg.h"
#include "mainframe/QXMainFrame.h"
#include "platform/base/Strings.h"

namespace {

// The before-navigate line; the body's address is shown as eight hexadecimal digits.
constexpr const char16_t* kBeforeNavigateFormat = u" URL=\"%s\", frame=\"%s\", post_data=[0x%08X,%d bytes], headers=\"%s\"";

const NMPAGEEVENT& Event(NMHDR* pNMHDR) { return *reinterpret_cast<NMPAGEEVENT*>(pNMHDR); }

}  // namespace

bool CQXMainFrame::IsFromCurrentTab(const NMPAGEEVENT& event) const {
    return m_pTabCtrl && m_pTabCtrl->m_pCurrentTab && event.nTabId == m_pTabCtrl->m_pCurrentTab->m_nId;
}

void CQXMainFrame::ShowCurrentAddress() {
    CQXExplorerControl* pBrowser = CurrentBrowser();
    if (!pBrowser) return;
    const CString strUrl = pBrowser->get_LocationURL();
    if (strUrl != m_editAddress.GetWindowText()) m_editAddress.SetWindowText(strUrl);
}

void CQXMainFrame::OnBeforeNavigate(NMHDR* pNMHDR, LRESULT*) {
    const NMPAGEEVENT& event = Event(pNMHDR);
    // While the current page still loads, the address box keeps what the user may be typing.
    if (IsFromCurrentTab(event)) {
        if (CQXExplorerControl* pBrowser = CurrentBrowser(); pBrowser && !pBrowser->get_Busy()) ShowCurrentAddress();
    }
    const auto nBody = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(event.pPostData));
    m_editStatus.SetWindowText(qx::FormatWide(kBeforeNavigateFormat, event.strUrl, event.strFrame, nBody,
                                              event.nPostDataSize, event.strHeaders));
}

void CQXMainFrame::OnDocumentComplete(NMHDR* pNMHDR, LRESULT*) {
    m_editStatus.SetWindowText(CString(u"加载完成：") + Event(pNMHDR).strUrl);
}

void CQXMainFrame::OnDownloadBegin(NMHDR*, LRESULT*) { m_editStatus.SetWindowText(u"开始加载"); }

void CQXMainFrame::OnLoadComplete(NMHDR*, LRESULT*) { m_editStatus.SetWindowText(u"加载完成"); }

void CQXMainFrame::OnProgressChange(NMHDR* pNMHDR, LRESULT*) {
    const NMPAGEEVENT& event = Event(pNMHDR);
    try {
        m_editStatus.SetWindowText(qx::FormatWide(u"OnProgressChange: %d/%d ", event.nProgress, event.nProgressMax));
    } catch (const std::bad_alloc&) {
        // The status line stays as it was.
    }
}

void CQXMainFrame::OnStatusTextChange(NMHDR* pNMHDR, LRESULT*) {
    const CString& strText = Event(pNMHDR).strText;
    m_editStatus.SetWindowText(strText.empty() ? CString() : CString(u"状态: \"") + strText);
}

void CQXMainFrame::OnTitleChange(NMHDR* pNMHDR, LRESULT*) {
    const NMPAGEEVENT& event = Event(pNMHDR);
    if (IsFromCurrentTab(event)) {
        ApplyTitle(m_strTitle, event.strText);
        ShowCurrentAddress();
        if (CQXTabTitleButton* pTitle = m_pTabCtrl->m_pCurrentTab->m_pTitleButton.get()) {
            pTitle->m_strTitle = event.strText;
            m_pTabCtrl->m_pCurrentTab->RepaintTitle();
        }
    }
    m_editStatus.SetWindowText(CString(u"标题：") + event.strText);
}

void CQXMainFrame::OnNewWindow(NMHDR* pNMHDR, LRESULT*) {
    const NMPAGEEVENT& event = Event(pNMHDR);
    OpenNewTab();
    // The browser loads the new window's content into the new tab's page.
    if (CQXExplorerControl* pBrowser = CurrentBrowser(); pBrowser && event.ppDisp) *event.ppDisp = pBrowser->get_Application();
}

void CQXMainFrame::OnNewWindowWithAddress(NMHDR* pNMHDR, LRESULT*) {
    const NMPAGEEVENT& event = Event(pNMHDR);
    OpenNewTab();
    Quietly([&] { NavigateCurrent(event.strUrl); });
    if (CQXExplorerControl* pBrowser = CurrentBrowser(); pBrowser && event.ppDisp) *event.ppDisp = pBrowser->get_Application();
    // The new tab shows the address; the browser opens no window of its own.
    if (event.pbCancel) *event.pbCancel = 1;
}

LRESULT CQXMainFrame::OnSetMailbox(WPARAM, LPARAM) {
    const LRESULT result = Default();
    SetTimer(kTimerId, kTimerPeriodMs);
    return result;
}

void CQXMainFrame::OnTimer(UINT_PTR) {
    // One text is acted on once: until the mailbox is written again, the next ticks could do
    // nothing, so the timer rests until then (OnSetMailbox arms it again).
    KillTimer(kTimerId);
    CString strMailbox = GetWindowText();
    if (strMailbox.empty()) return;
    static constexpr std::u16string_view kShowClose = u"ShowCloseBtn";
    for (size_t at = strMailbox.find(kShowClose); at != CString::npos; at = strMailbox.find(kShowClose, at)) {
        strMailbox.erase(at, kShowClose.size());
    }
    const int n = qx::WideToLong(strMailbox);
    if (n <= 0 || n == m_nCloseBtnTab) return;
    if (CQXTabPage* pOld = m_pTabCtrl->FindTab(m_nCloseBtnTab); pOld && pOld->m_pTitleButton) {
        pOld->m_pTitleButton->m_bCloseHot = false;
    }
    if (CQXTabPage* pNew = m_pTabCtrl->FindTab(n); pNew && pNew->m_pTitleButton) pNew->m_pTitleButton->m_bCloseHot = true;
    m_nCloseBtnTab = n;
}
