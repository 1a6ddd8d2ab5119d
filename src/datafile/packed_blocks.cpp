#include "datafile/packed_blocks.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#endif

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

void WritePackedContacts(PayloadWriter& w, const DataSet& d, ContactList which) {
    // The block is packed straight after its length, which is filled in once it is known.
    const int n = lengthBytes(which);
    const std::size_t lengthAt = w.size();
    w.File_Set_Long(0, n);
    if (!AppendCompressedContacts(list(d, which), w.buffer())) throw PayloadError("contacts could not be packed");
    const std::size_t block = w.size() - lengthAt - static_cast<std::size_t>(n);
    if (n < 4 && block >= (std::size_t{1} << (8 * n))) throw PayloadError("packed contacts too long for their length");
    w.File_Set_Long_At(lengthAt, static_cast<int64_t>(block), n);
}

namespace {

// How many records a block places: the first ones, at most capacity of them, ending at a record
// that is cut off or that used the spare byte. An entry number outside 1..capacity throws. Only
// the records' lengths and entry numbers are read.
std::size_t countPlaced(std::span<const uint8_t> block, std::size_t capacity) {
    int32_t pos = 0;
    std::size_t placed = 0;
    while (placed < capacity) {
        int32_t number = 0;
        if (!SkipContact(block, pos, number) || static_cast<std::size_t>(pos) >= block.size()) break;
        if (number < 1 || number > static_cast<int32_t>(capacity))
            throw PayloadError("contact number out of range");
        ++placed;
        if (static_cast<std::size_t>(pos) + 1 == block.size()) break;
    }
    return placed;
}

// The first count records of a block (as countPlaced gave them: whole, numbers in range), in block
// order, each unpacked straight into the entry its number names, between before(index) and
// after(index).
template <class Before, class After>
void placeRecords(std::span<const uint8_t> block, std::size_t count, std::span<ContactData> entries,
                  Before&& before, After&& after) {
    int32_t pos = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const auto at = static_cast<std::size_t>(PackedContactNumber(block, pos) - 1);
        before(at);
        UnpackContact(block, pos, entries[at]);
        after(at);
    }
}

// Copies bytes to memory that is not read again soon, past the cache where the processor can:
// the lines written are then not read from memory first.
void streamBytes(void* to, const void* from, std::size_t bytes) {
#if defined(__SSE2__) && defined(__x86_64__)
    auto* out = static_cast<unsigned char*>(to);
    const auto* in = static_cast<const unsigned char*>(from);
    const std::size_t head = std::min(bytes, (16 - reinterpret_cast<std::uintptr_t>(out) % 16) % 16);
    std::memcpy(out, in, head);
    std::size_t at = head;
    for (; at + 16 <= bytes; at += 16)
        _mm_stream_si128(reinterpret_cast<__m128i*>(out + at),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + at)));
    std::memcpy(out + at, in + at, bytes - at);
    _mm_sfence();
#else
    std::memcpy(to, from, bytes);
#endif
}

// The working copy's database follows the file image's a stretch at a time, each copied while it
// is still in the cache: one pass over the memory instead of a second pass reading the whole
// database back. An entry written again after its stretch went is copied on its own.
class FollowingCopy {
public:
    FollowingCopy(std::span<const ContactData> from, std::span<ContactData> to) : from_(from), to_(to) {}

    // Entries below end are final for now.
    void finalUpTo(std::size_t end) {
        if (end - copied_ >= kStretch) copyUpTo(end);
    }
    void written(std::size_t at) {
        if (at < copied_) to_[at] = from_[at];
    }
    void finish() { copyUpTo(from_.size()); }

private:
    static constexpr std::size_t kStretch = 1024;  // entries: 268 kB

    void copyUpTo(std::size_t end) {
        streamBytes(to_.data() + copied_, from_.data() + copied_, (end - copied_) * sizeof(ContactData));
        copied_ = end;
    }

    std::span<const ContactData> from_;
    std::span<ContactData> to_;
    std::size_t copied_ = 0;
};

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
    const std::size_t count = countPlaced(block, entries.size());
    if (!alreadyCleared)
        for (std::size_t i = 0; i < entries.size(); ++i) ClearContact(entries[i], static_cast<int>(i));
    placeRecords(
        block, count, entries, [](std::size_t) {}, [](std::size_t) {});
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
    into.records = countPlaced(into.block, kContactDbCount);
}

void FillContactDb(const DeferredContactDb& from, std::span<ContactData> contactDb,
                   std::span<ContactData> workingContactDb) {
    // Every byte as a fresh data set holds it, padding included, for an entry the block does
    // not place.
    static const ContactData kFresh = [] {
        ContactData c;
        std::memset(static_cast<void*>(&c), 0, sizeof c);
        ClearContact(c, 0);
        return c;
    }();
    FollowingCopy working(contactDb, workingContactDb);
    // Entries are placed in block order; those a record skips over are cleared on the way
    // (entries below `next` are placed or cleared), so no entry is written twice in a block
    // that lists them in order.
    std::size_t next = 0;
    const auto clearUpTo = [&](std::size_t end) {
        for (; next < end; working.finalUpTo(++next)) {
            contactDb[next] = kFresh;
            contactDb[next].ID = contactDb[next].Code = static_cast<int32_t>(next + 1);
        }
    };
    placeRecords(
        from.block, from.records, contactDb,
        [&](std::size_t at) {
            clearUpTo(at);
            next = std::max(next, at + 1);
        },
        [&](std::size_t at) {
            working.written(at);
            working.finalUpTo(next);
        });
    clearUpTo(contactDb.size());
    working.finish();
    MarkFriends(from.friendMarks, contactDb);
    MarkFriends(from.friendMarks, workingContactDb);
}

}  // namespace vesparin::datafile
