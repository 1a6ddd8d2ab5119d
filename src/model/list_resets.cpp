/*
 * Puts the lists of a data set into their starting state by overwriting selected fields in place.
 * Most resets first run numberAndClear, which numbers the entries and marks them not in use, and
 * then set the fields special to their list. Contacts and FM go on to put a few entries back in
 * use, so that step has to come last. Except for the recording list, which lives outside the data
 * set, and the working-copy form for channels, the functions change only the DataSet they are
 * given.
 */
#include "model/list_resets.h"

#include <cstddef>

#include "model/dataset.h"
#include "model/program_records.h"

namespace vesparin {

namespace {

// ID = index + 1 and Valid 0 on every entry: the start of most list resets.
template <class List>
void numberAndClear(List& list) {
    for (size_t i = 0; i < list.size(); ++i) {
        // The cast follows each list's own ID type: contact IDs are 32 bits wide because the
        // contact database runs to 500000, while other lists use 16 bits.
        list[i].ID = static_cast<decltype(list[i].ID)>(i + 1);
        list[i].Valid = 0;
    }
}

}  // namespace

void InitChannelData(DataSet& data) {
    numberAndClear(data.Channels);
    for (CHData& ch : data.Channels) {
        ch.Call_ID_Raw = -1;
        ch.Spare_Link = -1;
    }
}

void InitChannelData() { InitChannelData(workingCopy()); }

void InitPersonData(DataSet& data) { numberAndClear(data.RadioIds); }

void InitZoneData(DataSet& data) {
    numberAndClear(data.Zones);
    for (ZoneData& zone : data.Zones) {
        zone.CHs = 0;
        // Index 0 is a real channel, so an unfilled member slot needs -1.
        zone.CH_Index.fill(-1);
        // These are indexes, not numbers: 0 and 1 select the channels whose IDs are 1 and 2, even
        // though the zone has no members yet.
        zone.CurWorkCH = 0;
        zone.CurWorkCH_Sub = 1;
        zone.ZoneName.setBlank();
    }
}

void InitScanSetDefaults(DataSet& data, int16_t index) {
    // An index outside the scan lists changes nothing.
    if (index < 0 || index >= kScanListCount) return;
    ScanSetData& set = data.ScanLists[static_cast<size_t>(index)].ScanSet;
    set.Scn_Mode = 0;
    set.Scn_PriorityCh = 0;
    set.Scn_PriorityCH1 = 0;
    set.Scn_PriorityCH2 = 0;
    set.Scn_RevertCh = 0;
    // Counted in steps of 0.1 s, so 20 means 2.0 s.
    set.Scn_LookBackTimeA = 20;
    set.Scn_LookBackTimeB = 30;
    set.Scn_DropoutDelay = 31;
    set.Scn_DwellTime = 31;
}

void InitScanData(DataSet& data) {
    numberAndClear(data.ScanLists);
    for (int16_t i = 0; i < kScanListCount; ++i) {
        ScanData& scan = data.ScanLists[static_cast<size_t>(i)];
        scan.CHs = 0;
        scan.CH_Index.fill(-1);
        scan.Name.setBlank();
        InitScanSetDefaults(data, i);
    }
}

void InitCBData(DataSet& data) {
    numberAndClear(data.CallBook);
    for (CBData& entry : data.CallBook) {
        entry.CallID.setNulEmpty();
        entry.Num = 0;
        entry.CBName.setNulEmpty();
    }
}

namespace {

// With the flag false, name and city survive, so InitContactList can clear the other texts after
// it has written those two.
void clearContactTexts(ContactData& c, bool includingNameAndCity) {
    if (includingNameAndCity) {
        c.Name.setNulEmpty();
        c.City.setNulEmpty();
    }
    c.CallSign.setNulEmpty();
    c.Prov.setNulEmpty();
    c.Country.setNulEmpty();
    c.Remarks.setNulEmpty();
}

template <class List>
void resetContacts(List& list) {
    numberAndClear(list);
    for (ContactData& c : list) {
        c.Call_Type = 0;
        // Needs the IDs numberAndClear has just written; the first entry gets Code 1, the next
        // Code 2.
        c.Code = c.ID;
        c.Ring = 0;
        c.MyFriend = 0;
        clearContactTexts(c, true);
    }
}

}  // namespace

void InitContactData(DataSet& data) {
    InitContactList(data);
    InitContactDatabase(data);
}

void InitContactDatabase(DataSet& data) { resetContacts(data.ContactDb); }

void InitContactList(DataSet& data) {
    resetContacts(data.Contacts);
    // Runs after the reset, which would otherwise mark this entry unused again. Its Code stays 1
    // from there, and CountUsedListEntries then finds one contact.
    ContactData& first = data.Contacts[0];
    first.Valid = 1;
    first.Call_Type = 1;
    first.Name.assign(u"Contact 1");
    first.City.assign(u"Unknown");
    first.Ring = 0;
    first.MyFriend = 0;
    clearContactTexts(first, false);
}

void InitCallRecords(DataSet& data) {
    for (auto& list : data.CallRecords) numberAndClear(list);
}

void InitSMSData(DataSet& data) {
    for (auto& list : data.MessageLists) numberAndClear(list);
    numberAndClear(data.Messages);
}

void SetFmEntry(DataSet& data, int16_t number, double frequency, int16_t scan) {
    // Numbers start at 1, so number 1 writes index 0 and kFmEntries the last entry.
    if (number < 1 || number > kFmEntries) return;
    FMData& fm = data.FM[static_cast<size_t>(number - 1)];
    fm.RxFre = frequency;
    fm.Scan = scan;
    fm.Valid = 1;
}

void InitFMData(DataSet& data) {
    numberAndClear(data.FM);
    for (FMData& fm : data.FM) fm.Scan = 0;
    // SetFmEntry sets Valid to 1, so both calls must follow numberAndClear. Afterwards two FM
    // entries count as in use; the others keep their old frequency but are marked unused.
    SetFmEntry(data, 1, 88.0, 1);
    SetFmEntry(data, kFmEntries, 88.0, 0);
}

void InitLegacyList(DataSet& data) { numberAndClear(data.LegacyListA); }

void InitRecordingList() {
    // These records use Number and State in place of ID and Valid, so numberAndClear doesn't fit
    // them.
    auto& list = RecordingList();
    for (size_t i = 0; i < list.size(); ++i) {
        list[i].Number = static_cast<int32_t>(i + 1);
        list[i].State = 0;
    }
}

void InitGCallData(DataSet& data) {
    numberAndClear(data.GroupLists);
    for (GCallData& group : data.GroupLists) {
        group.G_Name.setBlank();
        group.G_Count = 0;
        // Contact index 0 is valid, so -1 marks a slot that was never filled.
        group.ContactID.fill(-1);
    }
}

void InitEMGCode1Data(DataSet& data) {
    for (EMGCode1Data& code : data.EncryptCodes) {
        code.Code_N = 65535;
        code.Code_E = 65535;
    }
}

void InitEMGCodeData(DataSet& data) {
    for (EMGCodeData& key : data.EncryptKeys) {
        key.Key_ID = 0;
        key.Key_Text.assign(u"0");
        // The length is 0 although the text holds a digit, so Key_Len can't be derived from
        // Key_Text here.
        key.Key_Len = 0;
    }
}

void InitAutoRepFreqData(DataSet& data) { data.AutoRepFreqs.fill(0.0); }

}  // namespace vesparin
