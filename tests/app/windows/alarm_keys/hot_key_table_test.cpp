/*
 * Checks the rules that tie the cells of one hot key together: which cells are greyed, what the
 * lists offer, and which stored numbers are repaired. A test sets up the data set, opens the
 * settings on it, drives a cell through its open editor, and compares the shown text and the
 * edited copy. The data set is read when the settings load, so a later change to it needs a fresh
 * opening. Edits stay in the copy; these tests do not store it back.
 */
#include "app/windows/alarm_keys/hot_key_table.h"

#include <limits>

#include "app/windows/editors/contact_picker.h"
#include "app/windows/alarm_keys/one_touch_settings.h"
#include "alarm_keys_fixture.h"

namespace vesparin::special {
namespace {

using test::T;

constexpr int kRow = 4;  // the key the tests edit: key 4, entry 3

// Holds two views of the same key: stored() is the input for the next open(), edited() is what the
// open settings have made of it. Both index with kRow - 1, since grid row 0 is the header.
class HotKeyTest : public test::SpecialTest {
protected:
    HotKeyTest() {
        // The index is one less than the contact number a key stores, so Team is contact 1. The
        // third argument is the call type, which is numbered unlike the call kind it leads to:
        // type 1 gives call kind 1, type 0 gives 2 and type 2 gives 3.
        useContact(0, 1001, 1, u"Team");     // group call
        useContact(1, 1002, 0, u"Anna");     // private call
        useContact(2, 16777215, 2, u"All");  // all call
        // Makes each key a menu function. The functions repeat after 13 keys: index 12 gives 13
        // and index 13 gives 1 again.
        for (int k = 0; k < kHotKeyCount; ++k)
            data.Header.OneKey.OneKeys[static_cast<size_t>(k)] = {
                1, static_cast<int16_t>(k % 13 + 1), 1, 0, 0, 0, -1, -1};
        // Only the ID is set here; a test must make a text valid before the content list offers
        // it.
        for (size_t s = 0; s < data.Header.OneKey.S_Content.size(); ++s)
            data.Header.OneKey.S_Content[s].ID = static_cast<int16_t>(s + 1);
    }
    OneKeyEntry& stored() { return data.Header.OneKey.OneKeys[kRow - 1]; }
    const OneKeyEntry& edited() const { return rules->copy().OneKeys[kRow - 1]; }
    void open() {
        rules = std::make_unique<OneTouchSettings>();
        rules->load(data);
    }
    const OneTouchGrid& grid() const { return rules->grid(kHotKeyTab); }
    CellEditors& editors() { return rules->editors(); }
    void edit(int column, const std::function<void(CellEditors&)>& act) {
        // A refused cell ends only this helper, before act runs; the calling test goes on with its
        // next line.
        ASSERT_TRUE(rules->openCell(kHotKeyTab, kRow, column)) << column;
        act(editors());
        rules->saveEditValue();
    }
    // Columns 1..6 as "1" for enabled and "0" for greyed.
    std::string enables() const {
        std::string s;
        for (int c = kKindColumn; c <= kContentColumn; ++c) s += grid().cell(kRow, c).enabled ? '1' : '0';
        return s;
    }
    static std::vector<std::u16string> texts(const windows::ChoiceModel& list) {
        std::vector<std::u16string> out;
        for (const ComboEntry& e : list.entries) out.push_back(e.text);
        return out;
    }
    static std::vector<int32_t> values(const windows::ChoiceModel& list) {
        std::vector<int32_t> out;
        for (const ComboEntry& e : list.entries) out.push_back(e.data);
        return out;
    }

