/*
 * Recognises the radio's short answers by exact length and content, so a reply with a byte too
 * many or too few is refused. The single-byte tests judge the span passed in, while the program
 * and last-command tests read the frame kept in the shared link state. EchoOffset must therefore
 * belong to the command in flight.
 */
#include "radio/link/reply_checks.h"

#include <algorithm>
#include <vector>

#include "radio/link/link_state.h"

namespace vesparin {

bool IsSingleByteReply(std::span<const uint8_t> reply, uint8_t code) {
    const uint16_t echo = Link().frame.EchoOffset;
    // The length is compared first, so reply[echo] is never read past the end.
    return reply.size() == size_t{echo} + 1 && reply[echo] == code;
}

bool IsAckFrame(std::span<const uint8_t> reply) { return IsSingleByteReply(reply, 0x06); }
bool IsAckReply(std::span<const uint8_t> reply) { return IsSingleByteReply(reply, 0x06); }
bool IsNakReply(std::span<const uint8_t> reply) { return IsSingleByteReply(reply, 0x15); }
bool IsReplyCode0A(std::span<const uint8_t> reply) { return IsSingleByteReply(reply, 0x0A); }
bool IsReplyCode0B(std::span<const uint8_t> reply) { return IsSingleByteReply(reply, 0x0B); }

bool IsProgramAck() {
    const CommFrame& f = Link().frame;
    if (f.ReceivedCount != f.EchoOffset + 3) return false;
    std::vector<uint8_t> expected;
    if (!Link().CommNoEcho) expected = {'P', 'R', 'O', 'G', 'R', 'A', 'M'};
    expected.insert(expected.end(), {'Z', 'R', 0x06});
    // With an echo offset of 7 the count must be 10, and the search needs PROGRAM directly
    // followed by Z, R, 0x06.
    const auto begin = f.ReceiveBuffer.begin();
    const auto end = begin + std::min<size_t>(f.ReceivedCount, f.ReceiveBuffer.size());
    return std::search(begin, end, expected.begin(), expected.end()) != end;
}

bool IsLastSent(std::string_view letters) {
    const CommFrame& f = Link().frame;
    return f.LastCommandLength == letters.size() && f.LastCommand.size() >= letters.size() &&
           std::equal(letters.begin(), letters.end(), f.LastCommand.begin());
}

bool IsLastSentProgram() { return IsLastSent("PROGRAM"); }

}  // namespace vesparin
