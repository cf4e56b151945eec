#pragma once
// Writing the generated files into a resources folder.
#include <filesystem>

namespace artgen {

// images/<file>.png for every catalogue picture. Throws std::runtime_error
// when a picture has no drawing, comes out at the wrong size or cannot be written.
void WritePictures(const std::filesystem::path& imagesDir);
// sounds/<name>.wav for the four sounds.
void WriteSounds(const std::filesystem::path& soundsDir);
// contact-sheet.png from the pictures just written.
void WriteContactSheet(const std::filesystem::path& imagesDir, const std::filesystem::path& sheet);

}  // namespace artgen
