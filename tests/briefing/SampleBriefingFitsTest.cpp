// The sample briefing's texts stay inside their places on the screen at rest:
// every objectives line ends left of the upper left monitor, every talk line
// left of the lower right one, measured on the pixels each line draws in the
// font it is drawn in. An edited sample that overruns fails here.
#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QRect>
#include <filesystem>
#include <string>
#include <vector>

#include "DrawnText.h"
#include "TestSupport.h"
#include "briefing/BriefingScript.h"
#include "common/LevelFile.h"

namespace {

namespace fs = std::filesystem;

// Where the monitors rest once the intro is over, and the mask each is drawn
// with.
struct Monitor {
    int x;
    int y;
    const char* mask;
};
constexpr Monitor kUpperLeft{203, 100, "frmBriefing_monitor_left_mask.png"};
constexpr Monitor kLowerLeft{3, 250, "frmBriefing_monitor_left_mask.png"};
constexpr Monitor kLowerRight{605, 250, "frmBriefing_monitor_right_mask.png"};

// A monitor's mask at its resting place, read once.
class MonitorCover {
public:
    explicit MonitorCover(const Monitor& monitor)
        : at_(monitor.x, monitor.y),
          mask_(QString::fromStdString((fs::path(ZENTROB_RESOURCES_DIR) / "images" / monitor.mask).string())) {
        EXPECT_FALSE(mask_.isNull()) << monitor.mask;
    }

    // Whether the monitor draws anything of its own in the ink box: its mask
    // hides what lies beneath there.
    bool Covers(const QRect& ink) const {
        const QRect inMask = ink.translated(-at_).intersected(mask_.rect());
        for (int row = inMask.top(); row <= inMask.bottom(); ++row)
            for (int col = inMask.left(); col <= inMask.right(); ++col)
                if ((mask_.pixel(col, row) & 0xFFFFFFu) == 0) return true;
        return false;
    }
    QPoint At() const { return at_; }

private:
    QPoint at_;
    QImage mask_;
};

// The box of the pixels a line inks when drawn at (x, y).
QRect InkBox(const std::string& line, int x, int y, const platform::FontSpec& font) {
    return testing_support::InkBox(testing_support::DrawnText(line, x, y, font));
}

struct Place {
    const char* key;
    QPoint first;  // where line 0 is drawn; each further line 15 pixels lower
    platform::FontSpec font;
    std::vector<Monitor> monitors;
};

const Place kPlaces[] = {
    {"OBJ", {5, 175}, {"Arial", 8, true}, {kUpperLeft, kLowerLeft}},
    {"MSG", {220, 290}, {"Arial", 10, true}, {kLowerRight}},
};

TEST(SampleBriefing, EveryObjectivesAndTalkLineEndsLeftOfItsMonitor) {
    testing_support::TempAppFolder folder;
    folder.Write("OOO.ini", testing_support::ReadFileBytes(fs::path(ZENTROB_RESOURCES_DIR) / "levels" / "OOO.ini"));
    const std::string path = folder.ProgramPath("OOO.ini");
    const int commands = std::stoi(ReadINI("BRIEFING", "MAX", path));
    ASSERT_GT(commands, 0);

    for (const Place& place : kPlaces) {
        std::vector<MonitorCover> monitors(place.monitors.begin(), place.monitors.end());
        int lines = 0;
        for (int n = 1; n <= commands; ++n) {
            const std::string text = ReadINI("B" + std::to_string(n), place.key, path);
            int k = 0;
            for (std::string_view line : briefing::script::SplitLines(text)) {
                ++lines;
                const QRect ink = InkBox(std::string(line), place.first.x(), place.first.y() + 15 * k++, place.font);
                for (const MonitorCover& monitor : monitors)
                    EXPECT_FALSE(monitor.Covers(ink))
                        << "B" << n << ' ' << place.key << ": \"" << line << "\" inks x " << ink.left() << " to "
                        << ink.right() << ", y " << ink.top() << " to " << ink.bottom()
                        << ", under the monitor at x " << monitor.At().x() << ", y " << monitor.At().y();
            }
        }
        EXPECT_GT(lines, 0) << "the sample has no " << place.key << " text";
    }
    // The heading drawn above the objectives stays clear of the monitors too.
    EXPECT_FALSE(MonitorCover(kUpperLeft).Covers(InkBox("MISSION OBJECTIVES:", 5, 163, kPlaces[0].font)));
}

}  // namespace
