/*
 * Builds the bridge's fixed table once: five script method names with dispatch ids 1 to 5, filled
 * into two maps from one array so every name and id map to each other. Instance builds it on first
 * use, and both lookups return nullopt for anything else.
 */
#include "browser/ComInterface.h"

ComInterface::ComInterface() {
    static constexpr struct {
        DISPID dispid;
        const char* name;
    } kMethods[] = {
        {1, "QX_getStartPage"},     {2, "QX_setStartPage"}, {3, "QX_getDefaultSearch"},
        {4, "QX_setDefaultSearch"}, {5, "QX_setDefaultBS"},
    };
    for (const auto& method : kMethods) {
        m_mapNameToId.emplace(method.name, method.dispid);
        m_mapIdToName.emplace(method.dispid, method.name);
    }
}

const ComInterface& ComInterface::Instance() {
    static const ComInterface table;
    return table;
}

std::optional<DISPID> ComInterface::FindId(std::string_view strName) const {
    const auto it = m_mapNameToId.find(strName);
    if (it == m_mapNameToId.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> ComInterface::FindName(DISPID dispid) const {
    const auto it = m_mapIdToName.find(dispid);
    if (it == m_mapIdToName.end()) return std::nullopt;
    return it->second;
}
