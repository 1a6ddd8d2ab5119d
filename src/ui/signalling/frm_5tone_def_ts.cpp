/*
 * Lays out sixteen tone boxes labelled 0 to F, binds each to its entry in the rules and fills
 * them; OK hands over to the rules and closes.
 */
#include "ui/signalling/frm_5tone_def_ts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/common/form_language.h"
#include "ui/signalling/signalling_widgets.h"

namespace vesparin::ui {

Frm5ToneDefTS::Frm5ToneDefTS(windows::UserToneStandard& rules, QWidget* parent) : EditorDialog(parent) {
    setObjectName(QStringLiteral("Frm5ToneDefTS"));
    setWindowTitle(LangText(3103));
    auto* boxes = new QGridLayout;
    for (int i = 0; i < 16; ++i) {
        auto* label = new QLabel(QString::number(i, 16).toUpper(), this);
        label->setObjectName(QStringLiteral("Label1_%1").arg(i));
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("Text1_%1").arg(i));
        // Two blocks of eight rows, filled downwards: i = 10, labelled A, lands in row 2 with its
        // label in column 2 and its box in column 3.
        boxes->addWidget(label, i % 8, (i / 8) * 2, Qt::AlignRight);
        boxes->addWidget(box, i % 8, (i / 8) * 2 + 1);
        binder().bind(box, rules.tones[static_cast<size_t>(i)], label);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    // rules.ok() reports no failure, so the answer is a fixed Stored() and OK closes the dialog.
    layout->addLayout(OkCancelRow(this, [&rules] {
        rules.ok();
        return windows::StoreResult::Stored();
    }));
    binder().refresh();
}

}  // namespace vesparin::ui
