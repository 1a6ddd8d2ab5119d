// Every window the program opens fits a 1024x700 and a 1280x800 screen in every shipped language: the whole
// window, title bar included, is on the screen, its buttons lie inside it, and no label,
// check box, list or column header is narrower than its text, and no box is narrower than its
// value: a line edit than its text, a list than its current item (and its drop-down list than
// its longest item), a spin box than its widest value. No window scrolls sideways or cuts a
// column of a table; on the larger screen nothing scrolls at all. Every page of a window's
// tabs is checked. The windows open over three kinds of data: new data (every name in use at
// its full length, the channels at the widest frequency), and a used radio's data whose first
// entries of every named list carry sixteen of the widest letters, or full-length Chinese
// names. The windows are opened as a user opens them: from the menus, from the category tree
// and from the grids; the few that only open from inside another window are built directly.
// Without a font that draws the language's texts the test fails: it would measure boxes.
// With VESPARIN_SCREENSHOT_DIR set, each window is saved there as
// "<language>-<screen width>-<name>.png".
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QSpinBox>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "commands/commands_fixture.h"
#include "every_window.h"
#include "font_coverage.h"
#include "shipped_language.h"
#include "model/app_options.h"
#include "model/dataset.h"
#include "platform/lang_text.h"
#include "ui/common/form_language.h"
#include "ui/help/help_tree.h"

