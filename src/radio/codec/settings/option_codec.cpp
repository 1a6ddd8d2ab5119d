// The general settings codec: the order of its areas, what it marks and how it fails.
#include "model/app_options.h"
#include "radio/codec/block_marks.h"
#include "radio/codec/codec_state.h"
#include "radio/codec/settings/decode_message.h"
#include "radio/codec/settings/option_parts.h"
#include "radio/codec/settings/settings_codecs.h"

namespace vesparin {

using namespace settings;

bool SetCommDataByOption(const DataSet& data, CommImage& image) {
    return codec::guardEncoder("SetCommDataByOptionError", [&] {
        // Asked once before the first write, so that the areas here and the single records in
        // WriteRoaming follow the same answer.
        const bool mark = NeedMarkSection(section::Option);
        WriteOptionArea(data, image);
        WriteTalkerAlias(data, image);
        WriteSettingsTexts(data, image);
        if (mark) {
            // Marking comes after the three writers because it has to look at the new bytes. The
            // lengths must cover what those writers fill.
            MarkChangedBlocks(image, kOptionArea, 240);
            MarkChangedBlocks(image, kPowerOnArea, 48);
            MarkChangedBlocks(image, kGpsTextArea, 48);
            MarkChangedBlocks(image, kTalkerAliasArea, 256);
            MarkChangedBlocks(image, kZoneBarsArea, 512);
        }
        WriteAprs(data, image, AppOptions().ExtFlags[5]);
        // The flag is handed on because WriteRoaming marks each used channel and zone itself. What
        // remains for this function are the two bitmaps, which change even when an entry is merely
        // removed.
        WriteRoaming(data, image, mark);
        if (mark) {
            MarkChangedBlocks(image, kAprsArea, 96);
            MarkChangedBlocks(image, kAprsTextArea, 64);
            MarkChangedBlocks(image, kRoamChannelBitmap, 32);
            MarkChangedBlocks(image, kRoamZoneBitmap, 8);
        }
    });
}

// The parts decode straight into data, without a copy in between, so after a failure the earlier
// parts may already hold new values.
bool GetOptionFromCommData(const CommImage& image, DataSet& data) {
    return codec::guardDecoder(
        [&] {
            ReadOptionArea(image, data);
            ReadTalkerAlias(image, data);
            ReadSettingsTexts(image, data);
            // The same feature byte goes to WriteAprs, so both directions agree on whether the
            // fixed position is present.
            ReadAprs(image, data, AppOptions().ExtFlags[5]);
            ReadRoaming(image, data);
        },
        [&] {
            return DecodeFailureText(image, "GetOptionFromCommData_Error:", "", {{kOptionArea, 240}});
        });
}

void ApplyFmBandLimits(ModelIdentityData& identity, const Option2Data& option2) {
    identity.FmLow = option2.ExtraSet19 == 0 ? 87.5 : 76.0;  // the FM band setting
    identity.FmHigh = 108.0;
}

bool SetCommDataByOption() { return SetCommDataByOption(workingCopy(), CommData()); }

bool GetOptionFromCommData() {
    // ExtraSet19 is a decoded value, so the limits can be derived from it once decoding is done; a
    // failed read returns here and keeps the old limits.
    if (!GetOptionFromCommData(CommData(), workingCopy())) return false;
    ApplyFmBandLimits(ModelIdentity(), workingCopy().Option2);
    return true;
}

}  // namespace vesparin
