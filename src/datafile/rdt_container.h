#pragma once
// The .rdt container: version text (5 bytes), payload length N (signed 32-bit LE), the N
// payload bytes, the version text again. The payload opens with model text (8 bytes),
// band code (2 bytes) and radio data version (4 bytes).
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "datafile/file_version.h"
#include "datafile/payload_writer.h"

namespace vesparin::datafile {

inline constexpr std::size_t kContainerOverhead = 14;    // both version texts and N
inline constexpr std::size_t kPayloadHeaderBytes = 14;
// N is a signed 32-bit number, and the file has to be addressed with it too.
inline constexpr std::size_t kMaxPayloadBytes = 0x7FFFFFFF - kContainerOverhead;

// What the header check found.
enum class FileKind {
    Current = 0,     // a file of this model, current container and readable version
    Legacy = 1,      // no version text: the older fixed-record layout
    OtherModel = 2,  // another model, or this model with another radio data version
    Refused = 3,     // message already shown
};

struct FileHead {
    std::string fileVer;      // the five bytes at offset 0
    std::string headModel;    // 8 bytes, as stored
    std::string headVersion;  // 4 bytes, as stored
    int band = 0;
    std::span<const uint8_t> payload;  // the N bytes, checked against the file's size
};

struct HeadCheck {
    FileKind kind = FileKind::Refused;
    FileHead head;
};

// 1 when the text is not "V" followed by digits, else 0.
int IsNotVerString(std::string_view text);
// 0 accepted, 1 not a version text, 3 refused ("IsFileData_Ver_Error!" message shown).
int IsFileData_Ver(std::string_view fileVer);
// 0 this model with "V100"/"V101", 2 this model with another version, 1 another model.
int CheckFileModelVersion(std::string_view model, std::string_view version);
// Recognises the file from its bytes; shows the messages of a refusal (language text 99113
// for a short, truncated or mismatched container).
HeadCheck CheckFileHead(std::span<const uint8_t> file);

// The whole file written to w: version text, N (filled in once the payload is written), the
// payload that appendPayload writes, the version text again; false when appendPayload fails.
bool WriteContainer(PayloadWriter& w, const std::function<bool(PayloadWriter&)>& appendPayload,
                    std::string_view fileVer = kCurrentFileVer);
// The whole file: version text, N, payload, version text.
std::vector<uint8_t> WrapPayload(std::span<const uint8_t> payload, std::string_view fileVer = kCurrentFileVer);
// The same, WriteContainer's file built in one buffer; nothing when appendPayload fails.
std::optional<std::vector<uint8_t>> BuildFile(const std::function<bool(PayloadWriter&)>& appendPayload,
                                              std::string_view fileVer = kCurrentFileVer);

}  // namespace vesparin::datafile
