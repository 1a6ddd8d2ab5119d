// All list codecs together: round trips of random data, marks against writes, and images the
// radio could hand back erased or damaged.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "codec_fixture.h"
#include "radio/codec/lists/list_codecs.h"
#include "fixtures/random_lists.h"
#include "radio/codec/block_marks.h"

namespace vesparin {
namespace {

// Shared state for tests that run every list codec in one go. The base fixture supplies the model,
// the image and the collected notes; decoded is a second, full data set that takes what the
// decoders produce, so source and result can be compared side by side.
class WholeLists : public test::CodecFixture {
protected:
    std::unique_ptr<DataSet> decoded = makeDataSet();

    // Every unit any list encoder uses: those a fully populated data set marks.
    std::vector<uint32_t> listUnits() {
        // A local image, so that collecting the units leaves neither bytes nor marks behind in the
        // fixture's own image. The fixture's data set is left alone for the same reason.
        CommImage full;
        auto d = makeDataSet();
        test::FillRandomLists(*d, 7, 1.0);
        EXPECT_TRUE(test::EncodeAllLists(*d, full));
        std::vector<uint32_t> units;
        // The index of a mark is its unit number, and callers multiply it by 16 to get a byte
        // address: unit 0x258000 is address 0x2580000.
        for (uint32_t u = 0; u < full.marks().size(); ++u)
            if (full.marks()[u]) units.push_back(u);
        return units;
    }
};

TEST_F(WholeLists, RandomListsRoundTrip) {
    for (double used : {1.0, 0.5}) {
        // The second pass uses about half the entries, so bytes from the full pass must not linger
        // under entries that are now unused.
        image.clear();
        test::FillRandomLists(data(), 42, used);
        // The emptiness test guards texts()[0] when an encoder fails without leaving a note.
        ASSERT_TRUE(test::EncodeAllLists(data(), image)) << (notes.texts().empty() ? "" : notes.texts()[0]);
        *decoded = data();  // the VFO names and the fields the radio does not keep come from here
        // The copy above already holds the expected answers. Zeroing the counts means that a
        // non-empty zone passes the CHs comparison below only if the decoder worked out the count
        // itself.
        for (ZoneData& z : decoded->Zones) z.CHs = 0;
        ASSERT_TRUE(test::DecodeAllLists(image, *decoded)) << (notes.texts().empty() ? "" : notes.texts()[0]);

        const DataSet& a = data();
        const DataSet& b = *decoded;
        for (int i = 0; i < kChannelEntries; ++i) {
            const CHData &x = a.Channels[i], &y = b.Channels[i];
            ASSERT_EQ(x.Valid, y.Valid) << i;
            // For an unused entry just the Valid flag has to survive; its other fields are not
            // compared.
            if (!x.Valid) continue;
            EXPECT_EQ(x.RX_Fre, y.RX_Fre);
            EXPECT_EQ(x.Offset_Fre, y.Offset_Fre);
            EXPECT_EQ(x.Name.value(), y.Name.value()) << i;
            // The tuples compare all these fields in one check, so a failure tells the channel
            // index but not by itself which field differs. A new field must be added to both
            // tuples in the same position.
            EXPECT_EQ(std::tie(x.Type, x.Power, x.WN, x.Dup, x.Dec_Type, x.Enc_Type, x.Dec_DCS, x.Define_CTCSS, x.GroupID,
                               x.R2ToneDecGroup, x.Call_ID, x.RPGA, x.TDMA, x.EMG_Key, x.Offset_Fre_Ex, x.NormalEmgCode),
                      std::tie(y.Type, y.Power, y.WN, y.Dup, y.Dec_Type, y.Enc_Type, y.Dec_DCS, y.Define_CTCSS, y.GroupID,
                               y.R2ToneDecGroup, y.Call_ID, y.RPGA, y.TDMA, y.EMG_Key, y.Offset_Fre_Ex, y.NormalEmgCode))
                << i;
            // The decoder also fills Call_ID_Raw, which must equal the contact number that was
            // encoded.
            EXPECT_EQ(y.Call_ID_Raw, x.Call_ID);
        }
        for (int r = 0; r < kRadioIdCount; ++r) {
            ASSERT_EQ(a.RadioIds[r].Valid, b.RadioIds[r].Valid);
            // The braces matter: the EXPECT macros expand to an if/else of their own, which would
            // be ambiguous directly under an unbraced if.
            if (a.RadioIds[r].Valid) { EXPECT_EQ(a.RadioIds[r].Code, b.RadioIds[r].Code); }
        }
        for (int z = 0; z < kZoneCount; ++z) {
            const ZoneData &x = a.Zones[z], &y = b.Zones[z];
            ASSERT_EQ(x.Valid, y.Valid);
            if (!x.Valid) continue;
            ASSERT_EQ(x.CHs, y.CHs);
            // Members past the count carry no meaning and are not compared. The ASSERT on CHs
            // comes first so that the range has the same length on both sides.
            EXPECT_TRUE(std::equal(x.CH_Index.begin(), x.CH_Index.begin() + x.CHs, y.CH_Index.begin()));
            EXPECT_EQ(x.CurWorkCH, y.CurWorkCH);
            EXPECT_EQ(x.CurWorkCH_Sub, y.CurWorkCH_Sub);
            EXPECT_EQ(x.ZoneName.value(), y.ZoneName.value());
        }
        for (int c = 0; c < kCallBookCount; ++c) {
            ASSERT_EQ(a.CallBook[c].Valid, b.CallBook[c].Valid);
            if (a.CallBook[c].Valid) { EXPECT_EQ(a.CallBook[c].CallID.value(), b.CallBook[c].CallID.value()); }
        }
        // If slots 0, 2 and 3 are used, they come back in slots 0, 1 and 2. position counts the
        // used source messages and so names the slot where the next one must appear.
        int position = 0;  // messages come back packed in order
        for (const PreSMSData& m : a.Messages) {
            if (!m.Valid) continue;
            const PreSMSData& back = b.Messages[position++];
            EXPECT_EQ(m.Context.value(), back.Context.value());
            EXPECT_EQ(m.SMS_Number, back.SMS_Number);
        }
        // The order of the two conditions matters: with every message used, position equals
        // kMessageCount and indexing with it would run past the array. Otherwise the slot after
        // the last packed message must be unused.
        EXPECT_EQ(position == kMessageCount || !b.Messages[position].Valid, true);
        for (int f = 0; f < kFmEntries; ++f) {
            ASSERT_EQ(a.FM[f].Valid, b.FM[f].Valid);
            if (a.FM[f].Valid) { EXPECT_EQ(std::tie(a.FM[f].RxFre, a.FM[f].Scan), std::tie(b.FM[f].RxFre, b.FM[f].Scan)); }
        }
        for (int s = 0; s < kScanListCount; ++s) {
            const ScanData &x = a.ScanLists[s], &y = b.ScanLists[s];
            ASSERT_EQ(x.Valid, y.Valid);
            if (!x.Valid) continue;
            EXPECT_EQ(x.CHs, y.CHs);
            // A priority channel number above kChannelCount is expected back as 0, while
            // kChannelCount itself still survives.
            EXPECT_EQ(x.ScanSet.Scn_PriorityCH1 <= kChannelCount ? x.ScanSet.Scn_PriorityCH1 : 0, y.ScanSet.Scn_PriorityCH1);
            EXPECT_EQ(x.ScanSet.Scn_DwellTime, y.ScanSet.Scn_DwellTime);
        }
        for (int g = 0; g < kGroupListCount; ++g) {
            const GCallData &x = a.GroupLists[g], &y = b.GroupLists[g];
            ASSERT_EQ(x.Valid, y.Valid);
            if (!x.Valid) continue;
            ASSERT_EQ(x.G_Count, y.G_Count);
            EXPECT_TRUE(std::equal(x.ContactID.begin(), x.ContactID.begin() + x.G_Count, y.ContactID.begin()));
            EXPECT_EQ(x.G_Name.value(), y.G_Name.value());
        }
        for (int k = 0; k < kEncryptKeyCount; ++k)
            EXPECT_EQ(a.EncryptKeys[k].Key_Text.value(), b.EncryptKeys[k].Key_Text.value());
        for (int c = 0; c < kEncryptCodeCount; ++c)
            EXPECT_EQ(std::tie(a.EncryptCodes[c].Code_N, a.EncryptCodes[c].Code_E),
                      std::tie(b.EncryptCodes[c].Code_N, b.EncryptCodes[c].Code_E));
        for (int z = 0; z < kZoneBarCount; ++z) EXPECT_EQ(a.ZoneBars[z].ZB_Number, b.ZoneBars[z].ZB_Number);
        for (int i = 0; i < kAutoRepFreqCount; ++i) EXPECT_DOUBLE_EQ(a.AutoRepFreqs[i], b.AutoRepFreqs[i]);

        // And the decoded data encodes to the same image (when every message is used, the
        // chain already lies as the decoder packs it).
        if (used < 1.0) continue;
        CommImage again;
        ASSERT_TRUE(test::EncodeAllLists(*decoded, again));
        const auto units = image.writtenUnits();
        // The unit lists must agree before the bytes are compared, because the loop below walks
        // the first image's list and would miss units written only by the second.
        ASSERT_EQ(units, again.writtenUnits());
        std::vector<uint8_t> x(16), y(16);
        for (uint32_t u : units) {
            image.read(u * 16, x);
            again.read(u * 16, y);
            ASSERT_EQ(x, y) << std::hex << u * 16;
        }
    }
}

TEST_F(WholeLists, MarkedUnitsAreTheUnitsWritten) {
    // Areas the radio takes whole although not every unit of them carries a value.
    struct Area {
        uint32_t address, length;
    };
    // Address and length in bytes. The first area, 128 bytes at 0x1640800, covers the eight units
    // 0x164080 to 0x164087; the end is exclusive, so unit 0x164088 is outside it.
    const Area sentWhole[] = {{0x1640800, 128}, {0x24C4000, 16384}, {0x24C1800, 1280}, {0x2504000, 512}};
    auto inSentWhole = [&](uint32_t unit) {
        for (const Area& a : sentWhole)
            if (unit * 16 >= a.address && unit * 16 < a.address + a.length) return true;
        return false;
    };
    // Full, sparse and empty lists. The empty case catches an encoder that marks a unit for an
    // entry it did not write.
    for (double used : {1.0, 0.3, 0.0}) {
        image.clear();
        // Marks left from a fuller pass would show up in the next one as sent but not written.
        image.clearMarks();
        test::FillRandomLists(data(), 5, used);
        ASSERT_TRUE(test::EncodeAllLists(data(), image));
        const auto written = image.writtenUnits();
        const std::set<uint32_t> writtenSet(written.begin(), written.end());
        const auto marked = markedUnits();
        const std::set<uint32_t> markedSet(marked.begin(), marked.end());
        // This direction has no exceptions: each written unit must be marked. The reverse check
        // below skips the areas that are sent whole.
        for (uint32_t u : written) EXPECT_TRUE(markedSet.count(u)) << "written, not sent: " << std::hex << u * 16;
        for (uint32_t u : marked)
            if (!inSentWhole(u)) { EXPECT_TRUE(writtenSet.count(u)) << "sent, not written: " << std::hex << u * 16; }
    }
}

// Outside normal mode the marks go to the program-wide test-export set, filtered by section flag,
// instead of to the image. The encoders still run in full here, so what is tested is the marking
// alone.
TEST_F(WholeLists, TestExportMarksOnlyTheSelectedSections) {
    CodecState().IsNormalMode = false;
    CodecState().IsTestExportMode = true;
    CodecState().TestSectionFlags.fill(0);
    CodecState().TestSectionFlags[1] = 1;  // radio IDs only
    // Starting from an empty set is needed for the zero expected below, since an earlier mark on
    // the channel unit would spoil it.
    TestExportMarks().clear();
    test::FillRandomLists(data(), 3, 1.0);
    ASSERT_TRUE(test::EncodeAllLists(data(), image));
    EXPECT_TRUE(markedUnits().empty());  // the transfer marks stay untouched
    const auto& marks = TestExportMarks().marks;
    EXPECT_EQ(marks[0x2580000 / 16], 1);
    EXPECT_EQ(marks[0x24C1320 / 16], 1);
    EXPECT_EQ(marks[0x800000 / 16], 0);       // channels not selected
    EXPECT_EQ(marks[0x24C4000 / 16], 1);      // keys are always marked
    EXPECT_EQ(marks[0x2504000 / 16], 1);      // and so are position zones
    // The set does not belong to the image and outlives this test, so it is emptied again here.
    TestExportMarks().clear();
}

TEST_F(WholeLists, ErasedAndDamagedImagesNeverCrashAndFailuresNameTheDecoder) {
    // Damage is confined to units the list encoders use, so that it lands on data these lists own
    // and is not spent on the rest of the image.
    const std::vector<uint32_t> units = listUnits();
    CommImage full;
    test::FillRandomLists(data(), 11, 1.0);
    ASSERT_TRUE(test::EncodeAllLists(data(), full));

    // The fixed seed makes a failure repeatable with the same build. The generator runs on through
    // all rounds, so each round gets different bytes.
    std::mt19937 gen(99);
    // Runs every decoder on one image and checks its contract: failure leaves exactly one note
    // that starts with the expected label, success leaves none. An ASSERT in here leaves only the
    // lambda, so later images are still tried.
    auto check = [&](const CommImage& img, const char* what) {
        using Decoder = bool (*)(const CommImage&, DataSet&);
        // The label is the prefix the decoder reports under, which need not match the function's
        // name: three rows share GetEMG_CodeFromCommData_Error.
        const std::pair<const char*, Decoder> decoders[] = {
            {"GetFreFromCommData_Error:", GetFreFromCommData},     {"GetPersonFromCommData_Error:", GetPersonFromCommData},
            {"GetZoneFromCommData_Error:", GetZoneFromCommData},   {"GetCBFromCommData_Error:", GetCBFromCommData},
            {"GetGCallFromCommData_Error:", GetGCallFromCommData}, {"GetPreSMSFromCommData_Error:", GetPreSMSFromCommData},
            {"GetFMFromCommData_Error:", GetFMFromCommData},       {"GetScanFromCommData_Error:", GetScanFromCommData},
            {"GetEMG_CodeFromCommData_Error:", GetEMG_CodeFromCommData},
            {"GetEMG_CodeFromCommData_Error:", GetZONE_BARSFromCommData},
            {"GetAutoRepFreqsFromCommData_Error:", GetAutoRepFreqsFromCommData},
            {"GetEMG_CodeFromCommData_Error:", GetEMG_Code1FromCommData},
        };
        for (const auto& [label, decode] : decoders) {
            // A scratch set whose counts are nonsense must not lead the decoder astray either.
            *decoded = data();
            for (ZoneData& z : decoded->Zones) z.CHs = 32767;
            // The flag and the notes are shared by all decoders, so both are reset before each
            // one; otherwise one failure would colour the next result.
            CodecState().CommDecodeOk = true;
            notes.clear();
            if (!decode(img, *decoded)) {
                ASSERT_EQ(notes.messages().size(), 1u) << what << " " << label;
                // rfind with start position 0 can match only at the very beginning, which makes
                // this a prefix test.
                EXPECT_EQ(notes.texts()[0].rfind(label, 0), 0u) << what << " " << notes.texts()[0];
            } else {
                EXPECT_TRUE(notes.messages().empty()) << what << " " << label;
            }
        }
    };

    CommImage erased;
    for (uint32_t u : units) erased.fill(u * 16, 16, 0xFF);
    check(erased, "erased");
    // Erased channel records read as unused entries, the VFO rows included, with no message.
    CodecState().CommDecodeOk = true;
    notes.clear();
    ASSERT_TRUE(GetFreFromCommData(erased, *decoded));
    for (const CHData& ch : decoded->Channels) ASSERT_EQ(ch.Valid, 0) << ch.ID;
    EXPECT_TRUE(notes.messages().empty());

    for (int round = 0; round < 3; ++round) {
        CommImage garbage;
        std::vector<uint8_t> unit(16);
        for (uint32_t u : units) {
            for (uint8_t& b : unit) b = static_cast<uint8_t>(gen());
            garbage.write(u * 16, unit);
        }
        check(garbage, "random");

        // Up to 2000 bytes change; fewer if a byte is hit twice or receives the value it already
        // had.
        CommImage damaged = full;  // a good image with scattered damage reaches deeper paths
        for (int n = 0; n < 2000; ++n) {
            const uint32_t u = units[gen() % units.size()];
            damaged.set(u * 16 + gen() % 16, static_cast<uint8_t>(gen()));
        }
        check(damaged, "damaged");
    }
}

}  // namespace
}  // namespace vesparin
