/*
 * Builds the 2-tone dialog around a rules object that decides what each user action does; the
 * widgets hold no rules of their own. The constructor binds each control to a model inside the
 * rules and hooks the two cell tables to run(), which performs an action through the binder and
 * then refreshes both tables. The opening function loads the rules from the working copy before
 * the dialog is built, since the dialog shows their contents straight away.
 */
#include "ui/signalling/frm_2tone.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "model/dataset.h"
#include "ui/common/form_language.h"
#include "ui/help/help_tree.h"
#include "ui/signalling/cell_grid_view.h"
#include "ui/signalling/signalling_widgets.h"
#include "ui/help/dialog_help_strip.h"

namespace vesparin::ui {
namespace {

constexpr const char* kHelpTopic = "Frm2ToneSetting";

// The widget starts without a parent; the caller must pass it on to MakeEditorFrame(), which makes
// the frame its owner.
template <class W>
W* named(const char* name) {
    auto* w = new W;
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

}  // namespace

Frm2Tone::Frm2Tone(windows::TwoToneDialog& rules, QWidget* parent) : EditorDialog(parent), rules_(rules) {
    setObjectName(QStringLiteral("Frm2Tone"));
    SetDialogHelpForm(this, kHelpTopic);
    setWindowTitle(OptionLangText(60051));
    ModelBinder& b = binder();
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("SSTab1"));

    // Page 0: encode timing and the encode table.
    auto* encodePage = new QWidget;
    auto* encodeLayout = new QHBoxLayout(encodePage);
    auto* timing = new QFormLayout;
    // Must come before the rows are added: the row helpers take the new control's parent from
    // form->parentWidget(), which finds encodePage only once this layout is nested in the page's
    // layout.
    encodeLayout->addLayout(timing);
    // Labels, control names and rules_.timing run in parallel, so an entry added or moved in one
    // must be matched in the others: i = 4 ties 60307 to ComboBox1_4 and timing[4].
    const int timingLabels[] = {60045, 60046, 60047, 60048, 60307};
    const char* timingNames[] = {"ComboBox1_0", "ComboBox1_1", "ComboBox1_2", "ComboBox1_3", "ComboBox1_4"};
    for (size_t i = 0; i < 5; ++i) AddChoiceRow(timing, b, OptionLangText(timingLabels[i]), timingNames[i], rules_.timing[i]);
    timing->addRow(AddCheck(encodePage, b, OptionLangText(60312), "Check1", rules_.sideTone));
    encode_ = new CellGridView(rules_.encode, encodePage);
    encode_->setObjectName(QStringLiteral("MSHFlexGrid1"));
    encode_->setColumnTwips({500, 1400, 1400, 1400});
    encodeLayout->addWidget(encode_, 1);

    // Page 1: the single decode settings, its tab hidden.
    auto* singlePage = new QWidget;
    auto* single = new QFormLayout(singlePage);
    AddTextRow(single, b, OptionLangText(60054), "Text2_0", rules_.singleTone[0]);
    AddTextRow(single, b, OptionLangText(60055), "Text2_1", rules_.singleTone[1]);
    AddChoiceRow(single, b, OptionLangText(60050), "ComboBox2_0", rules_.singleAnswer);

    // Page 2: the decode table.
    auto* decodePage = new QWidget;
    auto* decodeLayout = new QVBoxLayout(decodePage);
    decode_ = new CellGridView(rules_.decode, decodePage);
    decode_->setObjectName(QStringLiteral("MSHFlexGrid2"));
    decode_->setColumnTwips({500, 1250, 1250, 2200, 1400});
    decodeLayout->addWidget(decode_);

    tabs->addTab(encodePage, OptionLangText(60043));
    tabs->addTab(singlePage, OptionLangText(60044));
    tabs->addTab(decodePage, OptionLangText(60044));
    // Pages count from 0 in the order they were added. A hidden tab keeps its index, and its
    // fields stay bound to the rules.
    tabs->setTabVisible(1, false);

