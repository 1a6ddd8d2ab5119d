#pragma once
// The rules of the talker alias dialog over the talker alias record: whether the alias is
// sent, how a received alias is shown and its data format. The transmit type and the alias
// text are held as hidden controls; OK stores them like the shown ones, so a transmit type
// no entry offers becomes 0 and an alias longer than 27 bytes is stored cut to them.
// Opening and Cancel change nothing; OK refuses nothing.
#include <array>

#include "app/windows/common/choice_model.h"
#include "app/windows/common/text_field_model.h"

namespace vesparin {
struct TxAliasData;
}

namespace vesparin::settings {

inline constexpr int kTalkerAliasListCount = 4;  // ComboBox1(0..3)
inline constexpr int kTalkerAliasKindList = 1;   // held, not shown
inline constexpr int kTalkerAliasBytes = 27;

// Label texts (section "OTHER") of ComboBox1(i) and of the alias text.
int TalkerAliasListLabelText(int i);
inline constexpr int kTalkerAliasTextLabel = 30710;
inline constexpr int kTalkerAliasCaption = 30700;

class TalkerAliasSettings {
public:
    TalkerAliasSettings();
    TalkerAliasSettings(const TalkerAliasSettings&) = delete;
    TalkerAliasSettings& operator=(const TalkerAliasSettings&) = delete;

    // Lists filled and the record shown; the alias text meets its 27-byte rule.
    void load(const TxAliasData& record);
    windows::ChoiceModel& list(int i) { return lists_.at(static_cast<size_t>(i)); }
    // TextBox1: at most 27 bytes of the system code page.
    windows::TextFieldModel& alias() { return alias_; }
    // OK: the shown lists, and the held controls the user edited.
    void store(TxAliasData& record) const;

private:
    std::array<windows::ChoiceModel, kTalkerAliasListCount> lists_;
    windows::TextFieldModel alias_;
};

}  // namespace vesparin::settings
