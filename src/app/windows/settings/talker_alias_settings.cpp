#include "app/windows/settings/talker_alias_settings.h"

#include <algorithm>
#include <vector>

#include "model/maint/render/value_text.h"
#include "model/settings_records.h"
#include "platform/system_locale.h"

namespace vesparin::settings {
namespace {

constexpr int kListLabelFirst = 30720;

// The entries of each list (texts of section "OTHER").
const std::array<std::vector<int>, kTalkerAliasListCount> kEntries = {{
    {39006, 39007},         // send the alias: off, on
    {30750, 30751},         // transmit type
    {30752, 30753, 30754},  // display priority of a received alias
    {30755, 30756, 30757},  // data format
}};

}  // namespace

int TalkerAliasListLabelText(int i) { return kListLabelFirst + i; }

TalkerAliasSettings::TalkerAliasSettings() {
    alias_.maxChars = alias_.byteLimit = kTalkerAliasBytes;
    alias_.visible = false;
    list(kTalkerAliasKindList).visible = false;
}

void TalkerAliasSettings::load(const TxAliasData& r) {
    alias_.codePage = platform::CurrentSystemLocale().ansiCodePage;
    for (int i = 0; i < kTalkerAliasListCount; ++i) {
        std::vector<std::u16string> texts;
        for (int id : kEntries[static_cast<size_t>(i)]) texts.push_back(LangText16(id));
        list(i).setItems(texts);
    }
    list(0).selectItem(r.SctTxTalkAliasEn);
    list(1).selectItem(r.SctTxTalkAliasKind);
    list(2).selectItem(r.SctRxTalkAliasDis);
    list(3).selectItem(r.SctTalkAliasForm);
    // What the box would show: the stored alias under the byte rule of an edit.
    alias_.set(alias_.accepted(r.ExTxTalkAliasName.value()));
}

void TalkerAliasSettings::store(TxAliasData& r) const {
    const auto index = [this](int i) { return static_cast<uint8_t>(std::max(lists_[static_cast<size_t>(i)].position, 0)); };
    r.SctTxTalkAliasEn = index(0);
    r.SctTxTalkAliasKind = index(kTalkerAliasKindList);
    r.SctRxTalkAliasDis = index(2);
    r.SctTalkAliasForm = index(3);
    r.ExTxTalkAliasName.assignUnlessSame(rtrimNul(alias_.text));
}

}  // namespace vesparin::settings
