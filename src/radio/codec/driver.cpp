#include "radio/codec/driver.h"

#include <utility>

#include "model/app_options.h"
#include "model/maint/group_tidy.h"
#include "model/member_cleanup.h"
#include "platform/lang_text.h"
#include "platform/notifier.h"
#include "radio/codec/codec_guard.h"
#include "radio/codec/codec_state.h"
#include "radio/codec/contacts/contact_codec.h"
#include "radio/codec/lists/list_codecs.h"
#include "radio/codec/settings/settings_codecs.h"

namespace vesparin {

namespace {

constexpr int kUnmappableCharsText = 2010;

std::array<int16_t, 2> selection() { return AppOptions().CommObjSel; }

// The encoders of other data, in the order the radio's memory is written.
void encodeOtherData(const DataSet& data, CommImage& image) {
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

// Encodes data whose contacts are compacted (the group lists go out tidied by their encoder).
bool encodePrepared(const DataSet& data, CommImage& image, std::array<int16_t, 2> sel) {
    CodecState().CommEncodeOk = true;
    CodecState().UnmappableChars = 0;
    ContactSortTables tables;
    const bool keysOk = codec::guardEncoder("CompactAndSortContactsError",
                                            [&] { tables = BuildContactSortTables(data, sel); });
    if (sel[1] > 0) encodeOtherData(data, image);
    if (keysOk) SetCommDataByContact(data, tables, image, sel);
    // Texts went out with '?' for the characters their code page lacks: said once.
    if (CodecState().UnmappableChars > 0)
        platform::notify(GetLangText(kUnmappableCharsText, "OTHER"), platform::Buttons::Ok, platform::Icon::Warning);
    return CodecState().CommEncodeOk;
}

}  // namespace

void PrepareDataForWrite(DataSet& data) {
    const auto sel = selection();
    CompactContacts(data, sel);
    if (sel[1] > 0)
        for (GCallData& list : data.GroupLists) CheckRxGroupMember(list);
}

bool SetAllCommData(const DataSet& data, CommImage& image) {
    const auto sel = selection();
    if (ContactsNeedCompaction(data, sel)) {
        auto copy = makeDataSet();
        *copy = data;
        CompactContacts(*copy, sel);
        return encodePrepared(*copy, image, sel);
    }
    return encodePrepared(data, image, sel);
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
