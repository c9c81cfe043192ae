#pragma once
// The browser as a person uses it, on an X display of its own without a window manager: real
// pointer and key input, pages from a server on 127.0.0.1, and what shows for it: the caption
// (the X window's title), the page on the screen, the text of the address box and what the
// server is asked for.

#include "tests/e2e/app/ProgramOnDisplayTest.h"
#include "tests/e2e/gtk/XProbe.h"
#include "tests/e2e/support/PageServer.h"
#include "tests/e2e/support/WaitUntil.h"
#include "tests/e2e/support/XvfbDisplay.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace qx::e2e {

using namespace std::chrono_literals;

const std::string kTitledCaption = "栎木网络互联测试版 - ";
// Our page for addresses that cannot be opened (the home page's host does not resolve here).
const std::string kErrorPageTitle = "无法打开网页";

// A page of one colour filling the window, so the screen shows which one is in front.
struct Page {
    std::string path;
    std::string title;
    std::uint32_t colour;  // 0xRRGGBB
    std::string body;
};

const Page kGreen{"/green", "Green page", 0x2E7D32, ""};
const Page kBlue{"/blue", "Blue page", 0x1565C0, ""};
const Page kPopup{"/popup", "Popup page", 0xF9A825, ""};
// A link covering the whole page that opens its target in a new window.
const Page kOpener{"/opener", "Opener page", 0x6A1B9A,
                   "<a href='/popup' target='_blank' style='display:block;height:100vh'></a>"};
// A text area covering the whole page that shows what is typed into it in the title.
const Page kForm{"/form", "Form page", 0xECEFF1,
                 "<textarea oninput=\"document.title = 'typed:' + this.value\" "
                 "style='box-sizing:border-box;width:100%;height:100vh;border:0;font-size:20px;"
                 "background:#ECEFF1'></textarea>"};

inline std::string Html(const Page& page) {
    char colour[8];
    std::snprintf(colour, sizeof colour, "#%06X", page.colour);
    return "<!DOCTYPE html><html><head><meta charset='utf-8'><title>" + page.title +
           "</title></head><body style='margin:0;height:100vh;background:" + colour + "'>" + page.body +
           "</body></html>";
}

// A skin element's fields after its image name ("x", "y", width, height, anchor), from the
// program's default skin.
inline std::vector<std::string> SkinFields(const std::string& name) {
    std::ifstream ini(std::string(QX_PROGRAM_DIR) + "skin/Default/skin.ini");
    std::vector<std::string> fields;
    for (std::string line; std::getline(ini, line);) {
        if (line.rfind(name + "=", 0) != 0) continue;
        std::istringstream values(line.substr(line.find(',') + 1));
        for (std::string field; std::getline(values, field, ',');) fields.push_back(field);
        break;
    }
    fields.resize(5);
    return fields;
}
inline LONG Field(const std::string& name, std::size_t index) { return std::atoi(SkinFields(name)[index].c_str()); }

// Where the skin puts what the tests press, in main-window coordinates. Tabs start at x = 3,
// each as wide as the tab image allows while they fit (at this window's width up to 4 of them),
// the add button right after the last tab, the close button that far left of a tab's right edge.
inline const LONG kTabWidth = Field("TAB_PAGE_BG", 2);
inline const LONG kTabTop = Field("TAB_PAGE_BG", 1);
inline const LONG kTabHeight = Field("TAB_PAGE_BG", 3);

inline POINT TabTitle(int index) { return {3 + index * kTabWidth + kTabWidth / 2, kTabTop + kTabHeight / 2}; }
inline POINT TabClose(int index) {
    return {3 + (index + 1) * kTabWidth - Field("TAB_PAGE_CLOSE", 0) + Field("TAB_PAGE_CLOSE", 2) / 2,
            kTabTop + Field("TAB_PAGE_CLOSE", 1) + Field("TAB_PAGE_CLOSE", 3) / 2};
}
inline POINT AddButton(int tabs) {
    return {3 + tabs * kTabWidth + Field("TAB_PAGE_ADD", 2) / 2, Field("TAB_PAGE_ADD", 1) + Field("TAB_PAGE_ADD", 3) / 2};
}
inline POINT LeftButton(const std::string& name) {
    return {Field(name, 0) + Field(name, 2) / 2, Field(name, 1) + Field(name, 3) / 2};
}
// Buttons anchored right stand x pixels left of the right edge.
inline POINT RightButton(const std::string& name, LONG width) {
    return {width - Field(name, 0) + Field(name, 2) / 2, Field(name, 1) + Field(name, 3) / 2};
}
// The search box's width rule "a-b" gives a box from a to b pixels left of the right edge.
inline POINT SearchBox(LONG width) {
    const std::vector<std::string> fields = SkinFields("SEARCH_PAGE_INPUT");
    const LONG from = std::atoi(fields[0].c_str());
    const LONG to = std::atoi(fields[2].substr(fields[2].find('-') + 1).c_str());
    return {width - (from + to) / 2, std::atoi(fields[1].c_str()) + std::atoi(fields[3].c_str()) / 2};
}
// Inside the page area (the skin's content area starts at 40, 108).
constexpr POINT kInPage{500, 400};

