/*
 * Converts the channel template to and from its fixed file record, loads and saves it, and makes
 * new channels from it. One table of offsets and members drives both encoding and decoding, so a
 * field added there is handled in both directions. Loading ends either with the decoded record or
 * with the built-in template. Saving replaces the record at the start of the file and keeps the
 * bytes that follow it. New channels are copies of the template with their own number and name.
 */
#include "model/maint/defaults/default_channel.h"

#include <cstring>
#include <optional>
#include <string>
#include <variant>

#include "model/dataset.h"
#include "model/maint/names/default_names.h"
#include "platform/atomic_file.h"
#include "platform/code_page.h"
#include "platform/file_read.h"
#include "platform/system_locale.h"

namespace vesparin {
namespace {

using Member = std::variant<int16_t CHData::*, int32_t CHData::*, uint8_t CHData::*, double CHData::*>;

// The member's type sets how many bytes are used at the offset: RX_Fre at 4 takes the 8 bytes of a
// double and so ends where Dup starts, at 12. A wrong offset would overlap a neighbour without any
// error.
struct FileField {
    size_t offset;
    Member member;
};

// Offsets of the file layout. Bytes 14-15 and 110-111 are gaps the record has no member for.
const FileField kFields[] = {
    {0, &CHData::ID},           {2, &CHData::Valid},         {4, &CHData::RX_Fre},         {12, &CHData::Dup},
    {16, &CHData::Offset_Fre},  {24, &CHData::Type},         {26, &CHData::Power},         {28, &CHData::WN},
    {30, &CHData::Invert},      {32, &CHData::OVIE},         {34, &CHData::OacsuSet},      {36, &CHData::TalkAround},
    {38, &CHData::Dec_Type},    {40, &CHData::Dec_CTCSS},    {42, &CHData::Dec_DCS},       {44, &CHData::Enc_Type},
    {46, &CHData::Enc_CTCSS},   {48, &CHData::Enc_DCS},      {50, &CHData::Define_CTCSS},  {52, &CHData::Call_ID},
    {56, &CHData::Own_ID},      {58, &CHData::Ptt_ID},       {60, &CHData::RepLock},       {62, &CHData::SQLCON},
    {64, &CHData::ScanList},    {66, &CHData::GroupID},      {68, &CHData::RPGA},          {70, &CHData::RPGRCODE_2T},
    {72, &CHData::RPGRCODE_5T}, {74, &CHData::DTMFCode},     {76, &CHData::CC},            {78, &CHData::Slot},
    {80, &CHData::TDMA},        {82, &CHData::TRUNK},        {84, &CHData::BS_Mode},       {86, &CHData::EMG_Key},
    {88, &CHData::Alone},       {90, &CHData::Reserved38},   {92, &CHData::EMG_Kind},      {112, &CHData::Call_ID_Raw},
    {116, &CHData::Spare_Link}, {118, &CHData::R2ToneDecGroup}, {120, &CHData::link_measure}, {121, &CHData::simplex},
    {122, &CHData::AprsUpKind}, {123, &CHData::AprsUpDate},  {124, &CHData::DigiAprsUpDate}, {125, &CHData::DigiAprsUpNum},
    {126, &CHData::Offset_Fre_Ex}, {128, &CHData::CurRoamZone}, {129, &CHData::Response},  {130, &CHData::roam_forbid},
    {131, &CHData::set_tdma_item_en}, {132, &CHData::NormalEmgCode}, {133, &CHData::rec_only},
};
// The name takes bytes 94 to 109 and is handled apart from the table, because it needs a code page
// conversion.
constexpr size_t kNameOffset = 94;
constexpr size_t kNameBytes = 16;
// From here to the end of the record there are 220 - 134 = 86 bytes; Reserved57 must not be
// larger, or the copies would run past the record.
constexpr size_t kTailOffset = 134;

// Writes the lowest byte first: an int16_t of 2511 becomes 207, 9. A double goes through its bit
// pattern, so no precision is lost.
template <class T>
void put(uint8_t* out, T value) {
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof value);
    for (size_t b = 0; b < sizeof value; ++b) out[b] = static_cast<uint8_t>(bits >> (8 * b));
}

template <class T>
T get(const uint8_t* in) {
    uint64_t bits = 0;
    // Each byte is widened to 64 bits before the shift; shifting a plain int by 32 or more would
    // be undefined.
    for (size_t b = 0; b < sizeof(T); ++b) bits |= uint64_t{in[b]} << (8 * b);
    T value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

int ansiCodePage() { return platform::CurrentSystemLocale().ansiCodePage; }

}  // namespace

std::array<uint8_t, kDefaultChannelFileSize> EncodeDefaultChannel(const CHData& ch) {
    // Zeroed at the start, so the gaps in the layout are written as 0.
    std::array<uint8_t, kDefaultChannelFileSize> bytes{};
    for (const FileField& f : kFields)
        std::visit([&](auto member) { put(bytes.data() + f.offset, ch.*member); }, f.member);
    // The name field as stored (text, maybe a 0, blanks), one byte a character.
    std::vector<uint8_t> name = platform::EncodeText(ansiCodePage(), ch.Name.raw()).bytes;
    // Pads a short name with blanks and cuts a long one, so exactly 16 bytes are copied and the
    // gap behind the name is not touched.
    name.resize(kNameBytes, ' ');
    std::copy(name.begin(), name.end(), bytes.begin() + kNameOffset);
    std::copy(ch.Reserved57.begin(), ch.Reserved57.end(), bytes.begin() + kTailOffset);
    return bytes;
}

bool DecodeDefaultChannel(std::span<const uint8_t> bytes, CHData& ch) {
    // Checked before anything is written, so a refused record leaves ch unchanged. Longer input is
    // accepted and its extra bytes are ignored.
    if (bytes.size() < kDefaultChannelFileSize) return false;
    for (const FileField& f : kFields)
        std::visit(
            [&](auto member) {
                using T = std::remove_reference_t<decltype(ch.*member)>;
                // T comes from the member itself, so the number of bytes read matches what the
                // encoder wrote for it.
                ch.*member = get<T>(bytes.data() + f.offset);
            },
            f.member);
    ch.Name.assign(platform::DecodeText(ansiCodePage(), bytes.subspan(kNameOffset, kNameBytes)).text);
    std::copy_n(bytes.begin() + kTailOffset, ch.Reserved57.size(), ch.Reserved57.begin());
    return true;
}

// Leaves the ID, Valid, the frequencies and the name alone, as well as fields such as Call_ID_Raw
// and roam_forbid, so the caller must have set those.
void InitDefaultChannelFields(CHData& ch) {
    ch.Type = 1;
    ch.Power = 2;
    ch.WN = ch.Invert = ch.OVIE = ch.OacsuSet = ch.TalkAround = ch.Dec_Type = ch.Dec_CTCSS = 0;
    ch.Dec_DCS = 17;
    ch.Enc_Type = ch.Enc_CTCSS = 0;
    ch.Enc_DCS = 17;
    ch.Define_CTCSS = 2511;
    ch.Call_ID = 0;
    ch.Own_ID = ch.Ptt_ID = ch.RepLock = ch.SQLCON = 0;
    ch.ScanList = 255;
    ch.GroupID = ch.RPGA = ch.RPGRCODE_2T = ch.RPGRCODE_5T = ch.DTMFCode = 0;
    ch.CC = 1;
    ch.Slot = ch.TDMA = ch.TRUNK = ch.BS_Mode = ch.EMG_Key = ch.Alone = ch.EMG_Kind = 0;
    ch.link_measure = ch.simplex = ch.AprsUpKind = ch.AprsUpDate = ch.DigiAprsUpDate = ch.DigiAprsUpNum = 0;
    ch.Offset_Fre_Ex = 0;
    ch.CurRoamZone = ch.Response = 0;
}

void BuildDefaultChannel(CHData& ch, const BandRxLimits& limits) {
    // The ID is not set here and stays as the caller has it.
    ch.RX_Fre = limits.mid(0);
    ch.Dup = 0;
    ch.Offset_Fre = 0.0;
    ch.Name.assign(u"Channel 1");
    InitDefaultChannelFields(ch);
    ch.Valid = 1;
}

void LoadDefaultChannel(CHData& ch, const std::filesystem::path& file, const BandRxLimits& limits) {
    // With an error code the file test does not throw; a failed test counts as no file.
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) {
        const std::optional<std::string> content = platform::ReadWholeFile(file);
        if (content) {
            const auto* data = reinterpret_cast<const uint8_t*>(content->data());
            // Starts from ch, so whatever the file layout does not cover keeps its value after the
            // assignment below.
            CHData read = ch;
            if (DecodeDefaultChannel({data, content->size()}, read)) {
                ch = read;
                return;
            }
        }
    }
    // Reached when the file is missing, cannot be read or is too short.
    BuildDefaultChannel(ch, limits);
}

