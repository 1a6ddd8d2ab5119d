#pragma once
// A sibling model's own copy of a configuration, as its data file body holds it. The K240RB
// and VE-SPR bodies carry the same records as this model (same fields, same meaning), so the
// lists and most settings use the data model's record types; what only the siblings have
// sits in SiblingExtras. A fresh copy is made for every import, so nothing of an earlier
// import reaches the next.
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "import/sibling/k520_tg950_data.h"
#include "import/sibling/packed_contact_db.h"
#include "model/dataset.h"

namespace vesparin::import {

// One auto-repeater offset; VE-SPR files from V1239 add its signalling.
struct AutoRepEntry {
    double Offset;  // MHz
    int16_t EnDcsCode, DeDcsCode, EnCtcSet, DeCtcSet, EnCdtSet, DeCdtSet;
};

// The APRS record of K240RB files (VE-SPR files carry it as their second APRS record), in the
// field order of its older-layout form.
struct SiblingAprsData {
    int16_t AprsTxSpace, AprsFixTime, FixPoinsion;
    int16_t LatiDegree, LatiMinInt, LatiMinMark, LatiKind;
    int16_t LongtiDegree, LongtiMinInt, LongtiMinMark, LongtiKind;
    uint8_t AprsTxPower;
    std::array<int16_t, 8> DigiUpChan;
    int32_t DigiUpId;
    uint8_t DigiUpAttr;
    uint8_t DigiAprsSlot;
};

struct SiblingExtras {
    int16_t ContactsPacked;  // K240RB from V1242: 1 the contacts are a packed block
    // K240RB settings bytes (whole bytes there, flag bits here).
    uint8_t AutoRepeaterB, BookOwnId;
    uint8_t CallSignRedDis, KeyVoiceSet, DisUnitSet, Knob_Lock, Keyboard_Lock, SideKey_Lock;
    uint8_t TxLastCallDis, ForcedLock, SmsFormat;
    uint8_t StartChUse, StartZone1, StartZone2, StartCurChan1, StartCurChan2, LastHeardChanSet;
    // VE-SPR second settings record after the auto-repeater ranges.
    uint8_t ResetEn, TimeTotForbid;
    std::array<uint8_t, 4> FurtherBytes;
    // K410RB: the two bytes after the 5-tone code table and the background picture setting.
    uint8_t FiveToneExtra1, FiveToneExtra2, Bkpic;
};

struct SiblingData {
    InfoData Header;
    FiveToneData FiveTone;
    DTMFData DTMF;
    TwoToneData TwoTone;
    OptionData Option;  // VE-SPR keeps its two flag bytes in OptFlags1 and OptFlags2
    AlertData Alert;    // CallType and CallCode in AlertContact
    OneKeyData OneKey;
    SiblingExtras Extra;
    std::array<CHData, kChannelEntries> Channels;
    std::array<PersonData, kRadioIdCount> RadioIds;
    std::array<ZoneData, kZoneCount> Zones;
    std::array<ScanData, kScanListCount> ScanLists;
    std::array<CBData, kCallBookCount> CallBook;
    std::array<ContactData, kContactCount> Contacts;
    std::vector<ContactData> RxContacts;  // the model's contact database capacity, or empty:
    PackedContactDb RxPacked;             // then it is left packed here (the body's records)
    std::array<PreSMSData, kMessageCount> Messages;
    std::array<FMData, kFmEntries> FM;
    std::array<GCallData, kGroupListCount> GroupLists;
    std::array<EMGCode1Data, kEncryptCodeCount> EncryptCodes;
    std::array<AutoRepEntry, kAutoRepFreqCount> AutoRepFreqs;
    std::array<TwoToneDecodeData, kTwoToneDecodeCount> TwoToneDecodes;
    ToneTipData ToneTip;
    GpsExampleTextData GpsExampleText;
    std::array<double, 4> AutoRepFreq;  // MHz: VHF low, VHF high, UHF low, UHF high
    APRSData Aprs;                      // VE-SPR APRS record
    SiblingAprsData Aprs2;              // K240RB APRS record, VE-SPR second APRS record
    std::array<WanderCHData, kRoamChannelCount> RoamChannels;
    // K410RB second settings (its auto-repeater ranges are AutoRepFreq above), talker alias
    // and roaming zones.
    Option2Data Option2;
    TxAliasData TxAlias;
    std::array<RomaZoneData, kRoamZoneCount> RoamZones;
    V10xxExtras V10xx;  // K520RB and TG950 only

    // Some 4 MB, made afresh for every import: taken in huge pages, as a data set is, so it
    // costs a few page faults instead of a thousand.
    static void* operator new(std::size_t bytes);
    static void operator delete(void* block, std::size_t bytes) noexcept;
};

// Every field zero or empty, the contact database of the given capacity.
std::unique_ptr<SiblingData> MakeSiblingData(std::size_t rxCapacity);
// The same with the contact database to be left packed: for a copy that lives no longer than
// the body it is read from.
std::unique_ptr<SiblingData> MakeSiblingDataKeepingRxPacked(std::size_t rxCapacity);

// The contact database entries in use from first on, whichever form the copy holds it in.
std::size_t RxContactsInUseFrom(const SiblingData& d, std::size_t first);

// f(index, entry) for each contact database entry in use from first up to end, in index
// order, whichever form the copy holds the database in.
template <class F>
void ForEachRxContactInUse(const SiblingData& d, std::size_t first, std::size_t end, F&& f) {
    if (!d.RxContacts.empty()) {
        for (std::size_t i = first; i < std::min(end, d.RxContacts.size()); ++i)
            if (d.RxContacts[i].Valid > 0) f(i, d.RxContacts[i]);
        return;
    }
    PackedContactEntry entry;
    for (std::size_t i = first; i < std::min(end, d.RxPacked.size()); ++i) {
        if (!d.RxPacked.InUse(i)) continue;
        d.RxPacked.Unpack(i, entry);
        f(i, std::as_const(entry));
    }
}

}  // namespace vesparin::import
