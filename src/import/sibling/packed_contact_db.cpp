/*
 * Indexes a length-prefixed block of packed contact records in place and unpacks single records on
 * demand. Read walks the block once and notes each record's start offset under its contact number.
 * Both Unpack overloads return to that offset, so they need an entry for which InUse holds. Friend
 * marks are kept apart from the records and merged in while unpacking.
 */
#include "import/sibling/packed_contact_db.h"

#include "model/packed_contact.h"

namespace vesparin::import {

using datafile::PayloadError;

void PackedContactDb::Read(datafile::PayloadReader& r, int lengthWidth, std::optional<std::size_t> recordCap) {
    const int64_t length = r.File_Get_Long(lengthWidth);  // a 4-byte length below 0 fails here too
    if (static_cast<uint64_t>(length) > r.remaining()) throw PayloadError("packed block past the body");
    const std::size_t start = r.pos();
    // The block's last byte closes it and is never part of a record (an empty block has none).
    records_ = r.bytes().subspan(start, length > 0 ? static_cast<std::size_t>(length) - 1 : 0);
    const std::size_t cap = recordCap.value_or(size());
    int32_t pos = 0;
    for (std::size_t k = 0; k < cap; ++k) {
        // The offset is taken before SkipContact moves pos on. Number 1 goes to entry 0, and
        // number 0 is rejected below.
        const int32_t at = pos;
        int32_t number = 0;
        // A record that cannot be skipped ends the walk without an error, and the entries noted so
        // far stay.
        if (!SkipContact(records_, pos, number)) break;
        if (number < 1 || static_cast<std::size_t>(number) > size()) throw PayloadError("contact number out of range");
        recordAt_[static_cast<std::size_t>(number - 1)] = at;
        if (static_cast<std::size_t>(pos) == records_.size()) break;
    }
    // The declared length sets the new position, so the reader lands behind the block even when
    // the walk stopped early.
    r.setPos(start + static_cast<std::size_t>(length));
}

// The marks are allocated at the first call, so a list without friends holds no vector.
void PackedContactDb::MarkFriend(std::size_t entry) {
    if (friends_.empty()) friends_.assign(size(), 0);
    friends_[entry] = 1;
}

void PackedContactDb::Unpack(std::size_t entry, ContactData& out) const {
    int32_t pos = recordAt_[entry];
    UnpackContact(records_, pos, out);  // read whole once already
    out.MyFriend = IsFriend(entry) ? 1 : 0;
}

void PackedContactDb::Unpack(std::size_t entry, PackedContactEntry& out) const {
    int32_t pos = recordAt_[entry];
    PackedContactHead head{};
    std::size_t lengths[6];
    const std::span<char> chars[6] = {out.Name.chars, out.City.chars, out.CallSign.chars,
                                      out.Prov.chars, out.Country.chars, out.Remarks.chars};
    UnpackContactChars(records_, pos, head, chars, lengths);  // read whole once already
    for (std::size_t i = 0; i < std::size(chars); ++i)
        if (lengths[i] < chars[i].size()) chars[i][lengths[i]] = '\0';
    out.ID = head.ID;
    out.Valid = 1;
    out.Call_Type = head.Call_Type;
    out.Code = head.Code;
    out.Ring = head.Ring;
    out.MyFriend = IsFriend(entry) ? 1 : 0;
}

void PackedContactDb::UnpackInto(std::span<ContactData> list) const {
    for (std::size_t i = 0; i < size(); ++i)
        if (InUse(i)) Unpack(i, list[i]);
}

}  // namespace vesparin::import
