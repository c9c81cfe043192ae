// Times the browser against the floor program side by side on a real display: exec to the first
// page loaded, a new tab to its page loaded, the synchronous part of opening a tab, idle CPU and
// memory with 1 and 10 loaded tabs, and memory with 10 tabs sharing one web process. Runs the
// two programs alternately with fresh profile folders, serves the page from 127.0.0.1, and
// writes a Markdown table and a PNG chart of the start-up figures.
//
//   qx_bench_pages --program=FILE --floor=FILE [--runs=N] [--markdown=FILE] [--chart=FILE]
//                  [--gbench=CSV]... [--skip-idle]
//
// The page's load handler asks for /done; the time /done arrives is the page's "loaded".

#include "bench/Median.h"
#include "bench/ProcessTree.h"
#include "bench/Shell.h"
#include "bench/StartupChart.h"
#include "tests/e2e/support/PageServer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using namespace qx::bench;

// The load handler fetches /done with the page's own query appended, so each tab that finishes
// loading adds one hit to /done on the page server. The bench only counts those hits through
// DoneCount, and the run and tab query from Address keeps every URL distinct.
constexpr const char* kPage = R"(<!doctype html>
<html><head><meta charset="utf-8"><title>bench page</title></head>
<body><h1>Bench page</h1><p>A page of text, an image-free layout and one script.</p>
<script>window.addEventListener('load', function () { fetch('/done' + location.search); });</script>
</body></html>)";

// Milliseconds on CLOCK_BOOTTIME, which keeps counting through suspend. The trace marks that
// Launch reads are boot-clock times too, so a mark minus a value from here is a duration.
double BootMs() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

void SleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Polls until done() or the deadline; false on time-out.
bool WaitFor(const std::function<bool()>& done, int timeoutMs) {
    // Polls every 200 microseconds and checks once more after the deadline, so a condition that
    // turns true at the last moment still counts. With a timeout of 0, done() is called exactly
    // once.
    const double end = BootMs() + timeoutMs;
    while (BootMs() < end) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return done();
}

// One program run: its process, its profile folders and its trace marks as they come.
class Launch {
public:
    // Each launch gets a new profile folder under /tmp and a pipe for the child's stderr. mkdtemp
    // replaces the XXXXXX tail in place, which is why pattern is a writable array. If either the
    // folder or the pipe cannot be made, the whole bench aborts.
    Launch(const std::vector<std::string>& args) {
        char pattern[] = "/tmp/qx-bench-profile-XXXXXX";
        if (!mkdtemp(pattern)) std::abort();
        m_profile = pattern;
        int fds[2];
        if (pipe(fds) != 0) std::abort();
        // Taken just before fork, so the start-up figure includes fork and exec as well as the
        // program's own start.
        m_started = BootMs();
        m_pid = fork();
        if (m_pid == 0) {
            // In the child, stderr becomes the pipe that ReadMarks reads and stdout goes to
            // /dev/null.
            dup2(fds[1], STDERR_FILENO);
            close(fds[0]);
            close(fds[1]);
            const int null = open("/dev/null", O_WRONLY);
            if (null >= 0) dup2(null, STDOUT_FILENO);
            // setenv after fork changes only the child's environment, which execv hands on. The
            // XDG folders point inside the fresh profile, so nothing from an earlier run is seen.
            setenv("XDG_CONFIG_HOME", (m_profile + "/config").c_str(), 1);
            setenv("XDG_DATA_HOME", (m_profile + "/data").c_str(), 1);
            setenv("XDG_CACHE_HOME", (m_profile + "/cache").c_str(), 1);
            setenv("QX_TRACE", "1", 1);
            setenv("NO_AT_BRIDGE", "1", 1);
            std::vector<char*> argv;
            // execv takes non-const pointers but does not write through them. args[0] must be a
            // path, because execv does not search PATH, and the list must end with nullptr.
            for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            // Reached only when execv fails. _exit ends the child without running handlers or
            // flushing stdio copied from the parent. No mark and no /done hit will come, so the
            // waits time out.
            _exit(127);
        }
        // The parent must close its copy of the write end, or the reader would never see end of
        // file.
        close(fds[1]);
        // The reader thread captures this, so the destructor must join it before any member it
        // uses goes away.
        m_reader = std::thread([this, fd = fds[0]] { ReadMarks(fd); });
    }
    // Sends SIGTERM, then polls waitpid without blocking for up to 5 s (a nonzero result means
    // reaped or an error). Only after that does it send SIGKILL and reap with a blocking wait.
    ~Launch() {
        kill(m_pid, SIGTERM);
        if (!WaitFor([&] { return waitpid(m_pid, nullptr, WNOHANG) != 0; }, 5000)) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        // Web processes left behind by a killed program end with their sockets; wait for the
        // reader, which ends when the last of them closes the pipe.
        m_reader.join();
        // The error_code form keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(m_profile, ec);
    }

