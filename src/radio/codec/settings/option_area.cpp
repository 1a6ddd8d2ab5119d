// The main settings area at 0x2500000: general settings, the second settings record's
// switches, the prompt tones and the DTMF speed.
#include "radio/codec/settings/option_parts.h"

#include "radio/codec/settings/settings_fields.h"

namespace vesparin::settings {

namespace {

using O = OptionData;
using O2 = Option2Data;
using codec::intField;
using codec::zeroField;

template <auto M>
constexpr auto byte(uint16_t offset) { return intField<M>(offset, Storage::U8); }
// Key is an index into the KeyFunction array, so one array member is spread over two separate runs
// of offsets, the _S keys from 0x10 and the _L keys from 0x41.
template <size_t Key>
constexpr auto key(uint16_t offset) { return elemField<&O::KeyFunction, Key>(offset, Storage::U8); }

// Offsets count from kOptionArea, and the same table drives writing and reading. The holes noted
// below belong to other records or to the hand-written tone and switch code, so a field added
// there would collide with them. The builder sets the rule for each value: maskedByte writes the
// whole byte but reads back the masked bits, and refByte<..., 255, 249> stores a 1-based number
// less one. Thus 1 goes out as 0 and 0 as 0xFF, while a stored 249 reads as 250 and anything
// higher as 0.
const Field<OptionData> kOptionFields[] = {
    byte<&O::Beep>(0x00), byte<&O::DSP>(0x01), byte<&O::KeyLock>(0x02), byte<&O::AutoPowerOff>(0x03),
    byte<&O::TOT>(0x04), byte<&O::Language>(0x05), byte<&O::StartDspSet>(0x06), byte<&O::Password>(0x07),
    byte<&O::Step>(0x08), byte<&O::SQL1>(0x09), byte<&O::SQL2>(0x0A), byte<&O::PowerSave>(0x0B),
    byte<&O::VOX>(0x0C), byte<&O::VOX_Delay>(0x0D), byte<&O::ScanType>(0x0E), byte<&O::MicLevel>(0x0F),
    key<PF1_S>(0x10), key<PF2_S>(0x11), key<PF3_S>(0x12), key<P1_S>(0x13), key<P2_S>(0x14),
    byte<&O::RMV1>(0x15), byte<&O::RMV2>(0x16), byte<&O::STE_Type>(0x17), byte<&O::STE_Freq>(0x18),
    byte<&O::GroupTalkHold>(0x19), byte<&O::PersonTalkHold>(0x1A), byte<&O::PreWave>(0x1B),
    byte<&O::Preamble>(0x1C), byte<&O::Work_FMCH>(0x1D), byte<&O::FM_VFO>(0x1E), byte<&O::Work_Zone1>(0x1F),
    byte<&O::Work_Zone2>(0x20),
    intField<&O::FM_En>(0x21, Storage::U8, alwaysZero, same),  // the radio sets it, never we
    byte<&O::Record_En>(0x22),
    // 0x23: the DTMF speed (another record)
    byte<&O::FailAlarm>(0x24), byte<&O::MonType>(0x25), byte<&O::Lightness>(0x26),
    byte<&O::AutoBKLightTime>(0x27), byte<&O::Gps>(0x28), bit0<&O::MsgRing>(0x29), byte<&O::FreqDis>(0x2A),
    byte<&O::FmMon>(0x2B), byte<&O::MainState>(0x2C), byte<&O::SubMode>(0x2D), byte<&O::TBST>(0x2E),
    bit0<&O::CallRing>(0x2F), byte<&O::TmZone>(0x30), byte<&O::TalkTips>(0x31), byte<&O::OverVoice>(0x32),
    byte<&O::VoxHeadset>(0x33),
    // 0x34: ComVersion of the second record
    byte<&O::Voice_Note>(0x35), byte<&O::SqOnVoice>(0x36), byte<&O::IdleWait>(0x37),
    byte<&O::MissCallFilter>(0x38), maskedByte<&O::Boot_Sound, 1>(0x39), maskedByte<&O::TalkOverPoint, 1>(0x3A),
    maskedByte<&O::MaxVol, 0x0F>(0x3B), maskedByte<&O::DigiStunKillEn, 1>(0x3C), zeroField<O>(0x3D),
    maskedByte<&O::RemoteMoniEn, 1>(0x3E), maskedByte<&O::GpsReplyEn, 1>(0x3F),
    maskedByte<&O::ContactOutSetEn, 1>(0x40),
    key<PF1_L>(0x41), key<PF2_L>(0x42), key<PF3_L>(0x43), key<P1_L>(0x44), key<P2_L>(0x45),
    byte<&O::PfLongTime>(0x46), byte<&O::VolNoteEn>(0x47), byte<&O::AutoRepeater>(0x48), byte<&O::DigiMoni>(0x49),
    maskedByte<&O::DigiMoniCc, 1>(0x4A), maskedByte<&O::DigiMoniId, 1>(0x4B), maskedByte<&O::DigiMoniSlot, 1>(0x4C),
    maskedByte<&O::LastCallDis, 3>(0x4D), zeroField<O>(0x4E),
    byte<&O::ManDownWait>(0x4F), byte<&O::AnaHoldTime>(0x50), byte<&O::DateDisKind>(0x51),
    maskedByte<&O::EarMaxVol, 0x0F>(0x52), maskedByte<&O::GpsTextUsed, 1>(0x53),
    maskedByte<&O::EnSoundEffect, 1>(0x57),
    freqWord<&O::VfoScanFreq, 0>(0x58), freqWord<&O::VfoScanFreq, 1>(0x5C),
    freqWord<&O::VfoScanFreq, 2>(0x60), freqWord<&O::VfoScanFreq, 3>(0x64),
    refByte<&O::UhfAutoRep, 255, 249>(0x68), refByte<&O::VhfAutoRep, 255, 249>(0x69), zeroField<O>(0x6A, 4),
    maskedByte<&O::CurTalkPathHold, 1>(0x6E), refByte<&O::PriZoneA, 255, 249>(0x6F),
    refByte<&O::PriZoneB, 255, 249>(0x70), maskedByte<&O::MsgOacsuSet, 1>(0x71),
    // 0x72..0xAD: the prompt tones
    byte<&O::RecordDelay>(0xAE), byte<&O::CallModeDisKind>(0xAF),
    byte<&O::BlueToothOn>(0xB1), byte<&O::MicInBlueTooth>(0xB2), byte<&O::SpkInBlueTooth>(0xB3),
    byte<&O::WtRecordNote>(0xB4), byte<&O::MeasurePeriod>(0xB5), byte<&O::BhtMicGain>(0xB6),
    byte<&O::BhtSpkGain>(0xB7), byte<&O::ChanNumDisKind>(0xB8), byte<&O::MenuDisWorkContact>(0xB9),
    byte<&O::WanderPerod>(0xBA),
    // 0xBB..0xC2: the bit-field bytes, one switch a byte (below)
    byte<&O::WanderEffectWait>(0xBF),
};

// The second record's bytes here are in the radio's order, not the record's.
const Field<Option2Data> kOption2Fields[] = {
    byte<&O2::ComVersion>(0x34),
    byte<&O2::CallSignColourSet>(0xBC),  // where the radio once kept CallSignRedDis
    byte<&O2::SmsFormatSet>(0xC3),       // where the radio once kept SmsFormat
    freqWord<&O2::AutoRepFreq, 0>(0xC4), freqWord<&O2::AutoRepFreq, 1>(0xC8),
    freqWord<&O2::AutoRepFreq, 2>(0xCC), freqWord<&O2::AutoRepFreq, 3>(0xD0),
    byte<&O2::AutoRepeaterB>(0xD4), maskedByte<&O2::BookOwnId, 1>(0xD5), maskedByte<&O2::AprsDistanceDis, 1>(0xD6),
    bit0<&O2::StartChUse>(0xD7), byte<&O2::StartZone1>(0xD8), byte<&O2::StartZone2>(0xD9),
    refByte<&O2::StartCurChan1, 250, 249>(0xDA), refByte<&O2::StartCurChan2, 250, 249>(0xDB),
    byte<&O2::CurRoamZone>(0xDC), byte<&O2::BsModeCheck>(0xDD), byte<&O2::TimeBsCheck>(0xDE),
    byte<&O2::BsCheckTimes>(0xDF), byte<&O2::FixRomanStartOp>(0xE0), byte<&O2::TxDimWait>(0xE1),
    byte<&O2::DiviDisEn>(0xE2), byte<&O2::LastHeardChanSet>(0xE3), byte<&O2::ChanNameColour>(0xE4),
    byte<&O2::OutRepNote>(0xE5), byte<&O2::RxDimWait>(0xE6), byte<&O2::TimeRoamOn>(0xE7),
    byte<&O2::RoamEffectChanDis>(0xE8), byte<&O2::FixTimeMute>(0xE9), byte<&O2::OutNoteTimes>(0xEA),
    byte<&O2::StartTestGps>(0xEB), byte<&O2::StartResetEn>(0xEC),
    byte<&O2::ExtraSet1>(0xED),  // Bluetooth hold time
    byte<&O2::ExtraSet2>(0xEE),  // Bluetooth link delay
};

// Fills the hole at 0x23 that kOptionFields leaves. It needs a table of its own because a Field is
// tied to one record type and Speed belongs to DTMFData.
const Field<DTMFData> kDtmfSpeed[] = {byte<&DTMFData::Speed>(0x23)};

// Prompt tones: per tone, five frequency words then five time words (10 ms units).
constexpr uint32_t kToneTable = 0x72;

// Throws instead of cutting the value down: without the check 65536 would be stored as 0 and the
// tone would change with no sign of it.
uint16_t word16(int64_t value) {
    if (value < 0 || value > 0xFFFF) throw CodecValueError("prompt tone value outside 16 bits");
    return static_cast<uint16_t>(value);
}

// Each tone takes 20 bytes, ten for frequencies and ten for times, so three tones fill 0x72 to
// 0xAD exactly. For t = 1 and s = 2 the frequency goes to 0x72 + 20 + 4 = 0x8A and the time ten
// bytes later, to 0x94.
void writeTones(CommImage& image, uint32_t base, const ToneTipData& tones) {
    for (uint32_t t = 0; t < 3; ++t)
        for (uint32_t s = 0; s < 5; ++s) {
            const ToneStep& step = tones.Tone[t][s];
            image.setU16(base + kToneTable + 20 * t + 2 * s, word16(step.Freq));
            // The range check applies after the division, so times up to 655359 ms fit. The part
            // below 10 ms is lost: 255 is stored as 25 and reads back as 250.
            image.setU16(base + kToneTable + 20 * t + 10 + 2 * s, word16(step.Time / 10));
        }
}

// Mirrors the address arithmetic of writeTones, so a change to the layout has to be made in both.
// No range check is needed on this side, since the words are 16 bits wide already.
void readTones(const CommImage& image, uint32_t base, ToneTipData& tones) {
    for (uint32_t t = 0; t < 3; ++t)
        for (uint32_t s = 0; s < 5; ++s) {
            ToneStep& step = tones.Tone[t][s];
            step.Freq = image.getU16(base + kToneTable + 20 * t + 2 * s);
            step.Time = image.getU16(base + kToneTable + 20 * t + 10 + 2 * s) * 10;
        }
}

// The two bit-field bytes go out one switch a byte; reading sets each record byte from its
// first switch byte and adds the others, so they are read in offset order.
void writeSwitches(CommImage& image, uint32_t base, const OptionData& o) {
    // Copied into unsigned bytes so that the shifts below work on values from 0 to 255 and bring
    // in zeros at the top.
    const uint8_t f1 = o.OptFlags1, f2 = o.OptFlags2;
    // The upper four bits of OptFlags2 travel together in one byte, and bit 0 goes to 0xC2. With
    // 0xA1 this stores 0x0A here and 1 there. Bits 1 to 3 have no place in the image and read back
    // as 0.
    image.set(base + 0xBB, f2 >> 4);
    image.set(base + 0xBD, (f1 >> 2) & 1);
    // Four switches share this byte in another order: flag bits 3, 4, 5 and 0 move to bits 0, 1, 3
    // and 4, and bit 2 stays clear. OptFlags1 = 0x29 has bits 0, 3 and 5 set and gives 1 + 8 + 16
    // = 0x19. Bit 1 of OptFlags1 is not stored. The offsets 0xBC and 0xBF between these bytes
    // belong to the field tables.
    image.set(base + 0xBE, ((f1 >> 3) & 1) | ((f1 >> 4) & 1) << 1 | ((f1 >> 5) & 1) << 3 | (f1 & 1) << 4);
    image.set(base + 0xC0, (f1 >> 6) & 1);
    image.set(base + 0xC1, (f1 >> 7) & 1);
    image.set(base + 0xC2, f2 & 1);
}

// Undoes writeSwitches bit by bit. Both sums start from the image and not from the old flags, so
// bits without a place in the image come out as 0.
void readSwitches(const CommImage& image, uint32_t base, OptionData& o) {
    int f2 = (image.get(base + 0xBB) & 0x0F) * 16;
    int f1 = (image.get(base + 0xBD) & 1) * 4;
    const uint8_t locks = image.get(base + 0xBE);
    // The weights put each switch back at its flag bit: 0x19 gives 8 + 0 + 32 + 1 = 41, which is
    // 0x29 again.
    f1 += (locks & 1) * 8 + ((locks >> 1) & 1) * 16 + ((locks >> 3) & 1) * 32 + ((locks >> 4) & 1);
    f1 += (image.get(base + 0xC0) & 1) * 64;
    f1 += (image.get(base + 0xC1) & 1) * 128;
    f2 += image.get(base + 0xC2) & 1;
    // Each bit is added at most once, so the sums stay within 253 for the first byte and 241 for
    // the second, and the casts lose nothing.
    o.OptFlags1 = static_cast<uint8_t>(f1);
    o.OptFlags2 = static_cast<uint8_t>(f2);
}

}  // namespace

// Three records, the tones and the switches are interleaved in one area, and each step fills
// offsets that the others leave out. The last field sits at 0xEE, inside the 240 bytes that
// SetCommDataByOption marks; a field beyond 0xEF would need that length raised too. No table names
// 0x54 to 0x56 or 0xB0.
void WriteOptionArea(const DataSet& data, CommImage& image) {
    const uint32_t base = kOptionArea;
    codec::writeRecord<OptionData>(image, base, kOptionFields, data.Header.Option);
    codec::writeRecord<DTMFData>(image, base, kDtmfSpeed, data.Header.DTMF);
    writeTones(image, base, data.ToneTip);
    writeSwitches(image, base, data.Header.Option);
    codec::writeRecord<Option2Data>(image, base, kOption2Fields, data.Option2);
}

// Takes the same steps as WriteOptionArea with the same tables, so a new table field works in both
// directions at once. Tones and switches have separate read and write functions that must be
// changed as a pair.
void ReadOptionArea(const CommImage& image, DataSet& data) {
    const uint32_t base = kOptionArea;
    codec::readRecord<OptionData>(image, base, kOptionFields, data.Header.Option);
    codec::readRecord<DTMFData>(image, base, kDtmfSpeed, data.Header.DTMF);
    readTones(image, base, data.ToneTip);
    readSwitches(image, base, data.Header.Option);
    codec::readRecord<Option2Data>(image, base, kOption2Fields, data.Option2);
}

}  // namespace vesparin::settings
