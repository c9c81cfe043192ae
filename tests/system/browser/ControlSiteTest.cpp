// The control-site factory asking up the window chain, and the page dialog's answer: a site that
// gives the local tool pages, and nothing else, the application's script bridge.

#include "BrowserHostTest.h"

#include "browser/CustomOccManager.h"
#include "browser/ImpIDispatch.h"
#include "browser/QXScriptSite.h"
#include "platform/base/Paths.h"
#include "platform/webcontrol/WebBrowserControl.h"
#include "settings/QXSqlDatabase.h"
#include "settings/SettingsTable.h"
#include "support/ScratchSettings.h"

#include <filesystem>
#include <optional>

namespace qx::browser::test {
namespace {

using qx::web::ScriptCallResult;
using qx::web::ScriptValue;

// The message ID is registered by name when the program starts. The same name gives the same ID
// inside the process, which is how the responders and the factory meet.
const UINT kSiteMsg = ::RegisterWindowMessageW(kCustomControlSiteMsgName);

// A window of the chain: records who was asked and answers as the test says.
class CResponder : public CWnd {
public:
    // m_log is a reference. The fixture declares log before the responders, so it is built before
    // them and destroyed after them.
    CResponder(std::vector<std::string>& log, std::string name) : m_log(log), m_name(std::move(name)) {}
    // This is the value OnSiteRequest returns to the factory. A non-zero answer stops the walk up
    // the chain.
    LRESULT m_answer = 0;
    bool m_fillSite = false;

protected:
    // Each request is logged by name; a wParam other than 1 is added to the entry, so the expected
    // logs also check that wParam is 1. With m_fillSite set, the responder creates a new site on
    // the request's container and puts it in request->site.
    LRESULT OnSiteRequest(WPARAM wParam, LPARAM lParam) {
        m_log.push_back(m_name + (wParam == 1 ? "" : " (wParam " + std::to_string(wParam) + ")"));
        auto* request = reinterpret_cast<ControlSiteRequest*>(lParam);
        if (m_fillSite) request->site = new COleControlSite(request->container);
        return m_answer;
    }
    DECLARE_MESSAGE_MAP()

private:
    std::vector<std::string>& m_log;
    std::string m_name;
};

BEGIN_MESSAGE_MAP(CResponder, CWnd)
    ON_REGISTERED_MESSAGE(kSiteMsg, &CResponder::OnSiteRequest)
END_MESSAGE_MAP()

class ControlSiteFactoryTest : public ::testing::Test {
protected:
    // The windows are created top first, because each child needs its parent's handle: top is a
    // popup, middle is a child of top, bottom is a child of middle.
    ControlSiteFactoryTest() {
        top.CreateEx(0, nullptr, u"", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr);
        middle.CreateEx(0, nullptr, u"", WS_CHILD, 0, 0, 50, 50, top.m_hWnd, nullptr);
        bottom.CreateEx(0, nullptr, u"", WS_CHILD, 0, 0, 20, 20, middle.m_hWnd, nullptr);
    }

