// The headless desktop's native entries: offered only when asked for, kept as the window system
// sets them, and edited by the test as a user would.

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/win/WinApi.h"

#include <gtest/gtest.h>

namespace qx::backend {
namespace {

// Ignores every event except entry edits and native-child focus, keeping the last of each for the
// test to read.
struct RecordingDelegate final : WindowSystemDelegate {
    void OnPointerMove(POINT) override {}
    void OnPointerPress(POINT, MouseButton, std::uint64_t) override {}
    void OnPointerDoubleClick(POINT, MouseButton) override {}
    void OnPointerRelease(POINT, MouseButton) override {}
    void OnKeyDown(UINT, char16_t) override {}
    void OnKeyUp(UINT) override {}
    void OnText(const std::u16string&) override {}
    void OnConfigure(HWND, RECT) override {}
    void OnCloseRequest(HWND) override {}
    void OnShowRequest(HWND, int) override {}
    void OnActivated(HWND) override {}
    void OnExpose(HWND) override {}
    void OnEntryChanged(HWND hwnd, const std::u16string& text, int start, int end) override {
        changed = hwnd;
        changedText = text;
        selection = {start, end};
    }
    void OnNativeChildFocus(HWND hwnd) override { focused = hwnd; }

    HWND changed = nullptr;
    std::u16string changedText;
    std::pair<int, int> selection;
    HWND focused = nullptr;
};

// The tests create no window for this handle, so the entry exists only in the backend's own table.
const HWND kEdit = HandleFromId<HWND>(0x1234);

// Without nativeEntries, entries are not supported and creating one records nothing. With it,
// entries are supported but pages still are not.
TEST(HeadlessNativeChildTest, EntriesAreOfferedOnlyWhenAskedFor) {
    HeadlessBackend plain;
    EXPECT_FALSE(plain.SupportsNativeChild(NativeChildKind::Entry));
    plain.CreateNativeChild(kEdit, NativeChildKind::Entry);
    EXPECT_EQ(plain.FindNativeChild(kEdit), nullptr);

    HeadlessOptions options;
    options.nativeEntries = true;
    HeadlessBackend native(options);
    EXPECT_TRUE(native.SupportsNativeChild(NativeChildKind::Entry));
    EXPECT_FALSE(native.SupportsNativeChild(NativeChildKind::Page));
}

// Calls that set text, selection, look, focus or keys are stored but never reported to the
// delegate. A selection end of -1 becomes the text length, so "hello" gives 5.
TEST(HeadlessNativeChildTest, KeepsWhatTheWindowSystemSetsAndReportsWhatTheUserDoes) {
    HeadlessOptions options;
    options.nativeEntries = true;
    HeadlessBackend backend(options);
    RecordingDelegate delegate;
    backend.SetDelegate(&delegate);
    backend.CreateNativeChild(kEdit, NativeChildKind::Entry);

    backend.SetEntryText(kEdit, u"hello");
    backend.SetEntrySelection(kEdit, 4, -1);
    EntryLook look;
    look.transparentBackground = true;
    backend.SetEntryLook(kEdit, look);
    backend.SetEntryFocus(kEdit, true);
    backend.DeliverEntryKey(kEdit, VK_RETURN);
    const HeadlessNativeChild* child = backend.FindNativeChild(kEdit);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->text, u"hello");
    EXPECT_EQ(child->selectionStart, 4);
    EXPECT_EQ(child->selectionEnd, 5);
    EXPECT_TRUE(child->look.transparentBackground);
    EXPECT_TRUE(child->focused);
    EXPECT_EQ(child->deliveredKeys, (std::vector<UINT>{VK_RETURN}));
    // Setting is not echoed back as a user's change.
    EXPECT_EQ(delegate.changed, nullptr);

    // Only EditEntry and ClickIntoNativeChild act as the user would, so only they reach the
    // delegate.
    backend.EditEntry(kEdit, u"help", 4, 4);
    EXPECT_EQ(delegate.changed, kEdit);
    EXPECT_EQ(delegate.changedText, u"help");
    EXPECT_EQ(delegate.selection, (std::pair<int, int>{4, 4}));
    backend.ClickIntoNativeChild(kEdit);
    EXPECT_EQ(delegate.focused, kEdit);

    backend.DestroyNativeChild(kEdit);
    EXPECT_EQ(backend.FindNativeChild(kEdit), nullptr);
    // delegate is declared after backend and is destroyed first, so the backend is left holding no
    // pointer to it.
    backend.SetDelegate(nullptr);
}

}  // namespace
}  // namespace qx::backend
