/*
 * Exercises the scripted web engine on a manual clock. Each test registers pages with ScriptedWeb,
 * navigates, then advances the clock so timed events fire, and compares the RecordingListener's
 * lines with the expected sequence. Nothing is raised inside Navigate itself, so a test can
 * inspect the engine's state between clock steps. The fixture shares one web, one clock and one
 * listener across a test, and keeps the engine in a unique_ptr so a listener hook can destroy it
 * mid-event.
 */
#include "platform/backend/headless/web/ManualWebClock.h"
#include "platform/backend/headless/web/ScriptedWebEngine.h"
#include "platform/webcontrol/WebErrorPage.h"
#include "unit/webcontrol/RecordingListener.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace qx::web {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::u16string kA = u"http://a.test/";
const std::u16string kB = u"http://b.test/";
const std::u16string kC = u"http://c.test/";
const std::u16string kD = u"http://d.test/";
const std::u16string kDown = u"http://down.test/";

// commitMs is when, after the load starts, the document arrives, and loadMs is when the load
// completes; with 10 and 30 the first test sees NavigateComplete at 10 ms and DocumentComplete at
// 30 ms, and zero for both lets every event fire on the first clock step.
ScriptedPage Page(std::u16string title, std::uint32_t commitMs = 0, std::uint32_t loadMs = 0) {
    ScriptedPage page;
    page.title = std::move(title);
    page.commitMs = commitMs;
    page.loadMs = loadMs;
    return page;
}

// engine is declared last, so it is built after the clock, the web and the listener it is given,
// and destroyed before them.
class ScriptedWebEngineTest : public ::testing::Test {
protected:
    ScriptedWebEngineTest() {
        web.AddPage(kA, Page(u"Page A"));
        web.AddPage(kB, Page(u"Page B"));
        web.AddPage(kC, Page(u"Page C"));
        web.AddPage(kD, Page(u"Page D"));
        // Registering a page again for one of these addresses replaces it, which several tests
        // rely on to give a page timings, progress steps or popups.
        engine->SetListener(&events);
    }

    // Loads url and lets every event of the load happen.
    void LoadNow(const std::u16string& url) {
        engine->Navigate(url);
        // 1000 ms is far past every time the pages here schedule (at most 50 ms), so one call runs
        // a whole load.
        clock.Advance(1000);
    }

    ManualWebClock clock;
    ScriptedWeb web;
    RecordingListener events;
    std::unique_ptr<ScriptedWebEngine> engine = std::make_unique<ScriptedWebEngine>(web, clock);
};

TEST_F(ScriptedWebEngineTest, LoadRaisesItsEventsInTheRealEngineOrderOnTheClock) {
    ScriptedPage page = Page(u"Page A", 10, 30);
    page.progress = {5000};
    web.AddPage(kA, page);

    engine->Navigate(u"a.test/");
    EXPECT_THAT(events.events, IsEmpty()) << "nothing happens inside Navigate";
    EXPECT_FALSE(engine->IsBusy());

    // Advancing by zero runs only what is due at the start: the engine turns busy, but location
    // and title stay empty and none until the document commits.
    clock.Advance(0);
    EXPECT_THAT(events.events, ElementsAre("BeforeNavigate http://a.test/", "DownloadBegin", "Progress 1000/10000"));
    EXPECT_TRUE(engine->IsBusy());
    EXPECT_EQ(engine->LocationURL(), u"");
    EXPECT_EQ(engine->Title(), std::nullopt);

    events.events.clear();
    // At 10 ms, the page's commitMs, the document commits: the address and title change while the
    // load is still busy.
    clock.Advance(10);
    EXPECT_THAT(events.events, ElementsAre("NavigateComplete http://a.test/", "Title \"Page A\""));
    EXPECT_EQ(engine->LocationURL(), kA);
    EXPECT_EQ(engine->Title(), u"Page A");
    EXPECT_TRUE(engine->IsBusy());

    events.events.clear();
    // The remaining 20 ms reach loadMs 30, firing the scripted 5000 step, full progress and both
    // completion events.
    clock.Advance(20);
    EXPECT_THAT(events.events, ElementsAre("Progress 5000/10000", "Progress 10000/10000", "DownloadComplete",
                                           "DocumentComplete http://a.test/"));
    EXPECT_FALSE(engine->IsBusy());
    EXPECT_THAT(web.Requests(), ElementsAre(kA));
}