    std::unique_ptr<OneTouchSettings> rules;
};

TEST_F(HotKeyTest, ADefaultDataSetShowsEachKeysMenuFunctionWithTheCallColumnsGreyed) {
    open();
    for (int row = 1; row <= kHotKeyCount; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(grid().text(row, kKindColumn), T(30355));
        EXPECT_EQ(grid().text(row, kMenuColumn), T(30370 + (row - 1) % 13));
        EXPECT_EQ(grid().text(row, kCallAttrColumn), T(30356));
        EXPECT_TRUE(grid().cell(row, kMenuColumn).enabled);
        for (int c = kCallAttrColumn; c <= kContentColumn; ++c)
            EXPECT_FALSE(grid().cell(row, c).enabled) << c;
    }
    EXPECT_EQ(grid().text(14, kMenuColumn), T(30370)) << "key 14 is menu function 1 again";
    EXPECT_FALSE(rules->openCell(kHotKeyTab, 1, kCallAttrColumn)) << "a greyed cell opens nothing";
}

// kind x call attribute x call kind: which cells are greyed and what a contact call becomes.
TEST_F(HotKeyTest, GreyingAndTheCallKindRepairFollowKindCallAttributeAndCallKind) {
    // The call kind is repaired only where kind is 0, the attribute is 2 and the call kind is 1 to
    // 3; it then becomes the contact's own, or 0 without a contact in use. In such rows 0, 4, 5, 6
    // and 9 pass unchanged, and the content cell needs call kind 4 or 6.
    struct Case {
        int16_t kind, attr;
        int32_t callList;
        int16_t callKind;
        const char* enabled;  // columns 1..6
        int16_t repaired;
    } const cases[] = {
        {1, 2, 1, 2, "110000", 2},  // menu function: the call columns stay as they are
        {0, 0, 0, 4, "101000", 4},
        {0, 1, 2, 4, "101100", 4},
        {0, 2, 1, 2, "101110", 1},  // group contact: group call
        {0, 2, 1, 3, "101110", 1},
        {0, 2, 2, 3, "101110", 2},  // private contact: private call
        {0, 2, 3, 1, "101110", 3},  // all-call contact: all call
        {0, 2, 9, 2, "101110", 0},  // contact not in use: none
        {0, 2, 0, 1, "101110", 0},  // no contact
        {0, 2, 1, 4, "101111", 4},
        {0, 2, 1, 6, "101111", 6},
        {0, 2, 1, 5, "101110", 5},
        {0, 2, 1, 0, "101110", 0},
        {0, 2, 1, 9, "101110", 9},
        {0, 5, 1, 2, "101111", 2},  // an attribute made elsewhere keeps the colours
        {4, 2, 1, 2, "111111", 2},  // so does a kind made elsewhere
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << "/" << c.attr << "/" << c.callList << "/" << c.callKind);
        stored() = {c.kind, 1, c.attr, c.callList, c.callKind, 0, -1, -1};
        // Loading alone has to repair the call kind: no cell is opened in this test.
        open();
        EXPECT_EQ(enables(), c.enabled);
        EXPECT_EQ(edited().CallKind, c.repaired);
        EXPECT_EQ(grid().text(kRow, kCallKindColumn), GetComboItem(rules->hotKeys().callKinds(), c.repaired));
    }
}

TEST_F(HotKeyTest, EditingTheKindAndAttributeRegreysTheRowAtOnce) {
    open();
    // Entry 0 of the kind list is a call. The key's attribute is still the 1 from the constructor,
    // a quick call, so the call list opens while call kind and content stay greyed.
    edit(kKindColumn, [](CellEditors& e) { e.combo1[2].select(0); });
    EXPECT_EQ(enables(), "101100") << "a call on a quick call";
    edit(kCallAttrColumn, [](CellEditors& e) { e.combo1[4].select(0); });
    EXPECT_EQ(enables(), "101000");
    EXPECT_FALSE(rules->openCell(kHotKeyTab, kRow, kCallListColumn));
    edit(kKindColumn, [](CellEditors& e) { e.combo1[2].select(1); });
    EXPECT_EQ(enables(), "110000");
    edit(kMenuColumn, [](CellEditors& e) { e.combo1[3].select(13); });
    EXPECT_EQ(edited().MenuType, 13);
    EXPECT_EQ(grid().text(kRow, kMenuColumn), T(30382));
}

TEST_F(HotKeyTest, AChangedCallAttributeRevalidatesTheCallTarget) {
    // The number is kept and read anew in the list of the new attribute: 2 was quick call 2 and
    // becomes contact 2, Anna. It falls to 0 when nothing in use there has that number, or when
    // the new attribute has no target, as in the last case.
    struct Case {
        int16_t attr;
        int32_t callList;
        int newAttr;
        int32_t kept;
        std::u16string cell;
    } const cases[] = {
        {1, 2, 2, 2, u"Anna"},                                 // contact 2 is in use
        {1, 4, 2, 0, T(30350)},                                // contact 4 is not
        {2, 7, 1, 0, T(30350)},                                // no quick call 7
        {2, 3, 1, 3, u"QuickCall 3"}, {2, 2, 1, 0, T(30350)},  // quick call 2 has no kind
        {1, 3, 0, 0, T(30350)},
    };
    // Quick call 3 is the one quick call with a kind, which is why number 3 survives a change to
    // attribute 1 and numbers 7 and 2 do not.
    data.Header.OneKey.Q_Call[2] = {1, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.attr << "/" << c.callList << " -> " << c.newAttr);
        stored() = {0, 0, c.attr, c.callList, 0, 0, -1, -1};
        open();
        edit(kCallAttrColumn, [&](CellEditors& e) { e.combo1[4].select(c.newAttr); });
        EXPECT_EQ(edited().CallList, c.kept);
        EXPECT_EQ(grid().text(kRow, kCallListColumn), c.cell);
    }
}

