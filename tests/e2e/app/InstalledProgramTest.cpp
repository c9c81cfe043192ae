// The program as a desktop installs it: `cmake --install` into a scratch prefix, started through
// PREFIX/bin/qxbrowser by a user who cannot write to the installation, and its command line.

#include "tests/e2e/support/ExternalTools.h"

#include <glib.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The result of one run: status is -1 when the program could not be spawned or a signal ended it,
// and out and err hold its standard output and error.
struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs argv with exactly the environment env (NAME=value lines) and waits for its end.
Outcome RunProgram(const std::vector<std::string>& args, const std::vector<std::string>& env = {}) {
    // g_spawn_sync takes null-terminated char arrays; the strings behind them live in args and env
    // until the call returns.
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& line : env) envp.push_back(const_cast<char*>(line.c_str()));
    envp.push_back(nullptr);
    Outcome run;
    gchar* out = nullptr;
    gchar* err = nullptr;
    gint wait = 0;
    // An empty env passes null, so the child inherits this process's environment. The child starts
    // in the root folder, and names such as cmake and setpriv are looked up on the PATH.
    if (g_spawn_sync("/", argv.data(), env.empty() ? nullptr : envp.data(), G_SPAWN_SEARCH_PATH, nullptr, nullptr, &out,
                     &err, &wait, nullptr)) {
        run.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
        run.out = out ? out : "";
        run.err = err ? err : "";
    }
    // g_free accepts null, so both buffers are freed whether or not the spawn succeeded.
    g_free(out);
    g_free(err);
    return run;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A missing file reads as an empty string.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

const std::string kProgram = std::string(QX_PROGRAM_DIR) + "qxbrowser";

TEST(CommandLine, HelpNamesTheOptionsAndTheFiles) {
    // The only environment is this PATH, with no DISPLAY and no HOME, so help is printed without
    // either.
    const Outcome run = RunProgram({kProgram, "--help"}, {"PATH=/usr/bin:/bin"});
    EXPECT_EQ(run.status, 0);
    // Each text is looked for anywhere in the output, not at a fixed place.
    for (const char* text : {"Usage: qxbrowser", "--skin=NAME", "--version", "--headless", "config.ini",
                             "config.qxdata", ".config/qxbrowser", "Downloads"}) {
        EXPECT_NE(run.out.find(text), std::string::npos) << text << " is missing from:\n" << run.out;
    }
    EXPECT_EQ(run.err, "");
}

TEST(CommandLine, VersionNamesTheWebEngine) {
    // No display is needed to ask.
    const Outcome run = RunProgram({kProgram, "--version"}, {"PATH=/usr/bin:/bin"});
    EXPECT_EQ(run.status, 0);
    // The whole output is one line: the program's dotted version, then the web engine's three-part
    // version in brackets, then a newline.
    EXPECT_TRUE(g_regex_match_simple("^qxbrowser [0-9.]+ \\(WebKitGTK [0-9]+\\.[0-9]+\\.[0-9]+\\)\n$", run.out.c_str(),
                                     G_REGEX_DEFAULT, G_REGEX_MATCH_DEFAULT))
        << run.out;
}

TEST(CommandLine, UnknownOptionIsOneLineAndStatusTwo) {
    // A skin name with a parent-folder part is refused like an unknown option.
    for (const char* option : {"--bogus", "-x", "--skin=../elsewhere"}) {
        SCOPED_TRACE(option);
        const Outcome run = RunProgram({kProgram, option}, {"PATH=/usr/bin:/bin"});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        ASSERT_FALSE(run.err.empty());
        // The only newline is the last character, so the message is exactly one line.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
        EXPECT_TRUE(run.err.starts_with("qxbrowser: ")) << run.err;
    }
}

// An installation in a scratch prefix, owned by root; its users have homes of their own.
class InstalledProgramTest : public ::testing::Test {
protected:
    // Two unprivileged ids; RunAsUser uses each as both the user and the group id.
    static constexpr uid_t kAnn = 65534;
    static constexpr uid_t kBob = 65533;

    void SetUp() override {
        if (geteuid() != 0) GTEST_SKIP() << "running as another user needs root";
        if (!qx::e2e::HasTool("setpriv")) GTEST_SKIP() << "setpriv is not installed";
        // mkdtemp makes the folder open only to its owner; 0755 lets the two users reach the
        // prefix and their homes below it.
        char folder[] = "/tmp/qx-install-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        m_root = folder;
        chmod(m_root.c_str(), 0755);
        m_prefix = m_root / "prefix";
        // Installed by root, so everything under the prefix belongs to root and the users cannot
        // write it.
        const Outcome install = RunProgram({"cmake", "--install", QX_BINARY_DIR, "--prefix", m_prefix.string()});
        ASSERT_EQ(install.status, 0) << install.out << install.err;
    }
    void TearDown() override {
        // A skipped SetUp returns before the scratch folder exists, and then there is nothing to
        // remove.
        if (m_root.empty()) return;
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }

