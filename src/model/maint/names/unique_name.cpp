/*
 * Produces candidate names one after another and returns the first that the caller's test does not
 * report as taken. The sequence holds its name, counter and width, so each step rewrites the
 * previous candidate and a caller can carry on from where it stopped.
 */
#include "model/maint/names/unique_name.h"

#include <algorithm>

namespace vesparin {
namespace {

bool allDigits(std::u16string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

std::u16string counterText(int64_t n) {
    const std::string s = std::to_string(n);
    return std::u16string(s.begin(), s.end());
}

std::u16string_view trimmed(std::u16string_view text) {
    const size_t last = text.find_last_not_of(u' ');
    text = last == std::u16string_view::npos ? std::u16string_view{} : text.substr(0, last + 1);
    const size_t nul = text.find(u'\0');
    return nul == std::u16string_view::npos ? text : text.substr(0, nul);
}

}  // namespace

UniqueNameCandidates::UniqueNameCandidates(std::u16string_view name, int byteLimit, TooLong tooLong)
    : name_(trimmed(name)), byteLimit_(byteLimit), tooLong_(std::move(tooLong)) {}

void UniqueNameCandidates::next() {
    const char16_t pad = width_ == 1 ? u'1' : u'0';
    if (name_.size() < static_cast<size_t>(width_)) name_ += pad;
    // Only a tail that is not a digit makes the name longer: Lobby becomes Lobby1, while Channel 1
    // keeps its length and comes up again as the first counted name.
    if (!allDigits(std::u16string_view(name_).substr(name_.size() - static_cast<size_t>(width_)))) name_ += pad;
    // The limit is tested before the counter is written, and at most one leading character goes
    // per step.
    if (!name_.empty() && tooLong_(name_, byteLimit_)) name_.erase(0, 1);
    const std::u16string count = counterText(++counter_);
    // The width only grows, so 10 after 9 also overwrites the character before the digit: Lobby9
    // becomes Lobb10.
    width_ = std::max(width_, static_cast<int>(count.size()));
    const auto width = static_cast<size_t>(width_);
    if (name_.size() < width)
        name_ = count;  // too short to keep any of its own characters: the counter alone
    else
        name_.replace(name_.size() - width, width, count);
}

std::u16string FirstFreeName(std::u16string_view name, int byteLimit, const UniqueNameCandidates::TooLong& tooLong,
                             const std::function<bool(std::u16string_view)>& taken) {
    UniqueNameCandidates candidates(name, byteLimit, tooLong);
    while (taken(candidates.current())) candidates.next();
    return candidates.current();
}

}  // namespace vesparin