namespace vesparin::test {
namespace {

constexpr int kTitleBarHeight = 32;  // the window manager's frame above the window
constexpr double kWidestFrequency = 438.5;  // MHz: all of its digits shown, "438.50000"

// Every name in use at its full length, so the lists that offer them hold their longest items.
template <class Records, class Name>
void lengthenNames(Records& records, Name name) {
    constexpr std::u16string_view kLetters = u"ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (auto& record : records)
        if (!(record.*name).empty()) (record.*name).assign(kLetters.substr(0, (record.*name).width));
}

void lengthenEveryName(DataSet& data) {
    lengthenNames(data.Channels, &CHData::Name);
    lengthenNames(data.RadioIds, &PersonData::Name);
    lengthenNames(data.Zones, &ZoneData::ZoneName);
    lengthenNames(data.ScanLists, &ScanData::Name);
    lengthenNames(data.CallBook, &CBData::CBName);
    lengthenNames(data.Contacts, &ContactData::Name);
    lengthenNames(data.GroupLists, &GCallData::G_Name);
    lengthenNames(data.RoamChannels, &WanderCHData::WCName);
    lengthenNames(data.RoamZones, &RomaZoneData::Name);
}

// The names a used radio's lists hold: the first entries of every named list in use, each
// named name(bytes), where bytes is what the radio holds of that list's names.
constexpr int kUsedEntries = 32;

template <class Records, class Name, class Naming>
void nameFirstEntries(Records& records, Name name, int bytes, const Naming& naming) {
    for (int i = 0; i < kUsedEntries; ++i) {
        auto& record = records[static_cast<size_t>(i)];
        if (i > 0) {
            record = records[0];
            if constexpr (requires { record.ID; }) record.ID = static_cast<decltype(record.ID)>(i + 1);
        }
        record.Valid = 1;
        (record.*name).assign(naming(bytes));
    }
}

template <class Naming>
void fillListsAsAUsedRadio(DataSet& data, const Naming& naming) {
    data.GroupLists[0].G_Count = 1;  // the channel's group list offers only lists with members
    data.GroupLists[0].ContactID[0] = 0;
    nameFirstEntries(data.Channels, &CHData::Name, 16, naming);
    nameFirstEntries(data.RadioIds, &PersonData::Name, 26, naming);
    nameFirstEntries(data.Zones, &ZoneData::ZoneName, 16, naming);
    nameFirstEntries(data.ScanLists, &ScanData::Name, 16, naming);
    nameFirstEntries(data.Contacts, &ContactData::Name, 16, naming);
    nameFirstEntries(data.GroupLists, &GCallData::G_Name, 16, naming);
    nameFirstEntries(data.RoamChannels, &WanderCHData::WCName, 16, naming);
    nameFirstEntries(data.RoamZones, &RomaZoneData::Name, 16, naming);
    for (int i = 0; i < kUsedEntries; ++i) {
        data.RadioIds[static_cast<size_t>(i)].Code = 1000 + i;  // the codes of a radio's IDs differ
        data.Contacts[static_cast<size_t>(i)].Code = 2000 + i;
        CHData& channel = data.Channels[static_cast<size_t>(i)];
        channel.ScanList = 0;  // every channel uses a list of each kind, so its lists show those names
        channel.GroupID = 1;
        channel.CurRoamZone = 1;
    }
}

// Sixteen of the widest letters, whatever the list's length in the radio.
std::u16string widestLetters(int) { return std::u16string(16, u'W'); }

// Two bytes a character in the radio's Chinese code page: as many as the list's names hold.
std::u16string chineseName(int bytes) {
    constexpr std::u16string_view kChinese = u"\u4e2d\u7ee7\u9891\u9053\u533a\u57df\u626b\u63cf\u5217\u8868\u8054\u7cfb\u4eba\u7ec4\u547c\u53eb";
    return std::u16string(kChinese.substr(0, static_cast<size_t>(bytes / 2)));
}

// The data the windows open over.
enum class Names { New, WidestLetters, Chinese };

std::string namesSuffix(Names names) {
    const char* suffixes[] = {"", "_WidestLetterNames", "_ChineseNames"};
    return suffixes[static_cast<int>(names)];
}

void prepareData(DataSet& data, Names names) {
    for (CHData& channel : data.Channels) channel.RX_Fre = kWidestFrequency;
    switch (names) {
        case Names::New: lengthenEveryName(data); break;
        case Names::WidestLetters: fillListsAsAUsedRadio(data, widestLetters); break;
        case Names::Chinese: fillListsAsAUsedRadio(data, chineseName); break;
    }
}

// Width a caption needs: without its access-key marks.
int textWidth(const QWidget& w, const QString& text) {
    int widest = 0;
    for (const QString& line : ui::ToolTipText(text).split('\n'))
        widest = std::max(widest, w.fontMetrics().horizontalAdvance(line));
    return widest;
}

bool insideScrollArea(const QWidget* w, const QWidget* top) {
    for (const QWidget* p = w->parentWidget(); p && p != top; p = p->parentWidget())
        if (qobject_cast<const QScrollArea*>(p)) return true;
    return false;
}

// The width a line edit shows text in: inside its frame, text margins and Qt's own margin.
int lineEditRoom(const QLineEdit& box) {
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    const QRect contents = box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
    constexpr int kLineEditMargin = 2;  // each side, as QLineEdit draws
    return contents.marginsRemoved(box.textMargins()).width() - 2 * kLineEditMargin;
}

// The width a drop-down list shows its current item in.
int comboRoom(const QComboBox& combo) {
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    option.frame = combo.hasFrame();
    return combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo).width();
}

QString widestItem(const QComboBox& combo) {
    QString widest;
    for (int i = 0; i < combo.count(); ++i)
        if (combo.fontMetrics().horizontalAdvance(combo.itemText(i)) > combo.fontMetrics().horizontalAdvance(widest))
            widest = combo.itemText(i);
    return widest;
}

QString widestValue(const QAbstractSpinBox& box) {
    QStringList values{box.specialValueText()};
    if (const auto* spin = qobject_cast<const QSpinBox*>(&box)) {
        for (int v : {spin->minimum(), spin->maximum()})
            values << spin->prefix() + spin->locale().toString(v) + spin->suffix();
    } else if (const auto* spin = qobject_cast<const QDoubleSpinBox*>(&box)) {
        for (double v : {spin->minimum(), spin->maximum()})
            values << spin->prefix() + spin->locale().toString(v, 'f', spin->decimals()) + spin->suffix();
    }
    QString widest;
    for (const QString& v : values)
        if (box.fontMetrics().horizontalAdvance(v) > box.fontMetrics().horizontalAdvance(widest)) widest = v;
    return widest;
}

// A list narrower than its longest item drops down at least as wide as the list would be to
// show that item (as Qt sizes a list to its items), so every item shows whole.
bool dropDownShowsEveryItem(QComboBox& combo) {
    combo.showPopup();
    QApplication::processEvents();
    const bool whole = combo.view()->width() >= combo.sizeHint().width();
    combo.hidePopup();
    QApplication::processEvents();
    return whole;
}

// Every text the dialog shows, for the font check.
QString shownTexts(QDialog& dialog) {
    QStringList texts{dialog.windowTitle()};
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&dialog)) continue;
        if (auto* label = qobject_cast<QLabel*>(w)) texts << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(w)) texts << button->text();
        if (auto* box = qobject_cast<QLineEdit*>(w)) texts << box->text();
        if (auto* combo = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
        if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model())
            for (int i = 0; i < view->model()->columnCount(); ++i)
                texts << view->model()->headerData(i, Qt::Horizontal).toString();
    }
    return texts.join(QString());
}

