/*
 * Keeps the pending start addresses in one function-local static list: setting replaces it, taking
 * returns it and leaves it empty.
 */
#include "mainframe/StartAddresses.h"

#include <utility>

namespace {

std::vector<CString>& Pending() {
    static std::vector<CString> addresses;
    return addresses;
}

}  // namespace

void SetStartAddresses(std::vector<CString> addresses) { Pending() = std::move(addresses); }

std::vector<CString> TakeStartAddresses() { return std::exchange(Pending(), {}); }