// Starting a new load reports an empty title before the next document commits; kC is registered
// with an empty title, so after its commit no Title line follows, yet Title() returns an empty
// string rather than none.
TEST_F(ScriptedWebEngineTest, NextDocumentClearsTheOldTitleAndOneWithoutTitleRaisesNone) {
    web.AddPage(kC, Page(u""));
    LoadNow(kA);
    events.events.clear();

    LoadNow(kB);
    EXPECT_THAT(events.WithoutProgress(),
                ElementsAre("BeforeNavigate http://b.test/", "DownloadBegin", "Title \"\"",
                            "NavigateComplete http://b.test/", "Title \"Page B\"", "DownloadComplete",
                            "DocumentComplete http://b.test/"));
    events.events.clear();

    LoadNow(kC);
    EXPECT_THAT(events.WithoutProgress(), ElementsAre("BeforeNavigate http://c.test/", "DownloadBegin", "Title \"\"",
                                                      "NavigateComplete http://c.test/", "DownloadComplete",
                                                      "DocumentComplete http://c.test/"));
    EXPECT_EQ(engine->Title(), u"") << "a document without a title has an empty one, not none";
}

TEST_F(ScriptedWebEngineTest, CancelledNavigationLeavesThePageAsItWas) {
    LoadNow(kA);
    // Only kB is cancelled, so loading kA first still works.
    events.onBeforeNavigate = [](const NavigationRequest& request, bool& cancel) { cancel = request.url == kB; };
    events.events.clear();

    LoadNow(kB);
    // A cancelled navigation stops right after BeforeNavigate: no download events, and location,
    // title, busy state and history are untouched.
    EXPECT_THAT(events.events, ElementsAre("BeforeNavigate http://b.test/"));
    EXPECT_EQ(engine->LocationURL(), kA);
    EXPECT_EQ(engine->Title(), u"Page A");
    EXPECT_FALSE(engine->IsBusy());
    EXPECT_THAT(engine->History(), ElementsAre(kA));
}

// kDown is never added as a page, and loading it fails with code -1; the engine then runs a second
// load that shows the error page at the same address, titled kErrorPageTitle, which takes its own
// history entry so GoBack returns to kA.
TEST_F(ScriptedWebEngineTest, FailedLoadReportsTheErrorThenShowsTheErrorPageInHistory) {
    LoadNow(kA);
    events.events.clear();

    LoadNow(kDown);
    const std::string errorTitle = "Title \"" + WideToUtf8(kErrorPageTitle) + "\"";
    EXPECT_THAT(events.events,
                ElementsAre("BeforeNavigate http://down.test/", "DownloadBegin", "Progress 1000/10000",
                            "NavigateError http://down.test/ -1", "DownloadComplete",
                            "DownloadBegin", "Progress 1000/10000", "Title \"\"",
                            "NavigateComplete http://down.test/", errorTitle, "Progress 10000/10000", "DownloadComplete",
                            "DocumentComplete http://down.test/"));
    EXPECT_EQ(engine->LocationURL(), kDown);
    EXPECT_THAT(engine->History(), ElementsAre(kA, kDown));
    EXPECT_TRUE(engine->GoBack());
}

TEST_F(ScriptedWebEngineTest, NavigationFromInsideTheErrorReportWinsOverTheErrorPage) {
    // Navigating from inside the NavigateError line makes kB the shown page and keeps kDown out of
    // the history entirely.
    events.after = [&](const std::string& line) {
        if (line.rfind("NavigateError", 0) == 0) engine->Navigate(kB);
    };
    LoadNow(kDown);
    EXPECT_EQ(engine->LocationURL(), kB);
    EXPECT_THAT(engine->History(), ElementsAre(kB));
}

