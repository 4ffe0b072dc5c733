#include "form_values.h"

#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "morphel/frm/designer_looks.h"
#include "morphel/host/names.h"

namespace morphel::qtfrm {

namespace {

using Role = QPalette::ColorRole;

// The system colours by number, as the nearest role of a Qt palette.
constexpr std::array<Role, frm::kSystemColors> kSystemRoles = {
    Role::Mid,              // 0 scroll bars
    Role::Dark,             // 1 desktop
    Role::Highlight,        // 2 active title bar
    Role::Mid,              // 3 inactive title bar
    Role::Window,           // 4 menu bar
    Role::Base,             // 5 window background
    Role::Shadow,           // 6 window frame
    Role::WindowText,       // 7 menu text
    Role::Text,             // 8 window text
    Role::HighlightedText,  // 9 title bar text
    Role::Button,           // 10 active border
    Role::Button,           // 11 inactive border
    Role::Dark,             // 12 application workspace
    Role::Highlight,        // 13 highlight
    Role::HighlightedText,  // 14 highlighted text
    Role::Button,           // 15 button face
    Role::Mid,              // 16 button shadow
    Role::PlaceholderText,  // 17 grey text
    Role::ButtonText,       // 18 button text
    Role::WindowText,       // 19 inactive caption text
    Role::Light,            // 20 3D highlight
    Role::Shadow,           // 21 3D dark shadow
    Role::Midlight,         // 22 3D light
    Role::ToolTipText,      // 23 info text
    Role::ToolTipBase,      // 24 info background
};

struct NamedKey {
  std::string_view name;
  Qt::Key key;
};

constexpr NamedKey kNamedKeys[] = {
    {"F1", Qt::Key_F1},         {"F2", Qt::Key_F2},          {"F3", Qt::Key_F3},
    {"F4", Qt::Key_F4},         {"F5", Qt::Key_F5},          {"F6", Qt::Key_F6},
    {"F7", Qt::Key_F7},         {"F8", Qt::Key_F8},          {"F9", Qt::Key_F9},
    {"F10", Qt::Key_F10},       {"F11", Qt::Key_F11},        {"F12", Qt::Key_F12},
    {"DEL", Qt::Key_Delete},    {"DELETE", Qt::Key_Delete},  {"INSERT", Qt::Key_Insert},
    {"INS", Qt::Key_Insert},    {"BKSP", Qt::Key_Backspace}, {"BACKSPACE", Qt::Key_Backspace},
    {"HOME", Qt::Key_Home},     {"END", Qt::Key_End},        {"PGUP", Qt::Key_PageUp},
    {"PGDN", Qt::Key_PageDown}, {"ESC", Qt::Key_Escape},     {"ENTER", Qt::Key_Return},
    {"TAB", Qt::Key_Tab},
};

// The masked edit box's placeholders and Qt's: required and optional digits, letters, either,
// any character; case folding. Qt's own meta characters elsewhere in the mask are escaped.
constexpr std::pair<char, char> kMaskCharacters[] = {
    {'#', '9'}, {'9', '0'}, {'?', 'A'}, {'A', 'N'}, {'a', 'n'},
    {'&', 'X'}, {'C', 'x'}, {'>', '>'}, {'<', '<'},
};
constexpr std::string_view kQtMaskMeta = "AaNnXx90Dd#HhBb><!;[]{}\\";

}  // namespace

std::optional<FormColor> ColorOf(double number, const QPalette& palette) {
  const auto color = frm::DesignerColorOf(number);
  if (!color) return std::nullopt;
  if (color->system) {
    const Role role = kSystemRoles[static_cast<std::size_t>(*color->system)];
    return FormColor{role, palette.color(QPalette::Active, role)};
  }
  return FormColor{std::nullopt, QColor(color->red, color->green, color->blue)};
}

QKeySequence ShortcutOf(std::string_view shortcut) {
  int modifiers = 0;
  std::size_t at = 0;
  for (; at < shortcut.size(); ++at) {
    const char c = shortcut[at];
    if (c == '^') {
      modifiers |= Qt::CTRL;
    } else if (c == '+') {
      modifiers |= Qt::SHIFT;
    } else if (c == '%') {
      modifiers |= Qt::ALT;
    } else {
      break;
    }
  }
  const std::string_view key = shortcut.substr(at);
  if (key.size() == 1) {
    const char c = key[0];
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return QKeySequence(modifiers | c);
    if (c >= 'a' && c <= 'z') return QKeySequence(modifiers | (c - 'a' + 'A'));
    return {};
  }
  if (key.size() < 3 || key.front() != '{' || key.back() != '}') return {};
  const std::string_view name = key.substr(1, key.size() - 2);
  for (const NamedKey& named : kNamedKeys) {
    if (host::SameName(named.name, name)) return QKeySequence(modifiers | named.key);
  }
  return {};
}

QString InputMaskOf(std::string_view mask) {
  std::string out;  // UTF-8: letters beyond ASCII are literals and go through whole
  for (std::size_t i = 0; i < mask.size(); ++i) {
    const char c = mask[i];
    if (c == '\\') {
      if (i + 1 < mask.size()) out.append(1, '\\').append(1, mask[++i]);
      continue;
    }
    bool placeholder = false;
    for (const auto& [vb, qt] : kMaskCharacters) {
      if (c == vb) {
        out += qt;
        placeholder = true;
        break;
      }
    }
    if (placeholder) continue;
    if (kQtMaskMeta.find(c) != std::string_view::npos) out += '\\';
    out += c;
  }
  return QString::fromUtf8(out.data(), static_cast<qsizetype>(out.size()));
}

}  // namespace morphel::qtfrm
