/*
 * Stands in for the native window system in tests. Windows and native entry children are records
 * in maps, and popup menus and message boxes are logged after a callback or a default gives their
 * answer. Test-facing input methods forward to the delegate, except while an interactive move is
 * running, which turns pointer motion into window bounds. WaitForEvents is the message loop's
 * single wait: it first reports a caught termination signal, then runs one queued script step, and
 * posts a quit once the script is empty.
 */
#include "platform/backend/headless/HeadlessBackend.h"

#include "platform/win/WinApi.h"

#include <cairo.h>

#include <signal.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <iterator>

namespace qx::backend {

namespace {

// Copies image into kept, reusing kept's pixels unless a test still holds the earlier image.
void CopyInto(gfx::SurfacePtr& kept, const gfx::Surface& image) {
    // A use count above 1 means someone else, such as a test, still holds the earlier surface. It
    // gets a new one so their copy stays unchanged.
    if (!kept || kept.use_count() > 1) {
        kept = std::make_shared<gfx::Surface>(image.width(), image.height());
    } else if (kept->width() != image.width() || kept->height() != image.height()) {
        kept->Resize(image.width(), image.height());
    }
    cairo_t* cr = cairo_create(kept->cairo());
    // SOURCE replaces every pixel, alpha included, instead of blending the new image over the
    // pixels of the old one.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, image.cairo(), 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
}

// The answer of a message box nobody answers: MB_YESNOCANCEL and MB_YESNO give IDYES,
// MB_RETRYCANCEL gives IDRETRY, and MB_OK or any unknown type gives IDOK.
int FirstButtonOf(UINT type) {
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return IDOK;
    case MB_ABORTRETRYIGNORE: return IDABORT;
    case MB_YESNOCANCEL:
    case MB_YESNO: return IDYES;
    case MB_RETRYCANCEL: return IDRETRY;
    default: return IDOK;
    }
}

}  // namespace

namespace {

constexpr int kTerminationSignals[] = {SIGTERM, SIGINT, SIGHUP};
// The signal caught and not yet told (0: none); written by the handler, read by the loop.
volatile std::sig_atomic_t g_caughtSignal = 0;
// Saved in the same order as kTerminationSignals and put back by the destructor.
struct sigaction g_previousActions[std::size(kTerminationSignals)];

// The handler only stores the number; the signal is reported later by WaitForEvents.
void CatchSignal(int signal) { g_caughtSignal = signal; }

}  // namespace

HeadlessBackend::HeadlessBackend(HeadlessOptions options) : m_options(options) {}

HeadlessBackend::~HeadlessBackend() {
    // Nothing was installed, so nothing is put back.
    if (!m_watchingSignals) return;
    for (std::size_t i = 0; i < std::size(kTerminationSignals); ++i)
        sigaction(kTerminationSignals[i], &g_previousActions[i], nullptr);
    // Drops a signal that arrived but was never reported.
    g_caughtSignal = 0;
}

void HeadlessBackend::WatchTerminationSignals() {
    // A second install would save CatchSignal itself as the previous action, and the destructor
    // could then never restore the real one.
    if (m_watchingSignals) return;
    m_watchingSignals = true;
    struct sigaction action {};
    action.sa_handler = &CatchSignal;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(kTerminationSignals); ++i)
        sigaction(kTerminationSignals[i], &action, &g_previousActions[i]);
}

// The timeout is ignored: each wait either reports a signal, runs a step or ends the run.
void HeadlessBackend::WaitForEvents(std::optional<std::uint64_t>) {
    // A pending signal comes before any script step and takes the whole wait.
    if (m_watchingSignals && g_caughtSignal) {
        g_caughtSignal = 0;
        if (m_delegate) m_delegate->OnTerminateRequest();
        return;
    }
    if (!m_script.empty()) {
        // Taken off the queue before it runs, so a step may queue further steps or enter a nested
        // loop without running itself again.
        Step step = std::move(m_script.front());
        m_script.pop_front();
        step();
        return;
    }
    // Nothing more will ever happen: end the run rather than wait for ever.
    ++m_scriptEnds;
    std::fprintf(stderr, "headless: a message loop waited with no script step left; ending the run\n");
    // Posts a quit so the loop that waited ends; m_scriptEnds counts how often this happened.
    PostQuitMessage(0);
}

// Gives nullptr for a handle never created or already destroyed, so every setter below silently
// ignores such handles.
HeadlessWindow* HeadlessBackend::Record(HWND hwnd) {
    auto it = m_windows.find(hwnd);
    return it == m_windows.end() ? nullptr : &it->second;
}

const HeadlessWindow* HeadlessBackend::FindWindow(HWND hwnd) const {
    auto it = m_windows.find(hwnd);
    return it == m_windows.end() ? nullptr : &it->second;
}

void HeadlessBackend::CreateNativeWindow(HWND hwnd, RECT bounds, const std::u16string& title, const NativeWindowStyle& style) {
    // operator[] makes the record on first use. Creating a known handle again overwrites only
    // bounds, title and style and keeps the rest, such as visibility and image.
    HeadlessWindow& window = m_windows[hwnd];
    window.bounds = bounds;
    window.title = title;
    window.style = style;
}

