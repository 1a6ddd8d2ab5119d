#include "datafile/data_copies.h"

#include <cstring>
#include <type_traits>

#include "datafile/identity_sync.h"
#include "model/dataset.h"
#include "model/member_cleanup.h"
#include "model/new_data.h"

namespace vesparin::datafile {

namespace {

// Byte-wise: exact for every field (doubles included) and for reserved members. Both copies
// are made by whole assignment, so equal data compares equal.
template <class T> bool sameBytes(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T>);
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

void GetCurAllData(DataSet& working, DataSet& image, int16_t bandSet) { TakeFileSnapshot(working, image, bandSet); }

void SetCurAllData(const DataSet& image, DataSet& working) { working = image; }

bool IsDataChanged(const DataSet& w, const DataSet& i) {
    // Lists first in the order a user most often edits, the contact database last.
    const bool same = sameBytes(w.Header, i.Header) && sameBytes(w.Channels, i.Channels) &&
                      sameBytes(w.RadioIds, i.RadioIds) && sameBytes(w.Zones, i.Zones) &&
                      sameBytes(w.ScanLists, i.ScanLists) && sameBytes(w.CallBook, i.CallBook) &&
                      sameBytes(w.Contacts, i.Contacts) && sameBytes(w.CallRecords, i.CallRecords) &&
                      sameBytes(w.MessageLists, i.MessageLists) && sameBytes(w.Messages, i.Messages) &&
                      sameBytes(w.FM, i.FM) && sameBytes(w.GroupLists, i.GroupLists) &&
                      sameBytes(w.EncryptCodes, i.EncryptCodes) && sameBytes(w.AutoRepFreqs, i.AutoRepFreqs) &&
                      sameBytes(w.TwoToneDecodes, i.TwoToneDecodes) && sameBytes(w.ToneTip, i.ToneTip) &&
                      sameBytes(w.GpsExampleText, i.GpsExampleText) && sameBytes(w.APRS, i.APRS) &&
                      sameBytes(w.RoamChannels, i.RoamChannels) && sameBytes(w.RoamZones, i.RoamZones) &&
                      sameBytes(w.Option2, i.Option2) && sameBytes(w.TxAlias, i.TxAlias) &&
                      sameBytes(w.EncryptKeys, i.EncryptKeys) && sameBytes(w.ZoneBars, i.ZoneBars) &&
                      sameBytes(w.LegacyListA, i.LegacyListA) && sameBytes(w.LegacyListB, i.LegacyListB) &&
                      w.LegacyBytesB == i.LegacyBytesB && sameBytes(w.ContactDb, i.ContactDb);
    return !same;
}

void NormaliseOpenedData(DataSet& data) {
    OptionData& o = data.Header.Option;
    o.MsgRing = static_cast<int16_t>(o.MsgRing % 2);  // C++ keeps the sign, as the rule wants
    o.CallRing = static_cast<int16_t>(o.CallRing % 2);
    RemoveDuplicateMembers(data);
}

void GetCurAllData() { GetCurAllData(workingCopy(), fileImage(), CurrentBandSet()); }

void SetCurAllData() {
    SetCurAllData(fileImage(), workingCopy());
    ApplyHeaderIdentity(workingCopy().Header.Info);
}

bool IsDataChanged() { return IsDataChanged(workingCopy(), fileImage()); }

}  // namespace vesparin::datafile
