// The Windows faces the briefing names are drawn with installed
// metric-compatible faces.
#include <gtest/gtest.h>

#include <QFontInfo>

#include "platform/TextOut.h"

namespace {

TEST(FontFaces, ArialIsLiberationSansAndArialBlackItsBoldFace) {
    const QFontInfo arial(platform::MakeFont({"Arial", 10, false}));
    EXPECT_EQ(arial.family(), "Liberation Sans");
    EXPECT_FALSE(arial.bold());

    const QFontInfo black(platform::MakeFont({"Arial Black", 16, false}));
    EXPECT_EQ(black.family(), "Liberation Sans");
    EXPECT_TRUE(black.bold());
    EXPECT_EQ(black.pixelSize(), 21);  // 16 points at 96 pixels to the inch
}

}  // namespace
