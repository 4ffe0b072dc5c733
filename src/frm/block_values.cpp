/*
 * Reads names and values out of parsed form blocks: looks up numbers, builds fonts, takes indexes
 * out of names such as "Tab(1).Control(0)", and finds blocks and font sizes of interest. Names are
 * mostly compared through host::SameName, so they match as the host matches them. A value of the
 * wrong form is generally passed over as if it were absent, except in BadFontSize(), which reports
 * it. The functions keep no state, and the pointers they return lead into the caller's blocks and
 * last only as long as those.
 */
#include "block_values.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "morphel/host/names.h"
#include "value_parser.h"

namespace morphel::frm {

using host::Variant;

bool IsOneOf(std::string_view name, std::span<const char* const> names) {
  for (const char* candidate : names) {
    if (host::SameName(name, candidate)) return true;
  }
  return false;
}

// Only ASCII letters, digits and underscores pass, whatever the locale. A leading digit is
// accepted, a leading underscore is not: "1a" passes, "_a" and "a.b" do not.
bool IsSimpleName(std::string_view name) {
  if (name.empty() || name.front() == '_') return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

const Value* NumberOf(const std::vector<Property>& properties, std::string_view name) {
  for (const Property& property : properties) {
    // The first property of that name decides. If it is not a number the result is null, even when
    // a later duplicate is one.
    if (host::SameName(property.name, name)) {
      return property.value.form == ValueForm::Number ? &property.value : nullptr;
    }
  }
  return nullptr;
}

// Whole numbers as Long, the rest as Double: what the host's property bag hands back.
Variant NumberVariant(double number) {
  // 12.0 becomes the Long 12 and 12.5 stays a Double. A whole number that ToLong refuses, such as
  // 3000000000, falls through to Double, as does NaN, which equals nothing.
  if (std::nearbyint(number) == number) {
    if (auto whole = host::ToLong(number)) return Variant(*whole);
  }
  return Variant(number);
}

// `font` comes in holding the defaults, and each usable entry overwrites one field, so the order
// of reading is the order of precedence: the group first, then the legacy properties, which win
// over it. A null group is allowed.
FontModel FontOf(const PropertyGroup* group, const std::vector<Property>& legacy, FontModel font) {
  const auto text = [](const Property* p) -> const std::string* {
    return p != nullptr && p->value.form == ValueForm::String ? &p->value.text : nullptr;
  };
  const auto number = [](const Property* p) -> const double* {
    return p != nullptr && p->value.form == ValueForm::Number ? &p->value.number : nullptr;
  };
  if (group != nullptr) {
    if (const auto* name = text(group->Find("Name"))) font.name = *name;
    if (const auto* size = number(group->Find("Size"))) font.size = static_cast<float>(*size);
    // 700 counts as bold, 400 does not. Bold is read after Weight, so it has the last word when
    // both are present.
    if (const auto* weight = number(group->Find("Weight"))) font.bold = *weight >= 600;
    if (const auto* bold = number(group->Find("Bold"))) font.bold = *bold != 0;
    if (const auto* italic = number(group->Find("Italic"))) font.italic = *italic != 0;
    if (const auto* underline = number(group->Find("Underline"))) font.underline = *underline != 0;
    if (const auto* strike = number(group->Find("Strikethrough")))
      font.strikethrough = *strike != 0;
    if (const auto* charset = number(group->Find("Charset"))) {
      font.charset = ClampedTo<std::int16_t>(*charset, 0, 255);
    }
  }
  // Files converted from older versions still write the font as FontName, FontSize ...
  for (const Property& p : legacy) {
    if (host::SameName(p.name, "FontName") && p.value.form == ValueForm::String) {
      font.name = p.value.text;
    } else if (p.value.form != ValueForm::Number) {
      // The remaining properties are all numeric, so anything else is skipped here and the field
      // keeps its value.
      continue;
    } else if (host::SameName(p.name, "FontSize")) {
      font.size = static_cast<float>(p.value.number);
    } else if (host::SameName(p.name, "FontBold")) {
      font.bold = p.value.number != 0;
    } else if (host::SameName(p.name, "FontItalic")) {
      font.italic = p.value.number != 0;
    } else if (host::SameName(p.name, "FontUnderline")) {
      font.underline = p.value.number != 0;
    } else if (host::SameName(p.name, "FontStrikethru")) {
      font.strikethrough = p.value.number != 0;
    }
  }
  return font;
}

// The whole number between `prefix` and `suffix` in `name` ("ColWidth(" 3 ")"), compared
// as the host compares names; -1 when `name` is not of that shape.
int NumberIn(std::string_view name, std::string_view prefix, std::string_view suffix) {
  // At least one character must stand between the two parts: "ColWidth(3)" has 11 characters
  // against 9 + 1 and goes on, "ColWidth()" has just 10 and gives -1.
  if (name.size() <= prefix.size() + suffix.size() ||
      !host::SameName(name.substr(0, prefix.size()), prefix) || !name.ends_with(suffix)) {
    return -1;
  }
  int number = 0;
  for (char c : name.substr(prefix.size(), name.size() - prefix.size() - suffix.size())) {
    // The bound is tested before the multiplication, so the largest result is 100000 * 10 + 9 =
    // 1000009 and an int cannot overflow. Signs are refused, which keeps -1 free to mean no match.
    if (c < '0' || c > '9' || number > 100000) return -1;
    number = number * 10 + (c - '0');
  }
  return number;
}

// "Tab(1).Control(0)" -> 1, or -1 for any other name.
int TabOfControlEntry(std::string_view name) {
  // Splits at the first ")": "Tab(1)" gives the result, and ".Control(0)" must have the right
  // shape although its index is dropped. A plain "Tab(1)" or anything after the last ")" gives -1.
  const auto close = name.find(')');
  if (close == std::string_view::npos) return -1;
  if (NumberIn(name.substr(close + 1), ".Control(", ")") < 0) return -1;
  return NumberIn(name.substr(0, close + 1), "Tab(", ")");
}

// A font size the host would take: a number above 0 and at most 2048 points (a word such as
// NaN or 1.#INF is none).
const Property* BadFontSize(const Block& block) {
  // A missing size is not bad. The range test is negated so that NaN, which fails both
  // comparisons, counts as bad.
  const auto bad = [](const Property* p) {
    return p != nullptr && (p->value.form != ValueForm::Number ||
                            !(p->value.number > 0 && p->value.number <= 2048));
  };
  for (const PropertyGroup& group : block.groups) {
    // A Size alone may belong to some other kind of group; a Charset beside it marks the group as
    // a font.
    if (bad(group.Find("Size")) && group.Find("Charset") != nullptr) return group.Find("Size");
  }
  if (const Property* legacy = block.Find("FontSize"); bad(legacy)) return legacy;
  // Catches a group named Font that has no Charset and was therefore passed over in the loop
  // above.
  if (const PropertyGroup* font = block.FindGroup("Font");
      font != nullptr && bad(font->Find("Size"))) {
    return font->Find("Size");
  }
  return nullptr;
}

// The first component in file order, where the builder also takes its property bag from.
std::string RuntimeClassOf(std::string_view written) {
  static constexpr std::array kBuiltIn = {
      "Form",       "MDIForm",    "CommandButton", "TextBox",      "Label",      "Frame",
      "PictureBox", "Image",      "CheckBox",      "OptionButton", "ComboBox",   "ListBox",
      "HScrollBar", "VScrollBar", "Timer",         "DriveListBox", "DirListBox", "FileListBox",
      "Shape",      "Line",       "Data",          "OLE",          "Menu",
  };
  // "TextBox" becomes "VB.TextBox". A name that already has a dot, or is not in the list, comes
  // back as written.
  if (written.find('.') == std::string_view::npos && IsOneOf(written, kBuiltIn)) {
    return "VB." + std::string(written);
  }
  return std::string(written);
}

const Block* FindComponent(const Block& form) {
  const Block* found = nullptr;
  // The visitor returns false at the first match to end the walk; a later match would otherwise
  // overwrite `found`. The result is null when the form has no such block.
  WalkControls(form, [&](const Block& block) {
    if (host::SameName(block.class_name, kComponentClass)) found = &block;
    return found == nullptr;
  });
  return found;
}

}  // namespace morphel::frm
