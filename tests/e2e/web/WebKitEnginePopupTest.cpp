/*
 * Checks how the WebKit engine hands out pop-ups opened by script: one with an address goes to the
 * listener's onNewWindow3, one without to onNewWindow2, and either can be refused or given a host
 * engine from others in which it is shown. ToplevelWindows counts visible GTK toplevels to show
 * that a refused pop-up opened no window of its own.
 */
#include "tests/e2e/web/WebKitEngineFixture.h"

namespace qx::web {
namespace {

std::u16string W(const std::string& text) { return Utf8ToWide(text); }

// Windows a user would see (not tooltips and the like).
int ToplevelWindows() {
    GList* windows = gtk_window_list_toplevels();
    int count = 0;
    for (GList* w = windows; w; w = w->next) {
        GtkWindow* candidate = GTK_WINDOW(w->data);
        // Only visible windows of type GTK_WINDOW_TOPLEVEL count; popup-type windows such as menus
        // and tooltips do not.
        if (gtk_widget_get_visible(GTK_WIDGET(candidate)) && gtk_window_get_window_type(candidate) == GTK_WINDOW_TOPLEVEL) ++count;
    }
    g_list_free(windows);
    return count;
}

TEST_F(WebKitEngineTest, PopupOpenedWhileThePageLoadsArrivesAsNewWindow3WithItsAddress) {
    // The script runs while /held.png is held, so the pop-up is asked for during the load.
    server.AddPage("/opener", HeldPage("Opener", "<script>window.open('/target');</script>"));
    server.AddHeldPage("/held.png", "", "image/png");
    server.AddPage("/target", SimplePage("Target"));
    std::u16string requested;
    bool busyAtRequest = false;
    events.onNewWindow3 = [&](const std::u16string& url, bool& cancel, WebEngine*&) {
        requested = url;
        busyAtRequest = engine->IsBusy();
        // Setting cancel refuses the pop-up, and no engine is handed back.
        cancel = true;
    };
    const int windowsBefore = ToplevelWindows();

    engine->Navigate(W(Url("/opener")));
    ASSERT_TRUE(WaitFor("NewWindow3 " + Url("/target")));
    EXPECT_EQ(requested, W(Url("/target")));
    EXPECT_TRUE(busyAtRequest);
    EXPECT_FALSE(events.lastNewWindowUserInitiated) << "script opened it by itself";

    server.ReleaseHeld();
    ASSERT_TRUE(WaitFor("DocumentComplete " + Url("/opener")));
    // A short wait for something that must not happen: true here would mean the refused pop-up
    // loaded its address or opened a window.
    EXPECT_FALSE(e2e::WaitUntil([&] { return server.Hits("/target") > 0 || ToplevelWindows() != windowsBefore; },
                                std::chrono::milliseconds(200)));
    EXPECT_EQ(server.Hits("/target"), 0) << "a refused pop-up loads nothing";
    EXPECT_EQ(ToplevelWindows(), windowsBefore) << "and opens no window of its own";
    EXPECT_FALSE(Saw(events, "NewWindow2"));
}

TEST_F(WebKitEngineTest, PopupWithAnAddressIsShownByTheFreshEngineTheListenerSupplies) {
    server.AddPage("/opener", SimplePage("Opener", "<script>window.open('/target');</script>"));
    server.AddPage("/target", SimplePage("Target"));
    RecordingListener hostEvents;
    // The host is made before the pop-up and handed back through the out parameter; others keeps
    // it alive until TearDown.
    others.push_back(NewEngine(hostEvents, {0, 0, 400, 300}));
    WebKitEngine* host = others.back().get();
    events.onNewWindow3 = [&](const std::u16string&, bool&, WebEngine*& out) { out = host; };

    engine->Navigate(W(Url("/opener")));
    ASSERT_TRUE(WaitFor("DocumentComplete " + Url("/target"), &hostEvents));
    // The host's first recorded event is for the pop-up's address, so it started no other load
    // before it.
    EXPECT_EQ(hostEvents.events.front(), "BeforeNavigate " + Url("/target"));
    EXPECT_EQ(host->LocationURL(), W(Url("/target")));
    ASSERT_TRUE(e2e::WaitUntil([&] { return host->Title() == u"Target"; }));
    // The opener keeps its own address.
    EXPECT_EQ(engine->LocationURL(), W(Url("/opener")));
}

TEST_F(WebKitEngineTest, PopupWithoutAnAddressStaysInTheOpenersHands) {
    // The opener writes into the window it opened, which works only if the host's view is
    // really related to the opener's.
    server.AddPage("/writer", SimplePage("Writer",
        "<script>var w = window.open(); w.document.write('<title>Written</title>'); w.document.close();</script>"));
    RecordingListener hostEvents;
    others.push_back(NewEngine(hostEvents, {0, 0, 400, 300}));
    WebKitEngine* host = others.back().get();
    // window.open() without an address raises NewWindow2, which hands over a host but carries no
    // URL.
    events.onNewWindow2 = [&](bool&, WebEngine*& out) { out = host; };

    engine->Navigate(W(Url("/writer")));
    ASSERT_TRUE(WaitFor("NewWindow2"));
    // No NewWindow3 is raised for the blank address.
    EXPECT_FALSE(Saw(events, "NewWindow3 about:blank"));
    ASSERT_TRUE(e2e::WaitUntil([&] { return host->Title() == u"Written"; })) << ::testing::PrintToString(hostEvents.events);
}

TEST_F(WebKitEngineTest, HostThatShowedAPageIsSentToThePopupsAddress) {
    server.AddPage("/opener", SimplePage("Opener", "<script>window.open('/target');</script>"));
    server.AddPage("/target", SimplePage("Target"));
    server.AddPage("/first", SimplePage("First"));
    RecordingListener hostEvents;
    others.push_back(NewEngine(hostEvents, {0, 0, 400, 300}));
    WebKitEngine* host = others.back().get();
    // The host already shows /first, so it has history before the pop-up arrives.
    host->Navigate(W(Url("/first")));
    ASSERT_TRUE(WaitFor("DocumentComplete " + Url("/first"), &hostEvents));
    events.onNewWindow3 = [&](const std::u16string&, bool&, WebEngine*& out) { out = host; };

    engine->Navigate(W(Url("/opener")));
    ASSERT_TRUE(WaitFor("DocumentComplete " + Url("/target"), &hostEvents));
    // GoBack succeeds only with an earlier entry, so /first must still be in the host's history
    // after the pop-up loaded.
    EXPECT_TRUE(host->GoBack()) << "the host keeps its own history";
}

}  // namespace
}  // namespace qx::web
