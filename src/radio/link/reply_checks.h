#pragma once
// Checks of a complete reply that every link shares. A reply is the bytes collected for the
// frame in flight, echo included: reply byte k is at EchoOffset + k.
#include <cstdint>
#include <span>
#include <string_view>

namespace vesparin {

// Exactly EchoOffset + 1 bytes whose reply byte is `code`.
bool IsSingleByteReply(std::span<const uint8_t> reply, uint8_t code);
bool IsAckFrame(std::span<const uint8_t> reply);   // code 0x06
bool IsAckReply(std::span<const uint8_t> reply);   // the same test, for the play loop
bool IsNakReply(std::span<const uint8_t> reply);   // code 0x15, the update link
bool IsReplyCode0A(std::span<const uint8_t> reply);  // play frame asked again
bool IsReplyCode0B(std::span<const uint8_t> reply);  // radio busy playing

// The answer Z, R, 0x06 to "PROGRAM" (and to "recording" and the end of play), looked for in
// the collected bytes (after a longer echoed command it may follow part of the echo).
bool IsProgramAck();

bool IsLastSent(std::string_view letters);  // LastCommand is exactly these letters
bool IsLastSentProgram();

}  // namespace vesparin