class BrowserWindowTest : public ProgramOnDisplayTest {
protected:
    void SetUp() override {
        ProgramOnDisplayTest::SetUp();
        if (!Ready()) return;
        ASSERT_TRUE(m_server.IsListening());
        for (const Page* page : {&kGreen, &kBlue, &kPopup, &kOpener, &kForm}) m_server.AddPage(page->path, Html(*page));
    }

    // Starts the program with the pages' addresses on its command line, one tab each, and waits
    // until the first one shows.
    ::testing::AssertionResult Launch(const std::vector<const Page*>& pages) {
        std::vector<std::string> addresses;
        for (const Page* page : pages) addresses.push_back(m_server.Url(page->path));
        std::string error;
        if (!m_program.Start(std::string(QX_PROGRAM_DIR) + "qxbrowser", m_xvfb.Name(), error, addresses)) {
            return ::testing::AssertionFailure() << error;
        }
        if (!WaitUntil([&] { return FindProgramWindows(*m_probe, m_background, m_main); }, 30s)) {
            return ::testing::AssertionFailure() << "the window pair did not open";
        }
        return WaitForPage(*pages.front());
    }

    std::string Caption() { return m_probe->Title(m_background); }
    // The current tab is drawn in the tab image's third frame, which has a line of its own 3
    // pixels below the top.
    bool IsDrawnSelected(int index) {
        const int middle = kTabWidth / 2;
        return m_probe->ScreenPixel(OnScreen({TabTitle(index).x, kTabTop + 3})) ==
               SkinPixel("tab.png", 2 * kTabWidth + middle, 3);
    }
    bool IsOnScreen(const Page& page) { return m_probe->ScreenPixel(OnScreen(kInPage)) == page.colour; }
    // The page in front, its title in the caption.
    ::testing::AssertionResult WaitForPage(const Page& page, bool withTitle = true) {
        if (WaitUntil([&] { return IsOnScreen(page) && (!withTitle || Caption() == kTitledCaption + page.title); }, 30s)) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "waiting for " << page.path << ": the caption is \"" << Caption()
                                             << "\", the page shows " << std::hex
                                             << m_probe->ScreenPixel(OnScreen(kInPage));
    }
    // The home page and the search engine are not reachable from here: a tab sent there shows
    // our error page.
    ::testing::AssertionResult WaitForErrorPage() {
        if (WaitUntil([&] { return Caption() == kTitledCaption + kErrorPageTitle; }, 60s)) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "waiting for the error page: the caption is \"" << Caption() << "\"";
    }

    LONG MainWidth() {
        const RECT main = m_probe->WindowRect(m_main);
        return main.right - main.left;
    }
    POINT OnScreen(POINT inMain) {
        const RECT main = m_probe->WindowRect(m_main);
        return {main.left + inMain.x, main.top + inMain.y};
    }
    bool ClickAt(POINT inMain) {
        const POINT at = OnScreen(inMain);
        return Xdotool("mousemove " + std::to_string(at.x) + " " + std::to_string(at.y) + " click 1");
    }
    // The add button (right of the tabs open) opens a tab on the home page; the address typed
    // then loads in it, the tab being the current one.
    ::testing::AssertionResult OpenTabOn(const Page& page, int tabsOpen) {
        if (!ClickAt(AddButton(tabsOpen))) return ::testing::AssertionFailure() << "xdotool failed";
        if (::testing::AssertionResult shown = WaitForErrorPage(); !shown) return shown;
        if (!TypeIntoAddressBox(m_server.Url(page.path)) || !Xdotool("key Return")) {
            return ::testing::AssertionFailure() << "xdotool failed";
        }
        return WaitForPage(page);
    }
    // The page icon focuses the address box with its text selected, so typing replaces it.
    bool TypeIntoAddressBox(const std::string& text) {
        return ClickAt(LeftButton("ADDRESS_PAGE_ICO")) && Xdotool("type --delay 20 '" + text + "'");
    }
    // What the address box holds: selected by the page icon, it is the primary selection.
    std::string AddressBoxText() {
        if (!ClickAt(LeftButton("ADDRESS_PAGE_ICO"))) return {};
        return m_probe->SelectionText("PRIMARY");
    }

    PageServer m_server;
    unsigned long m_background = 0;
    unsigned long m_main = 0;
};

}  // namespace qx::e2e
