#pragma once
// A writer of K520RB and TG950 data file bodies for the tests, written from the block layout
// field by field (independent of the reader's tables).
#include <cstdint>
#include <memory>
#include <vector>

#include "import/sibling/k520_tg950_body.h"
#include "import/sibling/sibling_data.h"

namespace vesparin::import::testing {

// Damage the writer can put into a body: the first entry of that list names this index (or,
// for FirstContactRepeatedLast, the packed contact block ends with a second record of the
// first contact's entry number, named "Again").
enum class V10xxDamage {
    None,
    FiveToneCode101,
    DtmfCode16,
    ChannelRow4002,
    RadioIdRow250,
    ZoneMembers251,  // the first zone claims 251 members
    CallBookRow128,
    FriendMarkPastList,
    RoamZoneRow64,
    SecondFmRow101,
    FirstContactRepeatedLast,
};

// The body of a file of that model and file version holding d (lists: the entries in use).
std::vector<uint8_t> WriteV10xxBody(V10xxModel model, int version, const SiblingData& d, bool contactsPacked = true,
                                    V10xxDamage damage = V10xxDamage::None);

// A configuration with distinct values in every block and a few entries in every list; its
// contact database has the model's capacity.
std::unique_ptr<SiblingData> SampleV10xxData(V10xxModel model);

}  // namespace vesparin::import::testing