void HeadlessBackend::DestroyNativeWindow(HWND hwnd) {
    m_windows.erase(hwnd);
    // Also drops a native child under the same handle, and stops any move or activation of it.
    m_children.erase(hwnd);
    if (m_active == hwnd) m_active = nullptr;
    if (m_moving == hwnd) m_moving = nullptr;
}

void HeadlessBackend::ShowNativeWindow(HWND hwnd, bool activate) {
    if (HeadlessWindow* window = Record(hwnd)) {
        window->visible = true;
        window->minimized = false;
        if (activate) m_active = hwnd;
    }
}

void HeadlessBackend::HideNativeWindow(HWND hwnd) {
    if (HeadlessWindow* window = Record(hwnd)) window->visible = false;
    // Active is cleared even for an unknown handle.
    if (m_active == hwnd) m_active = nullptr;
}

void HeadlessBackend::MinimizeNativeWindow(HWND hwnd) {
    if (HeadlessWindow* window = Record(hwnd)) window->minimized = true;
    if (m_active == hwnd) m_active = nullptr;
}

void HeadlessBackend::SetNativeBounds(HWND hwnd, RECT bounds) {
    if (HeadlessWindow* window = Record(hwnd)) window->bounds = bounds;
}

void HeadlessBackend::SetNativeTitle(HWND hwnd, const std::u16string& title) {
    if (HeadlessWindow* window = Record(hwnd)) window->title = title;
}

void HeadlessBackend::SetNativeStyle(HWND hwnd, const NativeWindowStyle& style) {
    if (HeadlessWindow* window = Record(hwnd)) window->style = style;
}

void HeadlessBackend::SetNativeMinimumSize(HWND hwnd, SIZE size) {
    if (HeadlessWindow* window = Record(hwnd)) window->minimumSize = size;
}

void HeadlessBackend::SetNativeIcon(HWND hwnd, const gfx::Surface* icon) {
    HeadlessWindow* window = Record(hwnd);
    if (!window) return;
    // The window keeps its own copy, so the caller's surface may change afterwards.
    if (icon) CopyInto(window->icon, *icon);
    else window->icon.reset();
}

void HeadlessBackend::RaiseNativeWindow(HWND hwnd, bool activate) {
    // Without activate, raising changes nothing.
    if (activate && Record(hwnd)) m_active = hwnd;
}

void HeadlessBackend::Present(HWND hwnd, gfx::SurfacePtr image) {
    if (HeadlessWindow* window = Record(hwnd)) {
        window->image = std::move(image);
        // Counts presents so a test can tell whether a frame arrived.
        ++window->presentCount;
    }
}

void HeadlessBackend::BeginInteractiveMove(HWND hwnd, POINT screen) {
    const HeadlessWindow* window = Record(hwnd);
    if (!window) return;
    m_moving = hwnd;
    m_moveStart = screen;
    // MovePointer moves the window from these bounds by the pointer's offset from this point until
    // the next Release.
    m_moveStartBounds = window->bounds;
}

UINT HeadlessBackend::TrackPopupMenu(HWND owner, const MenuModel& menu, POINT screen, UINT flags) {
    ShownMenu shown{owner, menu, screen, flags, 0};
    // With no chooser set, 0 means the menu was dismissed without a choice.
    shown.chosen = m_menuChooser ? m_menuChooser(shown) : 0;
    m_menus.push_back(shown);
    return shown.chosen;
}

int HeadlessBackend::ShowMessageBox(HWND owner, const std::u16string& text, const std::u16string& caption, UINT type) {
    ShownMessageBox shown{owner, text, caption, type, 0};
    shown.answer = m_messageBoxAnswerer ? m_messageBoxAnswerer(shown) : FirstButtonOf(type);
    m_messageBoxes.push_back(shown);
    return shown.answer;
}

bool HeadlessBackend::SupportsNativeChild(NativeChildKind kind) const {
    // Only entries are backed natively, and only when the options ask for them.
    return kind == NativeChildKind::Entry && m_options.nativeEntries;
}

void HeadlessBackend::CreateNativeChild(HWND hwnd, NativeChildKind kind) {
    // Unsupported kinds leave no record, so every later entry call on that handle does nothing.
    if (!SupportsNativeChild(kind)) return;
    m_children[hwnd] = HeadlessNativeChild{kind};
}

void HeadlessBackend::DestroyNativeChild(HWND hwnd) { m_children.erase(hwnd); }

const HeadlessNativeChild* HeadlessBackend::FindNativeChild(HWND hwnd) const {
    auto it = m_children.find(hwnd);
    return it == m_children.end() ? nullptr : &it->second;
}

void HeadlessBackend::SetEntryText(HWND hwnd, const std::u16string& text) {
    auto it = m_children.find(hwnd);
    if (it == m_children.end()) return;
    it->second.text = text;
    // A programmatic set: the selection goes back to 0,0 and the delegate is not told, unlike
    // EditEntry.
    it->second.selectionStart = it->second.selectionEnd = 0;
}

