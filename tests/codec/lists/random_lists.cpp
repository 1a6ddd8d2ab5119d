/*
 * Builds random list contents for round trips and runs the whole set of list encoders or decoders
 * over them. One generator seeded by the caller feeds every field, so the order of draws is part
 * of the result. Ranges are chosen so that a used entry keeps its values when stored, which rules
 * out empty member lists and values wider than their field. Entries not in use get random contents
 * too, so comparisons after a round trip have to look at Valid first.
 */
#include "random_lists.h"

#include "model/list_resets.h"
#include "radio/codec/lists/list_codecs.h"

namespace vesparin::test {

namespace {

// Each draw advances the one generator, so adding, removing or moving a draw changes all later
// values for the same seed. The standard fixes the sequence of mt19937 but not that of the
// distributions, so a seed may give other lists with another standard library.
class Random {
public:
    explicit Random(uint32_t seed) : gen_(seed) {}
    // Both ends are included.
    int64_t in(int64_t lo, int64_t hi) { return std::uniform_int_distribution<int64_t>(lo, hi)(gen_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(gen_); }
    // Letters and digits, no blanks at either end.
    std::u16string name(int maxLength) {
        // 63 characters, so the last index is 62. Index 63 is the terminating zero and must not be
        // drawn.
        static const char16_t chars[] = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-";
        std::u16string s;
        // The length is drawn once, before the loop, and is at least 1. An empty zone name would
        // be replaced by a default on reading and break the comparison.
        for (int64_t n = in(1, maxLength); n > 0; --n) s += chars[in(0, 62)];
        return s;
    }
    // size must be the number of characters in alphabet without its terminating zero. An n of 0
    // gives an empty string.
    std::u16string digits(int n, const char16_t* alphabet, int size) {
        std::u16string s;
        for (int i = 0; i < n; ++i) s += alphabet[in(0, size - 1)];
        return s;
    }

private:
    std::mt19937 gen_;
};

void fillChannel(CHData& ch, int i, Random& r, bool used) {
    ch.ID = static_cast<int16_t>(i + 1);
    ch.Valid = used ? 1 : 0;
    // Frequencies are drawn as whole 10 Hz steps and then divided, so 13600000 becomes 136.0 MHz
    // and no fraction of a step is lost in storage.
    ch.RX_Fre = static_cast<double>(r.in(13600000, 48000000)) / 100000.0;
    ch.Offset_Fre = static_cast<double>(r.in(0, 9999999)) / 100000.0;
    // The comma operator runs these assignments from left to right, which keeps the order of draws
    // fixed.
    ch.Type = r.in(0, 3), ch.Power = r.in(0, 3), ch.WN = r.in(0, 3), ch.Dup = r.in(0, 2);
    ch.Dec_Type = r.in(0, 2), ch.Enc_Type = r.in(0, 2);
    ch.Invert = r.in(0, 1), ch.OVIE = r.in(0, 1), ch.OacsuSet = r.in(0, 1), ch.TalkAround = r.in(0, 1);
    ch.Enc_CTCSS = r.in(0, 51), ch.Dec_CTCSS = r.in(0, 51);
    ch.Enc_DCS = r.in(0, 1023), ch.Dec_DCS = r.in(0, 1023), ch.Define_CTCSS = r.in(0, 30000);
    ch.R2ToneDecGroup = r.in(1, 16);
    ch.Call_ID = static_cast<int32_t>(r.in(0, 9999));
    ch.Own_ID = r.in(0, 249), ch.Ptt_ID = r.in(0, 15), ch.SQLCON = r.in(0, 15);
    ch.RepLock = r.in(0, 15), ch.RPGA = r.in(0, 3);
    ch.ScanList = r.in(0, 255), ch.GroupID = r.in(0, 250);
    ch.RPGRCODE_2T = r.in(0, 23), ch.RPGRCODE_5T = r.in(0, 99), ch.DTMFCode = r.in(0, 15), ch.CC = r.in(0, 15);
    ch.Slot = r.in(0, 1), ch.Response = r.in(0, 1), ch.TDMA = r.in(0, 3), ch.TRUNK = r.in(0, 1);
    ch.BS_Mode = r.in(0, 1), ch.EMG_Kind = r.in(0, 1), ch.Alone = r.in(0, 1), ch.EMG_Key = r.in(0, 255);
    // Channel 0 gets a name of three Chinese characters so that text outside ASCII is covered in
    // every data set. It uses up no draws.
    ch.Name.assign(i == 0 ? std::u16string(u"\u9891\u9053\u4E00") : r.name(16));
    ch.link_measure = r.in(0, 1), ch.simplex = r.in(0, 1), ch.roam_forbid = r.in(0, 1), ch.rec_only = r.in(0, 1);
    ch.AprsUpKind = r.in(0, 3), ch.AprsUpDate = r.in(0, 3), ch.DigiAprsUpDate = r.in(0, 1), ch.DigiAprsUpNum = r.in(0, 7);
    ch.Offset_Fre_Ex = r.in(-125, 125), ch.NormalEmgCode = r.in(0, 32);
}

}  // namespace

void FillRandomLists(DataSet& data, uint32_t seed, double used) {
    Random r(seed);
    InitChannelData(data);
    // Entries from kChannelCount on are always used, and the || then skips the draw for them.
    for (int i = 0; i < kChannelEntries; ++i) fillChannel(data.Channels[i], i, r, i >= kChannelCount || r.chance(used));

    for (PersonData& p : data.RadioIds) {
        p.Valid = r.chance(used), p.Code = static_cast<int32_t>(r.in(1, 16776415)), p.CC = r.in(0, 255);
        // With the name starting at byte 5 of a 32-byte record, 26 characters still leave room for
        // the closing 0.
        p.Name.assign(r.name(26));
    }
    for (ZoneData& z : data.Zones) {
        z.Valid = r.chance(used);
        // At least one member, because a zone without members reads back as unused.
        z.CHs = r.in(1, kZoneMemberSlots);
        for (int j = 0; j < z.CHs; ++j) z.CH_Index[j] = r.in(0, kChannelCount - 1);
        // Both current channels are picked from the members, since a channel outside them is
        // stored as position 0 and would read back as the first member. A channel that occurs
        // twice still gives the same value.
        z.CurWorkCH = z.CH_Index[r.in(0, z.CHs - 1)];
        z.CurWorkCH_Sub = z.CH_Index[r.in(0, z.CHs - 1)];
        z.ZoneName.assign(r.name(16));
    }
    // Used entries first: the call book reaches the radio compacted.
    const int usedBook = static_cast<int>(r.in(0, kCallBookCount) * used + 0.5);
    for (int c = 0; c < kCallBookCount; ++c) {
        CBData& e = data.CallBook[c];
        // usedBook is itself random, so a share of 1.0 needs the second test to make every entry
        // used.
        e.ID = static_cast<int16_t>(c + 1), e.Valid = c < usedBook || used >= 1.0;
        e.Num = r.in(1, 14);
        // The number has exactly Num digits; a shorter one would come back with zeros in front.
        e.CallID.assign(r.digits(e.Num, u"0123456789", 10));
        e.CBName.assign(r.name(15));
    }
    // Used messages may have gaps between them here, and the decoder packs them to the front. A
    // comparison by slot therefore only works if all are used or the expected list is packed
    // first.
    for (PreSMSData& m : data.Messages) {
        m.Valid = r.chance(used), m.SMS_Choice2 = r.in(0, 255), m.SMS_Number = static_cast<int32_t>(r.in(0, 99999999));
        m.Context.assign(r.name(200));
    }
    for (int f = 0; f < kFmEntries; ++f) {
        FMData& fm = data.FM[f];
        // The VFO entry is always used and never has Scan set, because the image has no bits for
        // it.
        fm.Valid = f == kFmVfoEntry || r.chance(used);
        fm.Scan = f == kFmVfoEntry ? 0 : r.in(0, 1);
        fm.RxFre = static_cast<double>(r.in(8750, 10800)) / 100.0;
    }
    for (ScanData& s : data.ScanLists) {
        s.Valid = r.chance(used);
        s.Name.assign(r.name(16));
        ScanSetData& set = s.ScanSet;
        set.Scn_Mode = r.in(0, 255), set.Scn_PriorityCh = r.in(0, 255), set.Scn_RevertCh = r.in(0, 255);
        // 0 means no priority channel and n means channel index n - 1, so kChannelCount is the
        // last value that reads back.
        set.Scn_PriorityCH1 = r.in(0, kChannelCount), set.Scn_PriorityCH2 = r.in(0, kChannelCount);
        set.Scn_LookBackTimeA = r.in(0, 255), set.Scn_LookBackTimeB = r.in(0, 255);
        set.Scn_DropoutDelay = r.in(0, 255), set.Scn_DwellTime = r.in(0, 255);
        // As with zones, an empty member list would come back as unused.
        s.CHs = r.in(1, kScanMemberSlots);
        for (int k = 0; k < s.CHs; ++k) s.CH_Index[k] = r.in(0, kChannelCount - 1);
    }
    for (GCallData& g : data.GroupLists) {
        g.Valid = r.chance(used);
        g.G_Count = r.in(1, kGroupMemberSlots);
        // No negative index is drawn, because it would end the list early when written.
        for (int k = 0; k < g.G_Count; ++k) g.ContactID[k] = static_cast<int32_t>(r.in(0, kContactCount - 1));
        g.G_Name.assign(r.name(16));
    }
    for (EMGCodeData& k : data.EncryptKeys) {
        k.Key_ID = r.in(0, 255);
        // The text is made exactly Key_Len long, including 0 for an empty key and 64 for a full
        // record.
        k.Key_Len = r.in(0, 64);
        k.Key_Text.assign(r.digits(k.Key_Len, u"0123456789ABCDEF", 16));
    }
    for (EMGCode1Data& c : data.EncryptCodes) c = EMGCode1Data{static_cast<int32_t>(r.in(0, 65535)), static_cast<int32_t>(r.in(0, 65535))};
    for (ZoneBarsData& z : data.ZoneBars) {
        z.ZB_On = r.in(0, 1), z.ZB_Zone = r.in(0, 255);
        z.ZB_LatiDegree = r.in(0, 90), z.ZB_LatiMinInt = r.in(0, 59), z.ZB_LatiMinMark = r.in(0, 99), z.ZB_LatiKind = r.in(0, 1);
        z.ZB_LongtiDegree = r.in(0, 180), z.ZB_LongtiMinInt = r.in(0, 59), z.ZB_LongtiMinMark = r.in(0, 99);
        z.ZB_LongtiKind = r.in(0, 1);
        z.ZB_Number = static_cast<int32_t>(r.in(10, 100000));
    }
    // From 0.001 to 260 MHz in 10 Hz steps. One step more would read back as 0.
    for (double& offset : data.AutoRepFreqs) offset = static_cast<double>(r.in(100, 26000000)) / 100000.0;
}

bool EncodeAllLists(DataSet& data, CommImage& image) {
    bool ok = SetCommDataByChannel(data, image);
    // &= does not short-circuit, so the remaining encoders still run after one has failed and can
    // leave their own notices.
    ok &= SetCommDataByPerson(data, image);
    ok &= SetCommDataByZone(data, image);
    ok &= SetCommDataByCB(data, image);
    ok &= SetCommDataByPreSMS(data, image);
    ok &= SetCommDataByFM(data, image);
    ok &= SetCommDataByScan(data, image);
    ok &= SetCommDataByGCall(data, image);
    ok &= SetCommDataByEMG_Code(data, image);
    ok &= SetCommDataByZONE_BARS(data, image);
    ok &= SetCommDataByAutoRepFreqs(data, image);
    ok &= SetCommDataByEMG_Code1(data, image);
    return ok;
}

bool DecodeAllLists(const CommImage& image, DataSet& data) {
    bool ok = GetFreFromCommData(image, data);
    ok &= GetPersonFromCommData(image, data);
    ok &= GetZoneFromCommData(image, data);
    ok &= GetCBFromCommData(image, data);
    // Group lists are decoded before messages here, whereas the encoders above write them after
    // the scan lists.
    ok &= GetGCallFromCommData(image, data);
    ok &= GetPreSMSFromCommData(image, data);
    ok &= GetFMFromCommData(image, data);
    ok &= GetScanFromCommData(image, data);
    ok &= GetEMG_CodeFromCommData(image, data);
    ok &= GetZONE_BARSFromCommData(image, data);
    ok &= GetAutoRepFreqsFromCommData(image, data);
    ok &= GetEMG_Code1FromCommData(image, data);
    return ok;
}

}  // namespace vesparin::test