    qx::backend::HeadlessBackend backend;
    // The members are declared in this order so the window-system scope exists before the windows
    // are created in the constructor. They are destroyed in reverse, so the windows go first.
    qx::win::WindowSystemScope scope{backend};
    std::vector<std::string> log;
    CResponder top{log, "top"};
    CResponder middle{log, "middle"};
    CResponder bottom{log, "bottom"};
    // The container belongs to bottom, so each question starts there and goes up through middle to
    // top.
    COleControlContainer container{&bottom};
    CCustomOccManager factory;
};

TEST_F(ControlSiteFactoryTest, AsksUpTheChainUntilAWindowAnswers) {
    struct Case {
        const char* what;
        LRESULT middleAnswer, topAnswer;
        bool middleFills, topFills;
        std::vector<std::string> asked;
        const CResponder* supplier;  // whose site comes back; null for none
    };
    // Read together, the rows give the rule. An answer of zero sends the question on to the
    // parent. A non-zero answer stops the walk. A site comes back only from a window that both
    // answered and filled one; the last row's site is filled with a zero answer and is not used.
    const Case cases[] = {
        {"nobody answers", 0, 0, false, false, {"bottom", "middle", "top"}, nullptr},
        {"the top fills a site", 0, 1, false, true, {"bottom", "middle", "top"}, &top},
        {"the middle answers without a site", 1, 1, false, true, {"bottom", "middle"}, nullptr},
        {"the middle fills a site", 1, 1, true, true, {"bottom", "middle"}, &middle},
        {"a site without an answer is not used", 0, 0, true, false, {"bottom", "middle", "top"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        middle.m_answer = c.middleAnswer;
        middle.m_fillSite = c.middleFills;
        top.m_answer = c.topAnswer;
        top.m_fillSite = c.topFills;
        // The returned site is owned through unique_ptr and freed at the end of each row.
        const std::unique_ptr<COleControlSite> site = factory.CreateSite(&container);
        EXPECT_EQ(log, c.asked);
        EXPECT_EQ(site != nullptr, c.supplier != nullptr);
        if (site) {
            EXPECT_EQ(site->m_pCtrlCont, &container);
        }
    }
    log.clear();
    // With a null container the factory returns null before sending any message.
    EXPECT_EQ(factory.CreateSite(nullptr), nullptr);
    EXPECT_TRUE(log.empty()) << "no container, no question";
}

// The page dialog with the factory installed, a program folder of our own with the settings
// database, and scripted pages at the tool pages' addresses.
class ScriptSiteTest : public BrowserHostTest {
protected:
    void SetUp() override {
        m_settings = std::make_unique<qx::test::ScratchSettings>();
        m_strTools = ToolPagesScope();
        web.AddPage(m_strTools + u"setting.html", Page(u"设置选项"));
        web.AddPage(u"http://127.0.0.1/probe", Page(u"probe"));
        web.AddPage(u"file:///elsewhere/config/tools/setting.html", Page(u"elsewhere"));
        SetApplicationBridge(&bridge);
        AfxEnableControlContainer(new CCustomOccManager);
    }
    // Pages are cleared before the factory and the bridge are taken away, and the settings are
    // dropped last, which is the reverse of SetUp.
    void TearDown() override {
        pages.clear();
        AfxEnableControlContainer(nullptr);
        SetApplicationBridge(nullptr);
        m_settings.reset();
    }

    // Navigate only starts the load. Advancing the clock 400 ms lets its timed steps finish before
    // the test calls into the page.
    void Load(CQXExplorerControlDlg& page, const std::u16string& url) {
        Navigate(page, url.c_str());
        clock.Advance(400);
    }
    // An empty optional means the call never reached the bridge. The tests use this to check that
    // a page was refused.
    std::optional<ScriptCallResult> Call(CQXExplorerControlDlg& page, const char16_t* method,
                                         std::vector<ScriptValue> args = {}) {
        return EngineOf(page).CallExternal(method, args);
    }
    // This reads the value straight from the settings database file, not through the bridge, so it
    // checks what was really stored.
    std::u16string Stored(const char16_t* key) { return ReadSetting(SettingsDatabasePath(), key); }

    std::unique_ptr<qx::test::ScratchSettings> m_settings;
    CImpIDispatch bridge;
    std::u16string m_strTools;
};

TEST_F(ScriptSiteTest, ToolPagesReachTheBridgeThroughThePageDialogsSite) {
    CQXExplorerControlDlg& page = OpenPage(1);
    EXPECT_EQ(EngineOf(page).ExternalScope(), m_strTools);
    EXPECT_TRUE(m_strTools.starts_with(u"file:///") && m_strTools.ends_with(u"/config/tools/"));

    // The tool page is opened by its folder path with backslashes, and the engine reports it as
    // the file URL under m_strTools.
    Load(page, m_settings->Folder().Folder() + u"config\\tools\\setting.html");
    ASSERT_EQ(page.m_wndBrowser.get_LocationURL(), m_strTools + u"setting.html");
    std::optional<ScriptCallResult> start = Call(page, u"QX_getStartPage");
    ASSERT_TRUE(start.has_value());
    EXPECT_EQ(start->value, ScriptValue::String(u"https://start.example/"));
    EXPECT_FALSE(start->error.has_value());

    EXPECT_EQ(Call(page, u"QX_setStartPage", {ScriptValue::String(u"http://127.0.0.1/home")})->value,
              ScriptValue::Boolean(true));
    EXPECT_EQ(Call(page, u"QX_setDefaultSearch", {ScriptValue::String(u"google")})->value, ScriptValue::Boolean(true));
    EXPECT_EQ(Stored(u"startpage"), u"http://127.0.0.1/home");
    EXPECT_EQ(Call(page, u"QX_getDefaultSearch")->value, ScriptValue::String(u"google"));

    // A number given as the start page is refused with a named error, and the stored value stays
    // as it was, as the check after it shows.
    const std::optional<ScriptCallResult> refused = Call(page, u"QX_setStartPage", {ScriptValue::Number(3)});
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->error, u"QX_setStartPage: the value must be text");
    EXPECT_TRUE(Call(page, u"QX_unknown")->error.has_value());
    EXPECT_EQ(Stored(u"startpage"), u"http://127.0.0.1/home");
}

TEST_F(ScriptSiteTest, OtherPagesAndAToolPageLeftForTheWebReachNothing) {
    CQXExplorerControlDlg& page = OpenPage(1);
    Load(page, u"http://127.0.0.1/probe");
    EXPECT_FALSE(Call(page, u"QX_setStartPage", {ScriptValue::String(u"http://evil.example/")}).has_value());
    // This path ends like the tool page but is not under the tool folder, so it gets nothing
    // either.
    Load(page, u"/elsewhere/config/tools/setting.html");
    EXPECT_FALSE(Call(page, u"QX_setStartPage", {ScriptValue::String(u"http://evil.example/")}).has_value());

    Load(page, m_strTools + u"setting.html");
    ASSERT_TRUE(Call(page, u"QX_getStartPage").has_value());
    // The user goes on to the web: from the moment the request starts, the old page is out.
    Navigate(page, u"http://127.0.0.1/probe");
    // After only 50 ms the new request has started but the load has not finished. The refused call
    // shows that access ends when the request starts.
    clock.Advance(50);
    EXPECT_FALSE(Call(page, u"QX_setStartPage", {ScriptValue::String(u"http://evil.example/")}).has_value());
    clock.Advance(400);
    EXPECT_FALSE(Call(page, u"QX_setStartPage", {ScriptValue::String(u"http://evil.example/")}).has_value());
    EXPECT_EQ(Stored(u"startpage"), u"https://start.example/");
}

TEST_F(ScriptSiteTest, TheControlChecksTheSendersAddressItself) {
    CQXExplorerControlDlg& page = OpenPage(1);
    auto* control = qx::web::WebBrowserControl::FromHandle(page.m_wndBrowser.m_hWnd);
    ASSERT_NE(control, nullptr);
    // There are four addresses: another site, a ".." step out of the tools folder, a
    // percent-encoded "..", and a sibling folder whose name starts like the tools folder. Each one
    // must get an error from the control's own check of the sender, while a real tool page still
    // gets an answer.
    for (const std::u16string& url : {std::u16string(u"http://127.0.0.1/probe"), m_strTools + u"../data/config.qxdata",
                                      m_strTools + u"%2E%2E/x.html", m_strTools.substr(0, m_strTools.size() - 1) + u"-x/a"}) {
        const ScriptCallResult result =
            control->OnExternalCall(url, u"QX_setStartPage", {ScriptValue::String(u"http://evil.example/")});
        EXPECT_TRUE(result.error.has_value()) << WideToUtf8(url);
    }
    EXPECT_EQ(Stored(u"startpage"), u"https://start.example/");
    EXPECT_EQ(control->OnExternalCall(m_strTools + u"setting.html", u"QX_getStartPage", {}).value,
              ScriptValue::String(u"https://start.example/"));
}

TEST_F(ScriptSiteTest, WithoutABridgeThePageDialogPassesTheQuestionOnAndPagesGetNothing) {
    // The bridge is removed before the page opens, so the page's site has no bridge: the scope is
    // empty and calls reach nothing.
    SetApplicationBridge(nullptr);
    CQXExplorerControlDlg& page = OpenPage(1);
    EXPECT_EQ(EngineOf(page).ExternalScope(), u"");
    Load(page, m_strTools + u"setting.html");
    EXPECT_FALSE(Call(page, u"QX_getStartPage").has_value());
}

TEST_F(ScriptSiteTest, ThePageGivesTheBridgeBackWhenItGoes) {
    CQXExplorerControlDlg& page = OpenPage(1);
    // The count goes from 1 while the page is open to 0 after DestroyWindow, so destroying the
    // page releases the control's hold on the bridge.
    EXPECT_EQ(bridge.RefCount(), 1u) << "the control holds it";
    page.DestroyWindow();
    EXPECT_EQ(bridge.RefCount(), 0u);
}

}  // namespace
}  // namespace qx::browser::test
