/*
 * Recognises a file by its framing and builds that framing around a payload. CheckFileHead settles
 * the lengths before it reads what depends on them, then compares the two version texts, the model
 * and lastly the readable version range. WriteContainer does the writing for both in-memory
 * builders, which differ only in where the payload comes from.
 */
#include "datafile/rdt_container.h"

#include <algorithm>
#include <charconv>

#include "datafile/damage_detail.h"
#include "datafile/file_refusal.h"
#include "platform/lang_text.h"
#include "platform/notifier.h"

namespace vesparin::datafile {

namespace {

constexpr std::size_t kVersionTextBytes = 5;
constexpr int kTextTrailerDiffers = 70312;
constexpr int kTextEmptyFile = 70313;
constexpr int kTextImpossibleLength = 70314;

std::string bytesText(std::span<const uint8_t> b) { return std::string(b.begin(), b.end()); }

// Header texts are compared as the data model trims texts: cut at the first NUL, blanks off.
std::string trimmed(std::string_view s) {
    s = s.substr(0, std::min(s.find('\0'), s.size()));
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return std::string(s);
}

// Latin-1 bytes as UTF-8, so that a version text of any bytes can be shown.
std::string shown(std::string_view s) {
    std::string out;
    for (unsigned char c : s) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else {
            // Two-byte UTF-8 form: 0xE9 becomes 0xC3 0xA9.
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

// The caller makes sure that four bytes are present at `at`. A top byte of 0x80 or more gives a
// negative number, which CheckFileHead refuses as an impossible length.
int32_t readInt32(std::span<const uint8_t> b, std::size_t at) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(b[at + i]) << (8 * i);
    return static_cast<int32_t>(v);
}

HeadCheck refused(std::string_view detail) {
    ShowFileRefusal(FileRefusal::CutShort, detail);
    // A default HeadCheck has kind Refused and an empty head, so whatever was read before the
    // refusal is dropped.
    return {};
}
HeadCheck tooShort(std::size_t fileBytes, std::size_t neededBytes) {
    if (fileBytes == 0) return refused(GetLangText(kTextEmptyFile, "OTHER"));
    return refused(LengthDetail(fileBytes, neededBytes));
}

}  // namespace

int IsNotVerString(std::string_view text) {
    if (text.size() < 2 || text[0] != 'V') return 1;
    bool digits = std::all_of(text.begin() + 1, text.end(), [](char c) { return c >= '0' && c <= '9'; });
    return digits ? 0 : 1;
}

int IsFileData_Ver(std::string_view fileVer) {
    if (IsNotVerString(fileVer) == 1) return 1;
    int number = 0;
    auto [end, ec] = std::from_chars(fileVer.data() + 1, fileVer.data() + fileVer.size(), number);
    // A number too large for int sets ec and so ends in the same refusal as one outside the range.
    if (ec == std::errc() && end == fileVer.data() + fileVer.size() && number >= kOldestReadableFileVersion &&
        number <= kCurrentFileVersion)
        return 0;
    platform::notify("IsFileData_Ver_Error!\r\nSoft FileVersion:" + std::string(kCurrentFileVer) +
                     "\r\nOpen FileVersion:" + shown(fileVer));
    return 3;
}

int CheckFileModelVersion(std::string_view model, std::string_view version) {
    if (trimmed(model) != "VESPARIN") return 1;
    std::string v = trimmed(version);
    return (v == "V100" || v == "V101") ? 0 : 2;
}

HeadCheck CheckFileHead(std::span<const uint8_t> file) {
    HeadCheck out;
    if (file.size() < kVersionTextBytes) return tooShort(file.size(), kVersionTextBytes);
    out.head.fileVer = bytesText(file.first(5));
    if (IsNotVerString(out.head.fileVer) == 1) {
        out.kind = FileKind::Legacy;
        return out;
    }
    // These 23 bytes cover the first version text, N and the payload header. A file of 23 to 27
    // bytes passes here but fails the test of N below, which needs at least 28.
    if (file.size() < 9 + kPayloadHeaderBytes) return tooShort(file.size(), kContainerOverhead + kPayloadHeaderBytes);
    const int32_t n = readInt32(file, 5);
    // N has to hold the payload header and leave room for the trailer inside the file.
    if (n < static_cast<int32_t>(kPayloadHeaderBytes))
        return refused(GetLangText(kTextImpossibleLength, "OTHER") + " " + std::to_string(n));
    // The size is at least 23 and N at least 14 here, so neither the subtraction nor the cast can
    // wrap. A 100-byte file allows N up to 86, which puts the second version text at 95..99.
    if (static_cast<std::size_t>(n) > file.size() - kContainerOverhead)
        return tooShort(file.size(), static_cast<std::size_t>(n) + kContainerOverhead);
    const auto len = static_cast<std::size_t>(n);
    if (bytesText(file.subspan(9 + len, 5)) != out.head.fileVer)
        return refused(GetLangText(kTextTrailerDiffers, "OTHER"));

    // A view into the caller's bytes, which must outlive the returned head.
    out.head.payload = file.subspan(9, len);
    out.head.headModel = bytesText(file.subspan(9, 8));
    // File offsets: the payload starts at 9, so the model is at 9..16, the band at 17..18 and the
    // data version at 19..22.
    out.head.band = file[17] | (file[18] << 8);
    out.head.headVersion = bytesText(file.subspan(19, 4));
    // Tested before the file version, so that another model's file is reported by its kind without
    // the version message.
    if (CheckFileModelVersion(out.head.headModel, out.head.headVersion) > 0) {
        out.kind = FileKind::OtherModel;
        return out;
    }
    out.kind = IsFileData_Ver(out.head.fileVer) == 0 ? FileKind::Current : FileKind::Refused;
    return out;
}

std::vector<uint8_t> WrapPayload(std::span<const uint8_t> payload, std::string_view fileVer) {
    // Dereferenced unchecked because this callback returns true, the one result on which BuildFile
    // has a value.
    return *BuildFile(
        [&](PayloadWriter& into) {
            into.File_Set_Bytes(payload);
            return true;
        },
        fileVer);
}

bool WriteContainer(PayloadWriter& w, const std::function<bool(PayloadWriter&)>& appendPayload,
                    std::string_view fileVer) {
    const auto text = [&] { w.File_Set_Bytes({reinterpret_cast<const uint8_t*>(fileVer.data()), fileVer.size()}); };
    text();
    const std::size_t lengthAt = w.size();
    w.File_Set_Long(0, 4);
    // On failure w keeps the version text, the zero length and whatever the payload wrote; the
    // caller has to discard it.
    if (!appendPayload(w)) return false;
    // Has to come before the second version text, which N does not count. In an empty writer
    // lengthAt is 5, so after 100 payload bytes the size is 109 and N is 109 - 5 - 4 = 100.
    w.File_Set_Long_At(lengthAt, static_cast<int64_t>(w.size() - lengthAt - 4), 4);
    text();
    return true;
}

std::optional<std::vector<uint8_t>> BuildFile(const std::function<bool(PayloadWriter&)>& appendPayload,
                                              std::string_view fileVer) {
    PayloadWriter w;
    if (!WriteContainer(w, appendPayload, fileVer)) return std::nullopt;
    return w.take();
}

}  // namespace vesparin::datafile
