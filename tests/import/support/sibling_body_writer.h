#pragma once
// A writer of K240RB, VE-SPR, K410RB and K410RBII data file bodies for the tests, written from the body layout
// field by field (independent of the reader's tables), so a reader that strays from the
// layout fails against it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "import/sibling/sibling_data.h"

namespace vesparin::import::testing {

enum class Sibling { K240RB, VE_SPR, K410RB, K410RBII };

// The bytes of the layout's encodings.
class ByteSink {
public:
    void B(int64_t v) { bytes.push_back(static_cast<uint8_t>(v)); }
    void L(int n, int64_t v) {
        for (int i = 0; i < n; ++i) bytes.push_back(static_cast<uint8_t>(static_cast<uint64_t>(v) >> (8 * i)));
    }
    void I2(int64_t v) { L(2, v); }
    // n bytes a reader must pass over unread (0xA5, so a misread shows).
    void Filler(int n) { bytes.insert(bytes.end(), static_cast<std::size_t>(n), 0xA5); }
    void R(int n, int d, double v);
    // T(m): at most m bytes, a closing 0 byte when shorter.
    void T(int m, std::string_view text);
    // F(n): exactly n bytes, 0 bytes after the text.
    void F(int n, std::string_view text);
    // A packed contact block of the entries in use: 3-byte length, records, one closing byte.
    void PackedContacts(const std::vector<ContactData>& entries);

    std::vector<uint8_t> bytes;
};

// Damage the writer can put into a body, each at one place.
enum class Damage {
    None,
    ChannelIndexPastList,   // the first channel record names entry 4002
    ZoneMembersPastList,    // the first zone claims 251 members
    ScanMembersPastList,    // the first scan list claims 51 members
    GroupMembersPastList,   // the first group list claims 65 members
    FriendMarkPastList,     // a friend mark names a position past the contact database
    WordOverflow,           // a 2-byte field with its high byte 0x80 (the first zone's channel A)
    RoamZoneIndexPastList,  // K410RB: the first roaming zone names entry 64
    PackedLengthPastBody,   // the contact database block claims more bytes than the body holds
};

// The body of a file of that model and an accepted file version holding d. With
// contactsPacked false a K240RB body from V1242 (K410RB from V1253) stores its contacts as a
// counted list. The bytes a K410RB body carries without a use here are written as 0xA5.
std::vector<uint8_t> WriteSiblingBody(Sibling model, int version, const SiblingData& d, bool contactsPacked = true,
                                      Damage damage = Damage::None);
// The container: version text, body length, body, version text.
std::vector<uint8_t> WrapSiblingFile(int version, const std::vector<uint8_t>& body);

// A configuration with distinct values in every section and a few entries in every list.
std::unique_ptr<SiblingData> SampleSiblingData(Sibling model);

}  // namespace vesparin::import::testing
