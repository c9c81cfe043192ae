#pragma once
// Running the browser on a backend: what main() does once it has chosen one.

#include <functional>
#include <memory>

namespace qx::backend {
class Backend;
}

namespace qx::app {

// Installs the engines behind the pages' web browser controls once the window system runs; what
// it returns keeps them installed and goes before the window system does.
using WebEngineSetup = std::function<std::shared_ptr<void>()>;

// Connects the window system to backend, makes the program's resources known, installs the
// pages' engines and runs the application object (which must exist) to its end. The process's
// exit code; -1 without an application object.
int RunApplication(backend::Backend& backend, const WebEngineSetup& setupEngines);

}  // namespace qx::app
