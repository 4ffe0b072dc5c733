#include "morphel/engine/placement.h"

#include <optional>
#include <string>

#include "engine/access.h"
#include "engine/arithmetic.h"
#include "engine/placement_steps.h"

namespace morphel::engine {
namespace {

// Length of a UTF-8 text as the host counts a Tag's: in UTF-16 units, so a character beyond the
// Basic Multilingual Plane (a four-byte sequence) counts twice.
std::size_t HostLength(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte & 0xC0) != 0x80) ++count;
    if (byte >= 0xF0) ++count;
  }
  return count;
}

// The Tag when it routes the control to the keyword-aware placement: longer than four
// characters, or unreadable (then empty).
std::optional<std::string> LongTag(host::Object& control) {
  auto tag = control.Get("Tag");
  if (!tag) return std::string();
  auto text = tag->ToText();
  if (!text) return std::string();
  if (HostLength(*text) <= 4) return std::nullopt;
  return std::move(*text);
}

host::Status Move(host::Object& control, std::initializer_list<std::int32_t> values) {
  host::Variant args[4];
  std::size_t count = 0;
  for (const std::int32_t value : values) args[count++] = host::Variant(value);
  auto result = control.Call("Move", host::Args(args, count));
  if (!result) return std::unexpected(result.error());
  return {};
}

}  // namespace

void PlaceControl(Module& module, host::Object& control, std::string_view form_name,
                  std::int32_t WidthPercent, std::int32_t HeightPercent) {
  if (const auto tag = LongTag(control)) {
    PlaceTaggedControlWithTag(module, control, form_name, WidthPercent, HeightPercent, *tag);
    return;
  }
  // A control without a reference layout is left as it is rather than collapsed to 0.
  const auto record = FindReferenceOf(module, control, form_name);
  if (!record) return;
  const auto [NewLeft, NewTop, NewWidth, NewHeight] =
      ComputeGeometry(control, *record, WidthPercent, HeightPercent);

  if (control.IsLine()) {
    PlaceLine(control, *record, WidthPercent, HeightPercent, {});
  } else {
    if (module.settings.ResizeFonts) {
      const auto min_percent = MinPercent(HeightPercent, WidthPercent);
      host::Step([&] {
        return SetFontSize(control, "Font", ScaledFontSize(record->FontSize, min_percent));
      });
      host::Step([&] {
        return SetFontSize(control, "TitleFont",
                           ScaledFontSize(record->TitleFontSize, min_percent));
      });
      host::Step([&] {
        return SetFontSize(control, "DayFont", ScaledFontSize(record->DayFontSize, min_percent));
      });
      host::Step([&] {
        return SetFontSize(control, "GridFont", ScaledFontSize(record->GridFontSize, min_percent));
      });
      host::Step([&] {
        return SetFontSize(control, "HeadFont", ScaledFontSize(record->HeadFontSize, min_percent));
      });
    }
    host::Step([&] {
      return SetScaled(control, "TabHeight", ScaleValue(record->TabHeight, HeightPercent));
    });
    host::Step([&] {
      return SetScaled(control, "ButtonHeight", ScaleValue(record->ButtonHeight, HeightPercent));
    });
    host::Step([&] {
      return SetScaled(control, "ButtonWidth", ScaleValue(record->ButtonWidth, WidthPercent));
    });
    if (control.IsLabel()) {
      // A label that sizes itself keeps the size it gives itself.
      auto auto_size = GetBool(control, "AutoSize");
      if (auto_size && *auto_size) {
        host::Step([&] { return Move(control, {NewLeft, NewTop}); });
      } else {
        host::Step([&] { return Move(control, {NewLeft, NewTop, NewWidth, NewHeight}); });
      }
    } else {
      // Three calls, all made: a control that refuses a size still gets what it accepts.
      host::Step([&] { return Move(control, {NewLeft, NewTop, NewWidth, NewHeight}); });
      host::Step([&] { return Move(control, {NewLeft, NewTop, NewWidth}); });
      host::Step([&] { return Move(control, {NewLeft, NewTop}); });
    }
  }
  ApplyColumnWidths(control, record->ColumnWidths, WidthPercent);
}

}  // namespace morphel::engine
