/*
 * Tests the packing of contacts into byte records and back, for single records, whole blocks and
 * the seven-bit text helpers. A block holds the packed entries in use one after another and ends
 * with a zero byte; the number of entries is not taken from it but passed to the reader by the
 * caller. The helpers build a contact, pack it alone and compare two contacts. Where refusals
 * matter, a ScriptedNotifier set up before the calls collects the messages they raise.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "model/dataset.h"
#include "model/packed_contact.h"
#include "scripted_notifier.h"

namespace vesparin {
namespace {

// Gives an entry in use with all texts empty, so a test fills in only what it is about. Valid must
// be 1, because the block writers skip unused entries.
ContactData contact(int32_t code, int32_t id, int16_t callType, int16_t ring, std::u16string_view name = u"") {
    ContactData c{};
    c.Code = code;
    c.ID = id;
    c.Call_Type = callType;
    c.Ring = ring;
    c.Valid = 1;
    c.Name.assignWithNul(name);
    c.City.setNulEmpty();
    c.CallSign.setNulEmpty();
    c.Prov.setNulEmpty();
    c.Country.setNulEmpty();
    c.Remarks.setNulEmpty();
    return c;
}

// pos ends up as the length of the record, and the buffer is cut to it. EXPECT_TRUE is used since
// ASSERT_TRUE would not compile in a function that returns a value.
std::vector<uint8_t> packOne(const ContactData& c) {
    PackedContactBuffer buffer;
    int32_t pos = 0;
    EXPECT_TRUE(SetContacts_Compression(buffer, pos, c));
    buffer.Bytes.resize(static_cast<size_t>(pos));
    return buffer.Bytes;
}

// Leaves out Valid, so tests that care about it check it themselves.
void expectSameContact(const ContactData& a, const ContactData& b) {
    EXPECT_EQ(a.Code, b.Code);
    EXPECT_EQ(a.ID, b.ID);
    EXPECT_EQ(a.Call_Type, b.Call_Type);
    EXPECT_EQ(a.Ring, b.Ring);
    EXPECT_EQ(a.Name.value(), b.Name.value());
    EXPECT_EQ(a.City.value(), b.City.value());
    EXPECT_EQ(a.CallSign.value(), b.CallSign.value());
    EXPECT_EQ(a.Prov.value(), b.Prov.value());
    EXPECT_EQ(a.Country.value(), b.Country.value());
    EXPECT_EQ(a.Remarks.value(), b.Remarks.value());
}

// Fixes the stored format byte for byte, which a round trip alone would not. The reader must also
// stop exactly at the end of the record, as the next one in a block starts there.
TEST(PackedContact, KnownRecordsPackToTheirExactBytes) {
    struct Case {
        const char* what;
        ContactData contact;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"all call, empty texts", contact(16777215, 1, 2, 1),
         {0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x60, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
        {"name AB", contact(0, 1, 0, 0, u"AB"),
         {0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x41, 0x21, 0x00, 0x00, 0x00, 0x00, 0x00}},
        {"group 1", contact(16776415, 10000, 1, 0, u"Group 1"),
         {0xDF, 0xFC, 0xFF, 0x10, 0x27, 0x10, 0x47, 0xF9, 0xBB, 0x0E, 0x07, 0xC5, 0x00, 0x00, 0x00, 0x00,
          0x00, 0x00}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(packOne(c.contact), c.bytes) << c.what;
        int32_t pos = 0;
        const auto back = GetContacts_Compression(c.bytes, pos);
        ASSERT_TRUE(back) << c.what;
        EXPECT_EQ(pos, static_cast<int32_t>(c.bytes.size())) << c.what;
        expectSameContact(*back, c.contact);
        EXPECT_EQ(back->Valid, 1);
    }
}

TEST(PackedContact, FullLengthTextsGiveTheLongestRecord) {
    ContactData c = contact(5, 7, 0, 2);
    c.Name.assign(u"NNNNNNNNNNNNNNNN");
    c.City.assign(u"CCCCCCCCCCCCCCC");
    c.CallSign.assign(u"SSSSSSSS");
    c.Prov.assign(u"PPPPPPPPPPPPPPPP");
    c.Country.assign(u"KKKKKKKKKKKKKKKK");
    c.Remarks.assign(u"RRRRRRRRRRRRRRRR");
    const std::vector<uint8_t> bytes = packOne(c);
    // Six bytes of numbers come first. The texts take seven bits per character plus a terminator
    // each and run on without rounding in between: 17 * 4 + 16 + 9 = 93 characters are 651 bits,
    // or 82 bytes, which makes 88.
    EXPECT_EQ(bytes.size(), 88u);
    int32_t pos = 0;
    const auto back = GetContacts_Compression(bytes, pos);
    ASSERT_TRUE(back);
    expectSameContact(*back, c);
}

TEST(PackedContact, CharactersOutsideSevenBitsReadBackAsQuestionMarks) {
    // Returns an owned string, because the unpacked contact is a temporary that is gone once the
    // statement ends.
    const auto back = [](std::u16string_view name) {
        const std::vector<uint8_t> bytes = packOne(contact(1, 1, 0, 0, name));
        int32_t pos = 0;
        return std::u16string(GetContacts_Compression(bytes, pos)->Name.value());
    };
    EXPECT_EQ(back(u"Jos\u00e9"), u"Jos?");
    EXPECT_EQ(back(u"\u5317\u4eac"), u"??");
    EXPECT_EQ(back(u"a\u007f"), u"a?");
}

TEST(PackedContact, RandomListsRoundTripThroughABlock) {
    // The fixed seed repeats the same lists on each run with a given standard library, so a
    // failure can be reproduced.
    std::mt19937 rng(20240307);
    const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const auto randomText = [&](size_t width) {
        std::u16string s(static_cast<size_t>(pick(0, static_cast<int>(width))), u' ');
        for (char16_t& ch : s) ch = static_cast<char16_t>(pick(33, 126));
        return s;
    };
    auto source = makeDataSet();
    auto target = makeDataSet();
    // The bounds first: smallest and largest ID, number, call type and ring.
    source->Contacts[0] = contact(0, 1, 0, 0);
    // 16777215 is the largest 24-bit number, and 3 the largest value of a two-bit field.
    source->Contacts[1] = contact(16777215, 10000, 3, 3);
    int used = 2;
    // Steps of 1 to 3 leave unused entries between the used ones, which the writer has to skip.
    for (int i = 2; i < 3000; i += pick(1, 3)) {
        ContactData c = contact(pick(0, 16777215), i + 1, static_cast<int16_t>(pick(0, 2)),
                                static_cast<int16_t>(pick(0, 2)));
        c.Name.assignWithNul(randomText(16));
        c.City.assignWithNul(randomText(15));
        c.CallSign.assignWithNul(randomText(8));
        c.Prov.assignWithNul(randomText(16));
        c.Country.assignWithNul(randomText(16));
        c.Remarks.assignWithNul(randomText(16));
        source->Contacts[static_cast<size_t>(i)] = c;
        ++used;
    }
    PackedContactBuffer buffer;
    ASSERT_TRUE(WriteCompressedContacts(*source, buffer));
    EXPECT_EQ(buffer.Bytes.back(), 0);
    ASSERT_TRUE(ReadCompressedContacts(*target, buffer, used));
    // The reader fills the target from entry 0 without gaps, so k advances only for used source
    // entries. The original number survives in the ID field.
    int k = 0;
    for (const ContactData& c : source->Contacts) {
        if (c.Valid <= 0) continue;
        expectSameContact(target->Contacts[static_cast<size_t>(k++)], c);
    }
}

// 500000 needs 19 bits; cut to 16 it would come back as 41248. The entry also moves from the last
// place to the first.
TEST(PackedContact, ContactDatabaseIdsKeepTwentyBits) {
    auto source = makeDataSet();
    source->ContactDb[499999] = contact(123, 500000, 0, 0, u"Last");
    PackedContactBuffer buffer;
    ASSERT_TRUE(WriteCompressedContactDb(*source, buffer));
    auto target = makeDataSet();
    ASSERT_TRUE(ReadCompressedContactDb(*target, buffer, 1));
    EXPECT_EQ(target->ContactDb[0].ID, 500000);
    EXPECT_EQ(target->ContactDb[0].Name.value(), u"Last");
}

TEST(PackedContact, AnEmptyListGivesABlockOfOneByteAndCountZeroReadsNothing) {
    test::ScriptedNotifier notifier;
    auto d = makeDataSet();
    PackedContactBuffer buffer;
    ASSERT_TRUE(WriteCompressedContacts(*d, buffer));
    EXPECT_EQ(buffer.Length, 1);
    // Set after the empty block was written, to show that a count of 0 succeeds without clearing
    // the entry.
    d->Contacts[0].Valid = 1;
    EXPECT_TRUE(ReadCompressedContacts(*d, buffer, 0));
    EXPECT_EQ(d->Contacts[0].Valid, 1);
    EXPECT_TRUE(notifier.messages().empty());
}

TEST(PackedContact, AValueThatDoesNotFitFailsTheWholeBlock) {
    test::ScriptedNotifier notifier;
    auto d = makeDataSet();
    d->Contacts[0] = contact(1, 1, 1, 0, u"Fine");
    d->Contacts[1] = contact(2, 2, 5, 0, u"Bad call type");
    PackedContactBuffer buffer;
    // Old content is put in first, so the test shows that a failure empties the buffer, including
    // the good first record. Call type 5 does not fit into two bits.
    buffer.Bytes = {1, 2, 3};
    buffer.Length = 3;
    EXPECT_FALSE(WriteCompressedContacts(*d, buffer));
    EXPECT_TRUE(notifier.saw("SetContacts_Compression_Error"));
    EXPECT_EQ(buffer.Length, 0);
    EXPECT_TRUE(buffer.Bytes.empty());
}

// A block of three good records, cut at every length and flipped at every byte: the reader
// must refuse what it cannot read, never read past the block, and leave unread entries unused.
TEST(PackedContact, DamagedBlocksAreRefusedWithoutReadingPastTheirEnd) {
    test::ScriptedNotifier notifier;
    auto source = makeDataSet();
    source->Contacts[0] = contact(11, 1, 1, 0, u"One");
    source->Contacts[1] = contact(22, 2, 0, 1, u"Two");
    source->Contacts[2] = contact(33, 3, 2, 2, u"Three");
    PackedContactBuffer good;
    ASSERT_TRUE(WriteCompressedContacts(*source, good));
    auto target = makeDataSet();

    for (int32_t cut = 0; cut < good.Length; ++cut) {
        PackedContactBuffer damaged;
        damaged.Bytes.assign(good.Bytes.begin(), good.Bytes.begin() + cut);  // exactly as long as said
        damaged.Length = cut;
        // Preset to 1, so the 0 expected below must come from the reader. Even a block lacking
        // just its final zero byte is refused.
        target->Contacts[2].Valid = 1;
        notifier.clear();
        EXPECT_FALSE(ReadCompressedContacts(*target, damaged, 3)) << "cut at " << cut;
        EXPECT_EQ(target->Contacts[2].Valid, 0) << "cut at " << cut;
        EXPECT_TRUE(notifier.saw("Open file RX_Contact Error!"));
    }
    for (size_t at = 0; at < good.Bytes.size(); ++at) {
        PackedContactBuffer damaged = good;
        damaged.Bytes[at] = 0xFF;  // texts that never end
        // The result is left unchecked, since a changed byte within a number can still give a
        // readable record.
        ReadCompressedContacts(*target, damaged, 3);
    }
    // A length larger than the bytes held reads only what is there.
    PackedContactBuffer overlong = good;
    overlong.Length = good.Length + 1000;
    EXPECT_TRUE(ReadCompressedContacts(*target, overlong, 3));
}

TEST(PackedContact, CountsOutsideTheListAreRefused) {
    test::ScriptedNotifier notifier;
    auto d = makeDataSet();
    PackedContactBuffer buffer;
    ASSERT_TRUE(WriteCompressedContacts(*d, buffer));
    EXPECT_FALSE(ReadCompressedContacts(*d, buffer, -5));
    EXPECT_FALSE(ReadCompressedContacts(*d, buffer, kContactCount + 1));
    // Exactly two messages: one per refused count and none from writing the empty list.
    EXPECT_EQ(notifier.messages().size(), 2u);
}

TEST(PackedText, BitHelpersStayInsideTheirBuffer) {
    test::ScriptedNotifier notifier;
    std::vector<uint8_t> small(3, 0);
    int32_t pos = 0;
    int bit = 0;
    EXPECT_FALSE(PackText7Bit(small, pos, bit, u"ABCD"));  // 5 characters need 35 bits
    EXPECT_EQ(pos, 0);
    EXPECT_TRUE(PackText7Bit(small, pos, bit, u"A"));
    // The letter and its terminator take 14 bits, one full byte and 6 bits of the next.
    EXPECT_EQ(pos, 1);
    EXPECT_EQ(bit, 6);
    const std::vector<uint8_t> ones(4, 0xFF);
    pos = 0;
    bit = 0;
    // 32 one bits contain no terminator, so the text has no end within the buffer.
    EXPECT_FALSE(UnpackText7Bit(ones, pos, bit));
    bit = 9;
    EXPECT_FALSE(UnpackText7Bit(ones, pos, bit));
    // Gives the power of two for a bit number: 7 gives 128. Beyond 7 it reports an error and
    // returns 1.
    EXPECT_EQ(Get_2Deep(7), 128);
    EXPECT_EQ(Get_2Deep(8), 1);
    EXPECT_TRUE(notifier.saw("Get_2Deep Error"));
}

}  // namespace
}  // namespace vesparin
