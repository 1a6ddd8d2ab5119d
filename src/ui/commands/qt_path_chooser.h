#pragma once
// The platform's open and save dialogs behind the commands' path choice.
#include <QString>

#include "app/commands/path_chooser.h"

class QWidget;

namespace vesparin::ui {

// "Data files (*.rdt)|*.rdt|Older (*.dcf)|*.dcf" as a Qt filter ("Data files (*.rdt);;Older (*.dcf)").
QString QtFileFilter(const std::string& filter);

class QtPathChooser final : public commands::PathChooser {
public:
    explicit QtPathChooser(QWidget* owner) : owner_(owner) {}
    std::optional<std::filesystem::path> openPath(const std::string& filter) override;
    std::optional<std::filesystem::path> savePath(const std::filesystem::path& initial,
                                                  const std::string& filter) override;

private:
    QWidget* owner_;
};

}  // namespace vesparin::ui
