// The alarm block: analog and digital alarm and lone worker at 0x24C1400, the alarm contact
// at 0x24C1440. The alarm message texts stay in the data model.
#include "radio/codec/block_marks.h"
#include "radio/codec/codec_state.h"
#include "radio/codec/settings/decode_message.h"
#include "radio/codec/settings/settings_codecs.h"
#include "radio/codec/settings/settings_fields.h"

namespace vesparin {

namespace {

using namespace settings;
using A = AlertData;
using C = ContactData;
using codec::intField;

constexpr uint32_t kAlarm = 0x24C1400;
constexpr uint32_t kAlarmContact = 0x24C1440;

template <auto M>
constexpr auto byte(uint16_t offset) { return intField<M>(offset, Storage::U8); }

const Field<AlertData> kAlarmFields[] = {
    byte<&A::AnaKind>(0x00), byte<&A::ToneType>(0x01), byte<&A::Tone_ID>(0x02), byte<&A::Time>(0x03),
    byte<&A::Tx_Time>(0x04), byte<&A::Rx_Time>(0x05), intField<&A::AnaChan>(0x06, Storage::U16),
    byte<&A::Set>(0x08), byte<&A::Cycle>(0x09), byte<&A::DigiKind>(0x0A), byte<&A::Digi_Time>(0x0B),
    byte<&A::Digi_Tx_Time>(0x0C), byte<&A::Digi_Rx_Time>(0x0D),
    intField<&A::DigiChan>(0x0E, Storage::U16),  // after the receive time, unlike the record
    byte<&A::Digi_Set>(0x10), byte<&A::Digi_Cycle>(0x11), byte<&A::AloneTime>(0x12),
    byte<&A::AloneProTime>(0x13), byte<&A::AloneAck>(0x14), byte<&A::DigiAlarmRevEn>(0x15),
};

const Field<ContactData> kAlarmContactFields[] = {
    intField<&C::Call_Type>(0x00, Storage::U8),
    codec::textField<&C::Name>(0x01, 18),
    codec::textField<&C::City>(0x13, 16),
    intField<&C::Code>(0x23, Storage::Bcd8),
    intField<&C::Ring>(0x27, Storage::U8, masked<0x0F>, masked<0x0F>),
};

}  // namespace

bool SetCommDataByAlarm(const DataSet& data, CommImage& image) {
    return codec::guardEncoder("SetCommDataByAlarmError", [&] {
        const AlertData& a = data.Header.Alert;
        codec::writeRecord<AlertData>(image, kAlarm, kAlarmFields, a);
        codec::writeRecord<ContactData>(image, kAlarmContact, kAlarmContactFields, a.AlertContact);
        if (NeedMarkSection(section::Alarm)) {
            MarkChangedBlocks(image, kAlarm, 32);
            MarkChangedBlocks(image, kAlarmContact, 48);
        }
    });
}

bool GetAlarmFromCommData(const CommImage& image, DataSet& data) {
    return codec::guardDecoder(
        [&] {
            // What the image does not hold (the message texts among it) ends up empty.
            AlertData a{};
            codec::readRecord<AlertData>(image, kAlarm, kAlarmFields, a);
            codec::readRecord<ContactData>(image, kAlarmContact, kAlarmContactFields, a.AlertContact);
            data.Header.Alert = a;
        },
        [&] { return DecodeFailureText(image, "GetAlarmFromCommData_Error:", "", {{kAlarm, 32}}); });
}

bool SetCommDataByAlarm() { return SetCommDataByAlarm(workingCopy(), CommData()); }
bool GetAlarmFromCommData() { return GetAlarmFromCommData(CommData(), workingCopy()); }

}  // namespace vesparin
