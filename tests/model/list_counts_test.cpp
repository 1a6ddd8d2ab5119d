/*
 * Checks two operations on the lists of a data set that share a table of counts, one entry for
 * each list. RestoreCompactedLists takes records stored one after another and moves each to the
 * slot its number names, number n going to slot n - 1; CountUsedListEntries produces such a table
 * from the lists. After a restore the numbers follow the slots again, so the tests recognise a
 * moved record by its marker code and not by its number.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/dataset.h"
#include "model/list_counts.h"

namespace vesparin {
namespace {

// Radio IDs stand in for every list: stored records carry their number and a marker code.
class RestoreCompactedLists_ : public ::testing::Test {
protected:
    void SetUp() override { data_ = makeDataSet(); }

    void store(const std::vector<int16_t>& numbers) {
        for (size_t i = 0; i < numbers.size(); ++i) {
            PersonData& p = data_->RadioIds[i];
            p.ID = numbers[i];
            p.Valid = 1;
            // Number 7 gets code 1007, which still identifies the record once the restore has
            // renumbered the slots.
            p.Code = 1000 + numbers[i];
        }
        // Index 1 is the place of the radio IDs in the count table.
        counts_[1] = static_cast<int32_t>(numbers.size());
    }
    std::vector<int> usedSlots() const {
        std::vector<int> slots;
        for (size_t i = 0; i < data_->RadioIds.size(); ++i) {
            if (data_->RadioIds[i].Valid > 0) slots.push_back(static_cast<int>(i));
        }
        return slots;
    }

    std::unique_ptr<DataSet> data_;
    ListCountTable counts_{};
};

TEST_F(RestoreCompactedLists_, PutsEachStoredRecordIntoTheSlotItsNumberNames) {
    struct Case {
        const char* what;
        std::vector<int16_t> numbers;  // as stored, one after another
        std::vector<int> slots;        // where each ends, -1 dropped
    };
    // In the cycle {2, 3, 1} each target slot still holds a record waiting to move, so none may be
    // overwritten on the way. 251 is past the 250 slots and has no target: it stays where it lies,
    // unless another record claims that slot, as number 2 does in the row {2, 251}, and then it is
    // dropped.
    const Case cases[] = {
        {"ascending numbers", {3, 7, 8}, {2, 6, 7}},
        {"already in place", {1, 2, 5}, {0, 1, 4}},
        {"number 0 stays put", {0, 4}, {0, 3}},
        {"descending numbers", {9, 2, 5}, {8, 1, 4}},
        {"a cycle of places", {2, 3, 1}, {1, 2, 0}},
        {"number beyond the list stays where it is", {251, 5}, {0, 4}},
        {"number beyond the list, own slot taken", {2, 251}, {1, -1}},
        {"count 0", {}, {}},
    };
    for (const Case& c : cases) {
        // Empties the list, as records from the row before would otherwise show up as used slots.
        data_->RadioIds = {};
        store(c.numbers);
        RestoreCompactedLists(*data_, counts_);
        std::vector<int> expected;
        for (int slot : c.slots) {
            if (slot >= 0) expected.push_back(slot);
        }
        // usedSlots returns ascending slots, while the table lists them in stored order.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(usedSlots(), expected) << c.what;
        for (size_t i = 0; i < c.numbers.size(); ++i) {
            if (c.slots[i] < 0) continue;
            EXPECT_EQ(data_->RadioIds[static_cast<size_t>(c.slots[i])].Code, 1000 + c.numbers[i])
                << c.what << ", number " << c.numbers[i];
        }
        // Unused slots are numbered too, so this runs over the whole list.
        for (size_t i = 0; i < data_->RadioIds.size(); ++i) {
            ASSERT_EQ(data_->RadioIds[i].ID, static_cast<int16_t>(i + 1)) << c.what;
        }
    }
}

TEST_F(RestoreCompactedLists_, RepeatedNumbersNeverOverwriteAKeptRecord) {
    // With three equal numbers only one record can have slot 3, and the other two must not be
    // lost.
    store({4, 4, 4});  // three records claim slot 3
    RestoreCompactedLists(*data_, counts_);
    // The last claims slot 3, the first two stay in their own slots.
    EXPECT_EQ(usedSlots(), (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(data_->RadioIds[3].Code, 1004);
    EXPECT_EQ(data_->RadioIds[0].Code, 1004);
    EXPECT_EQ(data_->RadioIds[1].Code, 1004);
}

TEST_F(RestoreCompactedLists_, CountsBeyondTheListAreClampedAndEveryOtherListEmpties) {
    for (PersonData& p : data_->RadioIds) {
        p.Valid = 1;
        // The distance from the first record is the index, so each record already names its own
        // slot and nothing has to move.
        p.ID = static_cast<int16_t>(&p - data_->RadioIds.data() + 1);
    }
    // Far above the 250 slots; used unclamped, it would run past the end of the array.
    counts_[1] = 1000000;
    data_->Zones[5].Valid = 1;  // count 0 for zones
    RestoreCompactedLists(*data_, counts_);
    EXPECT_EQ(usedSlots().size(), 250u);
    // A count of 0 clears the used flag of an entry that was set, and the slot still gets its
    // number, 5 + 1 = 6.
    EXPECT_EQ(data_->Zones[5].Valid, 0);
    EXPECT_EQ(data_->Zones[5].ID, 6);
}

TEST(RestoreCompactedListsLegacy, ListBMovesWithListA) {
    auto d = makeDataSet();
    // Sized first, because indexing a vector does not make it grow.
    d->LegacyBytesB.resize(kLegacyEntryCount);
    d->LegacyListA[0].ID = 10;
    d->LegacyListA[0].Valid = 1;
    d->LegacyListB[0].Valid = 1;
    d->LegacyListB[0].Longs[0] = 77;
    d->LegacyBytesB[0] = {1, 2, 3};
    ListCountTable counts{};
    // Only list A has a number and a count here. Its number 10 sends the records of both lists,
    // and the bytes, from slot 0 to slot 9.
    counts[15] = 1;
    RestoreCompactedLists(*d, counts);
    EXPECT_EQ(d->LegacyListA[9].Valid, 1);
    EXPECT_EQ(d->LegacyListA[0].Valid, 0);
    EXPECT_EQ(d->LegacyListB[9].Longs[0], 77);
    EXPECT_EQ(d->LegacyListB[9].Valid, 1);
    EXPECT_EQ(d->LegacyListB[0].Valid, 0);
    EXPECT_EQ(d->LegacyBytesB[9], (std::vector<uint8_t>{1, 2, 3}));
}

TEST(CountUsedListEntries, CountsEveryListOfTheTableIncludingTheVfoRows) {
    auto d = makeDataSet();
    d->Channels[4000].Valid = 1;
    d->Channels[4001].Valid = 2;
    // Only values above 0 count as used, so this entry adds nothing and the channel total stays 2.
    d->Channels[0].Valid = -1;
    d->FM[100].Valid = 1;
    d->ContactDb[499999].Valid = 1;
    d->CallRecords[2][0].Valid = 1;
    d->MessageLists[1][0].Valid = 1;
    d->TwoToneDecodes[3].Valid = 1;
    const ListCountTable counts = CountUsedListEntries(*d);
    ListCountTable expected{};
    expected[0] = 2;
    expected[6] = 1;
    expected[9] = 1;
    expected[11] = 1;
    expected[14] = 1;
    expected[17] = 1;
    // Comparing whole tables also proves that the lists left alone count 0.
    EXPECT_EQ(counts, expected);
}

}  // namespace
}  // namespace vesparin
