// What pages ask of the user: script dialogs, the file chooser, logins, permissions and full
// screen, each answered the way a user would answer it.

#include "tests/e2e/web/WebKitEngineFixture.h"
#include "tests/e2e/support/ExternalTools.h"

#include <gtk/gtk.h>

#include <filesystem>
#include <fstream>

namespace qx::web {
namespace {

std::u16string W(const std::string& text) { return Utf8ToWide(text); }

using e2e::HasTool;
using e2e::RunTool;

// The visible dialog of exactly this type (not a subtype), or nullptr.
GtkWidget* FindDialog(GType type) {
    GList* windows = gtk_window_list_toplevels();
    GtkWidget* found = nullptr;
    for (GList* w = windows; w && !found; w = w->next) {
        // The type must match exactly, so with GTK_TYPE_DIALOG the file chooser and message
        // dialogs, which are subtypes, are not found. The listed windows are not referenced, so
        // only the list is freed.
        if (G_OBJECT_TYPE(w->data) == type && gtk_widget_get_visible(GTK_WIDGET(w->data))) found = GTK_WIDGET(w->data);
    }
    g_list_free(windows);
    return found;
}

// Depth-first, each widget before its children, so Children returns entries and labels in their
// order in the dialog. The login test relies on this to see the user entry before the password
// entry.
void CollectChildren(GtkWidget* widget, GType type, std::vector<GtkWidget*>& found) {
    if (G_TYPE_CHECK_INSTANCE_TYPE(widget, type)) found.push_back(widget);
    if (GTK_IS_CONTAINER(widget)) {
        GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
        for (GList* c = children; c; c = c->next) CollectChildren(GTK_WIDGET(c->data), type, found);
        g_list_free(children);
    }
}

std::vector<GtkWidget*> Children(GtkWidget* widget, GType type) {
    std::vector<GtkWidget*> found;
    CollectChildren(widget, type, found);
    return found;
}

// The colour on the screen at a point, as 0xRRGGBB.
std::uint32_t ScreenPixel(int x, int y) {
    GdkPixbuf* shot = gdk_pixbuf_get_from_window(gdk_get_default_root_window(), x, y, 1, 1);
    // A failed capture gives 0xFFFFFFFF, whose top byte is set, so it can never equal any 0xRRGGBB
    // colour a test waits for.
    if (!shot) return 0xFFFFFFFF;
    const guchar* p = gdk_pixbuf_get_pixels(shot);
    // The first three bytes of the 1 by 1 capture are taken as red, green and blue. For example,
    // bytes 0x88, 0xCC and 0x88 give 0x88CC88.
    const std::uint32_t colour = (p[0] << 16) | (p[1] << 8) | p[2];
    g_object_unref(shot);
    return colour;
}

// The texts of a dialog's labels, one after the other.
std::string LabelsOf(GtkWidget* dialog) {
    std::string text;
    // Each label's text is followed by '|'. For example, labels "a" and "b" give "a|b|".
    for (GtkWidget* label : Children(dialog, GTK_TYPE_LABEL)) text += std::string(gtk_label_get_text(GTK_LABEL(label))) + "|";
    return text;
}

// Waits for the next plain dialog and gives its labels.
GtkWidget* WaitForDialog() {
    GtkWidget* dialog = nullptr;
    // The result of WaitUntil is dropped. On timeout dialog stays nullptr, which every caller
    // checks.
    e2e::WaitUntil([&] { return (dialog = FindDialog(GTK_TYPE_DIALOG)) != nullptr; });
    return dialog;
}

TEST_F(WebKitEngineTest, SilentPageStillAsksTheUserAndGetsTheAnswers) {
    server.AddPage("/ask", SimplePage("Asking",
        "<script>alert('hello');"
        "document.title = (confirm('sure?') ? 'yes' : 'no') + '/' + prompt('name', 'x') + '/' + prompt('again');</script>"));
    // Silent mode must not suppress script dialogs: all four calls below still reach the user.
    engine->SetSilent(true);
    engine->Navigate(W(Url("/ask")));

    GtkWidget* alert = WaitForDialog();
    ASSERT_NE(alert, nullptr);
    EXPECT_NE(LabelsOf(alert).find("hello"), std::string::npos) << LabelsOf(alert);
    // The dialog's title names the page's host, so the user sees who is asking.
    EXPECT_NE(std::string(gtk_window_get_title(GTK_WINDOW(alert))).find("127.0.0.1"), std::string::npos);
    gtk_dialog_response(GTK_DIALOG(alert), GTK_RESPONSE_OK);

    GtkWidget* confirm = nullptr;
    // The new dialog must differ from the one just answered, so the answered one is not mistaken
    // for the next.
    ASSERT_TRUE(e2e::WaitUntil([&] { return (confirm = FindDialog(GTK_TYPE_DIALOG)) && confirm != alert; }));
    EXPECT_NE(LabelsOf(confirm).find("sure?"), std::string::npos);
    gtk_dialog_response(GTK_DIALOG(confirm), GTK_RESPONSE_OK);

    GtkWidget* prompt = nullptr;
    ASSERT_TRUE(e2e::WaitUntil([&] { return (prompt = FindDialog(GTK_TYPE_DIALOG)) && prompt != confirm; }));
    const std::vector<GtkWidget*> entries = Children(prompt, GTK_TYPE_ENTRY);
    ASSERT_EQ(entries.size(), 1u);
    // The prompt's entry starts with the second argument the page passed to prompt().
    EXPECT_STREQ(gtk_entry_get_text(GTK_ENTRY(entries[0])), "x") << "the page's default text";
    gtk_entry_set_text(GTK_ENTRY(entries[0]), "Ann");
    gtk_dialog_response(GTK_DIALOG(prompt), GTK_RESPONSE_OK);

    GtkWidget* second = nullptr;
    ASSERT_TRUE(e2e::WaitUntil([&] { return (second = FindDialog(GTK_TYPE_DIALOG)) && second != prompt; }));
    // Cancelling makes the second prompt() return null, which the concatenation turns into "null".
    // With confirm answered OK and "Ann" typed, the title becomes "yes/Ann/null".
    gtk_dialog_response(GTK_DIALOG(second), GTK_RESPONSE_CANCEL);
    EXPECT_TRUE(e2e::WaitUntil([&] { return engine->Title() == u"yes/Ann/null"; }))
        << WideToUtf8(engine->Title().value_or(u"<none>"));
}

TEST_F(WebKitEngineTest, FileInputGetsTheFileTheUserChose) {
    if (!HasTool("xdotool")) GTEST_SKIP() << "xdotool is not installed";
    const std::string file = e2e::ScratchHome() + "/upload.txt";
    // "hello" is 5 bytes, which is the size the page reports after the chosen name.
    std::ofstream(file) << "hello";
    server.AddPage("/form", SimplePage("Form",
        "<style>body{margin:0} input{position:fixed;left:0;top:0;width:100%;height:100%;opacity:0}</style>"
        "<input type=file onchange=\"document.title = this.files[0].name + ':' + this.files[0].size\">"));
    engine->Navigate(W(Url("/form")));
    ASSERT_TRUE(WaitFor("DocumentComplete " + Url("/form")));

    ASSERT_TRUE(RunTool("xdotool mousemove 200 200 click 1"));
    GtkWidget* chooser = nullptr;
    ASSERT_TRUE(e2e::WaitUntil([&] { return (chooser = FindDialog(GTK_TYPE_FILE_CHOOSER_DIALOG)) != nullptr; }));
    gtk_file_chooser_select_filename(GTK_FILE_CHOOSER(chooser), file.c_str());
    // The chooser reads the folder in asynchronously, as it would for a user.
    ASSERT_TRUE(e2e::WaitUntil([&] {
        gchar* chosen = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(chooser));
        const bool ready = chosen && file == chosen;
        g_free(chosen);
        return ready;
    }));
    gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_ACCEPT);
    // The page's change handler sets the title to the name and size of the chosen file, so
    // "upload.txt:5" shows the engine handed over the right file.
    EXPECT_TRUE(e2e::WaitUntil([&] { return engine->Title() == u"upload.txt:5"; }));
}

