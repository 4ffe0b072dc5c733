#pragma once
// The values of form files as Qt has them: colours, menu shortcuts, input masks.

#include <QColor>
#include <QKeySequence>
#include <QPalette>
#include <QString>
#include <optional>
#include <string_view>

namespace morphel::qtfrm {

// A colour as the file writes it: &H00BBGGRR& a colour of its own, &H800000nn& the system's
// colour nn, which is a role of the palette.
struct FormColor {
  std::optional<QPalette::ColorRole> role;  // system colours
  QColor color;                             // the colour itself, or the role's in the palette
};
// Null for a number that is neither (negative beyond the system range, above &H00FFFFFF&).
std::optional<FormColor> ColorOf(double number, const QPalette& palette);

// A menu's Shortcut ("^S", "{F2}", "+^{DEL}") as a key sequence; empty for anything else.
QKeySequence ShortcutOf(std::string_view shortcut);

// A masked edit box's Mask as a QLineEdit input mask ("(###) ###-####" -> "(999) 999-9999").
QString InputMaskOf(std::string_view mask);

}  // namespace morphel::qtfrm
