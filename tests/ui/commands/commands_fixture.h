#pragma once
// The main window with its commands over the program's real document, in a fresh home
// folder: the default data set, the English texts, a scripted notifier and scripted file
// dialogs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>

#include "../fake_services.h"
#include "../qt_app.h"
#include "../../platform/env_scope.h"
#include "app/commands/path_chooser.h"
#include "scripted_notifier.h"
#include "temp_dir.h"
#include "ui/commands/main_commands.h"
#include "ui/main/frm_main.h"

namespace vesparin::test {

// Answers the open and save dialogs from a queue (cancel once it is empty) and records them.
class ScriptedPaths final : public commands::PathChooser {
public:
    std::optional<std::filesystem::path> openPath(const std::string& filter) override;
    std::optional<std::filesystem::path> savePath(const std::filesystem::path& initial,
                                                  const std::string& filter) override;
    std::deque<std::optional<std::filesystem::path>> answers;
    std::vector<std::string> filters;
    std::vector<std::filesystem::path> initials;
    int asked = 0;

private:
    std::optional<std::filesystem::path> next();
};

// Runs fn on the next modal dialog once it is up (fn closes it).
void OnNextDialog(std::function<void(QDialog*)> fn);

class CommandsFixture : public ::testing::Test {
protected:
    CommandsFixture();
    ~CommandsFixture() override;

    void trigger(const char* action);
    static void onNextDialog(std::function<void(QDialog*)> fn) { OnNextDialog(std::move(fn)); }

    TempDir home;
    EnvScope env;
    ScriptedNotifier notifier;
    FakeServices services;
    ScriptedPaths paths;
    std::unique_ptr<ui::frmMain> window;
    std::unique_ptr<ui::MainCommands> commands;
};

}  // namespace vesparin::test
