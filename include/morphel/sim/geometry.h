#pragma once
// A control's or form's geometry and a control's font read in one call each, for tests and
// previews that look at what a resize did.

#include <optional>

#include "morphel/export.h"
#include "morphel/host/object.h"
#include "morphel/sim/font.h"

namespace morphel::sim {

class Control;

// Left, Top, Width and Height as the host reads them: a control's in its container's scale units,
// a form's outer ones in twips.
struct Geometry {
  float left = 0;
  float top = 0;
  float width = 0;
  float height = 0;
  friend bool operator==(const Geometry&, const Geometry&) = default;
};

// A line's two ends, in its container's scale units.
struct LineEnds {
  float x1 = 0;
  float y1 = 0;
  float x2 = 0;
  float y2 = 0;
  friend bool operator==(const LineEnds&, const LineEnds&) = default;
};

// nullopt for an object that lacks one of the four (a line, a timer, a menu).
MORPHEL_EXPORT std::optional<Geometry> GeometryOf(host::Object& object);
// nullopt for an object that is not a line.
MORPHEL_EXPORT std::optional<LineEnds> LineEndsOf(host::Object& object);
// The control's own font; nullopt for a kind without one.
MORPHEL_EXPORT std::optional<FontSpec> FontOf(const Control& control);

}  // namespace morphel::sim
