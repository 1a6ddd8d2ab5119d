#pragma once
// The counter rule that makes a name unique: the tail of the name is overwritten by a
// counter 1, 2, ... (Channel 9 -> Channel10 -> ... -> Channe100) until the name is free,
// dropping leading characters while the name is longer than the byte limit.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace vesparin {

// The names MakeUniqueName tries, in order. The first is the name itself (trimmed).
class UniqueNameCandidates {
public:
    using TooLong = std::function<bool(std::u16string_view text, int byteLimit)>;

    UniqueNameCandidates(std::u16string_view name, int byteLimit, TooLong tooLong);

    const std::u16string& current() const { return name_; }
    // Steps to the next candidate.
    void next();

private:
    std::u16string name_;
    int byteLimit_;
    TooLong tooLong_;
    int width_ = 1;
    int64_t counter_ = 0;
};

// The first candidate that is not taken.
std::u16string FirstFreeName(std::u16string_view name, int byteLimit, const UniqueNameCandidates::TooLong& tooLong,
                             const std::function<bool(std::u16string_view)>& taken);

}  // namespace vesparin
