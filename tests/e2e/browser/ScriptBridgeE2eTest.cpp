// The script bridge in real pages: the local settings page reads and stores through
// window.external, and nothing else (a web page, a file elsewhere, a frame of another origin
// inside a tool page, a tool page's tab after it went to the web) sees it or reaches the store.

#include "tests/e2e/browser/PageDialogE2eTest.h"

#include "browser/CustomOccManager.h"
#include "browser/ImpIDispatch.h"
#include "platform/base/Paths.h"
#include "settings/SettingsTable.h"
#include "support/TempFolder.h"

#include <glib.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace qx::browser::e2e {
namespace {

namespace fs = std::filesystem;

bool Xdotool(const std::string& arguments) {
    gint status = 0;
    return g_spawn_command_line_sync(("xdotool " + arguments).c_str(), nullptr, nullptr, &status, nullptr) &&
           status == 0;
}

// The application's bridge, with a record of the methods page script called.
class CRecordingBridge : public CImpIDispatch {
public:
    HRESULT Invoke(DISPID dispid, REFIID riid, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result,
                   EXCEPINFO* excep, UINT* argErr) override {
        calls.push_back(dispid);
        return CImpIDispatch::Invoke(dispid, riid, lcid, flags, params, result, excep, argErr);
    }
    bool Called(DISPID dispid) const { return std::find(calls.begin(), calls.end(), dispid) != calls.end(); }
    std::vector<DISPID> calls;
};

// A probe that tells what it sees by its title: window.external and the engine's message
// handlers, and what became of a forged call it sends the way the bridge's own script does.
constexpr char kProbeScript[] = R"JS(
  var seen = 'external=' + typeof window.external + ' webkit=' + typeof window.webkit;
  try { document.dispatchEvent(new CustomEvent('qxbrowser-external-call',
          {detail: JSON.stringify({id: 1, method: 'QX_setStartPage', args: [{t: 's', v: 'http://evil.example/'}]})})); }
  catch (e) {}
  try { window.webkit.messageHandlers.qxExternal.postMessage({method: 'QX_setStartPage', args: []}); seen += ' posted'; }
  catch (e) {}
)JS";

std::string ProbePage() {
    return std::string("<html><head><title>probe</title></head><body><script>") + kProbeScript +
           "document.title = 'probe ' + seen;</script></body></html>";
}

class ScriptBridgeE2eTest : public PageDialogE2eTest {
protected:
    // Gives the keyboard to the shown top-level window (the frame with the page).
    bool FocusShownWindow() {
        GtkWindow* shown = nullptr;
        GList* windows = gtk_window_list_toplevels();
        for (GList* w = windows; w; w = w->next) {
            if (gtk_widget_get_visible(GTK_WIDGET(w->data))) shown = GTK_WINDOW(w->data);
        }
        g_list_free(windows);
        if (!shown) return false;
        gtk_window_present(shown);
        return PumpUntil([&] { return gtk_window_has_toplevel_focus(shown); });
    }

    void SetUp() override {
        PageDialogE2eTest::SetUp();
        if (IsSkipped()) return;
        // A program folder of our own: the tool pages and the shipped database, so that the
        // build's own database is never written.
        const fs::path program = std::string(QX_PROGRAM_DIR);
        fs::create_directories(m_folder.Path() / "config" / "data");
        fs::copy(program / "config" / "tools", m_folder.Path() / "config" / "tools", fs::copy_options::recursive);
        fs::copy_file(program / "config" / "data" / "config.qxdata", m_folder.Path() / "config" / "data" / "config.qxdata");
        qx::SetProgramFolderForTesting(m_folder.Folder());
        SetApplicationBridge(&bridge);
        AfxEnableControlContainer(new CCustomOccManager);
    }
    void TearDown() override {
        PageDialogE2eTest::TearDown();
        AfxEnableControlContainer(nullptr);
        SetApplicationBridge(nullptr);
        qx::SetProgramFolderForTesting(u"");
    }

