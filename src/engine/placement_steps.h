#pragma once
// Steps that PlaceControl and PlaceTaggedControl share.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "morphel/engine/module.h"
#include "morphel/host/object.h"

namespace morphel::engine {

// A control's entry as placement reads it, copied out of the registry before any host call:
// a Move may raise an event whose handler captures more controls, and the table may then move.
using Reference = ControlRecord;

// The reference layout of the control's entry, or nothing when it has none.
std::optional<Reference> FindReferenceOf(Module& module, host::Object& control,
                                         std::string_view form_name);

// The control's new position and size; a value whose step fails stays 0.
struct NewGeometry {
  std::int32_t NewLeft = 0;
  std::int32_t NewTop = 0;
  std::int32_t NewWidth = 0;
  std::int32_t NewHeight = 0;
};
NewGeometry ComputeGeometry(host::Object& control, const Reference& record,
                            std::int32_t WidthPercent, std::int32_t HeightPercent);

// End points a line keeps where they are.
struct LineExclusions {
  bool x1 = false;
  bool y1 = false;
  bool x2 = false;
  bool y2 = false;
};
void PlaceLine(host::Object& control, const Reference& record, std::int32_t WidthPercent,
               std::int32_t HeightPercent, LineExclusions exclusions);

// Writes `member` from a computed value; a failed value or write leaves the member as it was.
host::Status SetScaled(host::Object& control, std::string_view member,
                       host::Result<std::int32_t> value);

// PlaceTaggedControl with the control's Tag already read (empty when it cannot be read).
void PlaceTaggedControlWithTag(Module& module, host::Object& control, std::string_view form_name,
                               std::int32_t WidthPercent, std::int32_t HeightPercent,
                               std::string_view tag);

}  // namespace morphel::engine
