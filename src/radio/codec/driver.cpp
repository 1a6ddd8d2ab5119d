#include "radio/codec/driver.h"

#include <algorithm>
#include <utility>

#include "model/app_options.h"
#include "model/member_cleanup.h"
#include "radio/codec/codec_guard.h"
#include "radio/codec/codec_state.h"
#include "radio/codec/contacts/contact_codec.h"
#include "radio/codec/lists/list_codecs.h"
#include "radio/codec/settings/settings_codecs.h"

namespace vesparin {

namespace {

std::array<int16_t, 2> selection() { return AppOptions().CommObjSel; }

// Whether the group-list encoder's tidy (count cut before the first negative member, an
// empty list unused) leaves the list as it is.
bool groupListIsTidy(const GCallData& g) {
    if (g.G_Count < 1) return g.Valid == 0;
    const int limit = std::min<int>(g.G_Count, kGroupMemberSlots);
    int n = 0;
    while (n < limit && g.ContactID[n] >= 0) ++n;
    return n == g.G_Count;
}

bool needsPreparing(const DataSet& data, std::array<int16_t, 2> sel) {
    if (ContactsNeedCompaction(data, sel)) return true;
    return sel[1] > 0 && !std::all_of(data.GroupLists.begin(), data.GroupLists.end(), groupListIsTidy);
}

// The encoders of other data, in the order the radio's memory is written.
void encodeOtherData(DataSet& data, CommImage& image) {
    SetCommDataByChannel(data, image);
    SetCommDataByPerson(data, image);
    SetCommDataByZone(data, image);
    SetCommDataByCB(data, image);
    SetCommDataByPreSMS(data, image);
    SetCommDataByFM(data, image);
    SetCommDataByOption(data, image);
    SetCommDataBy5Tone(data, image);
    SetCommDataBy2Tone(data, image);
    SetCommDataByDTMF(data, image);
    SetCommDataByScan(data, image);
    SetCommDataByAlarm(data, image);
    SetCommDataByOneKey(data, image);
    SetCommDataByGCall(data, image);
    SetCommDataByEMG_Code(data, image);
    SetCommDataByZONE_BARS(data, image);
    SetCommDataByAutoRepFreqs(data, image);
    SetCommDataByEMG_Code1(data, image);
}

// Encodes data that PrepareDataForWrite has already tidied (the group-list encoder's own
// tidy then changes nothing).
bool encodePrepared(DataSet& data, CommImage& image, std::array<int16_t, 2> sel) {
    CodecState().CommEncodeOk = true;
    ContactSortTables tables;
    const bool keysOk = codec::guardEncoder("CompactAndSortContactsError",
                                            [&] { tables = BuildContactSortTables(data, sel); });
    if (sel[1] > 0) encodeOtherData(data, image);
    if (keysOk) SetCommDataByContact(data, tables, image, sel);
    return CodecState().CommEncodeOk;
}

}  // namespace

void PrepareDataForWrite(DataSet& data) { CompactContacts(data, selection()); }

bool SetAllCommData(const DataSet& data, CommImage& image) {
    const auto sel = selection();
    if (needsPreparing(data, sel)) {
        auto copy = makeDataSet();
        *copy = data;
        PrepareDataForWrite(*copy);
        return encodePrepared(*copy, image, sel);  // the group-list encoder tidies the copy
    }
    // Nothing to tidy: the encoders that take the model by reference leave it unchanged.
    return encodePrepared(const_cast<DataSet&>(data), image, sel);
}

bool GetAllCommData(const CommImage& image, DataSet& data) {
    const auto sel = selection();
    if (sel[1] > 0) {
        GetFreFromCommData(image, data);
        GetPersonFromCommData(image, data);
        GetZoneFromCommData(image, data);
        GetCBFromCommData(image, data);
        GetOneKeyFromCommData(image, data);
        GetGCallFromCommData(image, data);
    }
    // After the channel, one-touch and group-list decoders: it resolves the contact
    // positions they left.
    GetContactFromCommData(image, data, sel);
    if (sel[1] > 0) {
        GetPreSMSFromCommData(image, data);
        GetFMFromCommData(image, data);
        GetOptionFromCommData(image, data);
        Get5ToneFromCommData(image, data);
        Get2ToneFromCommData(image, data);
        GetDTMFFromCommData(image, data);
        GetScanFromCommData(image, data);
        GetAlarmFromCommData(image, data);
        GetEMG_CodeFromCommData(image, data);
        GetZONE_BARSFromCommData(image, data);
        GetAutoRepFreqsFromCommData(image, data);
        GetEMG_Code1FromCommData(image, data);
        if (CodecState().CommDecodeOk) RemoveDuplicateMembers(data);
    }
    return CodecState().CommDecodeOk;
}

bool SetAllCommData() {
    // The working copy itself is tidied, as the radio will hold it.
    PrepareDataForWrite(workingCopy());
    return encodePrepared(workingCopy(), CommData(), selection());
}

bool GetAllCommData() {
    auto scratch = makeDataSet();
    *scratch = workingCopy();
    if (!GetAllCommData(CommData(), *scratch)) return false;
    workingCopy() = *scratch;
    // The FM range follows the radio's FM band setting once the read is taken over.
    if (selection()[1] > 0) ApplyFmBandLimits(ModelIdentity(), workingCopy().Option2);
    return true;
}

}  // namespace vesparin
