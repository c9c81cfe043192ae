/*
 * Maps the window system's handles onto GTK top-level windows (m_windows) and native child widgets
 * (m_children), and forwards each per-handle call to the matching object, doing nothing for
 * unknown handles. SyncNativeChildren works out each child's place from the window records and
 * reattaches, moves or hides its widget. It runs before each wait, after each present, on child
 * creation and removal, and before an entry takes focus. Waiting is one blocking GLib main-loop
 * iteration, cut short by a low-priority timeout when a deadline is given. Teardown removes signal
 * sources and the screen handler, then children, then windows (each forgotten by the input first),
 * and finally the input.
 */
#include "platform/backend/gtk/GtkBackend.h"

#include "platform/backend/gtk/GtkDesktop.h"
#include "platform/backend/gtk/GtkInput.h"
#include "platform/backend/gtk/GtkMessageBox.h"
#include "platform/backend/gtk/GtkNativeEntry.h"
#include "platform/backend/gtk/GtkPopupMenu.h"
#include "platform/backend/gtk/GtkTopLevel.h"
#include "platform/win/WindowRecords.h"

#include <glib-unix.h>

#include <algorithm>
#include <csignal>
#include <limits>

namespace qx::backend::gtk {

namespace {

// A child's host top-level handle, its rectangle clipped to every parent, and whether it and all
// its parents carry WS_VISIBLE.
struct Placement {
    HWND root = nullptr;
    RECT rect{};  // in the root window's pixels
    bool visible = false;
};

// Where a child window shows inside its top-level window, and whether it and every parent are
// visible. A child shows only within its parents: the part outside any of them is cut off (a
// page control placed 2 pixels over its dialog's edges stays inside the dialog). Nothing when
// the window or a parent is gone.
std::optional<Placement> PlacementOf(HWND hwnd) {
    const win::Window* window = win::FindWindowRecord(hwnd);
    // A top-level is a native window itself and has no place inside another window.
    if (!window || win::IsTopLevel(*window)) return std::nullopt;
    Placement placement;
    // Starts at the child's own size at the origin. Each step shifts by the current window's
    // offset in its parent, then clips to that parent's size. Example: a child at {-2,-2,102,52}
    // in a 100x50 dialog goes {0,0,104,54} → {-2,-2,102,52} → {0,0,100,50}.
    placement.rect = {0, 0, win::Width(window->rect), win::Height(window->rect)};
    placement.visible = true;
    const win::Window* current = window;
    while (!win::IsTopLevel(*current)) {
        if (!(current->style & WS_VISIBLE)) placement.visible = false;
        placement.rect.left += current->rect.left;
        placement.rect.right += current->rect.left;
        placement.rect.top += current->rect.top;
        placement.rect.bottom += current->rect.top;
        current = win::FindWindowRecord(current->parent);
        // A broken parent chain gives no placement, so the child is detached.
        if (!current) return std::nullopt;
        placement.rect.left = std::max<LONG>(placement.rect.left, 0);
        placement.rect.top = std::max<LONG>(placement.rect.top, 0);
        placement.rect.right = std::min(placement.rect.right, win::Width(current->rect));
        placement.rect.bottom = std::min(placement.rect.bottom, win::Height(current->rect));
    }
    // A child lying wholly outside a parent clips to right < left; this collapses it to an empty
    // rectangle rather than a negative one.
    if (placement.rect.right < placement.rect.left) placement.rect.right = placement.rect.left;
    if (placement.rect.bottom < placement.rect.top) placement.rect.bottom = placement.rect.top;
    placement.root = current->hwnd;
    return placement;
}

// Lets WaitForEvents know whether the timeout already ran: OnWake returns G_SOURCE_REMOVE, so GLib
// drops that source itself once it fires.
struct Wake {
    bool fired = false;
};

gboolean OnWake(gpointer data) {
    static_cast<Wake*>(data)->fired = true;
    return G_SOURCE_REMOVE;
}

}  // namespace

// GtkInput keeps a reference to this backend, so it is built here and reset last in the
// destructor.
GtkBackend::GtkBackend() : m_input(std::make_unique<GtkInput>(*this)) {
    if (GdkScreen* screen = gdk_screen_get_default()) {
        g_signal_connect(screen, "composited-changed", G_CALLBACK(OnCompositedChanged), this);
    }
}

GtkBackend::~GtkBackend() {
    // Removed first so that no signal reaches a half-destroyed backend.
    for (guint source : m_signalSources) g_source_remove(source);
    if (GdkScreen* screen = gdk_screen_get_default()) g_signal_handlers_disconnect_by_data(screen, this);
    // Children go before the windows that may host them.
    m_children.clear();
    for (auto& [hwnd, top] : m_windows) m_input->Forget(*top);
    m_windows.clear();
    m_input.reset();
}

RECT GtkBackend::ScreenRect() const { return PrimaryMonitorRect(); }
RECT GtkBackend::WorkArea() const { return PrimaryWorkArea(); }

// g_get_monotonic_time is in microseconds; the backend's clock is in milliseconds.
std::uint64_t GtkBackend::Now() const { return static_cast<std::uint64_t>(g_get_monotonic_time() / 1000); }

void GtkBackend::WatchTerminationSignals() {
    // A second call adds no duplicate handlers.
    if (!m_signalSources.empty()) return;
    // GLib takes the signal in its handler and dispatches it from the main loop, on this thread.
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) m_signalSources.push_back(g_unix_signal_add(signal, OnTerminationSignal, this));
}

