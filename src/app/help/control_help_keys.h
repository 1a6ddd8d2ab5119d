#pragma once
// The quick-help keys of the record editors' controls, by the window's help topic and the
// control's object name ("ComboBox1_4", "TextBox1_0" ...). The dialog frame tags every
// control it finds here, so a window gets its per-control help from its control names alone.
//
// Use:
//   ControlHelpKey("FrmZone", "ComboBox1_1")   // "AChannel"
//   ControlHelpKey("FrmZone", "Command_Prev")  // "": no topic of its own
#include <span>
#include <string_view>

namespace vesparin {

struct ControlHelpKeyRow {
    std::string_view control;  // object name
    std::string_view key;      // child topic of the window's topic
};

struct WindowControlHelpKeys {
    std::string_view topic;  // the window's topic (its SetHelpForm tag)
    std::span<const ControlHelpKeyRow> controls;
};

// Every window with a key table, for the check that the shipped tip files hold each key.
std::span<const WindowControlHelpKeys> ControlHelpKeyTables();

// The control's key under the window's topic, empty when it has none.
std::string_view ControlHelpKey(std::string_view windowTopic, std::string_view controlName);

}  // namespace vesparin
