/*
 * Maps between list positions and band-set codes while one set may be missing from the list, and
 * carries out a confirmed change of set. A run-wide flag seeds each new choice object, and an
 * accepted access code updates both.
 */
#include "app/commands/band_set_choice.h"

#include "app/commands/document_steps.h"
#include "model/identity/band_sets.h"
#include "model/identity/model_identity.h"
#include "platform/config_files.h"
#include "platform/lang_text.h"
#include "platform/notifier.h"

namespace vesparin::commands {

bool& BandSetUnlocked() {
    static bool unlocked = false;
    return unlocked;
}

std::string BandSetAccessCode() {
    std::string code = platform::ReadMySetupString(kBandSetCodeKey);
    // The fallback is not empty, so empty typed text can't match.
    return code.empty() ? std::string(kDefaultBandSetCode) : code;
}

BandSetChoice::BandSetChoice(int currentCode)
    : hiddenListed_(BandSetUnlocked() || currentCode == kHiddenBandSet) {}

std::vector<std::string> BandSetChoice::entries() const {
    std::vector<std::string> names;
    for (int code = 0; code < kBandSetCount; ++code)
        if (hiddenListed_ || code != kHiddenBandSet) names.push_back("Band " + std::to_string(code + 1));
    return names;
}

int BandSetChoice::indexOfCode(int code) const {
    if (code < 0 || code >= kBandSetCount) return -1;
    if (hiddenListed_ || code < kHiddenBandSet) return code;
    // Without the hidden set, later codes move up one place: code 14 is at index 13.
    return code == kHiddenBandSet ? -1 : code - 1;
}

std::optional<int> BandSetChoice::codeOfIndex(int index) const {
    const int listed = hiddenListed_ ? kBandSetCount : kBandSetCount - 1;
    if (index < 0 || index >= listed) return std::nullopt;
    if (hiddenListed_ || index < kHiddenBandSet) return index;
    // Reverses the shift in indexOfCode: index 13 gives code 14, skipping 13.
    return index + 1;
}

bool BandSetChoice::tryAccessCode(std::string_view typed) {
    if (typed != BandSetAccessCode()) return false;
    BandSetUnlocked() = true;
    // The constructor copied the flag, so this object needs its own update.
    hiddenListed_ = true;
    return true;
}

bool ApplyBandSetChoice(std::optional<int> chosen) {
    ModelIdentityData& id = ModelIdentity();
    // An invalid or unchanged choice returns before the question is asked.
    if (!chosen || *chosen < 0 || *chosen >= kBandSetCount || *chosen == id.BandSet) return false;
    if (platform::notify(GetLangText(kTextBandChangeWarning, "OTHER"), platform::Buttons::OkCancel,
                         platform::Icon::Warning, GetLangText(kTextBandChangeTitle, "OTHER")) != platform::Answer::Ok)
        return false;
    SetBandSet(id, *chosen);  // band string and limits
    ResetDataAndShow();
    return true;
}

}  // namespace vesparin::commands
