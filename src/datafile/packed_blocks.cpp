#include "datafile/packed_blocks.h"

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

void ReadPackedContacts(PayloadReader& r, DataSet& d, ContactList which, bool alreadyCleared) {
    const int64_t length = r.File_Get_Long(lengthBytes(which));
    if (length < 0 || static_cast<uint64_t>(length) > r.remaining()) throw PayloadError("packed block past the payload");
    const std::size_t start = r.pos();
    const auto block = r.bytes().subspan(start, static_cast<std::size_t>(length));

    std::span<ContactData> entries = list(d, which);
    if (!alreadyCleared)
        for (std::size_t i = 0; i < entries.size(); ++i) ClearContact(entries[i], static_cast<int>(i));

    int32_t pos = 0;
    ContactData c;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        // A record that is cut off, or that used the spare byte, is not part of the block.
        if (!UnpackContact(block, pos, c) || static_cast<std::size_t>(pos) >= block.size()) break;
        if (c.ID < 1 || c.ID > static_cast<int32_t>(entries.size())) throw PayloadError("contact number out of range");
        entries[static_cast<std::size_t>(c.ID - 1)] = c;
        if (static_cast<std::size_t>(pos) + 1 == block.size()) break;
    }
    r.setPos(start + static_cast<std::size_t>(length));
}

}  // namespace vesparin::datafile
