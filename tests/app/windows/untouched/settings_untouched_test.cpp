// The general settings (prompt tones included), talker alias and APRS dialogs, opened and
// confirmed without an edit, over a new data set, a decoded random radio image and out-of-list
// values: only the named normalisations differ.
#include <gtest/gtest.h>

#include <array>

#include "app/windows/settings/aprs_settings.h"
#include "app/windows/settings/general_settings.h"
#include "app/windows/settings/talker_alias_settings.h"
#include "dialog_cases.h"
#include "model/maint/repair/ref_checks.h"
#include "scripted_notifier.h"

namespace vesparin::test::dialogs {
namespace {

// Two bands are filled and the third slot is kNoBandLimit; receive and transmit share the same
// edges. The general case loads with this identity both when the dialog runs and when its table is
// worked out, so the lists compared come from the same bands.
ModelIdentityData Identity() {
    ModelIdentityData id;
    id.RxLow = id.TxLow = {400.0, 136.0, kNoBandLimit};
    id.RxHigh = id.TxHigh = {480.0, 174.0, kNoBandLimit};
    id.FmLow = 87.5;
    id.FmHigh = 108.0;
    return id;
}

// The lambda fills the array once, on the first call, and the static keeps it for the rest of the
// run, so a dialog may hold the returned reference after the call. All 100 flags are 1.
const std::array<uint8_t, 100>& AllFeatures() {
    static const std::array<uint8_t, 100> flags = [] {
        std::array<uint8_t, 100> f{};
        f.fill(1);
        return f;
    }();
    return flags;
}

// The bytes of one catalogue field in a data set (a bit field: its whole byte).
Field CatalogueField(const DataSet& d, const settings::FieldRef& f) {
    const OptionData& o = d.Header.Option;
    switch (f.kind) {
        case settings::FieldRef::Kind::Int16: return Bytes(o.*f.int16);
        case settings::FieldRef::Kind::Byte: return Bytes(o.*f.byte);
        case settings::FieldRef::Kind::Byte2: return Bytes(d.Option2.*f.byte2);
        case settings::FieldRef::Kind::Bits:
            // The order of the OptionBit enumerators picks the byte: WorkBackPic and those before
            // it lie in OptFlags1, later ones in OptFlags2. An enumerator inserted on the wrong
            // side of WorkBackPic would open the wrong byte to changes.
            return Bytes(static_cast<int>(f.bits) <= static_cast<int>(OptionBit::WorkBackPic) ? o.OptFlags1 : o.OptFlags2);
        case settings::FieldRef::Kind::Key: return Bytes(o.KeyFunction[static_cast<size_t>(f.key)]);
        case settings::FieldRef::Kind::None: break;
    }
    // An empty Field covers no bytes, so as an allowed range it permits no change at all.
    return {};
}

// The permitted changes come in two parts. The fixed table holds the texts and tone steps;
// tableFor works out the catalogue rows from the data before OK, because whether a list may change
// its field depends on what that list shows for the stored value.
DialogCase GeneralCase() {
    DialogCase c{"general settings",
                 [](DataSet& d) {
                     // One object does both steps: load takes the values in and store writes back
                     // what that same object holds, with no edit between. A fresh object for store
                     // would have nothing loaded from d.
                     settings::GeneralSettings rules;
                     ModelIdentityData id = Identity();
                     rules.load(d, id, {AllFeatures(), false});
                     rules.store(d, id);
                 },
                 {}};
    // Every catalogue list but the keys: a stored value no entry shows is shown as entry 0 (or
    // nothing) and OK stores what entry 0 stands for; a value a list shows is stored back as it
    // was. A key keeps a code its list does not offer.
    c.tableFor = [](const DataSet& before) {
        // A second, separate load of the untouched data, used just to read list positions. It must
        // get the same identity and feature flags as the dialog step above, or its lists could
        // hold other entries and the rows would permit the wrong fields.
        settings::GeneralSettings rules;
        rules.load(before, Identity(), {AllFeatures(), false});
        std::vector<Normalisation> rows;
        for (const settings::CatalogueRow& row : settings::OptionCatalogue()) {
            // Skipped rows add no permission. A key whose code is not offered must therefore come
            // back byte for byte, and a row that stores nothing must leave its field alone.
            if (row.store == settings::StoreRule::None || row.store == settings::StoreRule::KeyCode) continue;
            // Position 0 can be the value's own entry or the fallback for a value without one, and
            // a negative position shows nothing; the position cannot tell these apart, so all of
            // them permit a change. A list at position 3 permits none, and its stored value has to
            // survive.
            const bool entry0 = rules.list(row.list).position <= 0;
            // The returned lambdas run after this function has ended. entry0 is a loop local and
            // so is captured by value, while row is captured by reference, which requires the
            // catalogue to outlive the table.
            rows.push_back(Allow("list " + std::string(row.name) + ": a value without an entry becomes entry 0's",
                                 [entry0](const DataSet&) { return entry0; },
                                 [&row](const DataSet& d) { return Fields{CatalogueField(d, row.field)}; }));
        }
        return rows;
    };
    c.table.insert(c.table.end(), {
                Always("power-on lines stored as 14 characters, a 0 character becoming a blank",
                       [](const DataSet& d) {
                           return Fields{Bytes(d.Header.Option.Start_Char), Bytes(d.Header.Option.Start_Char2)};
                       }),
                Always("the power-on password stored trimmed, with a 0 and blanks after it",
                       [](const DataSet& d) { return Fields{Bytes(d.Header.Option.Password_Char)}; }),
                Always("the GPS example text stored trimmed, with a 0 and blanks after it",
                       [](const DataSet& d) { return Fields{Bytes(d.GpsExampleText)}; }),
                Allow("prompt-tone steps outside 0 or 300..3000 Hz and 0..200 ms in tens corrected by the tone rules",
                      [](const DataSet& d) {
                          // One bad step opens the whole Tone array to changes, the good steps
                          // included. A frequency of 0 or 300 passes and 299 does not; a time of
                          // 200 passes, 210 is too long, and 15 is in range but not a multiple of
                          // ten.
                          for (const auto& tone : d.ToneTip.Tone)
                              for (const ToneStep& s : tone) {
                                  if (!(s.Freq == 0 || InRange(s.Freq, 300, 3000))) return true;
                                  if (!InRange(s.Time, 0, 200) || s.Time % 10 != 0) return true;
                              }
                          return false;
                      },
                      [](const DataSet& d) { return Fields{Bytes(d.ToneTip.Tone)}; }),
            });
    return c;
}

const APRSData& Aprs(const DataSet& d) { return d.APRS; }

// A degrees-and-minutes axis the decimal position gives back as it is.
bool CanonicalAxis(int16_t degree, int16_t minutes, int16_t marks, int16_t kind, int16_t limit) {
    // The limit itself counts just as a whole degree: with limit 90, 90 degrees 0.00 minutes
    // passes and 90 degrees 0.01 fails, while 89 degrees 59.99 passes. The 95 and 190 degrees set
    // by OutOfListAprs fail at the first test.
    return InRange(degree, 0, limit) && InRange(minutes, 0, 59) && InRange(marks, 0, 99) && InRange(kind, 0, 1) &&
           (degree < limit || (minutes == 0 && marks == 0));
}

// Channel numbers start at 1 and 0 means none, so number 1 reads Channels[0]. The order of the
// tests matters: 0 is accepted before its index of -1 is used, and Channels is read only after
// IsChannelInUse has accepted the index.
bool ListedReportChannel(const DataSet& d, int16_t number) {
    const int32_t i = number - 1;
    return number == 0 || (IsChannelInUse(d, i) && ChannelKind(d.Channels[static_cast<size_t>(i)].Type) == 1);
}

DialogCase AprsCase() {
    return {"APRS",
            [](DataSet& d) {
                // Declared before the dialog so that it is in place for the whole of load and ok
                // and can collect what they show.
                ScriptedNotifier notes;
                settings::AprsSettings rules;
                rules.load(d, Identity(), AllFeatures());
                // Success is expected for out-of-list values too: the dialog corrects them and
                // does not refuse to store.
                EXPECT_TRUE(rules.ok(d).stored());
                // The streamed text is evaluated only when the expectation fails, which is when
                // there is at least one message, so front() is never called on an empty list.
                EXPECT_TRUE(notes.texts().empty()) << notes.texts().front();
            },
            {
                Outside("transmit delay outside 0..255 becomes 0", Aprs, &APRSData::AprsTxDelay, 0, 255),
                Outside("sub-tone kind outside 0..2 becomes 0", Aprs, &APRSData::AprsTxCdt, 0, 2),
                Outside("CTCSS outside 0..50 becomes 0", Aprs, &APRSData::AprsCtc, 0, 50),
                Outside("DCS outside 0..511 becomes 0", Aprs, &APRSData::AprsDcs, 0, 511),
                Outside("manual interval outside 0..255 becomes 0", Aprs, &APRSData::AprsTxSpace, 0, 255),
                Outside("automatic interval outside 0..255 becomes 0", Aprs, &APRSData::AprsFixTime, 0, 255),
                Outside("transmit tone outside 0..1 becomes 0", Aprs, &APRSData::AprsBeep, 0, 1),
                Outside("fixed location beacon outside 0..1 becomes 0", Aprs, &APRSData::FixPoinsion, 0, 1),
                Outside("destination SSID outside 0..15 becomes 0", Aprs, &APRSData::DestId, 0, 15),
                Outside("own SSID outside 0..15 becomes 0", Aprs, &APRSData::SourceId, 0, 15),
                Outside("transmit power outside 0..3 becomes 0", Aprs, &APRSData::AprsTxPower, 0, 3),
                Outside("roaming support outside 0..1 becomes 0", Aprs, &APRSData::AprsRoamSet, 0, 1),
                Outside("repeater activation delay outside 0..10 becomes 0", Aprs, &APRSData::AprsBsEnWait, 0, 10),
                Outside("analog busy switch outside 0..1 becomes 0", Aprs, &APRSData::AnaAprsBusy, 0, 1),
                Allow("a report slot outside 0..2 becomes 0",
                      [](const DataSet& d) {
                          // The slots are unsigned, so the upper bound is the whole test. A single
                          // slot above 2 permits changes in the full slot array.
                          for (uint8_t s : d.APRS.DigiAprsSlot)
                              if (s > 2) return true;
                          return false;
                      },
                      [](const DataSet& d) { return Fields{Bytes(d.APRS.DigiAprsSlot)}; }),
                Allow("a report channel naming no digital channel in use becomes 0",
                      [](const DataSet& d) {
                          // As with the slots, one unlisted number opens the whole array. The 5000
                          // that OutOfListAprs fills in is looked up as index 4999.
                          for (int16_t c : d.APRS.DigiUpChan)
                              if (!ListedReportChannel(d, c)) return true;
                          return false;
                      },
                      [](const DataSet& d) { return Fields{Bytes(d.APRS.DigiUpChan)}; }),
                Allow("a target ID above 16776415 other than the all call becomes 16776415",
                      [](const DataSet& d) { return d.APRS.DigiUpId > 16776415 && d.APRS.DigiUpId != 16777215; },
                      [](const DataSet& d) { return Fields{Bytes(d.APRS.DigiUpId)}; }),
                Allow("the call type follows the target ID: all call exactly for 16777215; outside 0..2 becomes 0",
                      [](const DataSet& d) {
                          const APRSData& r = d.APRS;
                          // The second test fires when exactly one side says all call: ID 16777215
                          // with type 0, or ID 100 with type 2. ID 16777215 with type 2 agrees,
                          // and so does ID 100 with type 1; both must be stored unchanged.
                          return r.DigiUpAttr > 2 || (r.DigiUpId == 16777215) != (r.DigiUpAttr == 2);
                      },
                      [](const DataSet& d) { return Fields{Bytes(d.APRS.DigiUpAttr)}; }),
                Allow("a position the decimal form cannot give back is stored as that form converts",
                      [](const DataSet& d) {
                          const APRSData& r = d.APRS;
                          // A fault in one axis opens all eight position fields, so a bad latitude
                          // also permits the longitude to change. With both axes canonical, none
                          // of the eight may differ.
                          return !CanonicalAxis(r.LatiDegree, r.LatiMinInt, r.LatiMinMark, r.LatiKind, 90) ||
                                 !CanonicalAxis(r.LongtiDegree, r.LongtiMinInt, r.LongtiMinMark, r.LongtiKind, 180);
                      },
                      [](const DataSet& d) {
                          const APRSData& r = d.APRS;
                          return Fields{Bytes(r.LatiDegree),   Bytes(r.LatiMinInt),   Bytes(r.LatiMinMark),
                                        Bytes(r.LatiKind),     Bytes(r.LongtiDegree), Bytes(r.LongtiMinInt),
                                        Bytes(r.LongtiMinMark), Bytes(r.LongtiKind)};
                      }),
            }};
}

const TxAliasData& Alias(const DataSet& d) { return d.TxAlias; }

DialogCase TalkerAliasCase() {
    return {"talker alias",
            [](DataSet& d) {
                // The dialog is handed TxAlias alone, and its table names fields of TxAlias alone;
                // a difference in another compared region would fail the case.
                settings::TalkerAliasSettings rules;
                rules.load(d.TxAlias);
                rules.store(d.TxAlias);
            },
            {
                Outside("send switch outside 0..1 becomes 0", Alias, &TxAliasData::SctTxTalkAliasEn, 0, 1),
                Outside("transmit type (held, not shown) outside 0..1 becomes 0", Alias, &TxAliasData::SctTxTalkAliasKind, 0, 1),
                Outside("display priority outside 0..2 becomes 0", Alias, &TxAliasData::SctRxTalkAliasDis, 0, 2),
                Outside("data format outside 0..2 becomes 0", Alias, &TxAliasData::SctTalkAliasForm, 0, 2),
                Always("an alias longer than 27 bytes stored cut to them (padded with blanks)",
                       [](const DataSet& d) { return Fields{Bytes(d.TxAlias.ExTxTalkAliasName)}; }),
            }};
}

// The three cases are all built before the first one runs, and the braced list keeps them alive
// until the loop ends, so c can be a reference.
TEST(UntouchedDialogOk, SettingsDialogsStoreBackWhatTheyShowed) {
    for (const DialogCase& c : {GeneralCase(), TalkerAliasCase(), AprsCase()}) RunUntouchedOk(c);
}

}  // namespace
}  // namespace vesparin::test::dialogs
