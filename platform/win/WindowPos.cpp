// Position, size, z-order and visibility changes: the one path every move, resize, restack,
// show and hide of a window takes.

#include "platform/win/WindowSystem.h"

#include <algorithm>

using namespace qx::win;

namespace {

// Places and sizes are held within a range no screen comes near, so that no sum or difference of
// coordinates leaves 32 bits whatever a caller (a skin's numbers) asks for.
constexpr LONG kFarthest = 1 << 28;

// Clamps into [lowest, kFarthest]. Positions pass -kFarthest and sizes pass 0, so a width of -5
// becomes 0 and an x of 2^30 becomes 2^28.
LONG Held(LONG value, LONG lowest) { return std::clamp(value, lowest, kFarthest); }

// A z-order target is one of the four special handles or an existing window. Anything else fails
// the whole call before any message is sent.
bool IsRestackTarget(HWND insertAfter) {
    return insertAfter == HWND_TOP || insertAfter == HWND_BOTTOM || insertAfter == HWND_TOPMOST ||
           insertAfter == HWND_NOTOPMOST || Find(insertAfter);
}

// The smallest rectangle holding both, so one invalidation covers the old and the new place
// together.
RECT Union(const RECT& a, const RECT& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// What a child's change uncovers and covers is painted again by its parent.
void InvalidateUnderChild(Window& child, const RECT& oldRect, bool wasShown, bool moved, bool sized) {
    Window* parent = Find(child.parent);
    if (!parent) return;
    const bool shown = IsShown(child);
    // If the child is shown before and after, the old and new places are repainted as one
    // rectangle. If it appears or disappears, only the rectangle where it now shows or used to
    // show is repainted.
    if (wasShown && shown && (moved || sized)) {
        RECT both = Union(oldRect, child.rect);
        Invalidate(*parent, &both, true);
    } else if (wasShown != shown) {
        Invalidate(*parent, shown ? &child.rect : &oldRect, true);
    }
}

// The active window was hidden: its owner takes over, or nothing is active.
void HandOverActivation(HWND hidden) {
    ThreadState& state = State();
    if (state.active != hidden) return;
    Window* window = Find(hidden);
    Window* owner = window ? Find(window->owner) : nullptr;
    // The owner takes activation only when it is shown, enabled and not minimized.
    if (owner && IsShown(*owner) && !(owner->style & (WS_DISABLED | WS_MINIMIZE))) {
        Activate(owner->hwnd, WA_ACTIVE, true);
        return;
    }
    state.active = nullptr;
    // Focus anywhere in the hidden window's tree is dropped with the activation.
    if (state.focus && RootOf(state.focus) == hidden) SetFocus(nullptr);
    if (Find(hidden)) SendMessageW(hidden, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), 0);
}

}  // namespace

// The window is raised first. Then each owned window is raised recursively, starting from the
// lowest, so the one that was highest ends on top and their order, with windows owned by them, is
// kept.
void qx::win::RaiseTopLevel(HWND hwnd) {
    std::vector<HWND>& order = State().windows.TopLevels();
    Restack(order, hwnd, HWND_TOP);
    // Owned windows stay above their owner, in their own order.
    std::vector<HWND> owned;
    for (HWND top : order) {
        Window* record = Find(top);
        if (record && record->owner == hwnd) owned.push_back(top);
    }
    for (auto it = owned.rbegin(); it != owned.rend(); ++it) RaiseTopLevel(*it);
}

