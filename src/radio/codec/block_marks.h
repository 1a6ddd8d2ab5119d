#pragma once
// Marking the 16-byte units of the image that a write transfer sends. Encoders mark what
// they wrote; in production-test export mode the marks go to a separate set instead.
#include <cstdint>
#include <vector>

#include "radio/codec/comm_data.h"

namespace vesparin {

// Units touched by the production-test export, and how many of them are marked.
struct TestExportMarksData {
    std::vector<uint8_t> marks;  // one byte per unit, allocated on first use
    uint32_t count = 0;
    void clear();
    void mark(uint32_t unit);
};
TestExportMarksData& TestExportMarks();

// Every unit from address / 16 to (address + length - 1) / 16 gets the mark; length 0 marks
// nothing. An area outside the image throws CommRangeError.
void MarkBlocks(CommImage& image, uint32_t address, uint32_t length, uint8_t mark);

// The same units get mark 1: in the image's transfer marks in normal mode, else in the
// test-export marks.
void MarkChangedBlocks(CommImage& image, uint32_t address, uint32_t length);

// The contact database is packed as if its banks were contiguous, 6250 units per bank; a unit
// beyond them moves to the start of the next 0x40000-byte bank.
uint32_t RemapContactUnit(uint32_t unit);
void MarkChangedBlocksRemapped(CommImage& image, uint32_t address, uint32_t length);

// Every byte of the image := 0x00; in test-export mode the test-export marks are cleared too.
void ClearCommData(CommImage& image);
void ClearCommData();

}  // namespace vesparin
