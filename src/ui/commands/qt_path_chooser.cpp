/*
 * Turns a '|'-separated filter into Qt's form, runs the file dialogs over the owner window and
 * returns a cancelled dialog as an empty optional.
 */
#include "ui/commands/qt_path_chooser.h"

#include <QFileDialog>
#include <QStringList>

namespace vesparin::ui {

QString QtFileFilter(const std::string& filter) {
    // The filter alternates a caption (which names its pattern) and the pattern itself.
    const QStringList parts = QString::fromStdString(filter).split('|');
    QStringList captions;
    // Captions stand at the even positions: "A (*.a)|*.a|B (*.b)|*.b" keeps parts 0 and 2. The
    // separate patterns can go because Qt reads them from the parentheses.
    for (int i = 0; i < parts.size(); i += 2) captions << parts[i];
    return captions.join(";;");
}

namespace {
std::optional<std::filesystem::path> chosen(const QString& path) {
    // Qt answers a cancelled dialog with an empty string.
    if (path.isEmpty()) return std::nullopt;
    return std::filesystem::path(path.toStdString());
}
}  // namespace

std::optional<std::filesystem::path> QtPathChooser::openPath(const std::string& filter) {
    return chosen(QFileDialog::getOpenFileName(owner_, {}, {}, QtFileFilter(filter)));
}

std::optional<std::filesystem::path> QtPathChooser::savePath(const std::filesystem::path& initial,
                                                             const std::string& filter) {
    return chosen(QFileDialog::getSaveFileName(owner_, {}, QString::fromStdString(initial.string()),
                                               QtFileFilter(filter)));
}

}  // namespace vesparin::ui
