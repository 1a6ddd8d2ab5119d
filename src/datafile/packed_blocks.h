#pragma once
// Sections 20 (packed form) and 21: a list's contacts as one packed block, stored as its
// length L (3 or 4 bytes) and the L bytes, the last of which is a spare byte. Section 22:
// the friend marks of the contact database, a 2-byte count and a 3-byte index a mark.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "datafile/payload_reader.h"
#include "datafile/payload_writer.h"
#include "model/list_records.h"

namespace vesparin {
class DataSet;
}

namespace vesparin::datafile {

enum class ContactList { Contacts, ContactDb };

// The grid columns of a contact's six texts in stream order (Name, City, CallSign, Prov,
// Country, Remarks), to name a text to the user.
inline constexpr std::array<int8_t, 6> kContactTextColumns = {3, 4, 6, 7, 8, 9};

// The cleared state of a contact entry before a reader fills the list (MyFriend is kept).
void ClearContact(ContactData& e, int index);

// Throws PayloadError when the contacts cannot be packed (message already shown). With
// friendMarks, the entries packed that CarriesFriendMark are noted there too. Each text
// stored with a character changed to "?" is noted as lost (lost_texts.h) at its entry and
// column of the list the caller's place names.
void WritePackedContacts(PayloadWriter& w, const DataSet& d, ContactList which,
                         std::vector<uint32_t>* friendMarks = nullptr);
// Notes each text of the entries a packer noted (ContactBlockPacker::noteLostTexts) as lost, at
// its entry and column of the list the current place names.
void NoteLostContactTexts(std::span<const ContactData> entries, std::span<const uint32_t> noted);

// Clears the list, then places every record of the block at its entry number - 1. A record
// running past the block ends the block; a block longer than the bytes left, or an entry
// number outside the list, throws PayloadError.
void ReadPackedContacts(PayloadReader& r, DataSet& d, ContactList which, bool alreadyCleared = false);

// The friend marks' indexes, each checked against the contact database (PayloadError
// otherwise): the bytes they take, for MarkFriends.
std::span<const uint8_t> ReadFriendMarkIndexes(PayloadReader& r);
void MarkFriends(std::span<const uint8_t> indexes, std::span<ContactData> contactDb);

// The contact database of a payload, read and checked but not yet placed: an open fills it
// straight into the file image once every section has read, so no second data set is needed.
struct DeferredContactDb {
    std::span<const uint8_t> block;        // section 21's packed block
    std::size_t records = 0;               // how many of its records it places
    std::span<const uint8_t> friendMarks;  // section 22's indexes
};
// Section 21 read as ReadPackedContacts reads it, every check included, without placing it.
void DeferPackedContactDb(PayloadReader& r, DeferredContactDb& into);
// The whole database as a reader-defaults data set read from the payload would hold it: every
// entry the block places, every other one cleared, then the friend marks; the working copy's
// database (another data set's) becomes the same on the way. Never fails.
void FillContactDb(const DeferredContactDb& from, std::span<ContactData> contactDb,
                   std::span<ContactData> workingContactDb);

}  // namespace vesparin::datafile
