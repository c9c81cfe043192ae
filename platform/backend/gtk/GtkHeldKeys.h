#pragma once
// Key presses a native widget is owed: a key pressed in an entry or a page goes to the window
// system first, and the widget gets it only when the window system hands it back, so the
// pre-translation walk can take a key (Enter in the address box, Ctrl+T in a page) away from it.

#include "platform/base/WinTypes.h"

#include <gtk/gtk.h>

#include <deque>

namespace qx::backend::gtk {

class GtkHeldKeys {
public:
    GtkHeldKeys() = default;
    ~GtkHeldKeys() { Clear(); }
    GtkHeldKeys(const GtkHeldKeys&) = delete;
    GtkHeldKeys& operator=(const GtkHeldKeys&) = delete;

    // Keeps a copy of the press.
    void Hold(UINT virtualKey, GdkEventKey* event);
    // The oldest held press of virtualKey, which the caller frees with gdk_event_free; the
    // presses held before it are dropped (the window system took them). Null when none is held.
    GdkEvent* Take(UINT virtualKey);
    void Clear();

private:
    struct HeldKey {
        UINT virtualKey;
        GdkEvent* event;
    };
    std::deque<HeldKey> m_held;
};

}  // namespace qx::backend::gtk
