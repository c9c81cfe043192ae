// The window system's side of the backend: input becomes queued messages for the window under
// the pointer (or the capture, or the focus), and the desktop's requests become what the real
// system would send.

#include "platform/win/NativeEntryMessages.h"
#include "platform/win/WindowSystem.h"

#include <algorithm>
#include <cstdlib>

using namespace qx::win;
namespace backend = qx::backend;

namespace {

// Returns 0 for an unlisted button, so the held-buttons mask is left unchanged.
WPARAM ButtonFlag(backend::MouseButton button) {
    switch (button) {
    case backend::MouseButton::Left: return MK_LBUTTON;
    case backend::MouseButton::Right: return MK_RBUTTON;
    case backend::MouseButton::Middle: return MK_MBUTTON;
    }
    return 0;
}

// Falls back to the left button's message when the button is not listed.
UINT DownMessage(backend::MouseButton button) {
    switch (button) {
    case backend::MouseButton::Left: return WM_LBUTTONDOWN;
    case backend::MouseButton::Right: return WM_RBUTTONDOWN;
    case backend::MouseButton::Middle: return WM_MBUTTONDOWN;
    }
    return WM_LBUTTONDOWN;
}

// Double-click and release messages are the down message plus 2 and plus 1.
constexpr UINT kUpOffset = 1;
// Example: WM_LBUTTONDOWN + kUpOffset is WM_LBUTTONUP, and WM_LBUTTONDOWN + kDoubleOffset is
// WM_LBUTTONDBLCLK.
constexpr UINT kDoubleOffset = 2;

// The window a mouse event at screen goes to: the capture, else the window under the point when
// it and its top-level window are enabled.
HWND MouseTarget(POINT screen) {
    ThreadState& state = State();
    // The capture wins even when it is not under the pointer or is disabled.
    if (Find(state.capture)) return state.capture;
    HWND hwnd = HitTest(screen);
    Window* window = Find(hwnd);
    if (!window || (window->style & WS_DISABLED)) return nullptr;
    return hwnd;
}

// Posts with the current held-buttons mask as wParam and client coordinates as lParam. A null or
// dead hwnd posts nothing, which is how events with no target are dropped.
void PostMouse(HWND hwnd, UINT message, POINT screen) {
    Window* window = Find(hwnd);
    if (!window) return;
    POINT origin = ClientOriginOnScreen(*window);
    // Example: screen (300, 200) with client origin (100, 50) gives (200, 150). Each coordinate is
    // cut to 16 bits.
    LPARAM where = MAKELPARAM(static_cast<WORD>(screen.x - origin.x), static_cast<WORD>(screen.y - origin.y));
    PostMessageW(hwnd, message, State().pointer.buttons, where);
}

bool IsSecondClick(const PointerState& pointer, UINT down, HWND hwnd, POINT screen, std::uint64_t when) {
    // The time check comes before the subtraction so the unsigned difference cannot wrap. The
    // point must lie within half the double-click rectangle on each axis, and the press must be
    // the same button on the same window.
    return pointer.hasLastPress && pointer.lastPressMessage == down && pointer.lastPressWindow == hwnd &&
           when >= pointer.lastPressTime && when - pointer.lastPressTime <= kDoubleClickTime &&
           std::abs(screen.x - pointer.lastPressPoint.x) <= kDoubleClickWidth / 2 &&
           std::abs(screen.y - pointer.lastPressPoint.y) <= kDoubleClickHeight / 2;
}

void Press(POINT screen, backend::MouseButton button, bool nativeDouble, std::uint64_t when) {
    ThreadState& state = State();
    PointerState& pointer = state.pointer;
    // Position and button flag are recorded even when the press finds no target, so later moves
    // and releases see them.
    pointer.position = screen;
    TrackPointer(screen);
    pointer.buttons |= ButtonFlag(button);
    HWND hwnd = MouseTarget(screen);
    if (!hwnd) {
        // Forgetting the last press keeps a click after a dropped one from pairing with an earlier
        // click.
        pointer.hasLastPress = false;
        return;
    }
    // Under capture the press neither activates anything nor changes the target.
    if (!state.capture) {
        HWND root = RootOf(hwnd);
        Window* top = Find(root);
        // Clicking into another top-level window activates it, unless it is marked
        // WS_EX_NOACTIVATE.
        if (top && root != state.active && !(top->exStyle & WS_EX_NOACTIVATE)) Activate(root, WA_CLICKACTIVE, true);
        // Activation runs handlers that may have destroyed the target.
        if (!Find(hwnd)) return;
    }
    const UINT down = DownMessage(button);
    // Only classes with CS_DBLCLKS get double-click messages; for the rest, even a native double
    // click arrives as a plain down message.
    const bool takesDoubleClicks = (Find(hwnd)->windowClass->style & CS_DBLCLKS) != 0;
    if (takesDoubleClicks && (nativeDouble || IsSecondClick(pointer, down, hwnd, screen, when))) {
        // A third press starts over.
        pointer.hasLastPress = false;
        PostMouse(hwnd, down + kDoubleOffset, screen);
        return;
    }
    // The press is remembered so that the next one can be recognised as its second click.
    pointer.hasLastPress = true;
    pointer.lastPressMessage = down;
    pointer.lastPressWindow = hwnd;
    pointer.lastPressPoint = screen;
    pointer.lastPressTime = when;
    PostMouse(hwnd, down, screen);
}

void PostKey(UINT message, WPARAM key, LPARAM flags, char16_t character) {
    ThreadState& state = State();
    // Keys go to the focus window, else to the active window; with neither alive the key is
    // dropped.
    HWND target = Find(state.focus) ? state.focus : state.active;
    if (!Find(target)) return;
    MSG msg;
    msg.hwnd = target;
    msg.message = message;
    msg.wParam = key;
    msg.lParam = flags;
    msg.time = static_cast<DWORD>(Now());
    msg.pt = state.pointer.position;
    // The character travels with the queued key so that TranslateMessage can later turn the same
    // key-down into WM_CHAR.
    state.queue.Post(msg, character);
}

class Delegate final : public backend::WindowSystemDelegate {
public:
    void OnPointerMove(POINT screen) override {
        State().pointer.position = screen;
        TrackPointer(screen);
        PostMouse(MouseTarget(screen), WM_MOUSEMOVE, screen);
    }
    void OnPointerPress(POINT screen, backend::MouseButton button, std::uint64_t when) override {
        Press(screen, button, false, when);
    }
    // The backend gives no time for a double click, so the current time is used.
    void OnPointerDoubleClick(POINT screen, backend::MouseButton button) override { Press(screen, button, true, Now()); }
    void OnPointerRelease(POINT screen, backend::MouseButton button) override {
        PointerState& pointer = State().pointer;
        pointer.position = screen;
        TrackPointer(screen);
        // The button is cleared before posting, so the release message's wParam no longer includes
        // it.
        pointer.buttons &= ~ButtonFlag(button);
        // A release never activates a window and never starts a double click.
        PostMouse(MouseTarget(screen), DownMessage(button) + kUpOffset, screen);
    }
    void OnKeyDown(UINT virtualKey, char16_t character) override { PostKey(WM_KEYDOWN, virtualKey, 1, character); }
    void OnKeyUp(UINT virtualKey) override { PostKey(WM_KEYUP, virtualKey, static_cast<LPARAM>(0xC0000001u), 0); }
    void OnModifierKeys(bool control, bool shift, bool alt) override {
        // Modifier state is written straight into keysDown, not queued, so it takes effect before
        // any queued key is taken.
        std::bitset<256>& keys = State().keysDown;
        keys.set(VK_CONTROL, control);
        keys.set(VK_SHIFT, shift);
        keys.set(VK_MENU, alt);
    }
    void OnText(const std::u16string& text) override {
        // Each UTF-16 unit is posted separately, so a surrogate pair arrives as two WM_CHAR
        // messages.
        for (char16_t unit : text) PostKey(WM_CHAR, unit, 1, 0);
    }
    void OnConfigure(HWND hwnd, RECT bounds) override;
    void OnCloseRequest(HWND hwnd) override {
        // Posted as SC_CLOSE so that the program's WM_SYSCOMMAND handling sees it first;
        // unhandled, it ends in WM_CLOSE.
        if (Find(hwnd)) PostMessageW(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
    }
    void OnShowRequest(HWND hwnd, int showCommand) override {
        // SW_MINIMIZE and SW_SHOWMINIMIZED minimize, SW_MAXIMIZE maximizes, and every other
        // command restores.
        WPARAM command = showCommand == SW_MINIMIZE || showCommand == SW_SHOWMINIMIZED ? SC_MINIMIZE
                         : showCommand == SW_MAXIMIZE                                  ? SC_MAXIMIZE
                                                                                       : SC_RESTORE;
        if (Find(hwnd)) PostMessageW(hwnd, WM_SYSCOMMAND, command, 0);
    }
    void OnTerminateRequest() override {
        // Through the main window's own close, so that everything it saves on the way is saved.
        if (HWND main = State().mainWindow; Find(main)) PostMessageW(main, WM_CLOSE, 0, 0);
        else PostQuitMessage(0);
    }
    void OnActivated(HWND hwnd) override {
        if (Find(hwnd)) Activate(hwnd, WA_ACTIVE, true);
    }
    void OnExpose(HWND hwnd) override {
        // Only marks the window; its pixels are presented later.
        if (Window* window = Find(hwnd)) window->needsPresent = true;
    }
    void OnEntryChanged(HWND hwnd, const std::u16string& text, int start, int end) override {
        NativeEntryChange change{text, start, end};
        // change lives on this stack frame, and SendMessageW returns only after the handler has
        // run, so the pointer is valid only inside the handler.
        if (Find(hwnd)) SendMessageW(hwnd, WM_QX_ENTRYCHANGED, 0, reinterpret_cast<LPARAM>(&change));
    }
    void OnNativeChildFocus(HWND hwnd) override {
        if (Find(hwnd)) SetFocus(hwnd);
    }
};

// A size the user gave is held to the window's WM_GETMINMAXINFO bounds; the backend hears the
// bounds back when they differ from what it reported.
void Delegate::OnConfigure(HWND hwnd, RECT bounds) {
    Window* window = Find(hwnd);
    // Configure events are ignored for child windows and for handles that no longer name a window.
    if (!window || !IsTopLevel(*window)) return;
    RECT rect = bounds;
    // Limits are asked for only when the size changes; a pure move keeps its bounds.
    if (Width(rect) != Width(window->rect) || Height(rect) != Height(window->rect)) {
        MINMAXINFO info = QueryMinMaxInfo(hwnd);
        // QueryMinMaxInfo runs the window's handler, which may destroy the window.
        if (!Find(hwnd)) return;
        // Example: minimum 200 and maximum 800 turn a requested width of 150 into 200 and 1000
        // into 800. The left and top edges stay fixed.
        const LONG width = std::max(info.ptMinTrackSize.x, std::min(Width(rect), info.ptMaxTrackSize.x));
        const LONG height = std::max(info.ptMinTrackSize.y, std::min(Height(rect), info.ptMaxTrackSize.y));
        rect.right = rect.left + width;
        rect.bottom = rect.top + height;
    }
    ThreadState& state = State();
    // configuring names the window only while this ApplyWindowPos runs and is cleared right after.
    state.configuring = hwnd;
    ApplyWindowPos(hwnd, nullptr, rect.left, rect.top, Width(rect), Height(rect), SWP_NOZORDER | SWP_NOACTIVATE);
    state.configuring = nullptr;
    // The backend hears back only when clamping changed the bounds it reported.
    if (!(rect == bounds) && Find(hwnd)) TheBackend().SetNativeBounds(hwnd, rect);
}

}  // namespace

SHORT GetKeyState(int virtualKey) {
    // The high bit says the key is down.
    if (virtualKey < 0 || virtualKey >= 256) return 0;
    // Only the high bit is ever set; the toggle bit is never reported.
    return State().keysDown.test(static_cast<std::size_t>(virtualKey)) ? static_cast<SHORT>(0x8000) : 0;
}

backend::WindowSystemDelegate& qx::win::TheDelegate() {
    // Created on the first call and shared by every later caller.
    static Delegate delegate;
    return delegate;
}