// With nothing shown, Back and Forward report false and Refresh raises no event even after the
// clock moves.
TEST_F(ScriptedWebEngineTest, FreshEngineHasNoHistory) {
    EXPECT_FALSE(engine->GoBack());
    EXPECT_FALSE(engine->GoForward());
    engine->Refresh();
    clock.Advance(100);
    EXPECT_THAT(events.events, IsEmpty());
    EXPECT_EQ(engine->Title(), std::nullopt);
    EXPECT_EQ(engine->LocationURL(), u"");
}

TEST_F(ScriptedWebEngineTest, BackAndForwardWalkTheHistoryLikeTheRealOne) {
    LoadNow(kA);
    LoadNow(kB);
    EXPECT_FALSE(engine->GoForward());
    events.events.clear();

    // Going back raises BeforeNavigate for the earlier page like a fresh load; after Forward the
    // history is still two entries with the index on the second.
    ASSERT_TRUE(engine->GoBack());
    clock.Advance(100);
    EXPECT_EQ(events.events.front(), "BeforeNavigate http://a.test/");
    EXPECT_EQ(engine->LocationURL(), kA);
    EXPECT_EQ(engine->Title(), u"Page A");
    EXPECT_FALSE(engine->GoBack());

    ASSERT_TRUE(engine->GoForward());
    clock.Advance(100);
    EXPECT_EQ(engine->LocationURL(), kB);
    EXPECT_THAT(engine->History(), ElementsAre(kA, kB));
    EXPECT_EQ(engine->HistoryIndex(), 1);
}

// After backing from kC to kA, loading kD drops kB and kC: the history becomes [kA, kD] and
// Forward is refused.
TEST_F(ScriptedWebEngineTest, NewPageAfterGoingBackDropsTheForwardEntries) {
    LoadNow(kA);
    LoadNow(kB);
    LoadNow(kC);
    engine->GoBack();
    clock.Advance(100);
    engine->GoBack();
    clock.Advance(100);
    EXPECT_EQ(engine->LocationURL(), kA);

    LoadNow(kD);
    EXPECT_THAT(engine->History(), ElementsAre(kA, kD));
    EXPECT_FALSE(engine->GoForward());
}

// Loading kB twice in a row and then refreshing leave the history at two entries with the index at
// 1.
TEST_F(ScriptedWebEngineTest, ReloadAndTheSameAddressAgainAddNoEntry) {
    LoadNow(kA);
    LoadNow(kB);
    LoadNow(kB);
    engine->Refresh();
    clock.Advance(100);
    EXPECT_THAT(engine->History(), ElementsAre(kA, kB));
    EXPECT_EQ(engine->HistoryIndex(), 1);
}

// Refresh goes through BeforeNavigate like any load, including the empty title before the commit.
TEST_F(ScriptedWebEngineTest, RefreshReloadsTheShownPageThroughBeforeNavigate) {
    LoadNow(kA);
    events.events.clear();
    engine->Refresh();
    clock.Advance(100);
    EXPECT_THAT(events.WithoutProgress(),
                ElementsAre("BeforeNavigate http://a.test/", "DownloadBegin", "Title \"\"",
                            "NavigateComplete http://a.test/", "Title \"Page A\"", "DownloadComplete",
                            "DocumentComplete http://a.test/"));
}

