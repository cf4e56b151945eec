/*
 * Maps each picture file name to a function that draws it, and serves the names and drawings to
 * callers. BuildDrawers fills the map once, and Drawers keeps it in a function-local static. Pair
 * ties a picture and its mask to one canvas function. AllPictures concatenates the catalogues of
 * game, editor and briefing. PictureFiles reduces them to distinct sorted names. DrawPictureFile
 * looks a name up and runs its drawer, so every call paints from scratch. A name that the
 * catalogues list but the map lacks yields a null QImage.
 */
#include "Registry.h"

#include <functional>
#include <map>
#include <set>

#include "BossArt.h"
#include "BriefingArt.h"
#include "EnemyArt.h"
#include "ExplosionArt.h"
#include "Paint.h"
#include "PeopleArt.h"
#include "ProjectileArt.h"
#include "SceneryArt.h"
#include "TankArt.h"
#include "briefing/BriefingPictures.h"
#include "editor/EditorPictures.h"

namespace artgen {

namespace {

using Drawer = std::function<QImage()>;

// A picture and its mask come from one canvas, so they always agree.
void Pair(std::map<std::string, Drawer>& d, const std::string& picture, const std::string& mask,
          std::function<QImage()> canvas) {
    // canvas is captured by value and called again for each file. The picture and the mask
    // therefore come from separate paints, and match as long as that canvas function draws the
    // same image each time.
    d[picture] = [canvas] { return PictureOf(canvas()); };
    d[mask] = [canvas] { return MaskOf(canvas()); };
}

std::map<std::string, Drawer> BuildDrawers() {
    std::map<std::string, Drawer> d;
    // The game's sprite store and game window.
    d["tank_2"] = [] { return PictureOf(TankSheetCanvas()); };
    // This mask comes from its own function, not from MaskOf of the sheet canvas.
    d["tank_1"] = [] { return TankMaskSheet(); };
    Pair(d, "imgbullet_0", "imgbullet_1", BulletCanvas);
    Pair(d, "imgbullet_3", "imgbullet_2", MeteorCanvas);
    Pair(d, "imgbullet_5", "imgbullet_4", FireBombCanvas);
    d["imgback"] = Background;
    Pair(d, "imgfore_0", "imgfore_1", ForegroundCanvas);
    Pair(d, "imgenemy_0", "imgmask_0", PillarCanvas);
    // The dome and ice-spike entries register only a picture under these names.
    d["imgenemy_1"] = [] { return PictureOf(DomeCanvas(true)); };
    Pair(d, "imgenemy_2", "imgmask_2", [] { return MissileCanvas(52, 14); });
    Pair(d, "imgenemy_3", "imgmask_3", TransportSheetCanvas);
    Pair(d, "imgenemy_4", "imgmask_4", AttackSheetCanvas);
    d["imgenemy_5"] = [] { return PictureOf(IceSpikeCanvas(true)); };
    // The drop frames share the first rotor cell, and with it its mask.
    const Door doors[6] = {Door::Closed, Door::Opening, Door::Open, Door::LoadAtDoor, Door::LoadLeaving, Door::Empty};
    for (int i = 0; i < 6; ++i) {
        const Door door = doors[i];
        // door is captured by value, so each of the six drawers keeps its own door state.
        d["pichel_" + std::to_string(i)] = [door] { return PictureOf(TransportCanvas(0, door)); };
    }
    // Fills Explo_0 to Explo_61 in 31 pairs. An even name i is the picture of frame i; the odd
    // name i + 1 is the mask of the same canvas, cropped to ExplosionFrameSize(i + 1). For
    // example, Explo_4 is a picture and Explo_5 its mask.
    for (int i = 0; i < 62; i += 2) {
        d["Explo_" + std::to_string(i)] = [i] { return PictureOf(ExplosionCanvas(i)); };
        d["Explo_" + std::to_string(i + 1)] = [i] {
            const QSize size = ExplosionFrameSize(i + 1);
            // The crop starts at the top-left corner and keeps the size given for the odd name.
            return MaskOf(ExplosionCanvas(i)).copy(0, 0, size.width(), size.height());
        };
    }

    // The editor's palette and the boss editor.
    d["frmoptions_enemy_0"] = [] { return CutOut(PillarCanvas()); };
    d["frmoptions_enemy_1"] = [] { return CutOut(DomeCanvas(false)); };
    d["frmoptions_enemy_2"] = [] { return CutOut(MissileCanvas(80, 20)); };
    d["frmoptions_enemy_3"] = [] { return CutOut(TransportCanvas(0, Door::Closed)); };
    d["frmoptions_enemy_4"] = [] { return CutOut(AttackCanvas(0)); };
    d["frmoptions_enemy_5"] = [] { return CutOut(IceSpikeCanvas(false)); };
    d["frmoptions_rock"] = [] { return CutOut(RockCanvas()); };
    d["frmoptions_enemy_9"] = [] { return CutOut(IceShardCanvas()); };
    d["frmBossEditor_boss"] = BossMachine;

    // The briefing windows.
    d["frmBriefing_face_open"] = [] { return Face(Mouth::Open); };
    d["frmBriefing_face_half"] = [] { return Face(Mouth::HalfOpen); };
    d["frmBriefing_face_closed"] = [] { return Face(Mouth::Closed); };
    Pair(d, "frmBriefing_char_0", "frmBriefing_char_1", HeroWithTankCanvas);
    Pair(d, "frmBriefing_char_4", "frmBriefing_char_5", SamWithTankCanvas);
    d["frmBriefing_stats_red"] = [] { return PictureOf(StatsCanvas(StatsColour::Red)); };
    d["frmBriefing_stats_blue"] = [] { return PictureOf(StatsCanvas(StatsColour::Blue)); };
    d["frmBriefing_stats_purple"] = [] { return PictureOf(StatsCanvas(StatsColour::Purple)); };
    // One mask, painted from the red canvas, for all three colour names.
    d["frmBriefing_stats_mask"] = [] { return MaskOf(StatsCanvas(StatsColour::Red)); };
    d["frmBriefing_back"] = BriefingBackground;
    // The briefing title has only a picture under this name. The title mask is paired with the
    // character-select title.
    d["frmBriefing_title_brief"] = [] { return PictureOf(TitleBarCanvas("MISSION BRIEFING")); };
    Pair(d, "frmBriefing_title_select", "frmBriefing_title_mask", [] { return TitleBarCanvas("CHARACTER SELECT"); });
    Pair(d, "frmBriefing_prevnext", "frmBriefing_prevnext_mask", PrevNextCanvas);
    Pair(d, "frmBriefing_monitor_left", "frmBriefing_monitor_left_mask", MonitorCanvas);
    // The mirror is applied inside the canvas function, so both the picture and the mask come out
    // mirrored.
    Pair(d, "frmBriefing_monitor_right", "frmBriefing_monitor_right_mask",
         [] { return MirroredLeftRight(MonitorCanvas()); });
    d["frmCampaign_tank_0"] = [] { return CampaignTank(false); };
    d["frmCampaign_tank_1"] = TankLineDrawing;
    d["frmCampaign_tank_2"] = [] { return CampaignTank(true); };
    // i is captured by value, giving frmbeditor_char_0 to _2 for portraits 0 to 2.
    for (int i = 0; i < 3; ++i) d["frmbeditor_char_" + std::to_string(i)] = [i] { return Portrait(i); };
    return d;
}

const std::map<std::string, Drawer>& Drawers() {
    // Built on the first call only. C++ runs a function-local static's initialiser once, even when
    // several threads call at the same time.
    static const std::map<std::string, Drawer> drawers = BuildDrawers();
    return drawers;
}

}  // namespace

std::vector<game::PictureSpec> AllPictures() {
    std::vector<game::PictureSpec> all;
    // Copies the three lists in the order game, editor, briefing, and keeps duplicates.
    for (const auto& list : {game::GamePictures(), editor::EditorPictures(), briefing::BriefingPictures()})
        all.insert(all.end(), list.begin(), list.end());
    return all;
}

std::vector<std::string> PictureFiles() {
    std::set<std::string> files;
    // std::set drops repeated file names and keeps them in std::string order, so the returned
    // vector is sorted.
    for (const game::PictureSpec& spec : AllPictures()) files.insert(spec.file);
    return {files.begin(), files.end()};
}

QImage DrawPictureFile(const std::string& file) {
    const auto it = Drawers().find(file);
    // Searches once and compares with end(). A name missing from the map gives a
    // default-constructed, null QImage.
    return it == Drawers().end() ? QImage() : it->second();
}

}  // namespace artgen
