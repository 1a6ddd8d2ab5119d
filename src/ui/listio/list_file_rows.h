#pragma once
// The rows the export and import windows share: per list type a button captioned with the
// list's name and the box of its file path, in two columns of ten.
#include <array>
#include <functional>

#include "app/windows/common/text_field_model.h"
#include "listio/port_list.h"

class QGridLayout;

namespace vesparin::ui {

class EditorDialog;

QGridLayout* AddListFileRows(EditorDialog& dialog, const char* buttonPrefix,
                             std::array<windows::TextFieldModel, listio::kPortListTypeCount>& boxes,
                             const std::function<void(int)>& choose);

}  // namespace vesparin::ui
