// The floor the browser is measured against: the least a WebKitGTK browser can be. One
// GtkWindow with a GtkNotebook of WebKitWebViews, one tab per address on the command line;
// Ctrl+T opens a tab on the --new-tab address (the first address without one). It prints the same trace marks as the browser
// (QX_TRACE=1) so that both are timed by one driver.
//
//   qx_bench_floor [--shared-web-process] [--new-tab=ADDRESS] ADDRESS...

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

bool g_trace = false;
GtkWidget* g_notebook = nullptr;
WebKitWebContext* g_context = nullptr;
WebKitWebView* g_anchor = nullptr;  // with shared web processes: every view is related to it
std::string g_newTabAddress;

double BootMs() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The browser's trace format; the driver reads only the boot clock, so the time since exec is
// left out.
void Mark(const std::string& name) {
    if (g_trace) std::fprintf(stderr, "qx-trace - %.3f %s\n", BootMs(), name.c_str());
}

void OnLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer) {
    const char* uri = webkit_web_view_get_uri(view);
    if (event == WEBKIT_LOAD_FINISHED) Mark(std::string("page loaded ") + (uri ? uri : ""));
}

void OpenTab(const std::string& address) {
    GtkWidget* view = g_anchor ? webkit_web_view_new_with_related_view(g_anchor)
                               : webkit_web_view_new_with_context(g_context);
    g_signal_connect(view, "load-changed", G_CALLBACK(OnLoadChanged), nullptr);
    gtk_widget_show(view);
    const int page = gtk_notebook_append_page(GTK_NOTEBOOK(g_notebook), view, gtk_label_new("page"));
    gtk_notebook_set_current_page(GTK_NOTEBOOK(g_notebook), page);
    webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), address.c_str());
}

gboolean OnKey(GtkWidget*, GdkEventKey* event, gpointer) {
    if ((event->state & GDK_CONTROL_MASK) && (event->keyval == GDK_KEY_t || event->keyval == GDK_KEY_T)) {
        Mark("new tab");
        OpenTab(g_newTabAddress);
        return TRUE;
    }
    return FALSE;
}

}  // namespace

int main(int argc, char* argv[]) {
    const char* trace = std::getenv("QX_TRACE");
    g_trace = trace && std::strcmp(trace, "1") == 0;
    Mark("main");
    gtk_init(&argc, &argv);
    bool shared = false;
    std::vector<std::string> addresses;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--shared-web-process") == 0) shared = true;
        else if (std::strncmp(argv[i], "--new-tab=", 10) == 0) g_newTabAddress = argv[i] + 10;
        else addresses.emplace_back(argv[i]);
    }
    if (addresses.empty()) {
        std::fprintf(stderr, "usage: qx_bench_floor [--shared-web-process] [--new-tab=ADDRESS] ADDRESS...\n");
        return 2;
    }
    if (g_newTabAddress.empty()) g_newTabAddress = addresses.front();

    // Website data in the XDG folders, like the browser's.
    gchar* data = g_build_filename(g_get_user_data_dir(), "qx-floor", nullptr);
    gchar* cache = g_build_filename(g_get_user_cache_dir(), "qx-floor", nullptr);
    WebKitWebsiteDataManager* manager =
        webkit_website_data_manager_new("base-data-directory", data, "base-cache-directory", cache, nullptr);
    g_free(data);
    g_free(cache);
    g_context = webkit_web_context_new_with_website_data_manager(manager);
    g_object_unref(manager);
    if (shared) {
        // Views related to one that never loaded anything can wait for a process never started.
        g_anchor = WEBKIT_WEB_VIEW(g_object_ref_sink(webkit_web_view_new_with_context(g_context)));
        webkit_web_view_load_uri(g_anchor, "about:blank");
    }

    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), "qx-floor");
    gtk_window_set_default_size(GTK_WINDOW(window), 1632, 918);
    g_notebook = gtk_notebook_new();
    gtk_container_add(GTK_CONTAINER(window), g_notebook);
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    g_signal_connect(window, "key-press-event", G_CALLBACK(OnKey), nullptr);
    for (const std::string& address : addresses) OpenTab(address);
    gtk_notebook_set_current_page(GTK_NOTEBOOK(g_notebook), 0);
    gtk_widget_show_all(window);
    gtk_main();
    return 0;
}