// What does not fit, one line per fault.
std::vector<std::string> fitFaults(QDialog& dialog, const QScreen& screen, bool largeScreen) {
    std::vector<std::string> faults;
    const auto add = [&faults](const QString& what) { faults.push_back(what.toStdString()); };
    if (dialog.screen() != &screen) add("window opened on another screen than its parent's");
    if (dialog.width() > screen.size().width() || dialog.height() + kTitleBarHeight > screen.size().height())
        add(QString("window %1x%2 is larger than the screen").arg(dialog.width()).arg(dialog.height()));
    const QRect inside = dialog.rect();
    for (QAbstractButton* b : dialog.findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(&dialog) || insideScrollArea(b, &dialog) || qobject_cast<QHeaderView*>(b->parentWidget()))
            continue;
        const QRect place(b->mapTo(&dialog, QPoint(0, 0)), b->size());
        if (!inside.contains(place)) add("button outside the window: " + b->text());
        if ((qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) && !b->text().isEmpty() &&
            b->width() < b->sizeHint().width())
            add("check box clipped: " + b->text());
    }
    for (QComboBox* combo : dialog.findChildren<QComboBox*>()) {
        if (!combo->isVisibleTo(&dialog) || combo->count() == 0) continue;
        if (comboRoom(*combo) < combo->fontMetrics().horizontalAdvance(combo->currentText()))
            add("list narrower than its value: " + combo->objectName() + " cuts " + combo->currentText());
        const QString widest = widestItem(*combo);
        if (comboRoom(*combo) < combo->fontMetrics().horizontalAdvance(widest) && !dropDownShowsEveryItem(*combo))
            add("drop-down list narrower than its items: " + combo->objectName() + " cuts " + widest);
    }
    for (QLineEdit* box : dialog.findChildren<QLineEdit*>()) {
        if (!box->isVisibleTo(&dialog) || qobject_cast<QComboBox*>(box->parentWidget()) ||
            qobject_cast<QAbstractSpinBox*>(box->parentWidget()))
            continue;
        if (lineEditRoom(*box) < box->fontMetrics().horizontalAdvance(box->displayText()))
            add("box narrower than its text: " + box->objectName() + " cuts " + box->displayText());
    }
    for (QAbstractSpinBox* spin : dialog.findChildren<QAbstractSpinBox*>()) {
        if (!spin->isVisibleTo(&dialog)) continue;
        const QString widest = widestValue(*spin);
        const QLineEdit* box = spin->findChild<QLineEdit*>();
        if (box && lineEditRoom(*box) < box->fontMetrics().horizontalAdvance(widest))
            add("spin box narrower than its widest value: " + spin->objectName() + " cuts " + widest);
    }
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&dialog) || label->wordWrap() || label->text().isEmpty() ||
            label->textFormat() == Qt::RichText || !label->pixmap().isNull())
            continue;
        if (label->contentsRect().width() < textWidth(*label, label->text()))
            add("label clipped: " + label->objectName() + " " + label->text());
    }
    for (QScrollArea* scroll : dialog.findChildren<QScrollArea*>()) {
        if (!scroll->widget() || !scroll->isVisibleTo(&dialog)) continue;
        if (scroll->horizontalScrollBar()->isVisible()) add("scrolls sideways: " + scroll->widget()->objectName());
        if (largeScreen && scroll->verticalScrollBar()->isVisible())
            add("scrolls down on the larger screen: " + scroll->widget()->objectName());
    }
    for (QAbstractItemView* view : dialog.findChildren<QAbstractItemView*>()) {
        if (!view->isVisibleTo(&dialog) || !view->model()) continue;
        for (QHeaderView* header : view->findChildren<QHeaderView*>()) {
            if (header->isHidden() || header->orientation() != Qt::Horizontal) continue;
            if (header->length() > view->viewport()->width())
                add(QString("columns cut: %1 shows %2 of %3 pixels")
                        .arg(view->objectName())
                        .arg(view->viewport()->width())
                        .arg(header->length()));
            const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            for (int i = 0; i < header->count(); ++i) {
                if (header->isSectionHidden(i) || header->sectionSize(i) == 0) continue;
                const QString text = view->model()->headerData(i, Qt::Horizontal).toString();
                if (header->sectionSize(i) < textWidth(*header, text) + margin) add("column header clipped: " + text);
            }
        }
    }
    return faults;
}

// A language (1..6) on a screen (the small one, or the larger one of common laptops), over
// a kind of data.
using LanguageOnScreen = std::tuple<int, bool, Names>;

