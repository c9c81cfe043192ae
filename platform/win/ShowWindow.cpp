// Showing, hiding, maximising, minimising and restoring. The size type of WM_SIZE follows the
// style bits WS_MAXIMIZE and WS_MINIMIZE, which are set before the rectangle changes.

#include "platform/win/WindowSystem.h"

#include <algorithm>

using namespace qx::win;
namespace backend = qx::backend;

namespace {

}  // namespace

// Starts from the backend's work area as the maximised size and position, the system's minimum
// tracking size and the whole screen as the largest tracking size, then lets the window change
// them through WM_GETMINMAXINFO, whose handler may destroy the window.
MINMAXINFO qx::win::QueryMinMaxInfo(HWND hwnd) {
    RECT work = TheBackend().WorkArea();
    RECT screen = TheBackend().ScreenRect();
    MINMAXINFO info;
    info.ptMaxSize = {Width(work), Height(work)};
    info.ptMaxPosition = {work.left, work.top};
    info.ptMinTrackSize = {GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
    info.ptMaxTrackSize = {Width(screen), Height(screen)};
    SendMessageW(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    return info;
}

namespace {

// Handles the commands that keep the window's state and returns whether it was visible. A window
// already in the asked visibility is only activated again, on SW_SHOW for a top-level window. The
// record is used unchecked, so the handle must be live.
bool ShowPlain(HWND hwnd, int command) {
    Window* window = Find(hwnd);
    const bool wasVisible = (window->style & WS_VISIBLE) != 0;
    const bool show = command != SW_HIDE;
    if (wasVisible == show) {
        if (command == SW_SHOW && IsTopLevel(*window)) Activate(hwnd, WA_ACTIVE, true);
        return wasVisible;
    }
    SendMessageW(hwnd, WM_SHOWWINDOW, show, 0);
    // The WM_SHOWWINDOW handler may have destroyed the window; nothing is applied then.
    if (!Find(hwnd)) return wasVisible;
    UINT flags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | (show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW);
    // Only SW_SHOW may activate: SW_HIDE, SW_SHOWNA and SW_SHOWNOACTIVATE add SWP_NOACTIVATE.
    if (command != SW_SHOW) flags |= SWP_NOACTIVATE;
    ApplyWindowPos(hwnd, nullptr, 0, 0, 0, 0, flags);
    return wasVisible;
}

// Moves a window into a new state: shows it if hidden, gives it rect, and sends WM_SIZE with
// the new size type even when the size stayed.
void EnterState(HWND hwnd, DWORD stateBits, const RECT& rect, bool activate) {
    Window* window = Find(hwnd);
    const bool wasVisible = (window->style & WS_VISIBLE) != 0;
    if (!wasVisible) {
        SendMessageW(hwnd, WM_SHOWWINDOW, TRUE, 0);
        window = Find(hwnd);
        if (!window) return;
    }
    // Both state bits are cleared first, so passing 0 returns the window to the normal state and
    // the two bits are never set together.
    window->style = (window->style & ~(WS_MAXIMIZE | WS_MINIMIZE)) | stateBits;
    // Activation is kept out of the position change and done below, only for a top-level window
    // when asked; SWP_SHOWWINDOW is added only when the window was hidden.
    UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED | (wasVisible ? 0u : SWP_SHOWWINDOW);
    ApplyWindowPos(hwnd, nullptr, rect.left, rect.top, Width(rect), Height(rect), flags, true);
    window = Find(hwnd);
    if (window && activate && IsTopLevel(*window)) Activate(hwnd, WA_ACTIVE, true);
}

// Undoes what minimising did outside the record: the native window is shown with activation and
// the popups hidden along with their owner come back.
void LeaveMinimized(HWND hwnd) {
    if (Window* window = Find(hwnd); window && IsTopLevel(*window)) {
        TheBackend().ShowNativeWindow(hwnd, true);
        ShowOwnedPopups(hwnd, TRUE);
    }
}

void Maximize(HWND hwnd) {
    Window* window = Find(hwnd);
    const bool wasMinimized = (window->style & WS_MINIMIZE) != 0;
    if ((window->style & WS_MAXIMIZE) && !wasMinimized) {
        ShowPlain(hwnd, SW_SHOW);
        return;
    }
    RECT rect;
    if (IsTopLevel(*window)) {
        MINMAXINFO info = QueryMinMaxInfo(hwnd);
        if (!Find(hwnd)) return;
        // The upper bound is at least the minimum, since std::clamp needs low not above high.
        // Example: a maximum size of 1920 with tracking limits 136 and 1600 gives 1600; limits 300
        // and 200 give 300.
        LONG width = std::clamp(info.ptMaxSize.x, info.ptMinTrackSize.x, std::max(info.ptMinTrackSize.x, info.ptMaxTrackSize.x));
        LONG height = std::clamp(info.ptMaxSize.y, info.ptMinTrackSize.y, std::max(info.ptMinTrackSize.y, info.ptMaxTrackSize.y));
        rect = {info.ptMaxPosition.x, info.ptMaxPosition.y, info.ptMaxPosition.x + width, info.ptMaxPosition.y + height};
    } else {
        Window* parent = Find(window->parent);
        // A child fills its parent's client area, or keeps its own rectangle when the parent is
        // gone.
        rect = parent ? ClientRect(*parent) : window->rect;
    }
    Find(hwnd)->restoreToMaximized = false;
    EnterState(hwnd, WS_MAXIMIZE, rect, true);
    if (wasMinimized) LeaveMinimized(hwnd);
}

// Minimising keeps the rectangle and records whether the window was maximised, so SW_RESTORE can
// maximise it again. A window already minimised is only shown, without activation.
void Minimize(HWND hwnd, bool deactivate) {
    Window* window = Find(hwnd);
    if (window->style & WS_MINIMIZE) {
        ShowPlain(hwnd, SW_SHOWNA);
        return;
    }
    window->restoreToMaximized = (window->style & WS_MAXIMIZE) != 0;
    if (IsTopLevel(*window)) ShowOwnedPopups(hwnd, FALSE);
    if (deactivate && State().active == hwnd) {
        State().active = nullptr;
        // active is cleared before the focus is dropped and WM_ACTIVATE is sent; the high word 1
        // of wParam marks the window as minimised.
        if (State().focus && RootOf(State().focus) == hwnd) SetFocus(nullptr);
        if (Find(hwnd)) SendMessageW(hwnd, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 1), 0);
    }
    window = Find(hwnd);
    if (!window) return;
    EnterState(hwnd, WS_MINIMIZE, window->rect, false);
    window = Find(hwnd);
    if (window && IsTopLevel(*window) && (window->style & WS_VISIBLE)) TheBackend().MinimizeNativeWindow(hwnd);
}

// SW_RESTORE of a window minimised from maximised maximises it again; SW_SHOWNORMAL and
// SW_SHOWDEFAULT go to the normal rectangle instead. A window in neither state is only shown with
// SW_SHOW.
void Restore(HWND hwnd, int command) {
    Window* window = Find(hwnd);
    const bool wasMinimized = (window->style & WS_MINIMIZE) != 0;
    if (!wasMinimized && !(window->style & WS_MAXIMIZE)) {
        ShowPlain(hwnd, SW_SHOW);
        return;
    }
    if (wasMinimized && window->restoreToMaximized && command == SW_RESTORE) {
        Maximize(hwnd);
        return;
    }
    window->restoreToMaximized = false;
    // A local copy, so the reference EnterState holds does not point into the record that its
    // messages may change or destroy.
    RECT normal = window->normalRect;
    EnterState(hwnd, 0, normal, true);
    if (wasMinimized) LeaveMinimized(hwnd);
}

}  // namespace

// Returns the visibility read before the command runs; commands not listed change nothing.
// SW_SHOWMINIMIZED and SW_SHOWMINNOACTIVE minimise without taking activation or focus away.
BOOL ShowWindow(HWND hwnd, int command) {
    Window* window = Find(hwnd);
    if (!window) return FALSE;
    const BOOL wasVisible = (window->style & WS_VISIBLE) ? TRUE : FALSE;
    switch (command) {
    case SW_HIDE:
    case SW_SHOW:
    case SW_SHOWNA:
    case SW_SHOWNOACTIVATE:
        ShowPlain(hwnd, command);
        break;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
    case SW_SHOWDEFAULT:
        Restore(hwnd, command);
        break;
    case SW_MAXIMIZE:
        Maximize(hwnd);
        break;
    case SW_MINIMIZE:
    case SW_FORCEMINIMIZE:
        Minimize(hwnd, true);
        break;
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
        Minimize(hwnd, false);
        break;
    default:
        break;
    }
    return wasVisible;
}

BOOL ShowOwnedPopups(HWND owner, BOOL show) {
    if (!Find(owner)) return FALSE;
    // The owned windows are collected first, because the messages sent below may create, destroy
    // or restack top-level windows while the list is walked.
    std::vector<HWND> owned;
    for (HWND top : State().windows.TopLevels()) {
        Window* record = Find(top);
        if (record && record->owner == owner) owned.push_back(top);
    }
    for (HWND popup : owned) {
        Window* record = Find(popup);
        if (!record) continue;
        // Hiding marks each popup it hid, and showing brings back only marked ones, so a popup the
        // program hid itself stays hidden.
        if (!show && (record->style & WS_VISIBLE)) {
            SendMessageW(popup, WM_SHOWWINDOW, FALSE, SW_PARENTCLOSING);
            if (!Find(popup)) continue;
            ApplyWindowPos(popup, nullptr, 0, 0, 0, 0,
                           SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            if (Window* hidden = Find(popup)) hidden->hiddenWithOwner = true;
        } else if (show && record->hiddenWithOwner) {
            record->hiddenWithOwner = false;
            SendMessageW(popup, WM_SHOWWINDOW, TRUE, SW_PARENTOPENING);
            if (!Find(popup)) continue;
            ApplyWindowPos(popup, nullptr, 0, 0, 0, 0,
                           SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    return TRUE;
}

BOOL IsWindowVisible(HWND hwnd) {
    Window* window = Find(hwnd);
    return window && IsShown(*window) ? TRUE : FALSE;
}

BOOL IsZoomed(HWND hwnd) {
    Window* window = Find(hwnd);
    return window && (window->style & WS_MAXIMIZE) ? TRUE : FALSE;
}

BOOL IsIconic(HWND hwnd) {
    Window* window = Find(hwnd);
    return window && (window->style & WS_MINIMIZE) ? TRUE : FALSE;
}

BOOL CloseWindow(HWND hwnd) {
    if (!Find(hwnd)) return FALSE;
    ShowWindow(hwnd, SW_MINIMIZE);
    return TRUE;
}

namespace qx::win {

backend::NativeWindowStyle NativeStyleOf(const Window& window) {
    backend::NativeWindowStyle style;
    // No tool window gets a taskbar button, and an owned window gets one only with
    // WS_EX_APPWINDOW: an unowned plain window has one, an owned one without WS_EX_APPWINDOW has
    // none.
    style.taskbarButton = !(window.exStyle & WS_EX_TOOLWINDOW) && (!window.owner || (window.exStyle & WS_EX_APPWINDOW));
    style.layered = (window.exStyle & WS_EX_LAYERED) != 0;
    style.noActivate = (window.exStyle & WS_EX_NOACTIVATE) != 0;
    style.owner = window.owner;
    return style;
}

// A hidden window is hidden natively. A visible one takes its native minimum size from
// WM_GETMINMAXINFO and is shown, activated only when asked and not minimised, then minimised
// natively when its record says so.
void SyncNativeVisibility(HWND hwnd, bool activate) {
    const Window* window = Find(hwnd);
    if (!window) return;
    if (!(window->style & WS_VISIBLE)) {
        TheBackend().HideNativeWindow(hwnd);
        return;
    }
    const MINMAXINFO info = QueryMinMaxInfo(hwnd);
    // The handler may have destroyed or hidden the window; a hide tells the backend itself.
    window = Find(hwnd);
    if (!window || !(window->style & WS_VISIBLE)) return;
    const bool minimized = (window->style & WS_MINIMIZE) != 0;
    TheBackend().SetNativeMinimumSize(hwnd, SIZE{info.ptMinTrackSize.x, info.ptMinTrackSize.y});
    TheBackend().ShowNativeWindow(hwnd, activate && !minimized);
    if (minimized && Find(hwnd)) TheBackend().MinimizeNativeWindow(hwnd);
}

}  // namespace qx::win
