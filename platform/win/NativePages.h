#pragma once
// Between the window system and a page shown by the backend's native view over a control window:
// the keyboard goes to the view when the control window takes the focus, and a key pressed in
// the view comes to the control window first and reaches the view through its default handling.

#include "platform/base/WinTypes.h"

namespace qx::win {

// Lets the view of hwnd's page have the key press that the window system handed hwnd.
void DeliverPageKey(HWND hwnd, UINT virtualKey);
// Gives the keyboard to the view of hwnd's page.
void FocusPage(HWND hwnd);

}  // namespace qx::win
