/*
 * Drives a GtkEntry that stands in for an edit window. Text, selection, look and focus set by the
 * window system are applied inside m_quiet, so the entry's own signals do not echo them back. User
 * edits and caret moves arrive through the change and notify signals at ReportChange, which turns
 * GTK character offsets into UTF-16 units and reports only what differs from the last report. Held
 * key presses are replayed into the widget by DeliverKey. Pointer motion, and presses when the
 * look lets the mouse through, go up to the window system.
 */
#include "platform/backend/gtk/GtkNativeEntry.h"

#include "platform/backend/gtk/GtkBackend.h"
#include "platform/backend/gtk/GtkInput.h"
#include "platform/backend/gtk/GtkTopLevel.h"
#include "platform/base/Strings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace qx::backend::gtk {

namespace {

// Used when the look gives no positive pixel height.
constexpr int kDefaultFontPixels = 13;

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

// COLORREF keeps red in the low byte, then green, then blue: 0x00FF8000 becomes "rgb(0,128,255)".
std::string CssColor(COLORREF color) {
    char text[32];
    std::snprintf(text, sizeof text, "rgb(%u,%u,%u)", static_cast<unsigned>(color & 0xFF),
                  static_cast<unsigned>((color >> 8) & 0xFF), static_cast<unsigned>((color >> 16) & 0xFF));
    return text;
}

// A family name inside CSS quotes: quotes and backslashes would end it early.
std::string CssFamily(const std::u16string& face) {
    std::string family;
    for (char c : WideToUtf8(face)) {
        // A raw newline cannot stand inside a CSS string either, so it is dropped too.
        if (c != '"' && c != '\\' && c != '\n') family += c;
    }
    return family;
}

}  // namespace

// Counts characters in the first unitOffset units, clamped to the text, with a surrogate pair
// counting once. For units a, high, low, b: offset 3 gives 2, and offset 2, between the pair's
// halves, also gives 2.
int CharacterOffsetOf(const std::u16string& text, int unitOffset) {
    int characters = 0;
    const int end = std::clamp(unitOffset, 0, static_cast<int>(text.size()));
    for (int i = 0; i < end; ++i) {
        if (IsHighSurrogate(text[i]) && i + 1 < end) ++i;
        ++characters;
    }
    return characters;
}

// Walks characterOffset characters, stepping two units over a pair, and stops at the text's end.
// For units a, high, low, b: 2 gives 3, and 9 gives 4.
int UnitOffsetOf(const std::u16string& text, int characterOffset) {
    int units = 0;
    for (int c = 0; c < characterOffset && units < static_cast<int>(text.size()); ++c) {
        units += IsHighSurrogate(text[units]) && units + 1 < static_cast<int>(text.size()) ? 2 : 1;
    }
    return units;
}

