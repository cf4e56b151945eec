#pragma once
// Qt's own warnings about the machine the program runs on (no runtime folder
// set, no sound server) say nothing a player can act on; the program says in
// one line of its own when it runs without sound.
#include <QString>
#include <QtGlobal>

namespace platform {

// Whether Qt's message is such a warning about the environment.
bool IsEnvironmentNoise(QtMsgType type, const char* category, const QString& message);

// Drops those warnings and passes every other message on to Qt's handler.
void InstallQuietMessageHandler();

// The one line said when there is no sound output; said at most once a run.
void SayRunningWithoutSound();

}  // namespace platform
