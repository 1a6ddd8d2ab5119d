// The channel list's fields.
#include "listio/import/field_store.h"
#include "listio/import/field_values.h"
#include "model/conv/number_text.h"
#include "model/maint/lookups/list_lookups.h"
#include "model/maint/values/ctcss_table.h"
#include "model/utf16.h"

namespace vesparin::listio {
namespace {

constexpr int kTextOn = 20085;

// Only the exact text of kTextOn gives 1; a field with any other text counts as off, not as an
// error.
int16_t onOff(std::u16string_view field, ListTexts& texts) { return field == texts.get(kTextOn) ? 1 : 0; }

// Column 7 writes the decode tone, column 8 the encode tone; the custom tone is shared.
void storeTone(CHData& ch, bool decode, std::u16string_view field) {
    // All three values start at 0 and are stored whatever the field holds, so a field that is
    // neither a number nor a D code clears the tone of this direction.
    int16_t type = 0, ctcss = 0, dcs = 0;
    if (const auto n = ReadNumber(field)) {
        type = 1;
        // The number is put in the one-decimal form before it is compared with the table, so a
        // field of 100 is looked up as "100.0".
        const std::u16string text = utf8ToUtf16(FormatFixed(*n, 1));
        ctcss = kCustomCtcssIndex;
        for (int16_t i = 0; i < kCustomCtcssIndex; ++i)
            if (text == CtcssToneTextAt(i)) {
                ctcss = i;
                break;
            }
        // A tone outside the table is kept in tenths: 123.4 is stored as 1234. The channel has one
        // such value for both directions, so when both columns hold custom tones the one stored
        // later wins.
        if (ctcss == kCustomCtcssIndex) ch.Define_CTCSS = WholeInt16(*n * 10);
    } else if (!field.empty() && field[0] == u'D') {
        type = 2;
        const std::u16string_view digits = field.substr(1, 3);
        int32_t value = 0;
        bool octal = !digits.empty();
        for (char16_t c : digits) {
            if (c < u'0' || c > u'7') octal = false;
            value = value * 8 + (c - u'0');
        }
        if (octal) dcs = static_cast<int16_t>(value + (field.back() == u'I' ? 512 : 0));
    }
    (decode ? ch.Dec_Type : ch.Enc_Type) = type;
    (decode ? ch.Dec_CTCSS : ch.Enc_CTCSS) = ctcss;
    (decode ? ch.Dec_DCS : ch.Enc_DCS) = dcs;
}

// The TX column: above the RX frequency held now adds, below subtracts, equal is simplex.
void storeTx(CHData& ch, double tx) {
    // The offset is kept positive and Dup holds the direction: with RX 430, a TX of 435 gives Dup
    // 1 and one of 425 gives Dup 2, both with offset 5. RX_Fre must be stored first.
    if (tx > ch.RX_Fre) ch.Dup = 1, ch.Offset_Fre = tx - ch.RX_Fre;
    else if (tx < ch.RX_Fre) ch.Dup = 2, ch.Offset_Fre = ch.RX_Fre - tx;
    else ch.Dup = 0, ch.Offset_Fre = 0;  // no offset: the RX frequency as offset would be a wrong value
}

// The file counts these codes from 1, the channel from 0: "5" gives 4. No number gives 0, and "0"
// gives -1, which validCodeIndex replaces at the commit.
int16_t numberMinusOne(std::u16string_view field) {
    const auto n = ReadWholeNumber(field);
    return n ? static_cast<int16_t>(WholeInt16(*n) - 1) : int16_t{0};
}

}  // namespace

// Names of other lists' entries go into the ChannelRefs as text, not into the channel as indexes,
// because those lists may be replaced by the same import; the commit looks them up.
void StoreChannelField(ImportStaging& s, size_t index, int16_t column, std::u16string_view asRead,
                       std::u16string_view field, ListTexts& texts) {
    CHData& ch = s.lists->Channels[index];
    ChannelRefs& refs = s.channels[index];
    switch (column) {
        case 1: StoreText(ch.Name, field), ch.Valid = 1; break;
        case 2:
            if (auto n = ReadNumber(asRead)) ch.RX_Fre = *n;
            break;
        case 3:
            if (auto n = ReadNumber(asRead)) storeTx(ch, *n);
            break;
        // The pairs are a text and the value it stands for, followed by the value for no match.
        // That is 1 for this column, where the other choices fall back to 0.
        case 4: ch.Type = ChooseByText(field, {{20053, 0}, {20055, 2}, {20056, 3}}, 1, texts); break;
        case 5: ch.Power = ChooseByText(field, {{20058, 1}, {20059, 2}, {20060, 3}}, 0, texts); break;
        case 6: ch.WN = ChooseByText(field, {{20062, 1}}, 0, texts); break;
        case 7: storeTone(ch, true, field); break;
        case 8: storeTone(ch, false, field); break;
        case 9: refs.contact.name = ReferenceText(asRead); break;
        case 10: refs.radioIdName = ReferenceText(asRead); break;
        // Several texts share a value here: two of them give 1 and two others give 2.
        case 11: ch.RepLock = ChooseByText(field, {{20066, 1}, {20083, 1}, {20067, 2}, {20084, 2}, {20088, 3}}, 0, texts); break;
        case 12: ch.SQLCON = ChooseByText(field, {{20069, 1}, {20070, 2}, {20071, 3}, {20072, 4}}, 0, texts); break;
        case 13: ch.RPGA = ChooseByText(field, {{20063, 1}, {20064, 2}, {20065, 3}}, 0, texts); break;
        case 14: ch.DTMFCode = numberMinusOne(field); break;
        case 15: ch.RPGRCODE_2T = numberMinusOne(field); break;
        case 16: ch.RPGRCODE_5T = numberMinusOne(field); break;
        case 17: ch.Ptt_ID = ChooseByText(field, {{20073, 1}, {20074, 2}, {20075, 3}}, 0, texts); break;
        case 18: {
            const auto n = ReadWholeNumber(field);
            ch.CC = n ? WholeInt16(*n) : int16_t{0};
            break;
        }
        case 19: ch.Slot = field == u"2" ? 1 : 0; break;
        case 20: refs.scanListName = ReferenceText(asRead); break;
        case 21: refs.groupListName = ReferenceText(asRead); break;
        case 22: ch.OVIE = onOff(field, texts); break;
        case 23: ch.Invert = onOff(field, texts); break;
        case 24: ch.TDMA = onOff(field, texts); break;
        case 25: ch.TRUNK = onOff(field, texts); break;
        case 26: ch.EMG_Kind = ChooseByText(field, {{20087, 1}}, 0, texts); break;
        case 27: {
            const auto n = ReadWholeNumber(field);
            ch.EMG_Key = n ? WholeInt16(*n) : int16_t{0};
            break;
        }
        case 28: ch.OacsuSet = onOff(field, texts); break;
        case 29: ch.TalkAround = onOff(field, texts); break;
        case 30: ch.Alone = onOff(field, texts); break;
        case 31: {
            const auto n = ReadWholeNumber(field);
            // The same field storeTone fills for a custom tone, also in tenths, so the later of
            // the two to be stored decides.
            ch.Define_CTCSS = n ? WholeInt16(*n * 10) : int16_t{2511};
            break;
        }
        case 32:
            // Part of the contact reference that columns 9 and 34 also fill; without a number the
            // ID held so far stays.
            if (auto n = ReadWholeNumber(field)) refs.contact.id = WholeInt32(*n);
            break;
        case 33: ch.R2ToneDecGroup = WholeInt16(NumberNoTest(field)); break;
        case 34: refs.contact.callType = GetCallTypeByText(field); break;
        case 35: ch.link_measure = static_cast<uint8_t>(onOff(field, texts)); break;
        case 36: ch.simplex = static_cast<uint8_t>(onOff(field, texts)); break;
        case 37: ch.BS_Mode = onOff(field, texts); break;
        case 38: ch.AprsUpDate = static_cast<uint8_t>(ChooseByText(field, {{29981, 1}, {29982, 2}}, 0, texts)); break;
        case 39: ch.DigiAprsUpDate = static_cast<uint8_t>(ChooseByText(field, {{29981, 1}, {29982, 1}, {29985, 1}}, 0, texts)); break;
        case 40: ch.AprsUpKind = static_cast<uint8_t>(ChooseByText(field, {{29992, 1}, {29993, 2}}, 0, texts)); break;
        case 41: {
            // Set to 0 first, so an unreadable or out-of-range field leaves no old value. 1 to 8
            // is stored as 0 to 7.
            ch.DigiAprsUpNum = 0;
            const auto n = ReadNumber(field);
            if (n && *n >= 1 && *n <= 8) ch.DigiAprsUpNum = WholeByte(*n - 1);
            break;
        }
        case 42: {
            ch.Offset_Fre_Ex = 0;
            const auto n = ReadNumber(field);
            // Stored in steps of ten, so the field may run from -12500 to 12500: 500 gives 50.
            // Anything outside leaves the 0 set above.
            if (n && *n / 10 >= -1250 && *n / 10 <= 1250) ch.Offset_Fre_Ex = WholeInt16(*n / 10);
            break;
        }
        // The flag tells the commit that the file had this column; without it the zone of the
        // working channel of the same name is kept.
        case 43: refs.roamZoneName = ReferenceText(asRead), s.channelRoamZoneRead = true; break;
        case 44: ch.Response = static_cast<uint8_t>(onOff(field, texts)); break;
        case 45: ch.roam_forbid = WholeByte(NumberNoTest(field)); break;
        case 46: {
            ch.set_tdma_item_en = WholeByte(NumberNoTest(field));
            // Values 0 to 2 overwrite what columns 24 and 36 stored, so this column has to come
            // after them to decide. Any other value leaves both as they are.
            if (ch.set_tdma_item_en == 0) ch.TDMA = 0, ch.simplex = 1;
            else if (ch.set_tdma_item_en == 1) ch.TDMA = 0, ch.simplex = 0;
            else if (ch.set_tdma_item_en == 2) ch.TDMA = 1, ch.simplex = 0;
            break;
        }
        default: break;
    }
}

}  // namespace vesparin::listio