// Imported data can carry any CallList; the lowest ones name no contact (and must not wrap
// round when the table looks for the contact below them).
TEST_F(HotKeyTest, ACallListAtTheBottomOfItsRangeNamesNoContact) {
    for (int32_t callList : {std::numeric_limits<int32_t>::min(), -1, 0}) {
        SCOPED_TRACE(callList);
        // The call kind starts as 1, a group call, so the 0 expected below can come only from
        // loading.
        stored() = {0, 0, 2, callList, 1, 0, -1, -1};
        open();
        EXPECT_EQ(grid().text(kRow, kCallListColumn), T(30350));
        EXPECT_EQ(edited().CallKind, 0) << "no contact, no call type to follow";
        ASSERT_TRUE(rules->openCell(kHotKeyTab, kRow, kCallKindColumn));
        EXPECT_EQ(texts(editors().combo2).size(), 4u) << "none and the three content kinds";
        rules->saveEditValue();
        // Choosing the attribute the key already has is enough to store the missing contact as 0.
        edit(kCallAttrColumn, [](CellEditors& e) { e.combo1[4].select(2); });
        EXPECT_EQ(edited().CallList, 0);
    }
}

TEST_F(HotKeyTest, TheQuickCallListOffersTheQuickCallsThatHaveAKind) {
    data.Header.OneKey.Q_Call[0] = {1, 0};
    data.Header.OneKey.Q_Call[1] = {2, 0};
    data.Header.OneKey.Q_Call[3] = {3, 0};
    stored() = {0, 0, 1, 2, 0, 0, -1, -1};
    open();
    EXPECT_EQ(grid().text(kRow, kCallListColumn), u"QuickCall 2");
    edit(kCallListColumn, [](CellEditors& e) {
        EXPECT_EQ(texts(e.combo1[5]),
                  (std::vector<std::u16string>{T(30350), u"QuickCall 1", u"QuickCall 2", u"QuickCall 4"}));
        // Position and number part ways after the gap at quick call 3: position 2 is still quick
        // call 2, but position 3, selected next, is quick call 4.
        EXPECT_EQ(e.combo1[5].position, 2);
        e.combo1[5].select(3);
    });
    EXPECT_EQ(edited().CallList, 4);
    // Quick call 4 loses its kind on the first tab: the key shows none and the list drops it.
    ASSERT_TRUE(rules->openCell(kQuickCallTab, 4, 1));
    editors().combo1[0].select(0);
    rules->saveEditValue();
    rules->openCell(kHotKeyTab, kRow, kKindColumn);
    rules->saveEditValue();
    EXPECT_EQ(grid().text(kRow, kCallListColumn), T(30350));
    edit(kCallListColumn, [](CellEditors& e) {
        // None and quick calls 1 and 2 remain. With the dangling 4 shown as position 0, leaving
        // the cell unchanged is enough to store 0.
        EXPECT_EQ(e.combo1[5].count(), 3);
        EXPECT_EQ(e.combo1[5].position, 0);
    });
    EXPECT_EQ(edited().CallList, 0);
}

