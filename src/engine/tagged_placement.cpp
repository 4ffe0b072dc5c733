/*
 * Places one control from its reference entry, with keywords in its Tag holding back single
 * properties. The tag is read and turned into flags, then the entry is found, the new geometry
 * computed and each property not excluded written in a step of its own. Lines take their end
 * points through PlaceLine, while other controls get fonts, position and size.
 */
#include <string>

#include "engine/access.h"
#include "engine/arithmetic.h"
#include "engine/placement_steps.h"
#include "morphel/engine/placement.h"
#include "morphel/host/names.h"

namespace morphel::engine {

void PlaceTaggedControl(Module& module, host::Object& control, std::string_view form_name,
                        std::int32_t WidthPercent, std::int32_t HeightPercent) {
  // Stays empty when the Tag cannot be read or converted, so no keyword applies and everything is
  // placed.
  std::string text;
  if (auto value = control.Get("Tag")) {
    if (auto as_text = value->ToText()) text = std::move(*as_text);
  }
  PlaceTaggedControlWithTag(module, control, form_name, WidthPercent, HeightPercent, text);
}

void PlaceTaggedControlWithTag(Module& module, host::Object& control, std::string_view form_name,
                               std::int32_t WidthPercent, std::int32_t HeightPercent,
                               std::string_view text) {
  // Keywords count in any letter case and anywhere, also inside longer words.
  const std::string tag = host::AsciiLower(text);
  // A tag such as "Flex_Left" thus sets `ex_left`.
  const auto has = [&](std::string_view keyword) { return tag.find(keyword) != std::string::npos; };
  if (has("ex_all")) return;
  const bool ex_left = has("ex_left");
  const bool ex_top = has("ex_top");
  const bool ex_height = has("ex_height");
  const bool ex_width = has("ex_width");
  const bool ex_font = has("ex_font");
  // Used for lines alone, just as the position, size and font flags count only for other controls.
  const LineExclusions line{has("ex_x1"), has("ex_y1"), has("ex_x2"), has("ex_y2")};
  const bool ex_columns = has("ex_columns");

  const auto record = FindReferenceOf(module, control, form_name);
  if (!record) return;
  // All four values are computed before the first write, even those an exclusion leaves unused.
  const auto [NewLeft, NewTop, NewWidth, NewHeight] =
      ComputeGeometry(control, *record, WidthPercent, HeightPercent);

  if (control.IsLine()) {
    PlaceLine(control, *record, WidthPercent, HeightPercent, line);
  } else {
    // Fonts go before the size, so a control that fits itself to its font still ends at the size
    // set below.
    if (module.settings.ResizeFonts && !ex_font) {
      const auto min_percent = MinPercent(HeightPercent, WidthPercent);
      host::Step([&] {
        return SetFontSize(control, "Font", ScaledFontSize(record->FontSize, min_percent));
      });
      host::Step([&] {
        return SetFontSize(control, "HeadFont", ScaledFontSize(record->HeadFontSize, min_percent));
      });
    }
    if (!ex_left) host::Step([&] { return control.Set("Left", host::Variant(NewLeft)); });
    if (!ex_top) host::Step([&] { return control.Set("Top", host::Variant(NewTop)); });
    if (!ex_height) {
      host::Step([&] { return control.Set("Height", host::Variant(NewHeight)); });
      host::Step([&] {
        // Scales the captured value, not the current one, so rounding does not add up over
        // repeated passes. Excluding the height also excludes this member.
        return SetScaled(control, "ButtonHeight", ScaleValue(record->ButtonHeight, HeightPercent));
      });
    }
    if (!ex_width) {
      host::Step([&] { return control.Set("Width", host::Variant(NewWidth)); });
      host::Step([&] {
        return SetScaled(control, "ButtonWidth", ScaleValue(record->ButtonWidth, WidthPercent));
      });
    }
  }
  // Outside the branch above: `ex_width` does not hold columns back, only `ex_columns` does.
  if (!ex_columns) ApplyColumnWidths(control, record->ColumnWidths, WidthPercent);
}

}  // namespace morphel::engine
