#pragma once
// A font object as controls and forms own them: Name, Size, Bold, Italic, Underline,
// Strikethrough, Weight and Charset, read and written by name.

#include <functional>
#include <string>

#include "morphel/export.h"
#include "morphel/host/object.h"

namespace morphel::sim {

struct FontSpec {
  std::string name = "MS Sans Serif";
  float size = 8.25f;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikethrough = false;
  std::int16_t charset = 0;
};

class MORPHEL_EXPORT Font final : public host::Object {
 public:
  explicit Font(FontSpec style = {}) : style_(std::move(style)) {}

  host::Result<host::Variant> Get(std::string_view member, host::Args args = {}) override;
  host::Status Set(std::string_view member, const host::Variant& value,
                   host::Args args = {}) override;
  host::Result<host::Variant> Call(std::string_view member, host::Args args = {}) override;
  std::string_view ClassName() const override { return "Font"; }

  const FontSpec& style() const { return style_; }
  float size() const { return style_.size; }
  // Takes another font's values (Set x.Font = y.Font copies, each owner keeps its own object).
  void Assign(const FontSpec& style);
  // Called after any change; the owner of the font (an AutoSize label) listens here.
  void SetOnChange(std::function<void()> on_change) { on_change_ = std::move(on_change); }

 private:
  void Changed();

  FontSpec style_;
  std::function<void()> on_change_;
};

}  // namespace morphel::sim
