// The quick help while a dialog is open: every dialog with a topic shows it in its own help
// strip (the main window's pane lies behind it), and entering a control shows that control's
// own topic there, never the caption template or the window's topic. The windows are opened as
// a user opens them: from the menus, the category tree and the grids.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTimer>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "commands/commands_fixture.h"
#include "every_window.h"
#include "model/app_options.h"
#include "model/dataset.h"
#include "shipped_language.h"
#include "ui/commands/grid_commands.h"
#include "ui/common/form_language.h"
#include "ui/common/help_tags.h"
#include "ui/help/dialog_help_strip.h"
#include "ui/help/help_tree.h"
#include "ui/main/list_grid_view.h"

namespace vesparin::test {
namespace {

// The endings of the caption templates the topics were once built from.
bool isTemplateText(const QString& text) {
    return text.endsWith(": choose a value from the list.") ||
           text.endsWith("a value the radio cannot take is refused when you leave the box.") ||
           text.endsWith(": tick the box to switch it on.") || text.endsWith(": the settings of this page.");
}

QString withoutAccessKey(QString text) { return text.remove('&'); }

// The caption a user reads for the control: a check box's own text, else the label beside it.
QString captionOf(QWidget* control) {
    if (auto* box = qobject_cast<QCheckBox*>(control)) return withoutAccessKey(box->text());
    QWidget* parent = control->parentWidget();
    for (QWidget* p = control; p && p != control->window(); p = p->parentWidget()) {
        parent = p->parentWidget();
        if (!parent || !parent->layout()) continue;
        if (auto* form = qobject_cast<QFormLayout*>(parent->layout()))
            if (auto* label = qobject_cast<QLabel*>(form->labelForField(p))) return withoutAccessKey(label->text());
        if (auto* grid = qobject_cast<QGridLayout*>(parent->layout())) {
            const int at = grid->indexOf(p);
            if (at < 0) continue;
            int row = 0, col = 0, rows = 0, cols = 0;
            grid->getItemPosition(at, &row, &col, &rows, &cols);
            if (col == 0) continue;
            if (auto* item = grid->itemAtPosition(row, col - 1))
                if (auto* label = qobject_cast<QLabel*>(item->widget())) return withoutAccessKey(label->text());
        }
    }
    return {};
}

class DialogHelp : public CommandsFixture {
protected:
    DialogHelp() {
        UseShippedLanguage(1);
        AppOptions().ExtFlags.fill(1);
        ui::QuickHelp().setLoaded(ui::QuickHelp().LoadHelpTipFile(ui::HelpTipFilePath(services.helpFolder(), "english.ini")));
        window->LoadShowTree();
        window->show();
        QApplication::processEvents();  // the main window's activation shows its own topic
    }

    struct Faults {
        std::vector<std::string> lines;
        void add(const std::string& where, const QString& what) { lines.push_back(where + ": " + what.toStdString()); }
    };

    // Focuses every tagged control of the dialog and checks what its strip shows.
    // captionsInTopics: each topic names the caption shown beside its control.
    void checkDialog(QDialog& dialog, const std::string& name, bool captionsInTopics, Faults& faults) {
        QApplication::processEvents();
        QPlainTextEdit* strip = ui::DialogHelpStrip(&dialog);
        if (!strip) return faults.add(name, "no help strip");
        if (!strip->isVisibleTo(&dialog)) faults.add(name, "the help strip is hidden");
        if (strip->width() > dialog.width()) faults.add(name, "the help strip is wider than the window");
        if (strip->toPlainText().isEmpty()) faults.add(name, "the strip shows no topic");
        const int node = ui::QuickHelp().HelpCurNode;
        if (node <= 0) return faults.add(name, "the window has no topic of its own");
        const QString windowTopic = QString::fromStdString(ui::QuickHelp().nodes()[static_cast<size_t>(node)].NodeText);
        QList<QTabWidget*> tabs = dialog.findChildren<QTabWidget*>();
        if (tabs.isEmpty()) return checkControls(dialog, *strip, windowTopic, name, captionsInTopics, faults);
        for (int page = 0; page < tabs.first()->count(); ++page) {
            tabs.first()->setCurrentIndex(page);
            QApplication::processEvents();
            checkControls(dialog, *strip, windowTopic, name, captionsInTopics, faults);
        }
    }

