#include "datafile/packed_blocks.h"

#include <algorithm>
#include <cstring>

#include "model/dataset.h"
#include "model/packed_contact.h"

namespace vesparin::datafile {

namespace {
int lengthBytes(ContactList which) { return which == ContactList::Contacts ? 3 : 4; }

std::span<ContactData> list(DataSet& d, ContactList which) {
    if (which == ContactList::Contacts) return d.Contacts;
    return d.ContactDb;
}
std::span<const ContactData> list(const DataSet& d, ContactList which) {
    if (which == ContactList::Contacts) return d.Contacts;
    return d.ContactDb;
}
}  // namespace

void ClearContact(ContactData& e, int index) {
    // The empty texts are copied from one cleared entry: the contact lists hold up to 500000
    // entries, and a copy is far cheaper than six text resets each.
    static const ContactData kCleared = [] {
        ContactData c{};
        for (auto* text : {&c.Name, &c.Prov, &c.Country, &c.Remarks}) text->setNulEmpty();
        c.City.setNulEmpty();
        c.CallSign.setNulEmpty();
        return c;
    }();
    e.ID = index + 1;
    e.Valid = 0;
    e.Call_Type = 0;
    e.Code = index + 1;
    e.Ring = 0;
    e.Name = kCleared.Name;
    e.City = kCleared.City;
    e.CallSign = kCleared.CallSign;
    e.Prov = kCleared.Prov;
    e.Country = kCleared.Country;
    e.Remarks = kCleared.Remarks;
}

void WritePackedContacts(PayloadWriter& w, const DataSet& d, ContactList which, std::vector<uint32_t>* friendMarks) {
    // The block is packed straight after its length, which is filled in once it is known.
    const int n = lengthBytes(which);
    const std::size_t lengthAt = w.size();
    w.File_Set_Long(0, n);
    ContactBlockPacker packer(list(d, which));
    if (friendMarks) packer.noteFriendMarks(*friendMarks);
    while (!packer.done()) {
        const std::optional<std::size_t> used = packer.packInto(w.room(ContactBlockPacker::kRecordRoom));
        if (!used) throw PayloadError("contacts could not be packed");
        w.keep(*used);
    }
    w.File_Set_Byte(0);  // the block's closing 0 byte
    const std::size_t block = w.size() - lengthAt - static_cast<std::size_t>(n);
    if (n < 4 && block >= (std::size_t{1} << (8 * n))) throw PayloadError("packed contacts too long for their length");
    w.File_Set_Long_At(lengthAt, static_cast<int64_t>(block), n);
}

namespace {

// The records a block places, in block order: at most capacity of them, ending at a record
// that is cut off or that used the spare byte. An entry number outside 1..capacity throws.
// place(record) gets each; without Unpack the texts are only stepped over (a check).
template <bool Unpack, class Place>
void walkBlock(std::span<const uint8_t> block, std::size_t capacity, Place&& place) {
    int32_t pos = 0;
    int32_t number = 0;
    ContactData c;
    for (std::size_t k = 0; k < capacity; ++k) {
        const bool whole = Unpack ? UnpackContact(block, pos, c) : SkipContact(block, pos, number);
        if (!whole || static_cast<std::size_t>(pos) >= block.size()) break;
        if constexpr (Unpack) number = c.ID;
        if (number < 1 || number > static_cast<int32_t>(capacity))
            throw PayloadError("contact number out of range");
        if constexpr (Unpack) place(c);
        if (static_cast<std::size_t>(pos) + 1 == block.size()) break;
    }
}

std::span<const uint8_t> readBlock(PayloadReader& r, ContactList which) {
    const int64_t length = r.File_Get_Long(lengthBytes(which));
    if (length < 0 || static_cast<uint64_t>(length) > r.remaining()) throw PayloadError("packed block past the payload");
    const auto block = r.bytes().subspan(r.pos(), static_cast<std::size_t>(length));
    r.Skip(block.size());
    return block;
}

}  // namespace

void ReadPackedContacts(PayloadReader& r, DataSet& d, ContactList which, bool alreadyCleared) {
    const auto block = readBlock(r, which);
    std::span<ContactData> entries = list(d, which);
    if (!alreadyCleared)
        for (std::size_t i = 0; i < entries.size(); ++i) ClearContact(entries[i], static_cast<int>(i));
    walkBlock<true>(block, entries.size(),
                    [&](const ContactData& c) { entries[static_cast<std::size_t>(c.ID - 1)] = c; });
}

std::span<const uint8_t> ReadFriendMarkIndexes(PayloadReader& r) {
    const int64_t n = r.File_Get_Long(2);
    const std::size_t start = r.pos();
    for (int64_t k = 0; k < n; ++k)
        if (r.File_Get_Long(3) >= kContactDbCount) throw PayloadError("friend mark index out of range");
    return r.bytes().subspan(start, r.pos() - start);
}

void MarkFriends(std::span<const uint8_t> indexes, std::span<ContactData> contactDb) {
    PayloadReader marks(indexes);
    while (!marks.atEnd()) contactDb[static_cast<std::size_t>(marks.File_Get_Long(3))].MyFriend = 1;
}

void DeferPackedContactDb(PayloadReader& r, DeferredContactDb& into) {
    into.block = readBlock(r, ContactList::ContactDb);
    walkBlock<false>(into.block, kContactDbCount, [](const ContactData&) {});
}

void FillContactDb(const DeferredContactDb& from, std::span<ContactData> contactDb) {
    // Entries are placed in block order; those a record skips over are cleared on the way
    // (entries below `next` are placed or cleared), so no entry is written twice in a block
    // that lists them in order.
    std::size_t next = 0;
    const auto clearUpTo = [&](std::size_t end) {
        for (; next < end; ++next) {
            // Every byte as a fresh data set holds it, padding included.
            std::memset(static_cast<void*>(&contactDb[next]), 0, sizeof(ContactData));
            ClearContact(contactDb[next], static_cast<int>(next));
        }
    };
    walkBlock<true>(from.block, contactDb.size(), [&](const ContactData& c) {
        const auto at = static_cast<std::size_t>(c.ID - 1);
        clearUpTo(at);
        contactDb[at] = c;
        next = std::max(next, at + 1);
    });
    clearUpTo(contactDb.size());
    MarkFriends(from.friendMarks, contactDb);
}

}  // namespace vesparin::datafile
