/*
 * Turns the radio's identify reply into text and a band code, copies these into the shared
 * identity and judges them there. TakeIdentify has to run before CheckRadioModelMatch and
 * GetModel, which see only the identity and not the reply.
 */
#include "radio/link/session/identify.h"

#include "model/identity/band_sets.h"
#include "radio/link/link_frames.h"
#include "radio/link/session/transfer_plan.h"

namespace vesparin {

std::optional<IdentifyReply> ParseIdentifyBytes(std::span<const uint8_t> reply, size_t echoOffset) {
    if (reply.size() != echoOffset + kIdentifyReplyLength) return std::nullopt;
    const std::span<const uint8_t> r = reply.subspan(echoOffset);
    if (r[0] != 'I' || r[15] != kAck) return std::nullopt;
    IdentifyReply out;
    // The model stops at the first filler byte, whereas the version below skips fillers: 'V',
    // 0x00, '1', '0' gives "V10".
    for (size_t i = 1; i <= 7 && r[i] != 0x00 && r[i] != 0xFF; ++i) out.modelText += static_cast<char>(r[i]);
    out.bandCode = r[8];
    for (size_t i = 9; i <= 12; ++i)
        if (r[i] != 0x00 && r[i] != 0xFF) out.versionText += static_cast<char>(r[i]);
    return out;
}

void TakeIdentify(const IdentifyReply& reply, ModelIdentityData& identity) {
    identity.ModelText = reply.modelText;
    identity.VersionText = reply.versionText;
    // Kept apart from BandSet, the band of the data, so that a write can compare the two.
    identity.RadioBandSet = reply.bandCode;
    identity.RadioBandText = GetBandText(reply.bandCode);
}

ModelCheck CheckRadioModelMatch(const ModelIdentityData& identity, int operation) {
    ModelCheck check;
    // The reply carries seven model letters, so the radio names itself with this short form.
    if (identity.ModelText == "VESPARN" && identity.VersionText == "V100") {
        check.accepted = true;
    } else if (identity.ModelText != kDefaultModelText) {
        check.messages.push_back(99107);
    } else if (identity.VersionText == kDefaultVersionText) {
        check.accepted = true;
    } else {
        check.messages.push_back(99110);
    }
    // Judged independently of model and version: a mismatch withdraws an acceptance given above,
    // and 99111 may follow 99107 or 99110.
    if (operation == op::Write && identity.RadioBandSet != identity.BandSet) {
        check.messages.push_back(99111);
        check.wrongBand = true;
        check.accepted = false;
    }
    return check;
}

bool GetModel(ModelIdentityData& identity) {
    // An empty text means an unknown band code, so it is tested before any field changes.
    const std::string text = GetBandText(identity.RadioBandSet);
    if (text.empty()) return false;
    identity.BandSet = identity.RadioBandSet;
    identity.BandText = text;
    InitBandFreRange(identity);
    return true;
}

}  // namespace vesparin
