/*
 * Swaps itself in as the platform's notifier and puts the former one back on destruction, so
 * notifiers that overlap must go in reverse order.
 */
#include "scripted_notifier.h"

namespace vesparin::test {

ScriptedNotifier::ScriptedNotifier() : previous_(platform::setNotifier(this)) {}
ScriptedNotifier::~ScriptedNotifier() { platform::setNotifier(previous_); }

platform::Answer ScriptedNotifier::ask(const platform::Message& message) {
    messages_.push_back(message);
    if (answers_.empty()) return platform::firstAnswer(message.buttons);
    // Copied out first, because pop_front destroys the element.
    platform::Answer a = answers_.front();
    answers_.pop_front();
    return a;
}

std::vector<std::string> ScriptedNotifier::texts() const {
    std::vector<std::string> out;
    for (const auto& m : messages_) out.push_back(m.text);
    return out;
}

// Looks for a part of the text, case-sensitive; an empty text matches any recorded message.
bool ScriptedNotifier::saw(const std::string& text) const {
    for (const auto& m : messages_)
        if (m.text.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace vesparin::test
