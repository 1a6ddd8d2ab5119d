#pragma once
// The data model: every list and settings block of one radio configuration.
//
// Where to find things (all in namespace vesparin):
//   model/fixed_text.h            FixedText<N> (UTF-16 record text), IndexedArray, rtrimNul
//   model/utf16.h                 utf8ToUtf16, utf16ToUtf8
//   model/channel_record.h        CHData
//   model/list_records.h          PersonData, ZoneData, ScanData, ScanSetData, CBData, ContactData,
//                                 GCallData, WanderCHData, RomaZoneData, ZoneBarsData
//   model/message_fm_key_records.h PreSMSData, FMData, EMGCode1Data, EMGCodeData, AutoRepFreqData,
//                                 CallRecordData, LegacyEntryData
//   model/signalling_records.h    InfoData, FiveToneData (+InfoData/CodeData), DTMFData (+CodeData),
//                                 TwoToneData (+CodeData), TwoToneDecodeData
//   model/settings_records.h      OptionData (+GetOptionBits/SetOptionBits), Option2Data,
//                                 ToneTipData, GpsExampleTextData, TxAliasData
//   model/alarm_onekey_aprs_records.h AlertData, OneKeyData, APRSData
//   model/radio_info.h            RadioInfoData, radioInfo(), InitRadioInfoDefaults
//   model/program_records.h       tempCHData(), DefaultChannel(), tempSMSData(), RecordingList()
//   model/conv/old_group_list.h   OldGCallData, ConvertOldGroupList, IsNewGroupListHeader
//   model/list_types.h            ListType numbers 0..20
//   model/list_resets.h           InitChannelData, InitPersonData ... InitAutoRepFreqData
//   model/settings_resets.h       InitFiveToneData, InitDTMFData, InitTwoToneData,
//                                 InitOptionData, InitAlertData, InitOneKeyData
//   model/new_data.h              InitNewData, NewDataInputs, SetChannelFromDefault,
//                                 TakeFileSnapshot (the GetCurAllData copy), SetNewDataPreparer
//   model/packed_contact.h        PackedContact form: Write/ReadCompressedContacts(+Db) ...
//   model/list_counts.h           ListCountTable, CountUsedListEntries, RestoreCompactedLists
//   model/grid_labels.h           GridHeaderTextId, GridHeaderTexts, GetRowLabel
//   model/member_cleanup.h        IsRadioIdListEmpty .., RemoveDuplicateMembers
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/alarm_onekey_aprs_records.h"
#include "model/channel_record.h"
#include "model/list_records.h"
#include "model/message_fm_key_records.h"
#include "model/settings_records.h"
#include "model/signalling_records.h"

namespace vesparin {

// The settings header block, always copied as a whole.
struct SettingsHeader {
    InfoData Info;
    FiveToneData FiveTone;
    DTMFData DTMF;
    TwoToneData TwoTone;
    OptionData Option;
    AlertData Alert;
    OneKeyData OneKey;
};

class DataSet;
// A zeroed data set on the heap (a DataSet is far too big for the stack).
std::unique_ptr<DataSet> makeDataSet();

// Members in the order the copy and comparison walk them. Every field starts at zero.
class DataSet {
public:
    SettingsHeader Header;
    std::array<CHData, kChannelEntries> Channels;          // list type 0
    std::array<PersonData, kRadioIdCount> RadioIds;        // 1
    std::array<ZoneData, kZoneCount> Zones;                // 2
    std::array<ScanData, kScanListCount> ScanLists;        // 3
    std::array<CBData, kCallBookCount> CallBook;           // 4
    std::array<ContactData, kContactCount> Contacts;       // 5
    std::array<ContactData, kContactDbCount> ContactDb;    // 17
    // Call-record lists 1, 2 and the third one, list type 8.
    std::array<std::array<CallRecordData, kCallRecordCount>, 3> CallRecords;
    // View-only message lists, list types 9, 10, 11.
    std::array<std::array<PreSMSData, kMessageCount>, 3> MessageLists;
    std::array<PreSMSData, kMessageCount> Messages;        // 12, prefabricated messages
    std::array<FMData, kFmEntries> FM;                     // 13
    std::array<LegacyEntryData, kLegacyEntryCount> LegacyListA;  // 14
    std::array<LegacyEntryData, kLegacyEntryCount> LegacyListB;
    // The byte array older files keep with each legacy list B entry: empty until such a file
    // is loaded, then one vector per entry (index as LegacyListB). Moves with LegacyListB.
    std::vector<std::vector<uint8_t>> LegacyBytesB;
    std::array<GCallData, kGroupListCount> GroupLists;     // 15
    std::array<EMGCode1Data, kEncryptCodeCount> EncryptCodes;  // 7
    std::array<AutoRepFreqData, kAutoRepFreqCount> AutoRepFreqs;  // 18
    std::array<TwoToneDecodeData, kTwoToneDecodeCount> TwoToneDecodes;
    ToneTipData ToneTip;
    GpsExampleTextData GpsExampleText;
    APRSData APRS;
    std::array<WanderCHData, kRoamChannelCount> RoamChannels;  // 19
    std::array<RomaZoneData, kRoamZoneCount> RoamZones;    // 6
    Option2Data Option2;
    TxAliasData TxAlias;
    std::array<EMGCodeData, kEncryptKeyCount> EncryptKeys; // 16
    std::array<ZoneBarsData, kZoneBarCount> ZoneBars;      // 20

    // Copy is assignment (the copy constructor is gone so no copy lands on the stack).
    DataSet(const DataSet&) = delete;
    DataSet& operator=(const DataSet&) = default;

    // A data set is some 140 MB: taken from the system in huge pages (platform/large_block.h),
    // which makes a fresh one (a reader's scratch copy) cheap to fill and to give back.
    static void* operator new(std::size_t bytes);
    static void operator delete(void* block, std::size_t bytes) noexcept;

private:
    DataSet() = default;
    friend std::unique_ptr<DataSet> makeDataSet();
};

// The program's two copies, allocated on first use.
DataSet& workingCopy();  // grids, editors, codec, list import
DataSet& fileImage();    // data file, sibling import; the unsaved-change test compares the two

}  // namespace vesparin
