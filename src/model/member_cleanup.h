#pragma once
// Empty-list tests before a write to the radio, and the removal of repeated members from zones
// and scan lists after a whole data set arrives.
#include <cstdint>
#include <span>

namespace vesparin {

class DataSet;

// True when no entry of the list (radio IDs, the 10000 contacts, zones) is in use.
bool IsRadioIdListEmpty(const DataSet& data);
bool IsContactListEmpty(const DataSet& data);
bool IsZoneListEmpty(const DataSet& data);

// Removes repeated and negative members among the first `count` slots, keeping the first
// occurrence of each and the order; count becomes the number kept. Slots from the new count
// up to the old one end negative; later slots are not touched. A count larger than the slots
// is taken as the number of slots. Each slot of `paired` moves with the member in the same
// slot (a scan list's Zone_Index stays with its channel).
void RemoveDuplicateIndexes(int16_t& count, std::span<int16_t> members, std::span<int16_t> paired = {});

// RemoveDuplicateIndexes on every zone and scan list in use (a scan list's Zone_Index paired).
void RemoveDuplicateMembers(DataSet& data);

// Program-wide forms over workingCopy().
bool IsRadioIdListEmpty();
bool IsContactListEmpty();
bool IsZoneListEmpty();
void RemoveDuplicateMembers();

}  // namespace vesparin
