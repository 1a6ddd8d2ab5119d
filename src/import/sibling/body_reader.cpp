// The sections every sibling body shares, in file order; the profile fills in the rest.
#include "import/sibling/body_reader.h"

#include <algorithm>

#include "datafile/damage_detail.h"
#include "datafile/data_place.h"
#include "datafile/layouts/list_layouts.h"
#include "datafile/layouts/settings_layouts.h"
#include "datafile/place_titles.h"

namespace vesparin::import {

using namespace datafile;

namespace body {

void ReadPackedContactBlock(PayloadReader& r, std::span<ContactData> entries, int lengthWidth,
                            std::optional<std::size_t> recordCap) {
    PackedContactDb block(entries.size());
    block.Read(r, lengthWidth, recordCap);
    block.UnpackInto(entries);
}

}  // namespace body

namespace {

using SD = SiblingData;
using body::ReadFieldsOf;

// A counted list: count, then per record its index and fields (and the model's extra
// fields); every entry is reset first. An index outside the list fails.
// The list is named to the user in a refusal that falls inside it; after it, the block
// around it again.
template <class Rec>
void readList(BodyContext& ctx, SectionTitle title, std::span<Rec> entries, const ListSection<Rec>& s,
              std::span<const Field<Rec>> extra = {}, std::span<const Field<Rec>> last = {}) {
    const DataPlace around = CurrentPlace();
    SetPlace(title);
    ClearList(entries, s);
    const int64_t n = detail::decodeNumber(ctx.r, s.count);
    for (int64_t k = 0; k < n; ++k) {
        const int64_t at = detail::decodeNumber(ctx.r, s.index) - s.firstIndex;
        SetPlaceEntry(static_cast<int32_t>(std::clamp<int64_t>(at, -1, INT32_MAX)));
        if (at < 0 || at >= static_cast<int64_t>(entries.size())) throw PayloadError("list index out of range");
        Rec& e = entries[static_cast<std::size_t>(at)];
        if (s.onRead) s.onRead(e, static_cast<int>(at));
        ReadFieldsOf(ctx, e, s.fields);
        ReadFieldsOf(ctx, e, extra);
        ReadFieldsOf(ctx, e, last);
    }
    SetPlaceList(around.title, around.list);
}

using namespace layouts;

// A sibling body's resets leave one 0 and then blanks in a cleared text.
constexpr ClearedText kCleared = ClearedText::NulThenBlanks;

}  // namespace

void body::ReadHeader(BodyContext& ctx) {
    SetPlace(titles::kModelInformation);
    ReadFieldsOf<InfoData>(ctx, ctx.data.Header, kHeader);
}

void body::ReadFiveTone(BodyContext& ctx, std::span<const Field<SD>> ownId) {
    SetPlace(titles::kFiveTone);
    FiveToneData& f = ctx.data.FiveTone;
    ReadFieldsOf<FiveToneData>(ctx, f, kFiveToneBeforeOwnId);
    ReadFieldsOf(ctx, ctx.data, ownId);
    ReadFieldsOf<FiveToneData>(ctx, f, kFiveToneAfterOwnId);
    readList<FiveToneInfoData>(ctx, titles::kFiveTone, f.InfoCode.items, kStatusCodes);
    ReadFieldsOf<FiveToneCodeData>(ctx, f.InfoStart, kStartEndCode);
    ReadFieldsOf<FiveToneCodeData>(ctx, f.InfoEnd, kStartEndCode);
    readList<FiveToneCodeData>(ctx, titles::kFiveTone, f.Info.items, kCallCodes<kCleared>);
}

namespace {

void readDtmf(BodyContext& ctx) {
    SetPlace(titles::kDtmf);
    DTMFData& d = ctx.data.DTMF;
    readList<DTMFCodeData>(ctx, titles::kDtmf, d.EncInfo, kDtmfCodes);
    for (DTMFCodeData* c : {&d.EncStart, &d.EncEnd, &d.Kill, &d.Stun})
        ReadFieldsOf<DTMFCodeData>(ctx, *c, kDtmfSpecialCode);
    ReadFieldsOf<DTMFData>(ctx, d, kDtmf);
}

void readOneKey(BodyContext& ctx, std::span<OneKeyEntry> hotKeys) {
    OneKeyData& k = ctx.data.OneKey;
    for (QuickCallData& q : k.Q_Call) ReadFieldsOf<QuickCallData>(ctx, q, kQuickCall);
    readList<StatusTextData>(ctx, titles::kOneTouchKeys, k.S_Content, kStatusTexts<kCleared>);
    readList<OneKeyEntry>(ctx, titles::kOneTouchKeys, hotKeys, kOneKeys);
}

// Channels: the shared record up to R2ToneDecGroup; the model's tail follows.
constexpr ListSection<CHData> kChannels = ChannelList(kChannelToR2ToneDecGroup);

// Radio-ID names grew from 16 to 26 bytes in V1255 files.
constexpr int kWideRadioIdNamesFrom = 1255;

// Scan lists: the model's fields come between the settings and the members.
constexpr ListSection<ScanData> kScanLists = ScanList<kCleared>(kScanListSettings);

// The number's digit count, then that many bytes. A count of 0 holds no bytes; a count above
// the field keeps the first 14 digits and is cut to 14 with them, so the body stays in step.
constexpr Field<CBData> callBookNumber() {
    Field<CBData> f;
    f.read = [](PayloadReader& r, CBData& e, const Field<CBData>&) {
        const int n = r.File_Get_Byte();
        if (n == 0) {
            e.CallID.setNulEmpty();
        } else {
            e.CallID.assign(r.File_Get_Byte_Data_Str(n, 0));
        }
        e.Num = CallBookDigitCount(n);
    };
    f.setAbsent = [](CBData&, const Field<CBData>&) {};
    return f;
}
constexpr auto kCallBookFields = CallBookFields(callBookNumber());
constexpr ListSection<CBData> kCallBook = CallBookList(kCallBookFields);

// Unpacked contacts: the index is a word (up to 32767).
using K = ContactData;
constexpr ListSection<K> kContacts = UnpackedContactList(kWord);

void readContacts(BodyContext& ctx, std::optional<std::size_t> recordCap) {
    std::span<K> list = ctx.data.Contacts;
    if (ctx.data.Extra.ContactsPacked == 1) {
        SetPlace(titles::List(kListContacts));
        ClearList(list, kContacts);
        body::ReadPackedContactBlock(ctx.r, list, 3, recordCap);
    } else {
        readList<K>(ctx, titles::List(kListContacts), list, kContacts);
    }
}

// The database stays packed in a copy made to keep it so (RxContacts empty); any other copy
// gets it unpacked.
void readRxContacts(BodyContext& ctx, int lengthWidth, bool friendMarks) {
    SD& d = ctx.data;
    const bool keepPacked = d.RxContacts.empty();
    PackedContactDb db(keepPacked ? d.RxPacked.size() : d.RxContacts.size());
    SetPlace(titles::List(kListContactDb));
    db.Read(ctx.r, lengthWidth);
    if (friendMarks) {
        SetPlace(titles::kFriendList);
        const int64_t marks = ctx.r.File_Get_Long(2);
        for (int64_t k = 0; k < marks; ++k) {
            const int64_t at = ctx.r.File_Get_Long(3);
            if (at >= static_cast<int64_t>(db.size())) throw PayloadError("friend mark outside the contact database");
            db.MarkFriend(static_cast<std::size_t>(at));
        }
    }
    SetPlace(titles::List(kListContactDb));
    if (keepPacked) {
        d.RxPacked = std::move(db);
        return;
    }
    std::span<K> list = d.RxContacts;
    ClearList(list, kContacts);
    db.UnpackInto(list);
    for (std::size_t i = 0; i < list.size(); ++i) list[i].MyFriend = db.IsFriend(i) ? 1 : 0;
}

// Auto-repeater offsets: unlike the data file's, an entry is a record, the offset first.
constexpr Field<AutoRepEntry> kAutoRepFields[] = {Dec<&AutoRepEntry::Offset>(5, 3)};
constexpr ListSection<AutoRepEntry> kAutoReps{
    .clear = [](AutoRepEntry& e, int) { e.Offset = 0.0; },
    .fields = kAutoRepFields,
};

}  // namespace

void body::ReadDtmfAndTwoTone(BodyContext& ctx) {
    readDtmf(ctx);
    SetPlace(titles::kTwoTone);
    ReadFieldsOf<TwoToneData>(ctx, ctx.data.TwoTone, kTwoTone);
    readList<TwoToneCodeData>(ctx, titles::kTwoTone, ctx.data.TwoTone.Inf.items, kTwoToneCodes<kCleared>);
}
void body::ReadAlert(BodyContext& ctx) {
    SetPlace(titles::kAlarm);
    ReadFieldsOf<AlertData>(ctx, ctx.data.Alert, kAlarm);
}
void body::ReadOneKey(BodyContext& ctx, std::span<OneKeyEntry> hotKeys) {
    SetPlace(titles::kOneTouchKeys);
    readOneKey(ctx, hotKeys);
}
void body::ReadChannels(BodyContext& ctx, std::span<const Field<CHData>> tail) {
    readList<CHData>(ctx, titles::List(kListChannels), ctx.data.Channels, kChannels, tail);
}
void body::ReadZones(BodyContext& ctx) { readList<ZoneData>(ctx, titles::List(kListZones), ctx.data.Zones, kZones<kCleared>); }
void body::ReadScanLists(BodyContext& ctx, std::span<const Field<ScanData>> beforeMembers) {
    readList<ScanData>(ctx, titles::List(kListScanLists), ctx.data.ScanLists, kScanLists, beforeMembers, kScanListMembers);
}
void body::ReadCallBook(BodyContext& ctx) { readList<CBData>(ctx, titles::List(kListCallBook), ctx.data.CallBook, kCallBook); }
void body::ReadContacts(BodyContext& ctx, std::optional<std::size_t> recordCap) { readContacts(ctx, recordCap); }
void body::ReadRxContacts(BodyContext& ctx, int lengthWidth) { readRxContacts(ctx, lengthWidth, true); }
void body::ReadMessagesToTwoToneDecodes(BodyContext& ctx, std::span<const Field<AutoRepEntry>> autoRepSignalling) {
    SD& d = ctx.data;
    readList<PreSMSData>(ctx, titles::List(kListPreSMS), d.Messages, kMessages);
    readList<FMData>(ctx, titles::List(kListFM), d.FM, kFmChannels);
    readList<GCallData>(ctx, titles::List(kListGroupLists), d.GroupLists, kGroupLists<kCleared>);
    readList<EMGCode1Data>(ctx, titles::List(kListEncryptCodes), d.EncryptCodes, kEncryptCodes);
    readList<AutoRepEntry>(ctx, titles::List(kListAutoRepFreqs), d.AutoRepFreqs, kAutoReps, autoRepSignalling);
    readList<TwoToneDecodeData>(ctx, titles::kTwoTone, d.TwoToneDecodes, kTwoToneDecodes<kCleared>);
}

namespace {

void readBody(BodyContext& ctx, const BodyProfile& p) {
    SD& d = ctx.data;
    body::ReadHeader(ctx);
    d.Extra.ContactsPacked = 1;
    if (p.packingFlagFrom > 0 && ctx.version >= p.packingFlagFrom) d.Extra.ContactsPacked = ctx.r.File_Get_Byte();
    body::ReadFiveTone(ctx, p.fiveToneOwnId);
    ReadFieldsOf(ctx, d, p.fiveToneTail);
    body::ReadDtmfAndTwoTone(ctx);
    SetPlace(titles::kGeneralSettings);
    ReadFieldsOf<OptionData>(ctx, d.Option, kGeneralToAutoRepeater);
    ReadFieldsOf(ctx, d, p.optionAfterAutoRepeater);
    ReadFieldsOf<OptionData>(ctx, d.Option, kGeneralDigiMoniToCallMode);
    ReadFieldsOf(ctx, d, p.optionAfterCallMode);
    body::ReadAlert(ctx);
    body::ReadOneKey(ctx, d.OneKey.OneKeys);
    body::ReadChannels(ctx, p.channelTail);
    readList<PersonData>(ctx, titles::List(kListRadioIds), d.RadioIds, kRadioIds<kWideRadioIdNamesFrom>);
    body::ReadZones(ctx);
    SetPlace(titles::List(kListZones));  // the zones' further bytes
    for (BodyStep step : p.afterZones) step(ctx);
    body::ReadScanLists(ctx, {});
    body::ReadCallBook(ctx);
    body::ReadContacts(ctx);
    readRxContacts(ctx, 3, ctx.version >= p.friendMarksFrom);
    body::ReadMessagesToTwoToneDecodes(ctx, p.autoRepSignalling);
    SetPlace(titles::kGeneralSettings);  // the prompt tones, the GPS text and the later settings
    for (auto& tone : d.ToneTip.Tone)
        for (ToneStep& step : tone) ReadFieldsOf<ToneStep>(ctx, step, kToneStep);
    for (BodyStep step : p.afterPromptTones) step(ctx);
    ReadFieldsOf<GpsExampleTextData>(ctx, d.GpsExampleText, kGpsExampleText);
    for (BodyStep step : p.tail) step(ctx);
}

}  // namespace

bool body::WalkBody(std::span<const uint8_t> bodyBytes, int version, const BandRxLimits& rxLimits, SiblingData& data,
                    const std::function<void(BodyContext&)>& walk) {
    SetPlaceList(0);  // the lists that name themselves say where a fault lies
    try {
        PayloadReader r(bodyBytes);
        BodyContext ctx{r, data, version, rxLimits};
        walk(ctx);
        if (!r.atEnd()) throw BytesAfterTheEnd(r.pos());
        return true;
    } catch (const PayloadError& e) {
        ShowPayloadRefusal(e, bodyBytes.size());
        return false;
    }
}

bool LoadSiblingBody(std::span<const uint8_t> bodyBytes, int version, const BodyProfile& profile,
                     const BandRxLimits& rxLimits, SiblingData& data) {
    return body::WalkBody(bodyBytes, version, rxLimits, data, [&](BodyContext& ctx) { readBody(ctx, profile); });
}

}  // namespace vesparin::import
