#pragma once
// ComInterface: the method table of the script bridge, method names to dispatch ids and back.
// One table, fixed at construction, serves every lookup. It derives from the window class as the
// bridge's other classes do, but is never created as a window.

#include "platform/framework/Framework.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

class ComInterface : public CWnd {
public:
    ComInterface();

    // The one table of the process.
    static const ComInterface& Instance();

    // The DISPID of a method name (plain ASCII, exact case); nullopt for a name not in the table.
    std::optional<DISPID> FindId(std::string_view strName) const;
    // The name of a DISPID; nullopt for an id not in the table.
    std::optional<std::string> FindName(DISPID dispid) const;

private:
    std::map<std::string, DISPID, std::less<>> m_mapNameToId;
    std::map<DISPID, std::string> m_mapIdToName;
};
