// Every test program runs as it would on any machine for any user: the
// user's locale (the decimal separator of level numbers), time zone and
// display scaling are set aside before anything reads them, and a program
// started by a test inherits the same.
#include <cstdlib>
#include <initializer_list>

namespace {

const bool g_stableEnvironment = [] {
    ::setenv("LC_ALL", "C.UTF-8", 1);
    ::setenv("TZ", "UTC", 1);
    for (const char* name : {"LANGUAGE", "LC_NUMERIC", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI",
                             "QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_USE_PHYSICAL_DPI"})
        ::unsetenv(name);
    return true;
}();

}  // namespace