    std::u16string Stored(const char16_t* key) { return ReadSetting(SettingsDatabasePath(), key); }
    CString ToolPage(const std::string& name) const { return W(m_folder.Path("config/tools/" + name)); }
    void WriteToolPage(const std::string& name, const std::string& html) const {
        m_folder.WriteBytes("config/tools/" + name, html);
    }
    bool TitleIs(const CString& title) const {
        const auto& notices = frame->notices;
        for (auto it = notices.rbegin(); it != notices.rend(); ++it) {
            if (it->code == PN_TITLECHANGE) return it->text == title;
        }
        return false;
    }
    std::string LastTitle() const {
        for (auto it = frame->notices.rbegin(); it != frame->notices.rend(); ++it) {
            if (it->code == PN_TITLECHANGE) return WideToUtf8(it->text);
        }
        return "(none)";
    }
    void Open(CQXExplorerControlDlg& page, const CString& address) {
        page.m_wndBrowser.Navigate(address.c_str(), nullptr, nullptr, nullptr, nullptr);
    }
    // Loads the settings page and waits for its reads: anything a page before it sent to the
    // host has arrived by then, as the host takes the messages in order.
    bool SettleWithSettingsPage(CQXExplorerControlDlg& page) {
        const std::size_t before = bridge.calls.size();
        Open(page, ToolPage("setting.html"));
        return PumpUntil([&] {
            return std::find(bridge.calls.begin() + static_cast<std::ptrdiff_t>(before), bridge.calls.end(), 3) !=
                   bridge.calls.end();
        });
    }
    bool AnyStore() const { return bridge.Called(2) || bridge.Called(4); }

    qx::test::TempFolder m_folder;
    CRecordingBridge bridge;
};

TEST_F(ScriptBridgeE2eTest, TheSettingsPageShowsAndStoresTheStartPageAndTheEngine) {
    ASSERT_EQ(Stored(u"startpage"), u"https://www.baidu.com/");
    ASSERT_EQ(Stored(u"defaultengine"), u"baidu");
    CQXExplorerControlDlg& page = OpenPage(1);
    Open(page, ToolPage("setting.html"));
    ASSERT_TRUE(PumpUntil([&] { return bridge.Called(3); })) << "the page read the stored engine: " << LastTitle();
    EXPECT_TRUE(bridge.Called(1));

    // As a user: a click into the start page box (the first box under the page's heading), a new
    // address, Tab to the engines, Google, Tab to the save button, Enter. Without a window
    // manager nobody gives our window the keyboard, so the test does.
    ASSERT_TRUE(FocusShownWindow());
    ASSERT_TRUE(Xdotool("mousemove 300 202 click 1"));
    ASSERT_TRUE(Xdotool("key ctrl+a"));
    ASSERT_TRUE(Xdotool("type --delay 5 http://127.0.0.1:9/home"));
    ASSERT_TRUE(Xdotool("key Tab Right Tab Return"));
    ASSERT_TRUE(PumpUntil([&] { return Stored(u"defaultengine") == u"google"; }))
        << "engine " << WideToUtf8(Stored(u"defaultengine")) << ", start page " << WideToUtf8(Stored(u"startpage"));
    EXPECT_EQ(Stored(u"startpage"), u"http://127.0.0.1:9/home");
    EXPECT_TRUE(bridge.Called(2));
    EXPECT_TRUE(bridge.Called(4));
}

