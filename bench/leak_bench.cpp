// Whether the real program gives memory back: the user-interface process's resident size while
// tabs are opened and closed one after another (the add button, then the tab's close button,
// as a user clicks them) and while one tab goes through page after page. Prints the resident
// size after the first few rounds, at steps on the way and at the end, and the end's ratio to
// the first. Runs a copy of the program folder whose start page (what a new tab opens) is the
// benchmark's own page on 127.0.0.1.

#include "bench/Shell.h"
#include "tests/e2e/support/PageServer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using qx::bench::Run;

const std::string kCaptionPrefix = "栎木网络互联测试版 - ";
// Tab pages report themselves loaded; the travelling page goes on to the next one until told
// to stop at ?n=limit.
constexpr const char* kFirstPage = R"(<!doctype html><html><head><meta charset="utf-8"><title>first</title></head>
<body>first<script>addEventListener('load', () => fetch('/first-done'));</script></body></html>)";
constexpr const char* kTabPage = R"(<!doctype html><html><head><meta charset="utf-8"><title>new tab</title></head>
<body>a new tab<script>addEventListener('load', () => fetch('/tab-done'));</script></body></html>)";
constexpr const char* kTravelPage = R"(<!doctype html><html><head><meta charset="utf-8"><title>travel</title></head>
<body><p>page after page</p><script>
addEventListener('load', () => {
  const q = new URLSearchParams(location.search), n = +q.get('n'), limit = +q.get('limit');
  fetch('/travel-done').then(() => { if (n < limit) location.href = '/travel?n=' + (n + 1) + '&limit=' + limit; });
});
</script></body></html>)";

bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
}

double RssMiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    }
    return 0;
}

// x, y, width, height of a skin element (the fields after its image name).
std::vector<int> SkinElement(const fs::path& skinIni, const std::string& name) {
    std::ifstream ini(skinIni);
    std::vector<int> fields;
    for (std::string line; std::getline(ini, line);) {
        if (line.rfind(name + "=", 0) != 0) continue;
        std::istringstream values(line.substr(line.find(',') + 1));
        for (std::string field; std::getline(values, field, ',') && fields.size() < 4;) fields.push_back(std::atoi(field.c_str()));
    }
    fields.resize(4);
    return fields;
}

struct Figures {
    std::string what;
    std::vector<std::pair<int, double>> steps;  // round, resident MiB after it
};

class LeakBench {
public:
    LeakBench(const fs::path& programFolder, const fs::path& scratch) : m_folder(scratch / "program") {
        fs::copy(programFolder, m_folder, fs::copy_options::recursive);
        m_server.AddPage("/first", kFirstPage);
        m_server.AddPage("/first-done", "", "text/plain");
        m_server.AddPage("/tab", kTabPage);
        m_server.AddPage("/tab-done", "", "text/plain");
        m_server.AddPage("/travel", kTravelPage);
        m_server.AddPage("/travel-done", "", "text/plain");
        // What a new tab opens: our page, written into the copy's settings.
        const fs::path database = m_folder / "config" / "data" / "config.qxdata";
        Run("sqlite3 '" + database.string() + "' \"DELETE FROM tbl_setting WHERE set_key='startpage'; "
            "INSERT INTO tbl_setting (set_key, set_value) VALUES ('startpage', '" + m_server.Url("/tab") + "');\"");
        const fs::path skin = m_folder / "skin" / "Default" / "skin.ini";
        m_tab = SkinElement(skin, "TAB_PAGE_BG");
        m_close = SkinElement(skin, "TAB_PAGE_CLOSE");
        m_add = SkinElement(skin, "TAB_PAGE_ADD");
        m_profile = scratch / "profile";
    }
    ~LeakBench() {
        if (m_pid <= 0) return;
        kill(m_pid, SIGTERM);
        if (!WaitFor([&] { return waitpid(m_pid, nullptr, WNOHANG) != 0; }, std::chrono::seconds(10))) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }

