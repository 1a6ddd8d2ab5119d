// 5-tone, 2-tone, DTMF, alarm and one-touch blocks: stored forms, replaced values, what a read
// leaves behind, and the failures.
#include <gtest/gtest.h>

#include "../lists/codec_fixture.h"
#include "platform/system_locale.h"
#include "radio/codec/settings/settings_codecs.h"

namespace vesparin {
namespace {

// Adds a second data set as the target of the reads. It lives for the whole test, so a test can
// plant a value in it first and then see whether a read replaces it, clears it or leaves it alone.
class Signalling : public test::CodecFixture {
protected:
    std::unique_ptr<DataSet> back = makeDataSet();
    FiveToneData& five() { return data().Header.FiveTone; }
};

TEST_F(Signalling, FiveToneOwnIdAndCodes) {
    five().UncodeToneCount = 5, five().UncodeTones2.assign(u"12345");
    FiveToneCodeData& code = five().Info[1];
    // The text is shorter than the tone count, so the missing tones are filled with E: "123" with
    // a count of 5 is packed two to a byte as 0x12 0x3E 0xEE. A ToneLong of 25 goes out as 70.
    code.Valid = 1, code.ToneCount = 5, code.Tones.assign(u"123"), code.ToneLong = 25, code.ToneShow.assign(u"Call");
    FiveToneInfoData& info = five().InfoCode[2];
    info.ToneCount = 3, info.Tones.assign(u"1A"), info.ToneShow.assign(u"");
    ASSERT_TRUE(SetCommDataBy5Tone(data(), image));
    EXPECT_EQ(bytes(0x24C1025, 7), (std::vector<uint8_t>{1, 2, 3, 4, 5, 0, 0}));
    EXPECT_EQ(bytes(0x24C0001, 6), (std::vector<uint8_t>{0, 5, 70, 0x12, 0x3E, 0xEE}));
    EXPECT_EQ(bytes(0x24C0018, 7), (std::vector<uint8_t>{'C', 'a', 'l', 'l', ' ', ' ', ' '}));
    // Unlike the code table, these entries use one byte a tone: 1, A and the filler E become 1, 10
    // and 14.
    EXPECT_EQ(bytes(0x24C0D20, 6), (std::vector<uint8_t>{0, 0, 3, 1, 10, 14}));
    EXPECT_EQ(bytes(0x24C0D30, 7), std::vector<uint8_t>(7, 0));
    // Codes count from 1 in the bitmap, so Info[1] is bit 0.
    EXPECT_EQ(image.get(0x24C0C80), 0x01);
    EXPECT_EQ(code.ToneLong, 25);  // the model keeps its value

    ASSERT_TRUE(Get5ToneFromCommData(image, *back));
    const FiveToneData& f = back->Header.FiveTone;
    EXPECT_EQ(f.UncodeTones2.value(), u"12345");
    EXPECT_EQ(f.Info[1].Tones.value(), u"123EE");
    EXPECT_EQ(f.Info[1].ToneLong, 70);
    EXPECT_EQ(f.Info[1].ToneShow.value(), u"Call   ");  // the blanks sent stand before the end mark
    EXPECT_EQ(f.InfoCode[2].Tones.value(), u"1AE");
    EXPECT_EQ(f.InfoCode[2].ToneShow.value(), u"");
    EXPECT_EQ(f.Info[2].Valid, 0);
}

TEST_F(Signalling, FiveToneFailures) {
    // Six tones announced but five given: for the radio's own ID this fails the encoder, whereas
    // the code table fills up short texts.
    five().UncodeToneCount = 6, five().UncodeTones2.assign(u"12345");
    EXPECT_FALSE(SetCommDataBy5Tone(data(), image));
    EXPECT_TRUE(notes.saw("SetCommDataBy5ToneError"));

    back->Header.FiveTone.UncodeAck = 9;
    // Entries are two bytes each, so this is the high byte of entry 3. The error note carries that
    // entry number, and the 9 planted above shows that the failed read does not change UncodeAck.
    image.set(0x24C1001 + 2 * 3, 0x80);  // DefineTS entry 3
    EXPECT_FALSE(Get5ToneFromCommData(image, *back));
    EXPECT_TRUE(notes.saw("Get5ToneFromCommData_Error:3---"));
    EXPECT_EQ(back->Header.FiveTone.UncodeAck, 9);  // unchanged
}

TEST_F(Signalling, TwoTone) {
    TwoToneCodeData& c = data().Header.TwoTone.Inf[1];
    // Tones are stored in tenths, rounded: 1234.56 becomes 12346, or 0x303A, and reads back as
    // 1234.6; 300.0 becomes 3000, or 0x0BB8.
    c.Valid = 1, c.FirstTone = 1234.56, c.SecondTone = 300.0, c.ToneShow.assign(u"TT");
    data().TwoToneDecodes[9].Valid = 1, data().TwoToneDecodes[9].Decode_ACK = 2;
    ASSERT_TRUE(SetCommDataBy2Tone(data(), image));
    EXPECT_EQ(bytes(0x24C1100, 4), (std::vector<uint8_t>{0x3A, 0x30, 0xB8, 0x0B}));
    EXPECT_EQ(image.get(0x24C1280), 0x01);
    EXPECT_EQ(image.get(0x24C2601), 0x02);
    EXPECT_EQ(image.mark(0x24C1110 / 16), 0);  // unused code: untouched

    // Stale values planted in fields that the image holds no used data for; the read must reset
    // them to 0, not keep them.
    back->Header.TwoTone.Decode_FirstTone = 321.7;
    back->Header.TwoTone.Inf[2].FirstTone = 55;
    ASSERT_TRUE(Get2ToneFromCommData(image, *back));
    EXPECT_DOUBLE_EQ(back->Header.TwoTone.Inf[1].FirstTone, 1234.6);
    EXPECT_EQ(back->Header.TwoTone.Inf[1].ToneShow.value(), u"TT");
    EXPECT_EQ(back->Header.TwoTone.Decode_FirstTone, 0.0);
    EXPECT_EQ(back->Header.TwoTone.Inf[2].ID, 2);
    EXPECT_EQ(back->Header.TwoTone.Inf[2].FirstTone, 0.0);
    EXPECT_EQ(back->TwoToneDecodes[9].Decode_ACK, 2);

    // 66000 tenths do not fit in 16 bits.
    c.FirstTone = 6600.0;
    image.clear();
    EXPECT_FALSE(SetCommDataBy2Tone(data(), image));
}

// Display texts travel one byte a character in the system locale's ANSI code page, whatever
// code page the radio texts use: a character the page lacks becomes '?' (counted for the one
// notice), one that needs two bytes fails the encoder.
TEST_F(Signalling, DisplayTextsUseTheLocalesAnsiCodePage) {
    struct Case {
        const char* locale;
        std::u16string text;
        std::vector<uint8_t> stored;  // empty: the encoder fails
        size_t unmappable;
    };
    const Case cases[] = {
        {"en_US.UTF-8", u"Caf\u00E9", {0x43, 0x61, 0x66, 0xE9}, 0},
        {"de_DE", u"\u00C4rger", {0xC4, 'r', 'g', 'e', 'r'}, 0},
        {"ru_RU.UTF-8", u"Caf\u00E9", {0x43, 0x61, 0x66, '?'}, 1},
        {"ru_RU.UTF-8", u"\u0416", {0xC6}, 0},
        {"zh_CN.UTF-8", u"\u4E2D", {}, 0},
    };
    const platform::SystemLocale saved = platform::CurrentSystemLocale();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        platform::SetCurrentSystemLocale(platform::SystemLocaleFromName(c.locale));
        // These fields are program-wide. A failed encode leaves CommEncodeOk false, and the
        // unmappable count adds up over encoders, so each locale has to start afresh.
        CodecState().CommEncodeOk = true;
        CodecState().UnmappableChars = 0;
        CodecState().CommDecodeOk = true;
        image.clear();
        TwoToneCodeData& two = data().Header.TwoTone.Inf[1];
        two.Valid = 1, two.FirstTone = 1000.0, two.SecondTone = 300.0, two.ToneShow.assign(c.text);
        FiveToneCodeData& five = data().Header.FiveTone.Info[1];
        five.Valid = 1, five.ToneCount = 1, five.Tones.assign(u"1"), five.ToneShow.assign(c.text);
        // Both encoders run before either result is checked, because each must handle the text the
        // same way on its own.
        const bool twoOk = SetCommDataBy2Tone(data(), image);
        const bool fiveOk = SetCommDataBy5Tone(data(), image);
        if (c.stored.empty()) {
            EXPECT_FALSE(twoOk);
            EXPECT_FALSE(fiveOk);
            continue;
        }
        ASSERT_TRUE(twoOk && fiveOk);
        EXPECT_EQ(bytes(0x24C1100 + 8, c.stored.size()), c.stored);
        EXPECT_EQ(bytes(0x24C0018, c.stored.size()), c.stored);
        // The same text went through two encoders, so each lost character is counted twice.
        EXPECT_EQ(CodecState().UnmappableChars, 2 * c.unmappable);
        // A '?' cannot be turned back into the original character, so such texts have no round
        // trip to check.
        if (c.unmappable) continue;
        ASSERT_TRUE(Get2ToneFromCommData(image, *back));
        EXPECT_EQ(back->Header.TwoTone.Inf[1].ToneShow.value(), c.text);
    }
    platform::SetCurrentSystemLocale(saved);
}

TEST_F(Signalling, DtmfReplacedValues) {
    DTMFData& d = data().Header.DTMF;
    // Values outside their range are replaced and do not fail the encoder: InterCode 3 goes out as
    // 14 and UncodeAck 5 as 0. The two-digit ID is filled with a 0 to three digits, and the kill
    // code is closed by 0xFF.
    d.InterCode = 3, d.GroupCode = 255, d.UncodeAck = 5, d.EncodeDelay = 251, d.ID.assign(u"12");
    d.Kill.Code.assign(u"12A"), d.Kill.Length = 3, d.Speed = 4;
    ASSERT_TRUE(SetCommDataByDTMF(data(), image));
    EXPECT_EQ(bytes(0x24C1080, 9), (std::vector<uint8_t>{14, 0xFF, 0, 0, 0, 0, 1, 2, 0}));
    EXPECT_EQ(bytes(0x24C10B0, 4), (std::vector<uint8_t>{1, 2, 10, 0xFF}));
    EXPECT_EQ(image.get(0x2500023), 0);  // the speed travels with the general settings

    struct Read {
        uint8_t inter, group, ack, id1;
        int16_t interBack, groupBack, ackBack;
        std::u16string idBack;
    };
    // The first row reads bad values: 0x20 becomes 14, group 5 becomes 10, acknowledge 7 becomes
    // 0, and one digit of 0x0A turns the whole ID into "000". The second row holds valid ones,
    // which come back as stored.
    for (Read r : {Read{0x20, 0x05, 7, 0x0A, 14, 10, 0, u"000"}, Read{12, 0xFF, 2, 3, 12, 255, 2, u"131"}}) {
        image.set(0x24C1080, r.inter), image.set(0x24C1081, r.group), image.set(0x24C1082, r.ack);
        image.set(0x24C1086, 1), image.set(0x24C1087, r.id1), image.set(0x24C1088, 1);
        // Planted to show that this read leaves the speed alone, just as the encoder above does
        // not write it.
        back->Header.DTMF.Speed = 3;
        ASSERT_TRUE(GetDTMFFromCommData(image, *back));
        const DTMFData& b = back->Header.DTMF;
        EXPECT_EQ(b.InterCode, r.interBack);
        EXPECT_EQ(b.GroupCode, r.groupBack);
        EXPECT_EQ(b.UncodeAck, r.ackBack);
        EXPECT_EQ(b.ID.value(), r.idBack);
        EXPECT_EQ(b.Kill.Code.value(), u"12A");
        EXPECT_EQ(b.Kill.Length, 3);
        EXPECT_EQ(b.Speed, 3);
    }
}

TEST_F(Signalling, Alarm) {
    AlertData& a = data().Header.Alert;
    a.AnaChan = 0x0102, a.DigiChan = 7, a.AlertContact.Code = 16776415, a.AlertContact.Name.assign(u"Boss");
    a.AlertText[0].assign(u"help");
    ASSERT_TRUE(SetCommDataByAlarm(data(), image));
    EXPECT_EQ(bytes(0x24C1406, 2), (std::vector<uint8_t>{0x02, 0x01}));
    EXPECT_EQ(bytes(0x24C140E, 2), (std::vector<uint8_t>{0x07, 0x00}));
    // The contact number is stored as decimal digit pairs, highest first, unlike the channel words
    // above, which go low byte first.
    EXPECT_EQ(bytes(0x24C1463, 4), (std::vector<uint8_t>{0x16, 0x77, 0x64, 0x15}));

    // Neither "old" nor the "help" given to the encoder remains: after a read the alert text is
    // empty.
    back->Header.Alert.AlertText[0].assign(u"old");
    ASSERT_TRUE(GetAlarmFromCommData(image, *back));
    EXPECT_EQ(back->Header.Alert.AlertContact.Name.value(), u"Boss");
    EXPECT_EQ(back->Header.Alert.DigiChan, 7);
    EXPECT_EQ(back->Header.Alert.AlertText[0].value(), u"");

    // The 40 bytes up to 0x24C1467 include the contact number, whose 0xFF bytes are not decimal
    // digits. The read must fail without replacing AnaKind.
    image.fill(0x24C1440, 40, 0xFF);  // an erased radio
    back->Header.Alert.AnaKind = 4;
    EXPECT_FALSE(GetAlarmFromCommData(image, *back));
    EXPECT_TRUE(notes.saw("GetAlarmFromCommData_Error:---\r\n24C1400\r\n"));
    EXPECT_EQ(back->Header.Alert.AnaKind, 4);
}

TEST_F(Signalling, OneTouchKeys) {
    OneKeyData& k = data().Header.OneKey;
    // Numbers go out one lower than in the model: call 10000 becomes 9999, or 0x270F. Since
    // message 3 is unused, its reference is sent as 0xFF.
    k.OneKeys[0] = {1, 2, 2, 10000, 4, 3, -1, -1};  // names message 3, which is unused
    // Status text 2 is S_Content[1], used below, so it is stored as 1. Call 10001 is out of range
    // and goes out as four 0xFF bytes, which read back as 0.
    k.OneKeys[1] = {1, 2, 1, 10001, 6, 2, -1, -1};  // names status text 2, which is used
    k.OneKeys[2] = {1, 2, 1, 0, 1, 9, -1, -1};
    k.S_Content[1].Valid = 1, k.S_Content[1].Content.assign(u"busy");
    k.S_Content[2].Valid = 1;  // used but empty
    k.Q_Call[0] = {1, 16}, k.Q_Call[1] = {0, 5};
    ASSERT_TRUE(SetCommDataByOneKey(data(), image));
    EXPECT_EQ(bytes(0x25C0500, 9), (std::vector<uint8_t>{1, 2, 1, 3, 0x0F, 0x27, 0, 0, 0xFF}));
    EXPECT_EQ(bytes(0x25C0530 + 4, 5), (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 1}));
    EXPECT_EQ(k.OneKeys[0].Content_ID, 3);  // the model keeps its value
    // Bits 1 and 2, for S_Content[1] and S_Content[2]. The second is sent as used although its
    // text is empty, and the read then reports it as unused.
    EXPECT_EQ(image.get(0x25C0B00), 0x06);

    // Stored codes run from 0 to 15, so 16 is one too many and reads back as call 0.
    image.set(0x25C0001, 16);  // a DTMF quick call beyond the 16 codes
    ASSERT_TRUE(GetOneKeyFromCommData(image, *back));
    const OneKeyData& b = back->Header.OneKey;
    EXPECT_EQ(b.OneKeys[0].CallList, 10000);
    EXPECT_EQ(b.OneKeys[0].Content_ID, 0);
    EXPECT_EQ(b.OneKeys[1].CallList, 0);
    EXPECT_EQ(b.OneKeys[1].Content_ID, 2);
    EXPECT_EQ(b.Q_Call[0].Call_ID, 0);
    EXPECT_EQ(b.Q_Call[1].Call_ID, 0);
    EXPECT_EQ(b.S_Content[1].Content.value(), u"busy");
    EXPECT_EQ(b.S_Content[2].Valid, 0);
}

}  // namespace
}  // namespace vesparin
