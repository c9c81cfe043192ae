// The control between an engine and the page dialog: what an engine reports reaches the main
// window with its request body, frame and headers, and the answers travel back to the engine.

#include "BrowserHostTest.h"

#include "platform/webcontrol/WebEngineFactory.h"

namespace qx::browser::test {
namespace {

using qx::web::NavigationRequest;
using qx::web::WebEngine;
using qx::web::WebEngineListener;

// An engine the test speaks for: it raises what the test says, nothing else.
class StubEngine final : public WebEngine {
public:
    // The listener is kept as the control registered it, so the tests can raise engine events by
    // calling it directly.
    WebEngineListener* listener = nullptr;
    void SetListener(WebEngineListener* l) override { listener = l; }
    // Every other member does nothing or reports a fixed value, so the only events are the ones
    // the test raises through the listener.
    void Navigate(std::u16string_view) override {}
    bool GoBack() override { return false; }
    bool GoForward() override { return false; }
    void Stop() override {}
    void Refresh() override {}
    std::u16string LocationURL() const override { return u"http://stub.test/"; }
    std::optional<std::u16string> Title() const override { return std::nullopt; }
    bool IsBusy() const override { return false; }
    bool ExecCommand(qx::web::WebCommand) override { return false; }
    void SetSilent(bool) override {}
    int ZoomPercent() const override { return 100; }
    void SetZoomPercent(int) override {}
    void SetPlacement(const RECT&, bool) override {}
    void SetExternalScope(std::u16string_view) override {}
};

// The fixture installs a factory, so every engine the control asks for is a StubEngine. Each one
// is recorded in stubs in the order it was made.
class ControlEventsTest : public BrowserHostTest {
protected:
    ControlEventsTest() {
        // Ownership of the engine goes back to the caller. stubs keeps only raw pointers, which
        // are good for as long as the control keeps its engine.
        qx::web::SetWebEngineFactory([this](HWND) {
            auto engine = std::make_unique<StubEngine>();
            stubs.push_back(engine.get());
            return engine;
        });
    }
    std::vector<StubEngine*> stubs;
};

TEST_F(ControlEventsTest, RequestBodyFrameAndHeadersReachTheMainWindowAndItsAnswerTheEngine) {
    // The page is opened as tab 5, which is why the notice has to carry tabId 5.
    OpenPage(5);
    ASSERT_EQ(stubs.size(), 1u);
    // A reply of 1 from the main window must come back to the engine as cancel = true.
    frame.onNotice = [](NMPAGEEVENT&) { return 1; };

    // The body ends in a zero byte. This checks that the body reaches the notice byte for byte,
    // including a trailing zero.
    const NavigationRequest request{u"http://stub.test/form", u"results", u"Content-Type: text/plain\r\n",
                                    std::vector<std::uint8_t>{'a', '=', '1', 0}};
    bool cancel = false;
    stubs[0]->listener->OnBeforeNavigate(request, cancel);

    EXPECT_TRUE(cancel) << "a non-zero reply cancels";
    ASSERT_EQ(frame.notices.size(), 1u);
    const Notice& n = frame.notices[0];
    EXPECT_EQ(n.code, PN_BEFORENAVIGATE);
    EXPECT_EQ(n.url, u"http://stub.test/form");
    EXPECT_EQ(n.frame, u"results");
    EXPECT_EQ(n.headers, u"Content-Type: text/plain\r\n");
    EXPECT_EQ(n.body, (std::vector<BYTE>{'a', '=', '1', 0}));
    EXPECT_EQ(n.tabId, 5);

    // With no handler, the reply leaves cancel false. It also shows that cancel is written on
    // every event, because it was true from the first call.
    frame.onNotice = nullptr;
    frame.notices.clear();
    // The body is nullopt, not empty, so the notice must say that it has no body at all.
    const NavigationRequest withoutBody{u"http://stub.test/", {}, {}, std::nullopt};
    stubs[0]->listener->OnBeforeNavigate(withoutBody, cancel);
    EXPECT_FALSE(cancel);
    ASSERT_EQ(frame.notices.size(), 1u);
    EXPECT_FALSE(frame.notices[0].hasBody);
}

TEST_F(ControlEventsTest, NewWindowAnswersReachTheEngine) {
    OpenPage(1);
    // Pages are opened in order, so stubs[1] is the engine of this second page, host.
    CQXExplorerControlDlg& host = OpenPage(2);
    ASSERT_EQ(stubs.size(), 2u);
    // For both events the reply names the host's control through ppDisp. Only PN_NEWWINDOW3 also
    // sets the cancel flag, so the two events can be told apart by cancel.
    frame.onNotice = [&](NMPAGEEVENT& e) -> LRESULT {
        *e.ppDisp = host.m_wndBrowser.get_Application();
        if (e.hdr.code == PN_NEWWINDOW3) *e.pbCancel = TRUE;
        return 0;
    };

    bool cancel = false;
    WebEngine* chosen = nullptr;
    // The first argument is true here; the refusal test passes false for new windows the user did
    // not ask for.
    stubs[0]->listener->OnNewWindow2(true, cancel, chosen);
    EXPECT_FALSE(cancel);
    // The dispatch named in ppDisp is turned back into that control's engine.
    EXPECT_EQ(chosen, stubs[1]) << "the control named in ppDisp shows the window";

    // chosen is reset so the next check proves that OnNewWindow3 sets it again. cancel is still
    // false from the call before.
    chosen = nullptr;
    stubs[0]->listener->OnNewWindow3(true, u"http://pop.test/", cancel, chosen);
    EXPECT_TRUE(cancel);
    EXPECT_EQ(chosen, stubs[1]);
    EXPECT_EQ(frame.notices.back().url, u"http://pop.test/");
}

TEST_F(ControlEventsTest, NewWindowsTheUserDidNotAskForAreRefusedWithoutAnEvent) {
    OpenPage(1);
    // Notices from opening the page are cleared, so the empty check at the end covers only these
    // two events.
    frame.notices.clear();
    bool cancel = false;
    WebEngine* chosen = nullptr;
    stubs[0]->listener->OnNewWindow2(false, cancel, chosen);
    EXPECT_TRUE(cancel);
    // cancel is reset so the second event must set it by itself.
    cancel = false;
    stubs[0]->listener->OnNewWindow3(false, u"http://pop.test/", cancel, chosen);
    EXPECT_TRUE(cancel);
    EXPECT_EQ(chosen, nullptr);
    EXPECT_TRUE(frame.notices.empty());
}

}  // namespace
}  // namespace qx::browser::test
