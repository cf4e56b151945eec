#include "briefing/FrmBriefing.h"
#include "platform/Random.h"

namespace briefing {

namespace {

// Face 1 (mouth open), 2 (half open) or 3 (closed), about one in three each;
// face 0, the same picture as 1, is never chosen.
int MouthFromRandom() {
    const float r = platform::Rnd();
    int m = static_cast<int>(r * 3.0f + 1.0f);
    if (m < 1) m = 1;
    if (m > 3) m = 3;
    return m;
}

}  // namespace

void FrmBriefing::DrawTalk() {
    if (imgBG[0]) platform::BitBlt(screen, 0, 0, 800, 500, *imgBG[0], 0, 0, platform::RasterOp::SrcInvert);
    if (imgBG[2])
        platform::BitBlt(screen, Panel[1].X, Panel[1].Y, Panel[1].Width, Panel[1].Height, *imgBG[2], 0, 0,
                         platform::RasterOp::SrcAnd);
    if (imgBG[5])
        platform::BitBlt(screen, Panel[1].X, Panel[1].Y, Panel[1].Width, Panel[1].Height, *imgBG[5], 0, 0,
                         platform::RasterOp::SrcPaint);

    DrawObjectives();

    for (int j = 1; j <= 4; ++j) {
        DrawFrame(j);
        // The name and message go under slot 4's face and over everything else.
        if (j == 4 && !Animating) DrawNameAndMessage();
        if (Talking[j])
            DrawPortrait(j, MouthFromRandom());
        else if (PortraitShown[j])
            DrawPortrait(j, 3);
    }
}

}  // namespace briefing
