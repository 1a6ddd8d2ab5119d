#pragma once
// The communication log viewer: the lines of the last session, 1000 a page.
#include <QDialog>

class QComboBox;
class QListWidget;

namespace vesparin {
class CommLog;
}

namespace vesparin::ui {

class Frm_ShowLog final : public QDialog {
    Q_OBJECT
public:
    Frm_ShowLog(const CommLog& log, const QString& fontName, QWidget* parent = nullptr);
    QComboBox* Combo1() const { return combo_; }
    QListWidget* List1() const { return list_; }

private:
    void ShowLogPage(int page);
    const CommLog& log_;
    QComboBox* combo_;
    QListWidget* list_;
};

}  // namespace vesparin::ui
