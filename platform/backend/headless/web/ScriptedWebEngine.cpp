/*
 * Runs scripted page loads on a WebClock and raises the listener events a real engine raises for
 * them. Every command becomes a Request that StartRequest posts with delay 0. BeginLoad then asks
 * the listener for permission, looks the page up in the ScriptedWeb, and schedules Commit, the
 * progress reports and Finish relative to the start of the load. m_pLoad, m_nLoadGeneration,
 * m_nDocument and m_alive are shared by all steps. The listener may navigate, stop or destroy the
 * engine from inside any event, so each step re-checks liveness and generation after raising one.
 */
#include "platform/backend/headless/web/ScriptedWebEngine.h"

#include "platform/webcontrol/ExternalScope.h"
#include "platform/webcontrol/WebAddress.h"
#include "platform/webcontrol/WebErrorPage.h"
#include "platform/webcontrol/ZoomLevels.h"

#include <algorithm>

namespace qx::web {
namespace {

// The denominator of every progress report; the values in ScriptedPage::progress are counted out
// of it.
constexpr std::int32_t kProgressMax = 10000;
// Where the real engine's estimate stands when a load has just started.
constexpr std::int32_t kProgressAtStart = 1000;

}  // namespace

ScriptedWebEngine::ScriptedWebEngine(ScriptedWeb& web, WebClock& clock) : m_web(web), m_clock(clock) {}

// Resetting m_alive first expires the weak pointers held by pending timer callbacks and by Raise
// calls still on the stack, so they return without touching the destroyed engine.
ScriptedWebEngine::~ScriptedWebEngine() {
    m_alive.reset();
    for (const WebClock::TimerId id : m_timers) m_clock.Cancel(id);
}

// Only detects destruction, through the weak copy of m_alive taken before the event; callers
// compare m_nLoadGeneration themselves to notice a replaced load. Without a listener it returns
// true.
template <typename Event>
bool ScriptedWebEngine::Raise(Event&& event) {
    if (!m_pListener) return true;
    const std::weak_ptr<bool> alive = m_alive;
    event(*m_pListener);
    return !alive.expired();
}

// The id lives in a shared_ptr because the lambda is built before Schedule returns it. A firing
// callback removes its id from m_timers, so m_timers holds only timers that have neither fired nor
// been cancelled.
WebClock::TimerId ScriptedWebEngine::After(std::uint32_t delayMs, std::function<void()> callback) {
    auto id = std::make_shared<WebClock::TimerId>(0);
    const std::weak_ptr<bool> alive = m_alive;
    *id = m_clock.Schedule(delayMs, [this, alive, id, callback = std::move(callback)] {
        if (alive.expired()) return;
        m_timers.erase(*id);
        callback();
    });
    m_timers.insert(*id);
    return *id;
}

void ScriptedWebEngine::CancelTimer(WebClock::TimerId id) {
    m_clock.Cancel(id);
    m_timers.erase(id);
}

// --- Commands ---

void ScriptedWebEngine::Navigate(std::u16string_view address) {
    StartRequest({MapWebAddress(address), LoadKind::Normal});
}

// The history index is not moved here; EnterHistory moves it to historyIndex only when the load
// commits.
bool ScriptedWebEngine::GoBack() {
    if (m_nHistoryIndex <= 0) return false;
    StartRequest({m_history[m_nHistoryIndex - 1], LoadKind::Back, m_nHistoryIndex - 1});
    return true;
}

bool ScriptedWebEngine::GoForward() {
    // For example, with 3 entries and index 2, index + 1 is 3, so there is nothing to go forward
    // to.
    if (m_nHistoryIndex < 0 || m_nHistoryIndex + 1 >= static_cast<int>(m_history.size())) return false;
    StartRequest({m_history[m_nHistoryIndex + 1], LoadKind::Forward, m_nHistoryIndex + 1});
    return true;
}

void ScriptedWebEngine::Stop() {
    // Drops a request that has not begun yet, then ends any running load without DocumentComplete.
    if (m_pendingRequest) {
        CancelTimer(*m_pendingRequest);
        m_pendingRequest.reset();
    }
    if (m_pLoad) EndLoad(false);
}

void ScriptedWebEngine::Refresh() {
    // Does nothing until some page has entered the history.
    if (m_nHistoryIndex < 0) return;
    StartRequest({m_history[m_nHistoryIndex], LoadKind::Reload});
}

std::optional<std::u16string> ScriptedWebEngine::Title() const {
    if (!m_bHasDocument) return std::nullopt;
    return m_strTitle;
}

void ScriptedWebEngine::SetZoomPercent(int percent) { m_nZoomPercent = ClampZoomPercent(percent); }

bool ScriptedWebEngine::ExecCommand(WebCommand command) {
    // Find is accepted without a document; every other command needs one. Accepted commands are
    // only recorded.
    if (command != WebCommand::Find && !m_bHasDocument) return false;
    m_commands.push_back(command);
    return true;
}

void ScriptedWebEngine::SetPlacement(const RECT& rect, bool visible) {
    m_rcPlacement = rect;
    m_bVisible = visible;
}

// --- Loading ---

void ScriptedWebEngine::StartRequest(Request request) {
    // Set at request time, so IsFresh turns false before the load even begins.
    m_bEverRequested = true;
    // As with the real engine, the latest request wins over one not yet under way.
    if (m_pendingRequest) CancelTimer(*m_pendingRequest);
    // Delay 0: the load begins when the clock next runs due callbacks, never inside the caller's
    // command.
    m_pendingRequest = After(0, [this, request = std::move(request)] {
        m_pendingRequest.reset();
        BeginLoad(request);
    });
}

void ScriptedWebEngine::BeginLoad(Request request) {
    // Error, crash and blank pop-up loads skip OnBeforeNavigate and are not recorded in the
    // ScriptedWeb.
    const bool asksPolicy = request.kind != LoadKind::ErrorPage && request.kind != LoadKind::CrashPage &&
                            request.kind != LoadKind::BlankPopup;
    if (asksPolicy) {
        const NavigationRequest navigation{request.url, {}, {}, std::nullopt};
        bool cancel = false;
        if (!Raise([&](WebEngineListener& l) { l.OnBeforeNavigate(navigation, cancel); })) return;
        if (cancel) return;
        m_web.RecordRequest(request.url);
    }
    // The new load takes over from one still under way, which ends without completing.
    if (m_pLoad) {
        const std::weak_ptr<bool> alive = m_alive;
        EndLoad(false);
        if (alive.expired()) return;
    }

    auto load = std::make_unique<Load>();
    load->request = std::move(request);
    switch (load->request.kind) {
    case LoadKind::ErrorPage: load->page.title = kErrorPageTitle; break;
    case LoadKind::CrashPage: load->page.title = kCrashPageTitle; break;
    case LoadKind::BlankPopup: break;
    default: load->page = m_web.Lookup(load->request.url); break;
    }
    ScriptedPage& page = load->page;
    // Keeps the span below from underflowing: commitMs 50 with loadMs 20 becomes loadMs 50.
    page.loadMs = std::max(page.loadMs, page.commitMs);
    m_pLoad = std::move(load);
    // Each load gets a new generation; a mismatch after an event means the listener started or
    // stopped a load meanwhile.
    const std::uint64_t generation = ++m_nLoadGeneration;

    m_pLoad->timers.push_back(After(page.commitMs, [this] { Commit(); }));
    const std::uint32_t span = page.loadMs - page.commitMs;
    const auto steps = static_cast<std::uint32_t>(page.progress.size());
    for (std::uint32_t i = 0; i < steps; ++i) {
        const std::int32_t value = page.progress[i];
        // Reports are spread evenly between arrival and end: commitMs 100, loadMs 400 and two
        // reports give span 300 and times 200 and 300.
        const std::uint32_t at = page.commitMs + span * (i + 1) / (steps + 1);
        m_pLoad->timers.push_back(After(at, [this, value] { ReportProgress(value); }));
    }
    m_pLoad->timers.push_back(After(page.loadMs, [this] { Finish(); }));

    // If DownloadBegin replaced or stopped this load, the starting progress report belongs to
    // nothing and is skipped.
    if (!Raise([](WebEngineListener& l) { l.OnDownloadBegin(); }) || generation != m_nLoadGeneration) return;
    Raise([](WebEngineListener& l) { l.OnProgressChange(kProgressAtStart, kProgressMax); });
}

void ScriptedWebEngine::Commit() {
    if (!m_pLoad) return;
    // A scripted failure turns the arrival at commitMs into a failure.
    if (m_pLoad->page.failure) {
        FailBeforeCommit();
        return;
    }
    Load& load = *m_pLoad;
    load.committed = true;
    EnterHistory(load.request);
    const std::u16string url = load.request.url;
    const ScriptedPage& page = load.page;
    const std::u16string oldTitle = m_strTitle;
    m_strLocation = url;
    m_strTitle = page.title;
    m_bHasDocument = true;
    // Captured so that pop-ups still scheduled are dropped once another document arrives or this
    // one is lost.
    const std::uint64_t document = ++m_nDocument;
    // Silent keeps script errors quiet; what the page asks the user is still shown.
    m_nAlertsShown += static_cast<int>(page.alerts.size());
    for (const ScriptedPopup& popup : page.popups) {
        // atMs counts from the start of the load, so one due before arrival fires at once: atMs 30
        // with commitMs 100 gives 0, atMs 150 gives 50.
        const std::uint32_t delay = popup.atMs > page.commitMs ? popup.atMs - page.commitMs : 0;
        After(delay, [this, document, popup] {
            if (document == m_nDocument) RequestPopup(popup.url, popup.userInitiated);
        });
    }
    // Copies, because an event may replace m_pLoad and destroy the page.
    const std::u16string title = page.title;
    const std::uint64_t generation = m_nLoadGeneration;

    // The real engine clears the old title as the new document arrives, then reports the
    // arrival, then the new title once it has read it.
    if (!oldTitle.empty()) {
        if (!Raise([](WebEngineListener& l) { l.OnTitleChange(std::u16string()); }) || generation != m_nLoadGeneration) return;
    }
    if (!Raise([&](WebEngineListener& l) { l.OnNavigateComplete(url); }) || generation != m_nLoadGeneration) return;
    // An empty title raises no title event.
    if (!title.empty()) Raise([&](WebEngineListener& l) { l.OnTitleChange(title); });
}

void ScriptedWebEngine::ReportProgress(std::int32_t progress) {
    Raise([&](WebEngineListener& l) { l.OnProgressChange(progress, kProgressMax); });
}

void ScriptedWebEngine::Finish() {
    if (!m_pLoad) return;
    const std::uint64_t generation = m_nLoadGeneration;
    // The final report is 10000 of 10000; the load then ends complete unless that event replaced
    // or ended it.
    if (!Raise([](WebEngineListener& l) { l.OnProgressChange(kProgressMax, kProgressMax); })) return;
    if (generation != m_nLoadGeneration || !m_pLoad) return;
    EndLoad(true);
}

void ScriptedWebEngine::FailBeforeCommit() {
    const Request failed = m_pLoad->request;
    const std::int32_t code = m_pLoad->page.failure.value_or(0);
    const std::u16string reason = m_pLoad->page.failureReason;
    for (const WebClock::TimerId id : m_pLoad->timers) CancelTimer(id);
    m_pLoad.reset();
    // Invalidates any generation a caller still holds for the failed load.
    ++m_nLoadGeneration;
    // The error page is asked for first, so that a navigation the listener starts from the
    // events below still wins over it.
    StartRequest({failed.url, LoadKind::ErrorPage, -1, reason});
    if (!Raise([&](WebEngineListener& l) { l.OnNavigateError(failed.url, code); })) return;
    Raise([](WebEngineListener& l) { l.OnDownloadComplete(); });
}

void ScriptedWebEngine::EndLoad(bool documentComplete) {
    // Callers must hold a load. Taking it out of m_pLoad first means IsBusy is already false when
    // the listener hears DownloadComplete.
    std::unique_ptr<Load> load = std::move(m_pLoad);
    for (const WebClock::TimerId id : load->timers) CancelTimer(id);
    ++m_nLoadGeneration;
    if (!Raise([](WebEngineListener& l) { l.OnDownloadComplete(); })) return;
    // DocumentComplete needs both a normal end and an arrived document, so Stop and replaced loads
    // never raise it.
    if (documentComplete && load->committed) {
        const std::u16string url = load->request.url;
        Raise([&](WebEngineListener& l) { l.OnDocumentComplete(url); });
    }
}

// Back and Forward jump to their entry; a Reload with an entry changes nothing. Otherwise forward
// entries are cut off before appending: [a,b,c] at index 0 plus d gives [a,d] at index 1.
void ScriptedWebEngine::EnterHistory(const Request& request) {
    const bool toEntry = request.kind == LoadKind::Back || request.kind == LoadKind::Forward;
    if (toEntry && request.historyIndex >= 0 && request.historyIndex < static_cast<int>(m_history.size())) {
        m_nHistoryIndex = request.historyIndex;
        return;
    }
    if (request.kind == LoadKind::Reload && m_nHistoryIndex >= 0) return;
    // Loading the address already shown replaces its entry instead of adding one.
    if (m_nHistoryIndex >= 0 && m_history[m_nHistoryIndex] == request.url) return;
    m_history.resize(static_cast<std::size_t>(m_nHistoryIndex + 1));
    m_history.push_back(request.url);
    m_nHistoryIndex = static_cast<int>(m_history.size()) - 1;
}

// --- Pop-ups ---

bool ScriptedWebEngine::IsFresh() const {
    // Fresh means nothing ever requested, no load running and an empty history.
    return !m_bEverRequested && !m_pLoad && m_history.empty();
}

void ScriptedWebEngine::OpenAsPopup(const std::optional<std::u16string>& url) {
    // An address loads normally, asking for permission; no address loads about:blank without
    // asking.
    if (url) {
        StartRequest({*url, LoadKind::Normal});
    } else {
        StartRequest({u"about:blank", LoadKind::BlankPopup});
    }
}

void ScriptedWebEngine::RequestPopup(const std::optional<std::u16string>& url, bool userInitiated) {
    if (!m_bHasDocument) return;
    bool cancel = false;
    WebEngine* host = nullptr;
    // OnNewWindow3 carries the address, OnNewWindow2 is raised when there is none; either may hand
    // back a host engine.
    const bool alive = url ? Raise([&](WebEngineListener& l) { l.OnNewWindow3(userInitiated, *url, cancel, host); })
                           : Raise([&](WebEngineListener& l) { l.OnNewWindow2(userInitiated, cancel, host); });
    // Nothing opens when the engine was destroyed, the listener cancelled, gave no host or gave
    // this engine itself.
    if (!alive || cancel || !host || host == this) return;
    // A fresh engine becomes the new window itself; one that has shown pages already can only
    // be sent to the address.
    if (auto* scripted = dynamic_cast<ScriptedWebEngine*>(host); scripted && scripted->IsFresh()) {
        scripted->OpenAsPopup(url);
    } else if (url) {
        // A host that is not fresh, or not a ScriptedWebEngine, gets nothing when there is no
        // address.
        host->Navigate(*url);
    }
}

// --- What the page or the user does ---

void ScriptedWebEngine::HoverLink(const std::optional<std::u16string>& link) {
    // Leaving a link counts as the empty text, so moving off twice raises one event.
    const std::u16string text = link.value_or(std::u16string());
    if (text == m_strStatus) return;
    m_strStatus = text;
    Raise([&](WebEngineListener& l) { l.OnStatusTextChange(text); });
}

void ScriptedWebEngine::SetStatusText(const std::optional<std::u16string>& text) {
    // Unlike HoverLink, this raises even when the text is unchanged, and passes null through as
    // null.
    m_strStatus = text.value_or(std::u16string());
    Raise([&](WebEngineListener& l) { l.OnStatusTextChange(text); });
}

void ScriptedWebEngine::SetDocumentTitle(const std::optional<std::u16string>& title) {
    if (!m_bHasDocument) return;
    m_strTitle = title.value_or(std::u16string());
    Raise([&](WebEngineListener& l) { l.OnTitleChange(title); });
}

std::optional<ScriptCallResult> ScriptedWebEngine::CallExternal(const std::u16string& method,
                                                                const std::vector<ScriptValue>& args) {
    // As in a real view, the address being requested counts as soon as a load has started.
    const bool leaving = m_pLoad && !IsInExternalScope(m_pLoad->request.url, m_strExternalScope);
    // Both the shown address and, during a load, the requested address must lie under the external
    // scope.
    if (!m_bHasDocument || leaving || !IsInExternalScope(m_strLocation, m_strExternalScope)) return std::nullopt;
    ScriptCallResult result = ScriptCallResult::Failure(u"the page went away");
    const std::u16string url = m_strLocation;
    // Without a listener the call answers with the failure result set above.
    Raise([&](WebEngineListener& l) { result = l.OnExternalCall(url, method, args); });
    return result;
}

void ScriptedWebEngine::CrashWebProcess() {
    // The page lost is the one shown, else the one being asked for.
    std::u16string lost = m_strLocation;
    if (m_pLoad) {
        if (lost.empty()) lost = m_pLoad->request.url;
        for (const WebClock::TimerId id : m_pLoad->timers) CancelTimer(id);
        m_pLoad.reset();
        // The load's timers are cancelled and its generation is retired, so the lost load raises
        // no further events.
        ++m_nLoadGeneration;
    }
    // With neither a shown nor a requested address, the crash page is loaded for about:blank.
    if (lost.empty()) lost = u"about:blank";
    m_bHasDocument = false;
    // Pending pop-ups of the lost document compare against this counter and are dropped.
    ++m_nDocument;
    // Asked for before the event goes out, so a navigation the listener starts still wins.
    StartRequest({lost, LoadKind::CrashPage});
    Raise([](WebEngineListener& l) { l.OnWebProcessTerminated(WebProcessExit::Crashed); });
}

}  // namespace qx::web
