#pragma once
// Waiting in end-to-end tests: the GLib main context runs (so GTK and WebKit make progress)
// until a condition holds or a deadline passes. No fixed sleeps.

#include <chrono>
#include <functional>

namespace qx::e2e {

constexpr std::chrono::milliseconds kDefaultWait{15000};

// Runs the main context until predicate is true (true) or timeout has passed (false). A check
// that something does NOT happen waits for it with a short timeout and expects false.
bool WaitUntil(const std::function<bool()>& predicate, std::chrono::milliseconds timeout = kDefaultWait);

// Runs what the main context has ready until nothing is (a teardown's last callbacks).
void DrainMainContext();

}  // namespace qx::e2e
