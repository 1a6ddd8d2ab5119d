#pragma once
// Localising a window: every widget and action that carries a text number in its
// "langText" property takes that language text as its caption (window title, label,
// button, group box, menu, action), one with "langTip" takes it as its tooltip.
// The windows set these numbers once when they build their controls.
#include <QString>

class QObject;
class QWidget;

namespace vesparin::ui {

inline constexpr const char* kLangTextProperty = "langText";
inline constexpr const char* kLangTipProperty = "langTip";

// Language text id (section "OTHER") as a QString.
QString LangText(int id);

// A menu caption as a tool tip: without its accelerator marks and its closing "...".
QString ToolTipText(const QString& caption);

// Marks an object with its caption and tooltip numbers (0 = none) and applies them at once.
void SetLangIds(QObject* object, int textId, int tipId = 0);

// Applies the numbers of the window and of everything inside it (menus and actions included).
void SetFormLanguage(QWidget* form);

// The button named "CommandClose" takes language text 90002.
void SetCloseCaption(QWidget* form);

// The object name of element `index` of a control array: "ComboBox1_3".
QString ControlArrayName(const char* base, int index);

// The interface font (the typeface name only) on the window; its controls inherit it.
// An empty name keeps the window's own font.
void ApplySoftFont(QWidget* form, const QString& fontName);

}  // namespace vesparin::ui
