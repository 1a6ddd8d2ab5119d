#pragma once
// The rows the export and import windows share: per list type a button captioned with the
// list's name and the box of its file path, in two columns of ten.
#include <array>
#include <functional>
#include <initializer_list>

#include "app/windows/common/text_field_model.h"
#include "listio/port_list.h"

class QGridLayout;
class QHBoxLayout;

namespace vesparin::ui {

class EditorDialog;

QGridLayout* AddListFileRows(EditorDialog& dialog, const char* buttonPrefix,
                             std::array<windows::TextFieldModel, listio::kPortListTypeCount>& boxes,
                             const std::function<void(int)>& choose);

// A button of the window's last row: its run gives true when the window is to close.
struct ListWindowButton {
    const char* objectName;
    int textId;
    std::function<bool()> run;
};

// The last row: the given buttons, then Command_Close.
QHBoxLayout* AddListWindowButtons(EditorDialog& dialog, std::initializer_list<ListWindowButton> buttons, int closeTextId);

}  // namespace vesparin::ui
