/*
 * Holds the codec state and the memory image as function-local statics, built on first call, so
 * each accessor returns the same object every time.
 */
#include "radio/codec/codec_state.h"

namespace vesparin {

CodecStateData& CodecState() {
    static CodecStateData state;
    return state;
}

CommImage& CommData() {
    static CommImage image;
    return image;
}

namespace {
CodecTraceSink g_trace = nullptr;
}  // namespace

void SetCodecTrace(CodecTraceSink sink) { g_trace = sink; }
CodecTraceSink CodecTrace() { return g_trace; }

bool NeedMarkCommBlocks(int sectionFlag) {
    const CodecStateData& s = CodecState();
    return s.IsNormalMode || (sectionFlag > 0 && s.IsTestExportMode);
}

bool NeedMarkSection(int section) {
    const auto& flags = CodecState().TestSectionFlags;
    // A section outside 0..18 counts as deselected, so test-export mode leaves its units unmarked.
    const int flag = section >= 0 && section < kTestSectionCount ? flags[section] : 0;
    return NeedMarkCommBlocks(flag);
}

}  // namespace vesparin
