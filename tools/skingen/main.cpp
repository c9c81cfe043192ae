// qx_skingen: draws a skin's images, writes its skin.ini, and optionally a contact sheet and
// window previews. The shipped skins share the layout and differ in their palette.
//
//   qx_skingen SKIN_FOLDER [--dark] [--contact-sheet FILE.png] [--preview WIDTHxHEIGHT FILE.png]...

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "tools/skingen/AreaImages.h"
#include "tools/skingen/ButtonStrips.h"
#include "tools/skingen/Composite.h"
#include "tools/skingen/ContactSheet.h"
#include "tools/skingen/Metrics.h"
#include "tools/skingen/Palette.h"
#include "tools/skingen/SkinTable.h"

using namespace skingen;

namespace {

// One --preview option: the window size parsed from its WIDTHxHEIGHT argument and the PNG path to
// write the rendered window to.
struct PreviewRequest {
    int width = 0, height = 0;
    std::string path;
};

// Exit status 2 marks bad arguments, apart from the 1 that main returns when the table check or a
// write fails.
int Usage() {
    std::fprintf(stderr,
                 "usage: qx_skingen SKIN_FOLDER [--dark] [--contact-sheet FILE.png] "
                 "[--preview WIDTHxHEIGHT FILE.png]...\n");
    return 2;
}

// Every file the table names must have been drawn, and every drawn file must be named.
bool CheckImagesMatchTable(const ImageSet& images) {
    // Every mismatch in both directions is printed before returning, rather than stopping at the
    // first.
    bool ok = true;
    for (const SkinElement& e : DefaultSkin()) {
        // Colour elements are skipped because their file field holds colour text, not an image
        // name.
        if (e.kind == Kind::Colour || images.count(e.file)) continue;
        std::fprintf(stderr, "qx_skingen: %s names %s, which is not drawn\n", e.name.c_str(),
                     e.file.c_str());
        ok = false;
    }
    for (const auto& [file, image] : images) {
        bool named = false;
        // A drawn file counts as named if any element of any kind carries it in its file field.
        for (const SkinElement& e : DefaultSkin()) named = named || e.file == file;
        if (!named) {
            std::fprintf(stderr, "qx_skingen: %s is drawn but named by no element\n", file.c_str());
            ok = false;
        }
    }
    return ok;
}

bool WriteText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    // flush returns the stream, so its bool conversion reports whether opening and writing both
    // succeeded.
    return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    // The slash is appended so each output path is formed by plain concatenation with a file name.
    const std::string folder = std::string(argv[1]) + "/";
    std::string sheetPath;
    std::vector<PreviewRequest> previews;
    std::string skinName = "Default skin";
    // An option whose arguments are missing falls through to Usage; for example, a trailing
    // "--preview 800x600" fails i + 2 < argc.
    for (int i = 2; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--dark")) {
            // The palette is switched while parsing, before any drawing below, so every image uses
            // it.
            palette::Use(palette::kDark);
            skinName = "Dark skin";
        } else if (!std::strcmp(argv[i], "--contact-sheet") && i + 1 < argc) {
            sheetPath = argv[++i];
        } else if (!std::strcmp(argv[i], "--preview") && i + 2 < argc) {
            PreviewRequest p;
            // "800x600" gives two conversions, 800 and 600; "800" gives one and is rejected.
            if (std::sscanf(argv[i + 1], "%dx%d", &p.width, &p.height) != 2 || p.width <= 0 ||
                p.height <= 0)
                return Usage();
            p.path = argv[i + 2];
            previews.push_back(p);
            i += 2;
        } else {
            return Usage();
        }
    }

    ImageSet images;
    DrawAreaImages(images);
    SurfacePtr background =
        RenderBackground(images, metrics::kReferenceWidth, metrics::kReferenceHeight);
    // The button strips are given the background surface, so the area images and background must
    // exist first.
    DrawButtonStrips(images, background.get());
    // The table check runs before any file is written, so a mismatch leaves the folder untouched.
    if (!CheckImagesMatchTable(images)) return 1;

    for (const auto& [file, image] : images) {
        // The first failed write stops the run, and images already written stay on disk.
        if (!WritePng(image.get(), folder + file)) {
            std::fprintf(stderr, "qx_skingen: cannot write %s%s\n", folder.c_str(), file.c_str());
            return 1;
        }
    }
    if (!WriteText(folder + "skin.ini", SkinIniText(skinName))) {
        std::fprintf(stderr, "qx_skingen: cannot write %sskin.ini\n", folder.c_str());
        return 1;
    }
    if (!sheetPath.empty() && !WriteContactSheet(images, sheetPath)) {
        std::fprintf(stderr, "qx_skingen: cannot write %s\n", sheetPath.c_str());
        return 1;
    }
    for (const PreviewRequest& p : previews) {
        SurfacePtr window = RenderWindow(images, p.width, p.height);
        if (!WritePng(window.get(), p.path)) {
            std::fprintf(stderr, "qx_skingen: cannot write %s\n", p.path.c_str());
            return 1;
        }
    }
    // The count covers images only, not skin.ini.
    std::printf("qx_skingen: %zu images and skin.ini in %s\n", images.size(), folder.c_str());
    return 0;
}
