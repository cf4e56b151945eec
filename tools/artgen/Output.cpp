/*
 * Writes one PNG per catalogue file, one WAV per sound, and a contact sheet built by reading those
 * PNGs back from disk, so WritePictures must have run on the same folder first. Each writer
 * creates its folder and throws std::runtime_error at the first failure.
 */
#include "Output.h"

#include <QFile>
#include <QString>
#include <map>
#include <stdexcept>

#include "ContactSheet.h"
#include "Registry.h"
#include "SoundArt.h"

namespace artgen {

namespace {

QString PathText(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

}  // namespace

void WritePictures(const std::filesystem::path& imagesDir) {
    std::filesystem::create_directories(imagesDir);
    std::map<std::string, QSize> sizes;
    // A file named by several entries keeps the size of the last one.
    for (const game::PictureSpec& spec : AllPictures()) sizes[spec.file] = QSize(spec.width, spec.height);
    for (const std::string& file : PictureFiles()) {
        const QImage picture = DrawPictureFile(file);
        if (picture.isNull()) throw std::runtime_error("no drawing for " + file);
        if (picture.size() != sizes[file]) throw std::runtime_error("wrong size for " + file);
        const std::filesystem::path path = imagesDir / (file + ".png");
        if (!picture.save(PathText(path), "PNG")) throw std::runtime_error("cannot write " + path.string());
    }
}

void WriteSounds(const std::filesystem::path& soundsDir) {
    std::filesystem::create_directories(soundsDir);
    for (const Wave& wave : Sounds()) {
        const std::filesystem::path path = soundsDir / (wave.name + ".wav");
        QFile out(PathText(path));
        // Existing files are truncated, and a write shorter than the sound's bytes counts as a
        // failure.
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(wave.bytes) != wave.bytes.size())
            throw std::runtime_error("cannot write " + path.string());
    }
}

void WriteContactSheet(const std::filesystem::path& imagesDir, const std::filesystem::path& sheet) {
    const QImage image = ContactSheet([&imagesDir](const std::string& file) {
        // A missing or unreadable PNG loads as a null image and shows as an empty frame.
        return QImage(PathText(imagesDir / (file + ".png")));
    });
    if (!image.save(PathText(sheet), "PNG")) throw std::runtime_error("cannot write " + sheet.string());
}

}  // namespace artgen
