// The tab strip's placement as tabs accumulate: a layout of 100 open tabs after 10,000 were
// opened (and all but 100 closed again), on the headless backend, at 1632 x 884.

#include <benchmark/benchmark.h>

#include <memory>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/framework/Framework.h"
#include "platform/win/WinApi.h"
#include "tabs/QXTabCtrl.h"

namespace {

std::unique_ptr<CQXAreaLocationModel> Area(const char16_t* value) {
    auto area = std::make_unique<CQXAreaLocationModel>();
    area->ParseValue(value);
    return area;
}

std::unique_ptr<CQXButtonLocationModel> Button(const char16_t* value) {
    auto button = std::make_unique<CQXButtonLocationModel>();
    button->ParseValue(value);
    return button;
}

void BM_LayoutTabs(benchmark::State& state) {
    const int nOpened = static_cast<int>(state.range(0));
    const int nOpen = static_cast<int>(state.range(1));
    qx::backend::HeadlessBackend backend;
    qx::win::WindowSystemScope scope(backend);
    CWnd parent;
    parent.CreateEx(0, u"Static", u"", WS_POPUP | WS_VISIBLE, 0, 0, 1632, 884, nullptr, nullptr);
    g_nNextTabId = 1;
    {
        CQXTabCtrl strip;
        // The default skin's tab records.
        strip.m_pTabBarArea = Area(u"tab_bar.png,3,74,3-43,34,L");
        strip.m_pContentArea = Area(u"content.png,40,108,40-1,108-24,L");
        strip.m_pAddModel = Button(u"tab_add.png,0,80,32,26,L");
        strip.m_pTabModel = Button(u"tab.png,3,78,216,30,L");
        strip.m_pCloseModel = Button(u"tab_close.png,26,9,16,16,R");
        strip.m_pIconModel = Button(u"tab_icon.png,6,9,20,16,L");
        strip.CreateAddButton(&parent);
        // Without a container rectangle no layout runs while the tabs pile up.
        for (int i = 0; i < nOpened; ++i) {
            auto tab = std::make_unique<CQXTabPage>();
            tab->CreateButtons(&parent, strip);
            strip.AddTab(std::move(tab));
            if (strip.m_nTabCount > nOpen) {
                strip.CloseTab(strip.TabNumbers().front());
                strip.ReleaseClosedTabs();
            }
        }
        // Each layout at another width, so every tab really moves (the repaints it asks for are
        // not part of the figure).
        bool bWide = false;
        for (auto _ : state) {
            bWide = !bWide;
            strip.SetContainer(RECT{0, 0, bWide ? 1632 : 1500, 884});
            strip.LayoutTabs();
        }
        state.counters["numbers_given"] = g_nNextTabId - 1;
        state.counters["open"] = strip.m_nTabCount;
    }
    parent.DestroyWindow();
}

BENCHMARK(BM_LayoutTabs)->Args({100, 100})->Args({10000, 100})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
