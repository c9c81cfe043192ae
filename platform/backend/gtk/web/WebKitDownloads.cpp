#include "platform/backend/gtk/web/WebKitDownloads.h"

#include "platform/backend/gtk/web/DownloadNames.h"
#include "platform/base/Strings.h"

#include <fcntl.h>
#include <glib/gstdio.h>
#include <stdio.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <memory>
#include <set>

namespace qx::web {
namespace {

const char kReportKey[] = "qx-download-status";

// One download on its way to a file.
struct Download {
    WebKitDownload* download = nullptr;  // one reference held
    DownloadStatusReport report;
    std::string folder;
    std::string name;         // the final file's name in folder
    std::string partialPath;  // where the bytes go until the end; empty until decided
    std::string failure;      // why it failed; empty while it has not
    int lastPercent = -1;
    guint64 lastBytes = 0;
};

// The network process writes a download into this file beside the destination and renames it
// at the end; the destination itself is an empty placeholder until then.
constexpr char kNetworkSuffix[] = ".wkdownload";

// Downloads still running. Those left when the program ends take their partial files with them.
struct ActiveDownloads {
    std::set<Download*> downloads;
    ~ActiveDownloads() {
        for (Download* d : downloads) {
            if (d->partialPath.empty()) continue;
            g_unlink(d->partialPath.c_str());
            g_unlink((d->partialPath + kNetworkSuffix).c_str());
        }
    }
};

ActiveDownloads& Active() {
    static ActiveDownloads active;
    return active;
}

void Report(const Download& d, const std::string& text) {
    if (d.report) d.report(Utf8ToWide(text));
}

std::string Size(guint64 bytes) {
    char text[32];
    if (bytes < 1024) return std::to_string(bytes) + " B";
    if (bytes < 1024 * 1024) std::snprintf(text, sizeof text, "%.1f KB", bytes / 1024.0);
    else std::snprintf(text, sizeof text, "%.1f MB", bytes / (1024.0 * 1024.0));
    return text;
}

bool Exists(const std::string& path) {
    GStatBuf st;
    return g_lstat(path.c_str(), &st) == 0;
}

std::string InFolder(const std::string& folder, const std::string& name) { return folder + "/" + name; }

// A name is taken while the file or a download's partial file for it is there.
std::string FreeName(const std::string& folder, const std::string& suggested) {
    return UniqueDownloadName(suggested, [&folder](const std::string& name) {
        return Exists(InFolder(folder, name)) || Exists(InFolder(folder, PartialDownloadName(name)));
    });
}

// Moves the finished file to its name without replacing a file that appeared there meanwhile.
bool MoveIntoPlace(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without the flag: a hard link fails just as well when the name is taken.
    if (link(from.c_str(), to.c_str()) != 0) return false;
    g_unlink(from.c_str());
    return true;
}

void Forget(Download* d) {
    Active().downloads.erase(d);
    g_signal_handlers_disconnect_by_data(d->download, d);
    g_object_unref(d->download);
    delete d;
}

gboolean OnDecideDestination(WebKitDownload* download, gchar* suggested, gpointer data) {
    auto* d = static_cast<Download*>(data);
    d->folder = DownloadFolder();
    g_mkdir_with_parents(d->folder.c_str(), 0700);
    d->name = FreeName(d->folder, SafeDownloadName(suggested ? suggested : ""));
    if (d->name.empty()) {
        d->failure = "no free file name in " + d->folder;
        webkit_download_cancel(download);
        return TRUE;
    }
    d->partialPath = InFolder(d->folder, PartialDownloadName(d->name));
    gchar* uri = g_filename_to_uri(d->partialPath.c_str(), nullptr, nullptr);
    webkit_download_set_allow_overwrite(download, FALSE);
    webkit_download_set_destination(download, uri);
    g_free(uri);
    Report(*d, "Downloading " + d->name + " to " + d->folder);
    return TRUE;
}

void OnReceivedData(WebKitDownload* download, guint64, gpointer data) {
    auto* d = static_cast<Download*>(data);
    const guint64 received = webkit_download_get_received_data_length(download);
    WebKitURIResponse* response = webkit_download_get_response(download);
    const guint64 total = response ? webkit_uri_response_get_content_length(response) : 0;
    if (total > 0) {
        const int percent = static_cast<int>(received * 100 / total);
        if (percent == d->lastPercent) return;
        d->lastPercent = percent;
        Report(*d, "Downloading " + d->name + ": " + std::to_string(percent) + "% (" + Size(received) + " of " +
                       Size(total) + ")");
    } else {
        // Without a length, a line for every 256 KB is enough to show it moves.
        if (received - d->lastBytes < 256 * 1024 && d->lastBytes != 0) return;
        d->lastBytes = received;
        Report(*d, "Downloading " + d->name + ": " + Size(received));
    }
}

void OnFailed(WebKitDownload*, GError* error, gpointer data) {
    auto* d = static_cast<Download*>(data);
    if (!d->failure.empty()) return;
    if (g_error_matches(error, WEBKIT_DOWNLOAD_ERROR, WEBKIT_DOWNLOAD_ERROR_CANCELLED_BY_USER)) {
        d->failure = "cancelled";
    } else {
        d->failure = error && error->message ? error->message : "unknown error";
    }
}

// The network layer ends a transfer the server broke off as if it were complete; the length it
// announced tells. (Decoded compressed bodies only ever come out longer.)
std::string ShortTransfer(WebKitDownload* download) {
    WebKitURIResponse* response = webkit_download_get_response(download);
    const guint64 total = response ? webkit_uri_response_get_content_length(response) : 0;
    const guint64 received = webkit_download_get_received_data_length(download);
    if (total == 0 || received >= total) return {};
    return "the transfer broke off after " + Size(received) + " of " + Size(total);
}

void OnFinished(WebKitDownload* download, gpointer data) {
    auto* d = static_cast<Download*>(data);
    if (d->failure.empty()) d->failure = ShortTransfer(download);
    if (d->failure.empty() && !d->partialPath.empty()) {
        std::string target = InFolder(d->folder, d->name);
        // Another program may have taken the name while the download ran: the next free one.
        for (int attempt = 0; attempt < 3 && !MoveIntoPlace(d->partialPath, target); ++attempt) {
            if (errno != EEXIST) {
                d->failure = std::string("cannot name the file: ") + g_strerror(errno);
                break;
            }
            d->name = FreeName(d->folder, d->name);
            target = InFolder(d->folder, d->name);
        }
        if (d->failure.empty() && Exists(d->partialPath)) d->failure = "cannot name the file: the name is taken";
        if (d->failure.empty()) {
            Report(*d, "Downloaded " + d->name + " (" + Size(webkit_download_get_received_data_length(download)) +
                           ") to " + d->folder);
            d->partialPath.clear();
        }
    } else if (d->failure.empty()) {
        d->failure = "nothing was received";
    }
    if (!d->failure.empty()) {
        // Whatever was written of a failed download goes, placeholder and network file alike.
        if (!d->partialPath.empty()) {
            g_unlink(d->partialPath.c_str());
            g_unlink((d->partialPath + kNetworkSuffix).c_str());
        }
        Report(*d, "Download of " + (d->name.empty() ? std::string("a file") : d->name) + " failed: " + d->failure +
                       "; nothing was kept");
    }
    Forget(d);
}

void OnDownloadStarted(WebKitWebContext*, WebKitDownload* download, gpointer) {
    auto* d = new Download;
    d->download = WEBKIT_DOWNLOAD(g_object_ref(download));
    if (WebKitWebView* view = webkit_download_get_web_view(download)) {
        if (auto* report = static_cast<DownloadStatusReport*>(g_object_get_data(G_OBJECT(view), kReportKey))) {
            d->report = *report;
        }
    }
    Active().downloads.insert(d);
    g_signal_connect(download, "decide-destination", G_CALLBACK(OnDecideDestination), d);
    g_signal_connect(download, "received-data", G_CALLBACK(OnReceivedData), d);
    g_signal_connect(download, "failed", G_CALLBACK(OnFailed), d);
    g_signal_connect(download, "finished", G_CALLBACK(OnFinished), d);
}

// Content-Disposition: attachment asks for a file whatever the type.
bool IsAttachment(WebKitURIResponse* response) {
    SoupMessageHeaders* headers = webkit_uri_response_get_http_headers(response);
    if (!headers) return false;
    char* disposition = nullptr;
    const bool parsed = soup_message_headers_get_content_disposition(headers, &disposition, nullptr);
    const bool attachment = parsed && disposition && g_ascii_strcasecmp(disposition, "attachment") == 0;
    g_free(disposition);
    return attachment;
}

}  // namespace

void WatchDownloads(WebKitWebContext* context) {
    g_signal_connect(context, "download-started", G_CALLBACK(OnDownloadStarted), nullptr);
}

void SetDownloadStatusReport(WebKitWebView* view, DownloadStatusReport report) {
    if (!report) {
        g_object_set_data(G_OBJECT(view), kReportKey, nullptr);
        return;
    }
    g_object_set_data_full(G_OBJECT(view), kReportKey, new DownloadStatusReport(std::move(report)),
                           [](gpointer p) { delete static_cast<DownloadStatusReport*>(p); });
}

gboolean DownloadResponseIfUnshown(WebKitResponsePolicyDecision* decision) {
    WebKitURIResponse* response = webkit_response_policy_decision_get_response(decision);
    // Frames and sub-resources the page cannot use are not the user's files.
    if (!webkit_response_policy_decision_is_main_frame_main_resource(decision)) return FALSE;
    if (!IsAttachment(response) && webkit_response_policy_decision_is_mime_type_supported(decision)) return FALSE;
    webkit_policy_decision_download(WEBKIT_POLICY_DECISION(decision));
    return TRUE;
}

std::string DownloadFolder() {
    if (const char* folder = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD)) return folder;
    gchar* fallback = g_build_filename(g_get_home_dir(), "Downloads", nullptr);
    std::string result = fallback;
    g_free(fallback);
    return result;
}

}  // namespace qx::web
