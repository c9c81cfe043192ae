/*
 * Sets up and tears down a whole-program test around a temporary program folder, and gives the
 * steps their ways to reach the running program. SetUp makes the folder, points the program at it,
 * clears the cached readers and writes config.ini naming the test skin, which it also writes; it
 * then builds the headless backend. Run hands the backend, the scripted web and the engines
 * pointer to the headless application. The free helpers walk from the application's main window to
 * the background dialog and then to the main frame; each yields null as soon as a link is missing.
 */
#include "system/BrowserTest.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/RunApplication.h"
#include "browser/QXExplorerControlDlg.h"
#include "platform/base/Paths.h"
#include "platform/base/Strings.h"
#include "platform/win/Composition.h"
#include "platform/win/WinApi.h"
#include "skin/ConfigFile.h"
#include "skin/ProfileFile.h"
#include "skin/SkinFile.h"

namespace qx::systest {
namespace {

void ResetReaders() {
    CConfigFile::ResetForTesting();
    CSkinFile::ResetForTesting();
    ResetCurrentProfileFileForTesting();
}

}  // namespace

void BrowserTest::SetUp() {
    // mkdtemp replaces the XXXXXX in place, so the pattern has to be a writable array; afterwards
    // it holds the new folder's name.
    char pattern[] = "/tmp/qx-system-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    // The trailing separator lets WriteConfig, WriteSkin and the tests join file names by plain
    // concatenation.
    m_folder = std::string(pattern) + "/";
    qx::SetProgramFolderForTesting(qx::Utf8ToWide(m_folder));
    // Cleared after the folder changes, so no config or skin read from another test's folder stays
    // cached.
    ResetReaders();
    WriteConfig("[skin]\r\npath=skin\\Default\\\r\n");
    WriteSkin("skin/Default/");
    // Every program starts numbering its tabs at 1.
    g_nNextTabId = 1;
    // A test may replace this backend with UseWorkArea, but only before it adds steps, because
    // steps already added belong to the backend being dropped.
    UseWorkArea(kWorkArea);
}

void BrowserTest::TearDown() {
    qx::win::RestoreNamedFunctions();
    ResetReaders();
    qx::SetProgramFolderForTesting(u"");
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing in TearDown; anything left over
    // simply stays on disk.
    std::filesystem::remove_all(m_folder, ec);
}

void BrowserTest::UseWorkArea(RECT workArea, RECT screen) {
    backend::HeadlessOptions options;
    options.screen = screen;
    options.workArea = workArea;
    m_backend = std::make_unique<backend::HeadlessBackend>(options);
}

void BrowserTest::WriteConfig(const std::string& text) const { std::ofstream(m_folder + "config.ini") << text; }

std::string BrowserTest::ReadConfig() const {
    std::ifstream in(m_folder + "config.ini", std::ios::binary);
    // Read in binary mode, so the "\r\n" line ends come back exactly as the program wrote them.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void BrowserTest::WriteSkin(const std::string& relativeFolder, const TestSkinOptions& options) const {
    WriteTestSkin(m_folder + relativeFolder, options);
}

// The engines pointer is passed by address so the run can fill it in, which EngineOfTab then
// reads.
int BrowserTest::Run() { return app::RunHeadlessApplication(*m_backend, m_web, &m_pEngines); }

web::ScriptedWebEngine* BrowserTest::EngineOfTab(int nTabId) const {
    CQXMainFrame* pFrame = MainFrame();
    CQXTabPage* pTab = pFrame && pFrame->m_pTabCtrl ? pFrame->m_pTabCtrl->FindTab(nTabId) : nullptr;
    // Null when no window pair exists, when no tab has this id, or when the tab has no page.
    if (!pTab || !pTab->m_pPage || !m_pEngines) return nullptr;
    return m_pEngines->EngineOf(pTab->m_pPage->m_wndBrowser.GetSafeHwnd());
}

RunningBackgroundWnd* Owner() { return dynamic_cast<RunningBackgroundWnd*>(AfxGetMainWnd()); }

CQXBrowserBackgroundDlg* Background() {
    RunningBackgroundWnd* pOwner = Owner();
    return pOwner ? pOwner->m_pBackground.get() : nullptr;
}

CQXMainFrame* MainFrame() {
    CQXBrowserBackgroundDlg* pBackground = Background();
    return pBackground ? pBackground->m_pMainFrame.get() : nullptr;
}

RECT WindowRect(CWnd* pWnd) {
    RECT rc{};
    if (pWnd) ::GetWindowRect(pWnd->GetSafeHwnd(), &rc);
    return rc;
}

std::uint32_t SkinPixel(int x, int y) {
    CQXBrowserBackgroundDlg* pBackground = Background();
    // With no window there is no image and the result is 0, a value no opaque skin colour can
    // take.
    const gfx::SurfacePtr image = pBackground ? win::ComposeWindowImage(pBackground->GetSafeHwnd()) : nullptr;
    return image ? image->Pixel(x, y) : 0;
}

std::uint32_t ScreenPixel(int x, int y) { return win::ComposeScreenImage()->Pixel(x, y); }

void KeepSkinImageOnFailure(const std::string& name) {
    CQXBrowserBackgroundDlg* pBackground = Background();
    // Only a failed test with a background window still open leaves an image, written under the
    // QX_SYSTEM_TEST_OUTPUT folder.
    if (!::testing::Test::HasFailure() || !pBackground) return;
    win::SaveWindowImage(pBackground->GetSafeHwnd(), std::string(QX_SYSTEM_TEST_OUTPUT) + "/" + name + ".actual.png");
}

}  // namespace qx::systest
