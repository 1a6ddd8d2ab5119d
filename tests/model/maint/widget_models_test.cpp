/*
 * Checks the list and combo box models without any real widgets. List rows are numbered from 1,
 * and current 0 means that no row is current; combo entries are numbered from 0, and position -1
 * means that the combo is empty. Moving or removing list rows must carry the current row along,
 * and the combo lookups must end on a sensible entry when the wanted one is missing or must be
 * avoided.
 */
#include <gtest/gtest.h>

#include "model/maint/widgets/combo_model.h"
#include "model/maint/widgets/list_view_model.h"

namespace vesparin {
namespace {

ListViewModel membersOf(std::initializer_list<std::u16string_view> names) {
    ListViewModel lv;
    int n = 0;
    for (auto name : names) {
        ++n;
        // A single digit is built here, so a list can have at most nine names.
        const std::u16string number(1, static_cast<char16_t>(u'0' + n));
        const int32_t row = lv.add(u"N" + number, number);
        lv.item(row).setColumn(1, name);
        lv.item(row).setColumn(2, u"000" + number);
    }
    return lv;
}

std::u16string names(const ListViewModel& lv) {
    std::u16string out;
    for (const auto& item : lv.items) out += item.column(1);
    return out;
}

TEST(ListViewModel, MoveUpDownSwapsNeighboursAndKeepsCurrentItem) {
    ListViewModel lv = membersOf({u"a", u"b", u"c"});
    lv.current = 3;
    // Row 3 swaps with row 2, and the current row follows its item from 3 to 2.
    MoveListItemUp(lv, 3, 3);
    EXPECT_EQ(names(lv), u"acb");
    EXPECT_EQ(lv.current, 2);
    MoveListItemDown(lv, 3, 1);
    EXPECT_EQ(names(lv), u"cab");
}

TEST(ListViewModel, RemovingTheCurrentItemSelectsNextOrFirst) {
    ListViewModel lv = membersOf({u"a", u"b", u"c"});
    lv.current = 2;
    RemoveSelectedListItem(lv);
    EXPECT_EQ(names(lv), u"ac");
    // The number stays 2, but it now means "c", which moved up into the gap.
    EXPECT_EQ(lv.current, 2);
    RemoveSelectedListItem(lv);  // the last of two: the first becomes current
    EXPECT_EQ(names(lv), u"a");
    EXPECT_EQ(lv.current, 1);
    RemoveSelectedListItem(lv);  // the only one: nothing is left to select
    EXPECT_EQ(lv.current, 0);
}

TEST(ListViewModel, TaggingStopsAtTheCapacity) {
    ListViewModel lv = membersOf({u"a", u"b", u"c"});
    for (auto& item : lv.items) item.selected = true;
    // With 249 of 250 places taken only one row fits, so just the first selected row is tagged.
    EXPECT_EQ(TagSelectedListItems(lv, 249, 250), 1);
    EXPECT_EQ(lv.item(1).tag, u"In");
    EXPECT_TRUE(lv.item(2).tag.empty());
    EXPECT_EQ(TagSelectedListItems(lv, 250, 250), 0);
}

TEST(ListViewModel, MultiMoveTakesOnlyWhatFitsAndMovesTheCurrentItem) {
    ListViewModel source = membersOf({u"a", u"b", u"c", u"d"});
    ListViewModel members = membersOf({u"x"});
    source.item(2).selected = source.item(3).selected = source.item(4).selected = true;
    source.current = 2;
    // The limit is 3 and one member is there already, so "b" and "c" move while "d" stays,
    // although it is selected too.
    MoveSelectedListItems(source, members, true, 3);  // room for two
    EXPECT_EQ(names(members), u"xbc");
    EXPECT_EQ(names(source), u"ad");
    // The current row "b" has left, so the current row passes to "d".
    EXPECT_EQ(source.item(source.current).column(1), u"d");
}

TEST(ListViewModel, SingleMoveTakesTheCurrentItem) {
    ListViewModel source = membersOf({u"a", u"b"});
    ListViewModel destination;
    source.current = 2;
    // Without the multi flag the current row moves whatever is selected, and the limit of 0 does
    // not stop it. The row keeps its key.
    MoveSelectedListItems(source, destination, false, 0);
    EXPECT_EQ(names(destination), u"b");
    EXPECT_EQ(destination.item(1).key, u"N2");
    EXPECT_EQ(names(source), u"a");
}

ComboModel comboOf(std::initializer_list<ComboEntry> entries) {
    ComboModel c;
    for (const auto& e : entries) c.add(e.text, e.data);
    return c;
}

TEST(ComboModel, RestoreAvoidsTheOtherChoosersEntry) {
    ComboModel c = comboOf({{u"a", 1}, {u"b", 2}, {u"c", 3}});
    // The second argument is the wanted entry, the third the one to avoid.
    RestoreComboSel(c, {u"b", 2}, {u"b", 2});
    EXPECT_EQ(c.position, 0);  // wanted equals avoided: the first entry that differs
    RestoreComboSel(c, {u"c", 3}, {u"a", 1});
    EXPECT_EQ(c.position, 2);
    RestoreComboSel(c, {u"zz", 9}, {u"a", 1});
    // The wanted entry is missing, so the first one that differs from "a" is taken.
    EXPECT_EQ(c.position, 1);
    ComboModel one = comboOf({{u"a", 1}});
    RestoreComboSel(one, {u"zz", 9}, {u"a", 1});
    // The only entry is the avoided one, and it is still chosen rather than leaving nothing
    // selected.
    EXPECT_EQ(one.position, 0);
    ComboModel empty;
    RestoreComboSel(empty, {u"a", 1}, {});
    EXPECT_EQ(empty.position, -1);
}

TEST(ComboModel, FindsAndFallbacks) {
    ComboModel c = comboOf({{u"a", 1}, {u"b", 2}});
    EXPECT_EQ(FindComboText(c, u"b", u"", u""), u"b");
    EXPECT_EQ(FindComboText(c, u"b", u"", u"b"), u"a");
    // The default is returned although the combo has no such entry. Without a default, the first
    // entry is used.
    EXPECT_EQ(FindComboText(c, u"q", u"dflt", u""), u"dflt");
    EXPECT_EQ(FindComboText(c, u"q", u"", u""), u"a");
    EXPECT_EQ(FindComboText(ComboModel{}, u"q", u"d", u""), u"");
    EXPECT_EQ(GetComboItem(c, 7), u"a");
    EXPECT_EQ(GetComboItem(ComboModel{}, 0), u"");
    EXPECT_EQ(GetComboTextDef(-1, c, 1), u"b");
    EXPECT_EQ(FindComboIndex(c, u"b", -5), 1);
    // A missing text falls back to entry 0, while an empty text returns the given default.
    EXPECT_EQ(FindComboIndex(c, u"q", -5), 0);
    EXPECT_EQ(FindComboIndex(c, u"", -5), -5);
    SetComboByData(c, 2);
    EXPECT_EQ(GetComboData(c, -1), 2);
    SetComboByTextData(c, u"a", 2);
    // Text and data name different entries here, and the text wins.
    EXPECT_EQ(c.position, 0);
    EXPECT_EQ(GetComboSel(ComboModel{}).Data, -1);
}

TEST(ComboModel, FillFromListViewUsesNameAndNumber) {
    ListViewModel lv = membersOf({u"a", u"b"});
    ComboModel c;
    FillComboFromListView(lv, c, {u"b", 2}, {});
    ASSERT_EQ(c.count(), 2);
    EXPECT_EQ(c.entries[1].data, 2);
    EXPECT_EQ(c.position, 1);
}

}  // namespace
}  // namespace vesparin
