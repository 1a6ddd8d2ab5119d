#pragma once
// A dialog's text box as a plain model: its text, the character filter and limits the box
// applies to every edit, enabled / visible / locked / masked, and the window's rules for a
// change, for getting the focus and for being left.
//
// Use:
//   TextFieldModel id;
//   id.filter = CharFilter::Digits;     // what a keystroke may add
//   id.maxChars = 8;                    // the box's own limit (characters)
//   id.byteLimit = 26;                  // the Change rule: bytes in the radio-text code page
//   id.onLeave = [this] { ... };        // the leave normalisation
//   id.set(u"123");                     // from code: no filter, no rule
//   id.edit(u"12a3");                   // a user's edit: "123" (typed or pasted alike)
//   id.leave();                         // runs onLeave (the store calls it too)
// The Qt binding (ui/common/model_binding.h) sends every edit of the user through edit(), a
// paste included, so pasted text passes the same checks as typed text.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace vesparin::windows {

// Which printable characters a keystroke may add. Filtered boxes drop control codes and
// everything outside ASCII (Ascii keeps the control codes); Any leaves the text alone.
enum class CharFilter {
    Any,
    Digits,      // 0-9
    Decimal,     // 0-9 and "."
    Hex,         // 0-9, A-F; a-f become A-F
    UpperAscii,  // printable ASCII 32..126; a-z become A-Z
    Ascii,       // every code below 128 as it is
};

// The character as the filter lets it in (perhaps changed to a capital), or 0 when dropped.
char16_t FilterChar(CharFilter filter, char16_t c);
// Every character of text through the filter.
std::u16string FilterText(CharFilter filter, std::u16string_view text);

struct TextFieldModel {
    std::u16string text;
    CharFilter filter = CharFilter::Any;
    // When set, replaces the filter: returns the character to insert or 0 to drop it.
    std::function<char16_t(char16_t)> customFilter;
    int maxChars = 0;    // the box's character limit; 0 = none
    int byteLimit = 0;   // the Change rule's limit in bytes; 0 = none
    int codePage = 0;    // of the byte limit; 0 = the radio-text code page in force
    bool multiLine = false;  // Enter breaks the line instead of moving the focus on
    bool selectAllOnFocus = true;
    bool enabled = true;
    bool visible = true;
    bool locked = false;   // shown, not editable
    bool masked = false;   // shown as bullets (keys, passwords) until revealed

    std::function<void()> onChange;  // after an edit of the user
    std::function<void()> onFocus;   // the box got the focus (before the text is selected)
    std::function<void()> onLeave;   // the box was left, or a store reads it

    // From code: the text as given; no filter, no limit, no rule.
    void set(std::u16string_view value) { text = value; }
    // A user's edit that would leave proposed in the box: filtered character by character,
    // cut to maxChars, then the byte rule (a text over the limit becomes its trimmed form cut
    // to the limit; a text within it stays as typed); then onChange. Ignored when locked.
    void edit(std::u16string_view proposed);
    void focus() const {
        if (onFocus) onFocus();
    }
    void leave() const {
        if (onLeave) onLeave();
    }
    // What proposed would become under the filter and limits, without changing anything.
    std::u16string accepted(std::u16string_view proposed) const;
};

}  // namespace vesparin::windows
