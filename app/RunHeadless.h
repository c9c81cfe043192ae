#pragma once
// Running the browser on a screen in memory: the system tests, and the separate program
// qxbrowser-headless that `qxbrowser --headless` hands over to. The program for users never
// links the headless backend.

#include <string>

namespace qx::backend {
class HeadlessBackend;
}
namespace qx::web {
class ScriptedWeb;
class ScriptedWebEngines;
}

namespace qx::app {

// RunApplication on a headless backend, with scripted engines behind the pages that load on the
// backend's clock. No page is scripted: only about:blank loads, other addresses fail.
int RunHeadlessApplication(backend::HeadlessBackend& backend);
// The same with the pages of web; *ppEngines (when given) names the engines while the program
// runs, so a test can play a page's part.
int RunHeadlessApplication(backend::HeadlessBackend& backend, web::ScriptedWeb& web,
                           web::ScriptedWebEngines** ppEngines);

// Runs the browser on a headless screen of the default size. With a screenshot path, the screen
// is written there as a PNG once start-up is done and the program is then closed; without one
// the run ends as soon as nothing is left to do. A screenshot that cannot be written fails the
// run (exit code 1).
int RunHeadless(const std::string& screenshotPath);

}  // namespace qx::app
