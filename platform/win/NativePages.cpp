/*
 * Passes page key presses and focus to the backend, but only for handles that name live windows.
 */
#include "platform/win/NativePages.h"

#include "platform/win/WindowSystem.h"

namespace qx::win {

void DeliverPageKey(HWND hwnd, UINT virtualKey) {
    if (Find(hwnd)) TheBackend().DeliverPageKey(hwnd, virtualKey);
}

void FocusPage(HWND hwnd) {
    if (Find(hwnd)) TheBackend().FocusPage(hwnd);
}

}  // namespace qx::win
