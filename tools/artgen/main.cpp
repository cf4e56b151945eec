// zentrob_artgen <resources dir>: draws every window picture into
// <dir>/images, synthesises the wave sounds into <dir>/sounds and writes
// <dir>/contact-sheet.png. The same program always writes the same pixels.
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>

#include "Output.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output resources dir>\n", argv[0]);
        return 2;
    }
    // Only the contact sheet's captions need fonts; no window is ever shown.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    const std::filesystem::path out(argv[1]);
    try {
        artgen::WritePictures(out / "images");
        artgen::WriteSounds(out / "sounds");
        artgen::WriteContactSheet(out / "images", out / "contact-sheet.png");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zentrob_artgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
