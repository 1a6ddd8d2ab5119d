/*
 * Translates between the option dialogs' check boxes and the stored numbers: a value above 0 shows
 * as checked, and storing writes exactly 1 or 0. The contact fields and the optional features are
 * two slices of one ExtFlags table, so each store changes its own bytes and then has the whole
 * table saved. The transfer objects are only set in memory here.
 */
#include "app/commands/option_rules.h"

#include "app/commands/settings_writes.h"

namespace vesparin::commands {
namespace {
// Box i of the optional features is byte 5 + i, so the fourth box (i = 3) is byte 8; bytes 0 to 4
// belong to the contact fields.
constexpr size_t kFirstAnnexByte = 5;
uint8_t byteOf(bool on) { return on ? 1 : 0; }
}  // namespace

std::array<bool, 2> CommObjChecks(const AppOptionsData& o) { return {o.CommObjSel[0] > 0, o.CommObjSel[1] > 0}; }

void StoreCommObjChecks(AppOptionsData& o, const std::array<bool, 2>& checks) {
    o.CommObjSel = {static_cast<int16_t>(checks[0] ? 1 : 0), static_cast<int16_t>(checks[1] ? 1 : 0)};
}

bool AnyTransferObject(const AppOptionsData& o) { return o.CommObjSel[0] > 0 || o.CommObjSel[1] > 0; }

std::array<std::string, 2> CommObjCaptions(bool chinese) {
    if (chinese) return {"数字联系人", "其它数据"};
    return {"Contact Database", "All Other Data"};
}

std::string ToolModeCaption(bool chinese) {
    if (chinese) return "联系人姓名不唯一\r信道名不唯一";
    return "Allow duplicate names";
}

std::string ToolModeQuestion(bool chinese) {
    if (chinese) return {};
    return "May two channels, or two digital contacts, have the same name?";
}

bool StoreSameName(AppOptionsData& o, bool allowDuplicates) {
    // Set before the write, so the mode holds for this run even when the file cannot be written.
    o.SameName = allowDuplicates ? 1 : 0;
    return StoreMySetupKey("SameName", allowDuplicates ? "1" : "0");
}

std::array<bool, 5> ExtendedChecks(const AppOptionsData& o) {
    std::array<bool, 5> checks{};
    for (size_t i = 0; i < checks.size(); ++i) checks[i] = o.ExtFlags[i] > 0;
    return checks;
}

bool StoreExtendedChecks(AppOptionsData& o, const std::array<bool, 5>& checks) {
    for (size_t i = 0; i < checks.size(); ++i) o.ExtFlags[i] = byteOf(checks[i]);
    return StoreExtendedOptions();
}

std::array<bool, 4> AnnexChecks(const AppOptionsData& o) {
    std::array<bool, 4> checks{};
    for (size_t i = 0; i < checks.size(); ++i) checks[i] = o.ExtFlags[kFirstAnnexByte + i] > 0;
    return checks;
}

bool StoreAnnexChecks(AppOptionsData& o, const std::array<bool, 4>& checks) {
    for (size_t i = 0; i < checks.size(); ++i) o.ExtFlags[kFirstAnnexByte + i] = byteOf(checks[i]);
    return StoreExtendedOptions();
}

}  // namespace vesparin::commands
