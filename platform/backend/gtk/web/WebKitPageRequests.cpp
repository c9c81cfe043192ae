/*
 * Answers what a page asks of the user with GTK dialogs that are shown without blocking the loop,
 * and without gtk_dialog_run. Each handler builds a dialog, takes a reference on WebKit's request
 * and returns TRUE so WebKit waits for the answer. The dialog's "response" handler then sets the
 * answer, drops that reference and destroys the dialog. A login keeps its state in a heap Login,
 * ended by whichever comes first: the answer or the request's "cancelled" signal. Permission
 * requests get no dialog, and the full-screen helpers move a content widget into an undecorated
 * top-level window and back.
 */
#include "platform/backend/gtk/web/WebKitPageRequests.h"

#include <string>
#include <utility>

namespace qx::web {
namespace {

// gtk_widget_get_toplevel returns the widget itself when it is not inside a window yet, so the
// toplevel and GtkWindow checks make that case, and a null widget, give nullptr.
GtkWindow* WindowOf(GtkWidget* widget) {
    GtkWidget* top = widget ? gtk_widget_get_toplevel(widget) : nullptr;
    return top && gtk_widget_is_toplevel(top) && GTK_IS_WINDOW(top) ? GTK_WINDOW(top) : nullptr;
}

// "the page at 127.0.0.1:8080", or the address itself for pages without a host.
std::string PageName(WebKitWebView* view) {
    const char* uri = webkit_web_view_get_uri(view);
    std::string name = uri ? uri : "";
    if (GUri* parsed = uri ? g_uri_parse(uri, G_URI_FLAGS_NONE, nullptr) : nullptr) {
        if (const char* host = g_uri_get_host(parsed)) {
            name = host;
            if (g_uri_get_port(parsed) > 0) name += ":" + std::to_string(g_uri_get_port(parsed));
        }
        g_uri_unref(parsed);
    }
    return name;
}

GtkWidget* NewDialog(WebKitWebView* view, const std::string& title) {
    GtkWidget* dialog = gtk_dialog_new();
    gtk_window_set_title(GTK_WINDOW(dialog), title.c_str());
    // A view not yet in a window gets a free-standing dialog, neither transient nor destroyed with
    // a parent.
    if (GtkWindow* parent = WindowOf(GTK_WIDGET(view))) {
        gtk_window_set_transient_for(GTK_WINDOW(dialog), parent);
        gtk_window_set_destroy_with_parent(GTK_WINDOW(dialog), TRUE);
    }
    // Modal only grabs input for the dialog; the main loop keeps running, because nothing waits on
    // the dialog.
    gtk_window_set_modal(GTK_WINDOW(dialog), TRUE);
    gtk_window_set_position(GTK_WINDOW(dialog), GTK_WIN_POS_CENTER_ON_PARENT);
    gtk_container_set_border_width(GTK_CONTAINER(dialog), 8);
    return dialog;
}

GtkWidget* AddLabel(GtkWidget* dialog, const std::string& text) {
    GtkWidget* label = gtk_label_new(text.c_str());
    gtk_label_set_line_wrap(GTK_LABEL(label), TRUE);
    gtk_label_set_max_width_chars(GTK_LABEL(label), 60);
    gtk_label_set_xalign(GTK_LABEL(label), 0);
    // Widgets go into the content area in the order they are added, so the order of the AddLabel
    // and AddEntry calls is the order on screen.
    gtk_box_pack_start(GTK_BOX(gtk_dialog_get_content_area(GTK_DIALOG(dialog))), label, FALSE, FALSE, 6);
    return label;
}

GtkWidget* AddEntry(GtkWidget* dialog, const char* text, bool visible) {
    GtkWidget* entry = gtk_entry_new();
    // A null default text becomes an empty entry.
    gtk_entry_set_text(GTK_ENTRY(entry), text ? text : "");
    gtk_entry_set_visibility(GTK_ENTRY(entry), visible);
    // Enter in the entry triggers the dialog's default response, which is OK or "Log in" in every
    // caller.
    gtk_entry_set_activates_default(GTK_ENTRY(entry), TRUE);
    gtk_box_pack_start(GTK_BOX(gtk_dialog_get_content_area(GTK_DIALOG(dialog))), entry, FALSE, FALSE, 4);
    return entry;
}

// --- Script dialogs ---

void OnScriptDialogResponse(GtkDialog* box, gint response, gpointer data) {
    // This is the reference taken when the handler was connected in OnScriptDialog; it is released
    // below.
    auto* request = static_cast<WebKitScriptDialog*>(data);
    // Cancel, Stay and closing the window all count as a refusal.
    const bool accepted = response == GTK_RESPONSE_OK;
    switch (webkit_script_dialog_get_dialog_type(request)) {
    case WEBKIT_SCRIPT_DIALOG_CONFIRM:
    case WEBKIT_SCRIPT_DIALOG_BEFORE_UNLOAD_CONFIRM:
        webkit_script_dialog_confirm_set_confirmed(request, accepted);
        break;
    case WEBKIT_SCRIPT_DIALOG_PROMPT:
        // A prompt left with Cancel answers null, which is what the page gets without a call.
        if (accepted) {
            // Stored on the dialog by OnScriptDialog only for prompts; it is read before the
            // dialog is destroyed below.
            auto* entry = static_cast<GtkEntry*>(g_object_get_data(G_OBJECT(box), "qx-entry"));
            webkit_script_dialog_prompt_set_text(request, gtk_entry_get_text(entry));
        }
        break;
    case WEBKIT_SCRIPT_DIALOG_ALERT:
        break;
    }
    // Close hands the answer set above back to the waiting script. The unref then balances the ref
    // taken at connection, and the widget goes last.
    webkit_script_dialog_close(request);
    webkit_script_dialog_unref(request);
    gtk_widget_destroy(GTK_WIDGET(box));
}

// Returning TRUE keeps WebKit from showing its own dialog; the page waits until
// OnScriptDialogResponse closes the request.
gboolean OnScriptDialog(WebKitWebView* view, WebKitScriptDialog* request, gpointer) {
    const WebKitScriptDialogType type = webkit_script_dialog_get_dialog_type(request);
    const bool leaving = type == WEBKIT_SCRIPT_DIALOG_BEFORE_UNLOAD_CONFIRM;
    GtkWidget* box = NewDialog(view, leaving ? "Leave this page?" : "The page at " + PageName(view) + " says");
    AddLabel(box, leaving ? "This page asks you to confirm that you want to leave: what you entered may be lost."
                          : webkit_script_dialog_get_message(request));
    if (type == WEBKIT_SCRIPT_DIALOG_PROMPT) {
        g_object_set_data(G_OBJECT(box), "qx-entry",
                          AddEntry(box, webkit_script_dialog_prompt_get_default_text(request), true));
    }
    // An alert has OK alone, so its only response besides closing is OK.
    if (type != WEBKIT_SCRIPT_DIALOG_ALERT) {
        gtk_dialog_add_button(GTK_DIALOG(box), leaving ? "Stay" : "Cancel", GTK_RESPONSE_CANCEL);
    }
    gtk_dialog_add_button(GTK_DIALOG(box), leaving ? "Leave" : "OK", GTK_RESPONSE_OK);
    gtk_dialog_set_default_response(GTK_DIALOG(box), GTK_RESPONSE_OK);
    // The extra reference keeps the request alive for as long as the dialog is open.
    g_signal_connect(box, "response", G_CALLBACK(OnScriptDialogResponse), webkit_script_dialog_ref(request));
    gtk_widget_show_all(box);
    return TRUE;
}

// --- <input type=file> ---

void OnFileChooserResponse(GtkDialog* chooser, gint response, gpointer data) {
    // The reference taken when the handler was connected in OnRunFileChooser.
    auto* request = static_cast<WebKitFileChooserRequest*>(data);
    // Cancel, closing the window or an empty selection all leave files null and cancel the
    // request.
    GSList* files = response == GTK_RESPONSE_ACCEPT ? gtk_file_chooser_get_filenames(GTK_FILE_CHOOSER(chooser)) : nullptr;
    if (files) {
        // The array frees each name with g_free, so the strings pass from the list to the array;
        // g_slist_free below frees only the list cells.
        GPtrArray* names = g_ptr_array_new_with_free_func(g_free);
        for (GSList* f = files; f; f = f->next) g_ptr_array_add(names, f->data);
        // The null entry ends the string vector that select_files reads.
        g_ptr_array_add(names, nullptr);
        webkit_file_chooser_request_select_files(request, reinterpret_cast<const gchar* const*>(names->pdata));
        g_ptr_array_free(names, TRUE);
        g_slist_free(files);
    } else {
        webkit_file_chooser_request_cancel(request);
    }
    g_object_unref(request);
    gtk_widget_destroy(GTK_WIDGET(chooser));
}

gboolean OnRunFileChooser(WebKitWebView* view, WebKitFileChooserRequest* request, gpointer) {
    const bool multiple = webkit_file_chooser_request_get_select_multiple(request);
    GtkWidget* chooser = gtk_file_chooser_dialog_new(multiple ? "Choose files to upload" : "Choose a file to upload",
                                                     WindowOf(GTK_WIDGET(view)), GTK_FILE_CHOOSER_ACTION_OPEN,
                                                     "Cancel", GTK_RESPONSE_CANCEL, "Open", GTK_RESPONSE_ACCEPT, nullptr);
    gtk_file_chooser_set_select_multiple(GTK_FILE_CHOOSER(chooser), multiple);
    // Only when the page limits the types is a filter added; "All files" is offered next to it so
    // the user can still pick anything.
    if (GtkFileFilter* filter = webkit_file_chooser_request_get_mime_types_filter(request)) {
        gtk_file_chooser_add_filter(GTK_FILE_CHOOSER(chooser), filter);
        GtkFileFilter* all = gtk_file_filter_new();
        gtk_file_filter_set_name(all, "All files");
        gtk_file_filter_add_pattern(all, "*");
        gtk_file_chooser_add_filter(GTK_FILE_CHOOSER(chooser), all);
    }
    gtk_window_set_modal(GTK_WINDOW(chooser), TRUE);
    gtk_dialog_set_default_response(GTK_DIALOG(chooser), GTK_RESPONSE_ACCEPT);
    g_signal_connect(chooser, "response", G_CALLBACK(OnFileChooserResponse), g_object_ref(request));
    gtk_widget_show(chooser);
    return TRUE;
}

// --- HTTP authentication ---

struct Login {
    // Released in EndLogin.
    WebKitAuthenticationRequest* request;  // one reference held
    GtkWidget* dialog;
    GtkWidget* user;
    GtkWidget* password;
    // Handler id of "cancelled"; 0 once disconnected, so EndLogin does not disconnect it twice.
    gulong cancelled = 0;
};

// Called from either OnLoginResponse or OnLoginCancelled; the Login is freed here and must not be
// touched afterwards.
void EndLogin(Login* login) {
    if (login->cancelled) g_signal_handler_disconnect(login->request, login->cancelled);
    g_object_unref(login->request);
    gtk_widget_destroy(login->dialog);
    delete login;
}

void OnLoginResponse(GtkDialog*, gint response, gpointer data) {
    auto* login = static_cast<Login*>(data);
    // Cancelling raises "cancelled" at once; the answer ends the login here, not twice.
    g_signal_handler_disconnect(login->request, std::exchange(login->cancelled, 0));
    if (response == GTK_RESPONSE_OK) {
        // The credential is kept for the session and freed right after it is handed over.
        WebKitCredential* credential =
            webkit_credential_new(gtk_entry_get_text(GTK_ENTRY(login->user)), gtk_entry_get_text(GTK_ENTRY(login->password)),
                                  WEBKIT_CREDENTIAL_PERSISTENCE_FOR_SESSION);
        webkit_authentication_request_authenticate(login->request, credential);
        webkit_credential_free(credential);
    } else {
        // As in every browser, a refused login shows the page the server sent with its refusal.
        webkit_authentication_request_authenticate(login->request, nullptr);
    }
    EndLogin(login);
}

// The load asking for it went away (stopped, or the page left): the question is moot.
void OnLoginCancelled(WebKitAuthenticationRequest*, gpointer data) { EndLogin(static_cast<Login*>(data)); }

gboolean OnAuthenticate(WebKitWebView* view, WebKitAuthenticationRequest* request, gpointer) {
    // Login takes its own reference so the request outlives this signal emission; the widget
    // fields are filled in below.
    auto* login = new Login{WEBKIT_AUTHENTICATION_REQUEST(g_object_ref(request)), nullptr, nullptr, nullptr};
    const std::string host = webkit_authentication_request_get_host(request);
    const char* realm = webkit_authentication_request_get_realm(request);
    login->dialog = NewDialog(view, "Log in to " + host);
    std::string text = "The site " + host + " asks for a user name and password";
    // An empty or null realm is left out. Host h and realm "Staff" give: The site h asks for a
    // user name and password ("Staff").
    if (realm && *realm) text += std::string(" (\"") + realm + "\")";
    text += ".";
    if (webkit_authentication_request_is_retry(request)) text += " The last ones were not accepted.";
    AddLabel(login->dialog, text);
    // The warning is shown only for Basic authentication to a site, not to a proxy.
    if (!webkit_authentication_request_is_for_proxy(request) &&
        webkit_authentication_request_get_scheme(request) == WEBKIT_AUTHENTICATION_SCHEME_HTTP_BASIC) {
        AddLabel(login->dialog, "The connection sends them readable to anyone on the way unless it is secure.");
    }
    AddLabel(login->dialog, "User name:");
    // A credential WebKit proposes fills both entries; it is owned here and freed once its text is
    // copied into the entries.
    WebKitCredential* proposed = webkit_authentication_request_get_proposed_credential(request);
    login->user = AddEntry(login->dialog, proposed ? webkit_credential_get_username(proposed) : "", true);
    AddLabel(login->dialog, "Password:");
    login->password = AddEntry(login->dialog, proposed ? webkit_credential_get_password(proposed) : "", false);
    if (proposed) webkit_credential_free(proposed);
    gtk_dialog_add_button(GTK_DIALOG(login->dialog), "Cancel", GTK_RESPONSE_CANCEL);
    gtk_dialog_add_button(GTK_DIALOG(login->dialog), "Log in", GTK_RESPONSE_OK);
    gtk_dialog_set_default_response(GTK_DIALOG(login->dialog), GTK_RESPONSE_OK);
    g_signal_connect(login->dialog, "response", G_CALLBACK(OnLoginResponse), login);
    // The id is kept so OnLoginResponse can disconnect it before it ends the login.
    login->cancelled = g_signal_connect(request, "cancelled", G_CALLBACK(OnLoginCancelled), login);
    gtk_widget_show_all(login->dialog);
    return TRUE;
}

// --- Permissions ---

// Location, notifications, camera, microphone, screen sharing and the rest are refused: the
// page learns so at once and carries on.
gboolean OnPermissionRequest(WebKitWebView*, WebKitPermissionRequest* request, gpointer) {
    // Denied at once, and TRUE keeps WebKit's default handling out.
    webkit_permission_request_deny(request);
    return TRUE;
}

// --- Full screen ---

gboolean OnFullscreenKey(GtkWidget*, GdkEventKey* event, gpointer view) {
    // Only Escape is consumed; every other key goes on to the view.
    if (event->keyval != GDK_KEY_Escape) return FALSE;
    // The page is asked to leave full screen through its own script, and the result is ignored.
    // The existence check skips pages whose document has no exitFullscreen.
    webkit_web_view_evaluate_javascript(WEBKIT_WEB_VIEW(view), "document.exitFullscreen && document.exitFullscreen()",
                                        -1, nullptr, nullptr, nullptr, nullptr, nullptr);
    return TRUE;
}

// Without a window manager nobody gives the new window the keyboard, and Escape must reach it;
// once it is on the screen it takes it.
gboolean OnFullscreenMapped(GtkWidget* window, GdkEvent*, gpointer view) {
    gtk_window_present(GTK_WINDOW(window));
    gtk_widget_grab_focus(GTK_WIDGET(view));
    // FALSE lets other map-event handlers run too.
    return FALSE;
}

}  // namespace

void AnswerPageRequests(WebKitWebView* view) {
    // No user data: each handler works only from the view and request it is given.
    g_signal_connect(view, "script-dialog", G_CALLBACK(OnScriptDialog), nullptr);
    g_signal_connect(view, "run-file-chooser", G_CALLBACK(OnRunFileChooser), nullptr);
    g_signal_connect(view, "authenticate", G_CALLBACK(OnAuthenticate), nullptr);
    g_signal_connect(view, "permission-request", G_CALLBACK(OnPermissionRequest), nullptr);
}

GtkWidget* ShowFullscreenWindow(GtkWidget* content, WebKitWebView* view) {
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_decorated(GTK_WINDOW(window), FALSE);
    GdkRectangle screen{0, 0, 0, 0};
    GdkDisplay* display = gtk_widget_get_display(content);
    GdkWindow* near = gtk_widget_get_window(content);
    // The monitor is the one showing content's window when content is realized, else the primary
    // one, else the first. With none, the window is placed at 0,0 with size 0x0.
    GdkMonitor* monitor = near ? gdk_display_get_monitor_at_window(display, near) : gdk_display_get_primary_monitor(display);
    if (!monitor) monitor = gdk_display_get_monitor(display, 0);
    if (monitor) gdk_monitor_get_geometry(monitor, &screen);
    gtk_window_move(GTK_WINDOW(window), screen.x, screen.y);
    gtk_window_set_default_size(GTK_WINDOW(window), screen.width, screen.height);
    gtk_window_set_keep_above(GTK_WINDOW(window), TRUE);
    // A window manager makes it full screen itself; without one the size and place above do.
    gtk_window_fullscreen(GTK_WINDOW(window));

    // Removing content drops its old parent's reference; it survives only through its own
    // reference, as the header requires.
    if (GtkWidget* parent = gtk_widget_get_parent(content)) gtk_container_remove(GTK_CONTAINER(parent), content);
    // Clears any fixed size so content fills the whole window.
    gtk_widget_set_size_request(content, -1, -1);
    gtk_container_add(GTK_CONTAINER(window), content);
    g_signal_connect(window, "key-press-event", G_CALLBACK(OnFullscreenKey), view);
    g_signal_connect(window, "map-event", G_CALLBACK(OnFullscreenMapped), view);
    gtk_widget_show(window);
    // Presents and focuses now, and again in OnFullscreenMapped once the window is mapped.
    gtk_window_present(GTK_WINDOW(window));
    gtk_widget_grab_focus(GTK_WIDGET(view));
    return window;
}

void CloseFullscreenWindow(GtkWidget* window, GtkWidget* content) {
    // Content is taken out only while it is still the window's child; destroying a container
    // destroys its children too.
    if (gtk_widget_get_parent(content) == window) gtk_container_remove(GTK_CONTAINER(window), content);
    gtk_widget_destroy(window);
}

}  // namespace qx::web
