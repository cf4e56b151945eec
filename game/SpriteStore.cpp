#include "game/SpriteStore.h"

#include <QImage>
#include <QString>

#include "game/SpriteCatalog.h"

namespace game {

namespace {
constexpr std::uint32_t kBlack = 0xFF000000u;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

platform::Surface BlankFor(const PictureSpec& spec) {
    return platform::Surface(spec.surfaceWidth, spec.surfaceHeight, spec.role == PictureRole::Mask ? kWhite : kBlack);
}
}  // namespace

SpriteStore SpriteStore::LoadEmbedded() { return LoadEmbedded(GamePictures()); }

SpriteStore SpriteStore::LoadEmbedded(std::span<const PictureSpec> catalog) {
    SpriteStore store;
    // Copies share one file; each file is decoded once.
    std::map<std::string, QImage, std::less<>> decoded;
    for (const PictureSpec& spec : catalog) {
        auto it = decoded.find(spec.file);
        if (it == decoded.end())
            it = decoded.emplace(spec.file, QImage(QString::fromStdString(PictureResource(spec.file)))).first;
        const QImage& picture = it->second;
        if (picture.isNull()) {
            ++store.missing_;
            store.Put(spec.window, spec.array, spec.index, BlankFor(spec));
            continue;
        }
        store.Put(spec.window, spec.array, spec.index,
                  platform::Surface::FromImage(picture, spec.surfaceWidth, spec.surfaceHeight));
    }
    return store;
}

SpriteStore SpriteStore::Blank() { return Blank(GamePictures()); }

SpriteStore SpriteStore::Blank(std::span<const PictureSpec> catalog) {
    SpriteStore store;
    for (const PictureSpec& spec : catalog) store.Put(spec.window, spec.array, spec.index, BlankFor(spec));
    return store;
}

const platform::Surface* SpriteStore::Get(std::string_view window, std::string_view array, int index) const {
    return const_cast<SpriteStore*>(this)->GetMutable(window, array, index);
}

platform::Surface* SpriteStore::GetMutable(std::string_view window, std::string_view array, int index) {
    const auto w = boxes_.find(window);
    if (w == boxes_.end()) return nullptr;
    const auto a = w->second.find(array);
    if (a == w->second.end() || index < 0 || static_cast<std::size_t>(index) >= a->second.size()) return nullptr;
    platform::Surface& box = a->second[static_cast<std::size_t>(index)];
    return box.IsNull() ? nullptr : &box;
}

void SpriteStore::Put(std::string_view window, std::string_view array, int index, platform::Surface surface) {
    if (index < 0) return;
    auto w = boxes_.find(window);
    if (w == boxes_.end()) w = boxes_.emplace(std::string(window), Window{}).first;
    auto a = w->second.find(array);
    if (a == w->second.end()) a = w->second.emplace(std::string(array), Array{}).first;
    if (static_cast<std::size_t>(index) >= a->second.size()) a->second.resize(static_cast<std::size_t>(index) + 1);
    a->second[static_cast<std::size_t>(index)] = std::move(surface);
}

}  // namespace game
