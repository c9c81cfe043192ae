#include "app/RunApplication.h"

#include "platform/backend/Backend.h"
#include "platform/framework/Framework.h"
#include "platform/win/WinApi.h"
#include "res/Resources.h"

namespace qx::app {

int RunApplication(backend::Backend& backend, const WebEngineSetup& setupEngines) {
    win::WindowSystemScope scope(backend);
    // A session that ends, a Ctrl+C, a closed terminal: the program closes as from its close button.
    backend.WatchTerminationSignals();
    res::RegisterResources();
    // The control's window class is registered with the factory, so only inside the scope.
    const std::shared_ptr<void> engines = setupEngines ? setupEngines() : nullptr;
    return AfxWinMain();
}

}  // namespace qx::app
