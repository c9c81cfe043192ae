#pragma once
// WebKit engines for the web browser controls of a program on the GTK backend: while this object
// lives, every control window made gets a WebKit view inside the page holder the backend keeps
// over that window.

namespace qx::backend::gtk {

class GtkBackend;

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