gboolean GtkBackend::OnTerminationSignal(gpointer self) {
    // With no delegate the signal is ignored; G_SOURCE_CONTINUE keeps the source for later
    // signals.
    if (WindowSystemDelegate* delegate = static_cast<GtkBackend*>(self)->m_delegate) delegate->OnTerminateRequest();
    return G_SOURCE_CONTINUE;
}

void GtkBackend::WaitForEvents(std::optional<std::uint64_t> deadline) {
    // Native widgets catch up with window changes made since the last wait before the thread
    // sleeps.
    SyncNativeChildren();
    Wake wake;
    guint source = 0;
    if (deadline) {
        const std::uint64_t now = Now();
        // A deadline already past gets a non-blocking iteration that dispatches what is ready and
        // returns.
        if (*deadline <= now) {
            g_main_context_iteration(nullptr, FALSE);
            return;
        }
        // The timeout takes a guint of milliseconds, so a very far deadline is clamped and simply
        // wakes early.
        const std::uint64_t wait = std::min<std::uint64_t>(*deadline - now, std::numeric_limits<guint>::max());
        // Below GTK's own layout and redraw: a program whose timer is always due (every 10 ms)
        // must not keep the windows from being drawn.
        source = g_timeout_add_full(G_PRIORITY_LOW, static_cast<guint>(wait), OnWake, &wake, nullptr);
    }
    // One blocking iteration: whatever it delivers, the window system looks at its queue again.
    g_main_context_iteration(nullptr, TRUE);
    // An unfired timer is removed here, since it points at the stack-local wake that is about to
    // go.
    if (source && !wake.fired) g_source_remove(source);
}

// --- Top-level windows ---

GtkTopLevel* GtkBackend::FindTopLevel(HWND hwnd) const {
    // A null handle is never looked up.
    auto it = hwnd ? m_windows.find(hwnd) : m_windows.end();
    return it == m_windows.end() ? nullptr : it->second.get();
}

void GtkBackend::CreateNativeWindow(HWND hwnd, RECT bounds, const std::u16string& title, const NativeWindowStyle& style) {
    // Creating on a handle that already has a window replaces it through the full destroy path.
    DestroyNativeWindow(hwnd);
    m_windows[hwnd] = std::make_unique<GtkTopLevel>(*this, hwnd, bounds, title, style);
}

