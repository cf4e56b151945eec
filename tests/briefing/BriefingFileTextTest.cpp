// The briefing's texts from a level file written in UTF-8 or in the older
// Windows-1252: the level name, the message and the objectives are drawn as
// the letters the file means.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPainter>
#include <string>

#include "FileTextCases.h"
#include "ScriptPlayerFixture.h"
#include "platform/TextOut.h"

namespace {

using namespace script_testing;
using testing_support::FileTextCase;

// Draws text with its first character cell's top-left corner at (x, y), in
// the briefing's black.
void DrawText(QPainter& painter, int x, int y, const QString& text, const platform::FontSpec& spec) {
    const QFont font = platform::MakeFont(spec);
    painter.setFont(font);
    painter.drawText(x, y + QFontMetrics(font).ascent(), text);
}

class BriefingFileText : public testing::TestWithParam<FileTextCase> {};

TEST_P(BriefingFileText, NameMessageAndObjectivesShowTheLettersTheFileMeans) {
    const FileTextCase& c = GetParam();
    const std::string bytes = c.bytes;
    const std::string script = "[BRIEFING]\r\nNAME=" + bytes + "\r\n" + Command(1, {{"T", "0"}, {"MSG", c.bytes}}) +
                               Command(2, {{"T", "8"}, {"OBJ", c.bytes}}) + Command(3, {{"T", "7"}, {"DUR", "5"}});
    ScriptPlayer p(script.c_str());
    auto& w = p.StartPlaying();
    p.Ticks(3);  // the third tick draws the message and the objectives
    ASSERT_EQ(w.TalkText, bytes);

    // The same screen drawn with the meant text: white background, the
    // frames and bars of this fixture draw nothing.
    platform::Surface expected(w.screen.Width(), w.screen.Height(), kWhite);
    {
        QPainter painter(&expected.Image());
        painter.setPen(Qt::black);
        const QString text = testing_support::Text(c);
        const QStringList lines = text.split("\\n", Qt::KeepEmptyParts, Qt::CaseInsensitive);
        DrawText(painter, 5, 163, "MISSION OBJECTIVES:", {"Arial", 8, true});
        for (int k = 0; k < lines.size(); ++k) DrawText(painter, 5, 175 + 15 * k, lines[k], {"Arial", 8, true});
        DrawText(painter, 300, 75, text, {"Arial Black", 16, true});
        for (int k = 0; k < lines.size(); ++k) DrawText(painter, 220, 290 + 15 * k, lines[k], {"Arial", 10, true});
    }
    int differing = 0;
    for (int y = 0; y < expected.Height(); ++y)
        for (int x = 0; x < expected.Width(); ++x)
            if (w.screen.Pixel(x, y) != expected.Pixel(x, y)) ++differing;
    EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(BothEncodings, BriefingFileText, testing::ValuesIn(testing_support::kFileTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