// The width of one character lets the entry shrink to whatever rectangle it is placed in.
GtkNativeEntry::GtkNativeEntry(GtkBackend& backend, HWND hwnd)
    : GtkNativeChild(hwnd, NativeChildKind::Entry, gtk_entry_new()), m_backend(backend) {
    GtkEntry* entry = Entry();
    gtk_entry_set_has_frame(entry, FALSE);
    // The window system gives the size; the entry must not ask for more.
    gtk_entry_set_width_chars(entry, 1);
    m_css = gtk_css_provider_new();
    gtk_style_context_add_provider(gtk_widget_get_style_context(Widget()), GTK_STYLE_PROVIDER(m_css),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    SetLook(EntryLook{});
    // Motion and enter events are needed for OnPointer to report the pointer while it is over the
    // entry.
    gtk_widget_add_events(Widget(), GDK_POINTER_MOTION_MASK | GDK_ENTER_NOTIFY_MASK);
    g_signal_connect(entry, "changed", G_CALLBACK(OnChanged), this);
    // Either end of the selection can move without the text changing, so both properties are
    // watched.
    g_signal_connect(entry, "notify::cursor-position", G_CALLBACK(OnSelectionMoved), this);
    g_signal_connect(entry, "notify::selection-bound", G_CALLBACK(OnSelectionMoved), this);
    g_signal_connect(entry, "focus-in-event", G_CALLBACK(OnFocusIn), this);
    g_signal_connect(entry, "focus-out-event", G_CALLBACK(OnFocusOut), this);
    g_signal_connect(entry, "motion-notify-event", G_CALLBACK(OnPointer), this);
    g_signal_connect(entry, "enter-notify-event", G_CALLBACK(OnPointer), this);
    g_signal_connect(entry, "button-press-event", G_CALLBACK(OnButton), this);
    g_signal_connect(entry, "button-release-event", G_CALLBACK(OnButton), this);
}

GtkNativeEntry::~GtkNativeEntry() {
    // Handlers go first so that nothing below can still reach this object through a signal.
    g_signal_handlers_disconnect_by_data(Widget(), this);
    DropHeldKeys();
    g_object_unref(m_css);
}

std::u16string GtkNativeEntry::Text() const { return Utf8ToWide(gtk_entry_get_text(Entry())); }

// The reported state becomes what was set, so ReportChange stays silent until the user really
// changes something. The caret starts at 0.
void GtkNativeEntry::SetText(const std::u16string& text) {
    ++m_quiet;
    gtk_entry_set_text(Entry(), WideToUtf8(text).c_str());
    gtk_editable_set_position(GTK_EDITABLE(Entry()), 0);
    --m_quiet;
    m_reportedText = text;
    m_reportedStart = m_reportedEnd = 0;
}

// start and end are UTF-16 units. A negative or too large end means the end of the text. The
// bounds are stored in order, the way ReportChange reads them back from GTK.
void GtkNativeEntry::SetSelection(int start, int end) {
    const std::u16string text = Text();
    const int length = static_cast<int>(text.size());
    if (end < 0 || end > length) end = length;
    start = std::clamp(start, 0, length);
    ++m_quiet;
    gtk_editable_select_region(GTK_EDITABLE(Entry()), CharacterOffsetOf(text, start), CharacterOffsetOf(text, end));
    --m_quiet;
    m_reportedStart = std::min(start, end);
    m_reportedEnd = std::max(start, end);
}

// Each call rebuilds the whole rule, replacing the last one. The frame, shadow and padding are
// stripped so the text fits the window system's rectangle.
void GtkNativeEntry::SetLook(const EntryLook& look) {
    std::string css = "entry { border: none; box-shadow: none; outline: none; border-radius: 0; min-height: 0;"
                      " padding: 0 2px; background-image: none;";
    css += " color: " + CssColor(look.text) + "; caret-color: " + CssColor(look.text) + ";";
    css += look.transparentBackground ? " background-color: transparent;" : " background-color: " + CssColor(look.background) + ";";
    if (!look.fontFace.empty()) css += " font-family: \"" + CssFamily(look.fontFace) + "\";";
    css += " font-size: " + std::to_string(look.fontPixelHeight > 0 ? look.fontPixelHeight : kDefaultFontPixels) + "px;";
    css += look.bold ? " font-weight: bold; }" : " font-weight: normal; }";
    gtk_css_provider_load_from_data(m_css, css.c_str(), -1, nullptr);
    gtk_editable_set_editable(GTK_EDITABLE(Entry()), !look.readOnly);
    m_mouseThrough = look.mouseThrough;
}

void GtkNativeEntry::SetSystemFocus(bool focused) {
    // Set before the grab, so OnFocusIn does not take this focus for a click.
    m_systemFocus = focused;
    ++m_quiet;
    if (focused) {
        // Focusing must not select the text: the selection is the window system's.
        gtk_entry_grab_focus_without_selecting(Entry());
    } else if (gtk_widget_is_focus(Widget())) {
        if (GtkWidget* top = gtk_widget_get_toplevel(Widget()); GTK_IS_WINDOW(top)) gtk_window_set_focus(GTK_WINDOW(top), nullptr);
    }
    --m_quiet;
    // Held presses would never be delivered once the entry has lost focus.
    if (!focused) DropHeldKeys();
}

// The GtkInput flag is set only while the widget handles the replayed event, which is freed here
// afterwards.
void GtkNativeEntry::DeliverKey(UINT virtualKey) {
    GdkEvent* event = HeldKeys().Take(virtualKey);
    if (!event) return;
    GtkInput& input = m_backend.Input();
    input.m_deliveringToEntry = true;
    gtk_widget_event(Widget(), event);
    input.m_deliveringToEntry = false;
    gdk_event_free(event);
}

// With no selection, both ends are the caret. One keystroke can fire both the changed and the
// cursor signals: the second finds the same state and sends nothing.
void GtkNativeEntry::ReportChange() {
    if (m_quiet) return;
    const std::u16string text = Text();
    gint start = 0;
    gint end = 0;
    if (!gtk_editable_get_selection_bounds(GTK_EDITABLE(Entry()), &start, &end)) {
        start = end = gtk_editable_get_position(GTK_EDITABLE(Entry()));
    }
    const int unitStart = UnitOffsetOf(text, start);
    const int unitEnd = UnitOffsetOf(text, end);
    if (text == m_reportedText && unitStart == m_reportedStart && unitEnd == m_reportedEnd) return;
    m_reportedText = text;
    m_reportedStart = unitStart;
    m_reportedEnd = unitEnd;
    if (WindowSystemDelegate* delegate = m_backend.Delegate()) delegate->OnEntryChanged(Handle(), text, unitStart, unitEnd);
}

void GtkNativeEntry::OnChanged(GtkEditable*, gpointer self) { static_cast<GtkNativeEntry*>(self)->ReportChange(); }

void GtkNativeEntry::OnSelectionMoved(GObject*, GParamSpec*, gpointer self) {
    static_cast<GtkNativeEntry*>(self)->ReportChange();
}

gboolean GtkNativeEntry::OnFocusIn(GtkWidget*, GdkEventFocus*, gpointer self) {
    auto* entry = static_cast<GtkNativeEntry*>(self);
    // Focus the user gave (a click into the entry); the window system moves its own focus.
    if (!entry->m_quiet && !entry->m_systemFocus) {
        if (WindowSystemDelegate* delegate = entry->m_backend.Delegate()) delegate->OnNativeChildFocus(entry->Handle());
    }
    return FALSE;
}

gboolean GtkNativeEntry::OnFocusOut(GtkWidget*, GdkEventFocus*, gpointer) { return FALSE; }

// Returning GtkInput's answer lets it keep the press from the entry.
gboolean GtkNativeEntry::OnButton(GtkWidget*, GdkEventButton* event, gpointer self) {
    auto* entry = static_cast<GtkNativeEntry*>(self);
    GtkTopLevel* host = entry->Host();
    if (!entry->m_mouseThrough || !host) return FALSE;
    // The window system decides where the press goes (the window below, to drag it).
    GtkInput& input = entry->m_backend.Input();
    return event->type == GDK_BUTTON_RELEASE ? input.ButtonRelease(*host, event) : input.ButtonPress(*host, event);
}

// Root coordinates are floored to screen points. FALSE keeps the entry's own motion handling.
gboolean GtkNativeEntry::OnPointer(GtkWidget*, GdkEvent* event, gpointer self) {
    auto* entry = static_cast<GtkNativeEntry*>(self);
    gdouble x = 0;
    gdouble y = 0;
    if (!gdk_event_get_root_coords(event, &x, &y)) return FALSE;
    if (WindowSystemDelegate* delegate = entry->m_backend.Delegate()) {
        delegate->OnPointerMove({static_cast<LONG>(std::floor(x)), static_cast<LONG>(std::floor(y))});
    }
    return FALSE;
}

}  // namespace qx::backend::gtk