    // Every control with a help key that the user can reach on the visible page.
    static void checkControls(QDialog& dialog, QPlainTextEdit& strip, const QString& windowTopic,
                              const std::string& name, bool captionsInTopics, Faults& faults) {
        for (QWidget* control : dialog.findChildren<QWidget*>()) {
            const bool input = qobject_cast<QComboBox*>(control) || qobject_cast<QLineEdit*>(control) ||
                               qobject_cast<QCheckBox*>(control) || qobject_cast<QAbstractItemView*>(control);
            if (!input || !ui::HelpOnFocus::isTagged(control) || control->focusPolicy() == Qt::NoFocus || !control->isVisibleTo(&dialog) ||
                !control->isEnabled() || qobject_cast<QComboBox*>(control->parentWidget()))
                continue;
            strip.setPlainText(QString());
            QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
            QApplication::sendEvent(control, &in);
            const QString topic = strip.toPlainText();
            const std::string where = name + " " + control->objectName().toStdString();
            if (topic.isEmpty()) faults.add(where, "no topic of its own");
            else if (isTemplateText(topic)) faults.add(where, "template topic: " + topic);
            else if (topic == windowTopic) faults.add(where, "shows the window's topic");
            else if (captionsInTopics) {
                const QString caption = captionOf(control).trimmed();
                if (!caption.isEmpty() && !topic.contains(caption, Qt::CaseInsensitive))
                    faults.add(where, "topic does not name \"" + caption + "\": " + topic);
            }
        }
    }

    // Runs open(); the modal dialog that comes up is checked and closed.
    bool checkOpened(const std::string& name, bool captionsInTopics, Faults& faults, const std::function<void()>& open) {
        auto seen = std::make_shared<bool>(false);
        QTimer::singleShot(0, window.get(), [this, seen, name, captionsInTopics, &faults] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            *seen = true;
            checkDialog(*dialog, name, captionsInTopics, faults);
            dialog->reject();
        });
        open();
        QApplication::processEvents();
        return *seen;
    }

    bool openEditor(ListType type, Faults& faults, bool captionsInTopics) {
        window->ShowGrid(type);
        ui::ListGridView* view = window->grid(type);
        view->setCurrentIndex(view->gridModel()->index(0, 1));
        return checkOpened("list " + std::to_string(type), captionsInTopics, faults,
                           [this, type] { commands->grids().MSHFlexGrid1_DblClick(type); });
    }

    static void report(const Faults& faults) {
        for (const std::string& f : faults.lines) ADD_FAILURE() << f;
    }
};

TEST_F(DialogHelp, EveryControlOfTheChannelEditorShowsItsOwnTopicInTheWindow) {
    Faults faults;
    // An analog and a digital channel: the busy-lock list is "TX Permit" on the digital one.
    for (int16_t type : {0, 1}) {
        workingCopy().Channels[0].Type = type;
        ASSERT_TRUE(openEditor(kListChannels, faults, true));
    }
    report(faults);
}

TEST_F(DialogHelp, TheSettingsAlarmAndRadioIdWindowsShowTheTopicOfTheFocusedControl) {
    Faults faults;
    EXPECT_TRUE(checkOpened("alarm", true, faults, [this] { window->action("MnuViewAlert")->trigger(); }));
    EXPECT_TRUE(checkOpened("general settings", false, faults, [this] { window->action("MnuViewSetMode")->trigger(); }));
    EXPECT_TRUE(openEditor(kListRadioIds, faults, true));
    EXPECT_TRUE(openEditor(kListZones, faults, false));
    EXPECT_TRUE(openEditor(kListScanLists, faults, false));
    report(faults);
}

// Every other window a user opens from the menus, the tree and the grids: the strip is there
// and each control with a help key shows a topic of its own. The windows counted are those of
// the enabled menu items (the signalling items are off with the default view flags), of the
// tree's nodes 20 to 31 but Radio Information (it asks the radio, which this window has not),
// and the editors of lists 4 to 20 but the call records and the legacy list, which have none.
TEST_F(DialogHelp, EveryWindowShowsTheTopicOfItsFocusedControl) {
    constexpr int kMenuWindows = 5;
    constexpr int kTreeWindows = 10;
    constexpr int kListEditors = 15;
    Faults faults;
    int seen = 0;
    const char* menuWindows[] = {"MnuModelInfo", "MnuSetCom",  "MnuToolIn",   "MnuToolOut",  "MnuToolMode",
                                 "MnuViewDTMF",  "MnuView2Tone", "MnuView5Tone"};
    for (const char* name : menuWindows) {
        QAction* action = window->action(name);
        if (!action || !action->isEnabled()) continue;
        seen += checkOpened(name, false, faults, [action] { action->trigger(); });
    }
    for (int node = 20; node <= 31; ++node) {
        const QString key = QString("N%1").arg(node);
        if (!window->treeItem(key)) continue;
        seen += checkOpened(key.toStdString(), false, faults, [this, key] { window->tvTreeView_NodeClick(key); });
    }
    for (ListType type = 4; type <= 20; ++type)
        if (type != 14 && window->grid(type)) seen += openEditor(type, faults, false);
    EXPECT_EQ(seen, kMenuWindows + kTreeWindows + kListEditors);
    report(faults);
}

// The topic's lead label, the captions before its first colon ("A / B: ..."), one by one.
std::vector<QString> leadLabels(const QString& topic) {
    const qsizetype colon = std::min(topic.indexOf(':') < 0 ? topic.size() : topic.indexOf(':'),
                                     topic.indexOf(QChar(0xFF1A)) < 0 ? topic.size() : topic.indexOf(QChar(0xFF1A)));
    std::vector<QString> labels;
    for (const QString& part : topic.left(colon).split(QStringLiteral(" / "))) labels.push_back(part.trimmed());
    return labels;
}

// The caption beside the control in any form of the dialog, however deep its layout lies.
QString labelOf(QWidget* control, QDialog& dialog) {
    for (QFormLayout* form : dialog.findChildren<QFormLayout*>())
        if (auto* label = qobject_cast<QLabel*>(form->labelForField(control))) return withoutAccessKey(label->text()).trimmed();
    return captionOf(control).trimmed();
}

// Every window in every language, every control Tab reaches, buttons too: the strip shows the
// control's own topic or, for a control without one, the window's; never the topic of the
// control before, never a caption template, and whole, without the scroll bar. A topic's lead
// label names no caption of a control with another topic.
class DialogHelpEveryControl : public DialogHelp, public ::testing::WithParamInterface<int> {
protected:
    DialogHelpEveryControl() {
        UseShippedLanguage(GetParam());
        ui::QuickHelp().setLoaded(ui::QuickHelp().LoadHelpTipFile(
            ui::HelpTipFilePath(services.helpFolder(), ShippedLanguageName(GetParam()) + ".ini")));
        window->Form_ReLoad();
    }

