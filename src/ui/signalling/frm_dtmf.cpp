/*
 * Builds the DTMF dialog and the small special-call picker that opens from it. Both bind their
 * controls to models in a rules object and leave the storing to that object's ok(). The picker's
 * rules are made from the main dialog's rules, so it works on the dialog that is open and not on a
 * separate load of the data.
 */
#include "ui/signalling/frm_dtmf.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "model/dataset.h"
#include "ui/common/form_language.h"
#include "ui/help/help_tree.h"
#include "ui/signalling/signalling_widgets.h"
#include "ui/help/dialog_help_strip.h"

namespace vesparin::ui {
namespace {

constexpr const char* kHelpTopic = "FrmDTMFSetting";

// Returns the array by value; constData() on it stays valid just for the call it is passed to,
// which is enough because the row helpers copy the name.
QByteArray indexed(const char* base, int i) { return QStringLiteral("%1_%2").arg(QLatin1String(base)).arg(i).toLatin1(); }

// Setting lists by their index, with their labels (section "OTHER").
struct SettingRow {
    // Both the position in rules_.lists and the suffix of the control's name: {5, 1604} makes
    // ComboBox1_5, bound to lists[5].
    int index;
    int label;
};
// Rows appear in this order. The indexes have gaps, and lists such as 3, 4 and 13 get no row here.
constexpr SettingRow kSettings[] = {{2, 1741},  {5, 1604},  {6, 1605},  {7, 1606},  {8, 1607},
                                    {9, 1608},  {10, 1609}, {11, 1610}, {12, 1611}, {14, 1615}};

}  // namespace

FrmDTMF::FrmDTMF(windows::DtmfDialog& rules, QWidget* parent) : EditorDialog(parent), rules_(rules) {
    setObjectName(QStringLiteral("FrmDTMF"));
    SetDialogHelpForm(this, kHelpTopic);
    setWindowTitle(QStringLiteral("DTMF"));
    ModelBinder& b = binder();

    auto* codeFrame = new QGroupBox(LangText(1602), this);
    codeFrame->setObjectName(QStringLiteral("Frame1"));
    auto* codeColumns = new QHBoxLayout(codeFrame);
    QFormLayout* column = nullptr;
    for (int i = 0; i < windows::kDtmfCodeBoxes; ++i) {
        // Starts a new column at every tenth box: 0 to 9 fill the first, 10 to 19 the second. As 0
        // also passes the test, column is set before its first use.
        if (i % 10 == 0) {
            auto* holder = new QWidget(codeFrame);
            column = new QFormLayout(holder);
            codeColumns->addWidget(holder);
        }
        // Boxes 0 to 15 are labelled M1 to M16. Boxes 16, 17 and 18 have labels of their own, and
        // any later box takes 60093.
        const QString label = i < 16 ? QStringLiteral("M%1").arg(i + 1)
                                     : OptionLangText(i == 16 ? 60302 : i == 17 ? 60303 : i == 18 ? 60069 : 60093);
        AddTextRow(column, b, label, indexed("TextBox1", i).constData(), rules_.codes[static_cast<size_t>(i)]);
    }
    auto* hint = new QLabel(LangText(1603), this);
    hint->setObjectName(QStringLiteral("Label2"));

    auto* settingsHolder = new QWidget(this);
    auto* settings = new QFormLayout(settingsHolder);
    AddTextRow(settings, b, LangText(3002), "Text3", rules_.ownId);
    for (const SettingRow& row : kSettings)
        AddChoiceRow(settings, b, LangText(row.label), indexed("ComboBox1", row.index).constData(),
                     rules_.lists[static_cast<size_t>(row.index)]);
    settings->addRow(AddCheck(settingsHolder, b, LangText(1612), "CheckBox1_0", rules_.options[0]));
    settings->addRow(AddCheck(settingsHolder, b, LangText(1614), "CheckBox1_1", rules_.options[1]));

    QHBoxLayout* buttons = OkCancelRow(this, [this] { return rules_.ok(); });
    // The row begins with a stretch, so position 0 puts this button at the far left, away from OK
    // and Cancel.
    buttons->insertWidget(0, addButton("CommandSpecial", LangText(3003), [this] { openSpecial(); }));

    auto* centre = new QHBoxLayout;
    centre->addWidget(codeFrame, 1);
    centre->addWidget(settingsHolder);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(centre, 1);
    layout->addWidget(hint);
    layout->addLayout(buttons);
    b.refresh();
}

// Does nothing when the rules do not allow a special call. Otherwise the picker runs modally, and
// its rules live on this stack frame until it has closed.
void FrmDTMF::openSpecial() {
    if (!rules_.specialAllowed()) return;
    windows::DtmfSpecial special(rules_);
    FrmDTMFSpecial picker(special, this);
    picker.exec();
}

// Keeps no member for its rules: the OK handler captures the reference, so the caller's object
// must outlive the picker. Since ok() gives no result, OK closes the picker each time.
FrmDTMFSpecial::FrmDTMFSpecial(windows::DtmfSpecial& rules, QWidget* parent) : EditorDialog(parent) {
    setObjectName(QStringLiteral("FrmDTMFSpecial"));
    setWindowTitle(QStringLiteral("DTMF Special Call"));
    auto* kindHolder = new QWidget(this);
    auto* kind = new QFormLayout(kindHolder);
    AddChoiceRow(kind, binder(), OptionLangText(60064), "Combo1_0", rules.kind);
    auto* numberFrame = new QFrame(this);
    numberFrame->setObjectName(QStringLiteral("Frame1"));
    auto* number = new QFormLayout(numberFrame);
    AddTextRow(number, binder(), OptionLangText(60076), "Text1", rules.number);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kindHolder);
    layout->addWidget(numberFrame);
    layout->addLayout(OkCancelRow(this, [&rules] {
        rules.ok();
        return windows::StoreResult::Stored();
    }));
    binder().refresh();
}

// Loads before building, because the constructor ends by filling the controls from the rules.
void OpenDtmfDialog(QWidget* parent) {
    windows::DtmfDialog rules(workingCopy());
    rules.load();
    FrmDTMF dialog(rules, parent);
    dialog.exec();
}

}  // namespace vesparin::ui
