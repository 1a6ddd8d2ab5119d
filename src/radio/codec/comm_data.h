#pragma once
// The radio memory image: the radio's whole address space (0 .. 0xA1BFFFF), stored in pages
// allocated on first write, so clearing it is cheap and an untouched address reads as 0x00.
// Beside it, one transfer mark per 16-byte unit (0 = not moved, else the transfer pass), and a
// record of which units were written since the last clear (to check marks against writes).
// Every access is checked: an address outside the space throws CommRangeError.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

namespace vesparin {

class CommRangeError : public std::out_of_range {
public:
    CommRangeError(uint32_t address, uint32_t length);
    uint32_t address() const { return address_; }
    uint32_t length() const { return length_; }

private:
    uint32_t address_;
    uint32_t length_;
};

class CommImage {
public:
    static constexpr uint32_t kSize = 0xA1C0000;
    static constexpr uint32_t kUnitSize = 16;
    static constexpr uint32_t kUnits = kSize / kUnitSize;
    static constexpr uint32_t kPageSize = 0x10000;
    static constexpr uint32_t kPages = kSize / kPageSize;

    CommImage();
    CommImage(const CommImage& other);
    CommImage& operator=(const CommImage& other);
    CommImage(CommImage&&) noexcept = default;
    CommImage& operator=(CommImage&&) noexcept = default;

    static bool inRange(uint32_t address, uint32_t length = 1) {
        return address < kSize && length <= kSize - address;
    }

    uint8_t get(uint32_t address) const;
    void set(uint32_t address, uint8_t value);
    void read(uint32_t address, std::span<uint8_t> out) const;
    void write(uint32_t address, std::span<const uint8_t> bytes);
    void fill(uint32_t address, uint32_t length, uint8_t value);

    uint16_t getU16(uint32_t address) const;  // little-endian
    uint32_t getU32(uint32_t address) const;
    void setU16(uint32_t address, uint16_t value);
    void setU32(uint32_t address, uint32_t value);

    // Every byte becomes 0x00 (pages are released) and no unit counts as written; marks are kept.
    void clear();
    // Whether any byte of the page holding address was ever written since the last clear.
    bool pageAllocated(uint32_t address) const;

    // Transfer marks, one byte per 16-byte unit.
    uint8_t mark(uint32_t unit) const;
    void setMark(uint32_t unit, uint8_t pass);
    void clearMarks();
    const std::vector<uint8_t>& marks() const { return marks_; }

    // Units that a write, set or fill touched since the last clear, in ascending order.
    bool unitWritten(uint32_t unit) const;
    std::vector<uint32_t> writtenUnits() const;

private:
    using Page = std::array<uint8_t, kPageSize>;
    Page& pageFor(uint32_t address);
    void noteWritten(uint32_t address, uint32_t length);

    std::vector<std::unique_ptr<Page>> pages_;
    std::vector<uint8_t> marks_;
    std::vector<uint64_t> written_;  // one bit per unit
};

}  // namespace vesparin
