#pragma once
// The programming password: the radio keeps it in the unit at 0x02FA0020 (bytes 8 to 11),
// the user types it once a run. It is never stored, logged or shown in the clear.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace vesparin {

// The password typed during this run; empty at start-up.
std::u16string& SessionPassWord();

// Asks the user for the radio's password (masked, not prefilled); nothing when cancelled.
class PasswordPrompt {
public:
    virtual ~PasswordPrompt() = default;
    virtual std::optional<std::u16string> askPassword() = 0;
};

// Whether a unit frame (after the echo) answers the read of the password unit.
bool IsInfoBlockReply(std::span<const uint8_t> reply, size_t echoOffset);

// The radio's password from the 16 data bytes of the password unit: bytes 8..11 up to the
// first 0x00 or 0xFF, in the ANSI code page, trailing blanks removed.
std::u16string RadioPassWord(std::span<const uint8_t, 16> unitData);

// True when the radio has no password or it equals typed exactly (letter case counts).
bool CheckRadioPassWord(std::span<const uint8_t, 16> unitData, std::u16string_view typed);

}  // namespace vesparin
