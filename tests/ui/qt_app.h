#pragma once
// One QApplication for the widget tests, with its settings kept in a temporary folder.
// On the offscreen platform its one screen is kTestScreenWidth x kTestScreenHeight. Its
// dialogs are fitted to their content and title as the program's are (InstallDialogFit).
#include <QApplication>

namespace vesparin::test {

inline constexpr int kTestScreenWidth = 1024;
inline constexpr int kTestScreenHeight = 700;

// Creates the application on first use; the settings store is a fresh temporary folder.
QApplication& EnsureQtApp();

}  // namespace vesparin::test
