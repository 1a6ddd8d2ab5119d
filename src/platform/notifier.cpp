/*
 * Passes messages to the installed notifier, or to a fallback that prints the text to standard
 * error and picks the first button. The installed one is a plain pointer that nothing here
 * deletes.
 */
#include "platform/notifier.h"

#include <cstdio>

namespace vesparin::platform {
namespace {

class StderrNotifier final : public Notifier {
public:
    Answer ask(const Message& message) override {
        std::fprintf(stderr, "%s\n", message.text.c_str());
        return firstAnswer(message.buttons);
    }
};

StderrNotifier g_default;
Notifier* g_current = nullptr;

}  // namespace

Answer firstAnswer(Buttons buttons) {
    switch (buttons) {
    case Buttons::Ok:
    case Buttons::OkCancel: return Answer::Ok;
    case Buttons::YesNo:
    case Buttons::YesNoCancel: return Answer::Yes;
    case Buttons::RetryCancel: return Answer::Retry;
    case Buttons::AbortRetryIgnore: return Answer::Abort;
    }
    return Answer::Ok;
}

Notifier& notifier() { return g_current ? *g_current : g_default; }

// The caller keeps ownership: n must stay alive until another call replaces it. Passing the
// returned pointer back restores the earlier state, including the default, which is returned as
// nullptr.
Notifier* setNotifier(Notifier* n) {
    Notifier* previous = g_current;
    g_current = n;
    return previous;
}

Answer notify(std::string_view text, Buttons buttons, Icon icon, std::string_view title) {
    return notifier().ask(Message{std::string(text), std::string(title), buttons, icon});
}

}  // namespace vesparin::platform
