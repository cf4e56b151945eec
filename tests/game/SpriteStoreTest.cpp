// The embedded pictures are decoded when first looked up, or all at once on
// other threads while the store is in use; either way each box ends up with
// the same pixels.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "game/SpriteCatalog.h"
#include "game/SpriteStore.h"

namespace {

using game::PictureRole;
using game::PictureSpec;
using game::SpriteStore;

bool SamePixels(const platform::Surface& a, const platform::Surface& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
    return true;
}

// Every box of the game's catalogue holds the same picture in both stores.
void ExpectSamePictures(const SpriteStore& a, const SpriteStore& b) {
    for (const PictureSpec& spec : game::GamePictures()) {
        const platform::Surface* pa = a.Get(spec.window, spec.array, spec.index);
        const platform::Surface* pb = b.Get(spec.window, spec.array, spec.index);
        ASSERT_TRUE(pa && pb) << spec.window << "." << spec.array << "(" << spec.index << ")";
        EXPECT_EQ(pa->Width(), spec.surfaceWidth) << spec.file;
        EXPECT_EQ(pa->Height(), spec.surfaceHeight) << spec.file;
        EXPECT_TRUE(SamePixels(*pa, *pb)) << spec.file;
    }
}

TEST(SpriteStore, DecodingOnOtherThreadsWhileLookingUpGivesTheSamePictures) {
    const SpriteStore onLookup = SpriteStore::LoadEmbedded();
    const SpriteStore inBackground = SpriteStore::LoadEmbedded();
    {
        std::jthread decoder([&inBackground] { inBackground.DecodeAll(3); });
        // Looked up from this thread at the same time, in the opposite order.
        const auto specs = game::GamePictures();
        for (auto it = specs.rbegin(); it != specs.rend(); ++it)
            EXPECT_NE(inBackground.Get(it->window, it->array, it->index), nullptr) << it->file;
    }
    ExpectSamePictures(onLookup, inBackground);
    EXPECT_EQ(inBackground.MissingPictures(), 0);
}

TEST(SpriteStore, ACopyOfAStoreNotYetDecodedHoldsThePictures) {
    const SpriteStore original = SpriteStore::LoadEmbedded();
    const SpriteStore copy = original;
    ExpectSamePictures(original, copy);
    // Painting the copy leaves the original as it was.
    SpriteStore painted = original;
    painted.GetMutable("frmimages", "imgback", 0)->SetPixel(0, 0, 0x123456u);
    EXPECT_NE(original.imgback()->Pixel(0, 0), 0xFF123456u);
    EXPECT_EQ(painted.imgback()->Pixel(0, 0), 0xFF123456u);
}

// A picture taken is the one Get gives at that moment, sizes known before any
// decoding, pixels as they were then whatever is painted into the store later.
TEST(SpriteStore, APictureTakenKeepsItsSizeAndThePixelsOfThatMoment) {
    SpriteStore store = SpriteStore::LoadEmbedded();
    const SpriteStore reference = SpriteStore::LoadEmbedded();
    const game::LazyPicture undecoded = store.Take("frmimages", "imgback", 0);
    EXPECT_EQ(undecoded.Width(), 1000);
    EXPECT_EQ(undecoded.Height(), 370);
    store.GetMutable("frmimages", "imgback", 0)->SetPixel(5, 7, 0x123456u);
    const game::LazyPicture painted = store.Take("frmimages", "imgback", 0);
    EXPECT_TRUE(SamePixels(undecoded.Pixels(), *reference.imgback()));
    EXPECT_EQ(painted.Pixel(5, 7), 0xFF123456u);
    EXPECT_EQ(painted.Width(), 1000);
    // Taken from a store decoded meanwhile on another thread: the same pixels.
    const SpriteStore background = SpriteStore::LoadEmbedded();
    const game::LazyPicture fore = background.Take("frmsprite", "imgfore", 0);
    background.DecodeAll(2);
    EXPECT_TRUE(SamePixels(fore.Pixels(), *reference.Get("frmsprite", "imgfore", 0)));
    // Where Get finds nothing, a null picture.
    EXPECT_TRUE(store.Take("frmimages", "imgback", 1).IsNull());
    EXPECT_TRUE(store.Take("nowhere", "imgback", 0).IsNull());
    EXPECT_FALSE(painted.IsNull());
}

// A picture missing from the resources draws as nothing and is counted.
TEST(SpriteStore, APictureNotEmbeddedIsBlankAndCounted) {
    const std::vector<PictureSpec> catalog = {
        {"w", "pic", 0, "no_such_picture", 10, 6, 10, 6, PictureRole::Picture, 10, 6, "missing picture"},
        {"w", "mask", 2, "no_such_mask", 4, 3, 4, 3, PictureRole::Mask, 4, 3, "missing mask"},
        {"w", "pic", 1, "imgbullet_0", 25, 10, 20, 10, PictureRole::Picture, 25, 10, "a real one"},
    };
    const SpriteStore store = SpriteStore::LoadEmbedded(catalog);
    const platform::Surface* picture = store.Get("w", "pic", 0);
    const platform::Surface* mask = store.Get("w", "mask", 2);
    const platform::Surface* real = store.Get("w", "pic", 1);
    ASSERT_TRUE(picture && mask && real);
    EXPECT_EQ(picture->Width(), 10);
    EXPECT_EQ(picture->Pixel(9, 5), 0xFF000000u);
    EXPECT_EQ(mask->Height(), 3);
    EXPECT_EQ(mask->Pixel(3, 2), 0xFFFFFFFFu);
    EXPECT_EQ(real->Width(), 20);  // cut to the box's inner area
    EXPECT_EQ(store.Get("w", "mask", 1), nullptr);
    EXPECT_EQ(store.Get("w", "pic", 2), nullptr);
    EXPECT_EQ(store.MissingPictures(), 2);
}

}  // namespace
