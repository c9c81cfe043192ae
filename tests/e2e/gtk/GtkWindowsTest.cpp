// The window system's windows on a real X display without a window manager or compositor.

#include "platform/backend/gtk/GtkInput.h"
#include "tests/e2e/gtk/GtkWindowsFixture.h"

#include <algorithm>
#include <string>

namespace qx::e2e {
namespace {

// Matches the exact string against the atom names that NetWmState returns.
bool Has(const std::vector<std::string>& states, const std::string& state) {
    return std::find(states.begin(), states.end(), state) != states.end();
}

TEST_F(GtkWindowsTest, PixelsShowThroughKeyAndAlphaAndPressesGoWhereThePixelsAre) {
    ASSERT_NO_FATAL_FAILURE(ShowPair());
    // The green block of the upper window; the lower window's blue through its key colour; and
    // through both, where the lower window is transparent too, neither.
    EXPECT_EQ(m_probe->ScreenPixel(At(kBlock.left + 1, kBlock.top + 1)), 0x00FF00u);
    // RECT right and bottom lie just outside the block, so this pixel has the upper window's key
    // colour and shows the lower window's blue.
    EXPECT_EQ(m_probe->ScreenPixel(At(kBlock.right, kBlock.bottom)), 0x0000FFu);
    const std::uint32_t hole = m_probe->ScreenPixel(At(5, 5));
    EXPECT_NE(hole, 0x0000FFu);
    EXPECT_NE(hole, 0xFF00FFu);
    EXPECT_EQ(m_probe->WindowRect(XidOf(m_upper)), kPlace);

    // The desktop itself sends the pointer to the window that shows the pixel.
    ASSERT_TRUE(Xdotool("mousemove 250 200"));
    // These are raw screen coordinates, not At(). At 250, 200 the upper window shows its key
    // colour over the lower window's blue, and the lower window is expected here, so the
    // key-coloured part of the upper window is expected to take no pointer input.
    EXPECT_EQ(m_probe->WindowUnderPointer(), XidOf(m_lower));
    ASSERT_TRUE(Xdotool("mousemove 150 150"));
    EXPECT_EQ(m_probe->WindowUnderPointer(), XidOf(m_upper));
    ASSERT_TRUE(Xdotool("mousemove 105 105"));
    // 0 stands for the root: at 105, 105 neither window takes the pointer.
    EXPECT_EQ(m_probe->WindowUnderPointer(), 0u);

    ASSERT_TRUE(Xdotool("mousemove 150 150 click 1"));
    // The release comes last, so once WM_LBUTTONUP is seen the press has been dispatched too.
    EXPECT_TRUE(PumpUntil([&] { return Saw(m_upper, WM_LBUTTONUP); }));
    EXPECT_TRUE(Saw(m_upper, WM_LBUTTONDOWN));
    EXPECT_FALSE(Saw(m_lower, WM_LBUTTONDOWN));
}

TEST_F(GtkWindowsTest, APressOnAKeyPixelMovesThePairWithThePointer) {
    ASSERT_NO_FATAL_FAILURE(ShowPair());
    // The press lands on the lower window's blue, where LowerProc turns it into the move command.
    ASSERT_TRUE(Xdotool("mousemove 250 200 mousedown 1"));
    // IsMoving is read from the GTK backend's input state, not from the message record.
    ASSERT_TRUE(PumpUntil([&] { return Gtk().Input().IsMoving(); })) << "no move began";
    EXPECT_TRUE(Saw(m_lower, WM_LBUTTONDOWN));
    EXPECT_TRUE(Saw(m_lower, WM_SYSCOMMAND, 0xF011));

    ASSERT_TRUE(Xdotool("mousemove 270 230"));
    ASSERT_TRUE(Xdotool("mousemove 290 260"));
    // The pointer went from 250, 200 to 290, 260, so the pair is expected 40 pixels right and 60
    // pixels down.
    const RECT moved{kPlace.left + 40, kPlace.top + 60, kPlace.right + 40, kPlace.bottom + 60};
    // The upper window moves only through LowerProc's WM_MOVE, so finding it at the moved
    // rectangle shows that the lower window moved and passed the move on.
    EXPECT_TRUE(PumpUntil([&] { return m_probe->WindowRect(XidOf(m_upper)) == moved; }));
    ASSERT_TRUE(Xdotool("mouseup 1"));
    EXPECT_TRUE(PumpUntil([&] { return !Gtk().Input().IsMoving(); }));

    // Both rectangles are checked twice: on the X server and in the window system's own records.
    EXPECT_EQ(m_probe->WindowRect(XidOf(m_lower)), moved);
    RECT lower;
    RECT upper;
    GetWindowRect(m_lower, &lower);
    GetWindowRect(m_upper, &upper);
    EXPECT_EQ(lower, moved);
    EXPECT_EQ(upper, moved);
    // The release ended the move; the program did not see it.
    EXPECT_FALSE(Saw(m_lower, WM_LBUTTONUP));
    // A point 50, 40 into the moved pair is expected green, the same offset ShowPair probes with
    // At(50, 40), which shows that the upper window drew at its new place.
    EXPECT_TRUE(PumpUntil([&] { return m_probe->ScreenPixel({moved.left + 50, moved.top + 40}) == 0x00FF00u; }));
}

TEST_F(GtkWindowsTest, TitleAndTaskbarEntryFollowTheWindowSystem) {
    ASSERT_NO_FATAL_FAILURE(ShowPair());
    // Non-ASCII text checks the UTF-8 that the X title property carries.
    SetWindowTextW(m_lower, u"栎木 - 测试");
    EXPECT_TRUE(PumpUntil([&] { return m_probe->Title(XidOf(m_lower)) == "栎木 - 测试"; }));
    // Only the window with a taskbar button of its own is in the taskbar.
    EXPECT_FALSE(Has(m_probe->NetWmState(XidOf(m_lower)), "_NET_WM_STATE_SKIP_TASKBAR"));
    // m_upper was created with m_lower as its owner, and the owned window is the one expected to
    // skip the taskbar.
    EXPECT_TRUE(Has(m_probe->NetWmState(XidOf(m_upper)), "_NET_WM_STATE_SKIP_TASKBAR"));
}

TEST_F(GtkWindowsTest, KeysReachTheFocusedWindow) {
    ASSERT_NO_FATAL_FAILURE(ShowPair());
    // ShowPair shows the upper window last, and keys are sent only once it holds the focus.
    ASSERT_EQ(GetFocus(), m_upper);
    ASSERT_TRUE(Xdotool("key a Return Escape"));
    // Escape is the last key sent, so waiting for it also covers a and Return.
    EXPECT_TRUE(PumpUntil([&] { return Saw(m_upper, WM_KEYDOWN, VK_ESCAPE); }));
    // The key-down carries the virtual key 'A'; the character message carries the lowercase 'a'.
    EXPECT_TRUE(Saw(m_upper, WM_KEYDOWN, 'A'));
    EXPECT_TRUE(Saw(m_upper, WM_CHAR, 'a'));
    EXPECT_TRUE(Saw(m_upper, WM_KEYDOWN, VK_RETURN));
    EXPECT_FALSE(Saw(m_lower, WM_KEYDOWN));
}

TEST_F(GtkWindowsTest, TheDesktopsCloseRequestGoesThroughTheQueueAndClosesTheWindow) {
    ASSERT_NO_FATAL_FAILURE(ShowPair());
    // The ids are taken before the close, because XidOf finds nothing once the windows are gone.
    const unsigned long lower = XidOf(m_lower);
    const unsigned long upper = XidOf(m_upper);
    std::vector<MSG> offered;
    // Every message offered to pre-translation is recorded and false is returned, so none is taken
    // and the close goes on.
    win::SetPreTranslateHook([&](MSG& msg, HWND) {
        offered.push_back(msg);
        return false;
    });
    m_probe->SendDeleteWindow(lower);
    EXPECT_TRUE(PumpUntil([&] { return !IsWindow(m_lower); }));
    win::SetPreTranslateHook(nullptr);
    // It came as a queued WM_SYSCOMMAND SC_CLOSE that the pre-translation saw first.
    EXPECT_TRUE(std::any_of(offered.begin(), offered.end(), [&](const MSG& m) {
        return m.hwnd == m_lower && m.message == WM_SYSCOMMAND && m.wParam == SC_CLOSE;
    }));
    // The upper window is owned by the lower one and goes away with it.
    EXPECT_FALSE(IsWindow(m_upper));
    // Neither X window id may remain among the viewable top-levels.
    EXPECT_TRUE(PumpUntil([&] {
        const std::vector<unsigned long> shown = m_probe->ViewableTopLevels();
        return std::count(shown.begin(), shown.end(), lower) + std::count(shown.begin(), shown.end(), upper) == 0;
    }));
}

TEST_F(GtkWindowsTest, TypingInANativeEntryPassesThePreTranslationFirstAndShowsOverTheWindowBelow) {
    ASSERT_NO_FATAL_FAILURE(ShowPair());
    const RECT box{20, 100, 180, 130};
    HWND edit = CreateWindowExW(0, u"Edit", u"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, box.left, box.top,
                                box.right - box.left, box.bottom - box.top, m_upper, nullptr, nullptr, nullptr);
    ASSERT_NE(edit, nullptr);
    SetFocus(edit);
    std::vector<WPARAM> offered;
    // Returning true for the 'C' key-down consumes it before the edit sees it, so the edit gets a,
    // b, d and Return, and its text becomes abd.
    win::SetPreTranslateHook([&](MSG& msg, HWND) {
        if (msg.message != WM_KEYDOWN) return false;
        offered.push_back(msg.wParam);
        return msg.wParam == 'C';  // taken before the entry sees it
    });
    ASSERT_TRUE(Xdotool("key a b c d Return"));
    // Return is the last key, so once it has been offered, all five keys have passed the hook.
    EXPECT_TRUE(PumpUntil([&] { return std::count(offered.begin(), offered.end(), VK_RETURN) == 1; }));
    win::SetPreTranslateHook(nullptr);
    EXPECT_EQ(offered, (std::vector<WPARAM>{'A', 'B', 'C', 'D', VK_RETURN}));
    // 16 WCHARs leave room for abd and its terminator; the text is read again on each pump until
    // it matches.
    WCHAR text[16] = {};
    EXPECT_TRUE(PumpUntil([&] {
        GetWindowTextW(edit, text, 16);
        return std::u16string(text) == u"abd";
    })) << "the edit holds what the entry typed";

    // The entry's background is the key colour: its text shows over the lower window's blue.
    EXPECT_TRUE(PumpUntil([&] { return m_probe->ScreenPixel(At(box.right - 5, box.top + 15)) == 0x0000FFu; }));
    // The left 40 pixels of the box, converted to screen coordinates, where the typed letters are
    // expected.
    const RECT inkArea{At(box.left, box.top).x, At(box.left, box.top).y, At(box.left + 40, box.bottom).x,
                    At(box.left + 40, box.bottom).y};
    EXPECT_TRUE(PumpUntil([&] {
        const std::vector<std::uint32_t> pixels = m_probe->ScreenArea(inkArea);
        // A value below 0x000040 means red and green are 0 and blue is under 0x40, so near-black
        // text counts and the blue background 0x0000FF does not.
        return std::any_of(pixels.begin(), pixels.end(), [](std::uint32_t p) { return p < 0x000040u; });
    })) << "no text drawn in the entry";
}

// Once a window of its own shows above the pair (the menu, the box), the user presses keys.
struct KeysWhenShown {
    XProbe* probe;
    // The count of viewable top-levels taken before the menu or box opens; a larger count means
    // its window has appeared.
    std::size_t before;
    std::string keys;
    // Set from xdotool's result by PressKeysWhenShown, and read after the blocking call returns.
    bool pressed = false;
};

// Runs as a GLib timeout. It keeps its source while the count has not grown, then presses the keys
// once and removes itself.
gboolean PressKeysWhenShown(gpointer data) {
    auto* when = static_cast<KeysWhenShown*>(data);
    if (when->probe->ViewableTopLevels().size() <= when->before) return G_SOURCE_CONTINUE;
    when->pressed = Xdotool("key " + when->keys);
    return G_SOURCE_REMOVE;
}

TEST_F(GtkWindowsTest, APopupMenuAnswersTheItemTheUserTakes) {
    ASSERT_NO_FATAL_FAILURE(ShowPair());
    HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, MF_STRING, 2001, u"&First");
    AppendMenuW(menu, MF_STRING, 2002, u"Second");
    KeysWhenShown when{m_probe.get(), m_probe->ViewableTopLevels().size(), "Down Down Return"};
    // The timeout fires every 50 ms. It can press the keys only while TrackPopupMenu blocks if the
    // menu's loop dispatches GLib sources, which the check on pressed confirms.
    const guint source = g_timeout_add(50, &PressKeysWhenShown, &when);
    const UINT chosen = TrackPopupMenu(menu, TPM_RETURNCMD, At(60, 60).x, At(60, 60).y, 0, m_upper, nullptr);
    // Once it has pressed, the source has already removed itself. If it never pressed, it is
    // removed here so it cannot later run against when, which lives in this stack frame.
    if (!when.pressed) g_source_remove(source);
    EXPECT_TRUE(when.pressed);
    // Two Downs and Return are expected to land on the second item, 2002. TPM_RETURNCMD makes
    // TrackPopupMenu return that id rather than send it.
    EXPECT_EQ(chosen, 2002u);
    DestroyMenu(menu);
}

TEST_F(GtkWindowsTest, AMessageBoxAnswersTheButtonTheUserPresses) {
    ASSERT_NO_FATAL_FAILURE(ShowPair());
    KeysWhenShown when{m_probe.get(), m_probe->ViewableTopLevels().size(), "Return"};
    const guint source = g_timeout_add(50, &PressKeysWhenShown, &when);
    // Enter takes the default button, here the second.
    const int answer = MessageBoxW(m_lower, u"Save the page?", u"Question", MB_YESNO | MB_DEFBUTTON2);
    if (!when.pressed) g_source_remove(source);
    EXPECT_TRUE(when.pressed);
    EXPECT_EQ(answer, IDNO);
}

// A window destroyed from inside the messages its showing and sizing send, on the real desktop:
// the window system and the GTK backend touch neither the window nor its GTK window afterwards.
UINT g_destroyOn = 0;

// Destroys the window on the first g_destroyOn message only. The global is cleared before
// DestroyWindow so that the messages sent during destruction cannot trigger it again.
LRESULT DestroyingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == g_destroyOn) {
        g_destroyOn = 0;
        DestroyWindow(hwnd);
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

TEST_F(GtkWindowsTest, AWindowDestroyedWhileItIsShownOrSizedLeavesNoGtkWindow) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = &DestroyingProc;
    wc.lpszClassName = u"QxE2eDestroying";
    RegisterClassW(&wc);
    // Each message is tried under both show commands, with a fresh window for each combination.
    for (UINT message : {WM_GETMINMAXINFO, WM_SHOWWINDOW, WM_WINDOWPOSCHANGED, WM_SIZE}) {
        int destroyedBy = 0;
        for (int command : {SW_SHOW, SW_MAXIMIZE}) {
            SCOPED_TRACE("message " + std::to_string(message) + ", show command " + std::to_string(command));
            HWND hwnd = CreateWindowExW(0, u"QxE2eDestroying", u"Doomed", WS_POPUP, 50, 50, 200, 150, nullptr, nullptr,
                                        nullptr, nullptr);
            ASSERT_NE(hwnd, nullptr);
            // The trigger is armed only after creation, so messages sent inside CreateWindowExW
            // cannot destroy the window early.
            g_destroyOn = message;
            ShowWindow(hwnd, command);
            const bool destroyed = !IsWindow(hwnd);
            // When the message never arrived, the window is destroyed here so the next round
            // starts clean.
            if (!destroyed) DestroyWindow(hwnd);
            g_destroyOn = 0;
            // destroyedBy counts the show commands under which this message destroyed the window;
            // the check after the inner loop requires at least one.
            destroyedBy += destroyed;
            // Whether the window was destroyed inside ShowWindow or here, the backend must keep no
            // GTK top-level for the handle.
            EXPECT_EQ(Gtk().FindTopLevel(hwnd), nullptr);
            // The predicate is true at once, so this pumps once and dispatches anything still
            // queued for the dead window.
            EXPECT_TRUE(PumpUntil([] { return true; }));
        }
        EXPECT_GT(destroyedBy, 0) << "message " << message << " was never sent";
    }
}

}  // namespace
}  // namespace qx::e2e
