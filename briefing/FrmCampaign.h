#pragma once
// The campaign window: the way from the game to the briefing.
#include <array>
#include <cstdint>

#include "common/Forms.h"
#include "platform/Controls.h"

namespace briefing {

class FrmCampaign {
public:
    // The designed contents; the window keeps no other state.
    explicit FrmCampaign(Forms& forms);
    FrmCampaign(const FrmCampaign&) = delete;
    FrmCampaign& operator=(const FrmCampaign&) = delete;

    void Form_Load();

    // A campaign picture was clicked: only the first leads to the briefing.
    void imgtank_Click(std::int16_t Index);
    // "< Back": back to the game window.
    void lblback_Click();
    // The close box. The window is only hidden, as "< Back" does, so that the
    // game window comes back instead of leaving no window shown; Cancel is
    // set to keep the window loaded.
    void Form_QueryUnload(std::int16_t& Cancel);

    static constexpr const char* kCaption = "Campaign Window";
    static constexpr int kScaleWidth = 687;
    static constexpr int kScaleHeight = 311;
    static constexpr std::uint32_t kBackColor = 0xFF000000u;
    static constexpr double kButtonFontPoints = 12;

    std::array<platform::ImageControl, 3> imgtank;
    std::array<platform::ShapeControl, 6> shpborder;
    static constexpr int kBorderWidth = 2;
    std::array<platform::LabelControl, 3> lbldesc;
    std::array<platform::ShapeControl, 2> Shape1;
    platform::LabelControl lblback;
    platform::LabelControl Label1;

    Forms& forms;
};

}  // namespace briefing
