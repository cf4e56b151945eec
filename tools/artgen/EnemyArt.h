#pragma once
// The enemies, facing left (they come in from the right), and the editor's
// palette things. Canvases keep coverage, so each gives its picture and mask.
#include <QImage>

namespace artgen {

QImage PillarCanvas();  // 39 x 95 stone pillar
// Dome and ice spike are their own masks in the game (see EnemyArt.cpp):
// there they fill their box on black; the palette shows them without it.
QImage DomeCanvas(bool onBlack);      // 30 x 30
QImage IceSpikeCanvas(bool onBlack);  // 30 x 150
QImage MissileCanvas(int width, int height);  // 52 x 14 in the game, 80 x 20 on the palette

enum class Door { Closed, Opening, Open, LoadAtDoor, LoadLeaving, Empty };
// One 226 x 90 cell of the transport helicopter.
QImage TransportCanvas(int rotorPhase, Door door);
QImage TransportSheetCanvas();  // 452 x 90, the two rotor cells
QImage AttackCanvas(int rotorPhase);  // one 199 x 52 cell of the attack helicopter
QImage AttackSheetCanvas();           // 398 x 52

QImage RockCanvas();      // 30 x 30
QImage IceShardCanvas();  // 30 x 45

}  // namespace artgen
