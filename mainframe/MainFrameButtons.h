#pragma once
// The main window's image buttons in one table: member, control id, skin element and whether
// the layout places it. In the order the layout queues them, so later ones rise above earlier
// ones; the favorites and notepad buttons come last and have no place in the chrome.

#include "mainframe/QXMainFrame.h"
#include "res/ResourceIds.h"

struct MainFrameButton {
    CQXPngButton CQXMainFrame::*pButton;
    UINT nID;
    const char16_t* pszElement;
    bool bPlaced;
};

inline constexpr MainFrameButton kMainFrameButtons[] = {
    {&CQXMainFrame::m_btnClose, IDC_BTN_CLOSE, u"BTN_TITLE_CLOSE", true},
    {&CQXMainFrame::m_btnMax, IDC_BTN_MAX, u"BTN_TITLE_MAX", true},
    {&CQXMainFrame::m_btnMin, IDC_BTN_MIN, u"BTN_TITLE_MIN", true},
    {&CQXMainFrame::m_btnTasks, IDC_BTN_TASK_ICO, u"BTN_TASK_ICO", true},
    {&CQXMainFrame::m_btnContacts, IDC_BTN_CONTACTS_ICO, u"BTN_CONTACTS_ICO", true},
    {&CQXMainFrame::m_btnBack, IDC_BTN_BACK, u"BTN_BACK", true},
    {&CQXMainFrame::m_btnForward, IDC_BTN_FORWARD, u"BTN_FORWARD", true},
    {&CQXMainFrame::m_btnStop, IDC_BTN_STOP, u"BTN_STOP", true},
    {&CQXMainFrame::m_btnRefresh, IDC_BTN_REFRESH, u"BTN_REFRESH", true},
    {&CQXMainFrame::m_btnHome, IDC_BTN_HOME, u"BTN_HOME", true},
    {&CQXMainFrame::m_btnSetting, IDC_BTN_SETTING, u"BTN_SETTING", true},
    {&CQXMainFrame::m_btnPageIcon, IDC_BTN_PAGE_ICO, u"ADDRESS_PAGE_ICO", true},
    {&CQXMainFrame::m_btnSearchIcon, IDC_BTN_SEARCH_ICO, u"SEARCH_PAGE_ICO", true},
    {&CQXMainFrame::m_btnAddressGo, IDC_BTN_ADDRESS_GO, u"ADDRESS_PAGE_GOTO", true},
    {&CQXMainFrame::m_btnSearchGo, IDC_BTN_SEARCH_GO, u"SEARCH_PAGE_GOTO", true},
    {&CQXMainFrame::m_btnNotepad, IDC_BTN_NOTEPAD_ICO, u"BTN_NOTEPAD_ICO", false},
    {&CQXMainFrame::m_btnFavorites, IDC_BTN_FAVORITES_ICO, u"BTN_FAVORITES_ICO", false},
};
