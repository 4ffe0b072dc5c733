#pragma once
// A widget's font as the host's Font object: Size (points), Name, Bold, Italic, Underline,
// Strikethrough. Writing a member changes the widget's own font, as the host's font object does.

#include <QPointer>
#include <QWidget>

#include "morphel/host/object.h"

namespace morphel::qt {

class FontObject final : public host::Object {
 public:
  // `owns_child_fonts`: the font of a form, whose controls have fonts of their own.
  explicit FontObject(QWidget* widget, bool owns_child_fonts = false)
      : widget_(widget), owns_child_fonts_(owns_child_fonts) {}

  host::Result<host::Variant> Get(std::string_view member, host::Args args = {}) override;
  host::Status Set(std::string_view member, const host::Variant& value,
                   host::Args args = {}) override;
  host::Result<host::Variant> Call(std::string_view member, host::Args args = {}) override;
  std::string_view ClassName() const override { return "Font"; }

 private:
  QPointer<QWidget> widget_;
  bool owns_child_fonts_;
};

// The point size of a widget's font; a font set in pixels is converted at the widget's DPI.
double PointSize(const QWidget& widget);

// Gives the widget's font `size` points: 380 outside what the host's font takes. A form's font
// (`owns_child_fonts`) leaves its controls' fonts as they are.
host::Status SetPointSize(QWidget& widget, double size, bool owns_child_fonts = false);

// True for a label that sizes itself to its text (dynamic property "autoSize").
bool IsAutoSizeLabel(const QWidget& widget);

}  // namespace morphel::qt