    // A home for the user, owned by the user.
    std::filesystem::path MakeHome(const std::string& name, uid_t user) {
        const std::filesystem::path home = m_root / name;
        std::filesystem::create_directories(home);
        // The home belongs to the user and to the group of the same number, so the program can
        // keep its settings there.
        EXPECT_EQ(chown(home.c_str(), user, user), 0);
        return home;
    }
    Outcome RunAsUser(uid_t user, const std::filesystem::path& home, std::vector<std::string> args) {
        const std::string id = std::to_string(user);
        // setpriv sets the real and effective user and group ids and drops supplementary groups
        // before starting the installed link.
        std::vector<std::string> command = {"setpriv", "--reuid=" + id, "--regid=" + id, "--clear-groups", "--",
                                            (m_prefix / "bin" / "qxbrowser").string()};
        command.insert(command.end(), args.begin(), args.end());
        // The XDG folders point into the home, which is where the tests then look for the user's
        // config.ini.
        return RunProgram(command, {"PATH=/usr/bin:/bin", "HOME=" + home.string(),
                                    "XDG_CONFIG_HOME=" + (home / "config").string(),
                                    "XDG_DATA_HOME=" + (home / "data").string(),
                                    "XDG_CACHE_HOME=" + (home / "cache").string()});
    }

    std::filesystem::path m_root;
    std::filesystem::path m_prefix;
};

TEST_F(InstalledProgramTest, LaysOutTheProgramFolderAndTheDesktopEntry) {
    const std::filesystem::path folder = m_prefix / "lib" / "qxbrowser";
    for (const char* file : {"qxbrowser", "config.ini", "config/data/config.qxdata", "skin/Default/skin.ini",
                             "skin/Dark/skin.ini"}) {
        EXPECT_TRUE(std::filesystem::exists(folder / file)) << file;
    }
    // The bin entry is a link into lib/qxbrowser, so the program is started through it and not
    // from its own folder.
    EXPECT_TRUE(std::filesystem::is_symlink(m_prefix / "bin" / "qxbrowser"));
    EXPECT_TRUE(std::filesystem::exists(m_prefix / "share/icons/hicolor/48x48/apps/qxbrowser.png"));
    EXPECT_TRUE(std::filesystem::exists(m_prefix / "share/icons/hicolor/256x256/apps/qxbrowser.png"));

    const std::filesystem::path entry = m_prefix / "share/applications/qxbrowser.desktop";
    const std::string text = ReadFile(entry);
    EXPECT_NE(text.find("Exec=qxbrowser %U"), std::string::npos);
    EXPECT_NE(text.find("x-scheme-handler/https;"), std::string::npos);
    // The validator runs only where it is installed.
    if (qx::e2e::HasTool("desktop-file-validate")) {
        const Outcome valid = RunProgram({"desktop-file-validate", entry.string()});
        EXPECT_EQ(valid.status, 0) << valid.out << valid.err;
    }
}

TEST_F(InstalledProgramTest, UserWhoCannotWriteTheInstallationGetsSettingsOfTheirOwn) {
    const std::filesystem::path folder = m_prefix / "lib" / "qxbrowser";
    // The installed config.ini names a skin that is not there: start-up falls back to the
    // default skin and records that, which is a write.
    std::ofstream(folder / "config.ini", std::ios::binary) << "[skin]\npath=skin\\Gone\\\n";
    // A snapshot of the shipped database, to show below that no run changes it.
    const std::string database = ReadFile(folder / "config/data/config.qxdata");

    const std::filesystem::path ann = MakeHome("ann", kAnn);
    const Outcome version = RunAsUser(kAnn, ann, {"--version"});
    EXPECT_EQ(version.status, 0) << version.err;
    // A headless run with a screenshot; the file's presence shows that the run got as far as
    // drawing.
    const Outcome run = RunAsUser(kAnn, ann, {"--headless", "--screenshot=" + (ann / "shot.png").string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(std::filesystem::exists(ann / "shot.png"));

    // The shipped config.ini still names the missing skin, while the user's copy under the XDG
    // config folder records the default skin.
    EXPECT_EQ(ReadFile(folder / "config.ini"), "[skin]\npath=skin\\Gone\\\n");
    EXPECT_EQ(ReadFile(ann / "config/qxbrowser/config.ini"), "[skin]\npath=skin\\Default\\\n");
    EXPECT_EQ(ReadFile(folder / "config/data/config.qxdata"), database);

    // Another user starts from the shipped files, not from ann's.
    const std::filesystem::path bob = MakeHome("bob", kBob);
    // Ann's copy is changed to another skin, so bob's result shows whether her file was read.
    std::ofstream(ann / "config/qxbrowser/config.ini", std::ios::binary) << "[skin]\npath=skin\\Dark\\\n";
    const Outcome other = RunAsUser(kBob, bob, {"--headless", "--screenshot=" + (bob / "shot.png").string()});
    EXPECT_EQ(other.status, 0) << other.err;
    // Bob gets the fallback from the shipped file, and ann's edit is left as it was.
    EXPECT_EQ(ReadFile(bob / "config/qxbrowser/config.ini"), "[skin]\npath=skin\\Default\\\n");
    EXPECT_EQ(ReadFile(ann / "config/qxbrowser/config.ini"), "[skin]\npath=skin\\Dark\\\n");
}

}  // namespace
