// The member-list, roaming-channel and position-zone editors opened from their grids by a
// double click: members move and are stored on OK; Cancel leaves the data as it was.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include <cstring>

#include "../commands/commands_fixture.h"
#include "model/dataset.h"
#include "model/identity/model_identity.h"
#include "model/maint/lists/list_state.h"
#include "platform/lang_text.h"
#include "ui/commands/grid_commands.h"
#include "ui/main/list_grid_model.h"
#include "ui/main/list_grid_view.h"

namespace vesparin::test {
namespace {

// Copies the raw bytes of a whole record or table, so a comparison covers every field without
// naming them. This holds only for trivially copyable types whose data lies inside the object, not
// behind pointers.
template <class Record>
std::vector<unsigned char> bytesOf(const Record& r) {
    std::vector<unsigned char> out(sizeof r);
    std::memcpy(out.data(), &r, sizeof r);
    return out;
}

// A missing control is reported by name, but the null pointer is still returned, because gtest's
// fatal checks cannot be used in a function that returns a value.
template <class W>
W* child(QDialog* dialog, const char* name) {
    W* w = dialog->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// Clicking a disabled button does nothing in Qt and is not reported here, so a wrongly disabled
// button shows only in the checks that follow.
void click(QDialog* dialog, const char* name) {
    if (auto* b = child<QPushButton>(dialog, name)) b->click();
}

// Selects the available rows (0-based) as a user's click and Ctrl+click would.
void selectAvailable(QDialog* dialog, std::initializer_list<int> rows) {
    auto* view = child<QTreeWidget>(dialog, "ListView1_0");
    // setSelected adds to the selection, so rows left from an earlier step would otherwise be
    // moved as well.
    view->clearSelection();
    for (int r : rows) view->topLevelItem(r)->setSelected(true);
}

// Makes the row current, not merely selected; the order and remove buttons are then expected to
// act on it.
void selectMember(QDialog* dialog, int row) {
    child<QTreeWidget>(dialog, "ListView1_1")->setCurrentItem(child<QTreeWidget>(dialog, "ListView1_1")->topLevelItem(row));
}

// Column 1 holds the name for channel members. The group list test reads column 0 instead, where
// its names are.
QStringList memberTexts(QDialog* dialog, int column = 1) {
    QStringList out;
    auto* view = child<QTreeWidget>(dialog, "ListView1_1");
    for (int r = 0; r < view->topLevelItemCount(); ++r) out << view->topLevelItem(r)->text(column);
    return out;
}

class MemberListEditorsTest : public CommandsFixture {
protected:
    // Channels 0 to 4 are named Ch1 to Ch5, so a stored index is always one less than the number
    // in the name.
    MemberListEditorsTest() {
        DataSet& d = workingCopy();
        for (int c = 0; c < 5; ++c) {
            d.Channels[static_cast<size_t>(c)].Valid = 1;
            d.Channels[static_cast<size_t>(c)].Name.assignWithNul(utf8ToUtf16("Ch" + std::to_string(c + 1)));
        }
    }
    // Double-clicks grid row of the list; inDialog runs on the editor and closes it.
    void openFromGrid(int listType, int row, std::function<void(QDialog*)> inDialog) {
        // The grid is shown before its current row is set, and row counts from 1 as in the window
        // titles. The double click then acts on that current row.
        window->ShowGrid(listType);
        ui::ListGridView* view = window->grid(listType);
        view->setCurrentIndex(view->gridModel()->index(row - 1, 0));
        bool ran = false;
        onNextDialog([&](QDialog* dialog) {
            ran = true;
            inDialog(dialog);
            // A callback that fails to close the editor would keep the double click from
            // returning, so the editor is closed for it.
            if (dialog->isVisible()) dialog->reject();
        });
        commands->grids().MSHFlexGrid1_DblClick(listType);
        EXPECT_TRUE(ran);
    }
};

TEST_F(MemberListEditorsTest, ZoneMembersMoveInOrderAndAreStoredOnOk) {
    openFromGrid(kListZones, 3, [](QDialog* dialog) {
        EXPECT_TRUE(dialog->windowTitle().endsWith(QStringLiteral("---3")));
        // Both lists head their columns as the channel grid does.
        for (const char* name : {"ListView1_0", "ListView1_1"}) {
            QTreeWidgetItem* header = child<QTreeWidget>(dialog, name)->headerItem();
            EXPECT_EQ(header->text(0).toStdString(), GetLangText(10000, "OTHER"));
            EXPECT_EQ(header->text(1).toStdString(), GetLangText(10008, "OTHER"));
        }
        // Rows are given as 3, 1 but arrive as Ch2, Ch4: members are added in list order, not in
        // the order of selection.
        selectAvailable(dialog, {3, 1});
        click(dialog, "CommandIn");
        EXPECT_EQ(memberTexts(dialog), (QStringList{"Ch2", "Ch4"}));
        selectMember(dialog, 1);
        click(dialog, "Command_Order_2");  // Up
        EXPECT_EQ(memberTexts(dialog), (QStringList{"Ch4", "Ch2"}));
        // The combo box offers the members only, so its count follows the two that were moved.
        EXPECT_EQ(child<QComboBox>(dialog, "ComboBox1_1")->count(), 2);
        click(dialog, "CommandOK");
        EXPECT_FALSE(dialog->isVisible());
    });
    const ZoneData& zone = workingCopy().Zones[2];
    EXPECT_EQ(zone.Valid, 1);
    ASSERT_EQ(zone.CHs, 2);
    // Indexes count from 0 and keep the order after the move up: Ch4 is stored as 3, then Ch2 as
    // 1.
    EXPECT_EQ(zone.CH_Index[0], 3);
    EXPECT_EQ(zone.CH_Index[1], 1);
    // With two members to choose from, the two current channels must not be the same.
    EXPECT_NE(zone.CurWorkCH, zone.CurWorkCH_Sub);
}

TEST_F(MemberListEditorsTest, CancelLeavesEveryEditedListAsItWas) {
    DataSet& d = workingCopy();
    d.Zones[0].Valid = 1, d.Zones[0].CHs = 3;
    d.Zones[0].CH_Index.fill(-1);
    // Opening and cancelling must not tidy stored data: the repeated channel 1 has to be there
    // afterwards, byte for byte.
    d.Zones[0].CH_Index[0] = 1, d.Zones[0].CH_Index[1] = 1, d.Zones[0].CH_Index[2] = 2;  // a repeat
    d.Zones[0].ZoneName.assignWithNul(u"Repeat");
    struct Case {
        ListType list;
        // A function and not a stored copy, because the same table is read twice, before the
        // editor opens and after it closes.
        std::function<std::vector<unsigned char>()> bytes;
    };
    const Case cases[] = {
        {kListZones, [&] { return bytesOf(d.Zones); }},
        {kListScanLists, [&] { return bytesOf(d.ScanLists); }},
        {kListRoamZones, [&] { return bytesOf(d.RoamZones); }},
        {kListGroupLists, [&] { return bytesOf(d.GroupLists); }},
        {kListRoamChannels, [&] { return bytesOf(d.RoamChannels); }},
        {kListZoneBars, [&] { return bytesOf(d.ZoneBars); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        const auto before = c.bytes();
        openFromGrid(c.list, 1, [](QDialog* dialog) {
            // Uses findChild directly because child() would report a failure for an editor without
            // this list. An empty list is skipped too, as it has no item to select.
            if (auto* view = dialog->findChild<QTreeWidget*>(QStringLiteral("ListView1_0"));
                view && view->topLevelItemCount() > 0) {
                view->topLevelItem(0)->setSelected(true);
                click(dialog, "CommandIn");
            }
            for (auto* box : dialog->findChildren<QLineEdit*>()) box->setText(QStringLiteral("12"));
            click(dialog, "CommandCancel");
        });
        EXPECT_EQ(c.bytes(), before);
    }
}

TEST_F(MemberListEditorsTest, ScanListAndRoamingZoneStoreTheirMembers) {
    DataSet& d = workingCopy();
    // Only these three roaming channels are made valid, which is why the roaming zone editor below
    // must offer exactly three rows.
    for (int k = 0; k < 3; ++k) {
        d.RoamChannels[static_cast<size_t>(k)].Valid = 1;
        d.RoamChannels[static_cast<size_t>(k)].WCName.assign(utf8ToUtf16("R" + std::to_string(k + 1)));
    }
    openFromGrid(kListScanLists, 2, [](QDialog* dialog) {
        selectAvailable(dialog, {0, 4});
        click(dialog, "CommandIn");
        EXPECT_EQ(child<QComboBox>(dialog, "ComboBox1_2")->count(), 2 + 2);  // none, selected, members
        // Sorting by name leaves Ch1 before Ch5, so the second stored index is 4, the channel of
        // available row 4.
        click(dialog, "Command_Order_1");  // by name
        click(dialog, "CommandOK");
    });
    EXPECT_EQ(d.ScanLists[1].Valid, 1);
    EXPECT_EQ(d.ScanLists[1].CHs, 2);
    EXPECT_EQ(d.ScanLists[1].CH_Index[1], 4);

    openFromGrid(kListRoamZones, 5, [](QDialog* dialog) {
        ASSERT_EQ(child<QTreeWidget>(dialog, "ListView1_0")->topLevelItemCount(), 3);
        selectAvailable(dialog, {0, 1, 2});
        click(dialog, "CommandIn");
        // All three are added and then R1 is taken out. R2 moves up to first place, so the first
        // stored index is 1 and the count is 2.
        selectMember(dialog, 0);
        click(dialog, "CommandOut");
        EXPECT_EQ(memberTexts(dialog), (QStringList{"R2", "R3"}));
        click(dialog, "CommandOK");
    });
    EXPECT_EQ(d.RoamZones[4].Valid, 1);
    EXPECT_EQ(d.RoamZones[4].RomaCH_Count, 2);
    EXPECT_EQ(d.RoamZones[4].RomaCH_Index[0], 1);
}

TEST_F(MemberListEditorsTest, GroupListKeepsTwoContactsWithOneIdApart) {
    DataSet& d = workingCopy();
    // Both contacts carry ID 777 and differ only by name and position, so an editor that
    // identified them by ID would merge them or store the wrong one.
    for (int k = 0; k < 2; ++k) {
        ContactData& c = d.Contacts[static_cast<size_t>(k)];
        c.Valid = 1, c.Call_Type = 1, c.Code = 777;
        c.Name.assignWithNul(k == 0 ? u"Ops" : u"Ops two");
    }
    openFromGrid(kListGroupLists, 4, [](QDialog* dialog) {
        EXPECT_EQ(child<QTreeWidget>(dialog, "ListView1_0")->topLevelItemCount(), 2);
        selectAvailable(dialog, {1});
        click(dialog, "CommandIn");
        EXPECT_EQ(memberTexts(dialog, 0), (QStringList{"Ops two"}));
        click(dialog, "CommandOK");
    });
    EXPECT_EQ(d.GroupLists[3].Valid, 1);
    EXPECT_EQ(d.GroupLists[3].G_Count, 1);
    // The stored value is the contact's index, 1 for Ops two, and not its ID 777, which could not
    // tell the two apart.
    EXPECT_EQ(d.GroupLists[3].ContactID[0], 1);
}

TEST_F(MemberListEditorsTest, RoamingChannelAndPositionZoneStoreWhatWasTyped) {
    DataSet& d = workingCopy();
    // Taken from the model's own lower receive limit instead of a fixed frequency, so the value
    // follows whichever model is active.
    const double rx = ModelIdentity().RxLow[0] + 1.0;
    openFromGrid(kListRoamChannels, 5, [&](QDialog* dialog) {
        child<QLineEdit>(dialog, "TextBox1_0")->setText(QString::number(rx, 'f', 5));
        // setText does not emit textEdited, the signal Qt sends for typing, so it is emitted by
        // hand to pass the text on as user input.
        child<QLineEdit>(dialog, "TextBox1_0")->textEdited(QString::number(rx, 'f', 5));
        child<QLineEdit>(dialog, "TextBox1_1")->textEdited(QString::number(rx + 0.5, 'f', 5));
        click(dialog, "CommandOK");
        EXPECT_FALSE(dialog->isVisible());
    });
    EXPECT_EQ(d.RoamChannels[4].Valid, 1);
    // The frequency passed through text with five decimals, so it is compared with a tolerance and
    // not for equality.
    EXPECT_NEAR(d.RoamChannels[4].RX_Freq, rx, 1e-6);

    openFromGrid(kListZoneBars, 2, [](QDialog* dialog) {
        child<QTabWidget>(dialog, "SSTab1")->setCurrentIndex(1);
        child<QLineEdit>(dialog, "TextBox1_1")->textEdited(QStringLiteral("47.5"));
        // Going back to the first tab shows the decimal value as degrees and minutes: 47.5 gives
        // 47 degrees and 0.5 * 60 = 30.00 minutes.
        child<QTabWidget>(dialog, "SSTab1")->setCurrentIndex(0);
        EXPECT_EQ(child<QComboBox>(dialog, "ComboBox1_9")->currentText(), QStringLiteral("47"));
        EXPECT_EQ(child<QLineEdit>(dialog, "TextBox1_7")->text(), QStringLiteral("30.00"));
        click(dialog, "CommandOK");
    });
    // The stored record holds the split form, whole degrees and whole minutes in separate fields,
    // although the value was typed as one decimal number.
    EXPECT_EQ(d.ZoneBars[1].ZB_LatiDegree, 47);
    EXPECT_EQ(d.ZoneBars[1].ZB_LatiMinInt, 30);
}

}  // namespace
}  // namespace vesparin::test
