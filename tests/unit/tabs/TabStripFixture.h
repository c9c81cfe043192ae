#pragma once
// The tab strip on the headless window system: a parent window standing in for the main window,
// the strip with the worked example's records (a 600 wide tab bar, a 30 wide add button, tabs at
// most 180 wide and 30 high at y 78), and tabs with real page dialogs on scripted engines.

#include <gtest/gtest.h>

#include <memory>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/headless/web/ManualWebClock.h"
#include "platform/backend/headless/web/ScriptedWebEngines.h"
#include "platform/win/WinApi.h"
#include "res/Resources.h"
#include "system/browser/RecordingFrame.h"
#include "tabs/QXTabCtrl.h"

namespace qx::tabs::test {

// The container rectangle: the main window's window rectangle on the screen.
inline constexpr RECT kContainer{100, 50, 900, 650};

class TabStripFixture : public ::testing::Test {
protected:
    TabStripFixture() {
        res::RegisterResources();
        frame.CreateIndirect(browser::test::kFrameTemplate, nullptr);
        g_nNextTabId = 1;
        strip.m_pTabBarArea = Area(u"bar.png,3,74,600,34,L");
        strip.m_pContentArea = Area(u"content.png,40,108,40-1,108-24,L");
        strip.m_pAddModel = Button(u"add.png,0,80,30,26,L");
        strip.m_pTabModel = Button(u"tab.png,3,78,180,30,L");
        strip.m_pCloseModel = Button(u"close.png,20,7,12,12,R");
        strip.m_pIconModel = Button(u"icon.png,6,5,16,16,L");
        strip.CreateAddButton(&frame);
        strip.m_pAddButton->SetLocation(*strip.m_pAddModel);
    }

    static std::unique_ptr<CQXAreaLocationModel> Area(const char16_t* value) {
        auto area = std::make_unique<CQXAreaLocationModel>();
        area->ParseValue(value);
        return area;
    }
    static std::unique_ptr<CQXButtonLocationModel> Button(const char16_t* value) {
        auto button = std::make_unique<CQXButtonLocationModel>();
        button->ParseValue(value);
        return button;
    }

    // A tab built as the main window's new tab builds it, added to the strip; its number.
    int Open() {
        auto tab = std::make_unique<CQXTabPage>();
        EXPECT_TRUE(tab->CreateButtons(&frame, strip));
        tab->m_pPage = std::make_unique<CQXExplorerControlDlg>();
        tab->m_pPage->m_nNotifyId = IDC_PAGE_AREA;
        EXPECT_TRUE(tab->m_pPage->Create(CQXExplorerControlDlg::IDD, &frame));
        tab->m_pPage->ShowWindow(SW_SHOW);
        strip.SetContainer(kContainer);
        strip.AddTab(std::move(tab));
        return strip.m_pCurrentTab->m_nId;
    }

    int Current() const { return strip.m_pCurrentTab ? strip.m_pCurrentTab->m_nId : 0; }

    static RECT RectIn(HWND parent, HWND hwnd) {
        RECT rc{};
        ::GetWindowRect(hwnd, &rc);
        POINT origin{0, 0};
        ::ClientToScreen(parent, &origin);
        return {rc.left - origin.x, rc.top - origin.y, rc.right - origin.x, rc.bottom - origin.y};
    }
    RECT TitleRect(int nId) const { return RectIn(frame.m_hWnd, strip.FindTab(nId)->m_pTitleButton->m_hWnd); }
    RECT CloseRect(int nId) const { return RectIn(frame.m_hWnd, strip.FindTab(nId)->m_pCloseButton->m_hWnd); }
    RECT PageRect(int nId) const { return RectIn(frame.m_hWnd, strip.FindTab(nId)->m_pPage->m_hWnd); }
    RECT AddRect() const { return RectIn(frame.m_hWnd, strip.m_pAddButton->m_hWnd); }
    static bool Visible(CWnd* pWnd) { return ::IsWindowVisible(pWnd->m_hWnd) != FALSE; }

    qx::backend::HeadlessBackend backend;
    qx::win::WindowSystemScope scope{backend};
    qx::web::ScriptedWeb web;
    qx::web::ManualWebClock clock;
    qx::web::ScriptedWebEngines engines{web, clock};
    browser::test::CRecordingFrame frame;
    // Goes before the frame and the engines.
    CQXTabCtrl strip;
};

}  // namespace qx::tabs::test
