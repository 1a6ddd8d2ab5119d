#pragma once
// The programming password prompt: masked, at most four characters, always empty when it
// opens (the password typed earlier is never shown again).
#include <QDialog>
#include <optional>
#include <string>

#include "radio/link/session/password.h"

class QLabel;
class QLineEdit;

namespace vesparin::ui {

class FrmPassWord final : public QDialog {
    Q_OBJECT
public:
    explicit FrmPassWord(const QString& fontName = {}, QWidget* parent = nullptr);
    QLineEdit* Text1() const { return text1_; }
    QLabel* Label1() const { return label1_; }
    // The typed password (trailing blanks and what follows a 0 cut), after OK.
    std::u16string typed() const;

private:
    QLabel* label1_;
    QLineEdit* text1_;
};

// The prompt the session asks: FrmPassWord over the window in front.
class QtPasswordPrompt final : public PasswordPrompt {
public:
    explicit QtPasswordPrompt(QString fontName = {}) : fontName_(std::move(fontName)) {}
    std::optional<std::u16string> askPassword() override;

private:
    QString fontName_;
};

}  // namespace vesparin::ui
