/*
 * Checks the two-sided member picker, with a list's members on one side and the other entries in
 * use on the other. The picker tests load a small list through Picker, call the move or sort
 * methods where needed, and read the sides back as entry indexes. Rows and the current position
 * count from 1 while entry indexes count from 0, so the expected numbers mix both scales. The last
 * two tests need no picker and cover the slot reader and the row keys.
 */
#include "app/windows/common/member_list.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "model/utf16.h"

namespace vesparin::windows {
namespace {

// A picker over entryCount entries named "E<index>"; every entry in use unless listed unused.
struct Picker {
    MemberList list;
    std::vector<int32_t> unused;

    Picker(int32_t capacity, std::vector<int32_t> stored, int32_t entryCount, std::vector<int32_t> unusedEntries = {})
        : list(capacity), unused(std::move(unusedEntries)) {
        // An entry is in use unless its index is in unused. The list asks this for stored members
        // too, so an unused one ends up on neither side.
        list.load(stored, entryCount, [&](int32_t i) { return std::find(unused.begin(), unused.end(), i) == unused.end(); },
                  [](ListViewModel& view, int32_t index) {
                      char digits[16];
                      // Padding to four digits makes text order agree with number order: index 1
                      // gives 0002 and index 9 gives 0010, where plain 2 would sort after 10.
                      std::snprintf(digits, sizeof digits, "%04d", index + 1);
                      const int32_t row = view.add(MemberKey(index), utf8ToUtf16(std::to_string(index + 1)));
                      view.item(row).setColumn(kMemberNameColumn, utf8ToUtf16('E' + std::to_string(index)));
                      view.item(row).setColumn(kMemberNumberColumn, utf8ToUtf16(digits));
                  });
    }
    // Reads the entry index back from each row's key, so the result follows the order shown, also
    // after a move or a sort.
    std::vector<int32_t> availableIndexes() const {
        std::vector<int32_t> out;
        for (const auto& item : list.available.items) out.push_back(MemberIndexOfKey(item.key));
        return out;
    }
    void selectAvailable(int32_t firstRow, int32_t count) {
        for (int32_t r = firstRow; r < firstRow + count; ++r) list.available.item(r).selected = true;
    }
};

std::vector<int32_t> range(int32_t from, int32_t to) {  // from..to - 1
    std::vector<int32_t> v;
    for (int32_t i = from; i < to; ++i) v.push_back(i);
    return v;
}

// The number moved is the smaller of the selection and the free places: a zone of 250 with 245
// members has 5 left, so 5 of 10 selected rows move. A full list still answers 0, not a refusal.
TEST(MemberList, MovingInFillsUpToTheCapacityWithTheFirstSelectedInViewOrder) {
    struct Case {
        const char* editor;
        int32_t capacity, members, selected, moved;
    };
    const Case cases[] = {
        {"zone", 250, 245, 10, 5},        {"roaming zone", 64, 60, 10, 4}, {"scan list", 50, 45, 60, 5},
        {"group list", 64, 60, 10, 4},    {"room for all", 64, 10, 3, 3},  {"full zone", 250, 250, 2, 0},
        {"full scan list", 50, 50, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.editor);
        // Five entries more than members and selection leave unselected rows on both sides of the
        // selection, two before it and three after, so a move that ignored the selection would
        // show.
        Picker p(c.capacity, range(0, c.members), c.members + c.selected + 5);
        p.selectAvailable(3, c.selected);  // available rows 3.. are entries members + 2 ..
        const std::vector<int32_t> before = p.availableIndexes();
        // Row 3 is offset 2 in this vector, because rows count from 1.
        const std::vector<int32_t> selectedIndexes(before.begin() + 2, before.begin() + 2 + c.selected);

        EXPECT_EQ(p.list.moveIn(), 0);

        const auto members = p.list.memberIndexes();
        ASSERT_EQ(static_cast<int32_t>(members.size()), c.members + c.moved);
        for (int32_t k = 0; k < c.moved; ++k) EXPECT_EQ(members[static_cast<size_t>(c.members + k)], selectedIndexes[static_cast<size_t>(k)]);
        // What did not fit stays available and selected.
        int32_t stillSelected = 0;
        for (const auto& item : p.list.available.items) stillSelected += item.selected ? 1 : 0;
        EXPECT_EQ(stillSelected, c.selected - c.moved);
        // Moving must neither lose nor double an entry, so the two sides still add up to the
        // number loaded.
        EXPECT_EQ(p.list.available.count() + p.list.members.count(), c.members + c.selected + 5);
    }
}

TEST(MemberList, ButtonsWithoutASelectionAreRefusedAndChangeNothing) {
    Picker p(64, {1, 2, 3}, 8);
    // Rows count from 1, so 0 means that no member is current.
    p.list.members.current = 0;
    EXPECT_EQ(p.list.moveIn(), kTextNoAvailableSelected);
    EXPECT_EQ(p.list.moveOut(), kTextNoMemberSelected);
    EXPECT_EQ(p.list.moveUp(), kTextNoAvailableSelected);
    EXPECT_EQ(p.list.moveDown(), kTextNoAvailableSelected);
    EXPECT_EQ(p.list.memberIndexes(), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(p.availableIndexes(), (std::vector<int32_t>{0, 4, 5, 6, 7}));
}

// The current row follows the entry it moved: with row 3 current, up swaps 12 with 11 and makes
// row 2 current. At either end the call returns 0 and leaves order and row alone.
TEST(MemberList, UpAndDownSwapNeighboursAndStopAtTheEnds) {
    struct Case {
        const char* what;
        int32_t current;
        bool up;
        std::vector<int32_t> order;
        int32_t currentAfter;
    };
    const Case cases[] = {
        {"up on the third", 3, true, {10, 12, 11, 13}, 2},
        {"down on the second", 2, false, {10, 12, 11, 13}, 3},
        {"up on the first", 1, true, {10, 11, 12, 13}, 1},
        {"down on the last", 4, false, {10, 11, 12, 13}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Picker p(64, {10, 11, 12, 13}, 20);
        p.list.members.current = c.current;
        EXPECT_EQ(c.up ? p.list.moveUp() : p.list.moveDown(), 0);
        EXPECT_EQ(p.list.memberIndexes(), c.order);
        EXPECT_EQ(p.list.members.current, c.currentAfter);
    }
}

TEST(MemberList, UpAfterASortMovesInTheShownOrder) {
    Picker p(64, {3, 1, 2}, 5);
    p.list.sortMembers(kMemberNumberColumn);
    EXPECT_EQ(p.list.memberIndexes(), (std::vector<int32_t>{1, 2, 3}));
    // Row 3 now shows entry 3, and two steps up bring it to the front. Working from the loaded
    // order 3, 1, 2 would move entry 2 instead and give 2, 3, 1.
    p.list.members.current = 3;
    p.list.moveUp();
    p.list.moveUp();
    EXPECT_EQ(p.list.memberIndexes(), (std::vector<int32_t>{3, 1, 2}));
}

TEST(MemberList, AMemberMovedOutGoesToTheEndOfTheAvailableSideUntilItIsSortedBack) {
    Picker p(250, {2, 5, 7}, 10);
    p.list.members.current = 2;  // entry 5
    EXPECT_EQ(p.list.moveOut(), 0);
    EXPECT_EQ(p.list.memberIndexes(), (std::vector<int32_t>{2, 7}));
    EXPECT_EQ(p.list.members.current, 2);  // the member after it
    EXPECT_EQ(p.availableIndexes(), (std::vector<int32_t>{0, 1, 3, 4, 6, 8, 9, 5}));
    p.list.sortAvailable(kMemberNumberColumn);
    EXPECT_EQ(p.availableIndexes(), (std::vector<int32_t>{0, 1, 3, 4, 5, 6, 8, 9}));

    p.list.members.current = 2;  // the last goes: the first becomes current
    p.list.moveOut();
    EXPECT_EQ(p.list.members.current, 1);
}

TEST(MemberList, SortByNameIsTheOrderStored) {
    Picker p(64, {12, 3, 7}, 15);  // names E12, E3, E7
    p.list.sortMembers(kMemberNameColumn);
    EXPECT_EQ(p.list.memberIndexes(), (std::vector<int32_t>{12, 3, 7}));  // "E12" < "E3" < "E7"
    p.list.sortMembers(kMemberNumberColumn);
    EXPECT_EQ(p.list.memberIndexes(), (std::vector<int32_t>{3, 7, 12}));
}

// Fourteen entries give valid indexes 0 to 13, so 14 is the first one out of range. A member cut
// off by the capacity is still in use and therefore appears on the available side, as entry 3 does
// with room for two.
TEST(MemberList, LoadKeepsEachMemberOnceInItsFirstPlaceAndSkipsWhatIsNotInUse) {
    struct Case {
        const char* what;
        int32_t capacity;
        std::vector<int32_t> stored, unused, members, available;
    };
    const Case cases[] = {
        {"repeat", 64, {5, 9, 5, 12}, {}, {5, 9, 12}, {0, 1, 2, 3, 4, 6, 7, 8, 10, 11, 13}},
        {"unused member", 64, {5, 9, 12}, {9}, {5, 12}, {0, 1, 2, 3, 4, 6, 7, 8, 10, 11, 13}},
        {"out of range and negative", 64, {-1, 3, 14, 200}, {}, {3}, {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
        {"beyond the capacity", 2, {1, 2, 3}, {}, {1, 2}, {0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Picker p(c.capacity, c.stored, 14, c.unused);
        EXPECT_EQ(p.list.memberIndexes(), c.members);
        EXPECT_EQ(p.availableIndexes(), c.available);
    }
}

TEST(MemberList, UniqueMemberIndexesReadsOnlyTheCountedSlots) {
    // A count of 5 stops before the 9, 99 is cut to the six slots there are, and a negative count
    // reads nothing. The -1 is skipped without ending the scan, so the 2 behind it is found.
    const std::array<int16_t, 6> slots{4, 4, -1, 2, 4, 9};
    EXPECT_EQ(UniqueMemberIndexes<int16_t>(5, slots), (std::vector<int32_t>{4, 2}));
    EXPECT_EQ(UniqueMemberIndexes<int16_t>(99, slots), (std::vector<int32_t>{4, 2, 9}));
    EXPECT_TRUE(UniqueMemberIndexes<int16_t>(-3, slots).empty());
}

TEST(MemberList, KeysNameTheEntryIndex) {
    EXPECT_EQ(MemberKey(0), u"N1");
    EXPECT_EQ(MemberIndexOfKey(u"N250"), 249);
    // The number in a key starts at 1, so N0 names no entry. Trailing letters, another prefix and
    // a number too large for 32 bits give -1 as well.
    for (std::u16string_view bad : {u"", u"N", u"N0", u"M5", u"N1x", u"12M", u"N99999999999"})
        EXPECT_EQ(MemberIndexOfKey(bad), -1) << utf16ToUtf8(bad);
}

}  // namespace
}  // namespace vesparin::windows
