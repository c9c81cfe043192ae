#include "platform/backend/gtk/GtkHeldKeys.h"

namespace qx::backend::gtk {
namespace {

// Presses held longer than this many are old news: the window system swallowed them.
constexpr std::size_t kHeldKeysKept = 64;

}  // namespace

void GtkHeldKeys::Hold(UINT virtualKey, GdkEventKey* event) {
    if (m_held.size() >= kHeldKeysKept) {
        gdk_event_free(m_held.front().event);
        m_held.pop_front();
    }
    m_held.push_back({virtualKey, gdk_event_copy(reinterpret_cast<GdkEvent*>(event))});
}

GdkEvent* GtkHeldKeys::Take(UINT virtualKey) {
    while (!m_held.empty()) {
        HeldKey held = m_held.front();
        m_held.pop_front();
        if (held.virtualKey == virtualKey) return held.event;
        gdk_event_free(held.event);
    }
    return nullptr;
}

void GtkHeldKeys::Clear() {
    for (HeldKey& held : m_held) gdk_event_free(held.event);
    m_held.clear();
}

}  // namespace qx::backend::gtk
