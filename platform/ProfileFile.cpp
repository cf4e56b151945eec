// NOT YET BUILT: placeholder bodies keep the program linking.
#include "platform/ProfileFile.h"

namespace platform {
std::string GetPrivateProfileString(std::string_view, std::string_view, std::string_view def, std::size_t,
                                    const std::filesystem::path&) {
    return std::string(def);
}
bool WritePrivateProfileString(std::string_view, std::string_view, std::string_view, const std::filesystem::path&) {
    return false;
}
}  // namespace platform