    static bool isTabStop(QWidget* w, QDialog& dialog) {
        if ((w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus || w->focusProxy()) return false;
        if (!w->isVisibleTo(&dialog) || !w->isEnabled() || w->window() != &dialog) return false;
        for (QWidget* p = w->parentWidget(); p && p != &dialog; p = p->parentWidget())
            if (qobject_cast<QComboBox*>(p) || qobject_cast<QAbstractSpinBox*>(p)) return false;
        return true;
    }

    void checkEveryControl(QDialog& dialog, const std::string& name, Faults& faults) {
        QPlainTextEdit* strip = ui::DialogHelpStrip(&dialog);
        const int node = ui::QuickHelp().HelpCurNode;
        if (!strip || !strip->isVisibleTo(&dialog) || node <= 0) return;  // the other tests report these
        QApplication::setActiveWindow(&dialog);
        const QString windowTopic = QString::fromStdString(ui::QuickHelp().nodes()[static_cast<size_t>(node)].NodeText);
        std::set<QString> topics;
        for (std::string_view t : ui::QuickHelp().TopicTextsFrom(node))
            topics.insert(QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())));
        // Which topic keys each caption of the window stands beside, hidden controls included.
        std::map<QString, std::set<QString>> keysOfCaption;
        for (QWidget* w : dialog.findChildren<QWidget*>())
            if (const QString key = w->property("helpKey").toString(); !key.isEmpty())
                if (const QString caption = labelOf(w, dialog); !caption.isEmpty()) keysOfCaption[caption].insert(key);

