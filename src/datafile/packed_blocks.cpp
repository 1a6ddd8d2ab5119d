#include "datafile/packed_blocks.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#endif

#include "datafile/data_place.h"
#include "datafile/lost_texts.h"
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

void NoteLostContactTexts(std::span<const ContactData> entries, std::span<const uint32_t> noted) {
    for (const uint32_t i : noted) {
        SetPlaceEntry(static_cast<int32_t>(i));
        const unsigned texts = TextsLosingCharacters(entries[i]);
        for (std::size_t k = 0; k < kContactTextColumns.size(); ++k) {
            if (((texts >> k) & 1) == 0) continue;
            SetPlaceColumn(kContactTextColumns[k]);
            NoteLostText();
        }
    }
    SetPlaceEntry(-1);
    SetPlaceColumn(-1);
}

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
    const std::span<const ContactData> entries = list(d, which);
    ContactBlockPacker packer(entries);
    if (friendMarks) packer.noteFriendMarks(*friendMarks);
    std::vector<uint32_t> lost;
    packer.noteLostTexts(lost);
    while (!packer.done()) {
        const std::optional<std::size_t> used = packer.packInto(w.room(ContactBlockPacker::kRecordRoom));
        if (!used) throw PayloadError("contacts could not be packed");
        w.keep(*used);
        if (!lost.empty()) {
            NoteLostContactTexts(entries, lost);
            lost.clear();
        }
    }
    w.File_Set_Byte(0);  // the block's closing 0 byte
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

// Section 22's indexes, three bytes each (the count before them already read).
class FriendMarkIndexes {
public:
    explicit FriendMarkIndexes(std::span<const uint8_t> bytes) : bytes_(bytes) {}
    std::span<const uint8_t> bytes() const { return bytes_; }
    std::size_t size() const { return bytes_.size() / 3; }
    std::size_t operator[](std::size_t k) const {
        const uint8_t* m = bytes_.data() + 3 * k;
        return static_cast<std::size_t>(m[0] | (m[1] << 8) | (m[2] << 16));
    }
    bool ascending() const {
        for (std::size_t k = 1; k < size(); ++k)
            if ((*this)[k] < (*this)[k - 1]) return false;
        return true;
    }
    bool holds(std::size_t index) const {  // in ascending indexes
        std::size_t low = 0, high = size();
        while (low < high) {
            const std::size_t middle = low + (high - low) / 2;
            if ((*this)[middle] < index)
                low = middle + 1;
            else
                high = middle;
        }
        return low < size() && (*this)[low] == index;
    }

private:
    std::span<const uint8_t> bytes_;
};

// The working copy's database follows the file image's a stretch at a time, each copied while it
// is still in the cache: one pass over the memory instead of a second pass reading the whole
// database back. An entry written again after its stretch went is copied on its own. The friend
// marks, which a save writes in index order, are set in each stretch of the image just before it
// is copied, instead of in a pass over both databases after the fill; marks in any other order
// are set in that pass.
class FollowingCopy {
public:
    FollowingCopy(std::span<ContactData> from, std::span<ContactData> to, FriendMarkIndexes marks)
        : from_(from), to_(to), marks_(marks), marksInOrder_(marks.ascending()) {}

    // Entries below end are final for now.
    void finalUpTo(std::size_t end) {
        if (end - copied_ >= kStretch) copyUpTo(end);
    }
    void written(std::size_t at) {
        if (at >= copied_) return;
        if (marksInOrder_ && marks_.holds(at)) from_[at].MyFriend = 1;
        to_[at] = from_[at];
    }
    void finish() {
        copyUpTo(from_.size());
        if (!marksInOrder_)
            for (std::span<ContactData> db : {from_, to_}) MarkFriends(marks_.bytes(), db);
    }

private:
    static constexpr std::size_t kStretch = 1024;  // entries: 268 kB

    void copyUpTo(std::size_t end) {
        for (; marksInOrder_ && nextMark_ < marks_.size() && marks_[nextMark_] < end; ++nextMark_)
            from_[marks_[nextMark_]].MyFriend = 1;
        streamBytes(to_.data() + copied_, from_.data() + copied_, (end - copied_) * sizeof(ContactData));
        copied_ = end;
    }

    std::span<ContactData> from_;
    std::span<ContactData> to_;
    FriendMarkIndexes marks_;
    bool marksInOrder_;
    std::size_t copied_ = 0;
    std::size_t nextMark_ = 0;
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
    const auto count = static_cast<std::size_t>(r.File_Get_Long(2));
    // The indexes present are checked in order; a count running past the payload then fails
    // as a read past its end.
    const FriendMarkIndexes present(r.bytes().subspan(r.pos(), std::min(count, r.remaining() / 3) * 3));
    for (std::size_t k = 0; k < present.size(); ++k)
        if (present[k] >= kContactDbCount) throw PayloadError("friend mark index out of range");
    const std::size_t start = r.pos();
    r.Skip(3 * count);
    return r.bytes().subspan(start, 3 * count);
}

void MarkFriends(std::span<const uint8_t> indexes, std::span<ContactData> contactDb) {
    const FriendMarkIndexes marks(indexes);
    for (std::size_t k = 0; k < marks.size(); ++k) contactDb[marks[k]].MyFriend = 1;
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
    FollowingCopy working(contactDb, workingContactDb, FriendMarkIndexes(from.friendMarks));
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
}

}  // namespace vesparin::datafile
