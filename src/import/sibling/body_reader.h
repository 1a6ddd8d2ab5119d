#pragma once
// The reader of sibling data file bodies: the sections shared by every sibling model, in
// file order, with the model's differences taken from its profile. Every count, index,
// member count and length is checked against the list and the bytes left before it is used.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "import/sibling/body_profile.h"

namespace vesparin::import {

// Fills data (a fresh copy) from the body. False after the damaged-file refusal
// (damage_detail.h) when the body is damaged, ends early or goes on past its last section.
bool LoadSiblingBody(std::span<const uint8_t> body, int version, const BodyProfile& profile,
                     const BandRxLimits& rxLimits, SiblingData& data);

// Pieces the profiles share with the reader.
namespace body {
// Runs walk over the body; false after the damaged-file refusal when it faults or leaves
// bytes behind.
bool WalkBody(std::span<const uint8_t> body, int version, const BandRxLimits& rxLimits, SiblingData& data,
              const std::function<void(BodyContext&)>& walk);
// A packed contact block (3-byte length, records, one closing byte) into entries, each
// record at its own entry number - 1, a later record replacing an earlier one of the same
// number. It takes at most recordCap records (by default as many as the list holds).
void ReadPackedContactBlock(datafile::PayloadReader& r, std::span<ContactData> entries, int lengthWidth = 3,
                            std::optional<std::size_t> recordCap = std::nullopt);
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
// Packed or counted by Extra.ContactsPacked; a packed block takes at most recordCap records.
void ReadContacts(BodyContext& ctx, std::optional<std::size_t> recordCap = std::nullopt);
void ReadRxContacts(BodyContext& ctx, int lengthWidth);  // the packed database, then its friend marks
// Messages, FM, group lists, encryption codes, auto-repeater offsets, 2-tone decodes.
void ReadMessagesToTwoToneDecodes(BodyContext& ctx, std::span<const datafile::Field<AutoRepEntry>> autoRepSignalling);
// The 6-character own ID of older files, which then stands for the 7-character one as well
// (trimmed, with its closing 0); gate it with before().
constexpr datafile::Field<SiblingData> OlderOwnId() {
    datafile::Field<SiblingData> f;
    f.read = [](datafile::PayloadReader& r, SiblingData& d, const datafile::Field<SiblingData>&) {
        d.FiveTone.UncodeTones.assign(r.File_Get_Byte_Data_Str(0, 6));
        d.FiveTone.UncodeTones2.assignWithNul(d.FiveTone.UncodeTones.value());
    };
    f.setAbsent = [](SiblingData&, const datafile::Field<SiblingData>&) {};
    return f;
}
// Reads past n bytes that a body carries without a use here.
template <class Rec>
constexpr datafile::Field<Rec> SkipBytes(int n) {
    datafile::Field<Rec> f;
    f.enc = {datafile::Enc::Byte, static_cast<int16_t>(n), 0};
    f.read = [](datafile::PayloadReader& r, Rec&, const datafile::Field<Rec>& self) {
        r.Skip(static_cast<std::size_t>(self.enc.width));
    };
    f.setAbsent = [](Rec&, const datafile::Field<Rec>&) {};
    return f;
}
// The four auto-repeater ranges (MHz), present from the given version; older files take the
// own band set's receive limits.
void ReadAutoRepRanges(BodyContext& ctx, int presentFrom);
// The APRS record as VE-SPR and K410RB bodies carry it, up to its transmit power and pre-wave.
void ReadAprsHead(BodyContext& ctx);
// The roaming channels (2-byte count, indexed entries), present from V1233.
void ReadRoamChannels(BodyContext& ctx);
template <class Rec>
void ReadFieldsOf(BodyContext& ctx, Rec& rec, std::span<const datafile::Field<Rec>> fields) {
    datafile::ReadFields<Rec>(ctx.r, rec, fields, ctx.version);
}
}  // namespace body

}  // namespace vesparin::import
