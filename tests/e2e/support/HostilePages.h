#pragma once
// Pages that misbehave, shared by the tests of the engine and of the real program.

#include <string>

namespace qx::e2e {

// Script for a page's body: once the page has loaded it asks the server for /looping with a
// synchronous request and then runs forever. The page is busy from before the server sees the
// request, so a test that waits for the hit knows the page no longer answers.
inline std::string StuckScript() {
    return "<script>addEventListener('load', () => setTimeout(() => {"
           " const request = new XMLHttpRequest(); request.open('GET', '/looping', false); request.send();"
           " for (;;) {} }, 0));</script>";
}

// Script for a page's body: after the load, count windows are asked for from timers, every
// other one with an address (target), then /stormed is requested.
inline std::string PopupStormScript(int count, const std::string& target) {
    return "<script>addEventListener('load', () => { let n = 0; const timer = setInterval(() => {"
           " window.open(n % 2 ? undefined : '" + target + "'); if (++n == " + std::to_string(count) +
           ") { clearInterval(timer); fetch('/stormed'); } }, 5); });</script>";
}

}  // namespace qx::e2e
