// The contact database: variable-length records streamed over the banks from 0x5500000, a
// header with the count and the end of the stream, and the sorted ID table.
#include <algorithm>

#include "model/conv/radio_text.h"
#include "platform/notifier.h"
#include "radio/codec/block_marks.h"
#include "radio/codec/codec_guard.h"
#include "radio/codec/codec_state.h"
#include "radio/codec/contacts/contact_codec.h"
#include "radio/codec/contacts/contact_layout.h"
#include "radio/codec/contacts/contact_progress.h"
#include "radio/codec/encodings.h"
#include "radio/codec/image_text.h"

namespace vesparin::contacts {

namespace {

// The six texts of a record in stream order: the field, its byte limit when written and the
// bytes read at most (the limit plus the ending 0x00, two more after the name).
struct DbText {
    FixedText<16> ContactData::*text16;
    FixedText<15> ContactData::*text15;
    FixedText<8> ContactData::*text8;
    uint32_t width;
    uint32_t readMax;
};
const DbText kDbTexts[] = {
    {&ContactData::Name, nullptr, nullptr, 16, 18},    {nullptr, &ContactData::City, nullptr, 15, 16},
    {nullptr, nullptr, &ContactData::CallSign, 8, 9},  {&ContactData::Prov, nullptr, nullptr, 16, 17},
    {&ContactData::Country, nullptr, nullptr, 16, 17}, {&ContactData::Remarks, nullptr, nullptr, 16, 17},
};

std::u16string_view textOf(const ContactData& c, const DbText& t) {
    if (t.text16) return (c.*t.text16).value();
    if (t.text15) return (c.*t.text15).value();
    return (c.*t.text8).value();
}

void assignText(ContactData& c, const DbText& t, std::u16string_view v) {
    if (t.text16) (c.*t.text16).assign(v);
    else if (t.text15) (c.*t.text15).assign(v);
    else (c.*t.text8).assign(v);
}

// Bytes a text takes in a field of width bytes, as SetStrToPagedBuf writes it; plain ASCII,
// the usual case, needs no conversion.
uint32_t storedLength(std::u16string_view v, uint32_t width) {
    if (std::all_of(v.begin(), v.end(), [](char16_t ch) { return ch < 0x80; }))
        return std::min<uint32_t>(width, static_cast<uint32_t>(v.size()));
    return static_cast<uint32_t>(RadioTextFit(RadioTextEncode(v), width));
}

// Bytes of the record stream that one record takes.
uint32_t recordLength(const ContactData& c) {
    uint32_t n = 6;
    for (const DbText& t : kDbTexts) n += storedLength(textOf(c, t), t.width) + 1;
    return n;
}

// The bank space the stream may fill: from its start to the end of the image.
constexpr uint32_t kStreamBanks = (CommImage::kSize - kDbStream) / kBankSize;
constexpr uint64_t kStreamCapacity = uint64_t{kStreamBanks} * kBankUsed;

// The fixed head of a record: call type, the ID as 8 BCD digits, friend mark and alert.
void headBytes(const ContactData& c, uint8_t (&head)[6]) {
    head[0] = codec::checkedByte(c.Call_Type);
    if (c.Code < 0 || c.Code > 99999999) throw CodecValueError("contact ID does not fit 8 digits");
    uint32_t code = static_cast<uint32_t>(c.Code);
    for (int k = 4; k >= 1; --k, code /= 100) head[k] = static_cast<uint8_t>((code / 10 % 10) << 4 | code % 10);
    head[5] = codec::checkedByte(int64_t{c.MyFriend} * 16 + (c.Ring & 0x0F));
}

}  // namespace

uint32_t GetContactAddr(uint32_t address, uint32_t base, uint32_t bankSize, uint32_t bankUsed) {
    const uint32_t d = (address - base) / bankSize;
    const uint32_t r = (address - base) % bankSize;
    if (r >= bankUsed) platform::notify("GetContactAddr Error!", platform::Buttons::Ok, platform::Icon::Critical);
    return d * bankUsed + r;
}

void WriteContactDb(const DataSet& data, const ContactSortTables& tables, CommImage& image) {
    const size_t count = tables.dbKeys.size();
    // Refuse a database that would run past the image before writing any of it.
    uint64_t total = 0;
    for (size_t k = 0; k < count; ++k) total += recordLength(data.ContactDb[k]);
    if (total > kStreamCapacity) throw CodecValueError("the contact database does not fit the radio memory");

    const bool mark = NeedMarkSection(section::Contact);
    ContactWriteProgress* sink = count > kQuietDbCount ? CurrentContactWriteProgress() : nullptr;
    auto phase = [&](auto member, bool done) {
        if (!sink) return;
        (sink->*member)(done);
        sink->YieldToEvents();
    };

    phase(&ContactWriteProgress::ReadDataToWrite, false);
    std::vector<uint32_t> linear(count);
    PercentShown recordPercent(sink, count);
    uint32_t at = kDbStream;
    for (size_t k = 0; k < count; ++k) {
        const ContactData& c = data.ContactDb[k];
        linear[k] = GetContactAddr(at, kDbStream, kBankSize, kBankUsed);
        recordPercent.at(k);
        // 100 units' worth from the record's start; in the last bank no further than the
        // stream may reach, as no bank follows it.
        if (mark) MarkChangedBlocksRemapped(image, at, static_cast<uint32_t>(std::min<uint64_t>(100, kStreamCapacity - linear[k])));
        uint8_t head[6];
        headBytes(c, head);
        for (uint32_t i = 0; i < 6; ++i) image.set(NextContactDataAddr(at, i), head[i]);
        at = NextContactDataAddr(at, 6);
        for (const DbText& t : kDbTexts) {
            const uint32_t n = SetStrToPagedBuf(image, at, textOf(c, t), t.width);
            image.set(NextContactDataAddr(at, n), 0x00);
            at = NextContactDataAddr(at, n + 1);
        }
    }
    phase(&ContactWriteProgress::ReadDataToWrite, true);

    image.setU32(kDbHeader, static_cast<uint32_t>(count));
    image.setU32(kDbHeader + 4, at);
    MarkChangedBlocks(image, kDbHeader, 8);

    phase(&ContactWriteProgress::OrderDataToWrite, false);
    PercentShown sortPercent(sink, count);
    WriteSortedTable(image, tables.dbKeys, linear, DbSortEntryAddr, mark,
                     [&](size_t step) { sortPercent.at(step); });
    phase(&ContactWriteProgress::OrderDataToWrite, true);
}

void ReadContactDb(const CommImage& image, DataSet& data, uint32_t& entry, uint32_t& position) {
    const uint32_t stored = image.getU32(kDbHeader);
    const uint32_t count = std::min<uint32_t>(stored >> 24 == 0 ? stored : 0, kContactDbCount);
    uint32_t at = kDbStream;
    uint32_t k = 0;
    for (; k < count; ++k) {
        entry = k;
        position = at;
        ContactData& c = data.ContactDb[k];
        const uint8_t callType = image.get(at);
        uint8_t bcd[4];
        bool numeric = true;
        for (uint32_t i = 0; i < 4; ++i) {
            bcd[i] = image.get(NextContactDataAddr(at, 1 + i));
            numeric = numeric && (bcd[i] >> 4) <= 9 && (bcd[i] & 0x0F) <= 9;
        }
        if (!numeric) break;  // the database ends at a record without a decimal ID
        const uint8_t mark = image.get(NextContactDataAddr(at, 5));
        int32_t code = 0;
        for (uint8_t b : bcd) code = code * 100 + (b >> 4) * 10 + (b & 0x0F);
        c.Call_Type = callType;
        c.Code = code;
        c.Ring = mark & 0x0F;
        c.MyFriend = mark >> 4;
        at = NextContactDataAddr(at, 6);
        for (const DbText& t : kDbTexts) {
            std::u16string text;
            const uint32_t used = GetStrFromPagedBuf(image, text, at, t.readMax);
            assignText(c, t, text);
            at = NextContactDataAddr(at, used);
        }
        c.Valid = 1;
    }
    for (; k < kContactDbCount; ++k) data.ContactDb[k].Valid = 0;
}

}  // namespace vesparin::contacts