    pid_t Pid() const { return m_pid; }
    double Started() const { return m_started; }

    // The boot-clock time of the first mark whose name starts with prefix at or after since.
    std::optional<double> Mark(const std::string& prefix, double since) {
        // The lock is needed because the reader thread appends to m_marks while the measuring
        // thread searches. Marks are scanned in arrival order, and rfind(prefix, 0) == 0 is a
        // starts-with test.
        std::lock_guard lock(m_mutex);
        for (const auto& [time, name] : m_marks)
            if (time >= since && name.rfind(prefix, 0) == 0) return time;
        return std::nullopt;
    }
    // Runs the same search as Mark but returns the whole name; MeasureOneTab takes the address
    // from it.
    std::optional<std::string> MarkName(const std::string& prefix, double since) {
        std::lock_guard lock(m_mutex);
        for (const auto& [time, name] : m_marks)
            if (time >= since && name.rfind(prefix, 0) == 0) return name;
        return std::nullopt;
    }

private:
    // Reads lines shaped "qx-trace <word> <time> <name>". %n records where the name starts, after
    // the time and the spaces that follow it. used > 0 proves the scan got that far, since %n is
    // not counted in sscanf's return value. Other stderr lines are ignored, and the name keeps the
    // rest of the line with its \n and \r stripped.
    void ReadMarks(int fd) {
        FILE* in = fdopen(fd, "r");
        char line[4096];
        while (fgets(line, sizeof line, in)) {
            char since[64];
            double boot = 0;
            int used = 0;
            if (std::sscanf(line, "qx-trace %63s %lf %n", since, &boot, &used) >= 2 && used > 0) {
                std::string name = line + used;
                while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
                std::lock_guard lock(m_mutex);
                m_marks.emplace_back(boot, name);
            }
        }
        // fclose also closes fd; the loop ends once the last holder of the pipe's write end has
        // closed it.
        fclose(in);
    }

    pid_t m_pid = -1;
    double m_started = 0;
    std::string m_profile;
    std::thread m_reader;
    std::mutex m_mutex;
    std::vector<std::pair<double, std::string>> m_marks;
};

// runs is the number of measured runs after the warm-up. With idle false (--skip-idle), the CPU
// figures stay empty but memory is still taken.
struct Options {
    std::string program, floor, markdown, chart;
    std::vector<std::string> gbench;
    int runs = 7;
    bool idle = true;
};

// What one run of one program measured; missing figures stay empty.
struct Sample {
    // Times are in milliseconds and PSS in MiB. openNewTabMs is filled only for Kind::Program.
    std::optional<double> startMs, newTabMs, openNewTabMs, idle1Ms, idle10Ms, idle1RunMs, idle10RunMs, pss1, pss10,
        pss10Shared;
};

enum class Kind { Program, Floor };

class Bench {
public:
    // Registers the bench page and the /done answer, then reads the screen size from xdotool. If
    // xdotool prints nothing, the width stays 0 and Ready() is false.
    explicit Bench(Options options) : m_options(std::move(options)) {
        m_server.AddPage("/", kPage);
        m_server.AddPage("/done", "done", "text/plain");
        const std::string geometry = Run("xdotool getdisplaygeometry");
        std::istringstream(geometry) >> m_screenWidth >> m_screenHeight;
    }

