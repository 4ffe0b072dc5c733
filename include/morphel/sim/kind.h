#pragma once
// Describing a control kind that the runtime does not know yet (a third-party control), so
// that forms can hold it with the members it really has.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "morphel/host/object.h"

namespace morphel::sim {

class Control;

// A stored property: read and written by name, starting at its default value.
struct PropertySpec {
  std::string name = {};
  host::Variant default_value = {};
  bool read_only_at_run_time = false;  // a write fails with 383 while the runtime is in run mode
};

// A method, called with the control and the call's arguments.
struct MethodSpec {
  std::string name = {};
  std::function<host::Result<host::Variant>(Control&, host::Args)> call = {};
};

struct KindSpec {
  std::string class_name = {};  // as form files write it: "MyLib.Gauge"
  host::ObjectKind object_kind = host::ObjectKind::Other;
  bool has_position = true;  // Left, Top
  bool has_size = true;      // Width, Height
  bool has_move = true;      // Move, where position (and size) allow it
  bool has_visible = true;
  bool has_container = true;                  // the Container member
  bool has_font = false;                      // Font with FontName, FontSize, FontBold ...
  bool is_container = false;                  // other controls may sit on it; their units are twips
  std::vector<std::string> extra_fonts = {};  // further font members, as a calendar's TitleFont
  // Set: the kind has Align and docks to an edge of its form, starting at this value (0 none,
  // 1 top, 2 bottom, 3 left, 4 right), as a toolbar does.
  std::optional<int> align = {};
  std::vector<PropertySpec> properties = {};
  std::vector<MethodSpec> methods = {};
};

}  // namespace morphel::sim
