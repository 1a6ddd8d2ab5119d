#pragma once
// One QApplication for the widget tests, with its settings kept in a temporary folder.
// On the offscreen platform its primary screen is kTestScreenWidth x kTestScreenHeight; a
// second, larger screen (kLargeTestScreen) lies far to its right, for the tests that open
// windows on a common laptop screen as well. Its dialogs are fitted to their content and
// title as the program's are (InstallDialogFit).
#include <QApplication>

namespace vesparin::test {

inline constexpr int kTestScreenWidth = 1024;
inline constexpr int kTestScreenHeight = 700;
inline constexpr int kLargeTestScreenLeft = 4000;
inline constexpr int kLargeTestScreenWidth = 1280;
inline constexpr int kLargeTestScreenHeight = 800;

// Creates the application on first use; the settings store is a fresh temporary folder.
QApplication& EnsureQtApp();

}  // namespace vesparin::test
