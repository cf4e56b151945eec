#pragma once
// The pictures the game draws from, addressed by picture-box array and index:
// the never-shown store window's arrays and the game window's own hidden boxes.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Surface.h"

namespace game {

struct PictureSpec;
struct PendingPicture;  // a picture not decoded yet

// A picture box's picture as it stood when taken, whose pixels are decoded
// only when first drawn: start-up learns the sizes without waiting for them.
class LazyPicture {
public:
    LazyPicture() = default;
    explicit LazyPicture(platform::Surface surface) : surface_(std::move(surface)) {}

    bool IsNull() const { return Width() <= 0 || Height() <= 0; }
    int Width() const;
    int Height() const;
    std::uint32_t Pixel(int x, int y) const { return Pixels().Pixel(x, y); }
    // Waits for the decoding the first time.
    const platform::Surface& Pixels() const;

private:
    friend class SpriteStore;
    mutable platform::Surface surface_;
    mutable std::shared_ptr<PendingPicture> pending_;
};

class SpriteStore {
public:
    // Every picture of the catalogue from the embedded resources, each cut to
    // its box's inner area. A picture missing from the resources leaves a
    // surface of its size that draws as nothing (a black picture, a white mask).
    // Decoding is what start-up would wait for, so each picture is decoded the
    // first time it is looked up (or by DecodeAll, on any thread).
    static SpriteStore LoadEmbedded();
    // The same for another catalogue (the editor and briefing windows' pictures).
    static SpriteStore LoadEmbedded(std::span<const PictureSpec> catalog);
    // Surfaces of the designed sizes, black pictures and white masks, for tests
    // that paint their own fixtures into them.
    static SpriteStore Blank();
    static SpriteStore Blank(std::span<const PictureSpec> catalog);

    // nullptr when the array has no such index: the lookup fails.
    const platform::Surface* Get(std::string_view window, std::string_view array, int index) const;
    platform::Surface* GetMutable(std::string_view window, std::string_view array, int index);
    void Put(std::string_view window, std::string_view array, int index, platform::Surface surface);
    // The picture as Get would give it now, without waiting for its decoding
    // (a null picture where Get gives nullptr).
    LazyPicture Take(std::string_view window, std::string_view array, int index) const;

    // The sprite store window's arrays.
    const platform::Surface* tank(int i) const { return Get("frmimages", "tank", i); }
    const platform::Surface* imgbullet(int i) const { return Get("frmimages", "imgbullet", i); }
    const platform::Surface* imgback() const { return Get("frmimages", "imgback", 0); }
    const platform::Surface* enemy(int i) const { return Get("frmimages", "enemy", i); }
    const platform::Surface* imgenemy(int i) const { return Get("frmimages", "imgenemy", i); }
    const platform::Surface* imgmask(int i) const { return Get("frmimages", "imgmask", i); }
    const platform::Surface* pichel(int i) const { return Get("frmimages", "pichel", i); }
    const platform::Surface* Explo(int i) const { return Get("frmimages", "Explo", i); }

    int MissingPictures() const;

    // Decodes every picture not yet decoded, sharing the work among the given
    // number of threads, and returns when all are done. Safe to run on another
    // thread while the store is looked up; Put must not run meanwhile.
    void DecodeAll(int threads = 1) const;

private:
    struct Box {
        Box() = default;
        Box(const Box& other);  // a copy holds the other's picture, decoded
        Box& operator=(const Box& other);
        Box(Box&&) noexcept = default;
        Box& operator=(Box&&) noexcept = default;
        ~Box() = default;
        platform::Surface surface;
        std::shared_ptr<PendingPicture> pending;  // kept after decoding: it knows whether the picture was missing
    };
    static void Decode(Box& box);

    // Window, then array, then index: looked up with string views, so a
    // frame's many lookups allocate nothing. An index never put holds a null
    // surface and is not found. Looking up may decode, hence mutable.
    using Array = std::vector<Box>;
    using Window = std::map<std::string, Array, std::less<>>;
    mutable std::map<std::string, Window, std::less<>> boxes_;
    Box* Find(std::string_view window, std::string_view array, int index) const;
    Box& Slot(std::string_view window, std::string_view array, int index);
};

}  // namespace game
