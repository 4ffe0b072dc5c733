/*
 * Reads and writes the font of a live widget by member name, and holds the size functions that the
 * control port calls directly. Set copies the widget's font, changes one property and gives the
 * copy back; a size goes through SetPointSize, which checks its range and skips an unchanged one.
 * Where the widget is a form, its children's fonts are pinned before the form's font changes. A
 * label that sizes itself is fitted to its text after each change.
 */
#include "font_object.h"

#include <QLabel>
#include <cmath>

#include "morphel/host/names.h"
#include "qt_values.h"

namespace morphel::qt {

namespace {

enum class FontMember { Size, Name, Bold, Italic, Underline, Strikethrough, None };

FontMember Lookup(std::string_view member) {
  using host::SameName;
  if (SameName(member, "Size")) return FontMember::Size;
  if (SameName(member, "Name")) return FontMember::Name;
  if (SameName(member, "Bold")) return FontMember::Bold;
  if (SameName(member, "Italic")) return FontMember::Italic;
  if (SameName(member, "Underline")) return FontMember::Underline;
  if (SameName(member, "Strikethrough")) return FontMember::Strikethrough;
  return FontMember::None;
}

// The largest size the host's font object takes, in points.
constexpr double kLargestPointSize = 2160.0;

// A Qt widget takes on its parent's font where it sets none itself; a control of the host has a
// font of its own, which a change of the form's font leaves alone. The children keep theirs.
void KeepChildFonts(QWidget& form) {
  // Direct children are enough: widgets deeper down inherit from these, whose fonts no longer
  // change.
  for (QObject* child : form.children()) {
    if (!child->isWidgetType()) continue;
    auto* widget = static_cast<QWidget*>(child);
    // A child that is a window, or whose font has every property set already, needs no pinning.
    if (widget->isWindow() || widget->font().resolveMask() == QFont::AllPropertiesResolved) {
      continue;
    }
    QFont own = widget->font();
    // Marks each property as the child's own, so Qt has nothing left to take from the parent's new
    // font.
    own.setResolveMask(QFont::AllPropertiesResolved);
    widget->setFont(own);
  }
}

}  // namespace

double PointSize(const QWidget& widget) {
  const QFont& font = widget.font();
  if (font.pointSizeF() > 0) return font.pointSizeF();
  // A font set in pixels has no point size: 16 pixels at 96 DPI give 16 * 72 / 96 = 12 points.
  return font.pixelSize() * 72.0 / widget.logicalDpiY();
}

bool IsAutoSizeLabel(const QWidget& widget) {
  return qobject_cast<const QLabel*>(&widget) != nullptr && widget.property("autoSize").toBool();
}

host::Status SetPointSize(QWidget& widget, double size, bool owns_child_fonts) {
  // NaN would pass both comparisons, hence the test for a finite number. The largest size itself
  // is accepted.
  if (!std::isfinite(size) || size <= 0 || size > kLargestPointSize) {
    return host::Fail(host::kInvalidPropertyValue);
  }
  QFont font = widget.font();
  // A pass sets every font again at every resize; an unchanged size must not cost a relayout.
  if (font.pointSizeF() == size) return {};
  font.setPointSizeF(size);
  // Must run before setFont, which hands the new font down to children at once; pinned later, they
  // would keep the wrong one.
  if (owns_child_fonts) KeepChildFonts(widget);
  widget.setFont(font);
  if (IsAutoSizeLabel(widget)) widget.adjustSize();
  return {};
}

host::Result<host::Variant> FontObject::Get(std::string_view member, host::Args) {
  const FontMember which = Lookup(member);
  // The name is checked before the widget, so an unknown member fails as such even when the widget
  // is gone.
  if (which == FontMember::None) return host::Fail(host::kNoSuchMember);
  if (!widget_) return host::Fail(host::kObjectNotSet);
  const QFont& font = widget_->font();
  switch (which) {
    case FontMember::Size:
      return host::Variant(static_cast<float>(PointSize(*widget_)));
    case FontMember::Name:
      return host::Variant(ToStdString(font.family()));
    case FontMember::Bold:
      return host::Variant::FromBool(font.bold());
    case FontMember::Italic:
      return host::Variant::FromBool(font.italic());
    case FontMember::Underline:
      return host::Variant::FromBool(font.underline());
    case FontMember::Strikethrough:
      return host::Variant::FromBool(font.strikeOut());
    case FontMember::None:
      break;
  }
  return host::Fail(host::kNoSuchMember);
}

host::Status FontObject::Set(std::string_view member, const host::Variant& value, host::Args) {
  const FontMember which = Lookup(member);
  if (which == FontMember::None) return host::Fail(host::kNoSuchMember);
  if (!widget_) return host::Fail(host::kObjectNotSet);
  if (which == FontMember::Size) {
    auto size = value.ToDouble();
    // A value that does not convert returns its own failure, with the widget untouched.
    if (!size) return host::FailureOf(size);
    return SetPointSize(*widget_, *size, owns_child_fonts_);
  }
  QFont font = widget_->font();
  if (which == FontMember::Name) {
    auto name = value.ToText();
    if (!name) return host::FailureOf(name);
    font.setFamily(ToQString(*name));
  } else {
    auto on = value.ToBool();
    if (!on) return host::FailureOf(on);
    // `which` is one of these four here, so exactly one line applies.
    if (which == FontMember::Bold) font.setBold(*on);
    if (which == FontMember::Italic) font.setItalic(*on);
    if (which == FontMember::Underline) font.setUnderline(*on);
    if (which == FontMember::Strikethrough) font.setStrikeOut(*on);
  }
  // As in SetPointSize, the children are pinned before the form's font changes.
  if (owns_child_fonts_) KeepChildFonts(*widget_);
  widget_->setFont(font);
  if (IsAutoSizeLabel(*widget_)) widget_->adjustSize();
  return {};
}

host::Result<host::Variant> FontObject::Call(std::string_view, host::Args) {
  // The font has properties only, so a call fails whatever the name.
  return host::Fail(host::kNoSuchMember);
}

}  // namespace morphel::qt
