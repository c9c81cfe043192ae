#pragma once
// The one web context every page of the program shares: one network process, one set of
// cookies, logins, local storage and cache, kept under the user's XDG data and cache folders
// (qxbrowser/ in each), so that they outlive the program.

#include <webkit2/webkit2.h>

#include <string>

namespace qx::web {

// The shared context, made on first use. Owned by the process.
WebKitWebContext* SharedWebContext();

// Starts the shared context and a first page's web process now, so the process is up by the
// time the first page asks for it: the view made here is the one NewPageView hands out first.
void PrepareWebProcess();

// A new top-level page view of the shared context, floating like a fresh widget. With shared
// web processes every such view shares one web process; otherwise each has its own.
WebKitWebView* NewPageView();

// Whether the pages of the program share one web process (off unless asked for). Set before
// the first page view is made.
void SetSharedWebProcess(bool shared);

// Where the website data and the cache live (made on first use of the context).
std::string WebsiteDataFolder();
std::string WebsiteCacheFolder();

}  // namespace qx::web
