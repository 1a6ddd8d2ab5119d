/*
 * Turns byte areas of the image into marks on its fixed-size units. Changed units are marked in
 * the image itself in normal mode and otherwise in a separate process-wide set, which also counts
 * them. An area is checked as a whole before its first unit is marked.
 */
#include "radio/codec/block_marks.h"

#include <algorithm>

#include "radio/codec/codec_state.h"

namespace vesparin {

namespace {

// First and last unit of an area, after checking it lies inside the image.
bool unitSpan(uint32_t address, uint32_t length, uint32_t& first, uint32_t& last) {
    // An empty area marks nothing, and its address is not checked.
    if (length == 0) return false;
    if (!CommImage::inRange(address, length)) throw CommRangeError(address, length);
    first = address / CommImage::kUnitSize;
    // With 16-byte units, address 30 and length 4 cover bytes 30 to 33 and so units 1 and 2.
    last = (address + length - 1) / CommImage::kUnitSize;
    return true;
}

void markChangedUnit(CommImage& image, uint32_t unit) {
    if (CodecState().IsNormalMode)
        image.setMark(unit, 1);
    else
        TestExportMarks().mark(unit);
}

}  // namespace

void TestExportMarksData::clear() {
    std::fill(marks.begin(), marks.end(), uint8_t{0});
    count = 0;
}

void TestExportMarksData::mark(uint32_t unit) {
    if (unit >= CommImage::kUnits) throw CommRangeError(unit * CommImage::kUnitSize, CommImage::kUnitSize);
    // The marks get their memory on the first mark; count grows only when a unit was still
    // unmarked, so repeats are not counted twice.
    if (marks.empty()) marks.assign(CommImage::kUnits, 0);
    if (marks[unit] == 0) ++count;
    marks[unit] = 1;
}

TestExportMarksData& TestExportMarks() {
    static TestExportMarksData marks;
    return marks;
}

void MarkBlocks(CommImage& image, uint32_t address, uint32_t length, uint8_t mark) {
    uint32_t first = 0, last = 0;
    if (!unitSpan(address, length, first, last)) return;
    for (uint32_t u = first; u <= last; ++u) image.setMark(u, mark);
}

void MarkChangedBlocks(CommImage& image, uint32_t address, uint32_t length) {
    uint32_t first = 0, last = 0;
    if (!unitSpan(address, length, first, last)) return;
    for (uint32_t u = first; u <= last; ++u) markChangedUnit(image, u);
}

uint32_t RemapContactUnit(uint32_t unit) {
    constexpr uint32_t kBankUnits = 0x40000 / CommImage::kUnitSize;  // 16384
    constexpr uint32_t kUsedUnits = 100000 / CommImage::kUnitSize;   // 6250
    const uint32_t r = unit % kBankUnits;
    // Units past the used part of a bank move to the start of the next bank: 6249 stays, 6250
    // becomes 16384 and 7000 becomes 17134.
    return r >= kUsedUnits ? unit - r + kBankUnits + (r - kUsedUnits) : unit;
}

void MarkChangedBlocksRemapped(CommImage& image, uint32_t address, uint32_t length) {
    uint32_t first = 0, last = 0;
    if (!unitSpan(address, length, first, last)) return;
    for (uint32_t u = first; u <= last; ++u) {
        const uint32_t target = RemapContactUnit(u);
        // The remapped unit can lie past the image although the area did not; units before it are
        // already marked when this throws.
        if (target >= CommImage::kUnits) throw CommRangeError(target * CommImage::kUnitSize, CommImage::kUnitSize);
        markChangedUnit(image, target);
    }
}

void ClearCommData(CommImage& image) {
    image.clear();
    if (CodecState().IsTestExportMode) TestExportMarks().clear();
}

void ClearCommData() { ClearCommData(CommData()); }

}  // namespace vesparin
