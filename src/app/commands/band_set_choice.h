#pragma once
// The rules of the model and band dialog: which band sets the list offers, how a list
// index maps to a band-set code and back, the access code that reveals the hidden set, and
// what OK does with the chosen set.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vesparin::commands {

inline constexpr int kHiddenBandSet = 13;  // "Band 14"
// The access code lives in mysetup.ini, so it can be changed without a new program.
inline constexpr std::string_view kBandSetCodeKey = "BandSetCode";
inline constexpr std::string_view kDefaultBandSetCode = "246*";
inline constexpr int kTextBandChangeWarning = 99117;
inline constexpr int kTextBandChangeTitle = 99118;

// Accepted once per run; never stored.
bool& BandSetUnlocked();
// The access code: key BandSetCode of mysetup.ini, "246*" when the key is missing or empty.
std::string BandSetAccessCode();

class BandSetChoice {
public:
    // The hidden set is listed once the access code was accepted, or when it is the current
    // set (the selection must always name the current set).
    explicit BandSetChoice(int currentCode);

    bool hiddenListed() const { return hiddenListed_; }
    // "Band 1" .. "Band 17" as listed.
    std::vector<std::string> entries() const;
    // List index of a code; -1 when the code is not listed.
    int indexOfCode(int code) const;
    // Code of a list index; nothing for an index outside the list.
    std::optional<int> codeOfIndex(int index) const;

    // Compares exactly with the access code; on a match the hidden set is listed from now on.
    bool tryAccessCode(std::string_view typed);

private:
    bool hiddenListed_;
};

// OK of the dialog: a set other than the current one is taken after the user confirmed the
// warning: band string and limits follow and a new default data set replaces the data.
// Nothing chosen (-1 index) changes nothing. True when the band set changed.
bool ApplyBandSetChoice(std::optional<int> chosenCode);

}  // namespace vesparin::commands
