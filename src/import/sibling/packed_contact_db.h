#pragma once
// A packed contact block of a sibling body, read without unpacking it into a list: each entry
// notes where its record lies in the body. The contact database of a large file would take
// some 80 MB unpacked, beside the tree built from it; left packed, an entry is unpacked when
// it is needed, one at a time. The records stay in the body, so the body must outlive this.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "datafile/payload_reader.h"
#include "model/list_records.h"

namespace vesparin::import {

// A text of a packed record as its field would hold it, in the record's 7-bit characters:
// the first N, and a 0 character after them when the text is shorter.
template <std::size_t N>
struct PackedText {
    static constexpr std::size_t width = N;
    std::array<char, N> chars;
};

// An entry as the tree takes it, without its record unpacked: the fields the record gives,
// named as in ContactData.
struct PackedContactEntry {
    int32_t ID;
    int16_t Valid;
    int16_t Call_Type;
    PackedText<decltype(ContactData::Name)::width> Name;
    PackedText<decltype(ContactData::City)::width> City;
    int32_t Code;
    int16_t Ring;
    PackedText<decltype(ContactData::CallSign)::width> CallSign;
    PackedText<decltype(ContactData::Prov)::width> Prov;
    PackedText<decltype(ContactData::Country)::width> Country;
    PackedText<decltype(ContactData::Remarks)::width> Remarks;
    uint8_t MyFriend;
};

class PackedContactDb {
public:
    PackedContactDb() = default;
    explicit PackedContactDb(std::size_t entries) : recordAt_(entries, kNotInUse) {}

    std::size_t size() const { return recordAt_.size(); }

    // The block at the reader: a lengthWidth-byte length, the records, one closing byte. Each
    // record belongs to entry number - 1, a later record replacing an earlier one of the same
    // number; at most recordCap records are taken (by default as many as there are entries).
    // Throws PayloadError for a block past the body or a number outside the entries.
    void Read(datafile::PayloadReader& r, int lengthWidth, std::optional<std::size_t> recordCap = std::nullopt);

    bool InUse(std::size_t entry) const { return recordAt_[entry] != kNotInUse; }
    void Drop(std::size_t entry) { recordAt_[entry] = kNotInUse; }
    void MarkFriend(std::size_t entry);
    bool IsFriend(std::size_t entry) const { return !friends_.empty() && friends_[entry] != 0; }

    // An entry in use as its record holds it (in use, with its friend mark).
    void Unpack(std::size_t entry, ContactData& out) const;
    // The same with its texts left in their 7-bit characters.
    void Unpack(std::size_t entry, PackedContactEntry& out) const;
    // Every entry in use into the list of the same size; the others are left as they are.
    void UnpackInto(std::span<ContactData> list) const;

private:
    static constexpr int32_t kNotInUse = -1;

    std::span<const uint8_t> records_;  // the block's records, inside the body
    std::vector<int32_t> recordAt_;     // per entry: where its record starts in records_
    std::vector<uint8_t> friends_;      // per entry, once an entry is marked
};

}  // namespace vesparin::import