    // The overlay editors.
    auto* toneBox = named<QLineEdit>("Text1");
    auto* nameBox = named<QLineEdit>("Text3");
    b.bind(toneBox, rules_.encodeTone);
    b.bind(nameBox, rules_.encodeName);
    // Columns 1 and 2 share one frame and one box. The second call finds the frame by object name,
    // so this call must run first and the name must stay the same in both.
    encode_->setEditorFrame(1, MakeEditorFrame(this, "Frame_Text1", toneBox), toneBox);
    encode_->setEditorFrame(2, findChild<QFrame*>(QStringLiteral("Frame_Text1")), toneBox);
    encode_->setEditorFrame(3, MakeEditorFrame(this, "Frame_Text3", nameBox), nameBox);
    encode_->onClick = [this](int row, int col) { run([&] { rules_.enterEncodeCell(row, col); }); };
    encode_->onScroll = [this] { run([&] { rules_.encodeScrolled(); }); };
    encode_->onEditorEnter = [this] { run([&] { rules_.encodeEnter(); }); };

    auto* firstBox = named<QLineEdit>("Text2_2");
    auto* secondBox = named<QLineEdit>("Text2_3");
    auto* answerList = named<QComboBox>("ComboBox2_1");
    auto* decodeNameBox = named<QLineEdit>("Text4");
    b.bind(firstBox, rules_.decodeTone[0]);
    b.bind(secondBox, rules_.decodeTone[1]);
    b.bind(answerList, rules_.decodeAnswer);
    b.bind(decodeNameBox, rules_.decodeName);
    decode_->setEditorFrame(1, MakeEditorFrame(this, "Frame_Text2_2", firstBox), firstBox);
    decode_->setEditorFrame(2, MakeEditorFrame(this, "Frame_Text2_3", secondBox), secondBox);
    decode_->setEditorFrame(3, MakeEditorFrame(this, "Frame_Combo2", answerList), answerList);
    decode_->setEditorFrame(4, MakeEditorFrame(this, "Frame_Text4", decodeNameBox), decodeNameBox);
    decode_->enterOpensEditor = true;
    // Here a double click opens a cell and a single click leaves the open editor, while in the
    // encode table a single click already enters the cell.
    decode_->onDoubleClick = [this](int row, int col) { run([&] { rules_.openDecodeCell(row, col); }); };
    decode_->onClick = [this](int, int) { run([&] { rules_.decodeLeft(); }); };
    decode_->onListEditorLeft = [this] { run([&] { rules_.decodeLeft(); }); };
    // Leaving the cell comes first, with its refresh; then the table takes the focus, so the next
    // Enter reaches it and, through enterOpensEditor, acts on its current cell.
    decode_->onEditorEnter = [this] {
        run([&] { rules_.decodeLeft(); });
        decode_->setFocus(Qt::OtherFocusReason);
    };

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs, 1);
    layout->addLayout(OkCancelRow(this, [this] { return rules_.ok(); }));

    // Edits in bound controls reach the models through the binder and not through run(), so the
    // tables are brought up to date from here.
    b.afterUserAction = [this] { showGrids(); };
    b.refresh();
    showGrids();
}

// The handlers' inner lambdas capture row and col by reference, so the action has to finish before
// act() returns. The refresh comes last because an action may open, move or close an editor.
void Frm2Tone::run(const std::function<void()>& action) {
    binder().act(action);
    showGrids();
}

void Frm2Tone::showGrids() {
    encode_->refresh();
    decode_->refresh();
}

// The dialog keeps a reference to rules, so rules is declared first and destroyed last. The result
// of exec() is not needed: storing happens in rules.ok() while the dialog is still open.
void OpenTwoToneDialog(QWidget* parent) {
    windows::TwoToneDialog rules(workingCopy());
    rules.load();
    Frm2Tone dialog(rules, parent);
    dialog.exec();
}

}  // namespace vesparin::ui