    bool Start() {
        if (!m_server.IsListening()) return false;
        m_pid = fork();
        if (m_pid == 0) {
            const int null = open("/dev/null", O_WRONLY);
            if (null >= 0) {
                dup2(null, STDOUT_FILENO);
                dup2(null, STDERR_FILENO);
            }
            setenv("XDG_CONFIG_HOME", (m_profile / "config").c_str(), 1);
            setenv("XDG_DATA_HOME", (m_profile / "data").c_str(), 1);
            setenv("XDG_CACHE_HOME", (m_profile / "cache").c_str(), 1);
            setenv("NO_AT_BRIDGE", "1", 1);
            const std::string program = (m_folder / "qxbrowser").string(), first = m_server.Url("/first");
            execl(program.c_str(), program.c_str(), first.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        if (!WaitFor([&] { return m_server.Hits("/first-done") > 0; }, std::chrono::seconds(60))) return false;
        // The window pair lies at one place: the caption's window gives it.
        std::string window;
        WaitFor([&] { return !(window = Run("xdotool search --name '" + kCaptionPrefix + "first' 2>/dev/null | head -n1")).empty(); },
                std::chrono::seconds(30));
        if (window.empty()) return false;
        std::istringstream geometry(Run("xdotool getwindowgeometry --shell " + window));
        for (std::string line; std::getline(geometry, line);) {
            if (line.rfind("X=", 0) == 0) m_x = std::atoi(line.c_str() + 2);
            if (line.rfind("Y=", 0) == 0) m_y = std::atoi(line.c_str() + 2);
        }
        return true;
    }

    // Opens a tab with the add button and closes it with its close button, rounds times.
    Figures TabsOpenedAndClosed(int rounds) {
        Figures figures{"tabs opened and closed", {}};
        for (int round = 1; round <= rounds; ++round) {
            const int loaded = m_server.Hits("/tab-done");
            // One tab open: the add button stands right of it; the new tab is the second.
            Click(3 + m_tab[2] + m_add[2] / 2, m_add[1] + m_add[3] / 2);
            if (!WaitFor([&] { return m_server.Hits("/tab-done") > loaded; }, std::chrono::seconds(30))) {
                std::fprintf(stderr, "qx_bench_leaks: tab %d did not load\n", round);
                break;
            }
            Click(3 + 2 * m_tab[2] - m_close[0] + m_close[2] / 2, m_tab[1] + m_close[1] + m_close[3] / 2);
            if (!WaitFor([&] { return Caption() == kCaptionPrefix + "first"; }, std::chrono::seconds(30))) {
                std::fprintf(stderr, "qx_bench_leaks: tab %d did not close\n", round);
                break;
            }
            Sample(figures, round, rounds);
        }
        return figures;
    }

    // Sends the first tab from page to page, rounds times, each page going on by itself.
    Figures Navigations(int rounds) {
        Figures figures{"navigations in one tab", {}};
        const int before = m_server.Hits("/travel-done");
        Run("xdotool key ctrl+l");
        Run("xdotool type --delay 5 '" + m_server.Url("/travel?n=1&limit=" + std::to_string(rounds)) + "'");
        Run("xdotool key Return");
        int sampled = 0;
        while (sampled < rounds) {
            if (!WaitFor([&] { return m_server.Hits("/travel-done") - before > sampled; }, std::chrono::seconds(30))) {
                std::fprintf(stderr, "qx_bench_leaks: navigation %d did not load\n", sampled + 1);
                break;
            }
            sampled = m_server.Hits("/travel-done") - before;
            Sample(figures, sampled, rounds);
        }
        return figures;
    }

    bool Running() { return m_pid > 0 && waitpid(m_pid, nullptr, WNOHANG) == 0; }

private:
    void Click(int x, int y) {
        Run("xdotool mousemove --sync " + std::to_string(m_x + x) + " " + std::to_string(m_y + y) + " click 1");
    }
    std::string Caption() {
        std::string name = Run("xdotool search --name '" + kCaptionPrefix + "' getwindowname %@ 2>/dev/null | head -n1");
        while (!name.empty() && name.back() == '\n') name.pop_back();
        return name;
    }
    // The resident size after the first few rounds, then at every tenth of the way.
    void Sample(Figures& figures, int round, int rounds) {
        const int step = std::max(1, rounds / 10);
        if (round < kFirstFew) return;
        if (round == kFirstFew || round % step == 0 || round == rounds) figures.steps.emplace_back(round, RssMiB(m_pid));
    }

    static constexpr int kFirstFew = 10;
    fs::path m_folder, m_profile;
    qx::e2e::PageServer m_server;
    pid_t m_pid = -1;
    int m_x = 0, m_y = 0;
    std::vector<int> m_tab, m_close, m_add;
};

void Report(const Figures& figures) {
    if (figures.steps.empty()) return;
    const double first = figures.steps.front().second, last = figures.steps.back().second;
    std::printf("%s:\n", figures.what.c_str());
    for (const auto& [round, mib] : figures.steps) std::printf("  after %4d: %7.1f MiB\n", round, mib);
    std::printf("  end / after %d: %.3f (%+.1f %%)\n\n", figures.steps.front().first, last / first,
                (last / first - 1.0) * 100.0);
}

}  // namespace

int main(int argc, char* argv[]) {
    std::string program;
    int tabs = 200, navigations = 500;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--program-folder=", 0) == 0) program = arg.substr(17);
        else if (arg.rfind("--tabs=", 0) == 0) tabs = std::max(11, std::atoi(arg.c_str() + 7));
        else if (arg.rfind("--navigations=", 0) == 0) navigations = std::max(11, std::atoi(arg.c_str() + 14));
        else {
            std::fprintf(stderr, "usage: qx_bench_leaks --program-folder=DIR [--tabs=N] [--navigations=N]\n");
            return 2;
        }
    }
    if (program.empty()) {
        std::fprintf(stderr, "usage: qx_bench_leaks --program-folder=DIR [--tabs=N] [--navigations=N]\n");
        return 2;
    }
    char pattern[] = "/tmp/qx-bench-leaks-XXXXXX";
    if (!mkdtemp(pattern)) return 1;
    const fs::path scratch = pattern;
    int status = 0;
    {
        LeakBench bench(program, scratch);
        if (!bench.Start()) {
            std::fprintf(stderr, "qx_bench_leaks: the program did not show its first page\n");
            status = 1;
        } else {
            std::printf("Resident memory of the user-interface process (VmRSS)\n\n");
            Report(bench.TabsOpenedAndClosed(tabs));
            Report(bench.Navigations(navigations));
            if (!bench.Running()) {
                std::fprintf(stderr, "qx_bench_leaks: the program ended during the run\n");
                status = 1;
            }
        }
    }
    std::error_code ec;
    fs::remove_all(scratch, ec);
    return status;
}
