#pragma once
// The program's start-up as the user interface runs it: the core's start-up sequence with
// the hooks the user interface and the subsystems present provide, and the Qt services the
// core calls (message boxes, the progress window, the event loop, the window position store).
namespace vesparin::ui {

// Message boxes, progress window, event loop and settings store; call once the
// QApplication exists. Removed again when the returned guard goes.
class QtServicesGuard {
public:
    QtServicesGuard();
    ~QtServicesGuard();
    QtServicesGuard(const QtServicesGuard&) = delete;
    QtServicesGuard& operator=(const QtServicesGuard&) = delete;
};

// The start-up sequence; quick help is loaded for the language it chooses.
void StartProgram();

}  // namespace vesparin::ui
