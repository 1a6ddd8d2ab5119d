#pragma once
// The four small option dialogs of the Tools menu and of the radio transfers: transfer
// objects, duplicate-name mode, extended contact fields and optional features. Each shows
// the state its rules give and hands the ticks back to them on OK.
#include <QDialog>
#include <array>

class QCheckBox;

namespace vesparin::ui {

// Read or write objects; OK is the only way out.
class Frm_Comm_Obj final : public QDialog {
    Q_OBJECT
public:
    Frm_Comm_Obj(const QString& softFont, bool chineseEdition, QWidget* parent = nullptr);
    QCheckBox* CheckBox1(int i) const { return boxes_[static_cast<size_t>(i)]; }
    void accept() override;
    void reject() override {}  // no close box and no Cancel: the choice is always made

private:
    std::array<QCheckBox*, 2> boxes_{};
};

// Duplicate-name mode; the close box stores nothing.
class Frm_ToolMode final : public QDialog {
    Q_OBJECT
public:
    Frm_ToolMode(const QString& softFont, bool chineseEdition, QWidget* parent = nullptr);
    QCheckBox* Check1() const { return box_; }
    void accept() override;

private:
    QCheckBox* box_ = nullptr;
};

// The optional fields of the digital contacts.
class Frm_Extended final : public QDialog {
    Q_OBJECT
public:
    explicit Frm_Extended(const QString& softFont, QWidget* parent = nullptr);
    QCheckBox* CheckBox1(int i) const { return boxes_[static_cast<size_t>(i)]; }
    void accept() override;

private:
    std::array<QCheckBox*, 5> boxes_{};
};

// Optional radio features; AnnexChanged tells the caller to rebuild the tree.
class Frm_Annex final : public QDialog {
    Q_OBJECT
public:
    explicit Frm_Annex(const QString& softFont, QWidget* parent = nullptr);
    QCheckBox* Check1(int i) const { return boxes_[static_cast<size_t>(i)]; }
    bool AnnexChanged() const { return changed_; }
    void accept() override;

private:
    std::array<QCheckBox*, 4> boxes_{};
    bool changed_ = false;
};

}  // namespace vesparin::ui
