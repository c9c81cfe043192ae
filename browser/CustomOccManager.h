#pragma once
// CCustomOccManager: the control-site factory the application installs at start-up. When a
// window creates a control, the factory asks that window and then each window up its parent
// chain, with the registered message "CustomControlSiteMsg" (wParam 1, lParam the
// ControlSiteRequest), whether it supplies the control's site. The first nonzero answer ends the
// search; the site it put into the request is used, and with none the framework makes its
// default site.

#include "platform/framework/Framework.h"

#include <memory>

inline constexpr char16_t kCustomControlSiteMsgName[] = u"CustomControlSiteMsg";

// What travels with "CustomControlSiteMsg". A responder that supplies a site makes it with new
// for the container and puts it into site; the factory takes it over.
struct ControlSiteRequest {
    COleControlContainer* container = nullptr;
    COleControlSite* site = nullptr;
};

class CCustomOccManager : public COccManager {
public:
    std::unique_ptr<COleControlSite> CreateSite(COleControlContainer* pCtrlCont) override;
};
