#pragma once
// Replacing a file's whole content so that a crash, a full disk or any other
// failure leaves either the old file or the new one, never a mix.
#include <filesystem>
#include <string_view>

namespace platform {

// Writes bytes to a new file beside the target, flushes it to the disk and
// renames it over the target (creating the target when it is missing). On
// any failure the temporary file is removed, the target is untouched and the
// result is false. An existing target keeps its permission bits.
bool ReplaceFileAtomically(const std::filesystem::path& file, std::string_view bytes);

}  // namespace platform
