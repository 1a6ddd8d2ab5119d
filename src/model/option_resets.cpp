// Defaults of the general settings and of the records InitOptionData resets with them.
#include <algorithm>
#include <cstring>

#include "model/band_rx_limits.h"
#include "model/dataset.h"
#include "model/settings_resets.h"

namespace vesparin {

namespace {

void resetOptionRecord(OptionData& o, const BandRxLimits& limits) {
    // Every named field has a default (mostly 0): start from zero, keep the reserved members.
    const OptionData kept = o;
    // Bytes, not an assignment of OptionData{}: the record is compared byte-wise, and an
    // assignment may leave its padding as it was.
    std::memset(static_cast<void*>(&o), 0, sizeof o);
    o.Reserved58 = kept.Reserved58;
    o.Reserved60 = kept.Reserved60;
    o.Reserved69 = kept.Reserved69;
    o.Reserved74 = kept.Reserved74;
    o.Reserved116 = kept.Reserved116;

    o.Step = 1;
    o.VOX_Delay = 10;
    // Key k gets function k; P2 long press is 9, Key Lock, which its list does not offer but
    // the general settings keep until that key is changed.
    for (int k = 0; k < kOptionKeyCount; ++k) o.KeyFunction[static_cast<size_t>(k)] = static_cast<int16_t>(k);
    o.GroupTalkHold = 1;
    o.PersonTalkHold = 1;
    o.Start_Char.setBlank();
    // Empty as the general settings store it: a 0, then blanks.
    o.Password_Char.setNulEmpty();
    o.IdleWait = 5;
    o.ContactOutSetEn = 1;
    o.Start_Char2.setBlank();
    o.AprsTxFreq = 445.0;
    o.VfoScanFreq = {static_cast<float>(limits.low(kBandUhf)), static_cast<float>(limits.high(kBandUhf)),
                     static_cast<float>(limits.low(kBandVhf)), static_cast<float>(limits.high(kBandVhf))};
    o.MeasurePeriod = 5;
}

void resetPromptTones(ToneTipData& tip) {
    for (size_t tone = 0; tone < tip.Tone.size(); ++tone) {
        for (size_t step = 0; step < tip.Tone[tone].size(); ++step) {
            ToneStep& s = tip.Tone[tone][step];
            s.Freq = step % 2 == 0 ? static_cast<int32_t>(1000 * (tone + 1)) : 0;
            s.Time = 100;
        }
    }
}

void resetRoaming(DataSet& data, const BandRxLimits& limits) {
    for (WanderCHData& ch : data.RoamChannels) ch.Valid = 0;
    WanderCHData& first = data.RoamChannels[0];
    first.RX_Freq = limits.mid(kBandUhf);
    first.TX_Freq = std::max(0.0, first.RX_Freq - 0.1);  // 0 while the band limits are not known
    first.CC = 0;
    first.Slot = 0;
    first.WCName.assign(u"Roam Channel 1");
    first.Valid = 1;

    for (size_t i = 0; i < data.RoamZones.size(); ++i) {
        data.RoamZones[i].Valid = 0;
        data.RoamZones[i].ID = static_cast<int16_t>(i + 1);
    }
    RomaZoneData& zone = data.RoamZones[0];
    zone.Valid = 1;
    zone.Name.assign(u"Roam Zone 1");
    zone.RomaCH_Count = 1;
    zone.RomaCH_Index[0] = 0;
}

// AutoRepeaterB .. StartResetEn: the settings a new data set sets to 0 (ExtraSet1 on are kept).
constexpr uint8_t Option2Data::*kOption2ZeroedBytes[] = {
    &Option2Data::AutoRepeaterB,  &Option2Data::BookOwnId,       &Option2Data::AprsDistanceDis,
    &Option2Data::StartChUse,     &Option2Data::StartZone1,      &Option2Data::StartZone2,
    &Option2Data::StartCurChan1,  &Option2Data::StartCurChan2,   &Option2Data::MenuLowPower,
    &Option2Data::BsModeCheck,    &Option2Data::TimeBsCheck,     &Option2Data::BsCheckTimes,
    &Option2Data::FixRomanStartOp, &Option2Data::TxDimWait,      &Option2Data::DiviDisEn,
    &Option2Data::LastHeardChanSet, &Option2Data::ChanNameColour, &Option2Data::OutRepNote,
    &Option2Data::RxDimWait,      &Option2Data::TimeRoamOn,      &Option2Data::CurRoamZone,
    &Option2Data::RoamEffectChanDis, &Option2Data::FixTimeMute,  &Option2Data::ComVersion,
    &Option2Data::OutNoteTimes,   &Option2Data::StartTestGps,    &Option2Data::StartResetEn,
};

void resetOption2(Option2Data& o2, const BandRxLimits& limits) {
    o2.AutoRepFreq = {limits.low(kBandVhf), limits.high(kBandVhf), limits.low(kBandUhf), limits.high(kBandUhf)};
    for (auto member : kOption2ZeroedBytes) o2.*member = 0;
    // The tail-elimination time (ExtraSet11) is left as it is, 0 included: the general
    // settings keep a time their list does not offer.
}

}  // namespace

void InitAprsData(DataSet& data) {
    APRSData& a = data.APRS;
    const auto reserved = a.Reserved39;
    a = APRSData{};
    a.Reserved39 = reserved;
    a.AprsTxFreq = 145.0;
    a.AprsDcs = 17;
    a.LatiDegree = 23;
    a.LongtiDegree = 113;
    a.DestAdd.assign(u"APDR10");
    a.SourceAdd.setBlank();  // no built-in call sign: the user enters their own
    a.GateAdd.assign(u"WIDE1-1,WIDE2-1");
    a.GpsTable.assign(u"/");
    a.GpsIcon.assign(u"[");
    a.AprsTxText.assign(u"APRSCN");
    a.DigiUpNum = 1;
    a.DigiUpId = 1;
}

void InitOptionData(DataSet& data, const BandRxLimits& limits) {
    resetOptionRecord(data.Header.Option, limits);
    resetPromptTones(data.ToneTip);
    data.GpsExampleText.setNulEmpty();
    InitAprsData(data);
    resetRoaming(data, limits);
    resetOption2(data.Option2, limits);
    data.TxAlias.SctTxTalkAliasEn = 0;
    data.TxAlias.SctTxTalkAliasKind = 0;
    data.TxAlias.ExTxTalkAliasName.setNulEmpty();
    for (ZoneBarsData& bar : data.ZoneBars) bar.ZB_Zone = 255;
}

}  // namespace vesparin
