#pragma once
// The font dialog: the interface typeface, chosen from the installed fonts. Its texts are
// fixed (it is offered in one edition only).
#include <QDialog>

class QComboBox;

namespace vesparin::ui {

class Frm_Font final : public QDialog {
    Q_OBJECT
public:
    Frm_Font(const QString& currentFont, const QStringList& fonts, QWidget* parent = nullptr);
    QComboBox* Combo1() const { return combo_; }
    // The name stored by OK; empty when OK stored nothing or the dialog was cancelled.
    QString storedFont() const { return stored_; }
    bool FontChanged() const { return !stored_.isEmpty(); }
    void accept() override;

private:
    void selectTyped();
    QComboBox* combo_;
    QString stored_;
    int matched_ = -1;
};

}  // namespace vesparin::ui
