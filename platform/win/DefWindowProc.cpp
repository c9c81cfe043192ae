// The default answers to messages a window procedure does not handle itself.

#include "platform/gfx/Gdi.h"
#include "platform/win/WindowSystem.h"

#include <algorithm>

using namespace qx::win;

namespace {

// A null lParam clears the text. Only a top-level window passes its text on to the backend as the
// native title.
LRESULT SetText(HWND hwnd, LPARAM lParam) {
    Window* window = Find(hwnd);
    auto text = reinterpret_cast<LPCWSTR>(lParam);
    window->text = text ? std::u16string(text) : std::u16string();
    if (IsTopLevel(*window)) TheBackend().SetNativeTitle(hwnd, window->text);
    return TRUE;
}

// Copies at most maxCount - 1 units and always terminates. Example: text "Hello" with maxCount 4
// copies "Hel", writes 0 at index 3 and returns 3. A null buffer or zero count returns 0 and
// writes nothing.
LRESULT GetText(HWND hwnd, WPARAM maxCount, LPARAM lParam) {
    auto* buffer = reinterpret_cast<WCHAR*>(lParam);
    if (!buffer || maxCount == 0) return 0;
    const std::u16string& text = Find(hwnd)->text;
    std::size_t count = std::min<std::size_t>(text.size(), maxCount - 1);
    std::copy_n(text.begin(), count, buffer);
    buffer[count] = 0;
    return static_cast<LRESULT>(count);
}

// Class brushes may be a system colour index plus one, as on the real system.
LRESULT EraseBackground(HWND hwnd, WPARAM wParam) {
    // A class without a background brush leaves the background unerased and returns 0.
    HBRUSH brush = Find(hwnd)->windowClass->background;
    if (!brush) return 0;
    auto hdc = reinterpret_cast<HDC>(wParam);
    RECT client = ClientRect(*Find(hwnd));
    const auto value = IdFromHandle(brush);
    // Handles this small are read as colour indices: COLOR_WINDOW + 1 fills white, and every other
    // index fills the same light grey.
    if (value <= 31) {
        COLORREF color = value - 1 == static_cast<std::uintptr_t>(COLOR_WINDOW) ? RGB(255, 255, 255) : RGB(240, 240, 240);
        // A temporary brush is made for the fill and deleted at once, so nothing is kept per
        // window.
        HBRUSH solid = CreateSolidBrush(color);
        FillRect(hdc, &client, solid);
        DeleteObject(solid);
    } else {
        FillRect(hdc, &client, brush);
    }
    return TRUE;
}

LRESULT WindowPosChanged(HWND hwnd, LPARAM lParam) {
    const auto* pos = reinterpret_cast<const WINDOWPOS*>(lParam);
    // WM_MOVE carries the window rectangle's left and top, each cut to 16 bits.
    if (!(pos->flags & SWP_NOCLIENTMOVE)) {
        RECT rect = Find(hwnd)->rect;
        SendMessageW(hwnd, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(rect.left), static_cast<WORD>(rect.top)));
    }
    // Looked up again because a WM_MOVE handler may have destroyed the window.
    Window* window = Find(hwnd);
    if (window && !(pos->flags & SWP_NOCLIENTSIZE)) {
        // A minimized window reports size 0; otherwise the type follows the maximize style.
        WPARAM type = (window->style & WS_MINIMIZE) ? SIZE_MINIMIZED : (window->style & WS_MAXIMIZE) ? SIZE_MAXIMIZED : SIZE_RESTORED;
        LPARAM size = type == SIZE_MINIMIZED ? 0 : MAKELPARAM(static_cast<WORD>(Width(window->rect)), static_cast<WORD>(Height(window->rect)));
        SendMessageW(hwnd, WM_SIZE, type, size);
    }
    return 0;
}

LRESULT SystemCommand(HWND hwnd, WPARAM command) {
    // The low four bits are masked off, so variants such as 0xF012 still match SC_MOVE.
    switch (command & 0xFFF0) {
    case SC_CLOSE:
        SendMessageW(hwnd, WM_CLOSE, 0, 0);
        break;
    case SC_MOVE:
        // The low bits tell how the move was started (0xF012: by the caption with the mouse);
        // every form moves with the mouse here.
        if (IsTopLevel(*Find(hwnd)) && !IsIconic(hwnd) && !IsZoomed(hwnd)) {
            TheBackend().BeginInteractiveMove(hwnd, State().pointer.position);
        }
        break;
    case SC_MAXIMIZE:
        ShowWindow(hwnd, SW_MAXIMIZE);
        break;
    case SC_MINIMIZE:
        ShowWindow(hwnd, SW_MINIMIZE);
        break;
    case SC_RESTORE:
        ShowWindow(hwnd, SW_RESTORE);
        break;
    default:
        break;
    }
    return 0;
}

LRESULT SetIcon(HWND hwnd, WPARAM which, LPARAM lParam) {
    Window* window = Find(hwnd);
    // Any value other than ICON_BIG sets the small slot. The previous icon of that slot is
    // returned.
    HICON& slot = which == ICON_BIG ? window->bigIcon : window->smallIcon;
    HICON previous = slot;
    slot = reinterpret_cast<HICON>(lParam);
    if (IsTopLevel(*window)) {
        // The desktop shows the big icon, else the small one.
        HICON shown = window->bigIcon ? window->bigIcon : window->smallIcon;
        // With neither icon set, a null surface is passed and the backend gets no icon.
        std::shared_ptr<qx::gfx::Surface> pixels = shown ? SurfaceOfIcon(shown) : nullptr;
        TheBackend().SetNativeIcon(hwnd, pixels.get());
    }
    return reinterpret_cast<LRESULT>(previous);
}

}  // namespace

LRESULT DefWindowProcW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* window = Find(hwnd);
    // A handle that names no window gets 0 for every message.
    if (!window) return 0;
    switch (message) {
    case WM_NCCREATE:
        return TRUE;
    case WM_SETTEXT:
        return SetText(hwnd, lParam);
    case WM_GETTEXT:
        return GetText(hwnd, wParam, lParam);
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(window->text.size());
    case WM_CLOSE:
        // With no handler of its own, SC_CLOSE ends here: WM_SYSCOMMAND sends WM_CLOSE, which
        // destroys the window.
        DestroyWindow(hwnd);
        return 0;
    case WM_SYSCOMMAND:
        return SystemCommand(hwnd, wParam);
    case WM_PAINT: {
        PAINTSTRUCT paint;
        // Nothing is drawn, but the BeginPaint and EndPaint pair is still made, as a paint handler
        // must.
        BeginPaint(hwnd, &paint);
        EndPaint(hwnd, &paint);
        return 0;
    }
    case WM_ERASEBKGND:
        return EraseBackground(hwnd, wParam);
    case WM_WINDOWPOSCHANGED:
        return WindowPosChanged(hwnd, lParam);
    case WM_NCHITTEST:
        // Every point counts as client area, so the default never reports a caption or border.
        return HTCLIENT;
    case WM_SETICON:
        return SetIcon(hwnd, wParam, lParam);
    case WM_GETICON:
        // Any value other than ICON_BIG returns the small icon, possibly null.
        return reinterpret_cast<LRESULT>(wParam == ICON_BIG ? window->bigIcon : window->smallIcon);
    case WM_QUERYDRAGICON:
        return reinterpret_cast<LRESULT>(window->bigIcon);
    default:
        return 0;
    }
}
