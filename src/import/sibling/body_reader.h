#pragma once
// The reader of sibling data file bodies: the sections shared by every sibling model, in
// file order, with the model's differences taken from its profile. Every count, index,
// member count and length is checked against the list and the bytes left before it is used.
#include <cstdint>
#include <span>

#include "import/sibling/body_profile.h"

namespace vesparin::import {

// Fills data (a fresh copy) from the body. False after the message "Get_FileData_Ver_Error"
// when the body is damaged, ends early or goes on past its last section.
bool LoadSiblingBody(std::span<const uint8_t> body, int version, const BodyProfile& profile,
                     const BandRxLimits& rxLimits, SiblingData& data);

// Pieces the profiles share with the reader.
namespace body {
// A packed contact block (3-byte length, records, one closing byte) into entries, each
// record at its own entry number - 1.
void ReadPackedContactBlock(datafile::PayloadReader& r, std::span<ContactData> entries);
// The reset of a contact entry before a list is read.
void ClearContact(ContactData& c, int index);
template <class Rec>
void ReadFieldsOf(BodyContext& ctx, Rec& rec, std::span<const datafile::Field<Rec>> fields) {
    datafile::ReadFields<Rec>(ctx.r, rec, fields, ctx.version);
}
}  // namespace body

}  // namespace vesparin::import
