/*
 * Finds the password in the radio's password unit and compares it with the one typed, which stays
 * in memory for the whole run and is shared by later sessions.
 */
#include "radio/link/session/password.h"

#include "model/fixed_text.h"
#include "platform/code_page.h"
#include "platform/system_locale.h"
#include "radio/link/link_frames.h"
#include "radio/link/session/transfer_plan.h"

namespace vesparin {

std::u16string& SessionPassWord() {
    static std::u16string password;
    return password;
}

bool IsInfoBlockReply(std::span<const uint8_t> reply, size_t echoOffset) {
    if (reply.size() < echoOffset + kUnitDataOffset) return false;
    return reply[echoOffset] == 'W' && GetBE32(reply, echoOffset + 1) == kPasswordUnitAddress;
}

std::u16string RadioPassWord(std::span<const uint8_t, 16> unitData) {
    // Bytes 0x31 0x32 0xFF 0x34 give n = 2 and the password "12"; a filler in the first place
    // gives an empty password, which CheckRadioPassWord accepts whatever was typed.
    size_t n = 0;
    while (n < 4 && unitData[8 + n] != 0x00 && unitData[8 + n] != 0xFF) ++n;
    const platform::DecodedText text =
        platform::DecodeText(platform::CurrentSystemLocale().ansiCodePage, unitData.subspan(8, n));
    return std::u16string(rtrimNul(text.text));
}

bool CheckRadioPassWord(std::span<const uint8_t, 16> unitData, std::u16string_view typed) {
    const std::u16string radio = RadioPassWord(unitData);
    return radio.empty() || radio == typed;
}

}  // namespace vesparin
