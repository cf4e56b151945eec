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

SpriteStore::Key SpriteStore::MakeKey(std::string_view window, std::string_view array, int index) {
    std::string name(window);
    name += '.';
    name += array;
    return {std::move(name), index};
}

SpriteStore SpriteStore::LoadEmbedded() {
    SpriteStore store;
    for (const PictureSpec& spec : GamePictures()) {
        const QImage picture(QString::fromStdString(PictureResource(spec.file)));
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

SpriteStore SpriteStore::Blank() {
    SpriteStore store;
    for (const PictureSpec& spec : GamePictures()) store.Put(spec.window, spec.array, spec.index, BlankFor(spec));
    return store;
}

const platform::Surface* SpriteStore::Get(std::string_view window, std::string_view array, int index) const {
    const auto it = boxes_.find(MakeKey(window, array, index));
    return it == boxes_.end() ? nullptr : &it->second;
}

platform::Surface* SpriteStore::GetMutable(std::string_view window, std::string_view array, int index) {
    const auto it = boxes_.find(MakeKey(window, array, index));
    return it == boxes_.end() ? nullptr : &it->second;
}

void SpriteStore::Put(std::string_view window, std::string_view array, int index, platform::Surface surface) {
    boxes_[MakeKey(window, array, index)] = std::move(surface);
}

}  // namespace game
