/*
 * Implements the temporary application folder, the raw file helpers and the entry point of every
 * test program. The folder saves the current application path, creates and installs a fresh
 * directory, and restores the path and deletes the directory when it is destroyed.
 */
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <fstream>
#include <random>
#include <sstream>

#include "platform/ShellWidgets.h"

namespace testing_support {

TempAppFolder::TempAppFolder() : previousAppPath_(platform::AppPath()) {
    std::random_device rd;
    const auto base = std::filesystem::temp_directory_path();
    // create_directory returns false when the name already exists, so the loop draws another
    // random name until a new directory is made.
    for (;;) {
        path_ = base / ("zentrob-test-" + std::to_string(rd()));
        if (std::filesystem::create_directory(path_)) break;
    }
    platform::SetAppPath(path_);
}

TempAppFolder::~TempAppFolder() {
    platform::SetAppPath(previousAppPath_);
    // The error_code form keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::string TempAppFolder::ProgramPath(const std::string& name) const { return platform::AppPath() + "\\" + name; }

void TempAppFolder::Write(const std::string& name, const std::string& bytes) const { WriteFileBytes(File(name), bytes); }

std::string TempAppFolder::Read(const std::string& name) const { return ReadFileBytes(File(name)); }

std::string ReadFileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

}  // namespace testing_support

// Every test program runs with a Qt application, on the offscreen platform
// unless the environment names another, in the program's font.
int main(int argc, char** argv) {
    // Set before the QApplication is built, since the platform is chosen when it is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::UseDesignFontThroughout();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
