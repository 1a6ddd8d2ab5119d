#pragma once
// Messages of the core shown as message boxes over the active window.
#include "platform/notifier.h"

class QMessageBox;

namespace vesparin::ui {

// Widens the box, before it is shown, to the width its title bar needs.
void KeepTitleInView(QMessageBox& box);

class QtNotifier final : public platform::Notifier {
public:
    platform::Answer ask(const platform::Message& message) override;
};

}  // namespace vesparin::ui
