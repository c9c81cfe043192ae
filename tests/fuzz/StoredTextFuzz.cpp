// The stored-text codec: any column text decodes without fault, and any text survives
// encoding and decoding unchanged.

#include "settings/StoredTextCodec.h"
#include "tests/fuzz/FuzzInput.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The column as UTF-16 units, straight from the bytes (unpaired surrogates included).
    std::u16string column(size / 2, u'\0');
    for (std::size_t i = 0; i < column.size(); ++i) column[i] = static_cast<char16_t>(data[2 * i] | data[2 * i + 1] << 8);
    std::u16string decoded;
    DecodeStoredText(column, decoded);

    // Text as the program holds it: valid UTF-8 read as wide text, up to the first NUL.
    qx::fuzz::FuzzInput input(data, size);
    const std::u16string text = input.TextField();
    std::u16string encoded;
    std::u16string back;
    if (EncodeStoredText(text, encoded) != static_cast<int>(encoded.size())) std::abort();
    if (DecodeStoredText(encoded, back) < 0) std::abort();
    if (qx::WideToUtf8(back) != qx::WideToUtf8(text)) std::abort();
    return 0;
}
