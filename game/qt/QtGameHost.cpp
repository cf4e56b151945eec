/*
 * Carries out the game logic's calls to the platform: DoEvents first lets beforeEvents refresh the
 * windows, then processes pending Qt events. EndProgram defers to the endProgram callback when one
 * is set.
 */
#include "game/qt/QtGameHost.h"

#include <QCoreApplication>
#include <chrono>
#include <thread>

namespace game {

void QtGameHost::DoEvents() {
    if (beforeEvents) beforeEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtGameHost::Sleep(std::uint32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

void QtGameHost::EndProgram() {
    if (endProgram) {
        endProgram();
        return;
    }
    Quit();
}

void QtGameHost::Quit() {
    // The flag is set first so that ProgramEnding reports true to a running frame loop.
    ending_ = true;
    QCoreApplication::quit();
}

}  // namespace game
