#pragma once
// The player's camouflaged tank, facing right, in a 188 x 98 frame.
#include <QImage>
#include <QPainter>

namespace artgen {

enum class TankStyle { Colour, Outline };

// Paints the tank into the 188 x 98 frame of the painter's current
// coordinates. wheelPhase 0 or 1 turns the wheels half a spoke; thrusters
// adds the glowing nozzles at the rear.
void PaintTank(QPainter& painter, int wheelPhase, bool thrusters, TankStyle style = TankStyle::Colour);

QImage TankSheetCanvas();  // 376 x 196: two wheel frames, then the thruster frame
QImage TankMaskSheet();    // 375 x 98, one row
QImage CampaignTank(bool thrusters);  // 188 x 98 on black
QImage TankLineDrawing();             // 393 x 206, black on white

}  // namespace artgen
