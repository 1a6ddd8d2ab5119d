/*
 * Fixed tables keyed by list type: the column widths of its grid, the text ids a column can show,
 * and its quick-help tag. The three functions hold no state and do not call each other, so they
 * can be called in any order; what they share is the list type number, and a change to that
 * numbering must be made in all three. A number without a case yields an empty result rather than
 * an error.
 */
#include "ui/main/grid_shapes.h"

namespace vesparin::ui {

GridShape GridShapeOf(int listType, const std::array<uint8_t, 100>& ext) {
    // A zero byte turns the width into 0 but keeps the entry, so the columns after it keep their
    // positions. The index is not range-checked and must stay within 0 to 99.
    auto opt = [&](int byte, int width) { return ext[static_cast<size_t>(byte)] != 0 ? width : 0; };
    switch (listType) {
        case 0: return {4002, {1200, 1200, 1200, 800, 800, 1200, 1200, 3600, 3600, 1500, 1200, 0}};
        case 1: return {250, {1200, 0, 4500, 0}};
        case 2: return {250, {0, 0, 3500, 1200, 2000, 2000, 0}};
        case 3: return {250, {1500, 1000, 0, 2000, 2000, 1200, 1200, 1500, 1200, 0}};
        case 4: return {128, {1200, 1500, 0}};
        case 5:
            // Bytes 0 to 4 of ext each govern one column. With byte 0 set and byte 1 zero, the
            // fourth width is 3500 and the sixth is 0. With all five set, the widths equal those
            // of type 17, which ignores ext.
            return {10000, {1200, 1800, 3600, opt(0, 3500), 1200, opt(1, 2000), opt(2, 3500), opt(3, 3500),
                            opt(4, 3500), 0}};
        case 6: return {64, {3500, 2000, 0}};
        case 7: return {32, {1200, 8000, 0}};
        case 8: return {256, {1200, 2000, 1500, 0}};
        case 9:
        case 10: return {100, {1200, 1000, 1000, 5500, 0}};
        case 11: return {100, {1200, 0, 1000, 5500, 0}};
        case 12: return {100, {0, 0, 0, 10500, 0}};
        case 13: return {101, {2200, 1000, 0}};
        case 14: return {1, {1200, 1500, 2500, 1500, 1500, 1000, 1500, 1500, 0}};
        case 15: return {250, {7680, 1200, 16500, 0}};
        case 16: return {255, {1200, 8000, 0}};
        case 17: return {20000, {1200, 1800, 3600, 3500, 1200, 2000, 3500, 3500, 3500, 0}};
        case 18: return {250, {2200, 0}};
        case 19: return {250, {1200, 1200, 1200, 1200, 3500, 0}};
        case 20: return {16, {1200, 1200, 1200, 1200, 1200, 1200, 1200, 1200, 1200, 1200, 1200, 0}};
        default: return {};
    }
}

std::vector<int> GridColumnValueTexts(int listType, int column) {
    // Builds consecutive ids: run(10053, 4) gives 10053 to 10056, ending just before the power
    // texts at 10057.
    const auto run = [](int first, int count) {
        std::vector<int> ids;
        for (int i = 0; i < count; ++i) ids.push_back(first + i);
        return ids;
    };
    switch (listType) {
        case 0:
            if (column == 2) return run(10053, 4);   // channel type
            if (column == 3) return run(10057, 4);   // power
            if (column == 4) return run(10061, 2);   // bandwidth
            if (column == 10) return run(10063, 4);  // signalling, a code number after it
            return {};
        case 5:
        case 17:
            // Written out because the ids jump from 10554 to 20557, which run cannot produce.
            if (column == 1) return {10553, 10554, 20557, 20558};  // alert
            if (column == 4) return run(10550, 3);                 // call type
            return {};
        // The empty vector is spelled out because a bare {} is not allowed as an operand of ?:.
        case 13: return column == 1 ? run(11350, 2) : std::vector<int>{};
        case 19: return column == 3 ? run(11910, 3) : std::vector<int>{};
        case 20:
            if (column == 0) return run(299978, 2);
            if (column == 5) return run(22040, 2);
            if (column == 9) return run(22042, 2);
            return {};
        default: return {};
    }
}

// The views point at string literals, so they stay valid for the whole run. Types 8 to 11 and 14
// have a grid shape but get an empty tag here.
std::string_view GridHelpTag(int listType) {
    switch (listType) {
        case 0: return "ListChannel";
        case 1: return "ListRadioID";
        case 2: return "ListZone";
        case 3: return "ListScan";
        case 4: return "ListAnalogAddressBook";
        case 5: return "ListTalkGroup";
        case 6: return "ListRoamingZone";
        case 7: return "ListEMGCode1";  // the codes; "ListEncryptionCode" is the key list's
        case 12: return "ListPrefabricatedSMS";
        case 13: return "ListFM";
        case 15: return "ListReceiveGroupCallList";
        case 16: return "ListEncryptionCode";
        case 17: return "ListDigitalContact";
        case 18: return "ListAutoRepeaterOffsetFrequency";
        case 19: return "ListRoamingChannel";
        case 20: return "ListZoneBars";
        default: return {};
    }
}

}  // namespace vesparin::ui
