#pragma once
// The briefing window's backgrounds, title bars, monitor frames, Prev/Next
// panel and statistics panels.
#include <QImage>

namespace artgen {

QImage BriefingBackground();                      // 800 x 500 light green diagonal stripes
QImage TitleBarCanvas(const char* lettering);     // 800 x 59; one shape for every title
QImage MonitorCanvas();                           // 199 x 177, stand to the lower left
QImage PrevNextCanvas();                          // 216 x 195
enum class StatsColour { Red, Blue, Purple };
QImage StatsCanvas(StatsColour colour);           // 228 x 160

}  // namespace artgen
