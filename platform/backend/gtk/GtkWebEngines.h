#pragma once
// WebKit engines for the web browser controls of a program on the GTK backend: while this object
// lives, every control window made gets a WebKit view inside the page holder the backend keeps
// over that window.

#include <memory>
#include <string>

namespace qx::backend {
class Backend;
}

namespace qx::backend::gtk {

class GtkBackend;

// For the program, which knows its backend only as a Backend: installs WebKit engines while the
// returned object lives. Null when backend is not one CreateGtkBackend made.
std::shared_ptr<void> InstallWebEngines(Backend& backend);
// The version of the WebKitGTK library the program runs with ("2.50.6"); needs no display.
std::string WebKitVersionText();

class GtkWebEngines {
public:
    // Installs the factory. backend must outlive every engine made.
    explicit GtkWebEngines(GtkBackend& backend);
    // Takes the factory away; engines still alive keep working.
    ~GtkWebEngines();
    GtkWebEngines(const GtkWebEngines&) = delete;
    GtkWebEngines& operator=(const GtkWebEngines&) = delete;

    // Starts the first page's web process at once, while the program builds its windows; with
    // bSharedWebProcess every page shares that one process. Call once, before any page exists.
    static void PrepareWebProcess(bool bSharedWebProcess);
};

}  // namespace qx::backend::gtk
