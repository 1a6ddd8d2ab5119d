#pragma once
// The packed contact form of data files. One record: bytes 0..2 Code (24 bits, little-endian),
// bytes 3..4 and the low 4 bits of byte 5 the entry number (20 bits), bits 4-5 of byte 5
// Call_Type, bits 6-7 Ring, then Name, City, CallSign, Prov, Country and Remarks as one stream
// of 7-bit characters (least significant bit first), each text ended by a 0 character, padded
// to the next whole byte: at most 88 bytes. A block is the records of every entry in use, in
// index order, followed by one 0 byte.
//
// Readers check every position against the block they are given and fail cleanly on damaged
// data; the packers fail the whole block rather than leave a corrupt one behind.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/list_records.h"

namespace vesparin {

class DataSet;

inline constexpr int32_t kPackedContactBufferSize = 44500001;  // positions 0..44500000
inline constexpr int kPackedContactMaxRecord = 88;

// PackedContactBuffer and PackedContactLength: one buffer for both lists.
struct PackedContactBuffer {
    std::vector<uint8_t> Bytes;  // grows as needed, never beyond kPackedContactBufferSize
    int32_t Length = 0;          // block length, the closing 0 byte included

    std::span<const uint8_t> block() const;  // the first Length bytes (as far as they exist)
};
PackedContactBuffer& packedContacts();

// 2^n for n = 0..7; any other n reports "Get_2Deep Error" and gives 1.
int32_t Get_2Deep(int n);

// Appends text and its 0 character at (pos, bit): the bits below bit of the first byte stay,
// every byte after it that the text reaches is written whole. Characters above 126 become "?".
// False, with pos and bit unchanged, when the stream would leave `out`.
bool PackText7Bit(std::span<uint8_t> out, int32_t& pos, int& bit, std::u16string_view text);
// Reads characters up to and including the 0 character (the result ends with it).
// Nothing (pos and bit unchanged) when the text runs past the block or pos/bit are outside it.
std::optional<std::u16string> UnpackText7Bit(std::span<const uint8_t> block, int32_t& pos, int& bit);

// Writes one record at pos and advances pos past it; false ("SetContacts_Compression_Error"
// reported) when Call_Type or Ring do not fit their two bits or the buffer is full.
bool SetContacts_Compression(PackedContactBuffer& buffer, int32_t& pos, const ContactData& contact);
// One record unpacked from pos (Valid 1, MyFriend 0); pos advances past it. Nothing, pos
// unchanged, when the record does not lie wholly inside the block.
std::optional<ContactData> GetContacts_Compression(std::span<const uint8_t> block, int32_t& pos);
// The same into out, for readers that place many records: false, pos unchanged and out partly
// written, when the record does not lie wholly inside the block.
bool UnpackContact(std::span<const uint8_t> block, int32_t& pos, ContactData& out);
// The record's entry number, pos advanced past it as UnpackContact advances it, without
// unpacking its texts (a reader checking a block before placing it); false the same way.
bool SkipContact(std::span<const uint8_t> block, int32_t& pos, int32_t& number);
// The entry number of the record at pos, read from its head alone (0 when the head does not lie
// inside the block): where a reader that has stepped over the block already unpacks it to.
int32_t PackedContactNumber(std::span<const uint8_t> block, int32_t pos);
// A record's numbers, as UnpackContact stores them.
struct PackedContactHead {
    int32_t Code;
    int32_t ID;
    int16_t Call_Type;
    int16_t Ring;
};
// The record at pos as UnpackContact reads it, its six texts (Name, City, CallSign, Prov,
// Country, Remarks) left as their 7-bit characters, for readers that pass them on as bytes:
// text i's first chars[i].size() characters go to chars[i], and lengths[i] counts them all.
// False, pos unchanged, exactly where UnpackContact fails.
bool UnpackContactChars(std::span<const uint8_t> block, int32_t& pos, PackedContactHead& head,
                        std::span<const std::span<char>, 6> chars, std::span<std::size_t, 6> lengths);

// A contact database entry whose friend mark a data file stores: marked, in use, private.
// The mark is tested first: it is rarely set, and it lies in another cache line than Valid and
// Call_Type, so a scan of the 500000 entries mostly reads one line of each.
inline bool CarriesFriendMark(const ContactData& e) { return e.MyFriend != 0 && e.Valid > 0 && e.Call_Type == 0; }

// Packs the records of every entry in use of a list, a stretch of bytes at a time, for a
// writer that hands each stretch on before the next is packed. The closing 0 byte is the
// writer's.
class ContactBlockPacker {
public:
    // Room a stretch needs at its end for one more record (the longest, and the 8-byte store
    // the packing may run past it).
    static constexpr std::size_t kRecordRoom = kPackedContactMaxRecord + 8;

    explicit ContactBlockPacker(std::span<const ContactData> list) : list_(list) {}
    // Also notes the index of each entry packed that CarriesFriendMark, in index order.
    void noteFriendMarks(std::vector<uint32_t>& into) { friendMarks_ = &into; }
    // Also notes the index of each entry packed with a character written as "?", in index order
    // (TextsLosingCharacters says which of its texts).
    void noteLostTexts(std::vector<uint32_t>& into) { lostTexts_ = &into; }
    bool done() const { return next_ == list_.size(); }
    // The next records packed from out's start on, while kRecordRoom bytes of out remain; the
    // bytes they take, or nothing when a record cannot be packed ("SetContacts_Compression_Error"
    // reported).
    std::optional<std::size_t> packInto(std::span<uint8_t> out);

private:
    std::span<const ContactData> list_;
    std::size_t next_ = 0;      // the first entry not yet packed
    std::size_t packed_ = 0;    // the block's bytes so far
    std::vector<uint32_t>* friendMarks_ = nullptr;
    std::vector<uint32_t>* lostTexts_ = nullptr;
};

// The texts of a contact that the packed form stores with a character changed to "?" (one
// above 126): bit i for text i in stream order (Name, City, CallSign, Prov, Country, Remarks).
unsigned TextsLosingCharacters(const ContactData& contact);

// The block of every entry in use of list (records, then the closing 0 byte) appended to out;
// false, out as it was, when a record cannot be packed ("SetContacts_Compression_Error").
// With lostTexts, the entries noted as ContactBlockPacker::noteLostTexts notes them.
bool AppendCompressedContacts(std::span<const ContactData> list, std::vector<uint8_t>& out,
                              std::vector<uint32_t>* lostTexts = nullptr);
// Pack every entry in use of the contact list / contact database into buffer (from 0) and set
// its Length (1 when none is in use). On failure the buffer is left empty (Length 0).
bool WriteCompressedContacts(const DataSet& data, PackedContactBuffer& buffer);
bool WriteCompressedContactDb(const DataSet& data, PackedContactBuffer& buffer);
// Unpack count records of buffer's block into entries 0 .. count - 1, advancing the progress
// item per record. A block that ends early, a damaged record or a count outside the list
// reports "Open file RX_Contact Error!", leaves the entries not read not in use and gives false.
bool ReadCompressedContacts(DataSet& data, const PackedContactBuffer& buffer, int32_t count);
bool ReadCompressedContactDb(DataSet& data, const PackedContactBuffer& buffer, int32_t count);

// Program-wide forms over fileImage() and packedContacts().
bool WriteCompressedContacts();
bool WriteCompressedContactDb();
bool ReadCompressedContacts(int32_t count);
bool ReadCompressedContactDb(int32_t count);

}  // namespace vesparin
