// The channel list: 45 columns, 46 with the duplicate-name mode. Column 43 (roaming zone) is
// read by the import but never written.
#include "listio/columns/column_set.h"
#include "listio/columns/export_values.h"
#include "model/dataset.h"
#include "model/maint/lookups/list_lookups.h"
#include "model/maint/render/value_text.h"

namespace vesparin::listio {
namespace {

using R = const ExportRow&;

// The index goes in without a range check, so the caller must keep it within Channels.
const CHData& ch(R r) { return r.data.Channels[static_cast<size_t>(r.index)]; }

// Ids of language texts, not texts: ExportRow::text looks them up and passes no section, so they
// come from the default one, OTHER.
constexpr int kTextOn = 20085;
constexpr int kTextOff = 20050;
constexpr int kTextAprsOff = 29980;

// Exactly 1 gives the on text; every other value, such as 0, 2 or -1, gives the off text.
std::u16string onOff(R r, int value) { return MapValue(r, value, {{1, kTextOn}}, kTextOff); }

// The parity of Type picks the set of texts: types 1 and 3 take the first, 0 and 2 the second. A
// RepLock of 3 has a text of its own only in the first set; with Type 0 it is written as kTextOff.
std::u16string repeaterLock(R r) {
    const CHData& c = ch(r);
    if (c.Type % 2 != 0) return MapValue(r, c.RepLock, {{1, 20083}, {2, 20084}, {3, 20088}}, 20082);
    return MapValue(r, c.RepLock, {{1, 20066}, {2, 20067}}, kTextOff);
}

// The import sets the TDMA and simplex switches from the TDMA setting it reads (0 simplex,
// 1 neither, 2 TDMA; any other value leaves both as their own columns gave them). So the
// setting written is the channel's own when that reads back as its switches, else the one
// that does, else 3.
std::u16string tdmaSetting(R r) {
    const CHData& c = ch(r);
    // Anything but 1 counts as off, the same test onOff makes for columns 24 and 36, so column 46
    // is chosen from the switches just as those columns show them.
    const bool tdma = c.TDMA == 1, simplex = c.simplex == 1;
    const auto readsBack = [&](int setting) {
        switch (setting) {
            case 0: return !tdma && simplex;
            case 1: return !tdma && !simplex;
            case 2: return tdma && !simplex;
            // A setting outside 0..2 leaves the switches alone on reading, so it fits any pair and
            // is written as it stands: 7 stays 7.
            default: return true;
        }
    };
    if (readsBack(c.set_tdma_item_en)) return Digits(c.set_tdma_item_en);
    // At most one of the three can match, as each asks for a different pair of switches, so the
    // order of the search does not matter. With TDMA 1, simplex 0 and an own setting of 0, both 0
    // and 1 fail and 2 is written.
    for (int setting = 0; setting <= 2; ++setting)
        if (readsBack(setting)) return Digits(setting);
    // Reached only with both switches on: no setting from 0 to 2 reads back as that pair.
    return Digits(3);
}

}  // namespace

ListColumnSet ChannelColumns() {
    ListColumnSet set;
    // An entry whose Valid is 0 or less has no line. Column 0 still numbers by index, so with
    // index 1 unused the lines are numbered 1, 3.
    set.hasLine = [](const DataSet& d, int32_t i) { return d.Channels[static_cast<size_t>(i)].Valid > 0; };
    // The order here is the order in the file, since ActiveColumns keeps it; the leading number is
    // only the id, so 34 and 32 stand between 9 and 10. The last text of a MapValue call serves
    // every value its list lacks: Type 1 and Type 9 both give 20054. Where 1 is added, as for
    // DTMFCode, a stored 0 is written as 1.
    set.columns = {
        {0, {10000}, ColumnGate::Always, [](R r) { return Digits(r.index + 1); }},
        {1, {20001}, ColumnGate::Always, [](R r) { return std::u16string(ch(r).Name.value()); }},
        {2, {20010}, ColumnGate::Always, [](R r) { return GetFreText(ch(r).RX_Fre); }},
        {3, {10002}, ColumnGate::Always, [](R r) { return GetTxFreTextVar(ch(r)); }},
        {4, {20020}, ColumnGate::Always,
         [](R r) { return MapValue(r, ch(r).Type, {{0, 20053}, {2, 20055}, {3, 20056}}, 20054); }},
        {5, {20021}, ColumnGate::Always,
         [](R r) { return MapValue(r, ch(r).Power, {{1, 20058}, {2, 20059}, {3, 20060}}, 20057); }},
        {6, {20022}, ColumnGate::Always, [](R r) { return MapValue(r, ch(r).WN, {{1, 20062}}, 20061); }},
        {7, {20023}, ColumnGate::Always,
         [](R r) {
             // Define_CTCSS goes in here with the Dec_ fields and in column 8 with the Enc_
             // fields; column 31 writes the same value divided by ten, 885 as 88.5.
             const CHData& c = ch(r);
             return GetCTCSSDCSText(c.Dec_Type, c.Dec_CTCSS, c.Dec_DCS, c.Define_CTCSS);
         }},
        {8, {20024}, ColumnGate::Always,
         [](R r) {
             const CHData& c = ch(r);
             return GetCTCSSDCSText(c.Enc_Type, c.Enc_CTCSS, c.Enc_DCS, c.Define_CTCSS);
         }},
        {9, {20025}, ColumnGate::Always, [](R r) { return GetContactName(r.data, ch(r).Call_ID); }},
        {34, {20025, 20521}, ColumnGate::Always, [](R r) { return GetContactCallTypeText(r.data, ch(r).Call_ID); }},
        {32, {20025, 20510}, ColumnGate::SameName, [](R r) { return Digits(GetContactId(r.data, ch(r).Call_ID)); }},
        {10, {20026}, ColumnGate::Always, [](R r) { return GetRadioIdName(r.data, ch(r).Own_ID); }},
        {11, {20027, 20081, u"/"}, ColumnGate::Always, repeaterLock},
        {12, {20028}, ColumnGate::Always,
         [](R r) { return MapValue(r, ch(r).SQLCON, {{1, 20069}, {2, 20070}, {3, 20071}, {4, 20072}}, 20068); }},
        {13, {20029}, ColumnGate::Always,
         [](R r) { return MapValue(r, ch(r).RPGA, {{1, 20063}, {2, 20064}, {3, 20065}}, kTextOff); }},
        {14, {20030}, ColumnGate::Always, [](R r) { return Digits(ch(r).DTMFCode + 1); }},
        {15, {20031}, ColumnGate::Always, [](R r) { return Digits(ch(r).RPGRCODE_2T + 1); }},
        {16, {20032}, ColumnGate::Always, [](R r) { return Digits(ch(r).RPGRCODE_5T + 1); }},
        {17, {20033}, ColumnGate::Always,
         [](R r) { return MapValue(r, ch(r).Ptt_ID, {{1, 20073}, {2, 20074}, {3, 20075}}, kTextOff); }},
        {18, {20034}, ColumnGate::Always, [](R r) { return Digits(ch(r).CC); }},
        {19, {20035}, ColumnGate::Always, [](R r) { return std::u16string(ch(r).Slot == 1 ? u"2" : u"1"); }},
        {20, {20036}, ColumnGate::Always, [](R r) { return GetScanListName(r.data, ch(r).ScanList); }},
        {21, {20037}, ColumnGate::Always, [](R r) { return GetRxGroupListName(r.data, ch(r).GroupID); }},
        {22, {20040}, ColumnGate::Always, [](R r) { return onOff(r, ch(r).OVIE); }},
        {23, {20041}, ColumnGate::Always, [](R r) { return onOff(r, ch(r).Invert); }},
        {24, {20042}, ColumnGate::Always, [](R r) { return onOff(r, ch(r).TDMA); }},
        {25, {20043}, ColumnGate::Always, [](R r) { return onOff(r, ch(r).TRUNK); }},
        {26, {20039}, ColumnGate::Always, [](R r) { return MapValue(r, ch(r).EMG_Kind, {{1, 20087}}, 20086); }},
        {27, {20045}, ColumnGate::Always,
         [](R r) { return ch(r).EMG_Key != 0 ? Digits(ch(r).EMG_Key) : r.text(kTextOff); }},
        {28, {20046}, ColumnGate::Always, [](R r) { return onOff(r, ch(r).OacsuSet); }},
        {29, {20047}, ColumnGate::Always, [](R r) { return onOff(r, ch(r).TalkAround); }},
        {30, {20048}, ColumnGate::Always, [](R r) { return onOff(r, ch(r).Alone); }},
        {31, {20002}, ColumnGate::Always, [](R r) { return Fixed(ch(r).Define_CTCSS / 10.0, 1); }},
        {33, {20150}, ColumnGate::Always, [](R r) { return Digits(ch(r).R2ToneDecGroup); }},
        {35, {20049}, ColumnGate::Always, [](R r) { return onOff(r, ch(r).link_measure); }},
        {36, {19900}, ColumnGate::Always, [](R r) { return onOff(r, ch(r).simplex); }},
        {37, {20044}, ColumnGate::Always, [](R r) { return onOff(r, ch(r).BS_Mode); }},
        {38, {20151}, ColumnGate::Always,
         [](R r) { return MapValue(r, ch(r).AprsUpDate, {{1, 29981}, {2, 29982}}, kTextAprsOff); }},
        {39, {20152}, ColumnGate::Always,
         [](R r) { return MapValue(r, ch(r).DigiAprsUpDate, {{1, 29985}}, kTextAprsOff); }},
        {40, {20153}, ColumnGate::Always,
         [](R r) { return MapValue(r, ch(r).AprsUpKind, {{1, 29992}, {2, 29993}}, kTextAprsOff); }},
        {41, {20154}, ColumnGate::Always, [](R r) { return Digits(ch(r).DigiAprsUpNum + 1); }},
        {42, {20012}, ColumnGate::Always, [](R r) { return GetValueX10Text(ch(r).Offset_Fre_Ex); }},
        {44, {19901}, ColumnGate::Always, [](R r) { return onOff(r, ch(r).Response); }},
        {45, {20157}, ColumnGate::Always, [](R r) { return Digits(ch(r).roam_forbid); }},
        {46, {20156}, ColumnGate::Always, tdmaSetting},
        {43, {20155}},  // read only
    };
    // The section and both trailing-comma flags keep their defaults, so the header texts come from
    // OTHER.
    return set;
}

}  // namespace vesparin::listio
