#pragma once
// A time source for engines that play pages on a clock rather than load them: the scripted web
// engine runs on the window system's timers in a program (WindowTimerWebClock) and on a clock
// the test moves in tests of the engine alone (ManualWebClock).

#include <cstdint>
#include <functional>

namespace qx::web {

class WebClock {
public:
    using TimerId = std::uint64_t;

    virtual ~WebClock() = default;

    // Runs callback once, delayMs of clock time from now; 0 runs it at the clock's next turn,
    // never inside this call. Callbacks due at the same time run in the order scheduled.
    virtual TimerId Schedule(std::uint32_t delayMs, std::function<void()> callback) = 0;
    // Forgets a callback that has not run yet; ids already run or unknown are ignored.
    virtual void Cancel(TimerId id) = 0;
};

}  // namespace qx::web
