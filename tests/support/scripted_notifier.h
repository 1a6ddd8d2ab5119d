#pragma once
// A notifier for tests: records every message and answers from a queue
// (the first button's answer once the queue is empty). Installs itself for its lifetime.
#include <deque>
#include <string>
#include <vector>

#include "platform/notifier.h"

namespace vesparin::test {

class ScriptedNotifier final : public platform::Notifier {
public:
    ScriptedNotifier();
    ~ScriptedNotifier() override;
    ScriptedNotifier(const ScriptedNotifier&) = delete;
    ScriptedNotifier& operator=(const ScriptedNotifier&) = delete;

    platform::Answer ask(const platform::Message& message) override;

    void answerNext(platform::Answer a) { answers_.push_back(a); }
    const std::vector<platform::Message>& messages() const { return messages_; }
    std::vector<std::string> texts() const;
    bool saw(const std::string& text) const;  // a message whose text contains this
    void clear() { messages_.clear(); }

private:
    platform::Notifier* previous_;
    std::deque<platform::Answer> answers_;
    std::vector<platform::Message> messages_;
};

}  // namespace vesparin::test
