/*
 * Builds what the two list windows share: a grid of choose buttons with path boxes bound to text
 * models, and a last row of command buttons. Both functions return a layout without a parent,
 * which the caller has to add to its own.
 */
#include "ui/listio/list_file_rows.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "ui/common/editor_dialog.h"
#include "ui/common/form_language.h"

namespace vesparin::ui {
namespace {

constexpr int kRowsPerColumn = 10;

}  // namespace

QGridLayout* AddListFileRows(EditorDialog& dialog, const char* buttonPrefix,
                             std::array<windows::TextFieldModel, listio::kPortListTypeCount>& boxes,
                             const std::function<void(int)>& choose) {
    auto* grid = new QGridLayout;
    for (int i = 0; i < listio::kPortListTypeCount; ++i) {
        const QString index = QString::number(i);
        auto* button = dialog.addButton((buttonPrefix + index).toUtf8().constData(),
                                        LangText(listio::kTextListCaptionBase + i), [choose, i] { choose(i); });
        auto* box = new QLineEdit(&dialog);
        box->setObjectName("TextBox1_" + index);
        box->setMinimumWidth(260);
        dialog.binder().bind(box, boxes[static_cast<size_t>(i)]);
        // Fills downwards, with two grid columns per block. For i = 13 the row is 3 and the column
        // 2, so the button stands in column 2 and its box in column 3.
        const int row = i % kRowsPerColumn, column = (i / kRowsPerColumn) * 2;
        grid->addWidget(button, row, column);
        grid->addWidget(box, row, column + 1);
    }
    return grid;
}

QHBoxLayout* AddListWindowButtons(EditorDialog& dialog, std::initializer_list<ListWindowButton> buttons, int closeTextId) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    // Each run is copied into its click handler, since the caller's list is gone by the time of a
    // click.
    for (const ListWindowButton& b : buttons)
        row->addWidget(dialog.addButton(b.objectName, LangText(b.textId), [&dialog, run = b.run] {
            if (run()) dialog.accept();
        }));
    row->addWidget(dialog.addButton("Command_Close", LangText(closeTextId), [&dialog] { dialog.reject(); }));
    return row;
}

}  // namespace vesparin::ui
