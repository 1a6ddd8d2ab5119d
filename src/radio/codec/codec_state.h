#pragma once
// Program-wide state of the radio memory codec and the rules every record codec follows.
//
// Record codec signatures:
//   bool SetCommDataByX(const DataSet& data, CommImage& image);   // encoder
//   bool GetXFromCommData(const CommImage& image, DataSet& data); // decoder
// An encoder that takes `DataSet&` instead tidies the model before writing (say so there).
// Both return false on failure. An encoder that fails clears CommEncodeOk, shows its fixed
// error text and stops; a decoder returns false at once while CommDecodeOk is false, and one
// that fails clears CommDecodeOk and shows its error text with the entry and a hex dump.
// Decoders never write outside the data set's arrays, whatever the image holds; the caller
// decodes into a scratch data set and keeps the user's data when the decode fails.
// The parameterless forms work on CommData() and the program's working copy.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "radio/codec/comm_data.h"

namespace vesparin {

// Production-test export sections, one flag per record section (index = section number).
inline constexpr int kTestSectionCount = 19;

struct CodecStateData {
    bool CommEncodeOk = true;   // cleared by a failing encoder during SetAllCommData
    bool CommDecodeOk = true;   // set by the read's session end, cleared by a failing decoder
    bool IsNormalMode = true;   // false while the production-test export dialog is open
    bool IsTestExportMode = false;
    // Characters an encode wrote as '?' because their code page cannot hold them; the driver
    // tells the user once per encode.
    std::size_t UnmappableChars = 0;
    // Section 18 (auto-repeater offsets) starts deselected, every other section selected.
    std::array<int16_t, kTestSectionCount> TestSectionFlags = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                                               1, 1, 1, 1, 1, 1, 1, 1, 0};
};

// The program's one instance.
CodecStateData& CodecState();

// The program's radio memory image.
CommImage& CommData();

// Where decoders send their trace lines (the communication log while it is switched on);
// nullptr, the default, traces nothing. The session that decodes a read sets it.
using CodecTraceSink = void (*)(std::string_view line);
void SetCodecTrace(CodecTraceSink sink);
CodecTraceSink CodecTrace();

// Whether an encoder of the given test-export section marks the units it writes: always in
// normal mode; in test-export mode only for a selected section (flag > 0).
bool NeedMarkCommBlocks(int sectionFlag);
// NeedMarkCommBlocks with the flag of a section (an index into TestSectionFlags).
bool NeedMarkSection(int section);

// Section numbers of the record codecs (the index into TestSectionFlags).
namespace section {
inline constexpr int Channel = 0;
inline constexpr int Person = 1;
inline constexpr int Zone = 2;
inline constexpr int Scan = 3;
inline constexpr int Option = 4;
inline constexpr int Contact = 5;
inline constexpr int Dtmf = 6;
inline constexpr int TwoTone = 7;
inline constexpr int FiveTone = 8;
inline constexpr int Alarm = 9;
inline constexpr int CallBook = 10;
inline constexpr int PreSms = 12;
inline constexpr int Fm = 13;
inline constexpr int OneKey = 15;
inline constexpr int GCall = 16;
inline constexpr int EmgCode1 = 17;
inline constexpr int AutoRepFreq = 18;
}  // namespace section

}  // namespace vesparin
