/*
 * Resets the program's global state, then builds the main window and its commands on top of it,
 * with file dialogs answered from a queue.
 */
#include "commands_fixture.h"

#include <QAction>

#include "app/commands/band_set_choice.h"
#include "app/commands/document_steps.h"
#include "model/app_options.h"
#include "model/identity/model_identity.h"
#include "model/maint/lists/list_state.h"
#include "model/new_data.h"
#include "platform/lang_text.h"

namespace vesparin::test {

std::optional<std::filesystem::path> ScriptedPaths::next() {
    // Counts the cancelled dialogs too, so a test can tell a cancelled dialog from one that was
    // not opened.
    ++asked;
    if (answers.empty()) return std::nullopt;
    auto a = answers.front();
    answers.pop_front();
    return a;
}

std::optional<std::filesystem::path> ScriptedPaths::openPath(const std::string& filter) {
    filters.push_back(filter);
    return next();
}

std::optional<std::filesystem::path> ScriptedPaths::savePath(const std::filesystem::path& initial,
                                                             const std::string& filter) {
    filters.push_back(filter);
    initials.push_back(initial);
    return next();
}

// The home folder is declared before env and so exists by the time its path is put into the
// environment.
CommandsFixture::CommandsFixture() : env("VESPARIN_HOME", home.path().c_str()) {
    EnsureQtApp();
    const auto english = std::filesystem::path(VESPARIN_RESOURCE_DIR) / "language" / "english.ini";
    platform::setLanguageFiles(english, english);
    InitModelIdentity(ModelIdentity());
    // These globals outlive a single test, so they are set back before the window is built on
    // them.
    AppOptions() = {};
    commands::BandSetUnlocked() = false;
    ResetListState();
    commands::InstallNewDataPreparer();
    InitNewData();
    window = std::make_unique<ui::frmMain>(services);
    ui::MainCommandParts parts;
    parts.paths = &paths;
    commands = std::make_unique<ui::MainCommands>(*window, services, parts);
}

CommandsFixture::~CommandsFixture() {
    // The commands were built with a reference to the window, so they go first.
    commands.reset();
    window.reset();
    SetNewDataPreparer({});
}

void CommandsFixture::trigger(const char* action) { window->action(action)->trigger(); }

void OnNextDialog(std::function<void(QDialog*)> fn) {
    // The zero timer fires once an event loop runs, which is the dialog's own loop when it opens
    // modally. Call this before the action that opens the dialog, since that action blocks until
    // the dialog closes.
    QTimer::singleShot(0, [fn] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        fn(dialog);
    });
}

}  // namespace vesparin::test
