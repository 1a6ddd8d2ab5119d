/*
 * Keeps the model identity and derives its band limits from the band string. SetBandSet looks up
 * the string for a code and calls InitBandFreRange, which resets the limits, cuts out each named
 * section and has ParseBandFreRange turn it into a receive and a transmit range. The parsing
 * helpers return views into the text they are given, and nullopt as soon as a delimiter or number
 * is missing. Both parts work on the identity passed in; the InitBandFreRange without arguments
 * uses the shared instance.
 */
#include "model/identity/model_identity.h"

#include <optional>

#include "model/conv/number_text.h"
#include "model/identity/band_sets.h"

namespace vesparin {
namespace {

struct Range {
    double low;
    double high;
};

std::string_view cutAtNulAndTrimRight(std::string_view s) {
    // Without a NUL, find gives npos and substr keeps the whole text. Cutting comes before
    // trimming, so blanks in front of the NUL go too.
    s = s.substr(0, s.find('\0'));
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// "400 - 480 MHz"
std::optional<Range> parseRange(std::string_view text) {
    auto dash = text.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    auto mhz = text.find("MHz", dash + 1);
    if (mhz == std::string_view::npos) return std::nullopt;
    auto low = ParseNumber(text.substr(0, dash));
    // For "400 - 480 MHz" the dash is at 4 and "MHz" at 10, so the pieces are "400 " and " 480 ";
    // ParseNumber gets them with their blanks.
    auto high = ParseNumber(text.substr(dash + 1, mhz - dash - 1));
    if (!low || !high) return std::nullopt;
    return Range{*low, *high};
}

// The text between "open" and the next ")".
std::optional<std::string_view> between(std::string_view s, std::string_view open) {
    auto p = s.find(open);
    if (p == std::string_view::npos) return std::nullopt;
    p += open.size();
    auto e = s.find(')', p);
    if (e == std::string_view::npos) return std::nullopt;
    return s.substr(p, e - p);
}

// The inside of "NAME{...}" in the band string.
std::optional<std::string_view> section(std::string_view bandText, std::string_view opener) {
    // The opener includes the brace, so the inner "VHF Tx(" of set 6 is not mistaken for the start
    // of a section.
    auto p = bandText.find(opener);
    if (p == std::string_view::npos) return std::nullopt;
    p += opener.size();
    auto e = bandText.find('}', p);
    if (e == std::string_view::npos) return std::nullopt;
    return bandText.substr(p, e - p);
}

}  // namespace

ModelIdentityData& ModelIdentity() {
    // Starts with the member defaults: BandText is empty and no band has limits until a band set
    // is chosen.
    static ModelIdentityData identity;
    return identity;
}

void ClearBandLimits(ModelIdentityData& identity) {
    identity.RxLow.fill(kNoBandLimit);
    identity.RxHigh.fill(kNoBandLimit);
    identity.TxLow.fill(kNoBandLimit);
    identity.TxHigh.fill(kNoBandLimit);
}

bool ParseBandFreRange(ModelIdentityData& identity, std::string_view s, int band) {
    if (band < 0 || band > 2) return false;
    // A plain section such as "136 - 174 MHz" serves for both directions; only one containing
    // "Rx(" is split, and then "Tx(" must be there as well.
    std::string_view rxText = s;
    std::string_view txText = s;
    if (s.find("Rx(") != std::string_view::npos) {
        auto rx = between(s, "Rx(");
        auto tx = between(s, "Tx(");
        if (!rx || !tx) return false;
        rxText = *rx;
        txText = *tx;
    }
    // A band whose transmit is "Off" receives only: it gets no transmit limits, so no
    // transmit frequency lies in it.
    const bool txOff = txText == "Off";
    auto rx = parseRange(rxText);
    auto tx = txOff ? std::optional<Range>(Range{kNoBandLimit, kNoBandLimit}) : parseRange(txText);
    // Both ranges are checked before the first write, so a bad transmit part can't leave new
    // receive limits beside old transmit ones.
    if (!rx || !tx) return false;
    identity.RxLow[band] = rx->low;
    identity.RxHigh[band] = rx->high;
    identity.TxLow[band] = tx->low;
    identity.TxHigh[band] = tx->high;
    return true;
}

void InitBandFreRange(ModelIdentityData& identity) {
    ClearBandLimits(identity);
    struct Section {
        std::string_view opener;
        int band;
    };
    // The result is ignored on purpose of the reset above: a section that fails to parse simply
    // stays at kNoBandLimit.
    for (auto [opener, band] : {Section{"UHF{", kBandUhf}, Section{"MHF{", kBandMhf}, Section{"VHF{", kBandVhf}})
        if (auto inside = section(identity.BandText, opener)) ParseBandFreRange(identity, *inside, band);
}

void InitBandFreRange() { InitBandFreRange(ModelIdentity()); }

void SetBandSet(ModelIdentityData& identity, int code) {
    identity.BandSet = static_cast<int16_t>(code);
    // The text must be in place before the parse, which reads it. An unknown code gives empty
    // text, so all bands end up without limits.
    identity.BandText = GetBandText(code);
    InitBandFreRange(identity);
}

void InitModelIdentity(ModelIdentityData& identity) {
    // Also puts RadioBandSet and RadioBandText back to their defaults, which the lines below don't
    // touch.
    identity = ModelIdentityData{};
    identity.FmLow = 76.0;
    identity.FmHigh = 108.0;
    identity.ModelText = std::string(kDefaultModelText);
    identity.VersionText = std::string(kDefaultVersionText);
    identity.ModelName = GetModelName(identity.ModelText);
    SetBandSet(identity, 0);
}

std::string GetModelName(std::string_view modelText) { return std::string(cutAtNulAndTrimRight(modelText)); }

std::string FormatVersionText(std::string_view version) {
    std::string_view t = cutAtNulAndTrimRight(version);
    if (t.size() < 2) return std::string(t);
    // Exactly two characters leave nothing before the point: "00" becomes ".00".
    return std::string(t.substr(0, t.size() - 2)) + "." + std::string(t.substr(t.size() - 2));
}

}  // namespace vesparin
