#pragma once
// What tells the data file bodies of the sibling models apart. The K240RB and VE-SPR bodies
// are one sequence of sections with a handful of model switches: version gates, a text width,
// extra fields and a different tail. One reader (body_reader.h) walks a profile; a further
// model adds a profile, not a reader.
#include <cstddef>
#include <span>
#include <string_view>

#include "datafile/field_table.h"
#include "import/sibling/sibling_data.h"
#include "model/band_rx_limits.h"

namespace vesparin::import {

struct BodyContext {
    datafile::PayloadReader& r;
    SiblingData& data;
    int version;               // the file version's number (1244 for "V1244")
    const BandRxLimits& rxLimits;  // the own current band set: defaults of older files
};

// A section of the body (or a run of fields) that a table cannot say alone.
using BodyStep = void (*)(BodyContext& ctx);

// Each span is the model's part of a section; the reader puts the shared parts around it.
struct BodyProfile {
    std::string_view model;  // header model text
    std::size_t rxCapacity;  // entries of the contact database
    int packingFlagFrom;     // version from which the header holds the contact packing flag; 0 never
    int friendMarksFrom;     // version from which the contact database is followed by friend marks
    std::span<const datafile::Field<SiblingData>> fiveToneOwnId;      // the own-ID tone text
    std::span<const datafile::Field<SiblingData>> fiveToneTail;       // after the code table
    std::span<const datafile::Field<SiblingData>> optionAfterAutoRepeater;
    std::span<const datafile::Field<SiblingData>> optionAfterCallMode;
    std::span<const datafile::Field<CHData>> channelTail;            // after R2ToneDecGroup
    std::span<const BodyStep> afterZones;                             // after the last zone entry
    std::span<const datafile::Field<AutoRepEntry>> autoRepSignalling; // after the offset
    std::span<const BodyStep> afterPromptTones;                       // before the GPS example text
    std::span<const BodyStep> tail;                                   // after the GPS example text
};

const BodyProfile& K240RBProfile();
const BodyProfile& VE_SPRProfile();
const BodyProfile& K410RBProfile();

}  // namespace vesparin::import