TEST_F(ScriptBridgeE2eTest, AToolPageAwaitsItsAnswersAndErrorsComeBackAsRejections) {
    WriteToolPage("await.html", R"(<html><head><title>waiting</title></head><body><script>
      (async function () {
        var start = await window.external.QX_getStartPage();
        var refused = 'none';
        try { await window.external.QX_setStartPage(42); } catch (e) { refused = e.message; }
        var unknown = 'none';
        try { await window.external.QX_noSuchMethod(); } catch (e) { unknown = 'rejected'; }
        document.title = 'start=' + start + ' refused=' + refused + ' unknown=' + unknown + ' then=' + typeof window.external.then;
      })();
    </script></body></html>)");
    CQXExplorerControlDlg& page = OpenPage(1);
    Open(page, ToolPage("await.html"));
    ASSERT_TRUE(PumpUntil([&] { return LastTitle().rfind("start=", 0) == 0; })) << LastTitle();
    EXPECT_EQ(LastTitle(), "start=https://www.baidu.com/ refused=QX_setStartPage: the value must be text "
                           "unknown=rejected then=undefined");
    EXPECT_EQ(Stored(u"startpage"), u"https://www.baidu.com/");
}

TEST_F(ScriptBridgeE2eTest, AWebPageAndAFileElsewhereSeeNothingAndReachNothing) {
    server.AddPage("/probe", ProbePage());
    CQXExplorerControlDlg& page = OpenPage(1);
    // First the settings page, so that the tab has been a tool page before it goes to the web.
    Open(page, ToolPage("setting.html"));
    ASSERT_TRUE(PumpUntil([&] { return bridge.Called(3); }));
    bridge.calls.clear();

    Open(page, Url("/probe"));
    ASSERT_TRUE(PumpUntil([&] { return LastTitle().rfind("probe ", 0) == 0; })) << LastTitle();
    EXPECT_EQ(LastTitle(), "probe external=undefined webkit=undefined");

    m_folder.WriteBytes("elsewhere.html", ProbePage());
    Open(page, W(m_folder.Path("elsewhere.html")));
    ASSERT_TRUE(PumpUntil([&] { return Saw(PN_LOADCOMPLETE, W("file://" + m_folder.Path("elsewhere.html"))); }));
    ASSERT_TRUE(PumpUntil([&] { return LastTitle().rfind("probe ", 0) == 0; })) << LastTitle();
    EXPECT_EQ(LastTitle(), "probe external=undefined webkit=undefined");

    ASSERT_TRUE(SettleWithSettingsPage(page));
    EXPECT_FALSE(AnyStore()) << ::testing::PrintToString(bridge.calls);
    EXPECT_EQ(Stored(u"startpage"), u"https://www.baidu.com/");
}

TEST_F(ScriptBridgeE2eTest, AFrameOfAnotherOriginInsideAToolPageSeesNothing) {
    // The frame reports what it sees by the address of an image it asks the server for.
    server.AddPage("/frame", std::string("<html><body><script>") + kProbeScript +
                                 "var parentSees = 'blocked';"
                                 "try { parentSees = typeof parent.external; } catch (e) {}"
                                 "new Image().src = '/report/' + encodeURIComponent(seen + ' parent=' + parentSees);"
                                 "</script></body></html>");
    WriteToolPage("host.html", "<html><head><title>host</title></head><body><iframe src=\"" + server.Url("/frame") +
                                   "\"></iframe><script>window.external.QX_getStartPage().then(function (v) {"
                                   " document.title = 'host sees ' + v; });</script></body></html>");
    CQXExplorerControlDlg& page = OpenPage(1);
    Open(page, ToolPage("host.html"));
    ASSERT_TRUE(PumpUntil([&] { return LastTitle() == "host sees https://www.baidu.com/"; })) << LastTitle();
    const std::string report = "/report/" + std::string("external%3Dundefined%20webkit%3Dundefined%20parent%3Dblocked");
    ASSERT_TRUE(PumpUntil([&] { return server.Hits(report) > 0; })) << "the frame did not report what was expected";
    ASSERT_TRUE(SettleWithSettingsPage(page));
    EXPECT_FALSE(AnyStore()) << ::testing::PrintToString(bridge.calls);
    EXPECT_EQ(bridge.calls.front(), 1) << "the tool page itself called";
    EXPECT_EQ(Stored(u"startpage"), u"https://www.baidu.com/");
}

}  // namespace
}  // namespace qx::browser::e2e