    bool Ready() const { return m_server.IsListening() && m_screenWidth > 0; }

    // The one-tab launch comes first because the browser's run of it sets m_newTabAddress, which
    // Command hands to the floor. Each of the three steps is a separate launch with its own
    // profile.
    Sample Measure(Kind kind, int run) {
        Sample sample;
        MeasureOneTab(kind, run, sample);
        MeasureTenTabs(kind, run, false, sample);
        MeasureTenTabs(kind, run, true, sample);
        return sample;
    }

private:
    // Tabs are numbered 0 for the single tab, 10 to 19 for ten tabs and 100 to 109 for ten shared
    // ones.
    std::string Address(int run, int tab) const {
        return m_server.Url("/?run=" + std::to_string(run) + "&tab=" + std::to_string(tab));
    }
    // --new-tab is added for the floor only once a browser run has recorded an address.
    // Measure(Kind::Program, 0) runs before the floor's first run, so the floor has the address
    // from run 0 on, provided the browser's new tab loaded.
    std::vector<std::string> Command(Kind kind, bool shared, std::vector<std::string> addresses) const {
        std::vector<std::string> args{kind == Kind::Program ? m_options.program : m_options.floor};
        if (shared) args.push_back("--shared-web-process");
        if (kind == Kind::Floor && !m_newTabAddress.empty()) args.push_back("--new-tab=" + m_newTabAddress);
        args.insert(args.end(), addresses.begin(), addresses.end());
        return args;
    }
    int DoneCount() const { return m_server.Hits("/done"); }

    // The idle figures: CPU over 10 s after the pages settled, then the memory.
    void MeasureIdle(Launch& launch, std::optional<double>& cpu, std::optional<double>& run,
                     std::optional<double>& pss) {
        // Two seconds let the pages settle first. The CPU figures are differences over a 10 s
        // window across the whole process tree, and PSS is read at the end whether idle is on or
        // not.
        SleepMs(2000);
        if (m_options.idle) {
            const double cpuBefore = TreeCpuMs(launch.Pid());
            const double runBefore = TreeRunMs(launch.Pid());
            SleepMs(10000);
            cpu = TreeCpuMs(launch.Pid()) - cpuBefore;
            run = TreeRunMs(launch.Pid()) - runBefore;
        }
        pss = TreePssMiB(launch.Pid());
    }

    void MeasureOneTab(Kind kind, int run, Sample& sample) {
        // The count before launch is the baseline, so /done hits from earlier launches never count
        // for this one.
        const int done = DoneCount();
        Launch launch(Command(kind, false, {Address(run, 0)}));
        if (!WaitFor([&] { return DoneCount() > done; }, 30000)) {
            std::fprintf(stderr, "qx_bench_pages: the first page did not load\n");
            return;
        }
        // Taken when the poll sees the hit, so it runs from just before fork to /done, within the
        // 200 µs poll. A time-out above returns early and leaves this and every later one-tab
        // figure empty.
        sample.startMs = BootMs() - launch.Started();
        MeasureIdle(launch, sample.idle1Ms, sample.idle1RunMs, sample.pss1);

        // A new tab: the browser's add button, the floor's Ctrl+T.
        const double clicked = BootMs();
        if (kind == Kind::Program) {
            const auto [x, y] = AddButton();
            Run("xdotool mousemove --sync " + std::to_string(x) + " " + std::to_string(y) + " click 1");
        } else {
            // The floor's window is found by its visible title qx-floor and focused before Ctrl+T
            // is sent.
            Run("xdotool search --onlyvisible --name qx-floor windowfocus --sync key ctrl+t");
        }
        if (!WaitFor([&] { return launch.Mark("page loaded", clicked).has_value(); }, 30000)) {
            std::fprintf(stderr, "qx_bench_pages: the new tab did not load\n");
            return;
        }
        // Only marks at or after the click count, so the first tab's own "page loaded" mark is not
        // taken for the new tab's.
        sample.newTabMs = *launch.Mark("page loaded", clicked) - clicked;
        if (kind == Kind::Program) {
            // The floor is told to open what the browser's new tab opens.
            const std::string name = *launch.MarkName("page loaded", clicked);
            // The address is what follows the 12 characters of "page loaded ".
            m_newTabAddress = name.substr(std::strlen("page loaded "));
            // The synchronous part is the span between the two marks, kept only when both arrived
            // after the click.
            const auto begin = launch.Mark("OpenNewTab begin", clicked);
            const auto end = launch.Mark("OpenNewTab end", clicked);
            if (begin && end) sample.openNewTabMs = *end - *begin;
        }
    }

