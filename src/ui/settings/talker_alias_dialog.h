#pragma once
// The talker alias dialog: three lists over the talker alias record, bound to the rules of
// app/windows/settings. The transmit type and the alias text are not shown. OK stores and
// closes; Cancel and closing write nothing.
#include <array>

#include "app/windows/settings/talker_alias_settings.h"
#include "ui/common/editor_dialog.h"

class QComboBox;

namespace vesparin::ui {

class FrmTxAlias final : public EditorDialog {
    Q_OBJECT
public:
    explicit FrmTxAlias(TxAliasData& record, QWidget* parent = nullptr);

    settings::TalkerAliasSettings& rules() { return rules_; }
    // The shown lists 0, 2 and 3; nullptr for the held list 1.
    QComboBox* ComboBox1(int i) const { return lists_.at(static_cast<size_t>(i)); }

private:
    TxAliasData& record_;
    settings::TalkerAliasSettings rules_;
    std::array<QComboBox*, settings::kTalkerAliasListCount> lists_{};
};

}  // namespace vesparin::ui
