// Responses the page cannot show are saved into the download folder: whole, under a name of
// their own, and never as a half file.

#include "platform/backend/gtk/web/WebKitDownloads.h"
#include "tests/e2e/web/WebKitEngineFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace qx::web {
namespace {

namespace fs = std::filesystem;

std::u16string W(const std::string& text) { return Utf8ToWide(text); }

// Fills with a fixed-seed linear congruential sequence, each byte taken from bits 16 to 23 of the
// state, so every run compares against the same binary body with NUL and high bytes in it.
std::string Bytes(std::size_t size) {
    std::string bytes(size, '\0');
    std::uint32_t n = 12345;
    for (char& c : bytes) {
        n = n * 1103515245u + 12345u;
        c = static_cast<char>(n >> 16);
    }
    return bytes;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file in binary mode; a missing file yields an empty string, not an error.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class WebKitDownloadTest : public WebKitEngineTest {
protected:
    void SetUp() override {
        WebKitEngineTest::SetUp();
        if (IsSkipped()) return;
        m_folder = DownloadFolder();
        // The check comes before remove_all, so the folder wiped is known to be the one under the
        // scratch home.
        ASSERT_EQ(m_folder, e2e::ScratchHome() + "/Downloads");
        std::error_code ignored;
        // Each test starts from an empty folder; the error is ignored because the folder may not
        // exist yet.
        fs::remove_all(m_folder, ignored);
        fs::create_directories(m_folder);
    }

    // The files in the download folder, by name.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_folder)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // True once any recorded status line begins with the given text, whatever follows it.
    bool SawStatusStarting(const std::string& start) const {
        return std::any_of(events.events.begin(), events.events.end(),
                           [&](const std::string& e) { return e.rfind("Status \"" + start, 0) == 0; });
    }

    std::string m_folder;
};

TEST_F(WebKitDownloadTest, AttachmentIsSavedWholeBesideAFileOfTheSameName) {
    const std::string body = Bytes(600 * 1024);
    server.AddPage("/files/report.bin", body, "application/octet-stream",
                   {"Content-Disposition: attachment; filename=\"report.bin\""});
    // A file already named report.bin makes the download take "report (1).bin" and leaves the
    // existing content untouched.
    std::ofstream(fs::path(m_folder) / "report.bin") << "mine";
    server.AddPage("/", SimplePage("Start"));
    engine->Navigate(W(Url("/")));
    ASSERT_TRUE(WaitFor("DocumentComplete " + Url("/")));

    engine->Navigate(W(Url("/files/report.bin")));
    // On failure the recorded events, progress lines left out, are printed to show how far the
    // download got.
    ASSERT_TRUE(e2e::WaitUntil([&] { return SawStatusStarting("Downloaded report (1).bin"); }))
        << ::testing::PrintToString(events.WithoutProgress());
    EXPECT_EQ(Files(), (std::vector<std::string>{"report (1).bin", "report.bin"}));
    EXPECT_EQ(ReadFile(fs::path(m_folder) / "report (1).bin"), body);
    EXPECT_EQ(ReadFile(fs::path(m_folder) / "report.bin"), "mine");
    // Besides the final status, a "Downloading" status must have been recorded along the way.
    EXPECT_TRUE(SawStatusStarting("Downloading report (1).bin")) << "progress was shown";
    // The page shown before stays.
    EXPECT_EQ(engine->LocationURL(), W(Url("/")));
}

TEST_F(WebKitDownloadTest, TypeTheViewCannotShowIsDownloaded) {
    // A made-up type with no Content-Disposition, so the saved name matches the path's last
    // segment.
    server.AddPage("/files/data.qxu", "opaque", "application/x-qx-unknown");
    engine->Navigate(W(Url("/files/data.qxu")));
    ASSERT_TRUE(e2e::WaitUntil([&] { return SawStatusStarting("Downloaded data.qxu"); }))
        << ::testing::PrintToString(events.WithoutProgress());
    EXPECT_EQ(ReadFile(fs::path(m_folder) / "data.qxu"), "opaque");
}

TEST_F(WebKitDownloadTest, LinkSavedFromTheContextMenuIsDownloadedToo) {
    server.AddPage("/", SimplePage("Start"));
    server.AddPage("/page.html", SimplePage("A page the view could show"));
    engine->Navigate(W(Url("/")));
    ASSERT_TRUE(WaitFor("DocumentComplete " + Url("/")));
    // What the context menu's "Download Linked File" does.
    webkit_web_view_download_uri(engine->WebView(), Url("/page.html").c_str());
    ASSERT_TRUE(e2e::WaitUntil([&] { return SawStatusStarting("Downloaded page.html"); }))
        << ::testing::PrintToString(events.WithoutProgress());
    // The HTML is saved as its bytes, not shown, even though the view could display it.
    EXPECT_EQ(ReadFile(fs::path(m_folder) / "page.html"), SimplePage("A page the view could show"));
}

TEST_F(WebKitDownloadTest, BrokenTransferLeavesNoFileAndSaysWhy) {
    // Announces 200 KiB but sends only 4096 bytes before closing, so the transfer fails partway.
    server.AddBrokenPage("/files/broken.bin", Bytes(200 * 1024), 4096, "application/octet-stream",
                         {"Content-Disposition: attachment; filename=\"broken.bin\""});
    engine->Navigate(W(Url("/files/broken.bin")));
    ASSERT_TRUE(e2e::WaitUntil([&] { return SawStatusStarting("Download of broken.bin failed: "); }))
        << ::testing::PrintToString(events.WithoutProgress());
    // The partial file goes as the failure is handled.
    EXPECT_TRUE(e2e::WaitUntil([&] { return Files().empty(); }));
    // Checked again after the wait so a failure prints the names left behind.
    EXPECT_EQ(Files(), std::vector<std::string>{});
}

}  // namespace
}  // namespace qx::web