TEST_F(ScriptedWebEngineTest, StopEndsTheLoadWithoutCompletingTheDocument) {
    // Page B commits at 10 ms and completes at 50 ms, so stopping at 5 ms falls before its
    // document and stopping at 20 ms after it.
    web.AddPage(kB, Page(u"Page B", 10, 50));
    LoadNow(kA);

    // Before the document arrives: the old page stays.
    engine->Navigate(kB);
    clock.Advance(5);
    events.events.clear();
    // Stop before the commit raises only DownloadComplete and leaves kA shown.
    engine->Stop();
    EXPECT_THAT(events.events, ElementsAre("DownloadComplete"));
    EXPECT_FALSE(engine->IsBusy());
    EXPECT_EQ(engine->LocationURL(), kA);

    // After it arrived: the new page stays, but it never completes.
    engine->Navigate(kB);
    clock.Advance(20);
    events.events.clear();
    engine->Stop();
    // The extra 100 ms shows the stopped load's DocumentComplete is dropped, not merely delayed.
    clock.Advance(100);
    EXPECT_THAT(events.events, ElementsAre("DownloadComplete"));
    EXPECT_EQ(engine->LocationURL(), kB);
    EXPECT_FALSE(engine->IsBusy());
}

// Page A loads over 50 ms; navigating away at 10 ms raises DownloadComplete for the abandoned load
// between the new BeforeNavigate and the new DownloadBegin.
TEST_F(ScriptedWebEngineTest, NewNavigationEndsTheLoadUnderWay) {
    web.AddPage(kA, Page(u"Page A", 0, 50));
    engine->Navigate(kA);
    clock.Advance(10);
    events.events.clear();

    LoadNow(kB);
    EXPECT_THAT(events.WithoutProgress(),
                ElementsAre("BeforeNavigate http://b.test/", "DownloadComplete", "DownloadBegin", "Title \"\"",
                            "NavigateComplete http://b.test/", "Title \"Page B\"", "DownloadComplete",
                            "DocumentComplete http://b.test/"));
}

TEST_F(ScriptedWebEngineTest, PopupsArriveWhileLoadingAndAfterwardsWithTheBusyStateOfTheirMoment) {
    ScriptedPage page = Page(u"Pops", 0, 20);
    // The popups fire at 5, 20 and 40 ms; the entries with a third value true are reported as user
    // initiated, and the one with no address goes through NewWindow2.
    page.popups = {{5, u"http://pop.test/early"}, {20, std::nullopt, true}, {40, u"http://pop.test/late", true}};
    web.AddPage(kA, page);
    std::vector<std::string> seen;
    // lastNewWindowUserInitiated is set by the listener before the hook runs, so it describes the
    // popup being handled.
    const auto asked = [&] { return std::string(events.lastNewWindowUserInitiated ? " clicked" : " by script"); };
    events.onNewWindow3 = [&](const std::u16string& url, bool&, WebEngine*&) {
        seen.push_back(WideToUtf8(url) + (engine->IsBusy() ? " busy" : " idle") + asked());
    };
    events.onNewWindow2 = [&](bool&, WebEngine*&) { seen.push_back((engine->IsBusy() ? "none busy" : "none idle") + asked()); };

    LoadNow(kA);
    // The popup at 5 ms comes before loadMs 20, so the engine is busy; the one at exactly 20 ms is
    // seen idle, so the load's completion runs before a popup due at the same moment.
    EXPECT_THAT(seen, ElementsAre("http://pop.test/early busy by script", "none idle clicked",
                                  "http://pop.test/late idle clicked"));
}

// The popup is due at 50 ms, but the engine leaves kA at 10 ms for kB, and the pending popup never
// fires.
TEST_F(ScriptedWebEngineTest, PopupsOfAPageLeftBehindNeverFire) {
    ScriptedPage page = Page(u"Pops");
    page.popups = {{50, u"http://pop.test/"}};
    web.AddPage(kA, page);
    engine->Navigate(kA);
    clock.Advance(10);
    LoadNow(kB);
    EXPECT_THAT(events.events, ::testing::Not(::testing::Contains("NewWindow3 http://pop.test/")));
}