void HeadlessBackend::SetEntrySelection(HWND hwnd, int start, int end) {
    auto it = m_children.find(hwnd);
    if (it == m_children.end()) return;
    const int length = static_cast<int>(it->second.text.size());
    // An out-of-range end means the text's end. With length 5, start 7 and end -1 give 5,5; start
    // 4 and end 2 give 2,4.
    if (end < 0 || end > length) end = length;
    start = std::clamp(start, 0, length);
    it->second.selectionStart = std::min(start, end);
    it->second.selectionEnd = std::max(start, end);
}

void HeadlessBackend::SetEntryLook(HWND hwnd, const EntryLook& look) {
    if (auto it = m_children.find(hwnd); it != m_children.end()) it->second.look = look;
}

void HeadlessBackend::SetEntryFocus(HWND hwnd, bool focused) {
    if (auto it = m_children.find(hwnd); it != m_children.end()) it->second.focused = focused;
}

void HeadlessBackend::DeliverEntryKey(HWND hwnd, UINT virtualKey) {
    if (auto it = m_children.find(hwnd); it != m_children.end()) it->second.deliveredKeys.push_back(virtualKey);
}

void HeadlessBackend::EditEntry(HWND hwnd, const std::u16string& text, int start, int end) {
    auto it = m_children.find(hwnd);
    if (it == m_children.end()) return;
    // Stands for an edit by the user: the values are stored unclamped and the delegate is told of
    // them.
    it->second.text = text;
    it->second.selectionStart = start;
    it->second.selectionEnd = end;
    if (m_delegate) m_delegate->OnEntryChanged(hwnd, text, start, end);
}

void HeadlessBackend::ClickIntoNativeChild(HWND hwnd) {
    // Only known children are reported.
    if (m_children.count(hwnd) && m_delegate) m_delegate->OnNativeChildFocus(hwnd);
}

void HeadlessBackend::MovePointer(POINT screen) {
    if (m_moving) {
        RECT bounds = m_moveStartBounds;
        const LONG dx = screen.x - m_moveStart.x;
        const LONG dy = screen.y - m_moveStart.y;
        // Starting at (100,100) with left 10, top 20, a pointer at (130,90) gives dx 30, dy -10,
        // so left 40, top 10. Right and bottom move alike.
        bounds = {bounds.left + dx, bounds.top + dy, bounds.right + dx, bounds.bottom + dy};
        if (HeadlessWindow* window = Record(m_moving)) window->bounds = bounds;
        if (m_delegate) m_delegate->OnConfigure(m_moving, bounds);
        return;
    }
    if (m_delegate) m_delegate->OnPointerMove(screen);
}

void HeadlessBackend::Press(POINT screen, MouseButton button) { PressAt(screen, Now(), button); }

void HeadlessBackend::PressAt(POINT screen, std::uint64_t when, MouseButton button) {
    if (m_delegate) m_delegate->OnPointerPress(screen, button, when);
}

void HeadlessBackend::Release(POINT screen, MouseButton button) {
    if (m_moving) {
        // The release that ends a move is not delivered to the delegate.
        m_moving = nullptr;
        return;
    }
    if (m_delegate) m_delegate->OnPointerRelease(screen, button);
}

void HeadlessBackend::Click(POINT screen, MouseButton button) {
    Press(screen, button);
    Release(screen, button);
}

void HeadlessBackend::DoubleClick(POINT screen, MouseButton button) {
    // Two clicks stamped by Now(); whether they count as a double click is left to the delegate
    // and their times.
    Click(screen, button);
    Click(screen, button);
}

void HeadlessBackend::KeyDown(UINT virtualKey, char16_t character) {
    if (m_delegate) m_delegate->OnKeyDown(virtualKey, character);
}

void HeadlessBackend::KeyUp(UINT virtualKey) {
    if (m_delegate) m_delegate->OnKeyUp(virtualKey);
}

void HeadlessBackend::Key(UINT virtualKey, char16_t character) {
    KeyDown(virtualKey, character);
    KeyUp(virtualKey);
}

void HeadlessBackend::TypeText(const std::u16string& text) {
    if (m_delegate) m_delegate->OnText(text);
}

// Stands for the window system moving or sizing the window: the record changes and the delegate is
// told.
void HeadlessBackend::Configure(HWND hwnd, RECT bounds) {
    if (HeadlessWindow* window = Record(hwnd)) window->bounds = bounds;
    if (m_delegate) m_delegate->OnConfigure(hwnd, bounds);
}

void HeadlessBackend::RequestClose(HWND hwnd) {
    if (m_delegate) m_delegate->OnCloseRequest(hwnd);
}

void HeadlessBackend::RequestShow(HWND hwnd, int showCommand) {
    if (m_delegate) m_delegate->OnShowRequest(hwnd, showCommand);
}

void HeadlessBackend::ActivateFromDesktop(HWND hwnd) {
    // Activation from outside the program sets the active window before the delegate hears of it.
    m_active = hwnd;
    if (m_delegate) m_delegate->OnActivated(hwnd);
}

}  // namespace qx::backend
