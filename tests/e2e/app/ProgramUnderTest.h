#pragma once
// The real program (bin/qxbrowser) started as a user would start it, on our own Xvfb display
// without a window manager, with a scratch home for whatever it keeps.

#include <cstdint>
#include <string>
#include <vector>
#include <sys/types.h>

namespace qx::e2e {

class XProbe;

class ProgramUnderTest {
public:
    ProgramUnderTest() = default;
    ~ProgramUnderTest();
    ProgramUnderTest(const ProgramUnderTest&) = delete;
    ProgramUnderTest& operator=(const ProgramUnderTest&) = delete;

    // Starts the program on display with the arguments (addresses to open, say); false (with
    // the reason) when it cannot be started.
    bool Start(const std::string& program, const std::string& display, std::string& error,
               const std::vector<std::string>& arguments = {});
    // Whether it still runs; once it ended, its exit status (-1 when a signal ended it).
    bool IsRunning();
    int ExitStatus() const { return m_status; }
    // Sends it a signal; false when it does not run.
    bool Signal(int signal);
    // The scratch home it runs with (HOME; the XDG folders are under it).
    const std::string& Home() const { return m_home; }
    // The process id while it runs.
    pid_t Pid() const { return m_pid; }
    // Ends it if it still runs.
    void Stop();

private:
    pid_t m_pid = -1;
    int m_status = -1;
    std::string m_home;
};

// The program's window pair among the shown top-level windows: the background window has the
// taskbar entry, the main window lies over it without one. False until both are shown.
bool FindProgramWindows(XProbe& probe, unsigned long& background, unsigned long& main);

// The colour of an image of the program's default skin at a point of its tiling, as 0xRRGGBB;
// 0xFFFFFFFF where the pixel is not opaque or the image cannot be read.
std::uint32_t SkinPixel(const std::string& image, int x, int y);

}  // namespace qx::e2e
