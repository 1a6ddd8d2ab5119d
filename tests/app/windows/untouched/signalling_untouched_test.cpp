// The 5-tone (with its user-defined standard), 2-tone and DTMF dialogs, opened and confirmed
// without an edit, over a new data set, a decoded random radio image and out-of-list values:
// only the named normalisations differ, the repair of the signalling references included.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/windows/signalling/dtmf_dialog.h"
#include "app/windows/signalling/five_tone_dialog.h"
#include "app/windows/signalling/two_tone_dialog.h"
#include "app/windows/signalling/user_tone_standard.h"
#include "dialog_cases.h"
#include "model/fixed_text.h"
#include "scripted_notifier.h"

namespace vesparin::test::dialogs {
namespace {

// What Update_SignalRefs may re-point after every signalling OK.
Normalisation SignalRefs() {
    // Used by the DTMF, 2-tone and 5-tone cases, whose OK can touch data far outside their own
    // block. The row applies whatever the data holds; the lambda narrows it by choosing the
    // fields.
    return Always("references to codes out of use re-pointed (channels, alarm code, quick calls)", [](const DataSet& d) {
        Fields f;
        for (const CHData& ch : d.Channels) {
            // Whether a channel is in use is read from the data before OK. An unused channel gets
            // no permission, so a repair that wrote to one would fail the test.
            if (ch.Valid <= 0) continue;
            // The Fields are views into d, not copies, because ExpectOnly turns their addresses
            // into offsets within the data set. d must outlive the returned list.
            for (Field x : {Bytes(ch.DTMFCode), Bytes(ch.RPGRCODE_2T), Bytes(ch.RPGRCODE_5T), Bytes(ch.R2ToneDecGroup)})
                f.push_back(x);
        }
        f.push_back(Bytes(d.Header.Alert.Tone_ID));
        // Only Call_ID is opened; the rest of a quick call has to stay as it was.
        // OutOfListAlarmAndKeys gives the repair something to do, such as an entry naming DTMF
        // code 40, which does not exist.
        for (const QuickCallData& call : d.Header.OneKey.Q_Call) f.push_back(Bytes(call.Call_ID));
        return f;
    });
}

const DTMFData& Dtmf(const DataSet& d) { return d.Header.DTMF; }
const FiveToneData& Five(const DataSet& d) { return d.Header.FiveTone; }
const TwoToneData& Two(const DataSet& d) { return d.Header.TwoTone; }

// What the DTMF dialog makes of the PTT ID and the pause time a new data set gives the radio
// (10 each, the reset time 0.0 leaving the pause list nothing but off).
constexpr const char* kPttIdOff = "PTT ID other than 0 or 1 becomes 0";
// Both texts are constants because each is used twice: as the name of a row and in the list that
// closes DtmfCase. ExpectOnly reports a changed row by its name, so the two uses have to agree to
// the letter.
constexpr const char* kPauseOff =
    "pause time of 4 or less, above 75, or above the reset time's whole seconds becomes 0 (off)";

DialogCase DtmfCase() {
    return {"DTMF",
            [](DataSet& d) {
                ScriptedNotifier notes;
                // The dialog takes the whole data set, not just its DTMF block, since its OK may
                // also re-point references in the channels, the alarm and the quick calls.
                windows::DtmfDialog rules(d);
                rules.load();
                const auto shown = [](const DTMFCodeData& c) {
                    // The clamp comes before the cast because a negative Length would turn into a
                    // huge size_t and select the whole raw text. Length -1 gives an empty code and
                    // Length 40 gives the first 16 characters.
                    return rtrimNul(c.Code.raw().substr(0, static_cast<size_t>(std::clamp<int16_t>(c.Length, 0, 16))));
                };
                // Worked out before ok, which rewrites the codes it would be read from. Two empty
                // codes are equal but do not count as a clash, so a set with neither code filled
                // in is expected to store; kill 123 with stun 123 is expected to be refused.
                const bool killIsStun = !shown(Dtmf(d).Kill).empty() && shown(Dtmf(d).Kill) == shown(Dtmf(d).Stun);
                // Refused only for a kill code equal to the stun code, and then nothing is stored.
                EXPECT_EQ(rules.ok().stored(), !killIsStun);
            },
            {
                Outside("sending time outside 0..4 becomes 0", Dtmf, &DTMFData::Speed, 0, 4),
                Allow("an own ID not of three digits: a number cut or filled with 0 to three, else 000",
                      [](const DataSet& d) {
                          // Both conditions are needed: 12 fails by its size, 12A has three
                          // characters but fails by the letter, and 012 passes and must be stored
                          // unchanged.
                          const std::u16string_view id = Dtmf(d).ID.value();
                          return id.size() != 3 || id.find_first_not_of(u"0123456789") != std::u16string_view::npos;
                      },
                      [](const DataSet& d) { return Fields{Bytes(Dtmf(d).ID)}; }),
                Outside("separator outside 10..15 becomes 14 (*)", Dtmf, &DTMFData::InterCode, 10, 15),
                Outside("group character outside 10..15 becomes 255 (off)", Dtmf, &DTMFData::GroupCode, 10, 15),
                Outside("decode answer outside 0..2 becomes 0", Dtmf, &DTMFData::UncodeAck, 0, 2),
                Outside("first-digit delay outside 0..250 becomes 0", Dtmf, &DTMFData::EncodeDelay, 0, 250),
                Outside("delay before sending outside 1..250 becomes 1", Dtmf, &DTMFData::TM, 1, 250),
                Outside("reset time outside 0..250 becomes 0", Dtmf, &DTMFData::DECTM, 0, 250),
                Outside("delay after sending outside 1..250 becomes 1", Dtmf, &DTMFData::ENDTM, 1, 250),
                Allow(kPauseOff,
                      [](const DataSet& d) {
                          const int v = Dtmf(d).LOCKOUTTM;
                          // The reset time is in tenths of a second and the division drops the
                          // rest: 59 gives 5, so a pause of 5 stays and 6 goes off. An
                          // out-of-range reset time counts as 0 because the dialog resets it to 0,
                          // and then every pause other than 0 goes off.
                          const int seconds = InRange(Dtmf(d).DECTM, 0, 250) ? Dtmf(d).DECTM / 10 : 0;
                          return v != 0 && (v <= 4 || v > 75 || v > seconds);
                      },
                      [](const DataSet& d) { return Fields{Bytes(Dtmf(d).LOCKOUTTM)}; }),
                Outside("D-code pause outside 0..16 becomes 0", Dtmf, &DTMFData::D_Code, 0, 16),
                Outside("side tone other than 0 or 1 becomes 0", Dtmf, &DTMFData::Beep, 0, 1),
                Outside(kPttIdOff, Dtmf, &DTMFData::PTTID, 0, 1),
                Always("each code stored as its first Length characters (0..16), padded with blanks",
                       [](const DataSet& d) {
                           const DTMFData& m = Dtmf(d);
                           Fields f;
                           // The list holds pointers so that Bytes sees the codes inside d. A list
                           // of DTMFCodeData values would copy them, and the addresses would no
                           // longer lie in the data set. The whole structure is opened, Length
                           // included.
                           for (const DTMFCodeData* c : {&m.EncStart, &m.EncEnd, &m.Kill, &m.Stun}) f.push_back(Bytes(*c));
                           for (const DTMFCodeData& c : m.EncInfo) f.push_back(Bytes(c));
                           return f;
                       }),
                SignalRefs(),
            },
            nullptr,
            {kPttIdOff, kPauseOff}};
}

// The tone lengths are in tenths of a second, so 5..100 is 0.5..10 s: a stored 200 falls outside
// and 100 stays. The three length rows share one range, but the long tone falls back to another
// value than the other two.
DialogCase TwoToneCase() {
    return {"2-tone",
            [](DataSet& d) {
                // No row names TwoToneDecodes, though OutOfListSignalling puts 5 in the Decode_ACK
                // of all its entries. Those values have to survive this OK.
                windows::TwoToneDialog rules(d);
                rules.load();
                // Storing is expected for all data, as this dialog corrects bad values and has no
                // ground to refuse here.
                EXPECT_TRUE(rules.ok().stored());
            },
            {
                Outside("first tone duration outside 0.5..10 s becomes 0.5 s", Two, &TwoToneData::Tone1, 5, 100),
                Outside("second tone duration outside 0.5..10 s becomes 0.5 s", Two, &TwoToneData::Tone2, 5, 100),
                Outside("long tone duration outside 0.5..10 s becomes 1.0 s", Two, &TwoToneData::LongTone, 5, 100),
                Outside("interval outside 0..20 becomes 10 (1000 ms)", Two, &TwoToneData::Interval, 0, 20),
                Outside("reset time outside 0..250 becomes 0", Two, &TwoToneData::ResetTime, 0, 250),
                Outside("side tone other than 0 or 1 becomes 0", Two, &TwoToneData::Beep, 0, 1),
                Outside("decode answer outside 0..2 becomes 0", Two, &TwoToneData::Decode_ACK, 0, 2),
                SignalRefs(),
            }};
}

// The values are hex digits, 11 being B and 15 being F. 14 is left out because E is the repeat
// tone in these codes, and it is the value OutOfListSignalling stores to trigger the fallback.
bool IsPauseCode(int v) { return v == 0 || v == 11 || v == 12 || v == 13 || v == 15; }

// The table separates values from codes. Plain numbers are opened only when they are out of range,
// whereas the tones and their counts are opened always, because OK rebuilds them even from good
// data. The PTT-ID pause is held to 5..75 or 0 and, unlike the DTMF one, does not depend on the
// reset time.
DialogCase FiveToneCase() {
    return {"5-tone",
            [](DataSet& d) {
                ScriptedNotifier notes;
                windows::FiveToneDialog rules(d);
                rules.load();
                // The information-code check may refuse (its messages shown); then nothing is stored.
                EXPECT_EQ(rules.ok().stored(), notes.texts().empty());
            },
            {
                Outside("own-ID standard outside the 15 listed (0..14) becomes 0", Five, &FiveToneData::UncodeToneSet, 0, 14),
                Outside("decode response outside 0..2 becomes 0", Five, &FiveToneData::UncodeAck, 0, 2),
                Outside("decode tone period outside 30..100 becomes 70", Five, &FiveToneData::UncodeToneLong, 30, 100),
                Outside("pre-carrier time 0 becomes 1", Five, &FiveToneData::EncodeDelay, 1, 255),
                Outside("delay after the code 0 becomes 1", Five, &FiveToneData::EndTM, 1, 255),
                Outside("first-digit delay outside 1..255 becomes 1", Five, &FiveToneData::FirstDelay, 1, 255),
                Outside("reset time above 250 becomes 0", Five, &FiveToneData::UncodeResetTime, 0, 250),
                Allow("PTT-ID pause of 1..4 or above 75 becomes 0 (off)",
                      [](const DataSet& d) { return Five(d).LockOutTM != 0 && !InRange(Five(d).LockOutTM, 5, 75); },
                      [](const DataSet& d) { return Fields{Bytes(Five(d).LockOutTM)}; }),
                Allow("pause code other than off, B, C, D, F becomes 0 (off)",
                      [](const DataSet& d) { return !IsPauseCode(Five(d).StopTimeCode); },
                      [](const DataSet& d) { return Fields{Bytes(Five(d).StopTimeCode)}; }),
                Outside("pause length outside 0..255 becomes 0", Five, &FiveToneData::StopTime, 0, 255),
                Outside("decode time outside 0..200 becomes 0", Five, &FiveToneData::DecodeTime, 0, 200),
                Outside("first-code delay after a pause outside 0..250 becomes 0", Five, &FiveToneData::FirstDelayAfterStop, 0, 250),
                Outside("side tone other than 0 or 1: 1 above 0, else 0", Five, &FiveToneData::Beep, 0, 1),
                Always("own ID stored padded with blanks, its count its length",
                       [](const DataSet& d) { return Fields{Bytes(Five(d).UncodeTones2), Bytes(Five(d).UncodeToneCount)}; }),
                Always("PTT-ID codes stored with their repeat tones made (1111 is 1E1E), the count their length",
                       [](const DataSet& d) {
                           // Standard and period are left out here and have a conditional row of
                           // their own, so for good data this row does not hide a change in them.
                           const FiveToneData& f = Five(d);
                           return Fields{Bytes(f.InfoStart.Tones), Bytes(f.InfoStart.ToneCount), Bytes(f.InfoEnd.Tones),
                                         Bytes(f.InfoEnd.ToneCount)};
                       }),
                Allow("PTT-ID standard outside 0..14 becomes 0, period outside 30..100 becomes 70",
                      [](const DataSet& d) {
                          // One bad value in either code opens standard and period of both.
                          // InfoStart with period 10 therefore also permits InfoEnd to change,
                          // even if that one is in range.
                          for (const FiveToneCodeData* c : {&Five(d).InfoStart, &Five(d).InfoEnd})
                              if (c->ToneSet > 14 || !InRange(c->ToneLong, 30, 100)) return true;
                          return false;
                      },
                      [](const DataSet& d) {
                          const FiveToneData& f = Five(d);
                          return Fields{Bytes(f.InfoStart.ToneSet), Bytes(f.InfoStart.ToneLong), Bytes(f.InfoEnd.ToneSet),
                                        Bytes(f.InfoEnd.ToneLong)};
                      }),
                Always("code-table codes stored with their repeat tones made, the count their length (40 at most)",
                       [](const DataSet& d) {
                           Fields f;
                           // The code table is counted from 1. Row 0 is never named, so a write to
                           // it would show up as a failure in the Header region.
                           for (int r = 1; r <= 100; ++r) {
                               f.push_back(Bytes(Five(d).Info[r].Tones));
                               f.push_back(Bytes(Five(d).Info[r].ToneCount));
                           }
                           return f;
                       }),
                Always("code-table standard outside 0..14 becomes 0 and period outside 30..100 becomes 70; "
                       "rows not in use get standard 0, period 70 and no text",
                       [](const DataSet& d) {
                           Fields f;
                           for (int r = 1; r <= 100; ++r) {
                               const FiveToneCodeData& c = Five(d).Info[r];
                               // The condition sits in the field list and not in a test for the
                               // whole table, so it is judged row by row. A row in use with
                               // standard 3 and period 70 adds nothing and must keep both, even
                               // when its neighbour with standard 200 is corrected.
                               if (c.Valid < 1 || c.ToneSet > 14 || !InRange(c.ToneLong, 30, 100)) {
                                   f.push_back(Bytes(c.ToneSet));
                                   f.push_back(Bytes(c.ToneLong));
                               }
                               // The next table row names the same texts for all 100 rows. The
                               // overlap does no harm: a byte is accepted if any range covers it,
                               // and ExpectOnly then reports both names.
                               if (c.Valid < 1) f.push_back(Bytes(c.ToneShow));
                           }
                           return f;
                       }),
                Always("code-table texts stored cut at their first 0, without trailing blanks",
                       [](const DataSet& d) {
                           Fields f;
                           for (int r = 1; r <= 100; ++r) f.push_back(Bytes(Five(d).Info[r].ToneShow));
                           return f;
                       }),
                Allow("information code 1 (the one shown): function outside 0..6 and response outside its list become "
                      "the first entry",
                      [](const DataSet& d) { return Five(d).InfoCode[1].CodeType > 6 || Five(d).InfoCode[1].UncodeAck > 2; },
                      [](const DataSet& d) {
                          // Only code 1 is opened. OutOfListSignalling spoils codes 1 to 16, so
                          // codes 2 to 16 must come back with their function 9 and response 7
                          // still in place.
                          return Fields{Bytes(Five(d).InfoCode[1].CodeType), Bytes(Five(d).InfoCode[1].UncodeAck)};
                      }),
                Always("information code 1: the response its function fixes (2 for kill, stun, wake-up; 0 where none)",
                       [](const DataSet& d) { return Fields{Bytes(Five(d).InfoCode[1].UncodeAck)}; }),
                Always("information code 1: code of its count's characters and name as the boxes hold them",
                       [](const DataSet& d) {
                           // Tones, count and name are opened together, since the code is stored
                           // by its count and the three are written as one set.
                           const FiveToneInfoData& i = Five(d).InfoCode[1];
                           return Fields{Bytes(i.Tones), Bytes(i.ToneCount), Bytes(i.ToneShow)};
                       }),
                SignalRefs(),
            }};
}

// With an empty table, a change to any byte of the compared regions fails. SignalRefs is absent as
// well, so this OK may not re-point a reference.
DialogCase UserStandardCase() {
    return {"user-defined 5-tone standard",
            [](DataSet& d) { windows::UserToneStandard(d.Header.FiveTone.DefineTS).ok(); },
            // None: a digit frequency outside 288.5..3106 Hz is shown and kept; only a box the
            // user leaves is corrected.
            {}};
}

TEST(UntouchedDialogOk, SignallingDialogsStoreBackWhatTheyShowed) {
    // The four cases are independent in the list; none of them relies on what another one stored.
    for (const DialogCase& c : {FiveToneCase(), UserStandardCase(), TwoToneCase(), DtmfCase()}) RunUntouchedOk(c);
}

}  // namespace
}  // namespace vesparin::test::dialogs
