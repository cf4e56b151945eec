// The Windows faces the briefing names are drawn with installed
// metric-compatible faces.
#include <gtest/gtest.h>

#include <QFontInfo>

#include "platform/TextOut.h"

namespace {

TEST(FontFaces, ArialIsLiberationSansAndArialBlackAWideBoldFace) {
    const QFontInfo arial(platform::MakeFont({"Arial", 10, false}));
    EXPECT_EQ(arial.family(), "Liberation Sans");
    EXPECT_FALSE(arial.bold());

    const QFontInfo black(platform::MakeFont({"Arial Black", 16, false}));
    EXPECT_TRUE(black.family() == "DejaVu Sans" || black.family() == "Liberation Sans") << black.family().toStdString();
    EXPECT_TRUE(black.bold());
    EXPECT_EQ(black.pixelSize(), 21);  // 16 points at 96 pixels to the inch
}

}  // namespace