        QList<QTabWidget*> tabs = dialog.findChildren<QTabWidget*>();
        const int pages = tabs.isEmpty() ? 1 : static_cast<int>(tabs.first()->count());
        for (int page = 0; page < pages; ++page) {
            if (!tabs.isEmpty()) tabs.first()->setCurrentIndex(page);
            QApplication::processEvents();
            for (QWidget* control : dialog.findChildren<QWidget*>()) {
                if (!isTabStop(control, dialog)) continue;
                const std::string where = name + " " + control->objectName().toStdString() + " (" +
                                          control->metaObject()->className() + ")";
                if (control->hasFocus()) control->clearFocus();
                strip->setPlainText(QStringLiteral("(the control before)"));
                control->setFocus(Qt::TabFocusReason);
                QApplication::processEvents();
                const QString topic = strip->toPlainText();
                const QString key = control->property("helpKey").toString();
                // A tagged control that shows nothing is quiet by its window's rule (the channel
                // editor's lists once the contact picker was opened in this run) or lacks its
                // topic, which the tests above report.
                const bool nothingShown = topic == QStringLiteral("(the control before)");
                if (nothingShown && !key.isEmpty()) continue;
                if (nothingShown) faults.add(where, "shows the topic of the control before");
                else if (!topics.count(topic)) faults.add(where, "shows a topic not of this window: " + topic);
                else if (isTemplateText(topic)) faults.add(where, "template topic: " + topic);
                else if (key.isEmpty() && !qobject_cast<QTabBar*>(control) && topic != windowTopic)
                    faults.add(where, "has no topic of its own but shows " + topic);
                if (strip->verticalScrollBar()->maximum() > 0) faults.add(where, "the topic is cut: " + topic);
                // Lead labels in English, where each caption text stands for its own control;
                // the Chinese files give the APRS tone and repeater-delay captions other texts.
                const QString caption = labelOf(control, dialog);
                if (GetParam() != 1) continue;
                for (const QString& label : leadLabels(topic)) {
                    const auto other = keysOfCaption.find(label);
                    if (key.isEmpty() || label == caption || other == keysOfCaption.end() || other->second.count(key)) continue;
                    faults.add(where, "topic names the caption of another control, \"" + label + "\": " + topic);
                }
            }
        }
    }
};

TEST_P(DialogHelpEveryControl, ShowsItsOwnTopicOrTheWindowsWhole) {
    Faults faults;
    const WindowsOpened opened = ForEveryWindow(*window, *commands, GetParam(), [&](QDialog& dialog, const std::string& name) {
        checkEveryControl(dialog, name, faults);
    });
    EXPECT_GE(opened.total(), 40);
    report(faults);
}

// The digital channel's boxes, which an analog channel disables (Message Confirmation).
TEST_P(DialogHelpEveryControl, OfTheChannelEditorOnEveryChannelType) {
    Faults faults;
    for (int16_t type : {0, 1, 2, 3}) {
        workingCopy().Channels[0].Type = type;
        const bool seen = OpenGridEditor(*window, *commands, kListChannels, "channel type " + std::to_string(type),
                                         [&](QDialog& dialog, const std::string& name) {
                                             checkEveryControl(dialog, name, faults);
                                         });
        EXPECT_TRUE(seen) << type;
    }
    report(faults);
}

INSTANTIATE_TEST_SUITE_P(Languages, DialogHelpEveryControl, ::testing::Range(1, 7), LanguageParamName);

// One topic serves the digital contacts and the contact database: it names every optional
// field the database shows, and says that the digital contacts show them only where Extended
// Functions switch them on (there they are hidden here).
TEST_F(DialogHelp, TheContactTopicSaysWhichContactsShowTheOptionalFields) {
    for (int field = 0; field < 5; ++field) AppOptions().ExtFlags[static_cast<size_t>(field)] = 0;
    const int optionalFieldTexts[] = {20512, 20513, 20514, 20515, 20516};
    const QString extendedFunctions = ui::LangText(29300);
    for (ListType type : {kListContacts, kListContactDb}) {
        window->ShowGrid(type);
        ui::ListGridView* view = window->grid(type);
        ASSERT_TRUE(view) << type;
        view->setCurrentIndex(view->gridModel()->index(0, 1));
        bool seen = false;
        QTimer::singleShot(0, window.get(), [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            seen = true;
            QPlainTextEdit* strip = ui::DialogHelpStrip(dialog);
            ASSERT_TRUE(strip);
            const QString topic = QString::fromStdString(
                ui::QuickHelp().nodes()[static_cast<size_t>(std::max(0, ui::QuickHelp().HelpCurNode))].NodeText);
            EXPECT_TRUE(topic.contains(extendedFunctions)) << topic.toStdString();
            for (int text : optionalFieldTexts) {
                const QString caption = ui::LangText(text);
                EXPECT_TRUE(topic.contains(caption, Qt::CaseInsensitive)) << caption.toStdString() << ": " << topic.toStdString();
            }
            dialog->reject();
        });
        commands->grids().MSHFlexGrid1_DblClick(type);
        QApplication::processEvents();
        EXPECT_TRUE(seen) << type;
    }
}

}  // namespace
}  // namespace vesparin::test