bool SaveDefaultChannel(const CHData& ch, const std::filesystem::path& file) {
    const auto record = EncodeDefaultChannel(ch);
    std::string bytes(record.begin(), record.end());
    // The record goes over the file's first bytes: what an older, longer file holds after
    // them stays.
    // A file there but unreadable is not replaced: what follows the record would be lost.
    platform::FileReadFailure why{};
    const std::optional<std::string> old = platform::ReadWholeFile(file, &why);
    // A file that does not exist passes this test and is created below.
    if (platform::ThereButNotRead(why)) return false;
    // If the old file has 300 bytes, the 80 from offset 220 on are added, so it keeps its length
    // of 300.
    if (old && old->size() > bytes.size()) bytes.append(*old, record.size());
    return platform::WriteFileAtomically(file, bytes);
}

void GetDefaultChannelRecord(const DataSet& data, const CHData& templ, CHData& destination, int32_t channelNumber) {
    destination = templ;
    destination.ID = static_cast<int16_t>(channelNumber);
    destination.Valid = 0;
    // The name check takes the 0-based index, so channel 1 is passed as 0. The base name comes
    // from the template, whatever name the destination held.
    const std::u16string name = MakeUniqueName(data, kListChannels, channelNumber - 1, templ.Name.value(), 16);
    destination.Name.assignWithNul(name);
}

}  // namespace vesparin
