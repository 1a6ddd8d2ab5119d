/*
 * Builds the position zone window, with the position shown on two tabs: degrees with minutes, and
 * decimal degrees. The fields take their models from rules, and the hemisphere lists of both tabs
 * share the same two models. A tab switch by the user goes to changeTab() through the binder,
 * while showFromRules() sets the tab from the rules with signals blocked.
 */
#include "ui/editors/position_zone_editor_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabWidget>

#include "ui/common/form_language.h"

namespace vesparin::ui {

FrmXZoneBars::FrmXZoneBars(windows::PositionZoneEditor& rules, QWidget* parent)
    : RecordEditorDialog(rules, parent), rules_(rules) {
    setObjectName(QStringLiteral("Frm_X_ZONE_BARS"));
    setHelpForm("FrmPositionZone");
    // A control with its label on a form: the label's language text left of it.
    const auto place = [this](QFormLayout* form, QWidget* control, const char* objectName, int label) {
        control->setObjectName(QString::fromLatin1(objectName));
        auto* caption = new QLabel(LangText(label), this);
        form->addRow(caption, control);
        return caption;
    };
    const auto list = [&](QFormLayout* form, const char* objectName, windows::ChoiceModel& model, int label) {
        auto* combo = new QComboBox(this);
        // place() names the control, adds its row and returns the label, which is bound along with
        // the list.
        binder().bind(combo, model, place(form, combo, objectName, label));
    };
    const auto box = [&](QFormLayout* form, const char* objectName, windows::TextFieldModel& model, int label) {
        auto* edit = new QLineEdit(this);
        binder().bind(edit, model, place(form, edit, objectName, label));
    };

    addChoiceField("ComboBox1_0", 22000, rules.onOff);
    addChoiceField("ComboBox1_1", 22001, rules.zone);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("SSTab1"));
    auto* minutesPage = new QWidget(tabs_);
    auto* minutes = new QFormLayout(minutesPage);
    list(minutes, "ComboBox1_9", rules.latitudeDegrees, 22002);
    box(minutes, "TextBox1_7", rules.latitudeMinutes, 22003);
    list(minutes, "ComboBox1_10", rules.latitudeHemisphere, 22005);
    list(minutes, "ComboBox1_11", rules.longitudeDegrees, 22006);
    box(minutes, "TextBox1_8", rules.longitudeMinutes, 22007);
    list(minutes, "ComboBox1_12", rules.longitudeHemisphere, 22009);
    auto* decimalPage = new QWidget(tabs_);
    auto* decimal = new QFormLayout(decimalPage);
    box(decimal, "TextBox1_1", rules.latitudeDecimal, 22002);
    // Bound to the same model as ComboBox1_10 on the other tab, so either list sets the one
    // hemisphere.
    list(decimal, "ComboBox1_5", rules.latitudeHemisphere, 22005);
    box(decimal, "TextBox1_0", rules.longitudeDecimal, 22006);
    list(decimal, "ComboBox1_4", rules.longitudeHemisphere, 22009);
    tabs_->addTab(minutesPage, QStringLiteral("ddd.mm.mm"));
    tabs_->addTab(decimalPage, QStringLiteral("ddd.ddddd"));
    fields()->addRow(tabs_);
    // Connected only after the pages are added: the first page added to an empty tab widget
    // becomes current and signals currentChanged, which would call changeTab(0) while the window
    // is still being built.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) {
        binder().act([this, tab] { windows::ShowRefusal(windows::StoreResult::Refused(rules_.changeTab(tab))); });
    });

    addTextField("txtText1_6", 22010, rules.number);
    start();
}

void FrmXZoneBars::showFromRules() {
    {
        // Without the block, setting the index would signal currentChanged and run changeTab() as
        // if the user had switched. The block ends before the base class shows the fields.
        const QSignalBlocker block(tabs_);
        tabs_->setCurrentIndex(rules_.tab);
    }
    RecordEditorDialog::showFromRules();
}

}  // namespace vesparin::ui
