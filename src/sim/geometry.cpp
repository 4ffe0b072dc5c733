/*
 * Reads an object's position, line end points or font style. The first two ask the object for its
 * members by name and give a result only when all four reads and conversions succeed, so a caller
 * does not see a half-filled value.
 */
#include "morphel/sim/geometry.h"

#include <array>
#include <string_view>

#include "morphel/sim/control.h"

namespace morphel::sim {
namespace {

// The four members read as Singles; nullopt at the first that fails.
std::optional<std::array<float, 4>> ReadFour(host::Object& object,
                                             const std::array<std::string_view, 4>& members) {
  std::array<float, 4> values{};
  for (std::size_t i = 0; i < members.size(); ++i) {
    auto value = object.Get(members[i]);
    if (!value) return std::nullopt;
    auto single = value->ToSingle();
    if (!single) return std::nullopt;
    values[i] = *single;
  }
  return values;
}

}  // namespace

std::optional<Geometry> GeometryOf(host::Object& object) {
  // The order of the names fixes the order of the values: v[0] is Left and v[3] is Height.
  const auto v = ReadFour(object, {"Left", "Top", "Width", "Height"});
  if (!v) return std::nullopt;
  return Geometry{(*v)[0], (*v)[1], (*v)[2], (*v)[3]};
}

std::optional<LineEnds> LineEndsOf(host::Object& object) {
  const auto v = ReadFour(object, {"X1", "Y1", "X2", "Y2"});
  if (!v) return std::nullopt;
  return LineEnds{(*v)[0], (*v)[1], (*v)[2], (*v)[3]};
}

std::optional<FontSpec> FontOf(const Control& control) {
  const auto font = control.font();
  if (!font) return std::nullopt;
  return font->style();
}

}  // namespace morphel::sim
