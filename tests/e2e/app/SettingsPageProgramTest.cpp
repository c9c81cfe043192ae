// The real program with the settings page in its first tab, from a copy of the program folder
// so that the build's own settings database is never written: the page shows what is stored,
// and a choice the user clicks and saves is in the database afterwards.

#include "platform/base/Strings.h"
#include "settings/SettingsTable.h"
#include "tests/e2e/app/ProgramOnDisplayTest.h"
#include "tests/e2e/gtk/XProbe.h"
#include "tests/e2e/support/WaitUntil.h"
#include "tests/e2e/support/XvfbDisplay.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace qx::e2e {
namespace {

namespace fs = std::filesystem;

// Places on the settings page, from the window's top-left corner: the skin's bars above the page
// and the page's own layout put them here at any window size the screen allows.
constexpr POINT kBaiduRadio = {109, 503};
constexpr POINT kGoogleRadio = {186, 503};
constexpr POINT kSaveButton = {113, 622};

bool IsBlue(std::uint32_t rgb) {
    const int r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    return b > 150 && r < 120 && b > r + 60 && b > g;
}

class SettingsPageProgramTest : public ProgramOnDisplayTest {
protected:
    void SetUp() override {
        ProgramOnDisplayTest::SetUp();
        if (!Ready()) return;
        std::string error;
        fs::copy(std::string(QX_PROGRAM_DIR), m_folder.Path(), fs::copy_options::recursive);
        ASSERT_TRUE(m_program.Start(m_folder.Path("qxbrowser"), m_xvfb.Name(), error,
                                    {m_folder.Path("config/tools/setting.html")}))
            << error;
    }

    std::u16string Stored(const char16_t* key) {
        return ReadSetting(Utf8ToWide(m_folder.Path("config/data/config.qxdata")), key);
    }
    // The window whose caption names the settings page; 0 while there is none.
    unsigned long SettingsWindow() {
        for (unsigned long window : m_probe->ViewableTopLevels()) {
            if (m_probe->Title(window).find("设置选项") != std::string::npos) return window;
        }
        return 0;
    }
    POINT At(POINT offset) const { return {m_origin.x + offset.x, m_origin.y + offset.y}; }
    // A checked radio is a blue ring: some blue shows around its centre.
    bool IsChecked(POINT radio) {
        const POINT c = At(radio);
        for (std::uint32_t rgb : m_probe->ScreenArea({c.x - 7, c.y - 7, c.x + 7, c.y + 7})) {
            if (IsBlue(rgb)) return true;
        }
        return false;
    }
    bool ClickAt(POINT at) {
        return Xdotool("mousemove " + std::to_string(at.x) + " " + std::to_string(at.y) + " click 1");
    }

    qx::test::TempFolder m_folder;
    POINT m_origin{};
};

TEST_F(SettingsPageProgramTest, AChoiceClickedAndSavedIsInTheDatabase) {
    ASSERT_EQ(Stored(u"defaultengine"), u"baidu");
    unsigned long window = 0;
    ASSERT_TRUE(WaitUntil([&] { return (window = SettingsWindow()) != 0; })) << "no window shows the settings page";
    const RECT rect = m_probe->WindowRect(window);
    m_origin = {rect.left, rect.top};
    // The stored engine, read through the bridge, is checked on the page.
    ASSERT_TRUE(WaitUntil([&] { return IsChecked(kBaiduRadio); }))
        << "the page did not show the stored engine";

    ASSERT_TRUE(ClickAt(At(kGoogleRadio)));
    ASSERT_TRUE(WaitUntil([&] { return IsChecked(kGoogleRadio); }));
    ASSERT_TRUE(ClickAt(At(kSaveButton)));
    ASSERT_TRUE(WaitUntil([&] { return Stored(u"defaultengine") == u"google"; }))
        << "stored: " << WideToUtf8(Stored(u"defaultengine"));
    EXPECT_EQ(Stored(u"startpage"), u"https://www.baidu.com/");
    EXPECT_TRUE(m_program.IsRunning());
}

}  // namespace
}  // namespace qx::e2e
