#pragma once
// Messages of the core shown as message boxes over the active window.
#include "platform/notifier.h"

namespace vesparin::ui {

class QtNotifier final : public platform::Notifier {
public:
    platform::Answer ask(const platform::Message& message) override;
};

}  // namespace vesparin::ui
