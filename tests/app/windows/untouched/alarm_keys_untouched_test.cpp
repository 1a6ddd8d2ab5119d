// The alarm and one-touch dialogs, opened and confirmed without an edit, over a new data set,
// a decoded random radio image and out-of-list values: only the named normalisations differ.
#include <gtest/gtest.h>

#include "app/windows/alarm_keys/alarm_settings.h"
#include "app/windows/alarm_keys/one_touch_settings.h"
#include "dialog_cases.h"
#include "model/maint/repair/ref_checks.h"

namespace vesparin::test {
namespace {

// The channel index names a memory channel in use of that kind (0 analog, 1 digital).
bool ChannelOfKind(const DataSet& d, int32_t index, int16_t kind) {
    // The range test comes first because the index is used for Channels right after it. A stored
    // -1 or kChannelCount simply names no channel and gives false.
    return index >= 0 && index < kChannelCount && IsChannelInUse(d, index) &&
           ChannelKind(d.Channels[static_cast<size_t>(index)].Type) == kind;
}

// A plain function rather than a lambda, as Outside() takes a function pointer to reach the record
// and could not deduce its types from a lambda.
const AlertData& A(const DataSet& d) { return d.Header.Alert; }

DialogCase AlarmCase() {
    // Each row gives a condition and the bytes that may differ when it holds; what they become
    // stands only in the row's name. An alarm time of 0 may change, for example, while one of 40
    // has to come back as it was.
    return {"alarm",
            [](DataSet& d) {
                // A new rules object for each press, so the second press of the run loads what the
                // first one stored and nothing is carried over in memory.
                special::AlarmSettings rules;
                rules.load(d);
                // Storing directly after loading is the untouched OK: each control writes back the
                // entry it showed.
                rules.store(d);
            },
            {
                Outside("analog alarm kind outside 0..3 becomes 0", A, &AlertData::AnaKind, 0, 3),
                Outside("tone type outside 0..2 becomes 0", A, &AlertData::ToneType, 0, 2),
                Allow("Tone_ID: a code out of use of the shown tone type becomes the first in use, 0 without a list",
                      [](const DataSet& d) {
                          // The tone type decides which list the code belongs to: 1 is DTMF, 2 is
                          // five-tone. The check functions return the code that would be kept, so
                          // a different result means the stored one is out of use. Other types
                          // have no list, and there any code but 0 may change; this includes types
                          // outside 0..2, which are shown as 0.
                          const int16_t t = A(d).ToneType;
                          if (t == 1) return CheckDtmfRef(d, A(d).Tone_ID) != A(d).Tone_ID;
                          if (t == 2) return CheckFiveToneRef(d, A(d).Tone_ID) != A(d).Tone_ID;
                          return A(d).Tone_ID != 0;
                      },
                      [](const DataSet& d) { return Fields{Bytes(A(d).Tone_ID)}; }),
                Outside("alarm time outside 1..255 becomes 1", A, &AlertData::Time, 1, 255),
                Outside("transmit time outside 1..255 becomes 1", A, &AlertData::Tx_Time, 1, 255),
                Outside("receive time outside 1..255 becomes 1", A, &AlertData::Rx_Time, 1, 255),
                Outside("analog channel selection outside 0..1 becomes 0", A, &AlertData::Set, 0, 1),
                Allow("AnaChan naming no analog channel in use becomes the first one listed, 0 when none is",
                      [](const DataSet& d) { return !ChannelOfKind(d, A(d).AnaChan, 0); },
                      [](const DataSet& d) { return Fields{Bytes(A(d).AnaChan)}; }),
                Outside("analog cycles outside 0..255 become 0", A, &AlertData::Cycle, 0, 255),
                Outside("digital alarm kind outside 0..3 becomes 0", A, &AlertData::DigiKind, 0, 3),
                Allow("DigiChan naming no digital channel in use becomes the first one listed, 0 when none is",
                      [](const DataSet& d) { return !ChannelOfKind(d, A(d).DigiChan, 1); },
                      [](const DataSet& d) { return Fields{Bytes(A(d).DigiChan)}; }),
                Allow("call type outside 0..2 becomes 0",
                      [](const DataSet& d) { return !InRange(A(d).AlertContact.Call_Type, 0, 2); },
                      [](const DataSet& d) { return Fields{Bytes(A(d).AlertContact.Call_Type)}; }),
                Allow("ring choice outside 0..3, or with a group or all call, becomes 0",
                      [](const DataSet& d) {
                          // Two separate reasons: the ring value has no list entry, or the call
                          // type is 1 or 2, where no ring choice applies. A ring of 3 is thus kept
                          // with call type 0 but may change with call type 2. A call type of 7
                          // does not count here, because it becomes 0 itself.
                          return !InRange(A(d).AlertContact.Ring, 0, 3) || InRange(A(d).AlertContact.Call_Type, 1, 2);
                      },
                      [](const DataSet& d) { return Fields{Bytes(A(d).AlertContact.Ring)}; }),
                Outside("digital alarm time outside 1..255 becomes 1", A, &AlertData::Digi_Time, 1, 255),
                Outside("digital transmit time outside 1..255 becomes 1", A, &AlertData::Digi_Tx_Time, 1, 255),
                Outside("digital receive time outside 1..255 becomes 1", A, &AlertData::Digi_Rx_Time, 1, 255),
                Outside("digital channel selection outside 0..1 becomes 0", A, &AlertData::Digi_Set, 0, 1),
                Outside("digital cycles outside 0..255 become 0", A, &AlertData::Digi_Cycle, 0, 255),
                Outside("lone-worker response time outside 0..255 becomes 0", A, &AlertData::AloneTime, 0, 255),
                Outside("lone-worker warning time outside 0..255 becomes 0", A, &AlertData::AloneProTime, 0, 255),
                Outside("lone-worker response outside 0..1 becomes 0", A, &AlertData::AloneAck, 0, 1),
                Outside("receive-alarm switch other than 0 or 1 becomes 1 above 0, else 0", A, &AlertData::DigiAlarmRevEn, 0, 1),
                Allow("man-down switch other than 0 or 1 becomes 1 above 0, else 0",
                      [](const DataSet& d) { return !InRange(d.Header.Option.FailAlarm, 0, 1); },
                      [](const DataSet& d) { return Fields{Bytes(d.Header.Option.FailAlarm)}; }),
            }};
}

// These rows cover arrays, so instead of one condition for a fixed field each row walks the
// entries and collects the bytes of those that may change. Entries left out of the list have to
// come back unchanged.
DialogCase OneTouchCase() {
    return {"one-touch",
            [](DataSet& d) {
                // As for the alarm dialog, each press loads afresh and stores without an edit.
                special::OneTouchSettings rules;
                rules.load(d);
                rules.store(d);
            },
            {
                Always("a quick call's code out of use in its kind's list, shown as none, becomes 0",
                       [](const DataSet& d) {
                           Fields f;
                           for (const QuickCallData& call : d.Header.OneKey.Q_Call) {
                               // The call's own kind selects the list its code is looked up in, so
                               // the same code may be in use for one call and not for another.
                               if (CheckQuickCallCode(d, call.Kind, call.Call_ID) != call.Call_ID)
                                   f.push_back(Bytes(call.Call_ID));
                           }
                           return f;
                       }),
                Always("a contact key's call kind 1..3 follows the contact's call type (0 without one)",
                       [](const DataSet& d) {
                           Fields f;
                           for (const OneKeyEntry& k : d.Header.OneKey.OneKeys) {
                               // Only keys with Kind 0 and CallAttr 2 take their call kind from a
                               // contact. A call kind of 0 or 4 is not listed, so even on such a
                               // key it must survive the OK.
                               if (k.Kind == 0 && k.CallAttr == 2 && InRange(k.CallKind, 1, 3))
                                   f.push_back(Bytes(k.CallKind));
                           }
                           return f;
                       }),
            }};
}

TEST(UntouchedDialogOk, AlarmAndOneTouchDialogsStoreBackWhatTheyShowed) {
    // Each case runs over every kind of data set and is confirmed twice. Neither case fills
    // onNewData, so on a new data set no row at all may fire; a new default that a dialog would
    // change makes this fail.
    for (const DialogCase& c : {AlarmCase(), OneTouchCase()}) RunUntouchedOk(c);
}

}  // namespace
}  // namespace vesparin::test
