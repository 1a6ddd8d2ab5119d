#pragma once
// Driving the signalling dialogs as a user does, by their controls' object names.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <cstring>
#include <vector>

#include "../commands/commands_fixture.h"
#include "app/app_config.h"
#include "model/dataset.h"
#include "ui/signalling/signalling_registration.h"

namespace vesparin::test {

template <class W>
W* child(QWidget* dialog, const char* name) {
    W* w = dialog->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// Enters the box (so its focus and leave rules run) and types the text.
inline void type(QWidget* dialog, const char* box, const QString& text) {
    auto* edit = child<QLineEdit>(dialog, box);
    dialog->activateWindow();
    edit->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    edit->setText(text);
    emit edit->textEdited(text);
}

inline void click(QWidget* dialog, const char* button) { child<QPushButton>(dialog, button)->click(); }

// Cell (row, col) of a code table, rows counted from 1 as the grid numbers them.
inline QModelIndex cell(QWidget* dialog, const char* grid, int row, int col) {
    return child<QTableView>(dialog, grid)->model()->index(row - 1, col);
}

// The working copy's settings header and 2-tone decode entries as stored.
inline std::vector<uint8_t> signallingBytes() {
    DataSet& d = workingCopy();
    std::vector<uint8_t> bytes(sizeof(SettingsHeader) + sizeof(d.TwoToneDecodes));
    std::memcpy(bytes.data(), &d.Header, sizeof(SettingsHeader));
    std::memcpy(bytes.data() + sizeof(SettingsHeader), d.TwoToneDecodes.data(), sizeof(d.TwoToneDecodes));
    return bytes;
}

// The main window with the signalling items of the menu shown, as a default Setting.ini has it.
class SignallingWindowTest : public CommandsFixture {
protected:
    SignallingWindowTest() { registerWithFlags({1, 1, 1, 1}); }
    ~SignallingWindowTest() override { AppConfig().ViewMenuFlags = saved_; }
    void registerWithFlags(const ViewMenuFlagsData& flags) {
        AppConfig().ViewMenuFlags = flags;
        ui::RegisterSignallingWindows(*window);
    }

private:
    ViewMenuFlagsData saved_ = AppConfig().ViewMenuFlags;
};

}  // namespace vesparin::test
