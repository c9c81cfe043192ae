#pragma once
// Turning a fuzzer's bytes into the inputs the parsers take: text as the program holds it
// (UTF-16 from UTF-8, as files and the command line arrive) and small numbers.

#include "platform/base/Strings.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qx::fuzz {

class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : m_bytes(reinterpret_cast<const char*>(data), size) {}

    bool Empty() const { return m_bytes.empty(); }
    // The next byte (0 when none is left).
    std::uint8_t Byte() {
        if (m_bytes.empty()) return 0;
        const auto b = static_cast<std::uint8_t>(m_bytes.front());
        m_bytes.remove_prefix(1);
        return b;
    }
    // A signed 32-bit number from the next four bytes.
    std::int32_t Number() {
        std::uint32_t n = 0;
        for (int i = 0; i < 4; ++i) n = n << 8 | Byte();
        return static_cast<std::int32_t>(n);
    }
    // The bytes up to the next NUL (or all that are left), as bytes and as text.
    std::string_view Field() {
        const std::size_t end = m_bytes.find('\0');
        const std::string_view field = m_bytes.substr(0, end);
        m_bytes.remove_prefix(end == std::string_view::npos ? m_bytes.size() : end + 1);
        return field;
    }
    std::u16string TextField() { return Utf8ToWide(std::string(Field())); }
    std::string_view Rest() const { return m_bytes; }

private:
    std::string_view m_bytes;
};

}  // namespace qx::fuzz
