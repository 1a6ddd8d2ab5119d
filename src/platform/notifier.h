#pragma once
// How the core reaches a person: a message with buttons, answered by the user interface
// (a Qt message box) or, in tests, by a script. The core never shows anything itself.
#include <string>
#include <string_view>

namespace vesparin::platform {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class Answer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };
enum class Icon { None, Information, Warning, Critical, Question };

struct Message {
    std::string text;   // UTF-8, already in the user's language
    std::string title;  // empty: the application's title
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::Information;
};

class Notifier {
public:
    virtual ~Notifier() = default;
    virtual Answer ask(const Message& message) = 0;
};

// The notifier in force. Until one is installed, messages go to standard error and the
// answer is the first button's (Ok, Yes, Retry or Abort).
Notifier& notifier();
// Installs a notifier (nullptr restores the default); returns the previous one.
Notifier* setNotifier(Notifier* n);

// Shorthand for notifier().ask(...).
Answer notify(std::string_view text, Buttons buttons = Buttons::Ok, Icon icon = Icon::Information,
              std::string_view title = {});

// The answer a default notifier gives for a button set.
Answer firstAnswer(Buttons buttons);

}  // namespace vesparin::platform
