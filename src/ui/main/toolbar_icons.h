#pragma once
// The pictures of the radio transfer buttons, drawn here so that Read and Write look
// unlike each other and unlike the row moves (which keep the style's plain arrows):
// a handheld radio with an arrow leaving it (read) or entering it (write).
#include <QIcon>

namespace vesparin::ui {

enum class TransferDirection { FromRadio, ToRadio };
QIcon RadioTransferIcon(TransferDirection direction, const QColor& ink);

}  // namespace vesparin::ui