std::string languageOnScreenName(const ::testing::TestParamInfo<LanguageOnScreen>& info) {
    return ShippedLanguageName(std::get<0>(info.param)) + (std::get<1>(info.param) ? "_1280x800" : "_1024x700") +
           namesSuffix(std::get<2>(info.param));
}

class DialogScreenFit : public CommandsFixture, public ::testing::WithParamInterface<LanguageOnScreen> {
protected:
    DialogScreenFit() {
        UseShippedLanguage(language());
        // With the quick help on, as the program starts, every dialog has its help strip.
        ui::QuickHelp().setLoaded(
            ui::QuickHelp().LoadHelpTipFile(ui::HelpTipFilePath(services.helpFolder(), LanguageFileForIndex(language()))));
        AppOptions().ExtFlags.fill(1);  // every optional control and node shown
        prepareData(workingCopy(), std::get<2>(GetParam()));
        window->LoadShowTree();
        // The windows open over the main window, and those without a parent where the pointer is.
        const QPoint corner = screen().geometry().topLeft();
        window->move(corner);
        window->resize(1000, 650);
        window->show();
        QCursor::setPos(screen().geometry().center());
    }

    int language() const { return std::get<0>(GetParam()); }
    std::string languageName() const { return ShippedLanguageName(language()); }
    QScreen& screen() const {
        const QSize size = std::get<1>(GetParam()) ? QSize(kLargeTestScreenWidth, kLargeTestScreenHeight)
                                                   : QSize(kTestScreenWidth, kTestScreenHeight);
        for (QScreen* s : QApplication::screens())
            if (s->size() == size) return *s;
        return *QApplication::primaryScreen();
    }

    void SetUp() override {
        ASSERT_EQ(QApplication::primaryScreen()->size(), QSize(kTestScreenWidth, kTestScreenHeight))
            << "the tests' screen is not the small one";
        ASSERT_EQ(QApplication::screens().size(), 2) << "the tests' larger screen is missing";
        ASSERT_EQ(window->screen(), &screen());
    }

    // The dialog as it opens, then each further page of its tabs.
    void check(QDialog& dialog, const std::string& name) {
        checkPage(dialog, name);
        for (QTabWidget* tabs : dialog.findChildren<QTabWidget*>()) {
            if (!tabs->isVisibleTo(&dialog)) continue;
            const int opened = tabs->currentIndex();
            for (int page = 0; page < tabs->count(); ++page) {
                if (page == opened || !tabs->isTabVisible(page)) continue;
                tabs->setCurrentIndex(page);
                checkPage(dialog, name + " page " + std::to_string(page));
            }
            tabs->setCurrentIndex(opened);
        }
    }

    void checkPage(QDialog& dialog, const std::string& name) {
        QApplication::processEvents();
        const QPixmap shown = dialog.grab();  // drawn as a user sees it: the scroll bars settle
        QApplication::processEvents();
        texts_ += shownTexts(dialog);
        for (const std::string& fault : fitFaults(dialog, screen(), std::get<1>(GetParam())))
            ADD_FAILURE() << languageName() << " at " << screen().size().width() << ", " << name << " ("
                          << dialog.windowTitle().toStdString() << "): " << fault;
        if (const char* dir = std::getenv("VESPARIN_SCREENSHOT_DIR"))
            shown.save(QString("%1/%2-%3-%4%5.png")
                           .arg(dir, QString::fromStdString(languageName()))
                           .arg(screen().size().width())
                           .arg(QString::fromStdString(name), QString::fromStdString(namesSuffix(std::get<2>(GetParam())))));
    }

    void TearDown() override {
        ui::QuickHelp().setLoaded(false);
        const QString missing = CharactersNoFontDraws(texts_);
        EXPECT_TRUE(missing.isEmpty()) << languageName() << ": no font on this machine draws "
                                       << missing.left(40).toStdString()
                                       << ", so the sizes above were measured on boxes (scripts/ensure-deps installs a font)";
    }

    QString texts_;
};

TEST_P(DialogScreenFit, EveryWindowFitsTheScreenWithItsTextsWhole) {
    const WindowsOpened opened = ForEveryWindow(*window, *commands, language(),
                                                [this](QDialog& dialog, const std::string& name) { check(dialog, name); });
    EXPECT_GE(opened.fromMenus, 15);
    EXPECT_GE(opened.fromGrids, 14);
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, DialogScreenFit, ::testing::Combine(::testing::Range(1, 7), ::testing::Bool(),
                                                            ::testing::Values(Names::New, Names::WidestLetters,
                                                                              Names::Chinese)),
                         languageOnScreenName);

}  // namespace
}  // namespace vesparin::test
