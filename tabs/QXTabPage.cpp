/*
 * Owns one tab's three buttons and page, builds the buttons against the strip's shared records and
 * image cache, and keeps their tab numbers and selected flag in step.
 */
#include "tabs/QXTabPage.h"

#include "res/ResourceIds.h"
#include "tabs/QXTabCtrl.h"

IMPLEMENT_DYNAMIC(CQXTabPage, CWnd)

CQXTabPage::CQXTabPage() = default;

CQXTabPage::~CQXTabPage() {
    // The resets run page, close, title, icon; left to reverse declaration order the icon button
    // would go second.
    m_pPage.reset();
    m_pCloseButton.reset();
    m_pTitleButton.reset();
    m_pIconButton.reset();
}

BOOL CQXTabPage::CreateButtons(CWnd* pParent, CQXTabCtrl& strip) {
    m_pIconButton = std::make_unique<CQXTabIcoButton>();
    m_pTitleButton = std::make_unique<CQXTabTitleButton>();
    m_pCloseButton = std::make_unique<CQXTabCloseButton>();
    // Non-owning pointers into the strip: the strip must outlive the tab.
    m_pTitleButton->m_pIconModel = strip.m_pIconModel.get();
    m_pTitleButton->m_pCloseModel = strip.m_pCloseModel.get();
    m_pTitleButton->m_pImages = &strip.m_tabImages;
    // Stops at the first failed creation; buttons already made are kept and freed with the tab.
    return m_pIconButton->CreateTabButton(u"btnIco", IDC_TAB_ICO, pParent, strip.m_pIconModel->m_strImage) &&
           m_pTitleButton->CreateTabButton(u"btnTitle", IDC_TAB_TITLE, pParent, strip.m_pTabModel->m_strImage) &&
           m_pCloseButton->CreateTabButton(u"btnClose", IDC_TAB_CLOSE, pParent, strip.m_pCloseModel->m_strImage);
}

void CQXTabPage::SetNumber(int n) {
    m_nId = n;
    // Buttons not yet created are skipped, so CreateButtons must come before AddTab's SetNumber
    // for them to carry the number.
    for (CQXTabButton* pButton : {static_cast<CQXTabButton*>(m_pTitleButton.get()),
                                  static_cast<CQXTabButton*>(m_pCloseButton.get()),
                                  static_cast<CQXTabButton*>(m_pIconButton.get())}) {
        if (pButton) pButton->m_nTabId = n;
    }
}

void CQXTabPage::HideWindows() {
    for (CWnd* pWnd : {static_cast<CWnd*>(m_pCloseButton.get()), static_cast<CWnd*>(m_pTitleButton.get()),
                       static_cast<CWnd*>(m_pPage.get()), static_cast<CWnd*>(m_pIconButton.get())}) {
        if (pWnd) pWnd->ShowWindow(SW_HIDE);
    }
}

void CQXTabPage::RepaintTitle() {
    // A tab left out of the strip stays hidden.
    if (!m_pTitleButton || m_bScrolledOut) return;
    m_pTitleButton->ShowWindow(SW_HIDE);
    m_pTitleButton->ShowWindow(SW_SHOW);
}

void CQXTabPage::SetSelected(bool bSelected) {
    if (m_pTitleButton) m_pTitleButton->m_bSelected = bSelected;
}