TEST_F(ScriptedWebEngineTest, FreshHostShowsThePopupItsOwnWay) {
    ScriptedWebEngine host(web, clock);
    RecordingListener hostEvents;
    host.SetListener(&hostEvents);
    // Handing back a host engine through the out parameter makes that engine show the popup.
    events.onNewWindow3 = [&](const std::u16string&, bool&, WebEngine*& out) { out = &host; };
    events.onNewWindow2 = [&](bool&, WebEngine*& out) { out = &host; };
    LoadNow(kA);

    // With an address, the new window loads it and asks its own listener first.
    engine->RequestPopup(kB, true);
    clock.Advance(100);
    // The host asks its own listener through BeforeNavigate before loading the popup's address.
    EXPECT_EQ(hostEvents.events.front(), "BeforeNavigate http://b.test/");
    EXPECT_EQ(host.LocationURL(), kB);

    // Without one, a fresh window shows an empty document without asking.
    ScriptedWebEngine blank(web, clock);
    RecordingListener blankEvents;
    blank.SetListener(&blankEvents);
    events.onNewWindow2 = [&](bool&, WebEngine*& out) { out = &blank; };
    engine->RequestPopup(std::nullopt, true);
    clock.Advance(100);
    // A popup without an address makes a fresh host show about:blank, with no BeforeNavigate line.
    EXPECT_THAT(blankEvents.WithoutProgress(), ElementsAre("DownloadBegin", "NavigateComplete about:blank",
                                                           "DownloadComplete", "DocumentComplete about:blank"));
}

// A host that already shows kC is navigated to the popup's address, so its history grows to [kC,
// kB].
TEST_F(ScriptedWebEngineTest, HostThatShowedPagesIsSentToTheAddressAndRefusalOpensNothing) {
    ScriptedWebEngine host(web, clock);
    host.Navigate(kC);
    clock.Advance(100);
    LoadNow(kA);

    events.onNewWindow3 = [&](const std::u16string&, bool&, WebEngine*& out) { out = &host; };
    engine->RequestPopup(kB, true);
    clock.Advance(100);
    EXPECT_EQ(host.LocationURL(), kB);
    EXPECT_THAT(host.History(), ElementsAre(kC, kB));

    // Setting cancel as well as the host makes the request do nothing: the host stays on kB.
    events.onNewWindow3 = [&](const std::u16string&, bool& cancel, WebEngine*& out) {
        out = &host;
        cancel = true;
    };
    engine->RequestPopup(kD, true);
    clock.Advance(100);
    EXPECT_EQ(host.LocationURL(), kB);
}

TEST_F(ScriptedWebEngineTest, CrashedProcessShowsTheCrashPageThatRefreshReplacesWithTheLostPage) {
    // Page B commits at once but completes at 50 ms, so at 10 ms the crash hits a committed,
    // unfinished load.
    web.AddPage(kB, Page(u"Page B", 0, 50));
    LoadNow(kA);
    engine->Navigate(kB);
    clock.Advance(10);
    events.events.clear();

    engine->CrashWebProcess();
    // Straight after the crash the title is none and commands are refused, before any clock step.
    EXPECT_EQ(engine->Title(), std::nullopt);
    EXPECT_FALSE(engine->ExecCommand(WebCommand::Print));
    clock.Advance(100);
    const std::string crashTitle = "Title \"" + WideToUtf8(kCrashPageTitle) + "\"";
    // On the clock the engine reports the termination, then loads a crash page at the lost address
    // titled kCrashPageTitle, without adding a history entry.
    EXPECT_THAT(events.WithoutProgress(),
                ElementsAre("WebProcessTerminated", "DownloadBegin", "Title \"\"", "NavigateComplete http://b.test/",
                            crashTitle, "DownloadComplete", "DocumentComplete http://b.test/"));
    EXPECT_FALSE(engine->IsBusy());
    EXPECT_EQ(engine->LocationURL(), kB);
    EXPECT_THAT(engine->History(), ElementsAre(kA, kB));

    // Refresh loads the real page B again in place of the crash page.
    engine->Refresh();
    clock.Advance(100);
    EXPECT_EQ(engine->Title(), u"Page B");
    EXPECT_EQ(events.events.back(), "DocumentComplete http://b.test/");
}

