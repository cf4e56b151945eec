#include "briefing/FrmBriefing.h"

#include "common/Convert.h"
#include "common/LevelFile.h"
#include "game/SpriteStore.h"
#include "platform/AppFolder.h"

namespace briefing {

namespace {
constexpr const char* kWindow = "frmBriefing";
}  // namespace

FrmBriefing::FrmBriefing(Forms& forms) : forms(forms) {
    const game::SpriteStore& pictures = forms.WindowPictures();
    for (int i = 0; i < static_cast<int>(imgPic.size()); ++i) imgPic[i] = pictures.Get(kWindow, "imgPic", i);
    for (int i = 0; i < static_cast<int>(char_.size()); ++i) char_[i] = pictures.Get(kWindow, "char", i);
    for (int i = 0; i < static_cast<int>(imgStats.size()); ++i) imgStats[i] = pictures.Get(kWindow, "imgStats", i);
    for (int i = 0; i < static_cast<int>(imgBG.size()); ++i) imgBG[i] = pictures.Get(kWindow, "imgBG", i);

    cmdPlay.Caption = "Play Level";
    cmdPlay.Left = 296;
    cmdPlay.Top = 416;
    cmdPlay.Width = 89;
    cmdPlay.Height = 41;
    cmdPlay.Visible = false;
    cmdPlay.TabIndex = 0;

    timeobj.Interval = 25;
    timeobj.Enabled = false;
}

void FrmBriefing::Cls() { screen.Fill(kBackColour); }

void FrmBriefing::Refresh() { forms.Refresh(FormId::frmBriefing); }

std::string FrmBriefing::ScriptPath() const { return platform::AppPath() + "\\OOO.ini"; }

void FrmBriefing::Form_Load() {}

void FrmBriefing::cmdPlay_Click() {}

void FrmBriefing::Form_Unload(std::int16_t&) { forms.EndProgram(); }

void FrmBriefing::SetTextFont(const std::string&, const std::int16_t&, const bool&, const bool&, const bool&,
                              const std::int32_t&) {}

void FrmBriefing::TextOut(int, int, const std::string&) {}

}  // namespace briefing
