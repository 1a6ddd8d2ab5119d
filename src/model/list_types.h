#pragma once
// List-type numbers (0..20): they select a grid, its list, its editor and its clipboard slot.
#include <cstdint>

namespace vesparin {

using ListType = int16_t;

inline constexpr ListType kListChannels = 0;
inline constexpr ListType kListRadioIds = 1;
inline constexpr ListType kListZones = 2;
inline constexpr ListType kListScanLists = 3;
inline constexpr ListType kListCallBook = 4;
inline constexpr ListType kListContacts = 5;
inline constexpr ListType kListRoamZones = 6;
inline constexpr ListType kListEncryptCodes = 7;
inline constexpr ListType kListCallRecords = 8;     // the third call-record list
inline constexpr ListType kListMessages1 = 9;       // view-only message lists 9, 10, 11
inline constexpr ListType kListMessages2 = 10;
inline constexpr ListType kListMessages3 = 11;
inline constexpr ListType kListPreSMS = 12;
inline constexpr ListType kListFM = 13;
inline constexpr ListType kListLegacyA = 14;
inline constexpr ListType kListGroupLists = 15;
inline constexpr ListType kListEncryptKeys = 16;
inline constexpr ListType kListContactDb = 17;
inline constexpr ListType kListAutoRepFreqs = 18;
inline constexpr ListType kListRoamChannels = 19;
inline constexpr ListType kListZoneBars = 20;
inline constexpr int kListTypeCount = 21;

// The category tree numbers a list's node by its list type, except the two lists whose nodes
// come after the windows' nodes.
constexpr int TreeNodeOfList(ListType t) { return t == kListEncryptCodes ? 33 : t == kListZoneBars ? 32 : t; }

// The list a node of the category tree shows, or -1 for a node that shows none.
constexpr int ListOfTreeNode(int node) {
    if (node >= 0 && node <= 19) return node;
    if (node == TreeNodeOfList(kListZoneBars)) return kListZoneBars;
    if (node == TreeNodeOfList(kListEncryptCodes)) return kListEncryptCodes;
    return -1;
}

// The contact database is shown in pages of this many rows.
inline constexpr int kContactDbPageRows = 20000;

}  // namespace vesparin
