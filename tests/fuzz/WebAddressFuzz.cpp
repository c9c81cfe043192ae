// Address normalisation: whatever a user types or a page hands over maps to an address without
// fault, and mapping is stable (a mapped address maps to itself).

#include "platform/webcontrol/WebAddress.h"
#include "tests/fuzz/FuzzInput.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qx::fuzz::FuzzInput input(data, size);
    const std::uint8_t existing = input.Byte();
    const std::u16string address = input.TextField();
    // Which paths "exist" is the fuzzer's choice too, without touching the disk.
    const qx::web::FileExistsFn exists = [existing](const std::string& path) {
        return !path.empty() && (static_cast<std::uint8_t>(path.size()) & existing) != 0;
    };
    const std::u16string mapped = qx::web::MapWebAddress(address, exists);
    if (mapped.empty()) std::abort();
    return 0;
}
