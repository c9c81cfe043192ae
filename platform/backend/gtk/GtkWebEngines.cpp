/*
 * Gives each control window a WebKit engine that lives in that window's page holder, through the
 * factory set with web::SetWebEngineFactory. The GtkWebEngines constructor installs the factory
 * and its destructor clears it, and InstallWebEngines returns such an object as a shared_ptr<void>
 * for callers that know only Backend.
 */
#include "platform/backend/gtk/GtkWebEngines.h"

#include "platform/backend/gtk/GtkBackend.h"
#include "platform/backend/gtk/web/WebKitEngine.h"
#include "platform/backend/gtk/web/WebKitSession.h"
#include "platform/webcontrol/WebEngineFactory.h"

namespace qx::backend::gtk {
namespace {

// A WebKit engine living in the page holder of its control window for as long as it lives.
class HeldWebKitEngine final : public web::WebKitEngine {
public:
    HeldWebKitEngine(GtkBackend& backend, HWND host) : m_backend(backend), m_hHost(host) {
        // The native child is made first, so PageHolder has a holder to return for this window on
        // the next line.
        m_backend.CreateNativeChild(m_hHost, NativeChildKind::Page);
        SetParentContainer(m_backend.PageHolder(m_hHost));
    }
    ~HeldWebKitEngine() override {
        // The view leaves the holder before the holder goes.
        SetParentContainer(nullptr);
        m_backend.DestroyNativeChild(m_hHost);
    }

private:
    GtkBackend& m_backend;
    HWND m_hHost;
};

}  // namespace

GtkWebEngines::GtkWebEngines(GtkBackend& backend) {
    // The lambda holds backend by reference, so every engine it makes depends on that backend
    // staying alive.
    web::SetWebEngineFactory([&backend](HWND host) -> std::unique_ptr<web::WebEngine> {
        return std::make_unique<HeldWebKitEngine>(backend, host);
    });
}

GtkWebEngines::~GtkWebEngines() { web::SetWebEngineFactory(nullptr); }

std::shared_ptr<void> InstallWebEngines(Backend& backend) {
    auto* gtk = dynamic_cast<GtkBackend*>(&backend);
    return gtk ? std::make_shared<GtkWebEngines>(*gtk) : nullptr;
}

std::string WebKitVersionText() {
    return std::to_string(webkit_get_major_version()) + "." + std::to_string(webkit_get_minor_version()) + "." +
           std::to_string(webkit_get_micro_version());
}

void GtkWebEngines::PrepareWebProcess(bool bSharedWebProcess) {
    // The sharing choice is set before the process is started, so that first process is made under
    // it.
    web::SetSharedWebProcess(bSharedWebProcess);
    web::PrepareWebProcess();
}

}  // namespace qx::backend::gtk
