#pragma once
// The reader of sibling data file bodies: the sections shared by every sibling model, in
// file order, with the model's differences taken from its profile. Every count, index,
// member count and length is checked against the list and the bytes left before it is used.
#include <cstdint>
#include <functional>
#include <span>

#include "import/sibling/body_profile.h"

namespace vesparin::import {

// Fills data (a fresh copy) from the body. False after the message "Get_FileData_Ver_Error"
// when the body is damaged, ends early or goes on past its last section.
bool LoadSiblingBody(std::span<const uint8_t> body, int version, const BodyProfile& profile,
                     const BandRxLimits& rxLimits, SiblingData& data);

// Pieces the profiles share with the reader.
namespace body {
// Runs walk over the body; false after "Get_FileData_Ver_Error" when it faults or leaves
// bytes behind.
bool WalkBody(std::span<const uint8_t> body, int version, const BandRxLimits& rxLimits, SiblingData& data,
              const std::function<void(BodyContext&)>& walk);
// A packed contact block (3-byte length, records, one closing byte) into entries, each
// record at its own entry number - 1.
void ReadPackedContactBlock(datafile::PayloadReader& r, std::span<ContactData> entries, int lengthWidth = 3);
// The shared sections, each at the cursor, for models whose bodies order them their own way.
void ReadHeader(BodyContext& ctx);  // model, band, radio data version
void ReadFiveTone(BodyContext& ctx, std::span<const datafile::Field<SiblingData>> ownId);
void ReadDtmfAndTwoTone(BodyContext& ctx);
void ReadAlert(BodyContext& ctx);
void ReadOneKey(BodyContext& ctx, std::span<OneKeyEntry> hotKeys);  // quick calls, status texts, keys
void ReadChannels(BodyContext& ctx, std::span<const datafile::Field<CHData>> tail);  // tail after R2ToneDecGroup
void ReadZones(BodyContext& ctx);
void ReadScanLists(BodyContext& ctx, std::span<const datafile::Field<ScanData>> beforeMembers);  // after Scn_DwellTime
void ReadCallBook(BodyContext& ctx);
void ReadContacts(BodyContext& ctx);  // packed or counted by Extra.ContactsPacked
void ReadRxContacts(BodyContext& ctx, int lengthWidth);  // the packed database, then its friend marks
// Messages, FM, group lists, encryption codes, auto-repeater offsets, 2-tone decodes.
void ReadMessagesToTwoToneDecodes(BodyContext& ctx, std::span<const datafile::Field<AutoRepEntry>> autoRepSignalling);
// The reset of a contact entry before a list is read.
void ClearContact(ContactData& c, int index);
template <class Rec>
void ReadFieldsOf(BodyContext& ctx, Rec& rec, std::span<const datafile::Field<Rec>> fields) {
    datafile::ReadFields<Rec>(ctx.r, rec, fields, ctx.version);
}
}  // namespace body

}  // namespace vesparin::import
