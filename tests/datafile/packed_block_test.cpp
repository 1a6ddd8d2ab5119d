// The contact database block a save writes is packed a whole record at a time; it must hold
// exactly the bytes the character-by-character text packer gives, for every stored form a
// text can have (the reader's RTrimNul rule decides what is stored).
#include <gtest/gtest.h>

#include <random>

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

TEST(PackedBlock, RecordsMatchTheCharacterByCharacterPacker) {
    const std::u16string forms[] = {
        u"",                                   // blanks throughout: empty
        std::u16string(1, u'\0'),              // a single 0 character
        u"AB",                                 // value then blanks, no 0
        std::u16string(u"AB\0  X", 6),         // cut at the 0 though something follows
        std::u16string(u"AB  \0", 5),          // blanks before the 0 stay
        u" lead and inner  blanks",            // longer than any field: cut at the width
        u"\u00e9t\u00e9 \u4e2d\u6587 ~\u007f", // above 126 packs as "?"
        u"0123456789ABCDEF",                   // the widest field exactly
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

}  // namespace
}  // namespace vesparin
