#pragma once
// The list types of list files (0..19): what each one carries, how many entries a file can
// hold, and the caption and default file name the export dialog shows for it.
#include <cstdint>
#include <string>

namespace vesparin::listio {

using PortListType = int16_t;

inline constexpr PortListType kPortChannels = 0;
inline constexpr PortListType kPortRadioIds = 1;
inline constexpr PortListType kPortZones = 2;
inline constexpr PortListType kPortScanLists = 3;
inline constexpr PortListType kPortCallBook = 4;
inline constexpr PortListType kPortContacts = 5;
inline constexpr PortListType kPortMessages = 6;
inline constexpr PortListType kPortFM = 7;
inline constexpr PortListType kPortGroupLists = 8;
inline constexpr PortListType kPortFiveTone = 9;
inline constexpr PortListType kPortTwoTone = 10;
inline constexpr PortListType kPortDtmf = 11;
inline constexpr PortListType kPortQuickCalls = 12;
inline constexpr PortListType kPortStatusTexts = 13;
inline constexpr PortListType kPortOneTouch = 14;
inline constexpr PortListType kPortContactDb = 15;
inline constexpr PortListType kPortAutoRepFreqs = 16;
inline constexpr PortListType kPortRoamChannels = 17;
inline constexpr PortListType kPortRoamZones = 18;
inline constexpr PortListType kPortAprs = 19;
inline constexpr int kPortListTypeCount = 20;

inline constexpr int kTextListCaptionBase = 29110;  // + type, section "OTHER"

bool IsPortListType(int32_t type);

// Entries a list file can carry (entry numbers 1..capacity); -1 for an unknown type.
int32_t GetListCapacity(int32_t type);

// Language text 29110 + type.
std::u16string GetListButtonCaption(PortListType type);

// The caption without "&" and spaces, followed by ".CSV". Characters a file name cannot hold
// are left out too, so the name always stays a bare name inside the chosen folder; a caption
// that leaves nothing gives "List<type>.CSV".
std::u16string GetDefaultListFileName(PortListType type);

}  // namespace vesparin::listio
