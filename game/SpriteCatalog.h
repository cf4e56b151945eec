#pragma once
// Every picture that the sprite store and the game window hold: its size, the
// size of the surface that drawing can read, its cell layout and its role.
// The store loads by this table, the art generator draws by it and the tests
// check the embedded pictures against it.
#include <span>
#include <string>

namespace game {

enum class PictureRole {
    Picture,  // black where the scene shows through
    Mask,     // white where the scene shows through, black where the sprite covers it
};

struct PictureSpec {
    const char* window;  // "frmimages" (the sprite store) or "frmsprite" (the game window)
    const char* array;   // picture-box array, e.g. "tank", "Explo"
    int index;
    const char* file;  // embedded picture ":/images/<file>.png"; copies share one file
    int width;         // the picture
    int height;
    int surfaceWidth;  // the box's inner area: the part of the picture that can be drawn
    int surfaceHeight;
    PictureRole role;
    int cellWidth;  // the sheet's cell size (the whole picture for one-cell pictures)
    int cellHeight;
    const char* content;  // what the picture shows
    // For a picture drawn over a mask: the file of that mask, whose top-left
    // part covers the picture (null for masks and for unmasked pictures).
    const char* maskFile = nullptr;
};

std::span<const PictureSpec> GamePictures();

// The resource path of a picture file.
std::string PictureResource(const char* file);

}  // namespace game
