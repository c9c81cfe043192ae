/*
 * Builds the self-contained HTML pages shown in place of a page that failed to load or whose
 * process exited. Both public builders pass a fixed title and summary, plus the caller's address
 * and reason, to one shared page builder, which escapes every text except the summary.
 */
#include "platform/webcontrol/WebErrorPage.h"

#include "platform/base/Strings.h"

namespace qx::web {

const char16_t kErrorPageTitle[] = u"无法打开网页";
const char16_t kCrashPageTitle[] = u"网页已停止运行";

namespace {

// Escaping runs on the UTF-8 bytes, where every byte of a multi-byte sequence is 0x80 or above, so
// only the five ASCII markup characters are replaced: a<b becomes a&lt;b.
std::string EscapeHtml(std::u16string_view text) {
    std::string out;
    for (const char c : WideToUtf8(text)) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c; break;
        }
    }
    return out;
}

std::string BuildPage(std::u16string_view title, std::string_view summary, std::u16string_view url,
                      std::u16string_view reason) {
    std::string page;
    page += "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">";
    page += "<title>" + EscapeHtml(title) + "</title>";
    page += "<style>body{font-family:sans-serif;margin:3em;color:#333}"
            "code{word-break:break-all;background:#f3f3f3;padding:2px 4px}</style>";
    page += "</head><body>";
    page += "<h1>" + EscapeHtml(title) + "</h1>";
    page += "<p>";
    // The summary goes in unescaped, so it must already be valid HTML; both callers pass fixed
    // text.
    page += summary;
    page += "</p>";
    page += "<p>地址 (address): <code>" + EscapeHtml(url) + "</code></p>";
    page += "<p>原因 (reason): " + EscapeHtml(reason) + "</p>";
    page += "</body></html>\n";
    return page;
}

}  // namespace

std::string BuildErrorPage(std::u16string_view url, std::u16string_view reason) {
    return BuildPage(kErrorPageTitle, "网页无法打开 (the page could not be opened).", url, reason);
}

std::string BuildCrashPage(std::u16string_view url, WebProcessExit reason) {
    // A value outside the three cases leaves why empty, and the reason paragraph then has no text.
    std::u16string_view why;
    switch (reason) {
    case WebProcessExit::Crashed: why = u"显示网页的进程崩溃了 (the process showing the page crashed)"; break;
    case WebProcessExit::ExceededMemory: why = u"网页占用的内存太多 (the page used too much memory)"; break;
    case WebProcessExit::Unresponsive: why = u"网页没有响应，已被停止 (the page stopped responding and was stopped)"; break;
    }
    return BuildPage(kCrashPageTitle, "刷新可重新打开网页 (refresh to open the page again).", url, why);
}

}  // namespace qx::web
