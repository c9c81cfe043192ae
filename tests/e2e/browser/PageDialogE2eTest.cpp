/*
 * Builds and tears down a page dialog inside a real GTK window for each test. SetUp prepares the
 * display, then the backend, the window system scope, the resources, the web engines and a
 * recording frame, in that order; TearDown undoes them in reverse after the pages. OpenPage makes
 * page dialogs as children of that frame and keeps them in pages. PumpUntil drives both message
 * queues while waiting, and Find searches the notices the frame recorded.
 */
#include "tests/e2e/browser/PageDialogE2eTest.h"

#include "platform/backend/gtk/CreateGtkBackend.h"
#include "platform/win/WinApi.h"
#include "res/Resources.h"
#include "tests/e2e/support/GtkTestDisplay.h"
#include "tests/e2e/support/WaitUntil.h"

#include <chrono>

namespace qx::browser::e2e {

void PageDialogE2eTest::SetUp() {
    // An empty reason means the display is ready; any other text is why the test is skipped.
    const std::string why = qx::e2e::PrepareGtkDisplay();
    if (!why.empty()) GTEST_SKIP() << why;
    ASSERT_TRUE(server.IsListening());
    int argc = 0;
    char** argv = nullptr;
    // The backend gets no command-line arguments: a count of zero and a null list.
    backend = qx::backend::CreateGtkBackend(argc, argv);
    ASSERT_NE(backend, nullptr);
    scope = std::make_unique<qx::win::WindowSystemScope>(*backend);
    qx::res::RegisterResources();
    engines = std::make_unique<qx::backend::gtk::GtkWebEngines>(static_cast<qx::backend::gtk::GtkBackend&>(*backend));
    frame = std::make_unique<test::CRecordingFrame>();
    ASSERT_TRUE(frame->CreateIndirect(test::kFrameTemplate, nullptr));
    ASSERT_TRUE(PumpUntil([&] { return ::IsWindowVisible(frame->m_hWnd); }));
}

void PageDialogE2eTest::TearDown() {
    // Pages go first, then the frame they were created in. Messages posted by their destruction
    // are pumped while the window system scope still exists, and only then do engines, scope and
    // backend go.
    pages.clear();
    frame.reset();
    if (scope) qx::win::PumpPendingMessages();
    engines.reset();
    scope.reset();
    backend.reset();
    qx::e2e::DrainMainContext();
}

CQXExplorerControlDlg& PageDialogE2eTest::OpenPage(int tabId) {
    auto page = std::make_unique<CQXExplorerControlDlg>();
    page->m_nNotifyId = IDC_PAGE_AREA;
    EXPECT_TRUE(page->Create(CQXExplorerControlDlg::IDD, frame.get()));
    page->ShowWindow(SW_SHOW);
    page->m_wndBrowser.put_Silent(TRUE);
    page->m_nTabId = tabId;
    RECT client;
    frame->GetClientRect(&client);
    page->MoveWindow(&client);
    pages.push_back(std::move(page));
    return *pages.back();
}

bool PageDialogE2eTest::PumpUntil(const std::function<bool()>& predicate, std::chrono::milliseconds timeout) {
    return qx::e2e::WaitUntil(
        [&] {
            qx::win::PumpPendingMessages();
            return predicate();
        },
        timeout);
}

int PageDialogE2eTest::Find(UINT code, const CString* url, int from) const {
    const auto& notices = frame->notices;
    // A negative from is clamped to 0, so a search that continues from an earlier match plus one
    // never reads before the list.
    for (int i = std::max(from, 0); i < static_cast<int>(notices.size()); ++i) {
        if (notices[i].code == code && (!url || notices[i].url == *url)) return i;
    }
    return -1;
}

}  // namespace qx::browser::e2e
