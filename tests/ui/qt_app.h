#pragma once
// One QApplication for the widget tests, with its settings kept in a temporary folder.
#include <QApplication>

namespace vesparin::test {

// Creates the application on first use; the settings store is a fresh temporary folder.
QApplication& EnsureQtApp();

}  // namespace vesparin::test