// The listener may close the page from inside any event; nothing may touch the engine after.
class DestroyInsideEventTest : public ScriptedWebEngineTest, public ::testing::WithParamInterface<const char*> {};

// The parameter is a prefix of an event line; the first line starting with it makes the hook
// destroy the engine, and the null checks skip later steps once it is gone. The load of kA, the
// failing load of kDown and the crash together produce every listed prefix, so destroyed must end
// true, and another 1000 ms must add no line.
TEST_P(DestroyInsideEventTest, EngineDestroyedFromInsideAnEventStaysQuiet) {
    ScriptedPage page = Page(u"Page A", 5, 10);
    page.progress = {5000};
    page.popups = {{0, u"http://pop.test/"}, {1, std::nullopt}};
    web.AddPage(kA, page);
    const std::string prefix = GetParam();
    bool destroyed = false;
    events.after = [&](const std::string& line) {
        if (!destroyed && line.rfind(prefix, 0) == 0) {
            destroyed = true;
            engine.reset();
        }
    };
    engine->Navigate(kA);
    clock.Advance(100);
    if (engine) engine->Navigate(kDown);
    clock.Advance(100);
    if (engine) engine->CrashWebProcess();
    clock.Advance(100);
    EXPECT_TRUE(destroyed);
    const std::size_t count = events.events.size();
    clock.Advance(1000);
    EXPECT_EQ(events.events.size(), count);
}

// Each name is matched as a line prefix, so the three progress names pick the first, the scripted
// and the final progress step.
INSTANTIATE_TEST_SUITE_P(Events, DestroyInsideEventTest,
                         ::testing::Values("BeforeNavigate", "DownloadBegin", "Progress 1000", "Progress 5000",
                                           "Progress 10000", "NavigateComplete", "Title", "NewWindow3",
                                           "NewWindow2", "DownloadComplete", "DocumentComplete", "NavigateError",
                                           "WebProcessTerminated"));

// AlertsShown keeps counting after SetSilent(true): loading kA again adds its two alerts, giving
// 4.
TEST_F(ScriptedWebEngineTest, SilentPageStillShowsWhatItAsksTheUser) {
    ScriptedPage page = Page(u"Alerts");
    page.alerts = {u"one", u"two"};
    web.AddPage(kA, page);
    LoadNow(kA);
    EXPECT_EQ(engine->AlertsShown(), 2);
    engine->SetSilent(true);
    LoadNow(kB);
    LoadNow(kA);
    EXPECT_EQ(engine->AlertsShown(), 4);
}

// Leaving no link when none is hovered and hovering the same link twice raise nothing; leaving a
// link reports an empty text, while SetStatusText with none reports a null one.
TEST_F(ScriptedWebEngineTest, StatusTextFollowsTheLinkUnderThePointer) {
    engine->HoverLink(std::nullopt);
    engine->HoverLink(u"http://a.test/x");
    engine->HoverLink(u"http://a.test/x");
    engine->HoverLink(std::nullopt);
    engine->SetStatusText(std::nullopt);
    EXPECT_THAT(events.events, ElementsAre("Status \"http://a.test/x\"", "Status \"\"", "Status <null>"));
}

// Without a document SaveAs and Print fail while Find works; ExecutedCommands holds only the
// commands that succeeded, in order.
TEST_F(ScriptedWebEngineTest, CommandsNeedADocumentExceptFind) {
    EXPECT_FALSE(engine->ExecCommand(WebCommand::SaveAs));
    EXPECT_FALSE(engine->ExecCommand(WebCommand::Print));
    EXPECT_TRUE(engine->ExecCommand(WebCommand::Find));
    LoadNow(kA);
    EXPECT_TRUE(engine->ExecCommand(WebCommand::SaveAs));
    EXPECT_TRUE(engine->ExecCommand(WebCommand::Print));
    EXPECT_THAT(engine->ExecutedCommands(), ElementsAre(WebCommand::Find, WebCommand::SaveAs, WebCommand::Print));
}

}  // namespace
}  // namespace qx::web
