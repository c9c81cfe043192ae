#include "platform/backend/gtk/web/WebKitSession.h"

#include "platform/backend/gtk/web/WebKitDownloads.h"

#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/base/Trace.h"

namespace qx::web {
namespace {

std::string UnderFolder(const char* base) {
    gchar* path = g_build_filename(base, "qxbrowser", nullptr);
    std::string result = path;
    g_free(path);
    return result;
}

// Web content runs in a bubblewrap sandbox wherever the system has it. QX_WEB_SANDBOX=0 turns
// it off for machines whose kernel refuses the namespaces it needs.
bool WantSandbox() {
    const char* setting = std::getenv("QX_WEB_SANDBOX");
    if (setting && std::strcmp(setting, "0") == 0) return false;
    gchar* bwrap = g_find_program_in_path("bwrap");
    const bool found = bwrap != nullptr;
    g_free(bwrap);
    return found;
}

WebKitWebContext* MakeContext() {
    const std::string data = WebsiteDataFolder();
    const std::string cache = WebsiteCacheFolder();
    WebKitWebsiteDataManager* manager = webkit_website_data_manager_new(
        "base-data-directory", data.c_str(), "base-cache-directory", cache.c_str(), nullptr);
    // A certificate that does not check out is an error page, never a silent load.
    webkit_website_data_manager_set_tls_errors_policy(manager, WEBKIT_TLS_ERRORS_POLICY_FAIL);

    WebKitCookieManager* cookies = webkit_website_data_manager_get_cookie_manager(manager);
    gchar* cookieFile = g_build_filename(data.c_str(), "cookies.sqlite", nullptr);
    webkit_cookie_manager_set_persistent_storage(cookies, cookieFile, WEBKIT_COOKIE_PERSISTENT_STORAGE_SQLITE);
    g_free(cookieFile);

    WebKitWebContext* context = webkit_web_context_new_with_website_data_manager(manager);
    g_object_unref(manager);
    webkit_web_context_set_cache_model(context, WEBKIT_CACHE_MODEL_WEB_BROWSER);
    webkit_web_context_set_sandbox_enabled(context, WantSandbox());
    WatchDownloads(context);
    return context;
}

// A page view with a content manager of its own (the page's user scripts are its engine's
// alone), in the shared context or related to relatedTo; floating like a fresh widget.
WebKitWebView* NewViewWithOwnContent(WebKitWebView* relatedTo) {
    WebKitUserContentManager* manager = webkit_user_content_manager_new();
    GObject* view = relatedTo
        ? G_OBJECT(g_object_new(WEBKIT_TYPE_WEB_VIEW, "related-view", relatedTo, "user-content-manager", manager, nullptr))
        : G_OBJECT(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", SharedWebContext(), "user-content-manager", manager,
                                nullptr));
    g_object_unref(manager);
    return WEBKIT_WEB_VIEW(view);
}

WebKitWebView* MakeView() { return WEBKIT_WEB_VIEW(g_object_ref_sink(NewViewWithOwnContent(nullptr))); }

// The view the pages' views are related to when they share a web process. Views related to one
// whose page never loaded anything wait for a process that is never started, so it loads an
// empty page at once.
WebKitWebView* MakeAnchor() {
    WebKitWebView* anchor = MakeView();
    webkit_web_view_load_uri(anchor, "about:blank");
    return anchor;
}

struct PageViews {
    bool shared = false;
    // Made ahead by PrepareWebProcess and owned here until handed out.
    WebKitWebView* spare = nullptr;
    // With shared web processes: the view every page view is related to. It never shows a
    // page, so the process lives as long as the program.
    WebKitWebView* anchor = nullptr;
};

PageViews& Views() {
    static PageViews s_views;
    return s_views;
}

}  // namespace

void PrepareWebProcess() {
    PageViews& views = Views();
    if (views.spare || views.anchor) return;
    qx::TraceMark("web context");
    if (views.shared) {
        views.anchor = MakeAnchor();
        views.spare = WEBKIT_WEB_VIEW(g_object_ref_sink(NewViewWithOwnContent(views.anchor)));
    } else {
        views.spare = MakeView();
    }
    qx::TraceMark("first page view");
}

WebKitWebView* NewPageView() {
    PageViews& views = Views();
    if (WebKitWebView* spare = std::exchange(views.spare, nullptr)) {
        // The caller takes the reference this session held, as it would a fresh widget's.
        g_object_force_floating(G_OBJECT(spare));
        return spare;
    }
    if (views.shared) {
        if (!views.anchor) views.anchor = MakeAnchor();
        return NewViewWithOwnContent(views.anchor);
    }
    return NewViewWithOwnContent(nullptr);
}

void SetSharedWebProcess(bool shared) { Views().shared = shared; }

std::string WebsiteDataFolder() { return UnderFolder(g_get_user_data_dir()); }
std::string WebsiteCacheFolder() { return UnderFolder(g_get_user_cache_dir()); }

WebKitWebContext* SharedWebContext() {
    static WebKitWebContext* const context = MakeContext();
    return context;
}

}  // namespace qx::web