TEST_F(WebKitEngineTest, LoginDialogAsksAgainAfterAWrongPassword) {
    // Only user "ann" with password "pw" is accepted, and the realm text "Staff only" should
    // appear in the dialog.
    server.AddProtectedPage("/secret", SimplePage("Secret"), "Staff only", "ann", "pw");
    engine->Navigate(W(Url("/secret")));

    const auto answer = [](GtkWidget* dialog, const char* user, const char* password) {
        const std::vector<GtkWidget*> entries = Children(dialog, GTK_TYPE_ENTRY);
        // The login dialog has exactly two entries, user first and password second, in widget
        // order.
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_FALSE(gtk_entry_get_visibility(GTK_ENTRY(entries[1]))) << "the password is not shown";
        gtk_entry_set_text(GTK_ENTRY(entries[0]), user);
        gtk_entry_set_text(GTK_ENTRY(entries[1]), password);
        gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
    };
    GtkWidget* first = WaitForDialog();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(LabelsOf(first).find("Staff only"), std::string::npos) << LabelsOf(first);
    answer(first, "ann", "wrong");

    GtkWidget* again = nullptr;
    ASSERT_TRUE(e2e::WaitUntil([&] { return (again = FindDialog(GTK_TYPE_DIALOG)) && again != first; }));
    // The repeated dialog must say the previous answer was not accepted, and it comes from a new
    // window.
    EXPECT_NE(LabelsOf(again).find("not accepted"), std::string::npos) << LabelsOf(again);
    answer(again, "ann", "pw");
    EXPECT_TRUE(e2e::WaitUntil([&] { return engine->Title() == u"Secret"; }));
}

