#pragma once
// PNG files made on the spot for tests of bad input: any declared size in a small file (the
// pixels are one-bit grey, all black, and compress to almost nothing).

#include <zlib.h>

#include <cstdint>
#include <string>

namespace qx::test {

namespace detail {

inline void PutNumber(std::string& out, std::uint32_t n) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((n >> shift) & 0xFF));
}

inline void PutChunk(std::string& out, const char* type, const std::string& data) {
    PutNumber(out, static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string(type, 4) + data;
    out += typed;
    PutNumber(out, static_cast<std::uint32_t>(
                       crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()))));
}

}  // namespace detail

// A valid PNG of width x height black pixels.
inline std::string BlackPng(std::uint32_t width, std::uint32_t height) {
    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    detail::PutNumber(header, width);
    detail::PutNumber(header, height);
    header += std::string("\x01\x00\x00\x00\x00", 5);  // depth 1, grey, deflate, no filter, no interlace
    detail::PutChunk(png, "IHDR", header);

    // Each row: filter byte 0, then the row's bits, all zero: deflated a row at a time.
    const std::string row(1 + (static_cast<std::size_t>(width) + 7) / 8, '\0');
    z_stream z{};
    deflateInit(&z, Z_BEST_COMPRESSION);
    std::string data;
    char buffer[1 << 16];
    for (std::uint32_t y = 0; y <= height; ++y) {
        const bool last = y == height;
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(row.data()));
        z.avail_in = last ? 0 : static_cast<uInt>(row.size());
        do {
            z.next_out = reinterpret_cast<Bytef*>(buffer);
            z.avail_out = sizeof buffer;
            deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            data.append(buffer, sizeof buffer - z.avail_out);
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    detail::PutChunk(png, "IDAT", data);
    detail::PutChunk(png, "IEND", "");
    return png;
}

}  // namespace qx::test
