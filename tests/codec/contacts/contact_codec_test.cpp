// The contact list and database in the image: compaction with its references, the ID
// tables, the record stream over bank boundaries, and what a read makes of the header.
#include <gtest/gtest.h>

#include "../lists/codec_fixture.h"
#include "radio/codec/contacts/contact_codec.h"
#include "radio/codec/contacts/contact_layout.h"
#include "radio/codec/contacts/contact_progress.h"

namespace vesparin {
namespace {

using contacts::kDbStream;

// Drives the contact codec directly on the fixture's data set and image. A test fills slots
// through the helpers, encodes, then inspects raw image bytes or decodes them into a second data
// set.
class Contacts : public test::CodecFixture {
protected:
    // The first element selects the contact database, the second the contact list, so {0, 1}
    // writes the list alone.
    static constexpr std::array<int16_t, 2> kBoth{1, 1};
    static constexpr std::array<int16_t, 2> kDbOnly{1, 0};

    // The reference returned is to slot j, not to the contact: the compaction inside encode may
    // put another contact there.
    ContactData& listContact(int j, int32_t code, int16_t type = 0) {
        ContactData& c = data().Contacts[j];
        c.Valid = 1, c.Code = code, c.Call_Type = type, c.Name.assign(u"N");
        return c;
    }
    ContactData& dbContact(int k, int32_t code, int16_t type = 0) {
        ContactData& c = data().ContactDb[k];
        c.Valid = 1, c.Code = code, c.Call_Type = type;
        return c;
    }
    // Compaction comes first because it moves contacts within the data set; the writer then needs
    // both the moved data and the tables built from it.
    bool encode(std::array<int16_t, 2> sel) {
        ContactSortTables t = CompactAndSortContacts(data(), sel);
        return SetCommDataByContact(data(), t, image, sel);
    }
};

// Contact 200 moves from slot 7 to slot 1, the first free one, and the channel, group list and
// one-key entry that name it must follow. Contact 100 stays, so the group's reference to slot 0 is
// unchanged.
TEST_F(Contacts, CompactionMovesContactsAndTheReferencesToThem) {
    listContact(0, 100);
    listContact(7, 200);
    CHData& ch = data().Channels[12];
    ch.Valid = 1, ch.Call_ID = 7;
    GCallData& g = data().GroupLists[3];
    g.Valid = 1, g.G_Count = 2, g.ContactID[0] = 7, g.ContactID[1] = 0;
    OneKeyEntry& key = data().Header.OneKey.OneKeys[4];
    // CallList counts from one, unlike the zero-based Call_ID and ContactID: 8 names slot 7 and
    // becomes 2 once the contact is in slot 1.
    key.CallAttr = 2, key.CallList = 8;

    CompactContacts(data(), kBoth);
    EXPECT_EQ(data().Contacts[1].Code, 200);
    EXPECT_EQ(data().Contacts[1].ID, 2);
    EXPECT_EQ(data().Contacts[7].Valid, 0);
    EXPECT_EQ(ch.Call_ID, 1);
    EXPECT_EQ(g.ContactID[0], 1);
    EXPECT_EQ(g.ContactID[1], 0);
    EXPECT_EQ(key.CallList, 2);
}

TEST_F(Contacts, SortKeysAndListTable) {
    struct Case {
        int32_t code;
        int16_t type;
        uint32_t key;
    };
    // The key is the ID's decimal digits taken as hex, doubled, plus 1 for call type 1 alone: 1234
    // gives 0x1234 * 2 = 0x2468, or 0x2469 with type 1. Type 2 shares the key of type 0.
    for (Case c : {Case{1234, 0, 0x2468}, Case{1234, 1, 0x2469}, Case{1234, 2, 0x2468}, Case{16776415, 1, 0x2CEEC82B}})
        EXPECT_EQ(ContactSortKey(listContact(0, c.code, c.type)), c.key) << c.code;

    // Three contacts: the table has four entries in key order, the last one padding.
    listContact(0, 300), listContact(1, 100, 1), listContact(2, 200);
    ASSERT_TRUE(encode({0, 1}));
    // Each entry is a little-endian key followed by the contact's slot. ID 100 with type 1 gives
    // 0x100 * 2 + 1 = 0x201, stored as 01 02 00 00, then slot 1.
    EXPECT_EQ(bytes(0x4800000, 32),
              (std::vector<uint8_t>{0x01, 0x02, 0, 0, 1, 0, 0, 0,  0x00, 0x04, 0, 0, 2, 0, 0, 0,
                                    0x00, 0x06, 0, 0, 0, 0, 0, 0,  0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    // Used slots name themselves, free ones are FF FF FF FF; the bitmap is inverted.
    EXPECT_EQ(bytes(0x2600000, 16), (std::vector<uint8_t>{0, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
    // Slots 0 to 2 are used and clear their bits, which turns 0xFF into 0xF8.
    EXPECT_EQ(bytes(0x2640000, 2), (std::vector<uint8_t>{0xF8, 0xFF}));
    // Record 0: call type, name, the ID as BCD at 35.
    EXPECT_EQ(bytes(0x2680000, 4), (std::vector<uint8_t>{0, 'N', 0, 0}));
    EXPECT_EQ(bytes(0x2680000 + 35, 4), (std::vector<uint8_t>{0x00, 0x00, 0x03, 0x00}));
}

// Contacts match on ID and call-type bit together. List contact 2 has the database's ID 500 but
// type 1, so its key is 0xA01 instead of 0xA00 and it stays in the table.
TEST_F(Contacts, ListContactTheDatabaseHoldsLeavesTheListTable) {
    listContact(0, 500), listContact(1, 600), listContact(2, 500, 1);
    dbContact(0, 500);  // same ID and call-type bit as list contact 0
    ASSERT_TRUE(encode(kBoth));
    EXPECT_EQ(image.getU32(0x4800000), 2u * 0x500 + 1);  // list contact 2 (group)
    EXPECT_EQ(image.getU32(0x4800004), 2u);
    EXPECT_EQ(image.getU32(0x4800008), 2u * 0x600);      // list contact 1
    EXPECT_EQ(image.getU32(0x480000C), 1u);
    // List records are 100 bytes apart. Record 1 holds ID 600 as the bytes 00 00 06 00, which
    // getU32 reads little-endian.
    EXPECT_EQ(image.getU32(0x2680000 + 100 + 35), 0x00060000u);  // still written as a record
}

// A bank carries 100000 bytes and the next starts 0x40000 after it. The fillers take 1009 * 99 + 2
// * 53 = 99997 bytes, leaving three for the last record: its call type and half its ID.
TEST_F(Contacts, RecordCrossingABankBoundaryIsSplitAndReadBack) {
    // 1009 records of the longest size (99 bytes) and two of 53 reach bank offset 99997.
    ContactData& longest = dbContact(0, 1);
    // A record is six fixed bytes plus six texts, each with a terminator: 6 + 4 * 17 + 16 + 9 =
    // 99.
    for (auto* t : {&longest.Name, &longest.Prov, &longest.Country, &longest.Remarks}) t->assign(u"ABCDEFGHIJKLMNOP");
    longest.City.assign(u"ABCDEFGHIJKLMNO"), longest.CallSign.assign(u"ABCDEFGH");
    const int needed = 1011;
    for (int k = 0; k < 1009; ++k) data().ContactDb[k] = longest;
    for (int k = 1009; k < needed; ++k) {
        // Cutting three 16-character texts to 2, 0 and 0 characters saves 46 bytes, so 99 becomes
        // 53.
        ContactData& filler = data().ContactDb[k] = longest;
        filler.Prov.assign(u"AB"), filler.Country.assign(u""), filler.Remarks.assign(u"");
    }
    ContactData& crossing = dbContact(needed, 1234);
    crossing.Ring = 2, crossing.MyFriend = 1, crossing.Name.assign(u"Crossing");
    ASSERT_TRUE(encode(kDbOnly));

    const uint32_t start = kDbStream + 99997;
    EXPECT_EQ(image.get(start), 0);  // call type
    EXPECT_EQ(bytes(start + 1, 2), (std::vector<uint8_t>{0x00, 0x00}));  // ID, first half
    // Ring 2 sits in the low digit and MyFriend adds 0x10, which makes the alert byte 0x12.
    EXPECT_EQ(bytes(kDbStream + 0x40000, 4), (std::vector<uint8_t>{0x12, 0x34, 0x12, 'C'}));  // rest, alert, name
    // The sorted table holds the record's linear offset; the header its count and end.
    const uint32_t k = static_cast<uint32_t>(needed);
    // The table is in key order, not slot order, so the entry has to be searched for by its key.
    bool found = false;
    for (uint32_t m = 0; m <= k; ++m)
        if (image.getU32(0x4000000 + 8 * m) == 2 * 0x1234u) found = image.getU32(0x4000000 + 8 * m + 4) == 99997u;
    EXPECT_TRUE(found);
    EXPECT_EQ(image.getU32(0x4840000), k + 1);
    // The next bank receives two ID bytes, the alert byte, nine bytes of name with terminator and
    // five empty texts: 17 in all.
    EXPECT_EQ(image.getU32(0x4840004), kDbStream + 0x40000 + 2 + 9 + 6);
    // Its 100 marked bytes carry on at the start of the next bank.
    EXPECT_NE(image.mark((kDbStream + 0x40000) / 16), 0);

    auto back = makeDataSet();
    // This flag is shared codec state, so it is set by hand before each direct call to the
    // decoder.
    CodecState().CommDecodeOk = true;
    ASSERT_TRUE(GetContactFromCommData(image, *back, kDbOnly));
    const ContactData& r = back->ContactDb[k];
    EXPECT_EQ(r.Valid, 1);
    EXPECT_EQ(r.Code, 1234);
    EXPECT_EQ(r.Ring, 2);
    EXPECT_EQ(r.MyFriend, 1);
    EXPECT_EQ(r.Name.value(), u"Crossing");
    EXPECT_EQ(back->ContactDb[k + 1].Valid, 0);
}

TEST_F(Contacts, DatabaseOnlyLeavesTheListAlone) {
    listContact(0, 1);
    dbContact(0, 2);
    ASSERT_TRUE(encode(kDbOnly));
    // An unallocated page shows that nothing was written there; a zero byte alone would not.
    EXPECT_FALSE(image.pageAllocated(0x2600000));
    EXPECT_FALSE(image.pageAllocated(0x4800000));
    EXPECT_NE(image.mark(0x4840000 / 16), 0);
}

// At 100000 bytes a bank, 307 banks hold 30.7 million bytes against the 49.5 million needed. The
// size must be checked before the first write, since the stream's first page has to stay
// unallocated.
TEST_F(Contacts, DatabaseTooBigForItsBanksIsRefusedUnwritten) {
    ContactData c{};
    c.Valid = 1, c.Code = 1;
    for (auto* t : {&c.Name, &c.Prov, &c.Country, &c.Remarks}) t->assign(u"ABCDEFGHIJKLMNOP");
    c.City.assign(u"ABCDEFGHIJKLMNO"), c.CallSign.assign(u"ABCDEFGH");
    for (ContactData& e : data().ContactDb) e = c;  // 500000 x 99 bytes: more than 307 banks hold
    EXPECT_FALSE(encode(kDbOnly));
    EXPECT_FALSE(CodecState().CommEncodeOk);
    EXPECT_TRUE(notes.saw("SetCommDataByContactError"));
    EXPECT_FALSE(image.pageAllocated(kDbStream));
}

TEST_F(Contacts, HeaderWithAHighByteReadsAsAnEmptyDatabase) {
    dbContact(0, 5);
    ASSERT_TRUE(encode(kDbOnly));
    // This is the top byte of the little-endian record count, so 1 becomes 0x01000001. The read
    // still succeeds, and clears the contact already in the target.
    image.set(0x4840003, 1);
    auto back = makeDataSet();
    back->ContactDb[0].Valid = 1;
    CodecState().CommDecodeOk = true;
    ASSERT_TRUE(GetContactFromCommData(image, *back, kDbOnly));
    EXPECT_EQ(back->ContactDb[0].Valid, 0);
}

TEST_F(Contacts, NonDecimalIdEndsTheDatabase) {
    dbContact(0, 5), dbContact(1, 6), dbContact(2, 7);
    ASSERT_TRUE(encode(kDbOnly));
    // A record with empty texts takes 12 bytes, so this is the first ID byte of record 1. Record 0
    // is kept, and record 2 is dropped although its own bytes are intact.
    image.set(kDbStream + 12 + 1, 0xAB);  // record 1's ID
    auto back = makeDataSet();
    CodecState().CommDecodeOk = true;
    ASSERT_TRUE(GetContactFromCommData(image, *back, kDbOnly));
    EXPECT_EQ(back->ContactDb[0].Valid, 1);
    EXPECT_EQ(back->ContactDb[1].Valid, 0);
    EXPECT_EQ(back->ContactDb[2].Valid, 0);
}

TEST_F(Contacts, ReadResolvesTheChannelsContactPositions) {
    for (int j = 0; j <= 4; ++j) listContact(j, 40 + j);
    auto back = makeDataSet();
    CHData& ch = back->Channels[0];
    // Call_ID_Raw holds a position still to be resolved. The contact read turns it into Call_ID
    // and sets it to -1, but leaves it alone when no contact is there.
    ch.Valid = 1, ch.Call_ID_Raw = 4;
    CHData& other = back->Channels[1];
    other.Valid = 1, other.Call_ID_Raw = 5;  // no contact there
    CodecState().CommDecodeOk = true;
    ASSERT_TRUE(encode({0, 1}));
    ASSERT_TRUE(GetContactFromCommData(image, *back, {0, 1}));
    EXPECT_EQ(ch.Call_ID, 4);
    EXPECT_EQ(ch.Call_ID_Raw, -1);
    EXPECT_EQ(other.Call_ID_Raw, 5);
    EXPECT_EQ(back->Contacts[4].Code, 44);
    EXPECT_EQ(back->Contacts[5].Valid, 0);
}

// Counts the calls to both phase methods together and keeps the latest progress value.
class CountingProgress : public ContactWriteProgress {
public:
    void ReadDataToWrite(bool) override { ++phases; }
    void OrderDataToWrite(bool) override { ++phases; }
    void SetProgressValue(int p) override { last = p; }
    void YieldToEvents() override {}
    int phases = 0, last = 0;
};

TEST_F(Contacts, LargeDatabasesShowTheirProgress) {
    CountingProgress progress;
    ContactWriteProgress* previous = SetContactWriteProgress(&progress);
    for (int count : {2999, 3001}) {
        // Assigning in place resets the counters while the registered pointer stays valid.
        progress = CountingProgress{};
        for (int k = 0; k < count; ++k) dbContact(k, k + 1);
        image.clear();
        ASSERT_TRUE(encode(kDbOnly));
        EXPECT_EQ(progress.phases, count > 3000 ? 4 : 0) << count;
    }
    EXPECT_EQ(progress.last, 100);
    // The registered object is a local, so the previous one goes back before it is destroyed.
    SetContactWriteProgress(previous);
}

}  // namespace
}  // namespace vesparin
