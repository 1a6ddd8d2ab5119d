#pragma once
// What the option dialogs show and store: the transfer objects (CommObjSel), the
// duplicate-name mode (SameName in mysetup.ini) and the two views of the feature table
// ExtFlags (the contact fields and the optional radio features, kept in Init.EXT).
#include <array>
#include <string>

#include "model/app_options.h"

namespace vesparin::commands {

// Transfer objects: [0] the contact database, [1] all other data.
std::array<bool, 2> CommObjChecks(const AppOptionsData& options);
void StoreCommObjChecks(AppOptionsData& options, const std::array<bool, 2>& checks);
// Neither object chosen: the transfer is refused with this text.
inline constexpr int kTextNoTransferObject = 99022;
bool AnyTransferObject(const AppOptionsData& options);

// Captions of the transfer-object boxes and of the mode box for the edition.
std::array<std::string, 2> CommObjCaptions(bool chineseEdition);
std::string ToolModeCaption(bool chineseEdition);
// The one question the mode dialog asks above its box; empty where the box says it all.
std::string ToolModeQuestion(bool chineseEdition);

// Duplicate-name mode: the flag for the run, and "0" or "1" into mysetup.ini; false
// (reported) when the file could not be written.
bool StoreSameName(AppOptionsData& options, bool allowDuplicates);

// Contact fields City, Callsign, State, Country, Remarks: bytes 0 to 4, texts 10504, 10506..10509.
inline constexpr std::array<int, 5> kExtendedCaptionIds{10504, 10506, 10507, 10508, 10509};
std::array<bool, 5> ExtendedChecks(const AppOptionsData& options);
// Stores bytes 0 to 4 and writes Init.EXT; false (reported) when it could not be written.
bool StoreExtendedChecks(AppOptionsData& options, const std::array<bool, 5>& checks);

// Optional features GPS, Bluetooth (hidden), 500 hours record (hidden), APRS: bytes 5 to 8.
inline constexpr std::array<const char*, 4> kAnnexCaptions{"GPS", "Bluetooth", "500 Hours Record", "APRS"};
inline constexpr std::array<bool, 4> kAnnexShown{true, false, false, true};
std::array<bool, 4> AnnexChecks(const AppOptionsData& options);
bool StoreAnnexChecks(AppOptionsData& options, const std::array<bool, 4>& checks);

}  // namespace vesparin::commands
