/*
 * Builds three kinds of test data set and checks that a dialog's OK changed nothing but the bytes
 * its table permits. A data set is treated as a list of named byte regions; building, saving,
 * restoring and comparing all walk that list in the same order. A kind is built on first request,
 * kept as a snapshot and copied back into one of two shared data sets, one for the state before OK
 * and one for the dialog to work on. ExpectOnly then turns the table into allowed offset ranges
 * and reports differences outside them.
 */
#include "untouched_ok.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "app/windows/settings/option_catalogue.h"
#include "fixtures/full_data.h"
#include "model/app_options.h"
#include "model/maint/defaults/default_channel.h"
#include "model/new_data.h"
#include "radio/codec/codec_state.h"
#include "radio/codec/comm_data.h"
#include "radio/codec/driver.h"
#include "scripted_notifier.h"

namespace vesparin::test {
namespace {

// A region of a data set that dialogs read or write: its name and its bytes in a given set.
struct Region {
    const char* name;
    // The view points into whichever set is passed, so one Region serves the set before, the set
    // after and a snapshot.
    std::function<Field(const DataSet&)> bytes;
};

// The member is a template argument, so the lambda captures nothing. The view covers the bytes of
// the member object itself, which means a region must hold its data inline and be trivially
// copyable; for a container with heap storage, it would compare and copy pointers.
template <auto Member>
Region RegionOf(const char* name) {
    return {name, [](const DataSet& d) { return std::as_bytes(std::span(&(d.*Member), 1)); }};
}

// The order is the layout of a RegionSnapshot, and the list sets the reach of the tests: a DataSet
// member missing here is neither compared nor restored.
const std::vector<Region>& Regions() {
    static const std::vector<Region> regions = {
        RegionOf<&DataSet::Header>("Header"),
        RegionOf<&DataSet::Channels>("Channels"),
        RegionOf<&DataSet::Zones>("Zones"),
        RegionOf<&DataSet::Contacts>("Contacts"),
        RegionOf<&DataSet::Messages>("Messages"),
        RegionOf<&DataSet::FM>("FM"),
        RegionOf<&DataSet::AutoRepFreqs>("AutoRepFreqs"),
        RegionOf<&DataSet::TwoToneDecodes>("TwoToneDecodes"),
        RegionOf<&DataSet::ToneTip>("ToneTip"),
        RegionOf<&DataSet::GpsExampleText>("GpsExampleText"),
        RegionOf<&DataSet::APRS>("APRS"),
        RegionOf<&DataSet::RoamZones>("RoamZones"),
        RegionOf<&DataSet::Option2>("Option2"),
        RegionOf<&DataSet::TxAlias>("TxAlias"),
    };
    return regions;
}

// p must lie within data. All DataSet objects share one layout, so an offset found in the set
// before also finds the same field in the set after.
ptrdiff_t OffsetIn(const DataSet& data, const void* p) {
    return static_cast<const std::byte*>(p) - reinterpret_cast<const std::byte*>(&data);
}

// Where the two byte ranges first differ outside the allowed [first, last) offsets of data.
void ExpectRegionSame(const char* name, Field before, Field after, ptrdiff_t base,
                      const std::vector<std::pair<ptrdiff_t, ptrdiff_t>>& allowed) {
    // Equal chunks are skipped with one memcmp, and single bytes are looked at only in a chunk
    // that differs. The last chunk may be short: 10000 bytes are taken as 4096, 4096 and 1808.
    // Both views must have the same size, as only that of before is used.
    constexpr size_t kChunk = 4096;
    for (size_t at = 0; at < before.size(); at += kChunk) {
        const size_t n = std::min(kChunk, before.size() - at);
        if (std::memcmp(before.data() + at, after.data() + at, n) == 0) continue;
        for (size_t i = at; i < at + n; ++i) {
            if (before[i] == after[i]) continue;
            // base moves the index from the region to the whole data set, where the allowed ranges
            // are counted. With base 1000, byte 5 is offset 1005; a range of 1000 to 1004 covers
            // 1000 to 1003, its end being excluded.
            const ptrdiff_t offset = base + static_cast<ptrdiff_t>(i);
            const bool ok = std::any_of(allowed.begin(), allowed.end(),
                                        [&](const auto& r) { return offset >= r.first && offset < r.second; });
            if (!ok) {
                ADD_FAILURE() << "changed outside the named normalisations: " << name << " byte " << i;
                return;  // one failure per region is enough to find it
            }
        }
    }
}

// As the program builds it on its first start: bands 400-480 and 136-174 MHz, the built-in
// channel template (no Default.ini yet).
void BuildDefault(DataSet& data, DataSet& scratch) {
    NewDataInputs in{};  // the channel template zeroed, as a first start holds it
    in.Limits.RxLow = {400.0, 136.0, kNoBandLimit};
    in.Limits.RxHigh = {480.0, 174.0, kNoBandLimit};
    in.BandSet = 0;
    InitDefaultChannelFields(in.ChannelTemplate);
    // The limits must be filled in by now, since the template is built from them, and InitNewData
    // comes last because it takes the finished template.
    BuildDefaultChannel(in.ChannelTemplate, in.Limits);
    InitNewData(data, scratch, in);
}

void BuildRandomImage(DataSet& data, DataSet& scratch) {
    // The codec state and the options are shared by the whole program. They are copied here and
    // put back at the end, so building this image does not alter what later tests find.
    const CodecStateData savedCodec = CodecState();
    const AppOptionsData savedOptions = AppOptions();
    CodecState() = CodecStateData{};
    AppOptions().CommObjSel = {1, 1};
    AppOptions().ExtFlags[5] = 1;
    {
        ScriptedNotifier notes;  // the codec's messages, if any, go here
        FillFullDataSet(scratch, 39, 0);
        CommImage image;
        // The image must be taken before BuildDefault is handed scratch again. EXPECT is used and
        // not ASSERT, because ASSERT would leave the function on failure and skip the restoring
        // below.
        EXPECT_TRUE(SetAllCommData(std::as_const(scratch), image));
        // Decoding goes onto a complete new data set, so a field the decoder does not write holds
        // its default.
        BuildDefault(data, scratch);
        CodecState().CommDecodeOk = true;
        EXPECT_TRUE(GetAllCommData(image, data));
    }
    CodecState() = savedCodec;
    AppOptions() = savedOptions;
}

void OutOfListSettings(OptionData& o, Option2Data& o2, ToneTipData& tones) {
    settings::EditCopies copies{o, o2, tones};
    for (const settings::CatalogueRow& row : settings::OptionCatalogue()) {
        const settings::FieldRef::Kind kind = row.field.kind;
        // A signed 16-bit field can take -3, while a byte needs a high value, 251. Bit fields get
        // neither.
        if (kind == settings::FieldRef::Kind::Int16 || kind == settings::FieldRef::Kind::Key) {
            settings::WriteField(row.field, copies, -3);
        } else if (kind == settings::FieldRef::Kind::Byte || kind == settings::FieldRef::Kind::Byte2) {
            settings::WriteField(row.field, copies, 251);
        }
    }
    o = copies.option;
    o2 = copies.option2;
    // Has to follow the assignment of copies.option, which would overwrite it.
    o.FailAlarm = 5;
}

void OutOfListAlarmAndKeys(AlertData& a, OneKeyData& k) {
    a.AnaKind = 9, a.ToneType = 7, a.Tone_ID = 300;
    a.Time = 0, a.Tx_Time = 300, a.Rx_Time = -2;
    a.AnaChan = -5, a.Set = 4, a.Cycle = 300;
    a.DigiKind = 9, a.DigiChan = 5000;
    a.Digi_Time = 0, a.Digi_Tx_Time = 300, a.Digi_Rx_Time = -1;
    a.Digi_Set = 5, a.Digi_Cycle = -1;
    a.AloneTime = 300, a.AloneProTime = -4, a.AloneAck = 3, a.DigiAlarmRevEn = 5;
    a.AlertContact.Call_Type = 6, a.AlertContact.Ring = 9;
    k.Q_Call[0] = {8, 77};
    k.Q_Call[1] = {1, 40};  // no DTMF code 40
    k.Q_Call[2] = {-1, 3};
    k.Q_Call[3] = {3, -6};
    int16_t n = 0;
    for (OneKeyEntry& key : k.OneKeys) {
        // The remainders mix good and bad values: key 0 gets kind 5, attribute 7 and list entry
        // 9000; key 1 gets 0, 0 and -3; key 2 gets 1, 1 and 9000. The pattern repeats after 12
        // keys.
        key.Kind = static_cast<int16_t>(n % 3 == 0 ? 5 : n % 3 - 1);  // 5, 0, 1, ...
        key.MenuType = 40;
        key.CallAttr = static_cast<int16_t>(n % 4 == 0 ? 7 : n % 4 - 1);
        key.CallList = n % 2 ? -3 : 9000;
        key.CallKind = static_cast<int16_t>(n % 2 ? 2 : 12);
        key.Content_ID = 500;
        ++n;
    }
}

void OutOfListAprs(APRSData& r, TxAliasData& t) {
    r.AprsTxDelay = 300, r.AprsTxCdt = 5, r.AprsCtc = 60, r.AprsDcs = 600;
    r.AprsTxSpace = 300, r.AprsFixTime = -1, r.AprsBeep = 3, r.FixPoinsion = 4;
    r.LatiDegree = 95, r.LatiKind = 3, r.LongtiDegree = 190, r.LongtiKind = -1;
    r.DestId = 20, r.SourceId = -1, r.AprsTxPower = 7;
    r.DigiUpChan.fill(5000);
    r.DigiUpAttr = 5, r.AprsRoamSet = 4, r.DigiAprsSlot.fill(5), r.AprsBsEnWait = 20, r.AnaAprsBusy = 3;
    t.SctTxTalkAliasEn = 5, t.SctTxTalkAliasKind = 5, t.SctRxTalkAliasDis = 7, t.SctTalkAliasForm = 3;
}

void OutOfListSignalling(DataSet& d) {
    FiveToneData& f = d.Header.FiveTone;
    f.UncodeAck = 9, f.UncodeToneSet = 20, f.UncodeToneLong = 0, f.EncodeDelay = 0, f.EndTM = 0;
    f.LockOutTM = 3, f.UncodeResetTime = 251, f.FirstDelay = 0, f.Beep = 5, f.StopTimeCode = 14;
    f.StopTime = 300, f.DecodeTime = 300, f.FirstDelayAfterStop = -1;
    for (FiveToneCodeData* code : {&f.InfoStart, &f.InfoEnd}) code->ToneSet = 200, code->ToneLong = 10;
    for (int r = 1; r <= 100; ++r) f.Info[r].ToneSet = 200, f.Info[r].ToneLong = 120;
    for (int i = 1; i <= 16; ++i) f.InfoCode[i].CodeType = 9, f.InfoCode[i].UncodeAck = 7;
    DTMFData& m = d.Header.DTMF;
    m.Speed = 7, m.InterCode = 0, m.GroupCode = 3, m.UncodeAck = 3, m.TM = 0, m.EncodeDelay = 251;
    m.DECTM = 251, m.Beep = 2, m.ENDTM = 0, m.LOCKOUTTM = 3, m.PTTID = 2, m.D_Code = 20;
    TwoToneData& t = d.Header.TwoTone;
    t.Decode_ACK = 5, t.Tone1 = 200, t.Tone2 = 0, t.LongTone = 250, t.Interval = 30, t.ResetTime = 251, t.Beep = 3;
    for (TwoToneDecodeData& dec : d.TwoToneDecodes) dec.Decode_ACK = 5;
    // Bad references go only into channels in use, the same ones SignalRefs opens to the repair.
    for (CHData& ch : d.Channels) {
        if (ch.Valid <= 0) continue;
        ch.DTMFCode = 40, ch.RPGRCODE_2T = -2, ch.RPGRCODE_5T = 200, ch.R2ToneDecGroup = 20;
    }
}

void BuildOutOfList(DataSet& d, DataSet& scratch) {
    // Must come first: the later steps overwrite parts of a complete set, and the channel loop
    // needs the Valid marks it leaves.
    BuildDefault(d, scratch);
    OutOfListSettings(d.Header.Option, d.Option2, d.ToneTip);
    OutOfListAlarmAndKeys(d.Header.Alert, d.Header.OneKey);
    OutOfListAprs(d.APRS, d.TxAlias);
    OutOfListSignalling(d);
}

// Two data sets serve every kind: the one before OK and the one the dialog works on. Each
// kind is built once and kept as the bytes of its regions, which are put back into both.
DataSet& BeforeSet() {
    static const std::unique_ptr<DataSet> set = makeDataSet();
    return *set;
}
DataSet& WorkingSet() {
    static const std::unique_ptr<DataSet> set = makeDataSet();
    return *set;
}

// Building uses both shared sets as work space and destroys their contents, so callers restore
// afterwards. The enumerator's value is the index and must stay within 0..2.
const RegionSnapshot& Built(DataKind kind) {
    static std::unique_ptr<RegionSnapshot> built[3];
    std::unique_ptr<RegionSnapshot>& b = built[static_cast<int>(kind)];
    if (!b) {
        DataSet& data = BeforeSet();
        DataSet& scratch = WorkingSet();
        if (kind == DataKind::Default) BuildDefault(data, scratch);
        if (kind == DataKind::RandomImage) BuildRandomImage(data, scratch);
        if (kind == DataKind::OutOfList) BuildOutOfList(data, scratch);
        b = std::make_unique<RegionSnapshot>(data);
    }
    return *b;
}

}  // namespace

const char* DataKindName(DataKind kind) {
    switch (kind) {
        case DataKind::Default: return "default data set";
        case DataKind::RandomImage: return "random radio image";
        case DataKind::OutOfList: return "out-of-list values";
    }
    return "";
}

const DataSet& PristineData(DataKind kind) {
    Built(kind).restore(BeforeSet());
    return BeforeSet();
}

// Ask for the same kind as in PristineData. That call has already built it, so this one just
// restores the working set; a different kind not yet built would overwrite the set before OK.
DataSet& DialogData(DataKind kind) {
    Built(kind).restore(WorkingSet());
    return WorkingSet();
}

std::set<std::string> ExpectOnly(const DataSet& before, const DataSet& after, std::span<const Normalisation> table) {
    std::set<std::string> fired;
    std::vector<std::pair<ptrdiff_t, ptrdiff_t>> allowed;
    const auto* afterBase = reinterpret_cast<const std::byte*>(&after);
    for (const Normalisation& n : table) {
        // Conditions and fields are judged on the data before OK, never on the result, so a wrong
        // result cannot widen its own permission.
        if (!n.applies(before)) continue;
        // The fields as the data before names them; the same offsets in after.
        for (const Field field : n.fields(before)) {
            const ptrdiff_t first = OffsetIn(before, field.data());
            allowed.emplace_back(first, first + static_cast<ptrdiff_t>(field.size()));
            // A row that applies but leaves its bytes as they were is not reported: a group
            // character already at 255 is outside 10..15, yet storing 255 again does not count.
            if (std::memcmp(field.data(), afterBase + first, field.size()) != 0) fired.insert(n.name);
        }
    }
    for (const Region& region : Regions()) {
        const Field b = region.bytes(before);
        ExpectRegionSame(region.name, b, region.bytes(after), OffsetIn(before, b.data()), allowed);
    }
    return fired;
}

RegionSnapshot::RegionSnapshot(const DataSet& data) {
    for (const Region& region : Regions()) {
        const Field b = region.bytes(data);
        bytes_.insert(bytes_.end(), b.begin(), b.end());
    }
}

void RegionSnapshot::restore(DataSet& data) const {
    size_t at = 0;
    for (const Region& region : Regions()) {
        const Field b = region.bytes(data);
        // The region view is const, but data itself is not, so writing through the cast is
        // allowed. at must advance exactly as in the constructor, or the later regions would
        // receive shifted bytes.
        std::memcpy(const_cast<std::byte*>(b.data()), bytes_.data() + at, b.size());
        at += b.size();
    }
}

void RegionSnapshot::expectSame(const DataSet& data) const {
    size_t at = 0;
    for (const Region& region : Regions()) {
        const Field b = region.bytes(data);
        // No ranges are passed, so every difference fails, and base can be 0 because there is no
        // offset to match.
        ExpectRegionSame(region.name, std::span(bytes_).subspan(at, b.size()), b, 0, {});
        at += b.size();
    }
}

}  // namespace vesparin::test
