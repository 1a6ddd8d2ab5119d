#pragma once
// The main window's three radio commands, once the user has been asked what the command asks
// (unsaved changes, confirmation, transfer objects): read the radio under the progress dialog,
// write it under the progress dialog, read its information block and show it.
#include <QString>
#include <filesystem>
#include <functional>

#include "radio/link/session/session_outcome.h"

class QWidget;

namespace vesparin {
class PasswordPrompt;
}

namespace vesparin::ui {

struct RadioSessionHooks {
    std::function<void()> readApplied;     // untitled "new.rdt", ShowListByData
    std::function<void()> writeCompleted;  // redraw the lists the write tidied
    QString fontName;                      // the interface font
    std::filesystem::path logFile;         // "Log_Str.txt" of the configuration folder
    PasswordPrompt* prompt = nullptr;      // nullptr: the password window
};

SessionEnd RunReadFromRadio(QWidget* parent, const RadioSessionHooks& hooks);
SessionEnd RunWriteToRadio(QWidget* parent, const RadioSessionHooks& hooks);
SessionEnd RunReadRMGDataFromRadio(QWidget* parent, const RadioSessionHooks& hooks);

}  // namespace vesparin::ui