void GtkBackend::DestroyNativeWindow(HWND hwnd) {
    auto it = m_windows.find(hwnd);
    if (it == m_windows.end()) return;
    for (auto& [childHandle, child] : m_children) {
        // Children hosted in this window are detached first, so none is left inside the GTK window
        // being destroyed.
        if (child->Host() == it->second.get()) child->Place(nullptr, {}, false);
    }
    // The input drops its pointers to this window (focus request, drag, managed move, input-method
    // client).
    m_input->Forget(*it->second);
    // Taken out of the table first: destroying the GTK window may call back.
    std::unique_ptr<GtkTopLevel> top = std::move(it->second);
    m_windows.erase(it);
    top.reset();
}

void GtkBackend::ShowNativeWindow(HWND hwnd, bool activate) {
    if (GtkTopLevel* top = FindTopLevel(hwnd)) top->Show(activate);
}

void GtkBackend::HideNativeWindow(HWND hwnd) {
    if (GtkTopLevel* top = FindTopLevel(hwnd)) top->Hide();
}

void GtkBackend::MinimizeNativeWindow(HWND hwnd) {
    if (GtkTopLevel* top = FindTopLevel(hwnd)) top->Minimize();
}

void GtkBackend::SetNativeBounds(HWND hwnd, RECT bounds) {
    if (GtkTopLevel* top = FindTopLevel(hwnd)) top->SetBounds(bounds);
}

void GtkBackend::SetNativeTitle(HWND hwnd, const std::u16string& title) {
    if (GtkTopLevel* top = FindTopLevel(hwnd)) top->SetTitle(title);
}

void GtkBackend::SetNativeStyle(HWND hwnd, const NativeWindowStyle& style) {
    if (GtkTopLevel* top = FindTopLevel(hwnd)) top->SetStyle(style);
}

void GtkBackend::SetNativeMinimumSize(HWND hwnd, SIZE size) {
    if (GtkTopLevel* top = FindTopLevel(hwnd)) top->SetMinimumSize(size);
}

void GtkBackend::SetNativeIcon(HWND hwnd, const gfx::Surface* icon) {
    if (GtkTopLevel* top = FindTopLevel(hwnd)) top->SetIcon(icon);
}

void GtkBackend::RaiseNativeWindow(HWND hwnd, bool activate) {
    if (GtkTopLevel* top = FindTopLevel(hwnd)) top->Raise(activate);
}

void GtkBackend::RaiseOwnedWindows(HWND owner) {
    std::vector<HWND> owned;
    // Handles are collected first because the recursive calls walk m_windows again. Skipping owner
    // itself stops a window that lists itself as owner from recursing.
    for (auto& [hwnd, top] : m_windows) {
        if (top->Style().owner == owner && top->IsShown() && hwnd != owner) owned.push_back(hwnd);
    }
    for (HWND hwnd : owned) {
        GtkTopLevel* top = FindTopLevel(hwnd);
        if (!top) continue;
        // Only a realized and mapped window is raised.
        if (GdkWindow* window = gtk_widget_get_window(GTK_WIDGET(top->Window())); window && gtk_widget_get_mapped(GTK_WIDGET(top->Window()))) {
            gdk_window_raise(window);
        }
        // Raising each window's own owned windows after it keeps the whole ownership chain stacked
        // in order.
        RaiseOwnedWindows(hwnd);
    }
}

void GtkBackend::Present(HWND hwnd, gfx::SurfacePtr image) {
    if (GtkTopLevel* top = FindTopLevel(hwnd)) top->Present(std::move(image));
    // Children follow the frame just shown.
    SyncNativeChildren();
}

void GtkBackend::OnCompositedChanged(GdkScreen*, gpointer self) {
    for (auto& [hwnd, top] : static_cast<GtkBackend*>(self)->m_windows) top->RefreshAfterCompositingChange();
}

// --- Interaction ---

void GtkBackend::BeginInteractiveMove(HWND hwnd, POINT) {
    if (GtkTopLevel* top = FindTopLevel(hwnd)) m_input->BeginInteractiveMove(*top);
}

