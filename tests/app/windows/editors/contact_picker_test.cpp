/*
 * Fills a contact picker from a data set and checks the list it builds, the order of that list,
 * and the grid of cells laid over it. A test first writes contacts into the shared data, then
 * calls load(), which rebuilds the entries and places the mark; selectCell() moves the mark and
 * pick() reads the entry under it. Changes to the contacts show up after the next load(), so each
 * change here is followed by one. The sort is also run alone, against a plain exchange sort.
 */
#include "app/windows/editors/contact_picker.h"

#include <gtest/gtest.h>

#include <vector>

#include "channel_editor_fixture.h"
#include "model/maint/lookups/list_lookups.h"

namespace vesparin::windows::test {
namespace {

class ContactPickerTest : public ChannelEditorTest {
protected:
    std::vector<std::u16string> names() const {
        std::vector<std::u16string> out;
        for (const auto& e : picker.entries()) out.push_back(e.name);
        return out;
    }
    std::vector<int32_t> contacts() const {
        std::vector<int32_t> out;
        for (const auto& e : picker.entries()) out.push_back(e.contact);
        return out;
    }
    ContactPicker picker;
};

// Names compare by UTF-16 code unit, so capitals come before small letters: A is 0x41, C is 0x43
// and b is 0x62, which puts bob last. Zed is left out because its Valid is 0.
TEST_F(ContactPickerTest, ListsUsedNamedContactsByCodeUnitOrder) {
    contact(0, u"bob", 0, 11);
    contact(1, u"Alice", 0, 12);
    contact(2, u"", 0, 13).Name.assign(u"   ");  // a field of blanks: not listed
    contact(3, u"Carl", 1, 14);
    contact(4, u"Zed", 0, 15).Valid = 0;
    picker.load(*data, false, kNoContact);
    EXPECT_EQ(names(), (std::vector<std::u16string>{u"Alice", u"Carl", u"bob"}));
    EXPECT_EQ(contacts(), (std::vector<int32_t>{1, 3, 0}));
    EXPECT_EQ(picker.entries()[1].callTypeText, GetCallTypeText(1));
    EXPECT_EQ(picker.markedCell(), -1);
    EXPECT_EQ(picker.currentCell(), 0);

    // With the second argument true an extra entry leads the list and shifts the contacts by one
    // cell: bob, contact 0, moves from cell 2 to cell 3. The last argument is a contact index, not
    // a cell.
    picker.load(*data, true, 0);
    EXPECT_EQ(names(), (std::vector<std::u16string>{text(kTextNoContact), u"Alice", u"Carl", u"bob"}));
    EXPECT_EQ(picker.currentCell(), 3);
}

// An exchange sort is not stable, and the resulting order of equal names is part of what is kept.
// For B0 B1 A2 the first pass swaps B0 with A2, giving A2 B1 B0, so the two Bs end up reversed. A
// stable sort would give 2, 0, 1 and fail.
TEST_F(ContactPickerTest, EqualNamesKeepTheOrderOfTheExchangeSort) {
    struct Case {
        std::vector<std::u16string> names;
        std::vector<int32_t> order;  // contact indexes after the sort
    };
    const Case cases[] = {
        {{u"B", u"B", u"A"}, {2, 1, 0}},
        {{u"B", u"A", u"B"}, {1, 0, 2}},
        {{u"C", u"B", u"B", u"A", u"C"}, {3, 2, 1, 0, 4}},
        {{u"A", u"A", u"A"}, {0, 1, 2}},
    };
    for (const Case& k : cases) {
        std::vector<ContactPickerEntry> entries;
        for (size_t i = 0; i < k.names.size(); ++i) entries.push_back({static_cast<int32_t>(i), k.names[i], 0, {}});
        // The sort as it always was: for each place, every later entry with a smaller name
        // is swapped in.
        std::vector<ContactPickerEntry> expected = entries;
        for (size_t i = 0; i + 1 < expected.size(); ++i)
            for (size_t l = i + 1; l < expected.size(); ++l)
                if (expected[i].name > expected[l].name) std::swap(expected[i], expected[l]);
        SortContactEntries(entries, 0);
        std::vector<int32_t> order, exchanged;
        for (const auto& e : entries) order.push_back(e.contact);
        for (const auto& e : expected) exchanged.push_back(e.contact);
        EXPECT_EQ(order, k.order);
        EXPECT_EQ(order, exchanged);
    }
}

// The grid has six columns, so a cell's number is row * 6 + column and seven entries need two
// rows. The marked cell shows name(ID)(call type) and the others the bare name, so moving the mark
// changes two texts.
TEST_F(ContactPickerTest, GridMarksOneCellInLongFormAndPicksOnlyEntries) {
    for (int i = 0; i < 7; ++i) contact(i, std::u16string(1, static_cast<char16_t>(u'A' + i)), 0, 100 + i);
    contact(3, u"Depot", 1, 1234);
    picker.load(*data, false, 3);
    EXPECT_EQ(picker.rows(), 2);
    // A B C Depot E F / G
    ASSERT_EQ(picker.currentCell(), 3);
    EXPECT_EQ(picker.cellText(0, 3), u"Depot(1234)(" + GetCallTypeText(1) + u")");
    EXPECT_EQ(picker.cellText(1, 0), u"G");
    EXPECT_EQ(picker.cellText(1, 1), u"");

    picker.selectCell(0, 4);
    EXPECT_EQ(picker.cellText(0, 3), u"Depot");
    EXPECT_EQ(picker.cellText(0, 4), u"E(104)(" + GetCallTypeText(0) + u")");
    picker.selectCell(1, 3);  // an empty cell takes no mark and picks nothing
    EXPECT_EQ(picker.markedCell(), -1);
    EXPECT_EQ(picker.cellText(0, 4), u"E");
    EXPECT_FALSE(picker.pick());

    // Cell 6 holds the last entry, G, which is contact 6 with ID 100 + 6.
    picker.selectCell(1, 0);
    const auto picked = picker.pick();
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->contact, 6);
    EXPECT_EQ(picked->id, 106);

    // Six entries fill exactly one row; none leave one empty row.
    data->Contacts[6].Valid = 0;
    // Contact 99 is not among the entries, so nothing is marked.
    picker.load(*data, false, 99);
    EXPECT_EQ(picker.rows(), 1);
    EXPECT_EQ(picker.markedCell(), -1);
    for (auto& c : data->Contacts) c.Valid = 0;
    picker.load(*data, false, 0);
    EXPECT_EQ(picker.rows(), 1);
    EXPECT_FALSE(picker.pick());
}

TEST_F(ContactPickerTest, TheNoneEntryIsPickedAsNoContact) {
    contact(0, u"A", 0, 1);
    picker.load(*data, true, 0);
    // load() put the mark on contact 0, now in cell 1 behind the extra entry, so the mark has to
    // be moved to cell 0 before picking.
    picker.selectCell(0, 0);
    const auto picked = picker.pick();
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->contact, kNoContact);
    EXPECT_EQ(picked->name, text(kTextNoContact));
    EXPECT_EQ(picked->id, -1);
    EXPECT_TRUE(picked->callTypeText.empty());
}

}  // namespace
}  // namespace vesparin::windows::test
