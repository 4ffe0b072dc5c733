#pragma once
// Steps that PlaceControl and PlaceTaggedControl share.

#include <cstdint>
#include <string_view>

#include "morphel/engine/module.h"
#include "morphel/host/object.h"

namespace morphel::engine {

// The control's entry, or null when it has none.
const ControlRecord* FindRecordOf(Module& module, host::Object& control,
                                  std::string_view form_name);

// The control's new position and size; a value whose step fails stays 0.
struct NewGeometry {
  std::int32_t NewLeft = 0;
  std::int32_t NewTop = 0;
  std::int32_t NewWidth = 0;
  std::int32_t NewHeight = 0;
};
NewGeometry ComputeGeometry(host::Object& control, const ControlRecord& record,
                            std::int32_t WidthPercent, std::int32_t HeightPercent);

// End points a line keeps where they are.
struct LineExclusions {
  bool x1 = false;
  bool y1 = false;
  bool x2 = false;
  bool y2 = false;
};
void PlaceLine(host::Object& control, const ControlRecord& record, std::int32_t WidthPercent,
               std::int32_t HeightPercent, LineExclusions exclusions);

// Writes `member` from a computed value; a failed value or write leaves the member as it was.
host::Status SetScaled(host::Object& control, std::string_view member,
                       host::Result<std::int32_t> value);

// PlaceTaggedControl with the control's Tag already read (empty when it cannot be read).
void PlaceTaggedControlWithTag(Module& module, host::Object& control, std::string_view form_name,
                               std::int32_t WidthPercent, std::int32_t HeightPercent,
                               std::string_view tag);

}  // namespace morphel::engine
