// The 10000-entry contact list: index table, inverted used bitmap, fixed 100-byte records
// and the sorted ID table.
#include "radio/codec/block_marks.h"
#include "radio/codec/codec_state.h"
#include "radio/codec/contacts/contact_codec.h"
#include "radio/codec/contacts/contact_layout.h"
#include "radio/codec/record_layout.h"

namespace vesparin::contacts {

namespace {

using codec::Storage;

int64_t lowNibble(int64_t v) { return v & 0x0F; }

// Each text is followed by a zero byte; the reader takes it as the text's end, so it reads
// one byte beyond the width (two after the name).
const codec::Field<ContactData> kListRecord[] = {
    codec::intField<&ContactData::Call_Type>(0, Storage::U8),
    codec::textField<&ContactData::Name>(1, 16, 18),
    codec::zeroField<ContactData>(17, 2),
    codec::textField<&ContactData::City>(19, 15, 16),
    codec::zeroField<ContactData>(34),
    codec::intField<&ContactData::Code>(35, Storage::Bcd8),
    codec::intField<&ContactData::Ring>(39, Storage::U8, lowNibble, lowNibble),
    codec::textField<&ContactData::CallSign>(40, 8, 9),
    codec::zeroField<ContactData>(48),
    codec::textField<&ContactData::Prov>(49, 16, 17),
    codec::zeroField<ContactData>(65),
    codec::textField<&ContactData::Country>(66, 16, 17),
    codec::zeroField<ContactData>(82),
    codec::textField<&ContactData::Remarks>(83, 16, 17),
    codec::zeroField<ContactData>(99),
};

uint32_t bitmapByte(uint32_t j) { return kListBitmap + j / 8; }

}  // namespace

void WriteContactList(const DataSet& data, const ContactSortTables& tables, CommImage& image) {
    const bool mark = NeedMarkSection(section::Contact);
    image.fill(kListBitmap, kListBitmapBytes, 0xFF);
    for (uint32_t j = 0; j < kContactCount; ++j) {
        const ContactData& c = data.Contacts[j];
        const uint32_t slot = kListIndexTable + 4 * j;
        if (c.Valid > 0) {
            image.setU32(slot, j);
            image.set(bitmapByte(j), image.get(bitmapByte(j)) & ~(1u << (j % 8)));
            codec::writeRecord<ContactData>(image, ListRecordAddr(j), kListRecord, c);
            if (mark) {
                MarkChangedBlocks(image, slot, 4);
                MarkChangedBlocks(image, bitmapByte(j), 1);
                MarkChangedBlocks(image, ListRecordAddr(j), kListRecordSize);
            }
        } else {
            // The radio must learn that the slot is free, whatever the marking mode.
            image.setU32(slot, 0xFFFFFFFF);
            MarkChangedBlocks(image, slot, 4);
            MarkChangedBlocks(image, bitmapByte(j), 1);
        }
    }
    WriteSortedTable(image, tables.listKeys, tables.listIndex,
                     [](uint32_t m) { return kListSortTable + 8 * m; }, mark);
}

void ReadContactList(const CommImage& image, DataSet& data, uint32_t& entry, uint32_t& lastRecord) {
    std::vector<bool> found(kContactCount, false);
    for (uint32_t j = 0; j < kContactCount; ++j) {
        entry = j;
        ContactData& c = data.Contacts[j];
        const bool freeSlot = image.get(kListIndexTable + 4 * j + 3) > 0x7F;
        const bool bitSet = (image.get(bitmapByte(j)) >> (j % 8)) & 1;
        c.Valid = (!freeSlot && !bitSet) ? 1 : 0;
        if (!c.Valid) continue;
        lastRecord = ListRecordAddr(j);
        codec::readRecord<ContactData>(image, lastRecord, kListRecord, c);
        found[j] = true;
    }
    // The channel decoder left each channel's contact as its position in the image; the
    // contact read from position j is list entry j.
    for (CHData& ch : data.Channels)
        if (ch.Valid > 0 && ch.Call_ID_Raw >= 0 && ch.Call_ID_Raw < kContactCount && found[ch.Call_ID_Raw]) {
            ch.Call_ID = ch.Call_ID_Raw;
            ch.Call_ID_Raw = -1;
        }
}

}  // namespace vesparin::contacts
