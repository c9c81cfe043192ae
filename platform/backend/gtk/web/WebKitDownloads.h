#pragma once
// Downloads: a response the page cannot show (an attachment, a type the view cannot display, a
// link saved from the context menu) is saved into the user's download folder under the name it
// suggests, never over a file that is there: it is written as "name.part" and renamed when
// complete. The view's status line follows the download and says how it ended; a failed or
// cancelled download, or one still running when the program ends, leaves no file behind.

#include <webkit2/webkit2.h>

#include <functional>
#include <string>

namespace qx::web {

// Turns the downloads of context into saved files; call once for the context.
void WatchDownloads(WebKitWebContext* context);

// Status lines of downloads that view starts go to report; nullptr stops them. The report may
// run after the view is gone; it must check for itself whether its receiver is still there.
using DownloadStatusReport = std::function<void(const std::u16string& text)>;
void SetDownloadStatusReport(WebKitWebView* view, DownloadStatusReport report);

// The answer to a response's policy decision: TRUE when the response is one the view cannot
// show and is downloaded instead, FALSE to leave the decision to the view.
gboolean DownloadResponseIfUnshown(WebKitResponsePolicyDecision* decision);

// The user's download folder: the XDG download folder, else ~/Downloads.
std::string DownloadFolder();

}  // namespace qx::web
