/*
 * Runs the program as a child process with a scratch home and tracks it by pid. Start forks and
 * execs it with HOME and the XDG folders pointing into that home. IsRunning polls without blocking
 * and records the exit status once the child is reaped, and Stop sends SIGTERM and then waits. The
 * destructor stops the child and removes the home.
 */
#include "tests/e2e/app/ProgramUnderTest.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace qx::e2e {

ProgramUnderTest::~ProgramUnderTest() {
    Stop();
    if (!m_home.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(m_home, ignored);
    }
}

bool ProgramUnderTest::Start(const std::string& program, const std::string& display, std::string& error,
                             const std::vector<std::string>& args) {
    if (access(program.c_str(), X_OK) != 0) {
        error = program + " is not built";
        return false;
    }
    char folder[] = "/tmp/qx-program-XXXXXX";
    if (!mkdtemp(folder)) {
        error = "cannot make a scratch home";
        return false;
    }
    m_home = folder;
    const pid_t pid = fork();
    if (pid < 0) {
        error = std::string("fork: ") + std::strerror(errno);
        return false;
    }
    if (pid == 0) {
        // The child gets SIGTERM if the test process dies first.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        setenv("DISPLAY", display.c_str(), 1);
        setenv("HOME", m_home.c_str(), 1);
        setenv("XDG_DATA_HOME", (m_home + "/data").c_str(), 1);
        setenv("XDG_CACHE_HOME", (m_home + "/cache").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (m_home + "/config").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", m_home.c_str(), 1);
        setenv("NO_AT_BRIDGE", "1", 1);
        setenv("GSETTINGS_BACKEND", "memory", 1);
        setenv("WEBKIT_DISABLE_COMPOSITING_MODE", "1", 1);
        unsetenv("QX_BACKEND");
        // The exit status is the program's own, not the leak checker's of a sanitizer build.
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        // The codes 126 and 127 tell a failed chdir and a failed exec apart in the exit status.
        if (chdir(m_home.c_str()) != 0) _exit(126);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    m_pid = pid;
    return true;
}

bool ProgramUnderTest::IsRunning() {
    if (m_pid <= 0) return false;
    int status = 0;
    const pid_t done = waitpid(m_pid, &status, WNOHANG);
    if (done == 0) return true;
    // A child ended by a signal records -1. On a waitpid error the pid is forgotten too, and the
    // earlier status is kept.
    if (done == m_pid) m_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    m_pid = -1;
    return false;
}

void ProgramUnderTest::Stop() {
    if (!IsRunning()) return;
    kill(m_pid, SIGTERM);
    int status = 0;
    // The wait is repeated only when a signal interrupts it.
    while (waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A stopped program's status is always -1, since it was ended rather than left to exit.
    m_status = -1;
    m_pid = -1;
}

}  // namespace qx::e2e