UINT GtkBackend::TrackPopupMenu(HWND owner, const MenuModel& menu, POINT screen, UINT flags) {
    const win::Window* record = win::FindWindowRecord(owner);
    GtkTopLevel* top = nullptr;
    // Walks up the parents from owner and stops at the first handle with a GTK window, or at a
    // top-level record. The menu gets that window as parent (or none) and the last button press.
    for (HWND hwnd = owner; record && !top;) {
        top = FindTopLevel(hwnd);
        if (win::IsTopLevel(*record)) break;
        hwnd = record->parent;
        record = win::FindWindowRecord(hwnd);
    }
    return RunPopupMenu(menu, screen, flags, top ? top->Window() : nullptr, m_input->LastPress());
}

GtkWindow* GtkBackend::DialogParentFor(HWND owner) const {
    // The nearest shown window up the parents and owners.
    for (const win::Window* record = win::FindWindowRecord(owner); record;) {
        if (GtkTopLevel* top = FindTopLevel(record->hwnd); top && top->IsShown()) return top->Window();
        // A top-level is followed to its owner, a child to its parent.
        record = win::FindWindowRecord(win::IsTopLevel(*record) ? record->owner : record->parent);
    }
    return nullptr;
}

int GtkBackend::ShowMessageBox(HWND owner, const std::u16string& text, const std::u16string& caption, UINT type) {
    return RunMessageBox(DialogParentFor(owner), text, caption, type);
}

// --- Native children ---

bool GtkBackend::SupportsNativeChild(NativeChildKind) const { return true; }

void GtkBackend::CreateNativeChild(HWND hwnd, NativeChildKind kind) {
    DestroyNativeChild(hwnd);
    if (kind == NativeChildKind::Entry) {
        m_children[hwnd] = std::make_unique<GtkNativeEntry>(*this, hwnd);
    } else {
        // Non-entry children get an event box with no GDK window of its own, so whatever goes in
        // it draws over the top-level's surface.
        GtkWidget* holder = gtk_event_box_new();
        gtk_event_box_set_visible_window(GTK_EVENT_BOX(holder), FALSE);
        m_children[hwnd] = std::make_unique<GtkNativeChild>(hwnd, kind, holder);
    }
    // Places the new child at once instead of waiting for the next present or wait.
    SyncNativeChildren();
}

void GtkBackend::DestroyNativeChild(HWND hwnd) {
    auto it = m_children.find(hwnd);
    if (it == m_children.end()) return;
    // Taken out of the table before it is destroyed, as with top-level windows.
    std::unique_ptr<GtkNativeChild> child = std::move(it->second);
    m_children.erase(it);
    GtkTopLevel* host = child->Host();
    child.reset();
    // Only a hosted child changed a window's child rectangles, so only then is the host told.
    if (host) SyncNativeChildren();
}

GtkNativeEntry* GtkBackend::FindEntry(HWND hwnd) const {
    auto it = m_children.find(hwnd);
    // The kind check is what makes the static_cast below valid.
    if (it == m_children.end() || it->second->Kind() != NativeChildKind::Entry) return nullptr;
    return static_cast<GtkNativeEntry*>(it->second.get());
}

void GtkBackend::SetEntryText(HWND hwnd, const std::u16string& text) {
    if (GtkNativeEntry* entry = FindEntry(hwnd)) entry->SetText(text);
}

void GtkBackend::SetEntrySelection(HWND hwnd, int start, int end) {
    if (GtkNativeEntry* entry = FindEntry(hwnd)) entry->SetSelection(start, end);
}

void GtkBackend::SetEntryLook(HWND hwnd, const EntryLook& look) {
    if (GtkNativeEntry* entry = FindEntry(hwnd)) entry->SetLook(look);
}

void GtkBackend::SetEntryFocus(HWND hwnd, bool focused) {
    if (GtkNativeEntry* entry = FindEntry(hwnd)) {
        // The entry must be in its window to take the keyboard.
        if (focused) SyncNativeChildren();
        entry->SetSystemFocus(focused);
    }
}

void GtkBackend::DeliverEntryKey(HWND hwnd, UINT virtualKey) {
    if (GtkNativeEntry* entry = FindEntry(hwnd)) entry->DeliverKey(virtualKey);
}

