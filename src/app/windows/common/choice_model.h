#pragma once
// A dialog's choice list (drop-down or list box) as a plain model: the entries (text and a
// data number) and the position of ComboModel, plus enabled, visible and the dialog's change
// rule. Every ComboModel helper (SetComboByData, GetComboItem, FillComboFromListView ...)
// takes it as it is.
//
// Use:
//   ChoiceModel colour;
//   colour.onChange = [this] { ... };   // the window's Click rule
//   colour.clear(); colour.add(u"0", 0); ...
//   colour.select(3);                   // from code: runs onChange, exactly as a user's pick
//   int16_t cc = colour.position;       // or colour.data(-1)
// The Qt binding (ui/common/model_binding.h) calls select() for a user's pick, so one rule
// serves both. Filling (clear/add) runs no rule; call select() afterwards.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/maint/widgets/combo_model.h"

namespace vesparin::windows {

struct ChoiceModel : ComboModel {
    bool enabled = true;
    bool visible = true;
    std::function<void()> onChange;

    // Chooses the entry at position (anything outside 0..count-1 chooses none) and runs
    // onChange, whether or not the position changed, as the list's Click does.
    void select(int32_t position);
    // The rules of GetComboItem / SetComboByData: out of range or no match chooses entry 0,
    // an empty list none. Both run onChange.
    void selectItem(int32_t position);
    void selectByData(int32_t data);
    // The data number of the chosen entry, def when none is chosen.
    int32_t data(int32_t def) const;

    // Showing a stored value: as selectItem / selectByData, but a value no entry stands for
    // is kept, so storedPosition() / storedData() give it back until the next select() (a
    // user's pick or a rule) chooses an entry. Values read from a radio or a file survive an
    // OK without an edit. The rules still see the fallback entry as chosen; the control shows
    // the kept value as itself (shownText): nameOf(value) where the caller knows a name (asked
    // only for a kept value), else its number.
    using KeptName = std::function<std::u16string(int32_t value)>;
    void showStored(int32_t position, const KeptName& nameOf = {});
    void showStoredData(int32_t data, const KeptName& nameOf = {});
    bool keepsValue() const { return kept_.has_value(); }
    // What the control shows: the kept value's text while one is kept, else the chosen entry's.
    std::u16string_view shownText() const { return kept_ ? std::u16string_view(keptText_) : text(); }
    // The kept value, else the chosen position (0 when none) / data number (def when none).
    int32_t storedPosition() const { return kept_ ? *kept_ : (position < 0 ? 0 : position); }
    int32_t storedData(int32_t def) const { return kept_ ? *kept_ : data(def); }
    // Fills the entries from texts, data = position; chooses none and runs no rule.
    void setItems(const std::vector<std::u16string>& texts);
    void changed() const {
        if (onChange) onChange();
    }

private:
    void keep(int32_t value, const KeptName& nameOf);

    std::optional<int32_t> kept_;
    std::u16string keptText_;
};

// A check box or option button: its 0/1 value (as the records store it), enabled, visible,
// and its change rule. set() from code runs the rule, as ticking does.
struct CheckModel {
    int16_t value = 0;
    bool enabled = true;
    bool visible = true;
    std::function<void()> onChange;

    bool checked() const { return value > 0; }
    void set(bool on) {
        value = on ? 1 : 0;
        if (onChange) onChange();
    }
};

}  // namespace vesparin::windows
