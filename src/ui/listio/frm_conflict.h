#pragma once
// The conflicts window (Frm_Conflict): the conflict log of the last import run, one line a row.
#include <QDialog>
#include <string>
#include <vector>

namespace vesparin::ui {

class Frm_Conflict final : public QDialog {
    Q_OBJECT
public:
    Frm_Conflict(const std::vector<std::string>& log, const QString& softFont, QWidget* parent = nullptr);
};

}  // namespace vesparin::ui
