#pragma once
// What a resize pass reads of a captured control, packed in one cache line apart from the
// entry's texts: a pass that meets controls in another order than captured then reads one line
// per control instead of the whole record.

#include <cstdint>

#include "morphel/engine/registry.h"

namespace morphel::engine {

struct alignas(64) ControlLayout {
  std::int32_t Top = 0;
  std::int32_t Left = 0;
  std::int32_t Height = 0;
  std::int32_t Width = 0;
  float FontSize = 0;
  float HeadFontSize = 0;
  float TitleFontSize = 0;
  float DayFontSize = 0;
  float GridFontSize = 0;
  std::int32_t TabHeight = 0;
  std::int32_t ButtonHeight = 0;
  std::int32_t ButtonWidth = 0;
  std::int32_t UnitSteps = 1;
  // The registry's number for the entry's FormName.
  std::int32_t form = 0;
  // Whether the entry's ColumnWidths is not empty, so that an empty one is not read.
  bool has_column_widths = false;
  // Where the registry keeps a copy of ColumnWidths among the other entries' (1 + its place in
  // that text, 0: none kept): read there, beside the others, not in the entry's own memory.
  std::uint32_t column_text = 0;
};
static_assert(sizeof(ControlLayout) == 64);

inline ControlLayout LayoutOf(const ControlRecord& record, std::int32_t form = 0) {
  return {.Top = record.Top,
          .Left = record.Left,
          .Height = record.Height,
          .Width = record.Width,
          .FontSize = record.FontSize,
          .HeadFontSize = record.HeadFontSize,
          .TitleFontSize = record.TitleFontSize,
          .DayFontSize = record.DayFontSize,
          .GridFontSize = record.GridFontSize,
          .TabHeight = record.TabHeight,
          .ButtonHeight = record.ButtonHeight,
          .ButtonWidth = record.ButtonWidth,
          .UnitSteps = record.UnitSteps,
          .form = form,
          .has_column_widths = !record.ColumnWidths.empty()};
}

}  // namespace morphel::engine
