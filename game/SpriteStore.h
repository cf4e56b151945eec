#pragma once
// The pictures the game draws from, addressed by picture-box array and index:
// the never-shown store window's arrays and the game window's own hidden boxes.
#include <functional>
#include <span>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Surface.h"

namespace game {

struct PictureSpec;

class SpriteStore {
public:
    // Every picture of the catalogue from the embedded resources, each cut to
    // its box's inner area. A picture missing from the resources leaves a
    // surface of its size that draws as nothing (a black picture, a white mask).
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

    // The sprite store window's arrays.
    const platform::Surface* tank(int i) const { return Get("frmimages", "tank", i); }
    const platform::Surface* imgbullet(int i) const { return Get("frmimages", "imgbullet", i); }
    const platform::Surface* imgback() const { return Get("frmimages", "imgback", 0); }
    const platform::Surface* enemy(int i) const { return Get("frmimages", "enemy", i); }
    const platform::Surface* imgenemy(int i) const { return Get("frmimages", "imgenemy", i); }
    const platform::Surface* imgmask(int i) const { return Get("frmimages", "imgmask", i); }
    const platform::Surface* pichel(int i) const { return Get("frmimages", "pichel", i); }
    const platform::Surface* Explo(int i) const { return Get("frmimages", "Explo", i); }

    int MissingPictures() const { return missing_; }

private:
    // Window, then array, then index: looked up with string views, so a
    // frame's many lookups allocate nothing. An index never put holds a null
    // surface and is not found.
    using Array = std::vector<platform::Surface>;
    using Window = std::map<std::string, Array, std::less<>>;
    std::map<std::string, Window, std::less<>> boxes_;
    int missing_ = 0;
};

}  // namespace game
