#pragma once
// The whole program's windows without widgets: the game window's logic, the
// owner of every other window, a presenter that records what would be shown,
// and prompts answered by the test. The fake clock advances when a window
// waits. Pixels: the window pictures are blank surfaces of the designed sizes
// (black pictures, white masks) that a test may paint before touching them.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "app/ProgramForms.h"
#include "app/WindowPictures.h"
#include "platform/Prompts.h"

namespace testing_support {

// Answers input boxes and questions from queues; records every prompt and
// message. An empty answer queue answers "" (Cancel) and Yes.
class ScriptedPrompts final : public platform::Prompts {
public:
    std::string InputBox(const std::string& prompt) override {
        asked.push_back(prompt);
        if (onInput) onInput(prompt);
        if (answers.empty()) return {};
        std::string a = answers.front();
        answers.pop_front();
        return a;
    }
    void MsgBox(const std::string& message) override { messages.push_back(message); }
    bool AskYesNo(const std::string& message) override {
        questions.push_back(message);
        if (yesNo.empty()) return true;
        const bool a = yesNo.front();
        yesNo.pop_front();
        return a;
    }

    std::deque<std::string> answers;
    std::deque<bool> yesNo;
    std::vector<std::string> asked;
    std::vector<std::string> messages;
    std::vector<std::string> questions;
    std::function<void(const std::string&)> onInput;  // called while the box is open
};

class ScopedPrompts {
public:
    explicit ScopedPrompts(platform::Prompts& p) { platform::InstallPrompts(&p); }
    ~ScopedPrompts() { platform::InstallPrompts(nullptr); }
    ScopedPrompts(const ScopedPrompts&) = delete;
    ScopedPrompts& operator=(const ScopedPrompts&) = delete;
};

class RecordingPresenter final : public app::FormPresenter {
public:
    explicit RecordingPresenter(platform::FakeTickSource& ticks) : ticks_(ticks) {}
    void OnShow(FormId f) override { calls.push_back("show " + Name(f)); }
    void OnHide(FormId f) override { calls.push_back("hide " + Name(f)); }
    void OnUnload(FormId f) override { calls.push_back("unload " + Name(f)); }
    void OnEndProgram() override { calls.push_back("end"); }
    void Sleep(std::uint32_t ms) override {
        slept += ms;
        ticks_.Advance(ms);
        if (onSleep) onSleep(ms);
    }
    void Refresh(FormId f) override {
        ++refreshes;
        if (onRefresh) onRefresh(f);
    }

    static std::string Name(FormId f) {
        switch (f) {
            case FormId::frmsprite: return "frmsprite";
            case FormId::frmeditor: return "frmeditor";
            case FormId::frmoptions: return "frmoptions";
            case FormId::frmBossEditor: return "frmBossEditor";
            case FormId::frmBriefing: return "frmBriefing";
            case FormId::frmCampaign: return "frmCampaign";
            case FormId::frmbeditor: return "frmbeditor";
        }
        return "?";
    }

    std::vector<std::string> calls;
    long long slept = 0;
    int refreshes = 0;
    std::function<void(std::uint32_t)> onSleep;
    std::function<void(FormId)> onRefresh;

private:
    platform::FakeTickSource& ticks_;
};

// The editor and briefing windows' pictures, blank.
inline game::SpriteStore BlankWindowPictures() { return game::SpriteStore::Blank(app::WindowPictureCatalog()); }

// A game window loaded from the given LEVEL101.ini text (nullptr: no file),
// and the owner of the other windows around it. The window pictures can be
// painted through windowPictures before any window is touched.
struct FormsFixture : GameFixture {
    ScriptedPrompts prompts;
    ScopedPrompts promptsScope{prompts};
    RecordingPresenter presenter{ticks};
    game::SpriteStore windowPictures = BlankWindowPictures();
    std::unique_ptr<app::ProgramForms> forms;

    explicit FormsFixture(const char* level = nullptr) {
        Load(level);
        forms = std::make_unique<app::ProgramForms>(*game, presenter, [this] { return windowPictures; });
    }
};

}  // namespace testing_support