    void MeasureTenTabs(Kind kind, int run, bool shared, Sample& sample) {
        std::vector<std::string> addresses;
        for (int tab = 0; tab < 10; ++tab) addresses.push_back(Address(run, tab + (shared ? 100 : 10)));
        const int done = DoneCount();
        Launch launch(Command(kind, shared, addresses));
        // Tabs in the background may load only once shown; ten /done or the time-out.
        WaitFor([&] { return DoneCount() >= done + 10; }, 60000);
        if (DoneCount() < done + 10)
            std::fprintf(stderr, "qx_bench_pages: %d of 10 tabs loaded\n", DoneCount() - done);
        if (shared) {
            std::optional<double> unusedCpu, unusedRun;
            // The shared launch gives memory only. idle is switched off for this call and restored
            // afterwards, so the 2 s settle still runs but the 10 s CPU window does not.
            const bool idle = std::exchange(m_options.idle, false);
            MeasureIdle(launch, unusedCpu, unusedRun, sample.pss10Shared);
            m_options.idle = idle;
        } else {
            MeasureIdle(launch, sample.idle10Ms, sample.idle10RunMs, sample.pss10);
        }
    }

    // The add button after the first tab, at the default skin's place in a window of 85 % of
    // the screen, centred.
    std::pair<int, int> AddButton() const {
        // On a 1920 x 1080 screen the window is 1632 x 918 at (144, 81), so the click lands at
        // (378, 173).
        const int width = static_cast<int>(m_screenWidth * 0.85f), height = static_cast<int>(m_screenHeight * 0.85f);
        return {(m_screenWidth - width) / 2 + 234, (m_screenHeight - height) / 2 + 92};
    }

    Options m_options;
    qx::e2e::PageServer m_server;
    int m_screenWidth = 0, m_screenHeight = 0;
    std::string m_newTabAddress;
};

// field points to a Sample member, so one function serves every row. Runs where that figure is
// empty are left out, and nullopt comes back only when no run had it.
std::optional<double> MedianOf(const std::vector<Sample>& samples, std::optional<double> Sample::*field) {
    std::vector<double> values;
    for (const Sample& s : samples)
        if (s.*field) values.push_back(*(s.*field));
    if (values.empty()) return std::nullopt;
    return Median(values);
}

// Gives one decimal and the unit: 123.456 with "ms" becomes "123.5 ms". An empty figure shows as
// "-".
std::string Format(std::optional<double> value, const char* unit) {
    if (!value) return "-";
    char text[64];
    std::snprintf(text, sizeof text, "%.1f %s", *value, unit);
    return text;
}

// Browser over floor with two decimals: 150 and 100 give "1.50 x". Gives "-" when either figure is
// missing or the floor is not above zero.
std::string Ratio(std::optional<double> program, std::optional<double> floor) {
    if (!program || !floor || *floor <= 0) return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.2f x", *program / *floor);
    return text;
}

