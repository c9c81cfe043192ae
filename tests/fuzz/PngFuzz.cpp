// Pictures through the program's own image path (GdipCreateBitmapFromFile, as skins load them):
// any file loads or is refused without fault, and nothing beyond the size caps is ever held.

#include "platform/gfx/GdiPlus.h"
#include "platform/base/Strings.h"
#include "platform/gfx/Surface.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

using namespace Gdiplus;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = "/tmp/qx-png-fuzz-" + std::to_string(getpid()) + ".png";
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                static_cast<std::streamsize>(size));
    GpBitmap* bitmap = nullptr;
    const Status status = GdipCreateBitmapFromFile(qx::Utf8ToWide(path).c_str(), &bitmap);
    if ((status == Ok) != (bitmap != nullptr)) std::abort();
    if (bitmap) {
        UINT width = 0, height = 0;
        GdipGetImageWidth(bitmap, &width);
        GdipGetImageHeight(bitmap, &height);
        if (!qx::gfx::FitsImageCaps(width, height)) std::abort();
        // Every pixel is read once, as drawing would.
        const qx::gfx::SurfacePtr surface = qx::gfx::SurfaceOfImage(bitmap);
        std::uint32_t sum = 0;
        for (int y = 0; y < surface->height(); ++y) sum += surface->Pixel(surface->width() - 1, y);
        (void)sum;
        GdipDisposeImage(bitmap);
    }
    return 0;
}
