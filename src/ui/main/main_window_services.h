#pragma once
// Everything the main window and its small dialogs need from the rest of the program,
// in one place: the program wires the real start-up state behind it, tests a fake.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/port_enum.h"
#include "platform/serial/serial_port.h"
#include "ui/main/grid_text_source.h"

namespace vesparin::ui {

// The serial ports present (empty list: none), and whether a path the user typed is a
// terminal device that can serve as the port.
class PortEnumerator {
public:
    virtual ~PortEnumerator() = default;
    virtual std::vector<platform::ComPortInfo> EnumComPorts() = 0;
    virtual bool isTerminalDevice(const std::string& path) = 0;
    // Why a path is no usable port (None: it is one), as opening it says.
    virtual platform::OpenError portCheck(const std::string& path) {
        return isTerminalDevice(path) ? platform::OpenError::None : platform::OpenError::NotSerial;
    }
};

class MainWindowServices {
public:
    virtual ~MainWindowServices() = default;

    // Grids and caption.
    virtual const GridTextSource& gridTexts() const = 0;
    virtual std::string bandText() const = 0;         // band string of the current band set
    virtual std::string currentFilePath() const = 0;  // "new.rdt" for unsaved data

    // Model information window: model name, band lines (one per line), version for display.
    virtual std::string modelName() const = 0;
    virtual std::string bandLines() const = 0;
    virtual std::string versionText() const = 0;

    // Edition and installation facts read when the window loads.
    virtual std::string editionWord() const = 0;
    virtual bool factoryTestMode() const = 0;

    // Interface font; storing it also writes the configuration file.
    virtual std::string softFont() const = 0;
    virtual void storeSoftFont(const std::string& name) = 0;

    // Interface language: index 1..6 and its file; choosing an index switches the files
    // the language texts come from (nothing is stored: each start chooses again).
    virtual int languageIndex() const = 0;
    virtual std::string languageFile() const = 0;
    virtual void chooseLanguage(int index) = 0;
    virtual std::filesystem::path helpFolder() const = 0;

    // Serial port: the configured device path ("" = none); a new choice holds for the run
    // and, when store is true, is written to the configuration file.
    virtual PortEnumerator& ports() = 0;
    virtual std::string comPort() const = 0;
    virtual void setComPort(const std::string& path, bool store) = 0;

    // Closing: unsaved changes, the save prompt text (read without fallback), the save
    // command (false when nothing was saved), and the shut-down duties of the program
    // (port closed, Setting.ini written), run after the window stored its position.
    virtual bool isDataChanged() const = 0;
    virtual std::string savePrompt() const = 0;
    virtual bool saveData() = 0;
    // The shut-down of the program, which runs unloadWindows (the main window's own part)
    // after the port is closed.
    virtual void shutDown(const std::function<void()>& unloadWindows) = 0;
};

}  // namespace vesparin::ui
