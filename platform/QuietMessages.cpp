#include "platform/QuietMessages.h"

#include <QMessageLogContext>
#include <atomic>
#include <cstdio>
#include <cstring>

namespace platform {

namespace {

QtMessageHandler g_next = nullptr;

void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (IsEnvironmentNoise(type, context.category, message)) return;
    if (g_next)
        g_next(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace

bool IsEnvironmentNoise(QtMsgType type, const char* category, const QString& message) {
    // Errors and fatal messages always reach the user.
    if (type == QtCriticalMsg || type == QtFatalMsg) return false;
    // Qt falls back to a folder of its own and goes on.
    if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) return true;
    if (message.startsWith(QLatin1String("QStandardPaths: runtime directory"))) return true;
    // Without a sound server the sound module plays nothing; the program says so itself.
    if (message.startsWith(QLatin1String("PulseAudioService:"))) return true;
    if (category && std::strncmp(category, "qt.multimedia", 13) == 0) return true;
    return false;
}

void InstallQuietMessageHandler() {
    QtMessageHandler previous = qInstallMessageHandler(Handle);
    if (previous != Handle) g_next = previous;
}

void SayRunningWithoutSound() {
    static std::atomic<bool> said{false};
    if (said.exchange(true)) return;
    std::fputs("Zentrob: no sound output found; the game runs without sound.\n", stderr);
}

}  // namespace platform