TEST_F(WebKitEngineTest, CancelledLoginShowsWhatTheServerSentInstead) {
    server.AddProtectedPage("/secret", SimplePage("Secret"), "Staff only", "ann", "pw");
    engine->Navigate(W(Url("/secret")));
    GtkWidget* dialog = WaitForDialog();
    ASSERT_NE(dialog, nullptr);
    gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
    // After a cancelled login, the page the server sent with its refusal is shown, and its title
    // is "Unauthorized".
    EXPECT_TRUE(e2e::WaitUntil([&] { return engine->Title() == u"Unauthorized"; }));
}

TEST_F(WebKitEngineTest, PermissionRequestsAreRefusedWithoutHoldingThePage) {
    server.AddPage("/ask", SimplePage("Asking",
        "<script>const results = [];"
        "function done(name, answer) { results.push(name + '=' + answer);"
        "  if (results.length == 3) document.title = results.sort().join(' '); }"
        "navigator.geolocation.getCurrentPosition(() => done('geo', 'granted'),"
        "  e => done('geo', e.code == e.PERMISSION_DENIED ? 'denied' : 'error'));"
        "Notification.requestPermission().then(p => done('notify', p));"
        "if (navigator.mediaDevices && navigator.mediaDevices.getUserMedia)"
        "  navigator.mediaDevices.getUserMedia({video: true}).then(() => done('camera', 'granted'),"
        "    e => done('camera', 'refused'));"
        "else done('camera', 'refused');</script>"));
    engine->Navigate(W(Url("/ask")));
    // Sorted, the answers read "camera=refused geo=denied notify=denied". They arrive without any
    // dialog, so nothing waits on a user.
    EXPECT_TRUE(e2e::WaitUntil([&] { return engine->Title() == u"camera=refused geo=denied notify=denied"; }))
        << WideToUtf8(engine->Title().value_or(u"<none>"));
    EXPECT_EQ(FindDialog(GTK_TYPE_DIALOG), nullptr) << "nothing asks the user";
}

