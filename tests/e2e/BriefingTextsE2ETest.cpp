// The sample briefing played by the real program on a virtual X server: once
// the script has shown its objectives and a message, every line on the screen
// is drawn pixel for pixel as the program's text routine draws it, whose
// spacing the unit tests measure, in its place and not covered.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QRect>
#include <string>
#include <vector>

#include "DrawnText.h"
#include "E2ESupport.h"
#include "briefing/BriefingScript.h"
#include "common/LevelFile.h"

namespace {

using namespace e2e;

struct Line {
    std::string text;
    int x;
    int y;
    platform::FontSpec font;
};

// Whether the screen shows line exactly as the text routine draws it: black
// wherever it inks and nowhere else black inside the box it inks.
bool Shows(const QImage& screen, const Line& line) {
    const platform::Surface drawn =
        testing_support::DrawnText(line.text, line.x, line.y, line.font, screen.width(), screen.height());
    const QRect box = testing_support::InkBox(drawn);
    if (box.isEmpty()) return false;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const bool black = (screen.pixel(x, y) & 0xFFFFFFu) == 0;
            if (testing_support::Inked(drawn, x, y) != black) return false;
        }
    return true;
}

TEST(BriefingTexts, TheSampleObjectivesAndMessageShowAsTheTextRoutineDrawsThem) {
    const QString sample = QStringLiteral(ZENTROB_RESOURCES_DIR "/levels/OOO.ini");
    const std::string samplePath = sample.toStdString();
    const std::string objectives = ReadINI("B6", "OBJ", samplePath);
    const std::string message = ReadINI("B7", "MSG", samplePath);
    ASSERT_FALSE(objectives.empty()) << samplePath;
    ASSERT_FALSE(message.empty()) << samplePath;
    QFile file(sample);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));

    std::vector<Line> lines{{"MISSION OBJECTIVES:", 5, 163, {"Arial", 8, true}}};
    int k = 0;
    for (std::string_view text : briefing::script::SplitLines(objectives))
        lines.push_back({std::string(text), 5, 175 + 15 * k++, {"Arial", 8, true}});
    k = 0;
    for (std::string_view text : briefing::script::SplitLines(message))
        lines.push_back({std::string(text), 220, 290 + 15 * k++, {"Arial", 10, true}});

    Program program({{"LEVEL101.ini", BareLevel()}, {"OOO.ini", file.readAll()}});
    ASSERT_TRUE(program.Started()) << "no window titled Zentrob appeared";
    Activate(program.Game());
    Key("shift+F2");
    const QString briefing = WaitForSwapFrom(program.Game());
    ASSERT_FALSE(briefing.isEmpty()) << "Shift+F2 did not swap the game window for the briefing";
    MoveMouse(briefing, 400, 120);
    MoveMouse(briefing, 420, 130);

    // The intro, then the script up to the message after the objectives:
    // about seven seconds, longer on a loaded machine.
    QImage screen;
    const bool shown = WaitUntil(
        [&] {
            screen = Grab(briefing);
            return Shows(screen, lines.back());
        },
        30000, 100);
    ASSERT_TRUE(shown) << "the script's message after the objectives never showed";
    Document(screen, "briefing.png");  // for the README

    for (const Line& line : lines) {
        EXPECT_TRUE(Shows(screen, line))
            << "\"" << line.text << "\" at (" << line.x << ", " << line.y << ") is not drawn as the text routine draws it";
    }
}

}  // namespace
