#pragma once
// What a form file's looks need of any toolkit: the faces that draw the designer's Windows font
// families here, and its colours decoded. The Qt and wx builders share them.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "morphel/export.h"

namespace morphel::frm {

// A family of the designer's Windows and the installed faces that stand in for it.
struct DesignerFamily {
  std::string_view names;      // '|' between the names a file may give it (localized too)
  std::string_view stand_ins;  // '|' between the faces that draw it, in order of preference
  // The average advance of the letters A-Z a-z in ems, where the stand-in's widths differ from
  // the original's; 0: the stand-in is metric-compatible.
  double letter_ems = 0;
};

// Every family of the table, in its order.
MORPHEL_EXPORT std::span<const DesignerFamily> DesignerFamilies();

// The row naming `name` (trimmed, ASCII letters in any case); null when none does.
MORPHEL_EXPORT const DesignerFamily* FindDesignerFamily(std::string_view name);

// The parts of a '|'-separated list of the table.
MORPHEL_EXPORT std::vector<std::string_view> SplitNames(std::string_view names);

// The face that draws a family of no row that is not installed either: fontconfig's fallback
// is wider than any face of the designer's, so it is drawn as the commonest one, Arial.
inline constexpr std::string_view kUnknownStandIn = "Liberation Sans";

// Where Debian's fonts-wine puts its outline faces (fontconfig does not list that folder), and
// the files there that the table names.
inline constexpr std::string_view kWineFontFolder = "/usr/share/wine/fonts/";
MORPHEL_EXPORT std::span<const std::string_view> WineFontFiles();

// The stretch, in percent (50 to 200, 100 for a near miss), that gives a stand-in measuring
// `measured_ems` per letter the original's `letter_ems`, a little under it so that captions
// sized snugly for the original stay inside their controls.
MORPHEL_EXPORT int StretchFor(double measured_ems, double letter_ems);

// A colour as the file writes it: &H00BBGGRR& a colour of its own, &H800000nn& the system's
// colour nn (0 scroll bars ... 24 tooltip background, as Windows numbers them).
struct DesignerColor {
  std::optional<int> system;  // the system colour's number
  std::uint8_t red = 0, green = 0, blue = 0;
};
// Null for a number that is neither (beyond the system range, above &H00FFFFFF&).
MORPHEL_EXPORT std::optional<DesignerColor> DesignerColorOf(double number);

// The number of system colours a file may name.
inline constexpr int kSystemColors = 25;

}  // namespace morphel::frm
