/*
 * Keeps the radio's address space as 64 KiB pages plus two per-unit tables, the transfer marks and
 * a bitmap of written units. Reads and writes check the whole range first, then work page by page.
 * A read takes a missing page as zeros, while a write creates it through pageFor and afterwards
 * records the touched units through noteWritten. Writing bytes sets no transfer mark; that is a
 * separate call.
 */
#include "radio/codec/comm_data.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace vesparin {

namespace {
std::string rangeText(uint32_t address, uint32_t length) {
    char buf[80];
    std::snprintf(buf, sizeof buf, "radio address 0x%X (+%u) outside the memory image", address, length);
    return buf;
}
}  // namespace

CommRangeError::CommRangeError(uint32_t address, uint32_t length)
    : std::out_of_range(rangeText(address, length)), address_(address), length_(length) {}

CommImage::CommImage() : pages_(kPages), marks_(kUnits, 0), written_((kUnits + 63) / 64, 0) {}

// Pages are owned through unique_ptr, so each allocated one is duplicated; missing pages stay
// missing in the copy.
CommImage::CommImage(const CommImage& other) : pages_(kPages), marks_(other.marks_), written_(other.written_) {
    for (uint32_t i = 0; i < kPages; ++i)
        if (other.pages_[i]) pages_[i] = std::make_unique<Page>(*other.pages_[i]);
}

CommImage& CommImage::operator=(const CommImage& other) {
    if (this != &other) {
        // The copy is complete before this image changes, so a failed allocation leaves it as it
        // was. The second step is the defaulted move assignment, not a recursion.
        CommImage copy(other);
        *this = std::move(copy);
    }
    return *this;
}

// Does no range check itself: callers must have passed inRange, or the index would run past
// pages_.
CommImage::Page& CommImage::pageFor(uint32_t address) {
    auto& page = pages_[address / kPageSize];
    if (!page) {
        page = std::make_unique<Page>();
        page->fill(0);
    }
    return *page;
}

void CommImage::noteWritten(uint32_t address, uint32_t length) {
    // Without this exit, address 0 with length 0 would wrap the last unit to 0xFFFFFFFF / 16, far
    // beyond the bitmap.
    if (length == 0) return;
    // Both end units count even when only partly covered: 3 bytes at 0x1F touch units 1 and 2.
    for (uint32_t u = address / kUnitSize, last = (address + length - 1) / kUnitSize; u <= last; ++u)
        written_[u / 64] |= uint64_t{1} << (u % 64);
}

bool CommImage::unitWritten(uint32_t unit) const {
    return unit < kUnits && (written_[unit / 64] >> (unit % 64)) & 1;
}

std::vector<uint32_t> CommImage::writtenUnits() const {
    std::vector<uint32_t> units;
    for (uint32_t w = 0; w < written_.size(); ++w)
        for (uint64_t bits = written_[w]; bits != 0; bits &= bits - 1)
            units.push_back(w * 64 + static_cast<uint32_t>(__builtin_ctzll(bits)));
    return units;
}

uint8_t CommImage::get(uint32_t address) const {
    if (!inRange(address)) throw CommRangeError(address, 1);
    const auto& page = pages_[address / kPageSize];
    return page ? (*page)[address % kPageSize] : 0;
}

void CommImage::set(uint32_t address, uint8_t value) {
    if (!inRange(address)) throw CommRangeError(address, 1);
    pageFor(address)[address % kPageSize] = value;
    noteWritten(address, 1);
}

void CommImage::read(uint32_t address, std::span<uint8_t> out) const {
    if (!inRange(address, static_cast<uint32_t>(out.size()))) throw CommRangeError(address, out.size());
    size_t done = 0;
    while (done < out.size()) {
        uint32_t a = address + static_cast<uint32_t>(done);
        // Each step stops at the page end: 32 bytes at 0x1FFF0 are 16 from page 1 and 16 from page
        // 2.
        size_t n = std::min<size_t>(out.size() - done, kPageSize - a % kPageSize);
        const auto& page = pages_[a / kPageSize];
        if (page)
            std::memcpy(out.data() + done, page->data() + a % kPageSize, n);
        else
            std::memset(out.data() + done, 0, n);
        done += n;
    }
}

void CommImage::write(uint32_t address, std::span<const uint8_t> bytes) {
    // Checked before the first copy, so a rejected range leaves the image unchanged.
    if (!inRange(address, static_cast<uint32_t>(bytes.size()))) throw CommRangeError(address, bytes.size());
    size_t done = 0;
    while (done < bytes.size()) {
        uint32_t a = address + static_cast<uint32_t>(done);
        size_t n = std::min<size_t>(bytes.size() - done, kPageSize - a % kPageSize);
        std::memcpy(pageFor(a).data() + a % kPageSize, bytes.data() + done, n);
        done += n;
    }
    noteWritten(address, static_cast<uint32_t>(bytes.size()));
}

// Filling with 0x00 still allocates the pages and counts the units as written, unlike clear.
void CommImage::fill(uint32_t address, uint32_t length, uint8_t value) {
    if (!inRange(address, length)) throw CommRangeError(address, length);
    uint32_t done = 0;
    while (done < length) {
        uint32_t a = address + done;
        uint32_t n = std::min(length - done, kPageSize - a % kPageSize);
        std::memset(pageFor(a).data() + a % kPageSize, value, n);
        done += n;
    }
    noteWritten(address, length);
}

uint16_t CommImage::getU16(uint32_t address) const {
    uint8_t b[2];
    read(address, b);
    return static_cast<uint16_t>(b[0] | (b[1] << 8));
}

uint32_t CommImage::getU32(uint32_t address) const {
    uint8_t b[4];
    read(address, b);
    return uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) | (uint32_t(b[3]) << 24);
}

void CommImage::setU16(uint32_t address, uint16_t value) {
    const uint8_t b[2] = {uint8_t(value), uint8_t(value >> 8)};
    write(address, b);
}

void CommImage::setU32(uint32_t address, uint32_t value) {
    // Lowest byte first: 0x12345678 is stored as 78 56 34 12.
    const uint8_t b[4] = {uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16), uint8_t(value >> 24)};
    write(address, b);
}

void CommImage::clear() {
    for (auto& page : pages_) page.reset();
    std::fill(written_.begin(), written_.end(), uint64_t{0});
}

bool CommImage::pageAllocated(uint32_t address) const {
    // An address outside the image gives false here instead of an exception.
    return inRange(address) && pages_[address / kPageSize] != nullptr;
}

uint8_t CommImage::mark(uint32_t unit) const {
    if (unit >= kUnits) throw CommRangeError(unit * kUnitSize, kUnitSize);
    return marks_[unit];
}

void CommImage::setMark(uint32_t unit, uint8_t pass) {
    if (unit >= kUnits) throw CommRangeError(unit * kUnitSize, kUnitSize);
    marks_[unit] = pass;
}

void CommImage::clearMarks() { std::fill(marks_.begin(), marks_.end(), uint8_t{0}); }

}  // namespace vesparin
