#pragma once
// The column-width list: entries written as plain decimal text, each followed by "," and a
// group's last entry by "|"; read back entry by entry.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "morphel/engine/ports.h"
#include "morphel/host/result.h"

namespace morphel::engine {

// Appends one entry and its ",".
void AppendColumnEntry(std::string& list, double width);
// Replaces a trailing "," by the group terminator "|".
void CloseColumnGroup(std::string& list);

// The pieces of a text split at a separator, in order, as the host's Split yields them: "a,b,"
// gives "a", "b" and "".
class Pieces {
 public:
  Pieces(std::string_view text, char separator) : rest_(text), separator_(separator) {}
  std::optional<std::string_view> Next();

 private:
  std::string_view rest_;
  char separator_;
  bool done_ = false;
};

// An entry as a number; Type mismatch (13) for an empty or malformed entry, and the factor
// applied in double precision.
host::Result<double> ScaledEntry(std::optional<std::string_view> entry, double factor);

// The widths of a captured list scaled by `width_percent`, read both ways: by group (each piece
// that a "|" closes) and as one list of entries.
ColumnPlan PlanColumns(std::string_view list, std::int32_t width_percent);

}  // namespace morphel::engine
