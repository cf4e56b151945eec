// File values shown as text: UTF-8 when they are valid UTF-8, else the
// Windows-1252 that older level files were written in; and a value the user
// leaves alone keeps its bytes.
#include <gtest/gtest.h>

#include <QStringDecoder>
#include <string>

#include "FileTextCases.h"
#include "platform/FileText.h"

namespace {

using testing_support::FileTextCase;
using testing_support::kFileTextCases;

class FileTextOf : public testing::TestWithParam<FileTextCase> {};

TEST_P(FileTextOf, ReadsTheTextAndKeepsTheBytesOfAnUntouchedValue) {
    const FileTextCase& c = GetParam();
    EXPECT_EQ(platform::FileText(c.bytes), testing_support::Text(c));

    std::string value = c.bytes;
    platform::StoreTyped(value, platform::FileText(value));
    EXPECT_EQ(value, c.bytes);

    // Once edited, the value is what the user typed, in UTF-8.
    platform::StoreTyped(value, platform::FileText(value) + u'\u00E8');
    EXPECT_EQ(value, (testing_support::Text(c) + u'\u00E8').toStdString());
    EXPECT_EQ(platform::FileText(value), testing_support::Text(c) + u'\u00E8');
}

INSTANTIATE_TEST_SUITE_P(BothEncodings, FileTextOf, testing::ValuesIn(kFileTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FileText, UnassignedWindows1252BytesAndAByteOrderMarkAreKept) {
    EXPECT_EQ(platform::FileText("\x81\x8D\x8F\x90\x9D\xFF"),
              QString::fromUtf16(u"\u0081\u008D\u008F\u0090\u009D\u00FF"));
    // The mark stays, so the text gives back every byte.
    const std::string marked = "\xEF\xBB\xBFLevel";
    EXPECT_EQ(platform::FileText(marked), QChar(0xFEFF) + QStringLiteral("Level"));
    EXPECT_EQ(platform::TypedBytes(platform::FileText(marked)), marked);
    EXPECT_EQ(platform::FileText(""), QString());
}

// Every byte above ASCII alone, against Qt's own Windows-1252 where Qt has one
// (built with ICU); without it there is nothing to compare with.
TEST(FileText, EveryHighByteReadsAsQtsWindows1252) {
    QStringDecoder reference("windows-1252");
    if (!reference.isValid()) GTEST_SKIP() << "this Qt has no Windows-1252 decoder";
    for (int b = 0x80; b <= 0xFF; ++b) {
        const char byte = static_cast<char>(b);
        EXPECT_EQ(platform::FileText(std::string(1, byte)), reference.decode(QByteArrayView(&byte, 1)))
            << "byte 0x" << std::hex << b;
    }
}

}  // namespace
