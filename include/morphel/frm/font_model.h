#pragma once
// A font as a form file gives it: the control's own Font group, or the one it inherits.

#include <cstdint>
#include <string>
#include <vector>

#include "morphel/export.h"
#include "morphel/frm/document.h"

namespace morphel::frm {

struct FontModel {
  std::string name = "MS Sans Serif";
  float size = 8.25f;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikethrough = false;
  std::int16_t charset = 0;

  friend bool operator==(const FontModel&, const FontModel&) = default;
};

// A Font group (and the FontName, FontSize ... lines of older files) applied over `font`.
MORPHEL_EXPORT FontModel FontOf(const PropertyGroup* group, const std::vector<Property>& legacy,
                                FontModel font);

}  // namespace morphel::frm