// Google Benchmark CSV rows: name, and the real and CPU times with their unit (on a machine
// shared with other work the CPU time is the steadier figure).
std::vector<std::pair<std::string, std::string>> ReadBenchmarks(const std::string& path) {
    std::vector<std::pair<std::string, std::string>> rows;
    std::ifstream in(path);
    std::string line;
    // Every line up to and including the one starting "name," is skipped, so a file without that
    // header gives no rows.
    bool header = false;
    while (std::getline(in, line)) {
        if (!header) {
            header = line.rfind("name,", 0) == 0;
            continue;
        }
        std::vector<std::string> fields;
        std::string field;
        std::istringstream cells(line);
        while (std::getline(cells, field, ',')) fields.push_back(field);
        // Columns used are 0 name, 2 real time, 3 CPU time and 4 unit. Shorter lines are dropped,
        // and quotes are removed from the name.
        if (fields.size() < 5) continue;
        std::string name = fields[0];
        name.erase(std::remove(name.begin(), name.end(), '"'), name.end());
        // Keeps three digits after the point: "12.345678" becomes "12.345".
        const auto time = [&](const std::string& text) { return text.substr(0, text.find('.') + 4); };
        rows.emplace_back(name, time(fields[2]) + " " + fields[4] + " (CPU " + time(fields[3]) + " " + fields[4] + ")");
    }
    return rows;
}

std::string WebKitVersion() {
    // pkg-config's answer with its trailing newlines removed, or "unknown" when it prints nothing.
    std::string version = Run("pkg-config --modversion webkit2gtk-4.1 2>/dev/null");
    while (!version.empty() && version.back() == '\n') version.pop_back();
    return version.empty() ? "unknown" : version;
}

// The first "model name" line of /proc/cpuinfo gives the processor, followed by online cores and
// physical memory: 4,194,304 pages of 4096 bytes give 16384 MiB.
std::string Machine() {
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::string line, model = "unknown processor";
    while (std::getline(cpuinfo, line))
        if (line.rfind("model name", 0) == 0) {
            model = line.substr(line.find(':') + 2);
            break;
        }
    return model + ", " + std::to_string(sysconf(_SC_NPROCESSORS_ONLN)) + " cores, " +
           std::to_string(static_cast<long long>(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE) / (1024 * 1024)) + " MiB";
}

std::string Today() {
    const std::time_t now = std::time(nullptr);
    char text[32];
    // The date is taken in UTC.
    std::strftime(text, sizeof text, "%Y-%m-%d", std::gmtime(&now));
    return text;
}

// Builds one row per Sample field, each the median over the measured runs. floorToo is false only
// for the OpenNewTab figure, so its floor and ratio cells show "-". Benchmark CSV rows follow,
// filling only the browser column.
std::string Table(const Options& options, const std::vector<Sample>& program, const std::vector<Sample>& floor) {
    std::ostringstream out;
    out << "| Figure | qxbrowser | floor | qxbrowser / floor |\n|---|---|---|---|\n";
    struct Row {
        const char* name;
        std::optional<double> Sample::*field;
        const char* unit;
        bool floorToo;
    };
    const Row rows[] = {
        {"Exec to first page loaded", &Sample::startMs, "ms", true},
        {"New tab to loaded", &Sample::newTabMs, "ms", true},
        {"Synchronous part of OpenNewTab", &Sample::openNewTabMs, "ms", false},
        {"Idle CPU per 10 s, 1 tab (utime + stime)", &Sample::idle1Ms, "ms", true},
        {"Idle CPU per 10 s, 10 tabs (utime + stime)", &Sample::idle10Ms, "ms", true},
        {"Idle CPU per 10 s, 1 tab (time on CPU)", &Sample::idle1RunMs, "ms", true},
        {"Idle CPU per 10 s, 10 tabs (time on CPU)", &Sample::idle10RunMs, "ms", true},
        {"PSS of the process tree, 1 tab", &Sample::pss1, "MiB", true},
        {"PSS of the process tree, 10 tabs", &Sample::pss10, "MiB", true},
        {"PSS, 10 tabs sharing one web process", &Sample::pss10Shared, "MiB", true},
    };
    for (const Row& row : rows) {
        const auto p = MedianOf(program, row.field);
        const auto f = row.floorToo ? MedianOf(floor, row.field) : std::nullopt;
        out << "| " << row.name << " | " << Format(p, row.unit) << " | " << Format(f, row.unit) << " | "
            << Ratio(p, f) << " |\n";
    }
    for (const std::string& csv : options.gbench)
        for (const auto& [name, time] : ReadBenchmarks(csv)) out << "| " << name << " | " << time << " | - | - |\n";
    return out.str();
}

}  // namespace

