// What each payload section is called in the program's own tree of lists and settings.
#include <array>

#include "datafile/payload_sections.h"

namespace vesparin::datafile {

namespace {
using namespace titles;

// The position in this table is the section number, so the order of the rows carries the meaning
// and an inserted or dropped row shifts each title after it. The 38 places are number 0, which has
// no section, and 1 to 37. Too few initializers would still compile and leave blank titles at the
// end. One title may serve several sections: 8, 9 and 28 all give kTwoTone.
constexpr std::array<SectionTitle, 38> kTitles = {
    SectionTitle{},                                                           // no section 0
    kModelInformation, kModelInformation,                                     // 1 header, 2 edition byte
    kFiveTone, kFiveTone, kFiveTone, kFiveTone,                               // 3..6
    kDtmf,                                                                    // 7
    kTwoTone, kTwoTone,                                                       // 8, 9
    kGeneralSettings,                                                         // 10
    kAlarm,                                                                   // 11
    kOneTouchKeys, kOneTouchKeys, kOneTouchKeys,                              // 12 quick calls, 13, 14
    List(kListChannels), List(kListRadioIds), List(kListZones), List(kListScanLists),  // 15..18
    List(kListCallBook), List(kListContacts), List(kListContactDb),                    // 19..21
    kFriendList,                                                              // 22
    List(kListPreSMS), List(kListFM), List(kListGroupLists),                  // 23..25
    List(kListEncryptCodes), List(kListAutoRepFreqs),                         // 26, 27
    kTwoTone,                                                                 // 28 decode codes
    kGeneralSettings,                                                         // 29 prompt tones, GPS text
    kAprs, List(kListRoamChannels), List(kListRoamZones), kAprs,              // 30..33
    kGeneralSettings,                                                         // 34
    kTalkerAlias,                                                             // 35
    List(kListEncryptKeys), List(kListZoneBars),                              // 36, 37
};
}  // namespace

// An unknown number is no error: it gives the same blank title as number 0, so a caller can pass a
// section number unchecked.
SectionTitle TitleOfSection(int number) {
    // The last accepted number is 37; 38 equals the table's size and gets the blank title, as -1
    // does.
    if (number < 0 || static_cast<std::size_t>(number) >= kTitles.size()) return {};
    return kTitles[static_cast<std::size_t>(number)];
}

}  // namespace vesparin::datafile
