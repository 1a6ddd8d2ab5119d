#pragma once
// What a record editor's store makes of a row the user did not edit, step by step, for the
// untouched-OK test: each step is named and changes the data as loaded the way the editor
// is built to. Also the data set with values outside the lists and the comparison.
#include <string>
#include <vector>

#include "model/dataset.h"
#include "model/list_types.h"

namespace vesparin::test {

struct Normalisation {
    const char* name;
    void (*apply)(DataSet& expected, ListType list, int32_t entry);
};

// Names and texts are written back through RTrimNul with one 0 character and blanks.
extern const Normalisation kChannelNameRewritten;
extern const Normalisation kRadioIdNameRewritten;
extern const Normalisation kZoneNameRewritten;
extern const Normalisation kScanListNameRewritten;
extern const Normalisation kCallBookTextsRewritten;
extern const Normalisation kContactTextsRewritten;
extern const Normalisation kRoamZoneNameRewritten;
extern const Normalisation kMessageTextRewritten;
extern const Normalisation kGroupListNameRewritten;
extern const Normalisation kRoamChannelNameRewritten;
// Both frequencies are stored as shown, a frequency inside a band of the model identity
// snapped to 50 Hz; one outside every band keeps its value.
extern const Normalisation kRoamChannelFrequenciesSnapped;
extern const Normalisation kKeyTextRewritten;
// The tone lists and switches write what they show when the channel is shown: a tone beyond
// its list is the first tone, a switch above 1 is 1, reverse clears talk-around.
extern const Normalisation kChannelTonesAndSwitchesAsShown;
// A contact that is not in use becomes the first contact in use (0 without one).
extern const Normalisation kChannelContactResolved;
// Members are stored as shown: each once, only those in use, the free slots -1; the working
// channels of a zone fall back to the first member when they are not members; a group list
// resolves each member by its ID to a group-call contact, and channels lose a list that went
// out of use.
extern const Normalisation kZoneMembersAsShown;
extern const Normalisation kScanListMembersAsShown;
extern const Normalisation kRoamZoneMembersAsShown;
extern const Normalisation kGroupListMembersAsShown;
// The priority mode settles the revert channel to an entry it offers.
extern const Normalisation kScanListRevertSettled;
// The reference repairs that follow a store.
extern const Normalisation kChannelRefsRepaired;
extern const Normalisation kZoneRefsRepaired;
extern const Normalisation kChannelScanRefsRepaired;
extern const Normalisation kRoamZoneRefsRepaired;
// Numbers as the box shows them: the offset with five decimals, the position zone's number
// within its range.
extern const Normalisation kOffsetAsShown;
extern const Normalisation kPositionNumberInRange;

// Every enumerated field the record editors show as a list gets a value the list does not
// offer (as radios and old files carry them), in every entry.
void PutValuesOutsideTheLists(DataSet& data);

// Entry entry of the list is in use (lists without a used flag: always).
bool InUse(const DataSet& data, ListType list, int32_t entry);

// "list entry n" for every entry of the edited lists and settings that differs byte for byte.
std::vector<std::string> DifferingEntries(const DataSet& expected, const DataSet& actual);
std::string Joined(const std::vector<std::string>& lines);

}  // namespace vesparin::test
