#pragma once
// What the window benchmarks share: the program's windows without widgets
// and without anybody in front of them, each set in a folder of its own.
#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "app/ProgramForms.h"
#include "app/WindowPictures.h"
#include "briefing/FrmBriefing.h"
#include "game/FrmSprite.h"
#include "game/GameHost.h"
#include "game/SpriteStore.h"
#include "platform/AppFolder.h"
#include "platform/Prompts.h"
#include "platform/Ticks.h"

namespace bench_support {

// Shows nothing; waiting moves the fake clock when there is one, so an
// animation takes no time.
class SilentPresenter final : public app::FormPresenter {
public:
    explicit SilentPresenter(platform::FakeTickSource* ticks = nullptr) : ticks_(ticks) {}
    void OnShow(FormId) override {}
    void OnHide(FormId) override {}
    void OnUnload(FormId) override {}
    void OnEndProgram() override {}
    void Sleep(std::uint32_t ms) override {
        if (ticks_) ticks_->Advance(ms);
    }
    void Refresh(FormId) override {}

private:
    platform::FakeTickSource* ticks_;
};

// Answers every input box with the same text and every question with yes,
// and counts the messages.
class FixedAnswers final : public platform::Prompts {
public:
    explicit FixedAnswers(std::string answer) : answer_(std::move(answer)) {}
    std::string InputBox(const std::string&) override { return answer_; }
    void MsgBox(const std::string&) override { ++messages; }
    bool AskYesNo(const std::string&) override { return true; }
    int messages = 0;

private:
    std::string answer_;
};

// Text needs the font database of a GUI application; it lives until the
// process ends.
inline void EnsureGuiApplication() {
    if (QGuiApplication::instance()) return;
    if (!std::getenv("QT_QPA_PLATFORM")) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "zentrob_bench";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
}

// The designed pictures of the editor and briefing windows.
// A new folder in the temporary folder, named after what uses it.
inline std::filesystem::path FreshFolder(const std::string& name) {
    const auto path =
        std::filesystem::temp_directory_path() / ("zentrob-" + name + "-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(path);
    return path;
}

inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The program's windows with blank game pictures, in a folder of their own,
// answering every prompt with answer; the folder goes with them.
struct WindowsInFolder {
    std::filesystem::path folder;
    platform::ScopedAppPath appPath;
    FixedAnswers prompts;
    game::SpriteStore store = game::SpriteStore::Blank();
    game::NullGameHost host;
    game::FrmSprite game{store, host};
    SilentPresenter presenter;
    std::unique_ptr<app::ProgramForms> forms;

    WindowsInFolder(const std::string& name, std::string answer, std::function<game::SpriteStore()> pictures)
        : folder(FreshFolder(name)), appPath(folder), prompts(std::move(answer)) {
        platform::InstallPrompts(&prompts);
        forms = std::make_unique<app::ProgramForms>(game, presenter, std::move(pictures));
    }
    ~WindowsInFolder() {
        forms.reset();
        platform::InstallPrompts(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    WindowsInFolder(const WindowsInFolder&) = delete;
    WindowsInFolder& operator=(const WindowsInFolder&) = delete;
};

// The briefing window with its intro done on a fake clock, in a folder of its
// own that holds script as "OOO.ini" when there is one.
struct BriefingAfterIntro {
    std::filesystem::path folder;
    std::unique_ptr<platform::ScopedAppPath> appPath;
    game::SpriteStore frmimages = game::SpriteStore::LoadEmbedded();
    game::NullGameHost host;
    std::unique_ptr<game::FrmSprite> game;
    platform::FakeTickSource ticks{1000};
    platform::ScopedTickSource tickScope{ticks};
    SilentPresenter presenter{&ticks};
    std::unique_ptr<app::ProgramForms> forms;

    explicit BriefingAfterIntro(const std::string& name, const std::optional<std::string>& script = std::nullopt) {
        EnsureGuiApplication();
        folder = FreshFolder(name);
        if (script) WriteFile(folder / "OOO.ini", *script);
        appPath = std::make_unique<platform::ScopedAppPath>(folder);
        game = std::make_unique<game::FrmSprite>(frmimages, host);
        forms = std::make_unique<app::ProgramForms>(*game, presenter,
                                                    [] { return game::SpriteStore::LoadEmbedded(app::WindowPictureCatalog()); });
        W().Form_MouseMove(0, 0, 1, 1);  // the intro
    }
    ~BriefingAfterIntro() {
        forms.reset();
        appPath.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    BriefingAfterIntro(const BriefingAfterIntro&) = delete;
    BriefingAfterIntro& operator=(const BriefingAfterIntro&) = delete;

    briefing::FrmBriefing& W() { return forms->frmBriefing(); }
};

}  // namespace bench_support