int main(int argc, char* argv[]) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto value = [&](const char* key) -> std::optional<std::string> {
            const std::string prefix = std::string(key) + "=";
            if (arg.rfind(prefix, 0) == 0) return arg.substr(prefix.size());
            return std::nullopt;
        };
        // Each option has the form --key=value and the first matching key wins. Anything else,
        // including a bare --runs, ends with status 2. --runs=0 or a non-number gives 1 through
        // atoi and max.
        if (auto v = value("--program")) options.program = *v;
        else if (auto v2 = value("--floor")) options.floor = *v2;
        else if (auto v3 = value("--runs")) options.runs = std::max(1, std::atoi(v3->c_str()));
        else if (auto v4 = value("--markdown")) options.markdown = *v4;
        else if (auto v5 = value("--chart")) options.chart = *v5;
        else if (auto v6 = value("--gbench")) options.gbench.push_back(*v6);
        else if (arg == "--skip-idle") options.idle = false;
        else {
            std::fprintf(stderr, "qx_bench_pages: unknown argument %s\n", arg.c_str());
            return 2;
        }
    }
    if (options.program.empty() || options.floor.empty()) {
        std::fprintf(stderr, "usage: qx_bench_pages --program=FILE --floor=FILE [--runs=N] [--markdown=FILE] "
                             "[--chart=FILE] [--gbench=CSV]... [--skip-idle]\n");
        return 2;
    }
    Bench bench(options);
    // Ready fails when the page server is not listening or no screen size came back.
    if (!bench.Ready()) {
        std::fprintf(stderr, "qx_bench_pages: no page server or no display\n");
        return 1;
    }
    std::vector<Sample> program, floor;
    // Run 0 warms the caches (and tells the floor what the browser's new tab opens).
    for (int run = 0; run <= options.runs; ++run) {
        std::fprintf(stderr, "run %d of %d%s\n", run, options.runs, run == 0 ? " (warm-up)" : "");
        Sample p = bench.Measure(Kind::Program, run);
        Sample f = bench.Measure(Kind::Floor, run);
        if (run == 0) continue;
        program.push_back(p);
        floor.push_back(f);
    }
    const std::string table = Table(options, program, floor);
    std::printf("%s", table.c_str());
    // The Markdown file puts the machine, WebKitGTK version and date above the same table printed
    // to stdout.
    if (!options.markdown.empty()) {
        std::ofstream out(options.markdown);
        out << "# Performance\n\n"
            << "Measured by `bash bench/run.sh`: the browser against the floor, a bare GtkWindow holding a\n"
            << "GtkNotebook of WebKitWebViews (`bench/floor.cpp`), run alternately " << options.runs
            << " times each after a warm-up,\nwith fresh profile folders per run and the page served from 127.0.0.1. "
            << "Figures are medians.\nIdle CPU is given twice: the kernel's tick-based user + system "
            << "times charge a whole 10 ms tick to a process\nthat runs when a tick comes (as one woken by "
            << "a 10 ms timer nearly always does); the time on CPU (schedstat) is exact.\n\n"
            << "- Machine: " << Machine() << "\n- WebKitGTK: " << WebKitVersion() << "\n- Date: " << Today()
            << "\n\n" << table << "\n![Exec to first page loaded](performance-startup.png)\n";
    }
    if (!options.chart.empty()) {
        // The chart gets each program's start-up times only from runs where the first page loaded.
        const auto startTimes = [](const std::vector<Sample>& samples) {
            std::vector<double> times;
            for (const Sample& sample : samples)
                if (sample.startMs) times.push_back(*sample.startMs);
            return times;
        };
        DrawStartupChart(options.chart, startTimes(program), startTimes(floor));
    }
    return 0;
}
