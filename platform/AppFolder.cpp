#include "platform/AppFolder.h"

#include <QString>
#include <algorithm>

namespace platform {

namespace {
std::string g_appPath = ".";

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}
}  // namespace

std::string AppPath() { return g_appPath; }

void SetAppPath(const std::filesystem::path& folder) {
    std::string text = folder.string();
    while (text.size() > 1 && (text.back() == '/' || text.back() == '\\')) text.pop_back();
    g_appPath = text;
}

std::filesystem::path MapPath(std::string_view programPath) {
    std::string text(programPath);
    std::replace(text.begin(), text.end(), '\\', '/');
    std::filesystem::path path(text);
    std::error_code ec;
    if (std::filesystem::exists(path, ec) || !path.has_filename()) return path;

    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    const std::string wanted = path.filename().string();
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (SameIgnoringCase(it->path().filename().string(), wanted)) {
            return path.has_parent_path() ? folder / it->path().filename() : it->path().filename();
        }
    }
    return path;
}

bool StaysInAppFolder(std::string_view name) {
    constexpr unsigned char kDelete = 0x7F;
    // Control characters stay out as well: they make file names that nobody
    // can see or type again.
    const bool plain = std::none_of(name.begin(), name.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return c == '/' || c == '\\' || c == ':' || u < 0x20 || u == kDelete;
    });
    // Without separators and drive the name is one path element, and the only
    // element that climbs is "..": that name is refused, although the
    // extension every caller appends would keep even it in the folder. "." is
    // the folder itself, and dots inside a name belong to the file's name:
    // "Level." makes "Level..ini".
    return plain && name != "..";
}

ScopedAppPath::ScopedAppPath(const std::filesystem::path& folder) : previous_(AppPath()) { SetAppPath(folder); }
ScopedAppPath::~ScopedAppPath() { SetAppPath(previous_); }

}  // namespace platform
