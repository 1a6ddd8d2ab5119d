/*
 * Runs the list and database halves of the contact codec under the shared guards, which turn an
 * exception from either into one message and a false result.
 */
#include "radio/codec/contacts/contact_codec.h"

#include "radio/codec/codec_guard.h"
#include "radio/codec/hex_dump.h"

namespace vesparin {

bool SetCommDataByContact(const DataSet& data, const ContactSortTables& tables, CommImage& image,
                          std::array<int16_t, 2> sel) {
    return codec::guardEncoder("SetCommDataByContactError", [&] {
        // The list goes first, so it is already in the image if WriteContactDb then throws.
        if (sel[1] > 0) contacts::WriteContactList(data, tables, image);
        if (sel[0] > 0) contacts::WriteContactDb(data, tables, image);
    });
}

bool GetContactFromCommData(const CommImage& image, DataSet& data, std::array<int16_t, 2> sel) {
    // These start at the first record of each set; the readers advance them by reference, so after
    // an exception the message can still dump the record being decoded.
    uint32_t entry = 0, lastRecord = 0x2680000, position = 0x5500000;
    return codec::guardDecoder(
        [&] {
            if (sel[1] >= 1) contacts::ReadContactList(image, data, entry, lastRecord);
            if (sel[0] >= 1) contacts::ReadContactDb(image, data, entry, position);
        },
        [&] {
            std::string text = "GetContactFromCommData_Error:" + std::to_string(entry) + "---\r\n";
            if (sel[1] >= 1)
                text += codec::hexAddress(lastRecord) + "\r\n" + DumpCommDataHex(image, lastRecord, 100) + "\r\n";
            if (sel[0] >= 1)
                text += codec::hexAddress(position) + "\r\n" + DumpCommDataHex(image, position, 18) + "\r\n";
            return text;
        });
}

}  // namespace vesparin
