// The whole program's share of a window size change: the browser runs on the headless backend
// with the shipped skin on a 1920 x 1080 screen, and each iteration gives the window pair a new
// size: the skin composed again, the main window laid out and painted, both images presented.

#include "app/QXBrowserApp.h"
#include "app/RunHeadless.h"
#include "app/RunningBackgroundWnd.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/base/Paths.h"
#include "platform/base/Strings.h"
#include "platform/win/WinApi.h"

#include <benchmark/benchmark.h>

CQXBrowserApp theApp;

namespace {

CQXBrowserBackgroundDlg* Background() {
    auto* pOwner = dynamic_cast<RunningBackgroundWnd*>(AfxGetMainWnd());
    return pOwner ? pOwner->m_pBackground.get() : nullptr;
}

void BM_WindowPairSizeChange(benchmark::State& state) {
    CQXBrowserBackgroundDlg* pBackground = Background();
    if (!pBackground) {
        state.SkipWithError("the program did not start");
        return;
    }
    const RECT sizes[2] = {{0, 0, 1920, 1080}, {144, 81, 144 + 1632, 81 + 918}};
    int next = 0;
    for (auto _ : state) {
        const RECT& rc = sizes[next];
        next ^= 1;
        pBackground->MoveWindow(&rc, TRUE);
        // Painting and presenting: the window system hands the new images to the backend.
        qx::win::PumpPendingMessages();
    }
}
BENCHMARK(BM_WindowPairSizeChange)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // The build's program folder: config.ini and the default skin.
    qx::SetProgramFolderForTesting(qx::Utf8ToWide(QX_PROGRAM_DIR "/"));
    qx::backend::HeadlessOptions options;
    options.screen = {0, 0, 1920, 1080};
    options.workArea = {0, 0, 1920, 1080};
    qx::backend::HeadlessBackend backend(options);
    backend.AddStep([] {
        benchmark::RunSpecifiedBenchmarks();
        if (CWnd* pMain = AfxGetMainWnd()) pMain->PostMessage(WM_CLOSE, 0, 0);
    });
    qx::app::RunHeadlessApplication(backend);
    benchmark::Shutdown();
    return 0;
}