void GtkBackend::DeliverPageKey(HWND hwnd, UINT virtualKey) {
    auto it = m_children.find(hwnd);
    if (it == m_children.end() || it->second->Kind() != NativeChildKind::Page) return;
    GtkNativeChild& page = *it->second;
    // Take also drops older held presses, which the window system consumed.
    GdkEvent* event = page.HeldKeys().Take(virtualKey);
    if (!event) return;
    // As GTK would have done had the window not looked at the key first: the focused widget
    // inside the page (the view, or the find bar's entry) and its parents.
    if (GtkTopLevel* host = page.Host()) {
        // While set, a key that the focused widget passes back up to the top-level makes
        // GtkInput::KeyPress return at once, so the window system does not see it a second time.
        m_input->m_deliveringToEntry = true;
        gtk_window_propagate_key_event(host->Window(), reinterpret_cast<GdkEventKey*>(event));
        m_input->m_deliveringToEntry = false;
    }
    // Take hands ownership of the copy to the caller, so it is freed whether or not a host took
    // it.
    gdk_event_free(event);
}

void GtkBackend::FocusPage(HWND hwnd) {
    auto it = m_children.find(hwnd);
    if (it == m_children.end() || it->second->Kind() != NativeChildKind::Page) return;
    GtkNativeChild& page = *it->second;
    GtkTopLevel* host = page.Host();
    if (!host) return;
    // Already inside (the view, or the find bar): the keyboard stays where the user put it.
    GtkWidget* focus = gtk_window_get_focus(host->Window());
    if (focus && (focus == page.Widget() || gtk_widget_is_ancestor(focus, page.Widget()))) return;
    // Moves the keyboard to the first focusable widget inside the page.
    gtk_widget_child_focus(page.Widget(), GTK_DIR_TAB_FORWARD);
}

GtkNativeChild* GtkBackend::FocusedPageOf(GtkTopLevel& top) const {
    GtkWidget* focus = gtk_window_get_focus(top.Window());
    if (!focus) return nullptr;
    for (auto& [hwnd, child] : m_children) {
        if (child->Kind() != NativeChildKind::Page) continue;
        // The ancestor test excludes the holder itself: only a focused widget inside it counts.
        if (gtk_widget_is_ancestor(focus, child->Widget())) return child.get();
    }
    return nullptr;
}

GtkNativeEntry* GtkBackend::FocusedEntryOf(GtkTopLevel& top) const {
    GtkWidget* focus = gtk_window_get_focus(top.Window());
    if (!focus) return nullptr;
    for (auto& [hwnd, child] : m_children) {
        // An entry counts only when its own widget is the focus widget.
        if (child->Widget() == focus && child->Kind() == NativeChildKind::Entry) return static_cast<GtkNativeEntry*>(child.get());
    }
    return nullptr;
}

GtkWidget* GtkBackend::PageHolder(HWND hwnd) const {
    auto it = m_children.find(hwnd);
    return it == m_children.end() || it->second->Kind() != NativeChildKind::Page ? nullptr : it->second->Widget();
}

void GtkBackend::SyncNativeChildren() {
    // The visible children's rectangles for each host, handed to that window after the loop.
    std::map<GtkTopLevel*, std::vector<RECT>> shown;
    for (auto& [hwnd, child] : m_children) {
        std::optional<Placement> placement = PlacementOf(hwnd);
        GtkTopLevel* host = placement ? FindTopLevel(placement->root) : nullptr;
        if (!host) {
            if (child->Host()) child->Place(nullptr, {}, false);
            continue;
        }
        // Place is called only when host, rectangle or visibility differs from what the child
        // already has.
        if (child->Host() != host || !(child->Rect() == placement->rect) || child->IsVisible() != placement->visible) {
            child->Place(host, placement->rect, placement->visible);
        }
        if (placement->visible) shown[host].push_back(placement->rect);
    }
    // Each window gets a list; operator[] gives an empty one to a window with no visible child,
    // clearing what it had.
    for (auto& [hwnd, top] : m_windows) top->SetChildRects(shown[top.get()]);
}

}  // namespace qx::backend::gtk
