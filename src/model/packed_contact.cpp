#include "model/packed_contact.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <tuple>
#include <utility>

#include "model/dataset.h"
#include "platform/notifier.h"
#include "platform/show_progress.h"

namespace vesparin {

namespace {

constexpr int kHeadBytes = 6;
constexpr int kCharBits = 7;

void reportPackError() { platform::notify("SetContacts_Compression_Error", platform::Buttons::Ok, platform::Icon::Warning); }
void reportReadError() { platform::notify("Open file RX_Contact Error!", platform::Buttons::Ok, platform::Icon::Warning); }

uint8_t sevenBit(char16_t c) { return c < 127 ? static_cast<uint8_t>(c) : uint8_t{'?'}; }

void advance(int32_t& pos, int& bit) {
    pos += (bit + kCharBits) / 8;
    bit = (bit + kCharBits) % 8;
}

// The six texts of a contact in stream order.
template <class Contact>
auto textFields(Contact& c) {
    return std::tie(c.Name, c.City, c.CallSign, c.Prov, c.Country, c.Remarks);
}

template <class F>
bool forEachText(ContactData& c, F&& f) {
    return std::apply([&](auto&... field) { return (f(field) && ...); }, textFields(c));
}
template <class F>
bool forEachText(const ContactData& c, F&& f) {
    return std::apply([&](const auto&... field) { return (f(field) && ...); }, textFields(c));
}

// One record into out (zeroed by the caller); its length, or 0 when a field does not fit.
int packRecord(const ContactData& c, std::span<uint8_t> out) {
    if (c.Call_Type < 0 || c.Call_Type > 3 || c.Ring < 0 || c.Ring > 3) return 0;
    const auto code = static_cast<uint32_t>(c.Code) & 0xFFFFFF;
    const auto number = static_cast<uint32_t>(c.ID) & 0xFFFFF;
    out[0] = static_cast<uint8_t>(code);
    out[1] = static_cast<uint8_t>(code >> 8);
    out[2] = static_cast<uint8_t>(code >> 16);
    out[3] = static_cast<uint8_t>(number);
    out[4] = static_cast<uint8_t>(number >> 8);
    out[5] = static_cast<uint8_t>((number >> 16) | (c.Call_Type << 4) | (c.Ring << 6));
    int32_t pos = kHeadBytes;
    int bit = 0;
    const bool ok = forEachText(c, [&](const auto& field) { return PackText7Bit(out, pos, bit, field.value()); });
    if (!ok) return 0;
    return pos + (bit > 0 ? 1 : 0);
}

}  // namespace

std::span<const uint8_t> PackedContactBuffer::block() const {
    const size_t n = Length > 0 ? std::min(static_cast<size_t>(Length), Bytes.size()) : 0;
    return {Bytes.data(), n};
}

PackedContactBuffer& packedContacts() {
    static PackedContactBuffer buffer;
    return buffer;
}

int32_t Get_2Deep(int n) {
    if (n < 0 || n > 7) {
        platform::notify("Get_2Deep Error", platform::Buttons::Ok, platform::Icon::Warning);
        return 1;
    }
    return int32_t{1} << n;
}

bool PackText7Bit(std::span<uint8_t> out, int32_t& pos, int& bit, std::u16string_view text) {
    if (pos < 0 || bit < 0 || bit > 7) return false;
    // Positions only grow, so the text fits when its closing 0 character does: a character
    // at bit b fills the byte's high 8 - b bits, and from b = 2 on its top b - 1 bits run
    // into the next byte.
    const int64_t lastBit = bit + int64_t{kCharBits} * static_cast<int64_t>(text.size());
    const int64_t lastPos = pos + lastBit / 8;
    const int64_t lastBytes = lastBit % 8 <= 1 ? 1 : 2;
    if (lastPos + lastBytes > static_cast<int64_t>(out.size())) return false;
    auto p = static_cast<size_t>(pos);
    unsigned bits = static_cast<unsigned>(bit);  // bits waiting in pending
    unsigned pending = out[p] & ((1u << bits) - 1);
    const auto put = [&](unsigned c) {
        pending |= c << bits;
        bits += kCharBits;
        if (bits >= 8) {
            out[p++] = static_cast<uint8_t>(pending);
            pending >>= 8;
            bits -= 8;
        }
    };
    for (char16_t c : text) put(sevenBit(c));
    put(0);
    if (bits > 0) out[p] = static_cast<uint8_t>(pending);
    pos = static_cast<int32_t>(p);
    bit = static_cast<int>(bits);
    return true;
}

namespace {

// Hands each character of the text at (pos, bit) to take, up to its 0 character, and leaves
// pos and bit after that; false (pos and bit unchanged) when the text runs past the block.
template <class Take>
bool unpackChars(std::span<const uint8_t> block, int32_t& pos, int& bit, Take&& take) {
    int32_t p = pos;
    int b = bit;
    if (p < 0 || b < 0 || b > 7) return false;
    const size_t size = block.size();
    for (;;) {
        if (static_cast<size_t>(p) >= size) return false;
        unsigned c;
        if (b <= 1) {
            c = (block[p] >> b) & 127u;
        } else {
            if (static_cast<size_t>(p) + 1 >= size) return false;
            c = ((block[p] | (block[p + 1] << 8)) >> b) & 127u;
        }
        advance(p, b);
        if (c == 0) break;
        take(static_cast<char16_t>(c));
    }
    pos = p;
    bit = b;
    return true;
}

// The text straight into its field, stored as assignWithNul stores it.
template <size_t N>
bool unpackField(std::span<const uint8_t> block, int32_t& pos, int& bit, FixedText<N>& field) {
    size_t length = 0;
    if (!unpackChars(block, pos, bit, [&](char16_t c) {
            if (length < N) field.chars[length] = c;
            ++length;
        }))
        return false;
    if (length < N) {
        field.chars[length] = u'\0';
        std::fill(field.chars.begin() + static_cast<std::ptrdiff_t>(length) + 1, field.chars.end(), u' ');
    }
    return true;
}

}  // namespace

std::optional<std::u16string> UnpackText7Bit(std::span<const uint8_t> block, int32_t& pos, int& bit) {
    std::u16string text;
    if (!unpackChars(block, pos, bit, [&](char16_t c) { text.push_back(c); })) return std::nullopt;
    text.push_back(u'\0');
    return text;
}

namespace {
// One record packed into record (zeroed); its length, or 0 ("SetContacts_Compression_Error"
// reported) when it does not fit its fields or would end past the buffer's last position.
int packChecked(const ContactData& contact, int32_t pos, std::span<uint8_t, kPackedContactMaxRecord + 1> record) {
    const int length = packRecord(contact, record);
    if (length == 0 || pos < 0 || static_cast<int64_t>(pos) + length > kPackedContactBufferSize) {
        reportPackError();
        return 0;
    }
    return length;
}
}  // namespace

bool SetContacts_Compression(PackedContactBuffer& buffer, int32_t& pos, const ContactData& contact) {
    std::array<uint8_t, kPackedContactMaxRecord + 1> record{};
    const int length = packChecked(contact, pos, record);
    if (length == 0) return false;
    const size_t end = static_cast<size_t>(pos) + static_cast<size_t>(length);
    if (buffer.Bytes.size() < end) buffer.Bytes.resize(end);
    std::copy_n(record.begin(), length, buffer.Bytes.begin() + pos);
    pos += length;
    return true;
}

bool AppendCompressedContacts(std::span<const ContactData> list, std::vector<uint8_t>& out) {
    const size_t start = out.size();
    // Room for the longest block up front: what is not used is never touched.
    out.reserve(start + list.size() * kPackedContactMaxRecord + 1);
    int32_t pos = 0;
    for (const ContactData& c : list) {
        if (c.Valid <= 0) continue;
        std::array<uint8_t, kPackedContactMaxRecord + 1> record{};
        const int length = packChecked(c, pos, record);
        if (length == 0) {
            out.resize(start);
            return false;
        }
        out.insert(out.end(), record.begin(), record.begin() + length);
        pos += length;
    }
    out.push_back(0);  // the closing 0 byte
    return true;
}

bool UnpackContact(std::span<const uint8_t> block, int32_t& pos, ContactData& out) {
    if (pos < 0 || static_cast<size_t>(pos) + kHeadBytes > block.size()) return false;
    const uint8_t* h = block.data() + pos;
    out = ContactData{};
    out.Code = h[0] | (h[1] << 8) | (h[2] << 16);
    out.ID = h[3] | (h[4] << 8) | ((h[5] & 0x0F) << 16);
    out.Call_Type = static_cast<int16_t>((h[5] >> 4) & 3);
    out.Ring = static_cast<int16_t>(h[5] >> 6);
    out.Valid = 1;
    int32_t p = pos + kHeadBytes;
    int bit = 0;
    if (!forEachText(out, [&](auto& field) { return unpackField(block, p, bit, field); })) return false;
    pos = p + (bit > 0 ? 1 : 0);
    return true;
}

static_assert(std::tuple_size_v<decltype(textFields(std::declval<ContactData&>()))> == 6);

namespace {
// unpackChars for the readers of whole databases: while eight bytes remain, the next eight
// characters come from one 64-bit load (a text that far from the block's end cannot run past
// it); the rest of the text goes through unpackChars.
template <class Take>
bool unpackCharsWordwise(std::span<const uint8_t> block, int32_t& pos, int& bit, Take&& take) {
    if constexpr (std::endian::native != std::endian::little) return unpackChars(block, pos, bit, take);
    if (pos < 0 || bit < 0 || bit > 7) return false;
    int32_t p = pos;
    const int b = bit;  // eight characters are 56 bits: the bit offset stays, the byte moves by 7
    while (static_cast<size_t>(p) + 8 <= block.size()) {
        uint64_t word;
        std::memcpy(&word, block.data() + p, sizeof word);
        word >>= b;
        for (int k = 0; k < 8; ++k, word >>= kCharBits) {
            const auto c = static_cast<unsigned>(word & 127u);
            if (c == 0) {
                const int bits = b + kCharBits * (k + 1);
                pos = p + bits / 8;
                bit = bits % 8;
                return true;
            }
            take(static_cast<char16_t>(c));
        }
        p += kCharBits;
    }
    int rest = b;
    if (!unpackChars(block, p, rest, take)) return false;
    pos = p;
    bit = rest;
    return true;
}
}  // namespace

bool UnpackContactChars(std::span<const uint8_t> block, int32_t& pos, PackedContactHead& head,
                        std::span<const std::span<char>, 6> chars, std::span<std::size_t, 6> lengths) {
    if (pos < 0 || static_cast<size_t>(pos) + kHeadBytes > block.size()) return false;
    const uint8_t* h = block.data() + pos;
    int32_t p = pos + kHeadBytes;
    int bit = 0;
    for (size_t text = 0; text < chars.size(); ++text) {
        const std::span<char> out = chars[text];
        size_t length = 0;
        if (!unpackCharsWordwise(block, p, bit, [&](char16_t c) {
                if (length < out.size()) out[length] = static_cast<char>(c);
                ++length;
            }))
            return false;
        lengths[text] = length;
    }
    head.Code = h[0] | (h[1] << 8) | (h[2] << 16);
    head.ID = h[3] | (h[4] << 8) | ((h[5] & 0x0F) << 16);
    head.Call_Type = static_cast<int16_t>((h[5] >> 4) & 3);
    head.Ring = static_cast<int16_t>(h[5] >> 6);
    pos = p + (bit > 0 ? 1 : 0);
    return true;
}

bool SkipPackedContact(std::span<const uint8_t> block, int32_t& pos, int32_t& number) {
    PackedContactHead head{};
    const std::span<char> none[6];
    std::size_t lengths[6];
    if (!UnpackContactChars(block, pos, head, none, lengths)) return false;
    number = head.ID;
    return true;
}

std::optional<ContactData> GetContacts_Compression(std::span<const uint8_t> block, int32_t& pos) {
    std::optional<ContactData> c(std::in_place);
    if (!UnpackContact(block, pos, *c)) return std::nullopt;
    return c;
}

namespace {

bool writeBlock(std::span<const ContactData> list, PackedContactBuffer& buffer) {
    PackedContactBuffer built;
    if (!AppendCompressedContacts(list, built.Bytes)) {
        buffer.Bytes.clear();
        buffer.Length = 0;
        return false;
    }
    built.Length = static_cast<int32_t>(built.Bytes.size());
    buffer = std::move(built);
    return true;
}

template <class List>
bool readBlock(List& list, const PackedContactBuffer& buffer, int32_t count) {
    if (count <= 0) {
        if (count == 0) return true;
        reportReadError();
        return false;
    }
    const bool countFits = static_cast<size_t>(count) <= list.size();
    const size_t wanted = std::min(static_cast<size_t>(count), list.size());
    const std::span<const uint8_t> block = buffer.block();
    int32_t pos = 0;
    size_t read = 0;
    ContactData c;
    while (read < wanted) {
        const bool unpacked = UnpackContact(block, pos, c);
        platform::Next_Show_Progress_Item();
        // A record that reaches the block's last byte has eaten the closing byte: damaged.
        if (!unpacked || static_cast<size_t>(pos) >= block.size()) break;
        list[read++] = c;
    }
    for (size_t i = read; i < wanted; ++i) list[i].Valid = 0;
    if (read < wanted || !countFits) {
        reportReadError();
        return false;
    }
    return true;
}

}  // namespace

bool WriteCompressedContacts(const DataSet& data, PackedContactBuffer& buffer) { return writeBlock(data.Contacts, buffer); }
bool WriteCompressedContactDb(const DataSet& data, PackedContactBuffer& buffer) { return writeBlock(data.ContactDb, buffer); }
bool ReadCompressedContacts(DataSet& data, const PackedContactBuffer& buffer, int32_t count) {
    return readBlock(data.Contacts, buffer, count);
}
bool ReadCompressedContactDb(DataSet& data, const PackedContactBuffer& buffer, int32_t count) {
    return readBlock(data.ContactDb, buffer, count);
}

bool WriteCompressedContacts() { return WriteCompressedContacts(fileImage(), packedContacts()); }
bool WriteCompressedContactDb() { return WriteCompressedContactDb(fileImage(), packedContacts()); }
bool ReadCompressedContacts(int32_t count) { return ReadCompressedContacts(fileImage(), packedContacts(), count); }
bool ReadCompressedContactDb(int32_t count) { return ReadCompressedContactDb(fileImage(), packedContacts(), count); }

}  // namespace vesparin