BOOL qx::win::ApplyWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int width, int height, UINT flags,
                             bool forceSize, bool forceMove) {
    ThreadState& state = State();
    Window* window = Find(hwnd);
    if (!window) return FALSE;
    // A bad target fails the call only when z-order is to change.
    if (!(flags & SWP_NOZORDER) && !IsRestackTarget(insertAfter)) return FALSE;

    WINDOWPOS pos{hwnd, insertAfter, x, y, width, height, flags};
    // Under SWP_NOMOVE and SWP_NOSIZE the current values are filled in, so the
    // WM_WINDOWPOSCHANGING handler sees real numbers.
    if (flags & SWP_NOMOVE) {
        pos.x = window->rect.left;
        pos.y = window->rect.top;
    }
    if (flags & SWP_NOSIZE) {
        pos.cx = Width(window->rect);
        pos.cy = Height(window->rect);
    }
    if (!(flags & SWP_NOSENDCHANGING)) {
        SendMessageW(hwnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
        window = Find(hwnd);
        if (!window) return FALSE;
    }
    // From here on, the flags and values the handler left in pos decide everything.
    flags = pos.flags;

    const RECT oldRect = window->rect;
    const bool wasShown = IsShown(*window);
    const bool wasVisible = (window->style & WS_VISIBLE) != 0;
    RECT rect = oldRect;
    if (!(flags & SWP_NOMOVE)) {
        rect.left = Held(pos.x, -kFarthest);
        rect.top = Held(pos.y, -kFarthest);
        // A move keeps the old size; the size is applied after it, from the new left and top.
        rect.right = rect.left + Width(oldRect);
        rect.bottom = rect.top + Height(oldRect);
    }
    if (!(flags & SWP_NOSIZE)) {
        rect.right = rect.left + Held(pos.cx, 0);
        rect.bottom = rect.top + Held(pos.cy, 0);
    }
    const bool moved = rect.left != oldRect.left || rect.top != oldRect.top;
    const bool sized = Width(rect) != Width(oldRect) || Height(rect) != Height(oldRect);
    window->rect = rect;
    // normalRect follows the window only while it is neither maximized nor minimized.
    if (!(window->style & (WS_MAXIMIZE | WS_MINIMIZE))) window->normalRect = rect;

    bool restacked = false;
    if (!(flags & SWP_NOZORDER)) {
        if (pos.hwndInsertAfter == HWND_TOPMOST) window->exStyle |= WS_EX_TOPMOST;
        if (pos.hwndInsertAfter == HWND_NOTOPMOST) window->exStyle &= ~WS_EX_TOPMOST;
        // A top-level window with HWND_TOP, HWND_TOPMOST or HWND_NOTOPMOST is raised with its
        // owned windows. Comparing the orders means raising a window already in front counts as no
        // restack.
        if (IsTopLevel(*window) && pos.hwndInsertAfter != HWND_BOTTOM && !Find(pos.hwndInsertAfter)) {
            std::vector<HWND> before = state.windows.TopLevels();
            RaiseTopLevel(hwnd);
            restacked = before != state.windows.TopLevels();
        } else if (std::vector<HWND>* siblings = state.windows.SiblingsOf(*window)) {
            restacked = Restack(*siblings, hwnd, pos.hwndInsertAfter);
        }
    }
    if (flags & SWP_SHOWWINDOW) window->style |= WS_VISIBLE;
    if (flags & SWP_HIDEWINDOW) window->style &= ~WS_VISIBLE;
    const bool visibilityChanged = wasVisible != ((window->style & WS_VISIBLE) != 0);

    // The surface is resized before the invalidation below, so the repaint covers the new size.
    if (sized) ResizeSurface(*window);
    if (visibilityChanged && (window->style & WS_VISIBLE)) Invalidate(*window, nullptr, true);
    // Any visible change marks the window, so its composed image is made again.
    if (moved || sized || visibilityChanged || restacked) MarkForPresent(hwnd);
    if (IsTopLevel(*window)) {
        // Only a visible window that was restacked to the very front, without a visibility change,
        // is raised natively.
        const bool raisedToFront = !visibilityChanged && restacked && (window->style & WS_VISIBLE) &&
                                   state.windows.TopLevels().front() == hwnd;
        // Bounds are not sent to the backend while state.configuring names this window.
        if ((moved || sized) && state.configuring != hwnd) TheBackend().SetNativeBounds(hwnd, rect);
        if (visibilityChanged) SyncNativeVisibility(hwnd, !(flags & SWP_NOACTIVATE));
        // FIXME: the backend is told of raises only; a window sent lower keeps its place there.
        else if (raisedToFront) TheBackend().RaiseNativeWindow(hwnd, false);
        // A show asks the window for its bounds first, which may destroy it.
        window = Find(hwnd);
        if (!window) return TRUE;
    } else if (!(flags & SWP_NOREDRAW)) {
        InvalidateUnderChild(*window, oldRect, wasShown, moved, sized);
    }

    if (flags & SWP_FRAMECHANGED) {
        // WM_NCCALCSIZE gets the new rectangle first and the old one in the other two slots.
        NCCALCSIZE_PARAMS params{{rect, oldRect, oldRect}, &pos};
        SendMessageW(hwnd, WM_NCCALCSIZE, TRUE, reinterpret_cast<LPARAM>(&params));
        window = Find(hwnd);
        if (!window) return TRUE;
    }

    // A top-level window is activated when it is shown, or when z-order was to change, unless
    // either no-activate flag is present.
    if (IsTopLevel(*window) && (window->style & WS_VISIBLE) && !(flags & SWP_NOACTIVATE) &&
        !(window->exStyle & WS_EX_NOACTIVATE) && (visibilityChanged || !(flags & SWP_NOZORDER))) {
        Activate(hwnd, WA_ACTIVE, true);
        window = Find(hwnd);
        if (!window) return TRUE;
    }

    if (moved || sized || visibilityChanged || restacked || forceSize || forceMove || (flags & SWP_FRAMECHANGED)) {
        WINDOWPOS changed{hwnd, pos.hwndInsertAfter, rect.left, rect.top, Width(rect), Height(rect), flags};
        // forceMove and forceSize make a move or size be reported as a change even when the
        // rectangle is the same.
        if (!moved && !forceMove) changed.flags |= SWP_NOCLIENTMOVE;
        if (!sized && !forceSize) changed.flags |= SWP_NOCLIENTSIZE;
        // The depth is lowered again only if the window survives the message.
        ++window->positionNotifyDepth;
        SendMessageW(hwnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&changed));
        window = Find(hwnd);
        if (!window) return TRUE;
        --window->positionNotifyDepth;
    }
    // Activation is handed over only after the window has been told of its hiding.
    if (visibilityChanged && !(window->style & WS_VISIBLE)) HandOverActivation(hwnd);
    return TRUE;
}

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int width, int height, UINT flags) {
    // The flags the system keeps for itself are not the caller's to give.
    flags &= ~(SWP_NOCLIENTSIZE | SWP_NOCLIENTMOVE);
    return ApplyWindowPos(hwnd, insertAfter, x, y, width, height, flags);
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
    Window* window = Find(hwnd);
    if (!window) return FALSE;
    const RECT before = window->rect;
    // MoveWindow never restacks or activates; without repaint, a child's parent is not
    // invalidated.
    UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0u : SWP_NOREDRAW);
    if (!ApplyWindowPos(hwnd, nullptr, x, y, width, height, flags)) return FALSE;
    window = Find(hwnd);
    // After a real change of the rectangle, the whole window is repainted.
    if (repaint && window && !(window->rect == before)) Invalidate(*window, nullptr, true);
    return TRUE;
}

BOOL BringWindowToTop(HWND hwnd) {
    // HWND_TOP without move or size: a top-level window rises with its owned windows and, if
    // visible, is activated.
    return ApplyWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}
