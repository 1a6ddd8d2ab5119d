// The contact database block a save writes is packed a whole record at a time; it must hold
// exactly the bytes the character-by-character text packer gives, for every stored form a
// text can have (the reader's RTrimNul rule decides what is stored).
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "model/fixed_text.h"
#include "model/list_records.h"
#include "model/packed_contact.h"

namespace vesparin {
namespace {

// The texts of a record (what follows its 6-byte head, which other tests pin down) as the
// per-character packer writes them, each text's value() in turn.
std::vector<uint8_t> referenceTexts(const ContactData& c) {
    std::vector<uint8_t> out(kPackedContactMaxRecord, 0);
    int32_t pos = 0;
    int bit = 0;
    for (std::u16string_view text : {c.Name.value(), c.City.value(), c.CallSign.value(), c.Prov.value(),
                                     c.Country.value(), c.Remarks.value()})
        EXPECT_TRUE(PackText7Bit(out, pos, bit, text));
    out.resize(static_cast<std::size_t>(pos + (bit > 0 ? 1 : 0)));
    return out;
}

// A stored field of every shape the readers and editors leave, filled from raw units.
template <std::size_t N> void store(FixedText<N>& field, std::u16string_view units) {
    field.chars.fill(u' ');
    std::copy_n(units.begin(), std::min(units.size(), N), field.chars.begin());
}

// Records whose texts take every stored form, drawn at random.
std::vector<ContactData> recordsOfEveryForm() {
    const std::u16string forms[] = {
        u"",                                   // blanks throughout: empty
        std::u16string(1, u'\0'),              // a single 0 character
        u"AB",                                 // value then blanks, no 0
        std::u16string(u"AB\0  X", 6),         // cut at the 0 though something follows
        std::u16string(u"AB  \0", 5),          // blanks before the 0 stay
        u" lead and inner  blanks",            // longer than any field: cut at the width
        u"\u00e9t\u00e9 \u4e2d\u6587 ~\u007f", // above 126 packs as "?"
        u"0123456789ABCDEF",                   // the widest field exactly
        u"?~",                                 // a "?" of its own is no change
        u"ABCDEFGHIJ\u00fc",                   // above 126 only past the eighth character
        std::u16string(u"AB\0 \u00fc", 5),     // above 126 only past the 0: not stored
    };
    std::mt19937 random(7);
    std::vector<ContactData> list;
    for (int i = 0; i < 400; ++i) {
        ContactData c{};
        c.ID = i + 1;
        c.Valid = 1;
        c.Code = static_cast<int32_t>(random() & 0xFFFFFF);
        c.Call_Type = static_cast<int16_t>(i % 3);
        c.Ring = static_cast<int16_t>(i % 4);
        const auto pick = [&] { return std::u16string_view(forms[random() % std::size(forms)]); };
        store(c.Name, pick());
        store(c.City, pick());
        store(c.CallSign, pick());
        store(c.Prov, pick());
        store(c.Country, pick());
        store(c.Remarks, pick());
        list.push_back(c);
    }
    return list;
}

TEST(PackedBlock, RecordsMatchTheCharacterByCharacterPacker) {
    const std::vector<ContactData> list = recordsOfEveryForm();
    std::vector<uint8_t> block = {0xAA};  // appended after what the payload already holds
    ASSERT_TRUE(AppendCompressedContacts(list, block));
    ASSERT_EQ(block.front(), 0xAA);
    std::size_t at = 1;
    for (const ContactData& c : list) {
        const auto texts = referenceTexts(c);
        ASSERT_LE(at + 6 + texts.size(), block.size());
        EXPECT_EQ(std::vector<uint8_t>(block.begin() + static_cast<std::ptrdiff_t>(at + 6),
                                       block.begin() + static_cast<std::ptrdiff_t>(at + 6 + texts.size())),
                  texts)
            << "record " << c.ID;
        at += 6 + texts.size();
    }
    EXPECT_EQ(block.size(), at + 1);  // the closing 0 byte
    EXPECT_EQ(block.back(), 0);
}

// The packer notes exactly the entries in use of which a text does not come back from the
// character-by-character packer as it was, and TextsLosingCharacters names those texts.
TEST(PackedBlock, TheEntriesNotedAsLosingCharactersAreThoseThatDoNotComeBack) {
    std::vector<ContactData> list = recordsOfEveryForm();
    for (std::size_t i = 0; i < list.size(); i += 5) list[i].Valid = 0;
    const auto changes = [](std::u16string_view text) {
        std::vector<uint8_t> out(kPackedContactMaxRecord, 0);
        int32_t pos = 0, back = 0;
        int bit = 0, backBit = 0;
        EXPECT_TRUE(PackText7Bit(out, pos, bit, text));
        return *UnpackText7Bit(out, back, backBit) != std::u16string(text) + u'\0';
    };
    std::vector<uint32_t> expected;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const ContactData& c = list[i];
        unsigned texts = 0, at = 0;
        for (std::u16string_view text : {c.Name.value(), c.City.value(), c.CallSign.value(), c.Prov.value(),
                                         c.Country.value(), c.Remarks.value()})
            texts |= (changes(text) ? 1u : 0u) << at++;
        EXPECT_EQ(TextsLosingCharacters(c), texts) << "record " << c.ID;
        if (c.Valid > 0 && texts != 0) expected.push_back(static_cast<uint32_t>(i));
    }
    ASSERT_FALSE(expected.empty());
    ContactBlockPacker packer(list);
    std::vector<uint32_t> noted;
    packer.noteLostTexts(noted);
    std::vector<uint8_t> out(list.size() * kPackedContactMaxRecord + ContactBlockPacker::kRecordRoom);
    ASSERT_TRUE(packer.packInto(out).has_value());
    EXPECT_TRUE(packer.done());
    EXPECT_EQ(noted, expected);
}

// The open checks the contact database block by stepping over its records (SkipContact) and
// places them later by unpacking them: both must agree on where every record ends and on
// which records are cut off, in whole blocks and in blocks cut at every length.
TEST(PackedBlock, SteppingOverRecordsAgreesWithUnpackingThem) {
    std::mt19937 random(11);
    std::vector<ContactData> list;
    for (int i = 0; i < 60; ++i) {
        ContactData c{};
        c.ID = i * 7919 % 500000 + 1;
        c.Valid = 1;
        std::u16string name;
        for (std::size_t n = random() % 20; n > 0; --n)
            name.push_back(static_cast<char16_t>(32 + random() % 95));
        c.Name.assignWithNul(name);
        c.City.assignWithNul(name.substr(0, random() % 16));
        c.Remarks.assign(name);
        list.push_back(c);
    }
    std::vector<uint8_t> block;
    ASSERT_TRUE(AppendCompressedContacts(list, block));
    for (std::size_t cut = 0; cut <= block.size(); ++cut) {
        const std::span<const uint8_t> part(block.data(), cut);
        int32_t unpackedAt = 0, skippedAt = 0;
        for (;;) {
            ContactData c;
            int32_t number = 0;
            const bool unpacked = UnpackContact(part, unpackedAt, c);
            ASSERT_EQ(SkipContact(part, skippedAt, number), unpacked) << "cut " << cut;
            ASSERT_EQ(skippedAt, unpackedAt) << "cut " << cut;
            if (!unpacked) break;
            ASSERT_EQ(number, c.ID);
        }
    }
}

// Records as any file may hold them, not only as a save packs them: texts of every length up to
// far past their fields (and past what a packed record can hold), every 7-bit code, records cut
// off anywhere. Unpacking one must give exactly the entry, byte for byte, that reading its texts
// one character at a time gives, and stepping over it must end where unpacking ends.
class BitWriter {
public:
    void put(unsigned value, int bits) {
        for (int b = 0; b < bits; ++b) {
            if (bit_ == 0) bytes.push_back(0);
            bytes.back() = static_cast<uint8_t>(bytes.back() | (((value >> b) & 1u) << bit_));
            bit_ = (bit_ + 1) % 8;
        }
    }
    void endRecord() { bit_ = 0; }
    std::vector<uint8_t> bytes;

private:
    int bit_ = 0;
};

// The entry as the texts read one character at a time give it; nothing when they run past.
std::optional<ContactData> referenceEntry(std::span<const uint8_t> block, int32_t& pos) {
    if (pos < 0 || static_cast<std::size_t>(pos) + 6 > block.size()) return std::nullopt;
    const uint8_t* h = block.data() + pos;
    ContactData c;
    std::memset(static_cast<void*>(&c), 0, sizeof c);
    c.Valid = 1;
    c.Code = h[0] | (h[1] << 8) | (h[2] << 16);
    c.ID = h[3] | (h[4] << 8) | ((h[5] & 0x0F) << 16);
    c.Call_Type = static_cast<int16_t>((h[5] >> 4) & 3);
    c.Ring = static_cast<int16_t>(h[5] >> 6);
    int32_t at = pos + 6;
    int bit = 0;
    const auto field = [&](auto& text) {
        const std::optional<std::u16string> read = UnpackText7Bit(block, at, bit);
        if (!read) return false;
        const std::u16string_view chars(read->data(), read->size() - 1);  // without its 0
        text.setBlank();
        for (std::size_t k = 0; k < text.width; ++k)
            if (k < chars.size())
                text.chars[k] = chars[k];
            else if (k == chars.size())
                text.chars[k] = u'\0';
        return true;
    };
    if (!(field(c.Name) && field(c.City) && field(c.CallSign) && field(c.Prov) && field(c.Country) &&
          field(c.Remarks)))
        return std::nullopt;
    pos = at + (bit > 0 ? 1 : 0);
    return c;
}

TEST(PackedBlock, UnpackingAnyRecordAgreesWithReadingItOneCharacterAtATime) {
    std::mt19937 random(29);
    BitWriter block;
    for (int record = 0; record < 400; ++record) {
        for (int b = 0; b < 6; ++b) block.put(random() % 256, 8);
        for (int text = 0; text < 6; ++text) {
            // Mostly the lengths fields hold; now and then far longer texts.
            const std::size_t length = random() % 8 == 0 ? 17 + random() % 140 : random() % 18;
            for (std::size_t k = 0; k < length; ++k) block.put(1 + random() % 127, 7);
            block.put(0, 7);
        }
        block.endRecord();
    }
    const std::vector<uint8_t>& bytes = block.bytes;
    for (const std::size_t cut : {bytes.size(), bytes.size() - 1, bytes.size() - 5, bytes.size() - 17}) {
        const std::span<const uint8_t> part(bytes.data(), cut);
        int32_t expectedAt = 0, unpackedAt = 0, skippedAt = 0;
        for (int record = 0;; ++record) {
            const std::optional<ContactData> expected = referenceEntry(part, expectedAt);
            ContactData unpacked;
            int32_t number = 0;
            ASSERT_EQ(UnpackContact(part, unpackedAt, unpacked), expected.has_value())
                << record << " cut " << cut;
            ASSERT_EQ(SkipContact(part, skippedAt, number), expected.has_value()) << record << " cut " << cut;
            ASSERT_EQ(unpackedAt, expectedAt) << record;
            ASSERT_EQ(skippedAt, expectedAt) << record;
            if (!expected) break;
            EXPECT_EQ(std::memcmp(&unpacked, &*expected, sizeof unpacked), 0) << "record " << record;
            EXPECT_EQ(number, expected->ID);
        }
    }
}

}  // namespace
}  // namespace vesparin
