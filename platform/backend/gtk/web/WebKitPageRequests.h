#pragma once
// What pages ask of the user, answered in dialogs of the program's own that never block its
// message loop: script alerts, confirmations and prompts (also for a page asking to be left),
// the file chooser of <input type=file>, HTTP authentication, and permission requests
// (location, notifications, camera and microphone ...), which are refused at once.
// Each dialog sits over the page's window; the page waits for the answer, the program does not.

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

namespace qx::web {

// Connects the requests of view to the dialogs.
void AnswerPageRequests(WebKitWebView* view);

// A window covering the whole screen that content is moved into while a page shows something
// full screen; Escape asks the page to leave full screen. content keeps its own reference.
GtkWidget* ShowFullscreenWindow(GtkWidget* content, WebKitWebView* view);

// Takes content out of the window made by ShowFullscreenWindow and destroys the window.
void CloseFullscreenWindow(GtkWidget* window, GtkWidget* content);

}  // namespace qx::web