TEST_F(HotKeyTest, TheCallKindListCarriesItsValuesAndOffersTheContactsOwnCallKind) {
    struct Case {
        int32_t callList;
        std::vector<int32_t> offered;
    } const cases[] = {
        {1, {0, 1, 4, 5, 6}},  // group contact
        {2, {0, 2, 4, 5, 6}},  // private contact
        {3, {0, 3, 4, 5, 6}},  // all call
        {9, {0, 4, 5, 6}},     // contact not in use
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.callList);
        stored() = {0, 0, 2, c.callList, 5, 0, -1, -1};
        open();
        edit(kCallKindColumn, [&](CellEditors& e) {
            EXPECT_EQ(values(e.combo2), c.offered);
            EXPECT_EQ(e.combo2.data(-1), 5) << "the key's call kind is chosen";
            e.combo2.select(1);
        });
        EXPECT_EQ(edited().CallKind, c.offered[1]);
    }
    // Every call-kind text alike: the choice still stores the kind it stands for.
    writeTexts({{30358, "Call"},
                {30359, "Call"},
                {30383, "Call"},
                {30360, "Call"},
                {30361, "Call"},
                {30362, "Call"}});
    stored() = {0, 0, 2, 2, 6, 0, -1, -1};
    open();
    edit(kCallKindColumn, [](CellEditors& e) {
        // Contact 2 offers the values 0, 2, 4, 5, 6, so kind 6 is at position 4 and position 2
        // stands for kind 4. A search by text would stop at the first Call, position 1, and give
        // kind 2.
        EXPECT_EQ(e.combo2.position, 4);
        e.combo2.select(2);
    });
    EXPECT_EQ(edited().CallKind, 4);
    edit(kCallKindColumn, [](CellEditors& e) { e.combo2.select(1); });
    EXPECT_EQ(edited().CallKind, 2);
}

TEST_F(HotKeyTest, ContentShowsTheMessageOrStatusTextItNamesLookedUpTheWayTheListOffersIt) {
    // Index 2 is message 3, the number that the content cell looks up. Its line break is shown as
    // a bar in the cell.
    PreSMSData& m = data.Messages[2];
    m.Valid = 1;
    m.Context.assignWithNul(u"Line one\r\nLine two");
    OneKeyData& b = data.Header.OneKey;
    // Status texts numbered apart from their places: the list offers IDs, the cell finds by ID.
    b.S_Content[0] = {1, 7, {}};
    // ID 7 sits at index 0 and ID 1 at index 6. Looking up content 7 by place would reach index 6
    // and show One instead of Seven.
    b.S_Content[0].Content.assignWithNul(u"Seven");
    b.S_Content[6] = {1, 1, {}};
    b.S_Content[6].Content.assignWithNul(u"One");
    // Content 3 means something different for each call kind: message 3 for kind 4, a status text
    // that is not valid for kind 6, and nothing at all for kind 5.
    struct Case {
        int16_t callKind, contentId;
        std::u16string cell;
    } const cases[] = {
        {4, 3, u"Line one|Line two"},
        {4, 4, T(30350)},
        {4, 0, T(30350)},
        {6, 7, u"Seven"},
        {6, 1, u"One"},
        {6, 3, T(30350)},
        {5, 3, T(30350)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.callKind << "/" << c.contentId);
        stored() = {0, 0, 2, 1, c.callKind, c.contentId, -1, -1};
        open();
        EXPECT_EQ(grid().text(kRow, kContentColumn), c.cell);
    }
    stored() = {0, 0, 2, 1, 6, 7, -1, -1};
    open();
    edit(kContentColumn, [](CellEditors& e) {
        EXPECT_EQ(texts(e.combo1[7]), (std::vector<std::u16string>{T(30350), u"7", u"1"}));
        EXPECT_EQ(e.combo1[7].position, 1);
        e.combo1[7].select(2);
    });
    EXPECT_EQ(edited().Content_ID, 1);
    EXPECT_EQ(grid().text(kRow, kContentColumn), u"One");
}

