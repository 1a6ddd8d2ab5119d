#pragma once
// A data set with a few zones, FM channels, roaming zones and offsets in use, so that every
// list of the general settings dialog has entries, and the band limits 400-480 / 136-174 MHz.
#include <array>
#include <cstdint>
#include <memory>

#include "app/windows/settings/general_settings.h"
#include "model/dataset.h"

namespace vesparin::settings::test {

// Used zones 2 "Zone A" (members: channels 0, 1 and unused 5) and 5 "Zone B" (channel 1).
inline constexpr std::array<int, 2> kUsedZones = {2, 5};
// Used FM channels 3 and 9; roaming zones 1 and 4; offsets in entries 1 and 3 (numbers).
inline constexpr std::array<int, 2> kUsedFm = {3, 9};
inline constexpr std::array<int, 2> kUsedRoamZones = {1, 4};
inline constexpr std::array<int, 3> kOffsetNumbers = {0, 1, 3};

inline std::unique_ptr<DataSet> MakeSettingsData() {
    auto data = makeDataSet();
    DataSet& d = *data;
    for (int c : {0, 1}) {
        d.Channels[static_cast<size_t>(c)].Valid = 1;
        d.Channels[static_cast<size_t>(c)].ID = static_cast<int16_t>(c + 1);
    }
    d.Channels[0].Name.assignWithNul(u"Alpha");
    d.Channels[1].Name.assignWithNul(u"Bravo");
    ZoneData& a = d.Zones[2];
    a.Valid = 1;
    a.ZoneName.assignWithNul(u"Zone A");
    a.CHs = 3;
    a.CH_Index.fill(-1);
    a.CH_Index[0] = 0;
    a.CH_Index[1] = 1;
    a.CH_Index[2] = 5;
    ZoneData& b = d.Zones[5];
    b.Valid = 1;
    b.ZoneName.assignWithNul(u"Zone B");
    b.CHs = 1;
    b.CH_Index.fill(-1);
    b.CH_Index[0] = 1;
    for (int f : kUsedFm) {
        d.FM[static_cast<size_t>(f)].Valid = 1;
        d.FM[static_cast<size_t>(f)].RxFre = 88.0 + f;
    }
    d.RoamZones[1].Valid = 1;
    d.RoamZones[1].Name.assignWithNul(u"Roam A");
    d.RoamZones[4].Valid = 1;
    d.RoamZones[4].Name.assignWithNul(u"Roam B");
    d.AutoRepFreqs[0] = 0.6;
    d.AutoRepFreqs[2] = 5.0;
    // Settings that let every dependent list be chosen freely.
    d.Header.Option.DSP = 1;
    d.Header.Option.Work_Zone1 = 2;
    d.Header.Option.Work_Zone2 = 5;
    d.Option2.StartChUse = 1;
    d.Option2.StartZone1 = 2;
    d.Option2.StartZone2 = 2;
    d.Header.Option.VfoScanFreq = {400.0f, 480.0f, 136.0f, 174.0f};
    d.Option2.AutoRepFreq = {136.0, 174.0, 400.0, 480.0};
    d.Option2.ExtraFreq = {140.0, 170.0, 410.0, 470.0};
    return data;
}

// The settings data of MakeSettingsData on one shared data set: a data set is large, so the
// table tests put back only the blocks the dialog can change instead of building a new one.
inline DataSet& FreshSettingsData() {
    static const std::unique_ptr<DataSet> pristine = MakeSettingsData();
    static const std::unique_ptr<DataSet> shared = MakeSettingsData();
    shared->Header = pristine->Header;
    shared->Option2 = pristine->Option2;
    shared->ToneTip = pristine->ToneTip;
    shared->GpsExampleText = pristine->GpsExampleText;
    shared->FM = pristine->FM;
    return *shared;
}

inline ModelIdentityData TestIdentity() {
    ModelIdentityData id;
    id.RxLow = {400.0, 136.0, kNoBandLimit};
    id.RxHigh = {480.0, 174.0, kNoBandLimit};
    id.FmLow = 87.5;
    id.FmHigh = 108.0;
    return id;
}

// Every extended function on, or all off.
inline const std::array<uint8_t, 100>& AllFeatures() {
    static const std::array<uint8_t, 100> flags = [] {
        std::array<uint8_t, 100> f{};
        f.fill(1);
        return f;
    }();
    return flags;
}
inline const std::array<uint8_t, 100>& NoFeatures() {
    static const std::array<uint8_t, 100> flags{};
    return flags;
}

inline std::unique_ptr<GeneralSettings> Opened(const DataSet& data, const ModelIdentityData& id = TestIdentity(),
                              std::span<const uint8_t> flags = AllFeatures(), bool chinese = false) {
    auto dialog = std::make_unique<GeneralSettings>();
    dialog->load(data, id, {flags, chinese});
    return dialog;
}

}  // namespace vesparin::settings::test
