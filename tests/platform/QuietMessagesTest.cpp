// Which of Qt's messages the program keeps from the player: only warnings
// about a missing runtime folder or sound server, never an error.
#include <gtest/gtest.h>

#include "platform/QuietMessages.h"

namespace {

struct Case {
    QtMsgType type;
    const char* category;
    const char* message;
    bool noise;
};

TEST(QuietMessages, DropsOnlyWarningsAboutTheEnvironment) {
    const Case cases[] = {
        {QtWarningMsg, "default", "QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'", true},
        {QtWarningMsg, "default", "QStandardPaths: runtime directory '/run/user/0' is not owned by UID 1000", true},
        {QtWarningMsg, "default", "PulseAudioService: pa_context_connect() failed", true},
        {QtWarningMsg, "qt.multimedia.pulseaudio.output", "Failed to connect", true},
        {QtDebugMsg, "qt.multimedia.soundeffect", "QSoundEffect(qaudio): Error decoding source", true},
        // What a player or a developer must see goes through.
        {QtWarningMsg, "qt.qpa.xcb", "could not connect to display", false},
        {QtWarningMsg, "default", "QWidget::repaint: Recursive repaint detected", false},
        {QtWarningMsg, nullptr, "QStandardPaths is fine", false},
        {QtCriticalMsg, "qt.multimedia.plugin", "no multimedia backend", false},
        {QtCriticalMsg, "default", "PulseAudioService: pa_context_connect() failed", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::IsEnvironmentNoise(c.type, c.category, QString::fromUtf8(c.message)), c.noise)
            << c.message;
    }
}

}  // namespace