TEST_F(HotKeyTest, StatusTextsMadeValidEarlierInTheSameOpeningAreOffered) {
    stored() = {0, 0, 2, 1, 6, 0, -1, -1};
    open();
    // The edit goes to the working copy alone, so the list opened next has to be built from the
    // copy and not from the data set.
    ASSERT_TRUE(rules->openCell(kStatusTextTab, 3, 1));
    editors().text.edit(u"Ready");
    rules->saveEditValue();
    edit(kContentColumn, [](CellEditors& e) {
        EXPECT_EQ(texts(e.combo1[7]), (std::vector<std::u16string>{T(30350), u"3"}));
        e.combo1[7].select(1);
    });
    EXPECT_EQ(grid().text(kRow, kContentColumn), u"Ready");
    // Only kinds 4 and 6 open the content; the number stays when the kind changes.
    edit(kCallKindColumn, [](CellEditors& e) { e.combo2.selectByData(5); });
    EXPECT_FALSE(rules->openCell(kHotKeyTab, kRow, kContentColumn));
    EXPECT_EQ(edited().Content_ID, 3);
    EXPECT_EQ(grid().text(kRow, kContentColumn), T(30350));
}

TEST_F(HotKeyTest, TheContactButtonCarriesThePickersChoiceUntilTheStore) {
    useContact(5, 1002, 0, u"Anna2");  // the same radio ID and call type as contact 2
    stored() = {0, 0, 2, 1, 1, 0, -1, -1};
    open();
    ASSERT_TRUE(rules->openCell(kHotKeyTab, kRow, kCallListColumn));
    EXPECT_EQ(rules->openEditor(), CellEditor::KeyContact);
    EXPECT_EQ(editors().contact.caption, u"Team");
    EXPECT_EQ(editors().contact.tip, u"1001 " + T(20551));
    EXPECT_EQ(rules->hotKeys().pickerContact(), 0);
    EXPECT_EQ(edited().CallList, 1) << "nothing is written before the store";

    // The picker hands over index 5, which is contact 6, but the store searches by radio ID and
    // call type and ends at contact 2.
    rules->hotKeys().chooseContact(kRow, {5, u"Anna2", 1002, T(20550)});
    EXPECT_EQ(editors().contact.caption, u"Anna2");
    rules->saveEditValue();
    EXPECT_EQ(edited().CallList, 2) << "the first contact with that radio ID and call type";
    EXPECT_EQ(grid().text(kRow, kCallListColumn), u"Anna");
    EXPECT_EQ(edited().CallKind, 2) << "the call kind follows the new contact";

    // Leaving the picker without a choice keeps the contact.
    edit(kCallListColumn, [](CellEditors&) {});
    EXPECT_EQ(edited().CallList, 2);

    // The picker's entry for no contact stores none.
    edit(kCallListColumn, [&](CellEditors&) {
        rules->hotKeys().chooseContact(kRow, {windows::kNoContact, T(30350), -1, {}});
    });
    EXPECT_EQ(edited().CallList, 0);
    EXPECT_EQ(grid().text(kRow, kCallListColumn), T(30350));
    ASSERT_TRUE(rules->openCell(kHotKeyTab, kRow, kCallListColumn));
    // A stored 0 means no contact, while picker index 0 is contact 1, so the 0 has to be
    // translated and not just reduced by one.
    EXPECT_EQ(rules->hotKeys().pickerContact(), windows::kNoContact);
}

}  // namespace
}  // namespace vesparin::special
