#pragma once
// The error path every record codec shares: a run-time error inside an encoder or decoder
// (an address outside the image, a value that does not fit its byte, a number that does not
// decode) becomes that routine's failure with its fixed message, never a crash.
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/notifier.h"
#include "radio/codec/codec_state.h"

namespace vesparin {

// A value that cannot be stored in, or read from, its place in the image.
class CodecValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace codec {

inline void reportCodecFailure(std::string_view text) {
    platform::notify(text, platform::Buttons::Ok, platform::Icon::Critical);
}

// Runs an encoder body (void, or bool where false is a failure it has already described).
// A failure clears CommEncodeOk and shows errorText; the body's remaining entries are skipped.
template <class Body>
bool guardEncoder(std::string_view errorText, Body&& body) {
    bool ok = false;
    try {
        if constexpr (std::is_void_v<std::invoke_result_t<Body&>>) {
            body();
            ok = true;
        } else {
            ok = body();
        }
    } catch (const std::exception&) {
        ok = false;
    }
    if (!ok) {
        CodecState().CommEncodeOk = false;
        reportCodecFailure(errorText);
    }
    return ok;
}

// Runs a decoder body unless an earlier decoder failed. A failure clears CommDecodeOk and
// shows describe(), which names the entry being decoded from the state the body left.
template <class Body, class Describe>
bool guardDecoder(Body&& body, Describe&& describe) {
    if (!CodecState().CommDecodeOk) return false;
    try {
        body();
        return true;
    } catch (const std::exception&) {
    }
    CodecState().CommDecodeOk = false;
    reportCodecFailure(describe());
    return false;
}

}  // namespace codec
}  // namespace vesparin
