// Sections 1 to 14 of the payload: header, edition byte and the settings records.
#include "datafile/field_table.h"
#include "datafile/layouts/settings_layouts.h"
#include "datafile/payload_sections.h"
#include "model/dataset.h"

namespace vesparin::datafile {
namespace {

namespace gate = versions;

using namespace layouts;
using FT = FiveToneData;
using FTI = FiveToneInfoData;
using FTC = FiveToneCodeData;
using DT = DTMFData;
using TT = TwoToneData;
using TTC = TwoToneCodeData;
using OD = OptionData;
using AD = AlertData;

// The data file's resets leave a cleared text blank throughout.
constexpr ClearedText kCleared = ClearedText::Blanks;

// Section 3. Before V1239 the own ID was a text of at most 6 bytes, taken as the reader
// takes every text (RTrimNul) with one 0 character after it.
constexpr Field<FT> OlderOwnIdText() {
    // Starts from the ordinary six-byte text field, so the width and the writer are the usual
    // ones, and replaces the reader alone.
    Field<FT> f = Text<&FT::UncodeTones2>(6);
    // The lambda captures nothing; the width and encoding reach it through self, the field being
    // read.
    f.read = [](PayloadReader& r, FT& x, const Field<FT>& self) {
        // The decoded text needs a name of its own because the next line takes a view into it,
        // which must stay valid until the assignment is done.
        const std::u16string read = detail::decodeText(r, self.enc);  // the text and the 0 appended
        // The last character, the appended 0, is left out before trimming, and assignWithNul then
        // puts a single 0 back. Six stored characters of 123 and three 0 characters thus become
        // 123 with one 0 after it.
        x.UncodeTones2.assignWithNul(rtrimNul(std::u16string_view(read).substr(0, read.size() - 1)));
    };
    // Ties this form to the gate of the seven-byte one, so that a given version uses one of the
    // two and never both.
    return f.olderFormOf(gate::kOwnIdText7);
}
// Both rows fill UncodeTones2: a version that meets the gate has 7 bytes here, an older one 6.
// Dropping the older row would make the reader of an old file start the next field 6 bytes too
// early.
constexpr Field<FT> kOwnId[] = {Text<&FT::UncodeTones2>(7).gatedBy(gate::kOwnIdText7), OlderOwnIdText()};
// The own ID lies in the middle of the record, so the shared layout is split around it and joined
// again in file order.
constexpr auto kFiveTone = JoinFields(kFiveToneBeforeOwnId, kOwnId, kFiveToneAfterOwnId);

// Section 10: the shared parts and the fields of later versions. AprsUpDate and AprsTxFreq
// are not stored (sections 30 and 33 carry APRS).
constexpr Field<OD> kGeneralAfterCallMode[] = {
    Byte<&OD::BlueToothOn>().gatedBy(gate::kBluetooth), Byte<&OD::MicInBlueTooth>().gatedBy(gate::kBluetooth),
    Byte<&OD::SpkInBlueTooth>().gatedBy(gate::kBluetooth),
    Byte<&OD::WtRecordNote>().gatedBy(gate::kBluetooth),
    Byte<&OD::MeasurePeriod>().gatedBy(gate::kMeasurePeriod),
    Byte<&OD::BhtMicGain>().gatedBy(gate::kBluetoothGains),
    Byte<&OD::BhtSpkGain>().gatedBy(gate::kBluetoothGains),
    Byte<&OD::ChanNumDisKind>().gatedBy(gate::kBluetoothGains),
    Byte<&OD::MenuDisWorkContact>().gatedBy(gate::kBluetoothGains),
    Byte<&OD::WanderPerod>().gatedBy(gate::kBluetoothGains),
    Byte<&OD::OptFlags1>().gatedBy(gate::kOptFlags1), Byte<&OD::WanderEffectWait>().gatedBy(gate::kOptFlags1),
    Byte<&OD::OptFlags2>().gatedBy(gate::kOptFlags2),
};
// The parts are joined in file order, with the fields of later versions at the end. An older file
// therefore simply stops earlier, and the shared parts keep their places.
constexpr auto kGeneral =
    JoinFields(kGeneralToAutoRepeater, kGeneralDigiMoniToCallMode, kGeneralAfterCallMode);

// Hands the list functions the bare items, which they count from 0, whatever numbering the array
// itself offers. The result is a view: what ReadList stores through it lands in the data set.
template <class T, std::size_t N> std::span<T> entries(IndexedArray<T, 1, N>& a) { return a.items; }
// The same for the writers, which get the data set as const.
template <class T, std::size_t N> std::span<const T> entries(const IndexedArray<T, 1, N>& a) { return a.items; }

// The edition comes from the context and not from the data set. writeContacts looks at the same
// value, so the byte stored here and the form of the contacts in section 20 agree as long as
// nothing changes it in between.
void writeEdition(PayloadWriter& w, const DataSet&, PayloadContext& c) {
    // The context holds an int while the file has one byte, hence the conversion.
    w.File_Set_Byte(PayloadWriter::GetByteValue(c.fileEdition));
}
// The value is kept for section 20, whose reader takes 1 as packed contacts and any other value as
// unpacked ones; this must therefore run before it.
void readEdition(PayloadReader& r, DataSet&, PayloadContext& c) { c.fileEdition = r.File_Get_Byte(); }
// Files without the byte hold the contacts packed.
void olderEdition(DataSet&, PayloadContext& c) { c.fileEdition = static_cast<int>(gate::kEditionByte.absent); }

// Three parts follow one another: the list of codes, four single codes, and the remaining
// settings. readDtmf has to take them in the same order.
void writeDtmf(PayloadWriter& w, const DataSet& d, PayloadContext& c) {
    const DT& x = d.Header.DTMF;
    WriteList<DTMFCodeData>(w, x.EncInfo, kDtmfCodes, c.version);
    // Nothing in the file names these four codes; their place alone tells start, end, kill and
    // stun apart.
    for (const DTMFCodeData* code : {&x.EncStart, &x.EncEnd, &x.Kill, &x.Stun})
        WriteFields<DTMFCodeData>(w, *code, kDtmfSpecialCode, c.version);
    WriteFields<DT>(w, x, kDtmf, c.version);
}
// The counterpart of writeDtmf, part for part. A change to the order here alone would put, say,
// the kill code into the stun code without any error.
void readDtmf(PayloadReader& r, DataSet& d, PayloadContext& c) {
    DT& x = d.Header.DTMF;
    ReadList<DTMFCodeData>(r, x.EncInfo, kDtmfCodes, c.version);
    // The loop runs over pointers because a braced list of the records themselves would hold
    // copies, and the values read would be lost with them.
    for (DTMFCodeData* code : {&x.EncStart, &x.EncEnd, &x.Kill, &x.Stun})
        ReadFields<DTMFCodeData>(r, *code, kDtmfSpecialCode, c.version);
    ReadFields<DT>(r, x, kDtmf, c.version);
}

// Section 2 alone has a gate and a function for files without it; the other sections are present
// in each version and leave differences to their field tables. The edition read there stays in the
// context and decides later how section 20 is read.
constexpr PayloadSection kSections[] = {
    {1, "header",
     [](PayloadWriter& w, const DataSet& d, PayloadContext& c) { WriteFields<InfoData>(w, d.Header.Info, kHeader, c.version); },
     [](PayloadReader& r, DataSet& d, PayloadContext& c) { ReadFields<InfoData>(r, d.Header.Info, kHeader, c.version); }},
    {2, "edition byte", writeEdition, readEdition, &gate::kEditionByte, olderEdition},
    {3, "five-tone settings",
     [](PayloadWriter& w, const DataSet& d, PayloadContext& c) { WriteFields<FT>(w, d.Header.FiveTone, kFiveTone, c.version); },
     [](PayloadReader& r, DataSet& d, PayloadContext& c) { ReadFields<FT>(r, d.Header.FiveTone, kFiveTone, c.version); }},
    {4, "five-tone status codes",
     [](PayloadWriter& w, const DataSet& d, PayloadContext& c) {
         WriteList<FTI>(w, entries(d.Header.FiveTone.InfoCode), kStatusCodes, c.version);
     },
     [](PayloadReader& r, DataSet& d, PayloadContext& c) {
         ReadList<FTI>(r, entries(d.Header.FiveTone.InfoCode), kStatusCodes, c.version);
     }},
    {5, "five-tone start and end codes",
     [](PayloadWriter& w, const DataSet& d, PayloadContext& c) {
         // Start and end code share one layout and have no mark, so start comes first here and in
         // the reader below.
         WriteFields<FTC>(w, d.Header.FiveTone.InfoStart, kStartEndCode, c.version);
         WriteFields<FTC>(w, d.Header.FiveTone.InfoEnd, kStartEndCode, c.version);
     },
     [](PayloadReader& r, DataSet& d, PayloadContext& c) {
         ReadFields<FTC>(r, d.Header.FiveTone.InfoStart, kStartEndCode, c.version);
         ReadFields<FTC>(r, d.Header.FiveTone.InfoEnd, kStartEndCode, c.version);
     }},
    {6, "five-tone call codes",
     [](PayloadWriter& w, const DataSet& d, PayloadContext& c) {
         WriteList<FTC>(w, entries(d.Header.FiveTone.Info), kCallCodes<kCleared>, c.version);
     },
     [](PayloadReader& r, DataSet& d, PayloadContext& c) {
         ReadList<FTC>(r, entries(d.Header.FiveTone.Info), kCallCodes<kCleared>, c.version);
     }},
    {7, "DTMF settings", writeDtmf, readDtmf},
    {8, "two-tone settings",
     [](PayloadWriter& w, const DataSet& d, PayloadContext& c) { WriteFields<TT>(w, d.Header.TwoTone, kTwoTone, c.version); },
     [](PayloadReader& r, DataSet& d, PayloadContext& c) { ReadFields<TT>(r, d.Header.TwoTone, kTwoTone, c.version); }},
    {9, "two-tone encode codes",
     [](PayloadWriter& w, const DataSet& d, PayloadContext& c) {
         WriteList<TTC>(w, entries(d.Header.TwoTone.Inf), kTwoToneCodes<kCleared>, c.version);
     },
     [](PayloadReader& r, DataSet& d, PayloadContext& c) {
         ReadList<TTC>(r, entries(d.Header.TwoTone.Inf), kTwoToneCodes<kCleared>, c.version);
     }},
    {10, "general settings",
     [](PayloadWriter& w, const DataSet& d, PayloadContext& c) { WriteFields<OD>(w, d.Header.Option, kGeneral, c.version); },
     [](PayloadReader& r, DataSet& d, PayloadContext& c) { ReadFields<OD>(r, d.Header.Option, kGeneral, c.version); }},
    {11, "alarm settings",
     [](PayloadWriter& w, const DataSet& d, PayloadContext& c) { WriteFields<AD>(w, d.Header.Alert, kAlarm, c.version); },
     [](PayloadReader& r, DataSet& d, PayloadContext& c) { ReadFields<AD>(r, d.Header.Alert, kAlarm, c.version); }},
    {12, "quick calls",
     [](PayloadWriter& w, const DataSet& d, PayloadContext& c) {
         // Quick calls are written one after another without a count, so the size of Q_Call is
         // part of the format; the status texts and one-touch keys after them go through the list
         // functions instead.
         WriteEach<QuickCallData>(w, d.Header.OneKey.Q_Call, kQuickCall, c.version);
     },
     [](PayloadReader& r, DataSet& d, PayloadContext& c) {
         ReadEach<QuickCallData>(r, d.Header.OneKey.Q_Call, kQuickCall, c.version);
     }},
    {13, "status texts",
     [](PayloadWriter& w, const DataSet& d, PayloadContext& c) {
         WriteList<StatusTextData>(w, d.Header.OneKey.S_Content, kStatusTexts<kCleared>, c.version);
     },
     [](PayloadReader& r, DataSet& d, PayloadContext& c) {
         ReadList<StatusTextData>(r, d.Header.OneKey.S_Content, kStatusTexts<kCleared>, c.version);
     }},
    {14, "one-touch keys",
     [](PayloadWriter& w, const DataSet& d, PayloadContext& c) {
         WriteList<OneKeyEntry>(w, d.Header.OneKey.OneKeys, kOneKeys, c.version);
     },
     [](PayloadReader& r, DataSet& d, PayloadContext& c) {
         ReadList<OneKeyEntry>(r, d.Header.OneKey.OneKeys, kOneKeys, c.version);
     }},
};

}  // namespace

// The view refers to a table with static storage and stays valid for the whole run.
std::span<const PayloadSection> SettingsSections() { return kSections; }

}  // namespace vesparin::datafile
