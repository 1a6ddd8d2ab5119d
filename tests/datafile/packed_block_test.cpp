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

// The record as the per-character packer writes it: head, then each text's value().
std::vector<uint8_t> referenceRecord(const ContactData& c) {
    std::vector<uint8_t> out(kPackedContactMaxRecord, 0);
    const auto code = static_cast<uint32_t>(c.Code) & 0xFFFFFF;
    const auto number = static_cast<uint32_t>(c.ID) & 0xFFFFF;
    out[0] = static_cast<uint8_t>(code);
    out[1] = static_cast<uint8_t>(code >> 8);
    out[2] = static_cast<uint8_t>(code >> 16);
    out[3] = static_cast<uint8_t>(number);
    out[4] = static_cast<uint8_t>(number >> 8);
    out[5] = static_cast<uint8_t>((number >> 16) | (c.Call_Type << 4) | (c.Ring << 6));
    int32_t pos = 6;
    int bit = 0;
    for (std::u16string_view text :
         {c.Name.value(), c.City.value(), c.CallSign.value(), c.Prov.value(), c.Country.value(), c.Remarks.value()})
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
    std::vector<uint8_t> expected;
    for (const ContactData& c : list) {
        const auto record = referenceRecord(c);
        expected.insert(expected.end(), record.begin(), record.end());
    }
    expected.push_back(0);

    std::vector<uint8_t> block = {0xAA};  // appended after what the payload already holds
    ASSERT_TRUE(AppendCompressedContacts(list, block));
    expected.insert(expected.begin(), 0xAA);
    EXPECT_EQ(block, expected);
}

}  // namespace
}  // namespace vesparin
