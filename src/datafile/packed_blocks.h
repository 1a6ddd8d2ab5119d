#pragma once
// Sections 20 (packed form) and 21: a list's contacts as one packed block, stored as its
// length L (3 or 4 bytes) and the L bytes, the last of which is a spare byte.
#include <span>

#include "datafile/payload_reader.h"
#include "datafile/payload_writer.h"
#include "model/list_records.h"

namespace vesparin {
class DataSet;
}

namespace vesparin::datafile {

enum class ContactList { Contacts, ContactDb };

// The cleared state of a contact entry before a reader fills the list (MyFriend is kept).
void ClearContact(ContactData& e, int index);

// Throws PayloadError when the contacts cannot be packed (message already shown).
void WritePackedContacts(PayloadWriter& w, const DataSet& d, ContactList which);
// Clears the list, then places every record of the block at its entry number - 1. A record
// running past the block ends the block; a block longer than the bytes left, or an entry
// number outside the list, throws PayloadError.
void ReadPackedContacts(PayloadReader& r, DataSet& d, ContactList which, bool alreadyCleared = false);

}  // namespace vesparin::datafile
