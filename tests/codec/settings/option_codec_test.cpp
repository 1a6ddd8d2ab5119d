// The general settings areas byte by byte: what goes out, what comes back, what is lost on
// the way, and how the encoder fails.
#include <gtest/gtest.h>

#include "../lists/codec_fixture.h"
#include "platform/system_locale.h"
#include "model/app_options.h"
#include "radio/codec/settings/settings_codecs.h"

namespace vesparin {
namespace {

// Fixture for the general settings. Saves the program-wide application options and puts them back
// afterwards, because the constructor turns on ExtFlags[5], the GPS feature, and the APRS test
// turns it off again.
class OptionCodec : public test::CodecFixture {
protected:
    OptionCodec() : savedOptions_(AppOptions()) { AppOptions().ExtFlags[5] = 1; }
    ~OptionCodec() override { AppOptions() = savedOptions_; }

    OptionData& opt() { return data().Header.Option; }
    Option2Data& opt2() { return data().Option2; }
    bool encode() { return SetCommDataByOption(data(), image); }
    // Decodes the image into a fresh data set.
    DataSet& decode() {
        // A new set ensures that decoded values cannot be leftovers of an earlier decode. It also
        // destroys the previous set, so a reference from an earlier call must not be used after
        // this.
        back_ = makeDataSet();
        EXPECT_TRUE(GetOptionFromCommData(image, *back_));
        return *back_;
    }
    uint8_t at(uint32_t offset) const { return image.get(0x2500000 + offset); }

private:
    AppOptionsData savedOptions_;
    std::unique_ptr<DataSet> back_;
};

TEST_F(OptionCodec, ValuesTheRadioKeepsOnlyPartOf) {
    // The auto-repeater numbers count from 1 here and from 0 in the radio, with 0xFF for none: 250
    // goes out as 0xF9 and 0 as 0xFF. A MsgRing of 3 is sent as 1, and a start channel of 251 as
    // 0xFF.
    opt().FM_En = 1, opt().MsgRing = 3, opt().UhfAutoRep = 0, opt().VhfAutoRep = 250;
    opt2().StartCurChan1 = 251;
    ASSERT_TRUE(encode());
    EXPECT_EQ(at(0x21), 0x00);  // FM switch: the radio's to set
    EXPECT_EQ(at(0x29), 0x01);
    EXPECT_EQ(at(0x68), 0xFF);
    EXPECT_EQ(at(0x69), 0xF9);
    EXPECT_EQ(at(0xDA), 0xFF);

    image.set(0x2500021, 0x01);
    image.set(0x250003B, 0x1F);  // MaxVol keeps its low nibble
    // 0xFA would be entry 251, past the last one, and reads as none.
    image.set(0x2500068, 0xFA);
    DataSet& d = decode();
    EXPECT_EQ(d.Header.Option.FM_En, 1);
    EXPECT_EQ(d.Header.Option.MaxVol, 15);
    EXPECT_EQ(d.Header.Option.UhfAutoRep, 0);
    EXPECT_EQ(d.Header.Option.VhfAutoRep, 250);
}

TEST_F(OptionCodec, FrequencyWords) {
    opt().VfoScanFreq[1] = 145.5f;
    opt2().AutoRepFreq[0] = 430.0;
    ASSERT_TRUE(encode());
    // Frequencies are stored in steps of 10 Hz, low byte first: 145.5 MHz is 14550000, or
    // 0x00DE03F0, and 430 MHz is 43000000, or 0x029020C0.
    EXPECT_EQ(bytes(0x250005C, 4), (std::vector<uint8_t>{0xF0, 0x03, 0xDE, 0x00}));
    EXPECT_EQ(bytes(0x25000C4, 4), (std::vector<uint8_t>{0xC0, 0x20, 0x90, 0x02}));
    // Only the top byte changes, which turns the word into 0x04DE03F0, about 816.6 MHz; the reader
    // replaces it with 0.
    image.set(0x250005F, 0x04);  // beyond 671 MHz
    EXPECT_EQ(decode().Header.Option.VfoScanFreq[1], 0.0f);
}

TEST_F(OptionCodec, BitFieldBytesTravelOneSwitchAByte) {
    struct Case {
        uint8_t flags1, flags2;
        std::vector<uint8_t> bytesBB_C2;  // 0xBB .. 0xC2 (0xBC and 0xBF belong to others)
        uint8_t back1, back2;
    };
    // Stored positions differ from the model's bits: in the last row 0x09, bits 0 and 3, becomes
    // 0x11, bits 0 and 4, in byte 0xBE. Bit 1 of either flag byte is not stored, so 0xFF returns
    // as 0xFD and 0x53 as 0x51.
    const Case cases[] = {
        {0xFF, 0x00, {0x00, 0x00, 0x01, 0x1B, 0x00, 0x01, 0x01, 0x00}, 0xFD, 0x00},  // CallSignRedDis lost
        {0x00, 0x53, {0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01}, 0x00, 0x51},  // SmsFormat lost
        {0x09, 0x00, {0x00, 0x00, 0x00, 0x11, 0x00, 0x00, 0x00, 0x00}, 0x09, 0x00},  // forced and knob lock
    };
    for (const Case& c : cases) {
        image.clear();
        opt().OptFlags1 = c.flags1, opt().OptFlags2 = c.flags2;
        ASSERT_TRUE(encode());
        // The cast makes a failure print the flags as a number; a uint8_t would print as a
        // character.
        EXPECT_EQ(bytes(0x25000BB, 8), c.bytesBB_C2) << int(c.flags1);
        DataSet& d = decode();
        EXPECT_EQ(d.Header.Option.OptFlags1, c.back1);
        EXPECT_EQ(d.Header.Option.OptFlags2, c.back2);
    }
}

TEST_F(OptionCodec, PromptToneTimesGoOutInTensOfMilliseconds) {
    // The frequency goes out unchanged, 1000 as 0x03E8, while the time is divided by 10 without
    // rounding: 105 is sent as 10 and read back as 100.
    data().ToneTip.Tone[1][2] = {1000, 105};
    ASSERT_TRUE(encode());
    EXPECT_EQ(bytes(0x2500086 + 4, 2), (std::vector<uint8_t>{0xE8, 0x03}));
    EXPECT_EQ(bytes(0x2500090 + 4, 2), (std::vector<uint8_t>{0x0A, 0x00}));
    EXPECT_EQ(decode().ToneTip.Tone[1][2].Time, 100);
}

TEST_F(OptionCodec, ValueOutsideItsByteStopsTheEncoderUnmarked) {
    // Beep is written before TOT fails, since 256 does not fit a byte. A failed encode therefore
    // leaves a partly filled image, and the checks below require that none of it is marked for
    // sending.
    opt().Beep = 1, opt().TOT = 256;
    EXPECT_FALSE(encode());
    EXPECT_FALSE(CodecState().CommEncodeOk);
    EXPECT_TRUE(notes.saw("SetCommDataByOptionError"));
    EXPECT_EQ(at(0x00), 0x01);
    EXPECT_FALSE(image.pageAllocated(0x1040000));  // later areas (roaming) not written
    EXPECT_TRUE(markedUnits().empty());
}

TEST_F(OptionCodec, MarksEveryAreaAndNothingInTestExportWithItsSectionOff) {
    ASSERT_TRUE(encode());
    for (uint32_t a : {0x2500000u, 0x2500600u, 0x2501000u, 0x2501080u, 0x2501100u, 0x2501400u, 0x2504000u,
                       0x1042000u, 0x1042080u})
        EXPECT_NE(image.mark(a / 16), 0) << std::hex << a;
    image.clear();
    image.clearMarks();
    CodecState().IsNormalMode = false, CodecState().IsTestExportMode = true;
    // With section 4 off the encoder still writes its bytes, as the page check below shows; the
    // flag holds back only the marks.
    CodecState().TestSectionFlags[4] = 0;
    ASSERT_TRUE(encode());
    EXPECT_TRUE(markedUnits().empty());
    EXPECT_TRUE(image.pageAllocated(0x1040000));
}

TEST_F(OptionCodec, Texts) {
    opt().Start_Char.assign(u"HELLO");
    opt().Password_Char.assign(u"");
    // 32 characters fill 0x2501100 to 0x250111F, so the end mark falls on the next byte,
    // 0x2501120.
    data().GpsExampleText.assign(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
    data().TxAlias.ExTxTalkAliasName.assign(u"Alias");
    ASSERT_TRUE(encode());
    EXPECT_EQ(bytes(0x2500600, 16), (std::vector<uint8_t>{'H', 'E', 'L', 'L', 'O', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(bytes(0x2500620, 8), std::vector<uint8_t>(8, 0));
    EXPECT_EQ(image.get(0x250111F), '5');
    EXPECT_EQ(image.get(0x2501120), 0x00);
    EXPECT_EQ(bytes(0x2501402, 6), (std::vector<uint8_t>{'A', 'l', 'i', 'a', 's', 0}));

    image.fill(0x2500620, 8, 0xFF);
    DataSet& d = decode();
    EXPECT_EQ(d.Header.Option.Start_Char.raw(), u"HELLO         ");
    // The length is given because the text begins with a zero character, which would end the
    // literal at once. An erased password reads as that end mark followed by blanks.
    EXPECT_EQ(d.Header.Option.Password_Char.raw(), std::u16string_view(u"\0       ", 8));
    EXPECT_EQ(d.GpsExampleText.value(), u"ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
    EXPECT_EQ(d.TxAlias.ExTxTalkAliasName.value(), u"Alias");

    // A double-byte character of the locale's ANSI code page has no one-byte code.
    const platform::SystemLocale saved = platform::CurrentSystemLocale();
    // The locale is program-wide. The check that follows is an EXPECT so that the saved locale is
    // restored even if it fails.
    platform::SetCurrentSystemLocale(platform::SystemLocaleFromName("zh_CN.UTF-8"));
    image.clear();
    opt().Start_Char.assign(u"\u4E2D");
    EXPECT_FALSE(encode());
    platform::SetCurrentSystemLocale(saved);
}

TEST_F(OptionCodec, SecondRangeAndTheSettingsAfterTheTalkerAlias) {
    // 300 MHz is 30000000 steps of 10 Hz, or 0x01C9C380. The encoder sends it as it stands; it is
    // the reader that rejects it for exceeding 260 MHz.
    opt2().ExtraFreq[1] = 300.0;  // VHF maximum of the second range
    opt2().ExtraSet5 = 0;         // second VHF auto-repeater offset: none
    ASSERT_TRUE(encode());
    EXPECT_EQ(bytes(0x2501428, 4), (std::vector<uint8_t>{0x80, 0xC3, 0xC9, 0x01}));
    EXPECT_EQ(image.get(0x2501422), 0xFF);
    struct Read {
        uint8_t steByte, steTime;
    };
    // The value is limited to 1 to 100 on reading: 0 becomes 1, 0xC8 (200) becomes 100, and 50
    // passes unchanged.
    for (Read r : {Read{0, 1}, Read{0xC8, 100}, Read{50, 50}}) {
        image.set(0x2501436, r.steByte);
        EXPECT_EQ(decode().Option2.ExtraSet11, r.steTime);
    }
    // This is the highest byte of the word at 0x250142C. The reader drops bit 31, so what remains
    // is 0 and not a huge frequency.
    image.set(0x250142F, 0x80);  // UHF minimum: only the dropped top bit set
    DataSet& d = decode();
    EXPECT_EQ(d.Option2.ExtraFreq[1], 0.0);  // above 260 MHz
    EXPECT_EQ(d.Option2.ExtraFreq[2], 0.0);
    EXPECT_EQ(d.Option2.ExtraSet5, 0);
}

TEST_F(OptionCodec, FmBandSettingSelectsTheFmRange) {
    // One identity object serves both bands, so the second pass also shows that limits set earlier
    // are overwritten.
    ModelIdentityData id;
    for (auto [band, low] : {std::pair{0, 87.5}, std::pair{1, 76.0}}) {
        opt2().ExtraSet19 = static_cast<uint8_t>(band);
        ApplyFmBandLimits(id, opt2());
        EXPECT_EQ(id.FmLow, low);
        EXPECT_EQ(id.FmHigh, 108.0);
    }
}

TEST_F(OptionCodec, Roaming) {
    // Index 9 is bit 1 of the second byte in the used bitmap, hence 0x02 at 0x1042001. Its 32-byte
    // record lies 9 * 32 = 0x120 bytes into the area.
    WanderCHData& ch = data().RoamChannels[9];
    ch.Valid = 1, ch.RX_Freq = 438.5, ch.TX_Freq = 431.5, ch.WCName.assign(u"R9");
    RomaZoneData& z = data().RoamZones[2];
    // The count decides what is sent: index 9 in the third slot lies beyond it, and 0xFF takes its
    // place.
    z.Valid = 1, z.RomaCH_Count = 2, z.RomaCH_Index[0] = 3, z.RomaCH_Index[1] = 7, z.RomaCH_Index[2] = 9;
    ASSERT_TRUE(encode());
    EXPECT_EQ(image.get(0x1042001), 0x02);
    EXPECT_EQ(bytes(0x1040120, 8), (std::vector<uint8_t>{0x43, 0x85, 0x00, 0x00, 0x43, 0x15, 0x00, 0x00}));
    EXPECT_EQ(bytes(0x1043100, 3), (std::vector<uint8_t>{3, 7, 0xFF}));
    EXPECT_NE(image.mark(0x1040120 / 16), 0);
    EXPECT_EQ(image.mark(0x1040100 / 16), 0);  // channel 8 unused: not marked

    image.fill(0x1040120, 4, 0xFF);  // a receive frequency that does not decode
    // The list now reads 3, 0xFA, so the zone comes back with a single member.
    image.set(0x1043101, 0xFA);      // ends the member list
    auto back = makeDataSet();
    back->RoamChannels[9].RX_Freq = 1.25;
    back->RoamZones[5].Name.assign(u"kept");
    ASSERT_TRUE(GetOptionFromCommData(image, *back));
    // The unreadable frequency leaves the model's earlier value in place, while the transmit
    // frequency of the same record is still read.
    EXPECT_EQ(back->RoamChannels[9].RX_Freq, 1.25);
    EXPECT_EQ(back->RoamChannels[9].TX_Freq, 431.5);
    EXPECT_EQ(back->RoamZones[2].RomaCH_Count, 1);
    // An unused zone still gets its ID, which is the index plus 1, and its Valid flag, but its
    // name is not touched.
    EXPECT_EQ(back->RoamZones[5].ID, 6);
    EXPECT_EQ(back->RoamZones[5].Valid, 0);
    EXPECT_EQ(back->RoamZones[5].Name.value(), u"kept");
}

TEST_F(OptionCodec, Aprs) {
    APRSData& a = data().APRS;
    a.AprsTxFreq = 145.0, a.AprsDcs = 17, a.DigiUpId = 16776415, a.AprsTxPower = 5;
    a.DestAdd.assign(u"APDR"), a.FixPoinsion = 0;
    a.DigiUpChan[3] = 0, a.DigiUpChan[4] = 1;
    // With the GPS feature off the encoder sends fixed position as on, whatever FixPoinsion says;
    // the model has 0 and the byte becomes 1.
    AppOptions().ExtFlags[5] = 0;
    ASSERT_TRUE(encode());
    EXPECT_EQ(bytes(0x2501001, 4), (std::vector<uint8_t>{0x14, 0x50, 0x00, 0x00}));
    EXPECT_EQ(bytes(0x2501008, 2), (std::vector<uint8_t>{0x11, 0x00}));
    EXPECT_EQ(image.get(0x250100D), 0x01);  // fixed position on without the GPS feature
    EXPECT_EQ(bytes(0x2501016, 6), (std::vector<uint8_t>{'A', 'P', 'D', 'R', ' ', ' '}));
    // Two 16-bit words: channel 0 is stored as 0x0FA2, and channel 1 as 0 because numbering in the
    // radio starts there. Both survive the round trip below.
    EXPECT_EQ(bytes(0x2501046, 4), (std::vector<uint8_t>{0xA2, 0x0F, 0x00, 0x00}));
    EXPECT_EQ(bytes(0x2501050, 4), (std::vector<uint8_t>{0x16, 0x77, 0x64, 0x15}));

    image.fill(0x2501001, 4, 0xFF);
    // The high byte of the DCS word; 0x8011 is no usable code and reads as 0. The digipeater count
    // of 8 set next is likewise replaced by 0.
    image.set(0x2501009, 0x80);
    image.set(0x250103F, 0x08);
    DataSet& d = decode();
    EXPECT_EQ(d.APRS.AprsTxFreq, 0.0);
    EXPECT_EQ(d.APRS.AprsDcs, 0);
    EXPECT_EQ(d.APRS.DigiUpNum, 0);
    EXPECT_EQ(d.APRS.AprsTxPower, 1);
    EXPECT_EQ(d.APRS.FixPoinsion, 1);
    EXPECT_EQ(d.APRS.DestAdd.raw(), u"APDR  ");
    EXPECT_EQ(d.APRS.DigiUpChan[3], 0);
    EXPECT_EQ(d.APRS.DigiUpChan[4], 1);
}

}  // namespace
}  // namespace vesparin