TEST_F(WebKitEngineTest, FullScreenFillsTheScreenAndEscapeBringsThePageBack) {
    if (!HasTool("xdotool")) GTEST_SKIP() << "xdotool is not installed";
    server.AddPage("/video", SimplePage("normal",
        "<style>body{margin:0} #video{height:100vh;background:#88CC88}</style><div id=video></div>"
        "<script>document.onfullscreenchange = () => document.title = document.fullscreenElement ? 'full' : 'normal';"
        "document.onclick = () => document.getElementById('video').requestFullscreen();</script>"));
    engine->Navigate(W(Url("/video")));
    ASSERT_TRUE(WaitFor("DocumentComplete " + Url("/video")));

    ASSERT_TRUE(RunTool("xdotool mousemove 300 300 click 1"));
    ASSERT_TRUE(e2e::WaitUntil([&] { return engine->Title() == u"full"; }));
    GtkWidget* top = gtk_widget_get_toplevel(engine->Widget());
    // In full screen the engine's widget is moved into a toplevel other than the fixture's window.
    ASSERT_NE(top, window);
    EXPECT_TRUE(e2e::WaitUntil([&] {
        GtkAllocation a;
        gtk_widget_get_allocation(GTK_WIDGET(engine->WebView()), &a);
        // The view is expected at 1280 by 1024, matching the "the page covers the screen" message
        // below.
        return a.width == 1280 && a.height == 1024;
    })) << "the page covers the screen";
    // y 900 lies below the 600-pixel height the page has in the window, so the block's colour can
    // only be seen there in full screen.
    EXPECT_TRUE(e2e::WaitUntil([] { return ScreenPixel(640, 900) == 0x88CC88; }))
        << "the page is drawn there: " << std::hex << ScreenPixel(640, 900);
    // The Escape key press goes to the focused window, so the full-screen toplevel must have the
    // focus first.
    ASSERT_TRUE(e2e::WaitUntil([&] { return gtk_window_has_toplevel_focus(GTK_WINDOW(top)); }));

    ASSERT_TRUE(RunTool("xdotool key Escape"));
    ASSERT_TRUE(e2e::WaitUntil([&] { return engine->Title() == u"normal"; }));
    // Leaving full screen returns the widget to the fixture's window, at (0, 0) and 800 by 600.
    EXPECT_EQ(gtk_widget_get_toplevel(engine->Widget()), window);
    EXPECT_TRUE(e2e::WaitUntil([&] {
        GtkAllocation a;
        gtk_widget_get_allocation(engine->Widget(), &a);
        return a.x == 0 && a.y == 0 && a.width == 800 && a.height == 600;
    })) << "the page is back in its place";
}

TEST_F(WebKitEngineTest, ZoomIsPerPageAndCtrlWheelChangesIt) {
    if (!HasTool("xdotool")) GTEST_SKIP() << "xdotool is not installed";
    RecordingListener otherEvents;
    // A second engine with its own listener shows whether a zoom change leaks between engines.
    std::unique_ptr<WebKitEngine> other = NewEngine(otherEvents, {0, 0, 10, 10});
    server.AddPage("/a", SimplePage("A", "<p>text</p>"));
    engine->Navigate(W(Url("/a")));
    ASSERT_TRUE(WaitFor("DocumentComplete " + Url("/a")));
    EXPECT_EQ(engine->ZoomPercent(), 100);

    engine->SetZoomPercent(150);
    EXPECT_EQ(engine->ZoomPercent(), 150);
    EXPECT_EQ(other->ZoomPercent(), 100);

    gtk_window_present(GTK_WINDOW(window));
    // Button 4 with Ctrl held is one wheel step up, taking 150 to 175, so each step is 25 percent.
    // The two button 5 steps below then give 175 − 50 = 125.
    ASSERT_TRUE(RunTool("xdotool mousemove 400 300 keydown ctrl click 4 keyup ctrl"));
    EXPECT_TRUE(e2e::WaitUntil([&] { return engine->ZoomPercent() == 175; })) << engine->ZoomPercent();
    ASSERT_TRUE(RunTool("xdotool mousemove 400 300 keydown ctrl click 5 click 5 keyup ctrl"));
    EXPECT_TRUE(e2e::WaitUntil([&] { return engine->ZoomPercent() == 125; })) << engine->ZoomPercent();
    EXPECT_EQ(other->ZoomPercent(), 100);

    // The zoom stays with the tab when it goes to another page.
    server.AddPage("/b", SimplePage("B"));
    engine->Navigate(W(Url("/b")));
    ASSERT_TRUE(WaitFor("DocumentComplete " + Url("/b")));
    // Navigating to /b keeps the 125 percent set on /a, so the zoom belongs to the tab rather than
    // the page.
    EXPECT_EQ(engine->ZoomPercent(), 125);
}

}  // namespace
}  // namespace qx::web
