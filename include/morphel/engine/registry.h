#pragma once
// The layout registry: append-only tables of captured forms and controls, with lookups that keep
// the linear rule (first match wins, positions never change) at hash-index cost.

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "morphel/host/form.h"
#include "morphel/host/object.h"
#include "morphel/host/result.h"

namespace morphel::engine {

// One registered form: its reference inner size, its font size and its saved layout.
struct FormRecord {
  std::string Name;
  std::int32_t FormScaleHeightDT = 0;
  std::int32_t FormScaleWidthDT = 0;
  float FontSize = 0;
  std::string SavedState;
};

// One captured control: its reference layout at the form's reference inner size.
struct ControlRecord {
  std::string Name;
  std::int32_t Index = 0;
  std::string FormName;
  std::int32_t Top = 0;
  std::int32_t Left = 0;
  std::int32_t Height = 0;
  std::int32_t Width = 0;
  float FontSize = 0;
  float HeadFontSize = 0;
  std::string ColumnWidths;
  std::int32_t TabHeight = 0;
  std::int32_t ButtonHeight = 0;
  std::int32_t ButtonWidth = 0;
  float TitleFontSize = 0;
  float DayFontSize = 0;
  float GridFontSize = 0;
};

class LayoutRegistry {
 public:
  // `max_count` caps each table; appending past it fails with Overflow (6).
  explicit LayoutRegistry(std::int32_t max_count = std::numeric_limits<std::int32_t>::max());
  // The index refers to the tables by address, so a registry stays where it was made.
  LayoutRegistry(const LayoutRegistry&) = delete;
  LayoutRegistry& operator=(const LayoutRegistry&) = delete;

  const std::vector<FormRecord>& FormRecords() const { return forms_; }
  const std::vector<ControlRecord>& ControlRecords() const { return controls_; }
  std::int32_t FormCount() const { return static_cast<std::int32_t>(forms_.size()); }
  std::int32_t ControlCount() const { return static_cast<std::int32_t>(controls_.size()); }

  // Appends at position Count and returns that position; fails with Overflow (6) when the
  // count would pass its limit, leaving the table unchanged.
  host::Result<std::int32_t> AppendFormRecord(FormRecord record);
  host::Result<std::int32_t> AppendControlRecord(ControlRecord record);

  // Position of the first form entry named `name` (binary, case-sensitive), or -1.
  std::int32_t FindForm(std::string_view name) const;
  // Position of the first control entry with these keys (binary, case-sensitive), or -1.
  std::int32_t FindControl(std::string_view form_name, std::string_view name,
                           std::int32_t index) const;

  // The one field that changes after registration; fails with Subscript out of range (9) for a
  // position outside the table.
  host::Status SetSavedState(std::int32_t position, std::string saved_state);

  // True only while CaptureNewControls captures a control, which is then unscaled.
  bool UnscaleOnCapture = false;

 private:
  struct FormKey {
    std::string_view name;
  };
  struct ControlKey {
    std::string_view form_name;
    std::string_view name;
    std::int32_t index;
  };
  // Hash and equality over positions in a table and over keys, so a lookup needs no copy.
  struct FormIndexHash {
    using is_transparent = void;
    const std::vector<FormRecord>* table;
    std::size_t operator()(std::int32_t position) const;
    std::size_t operator()(FormKey key) const;
  };
  struct FormIndexEqual {
    using is_transparent = void;
    const std::vector<FormRecord>* table;
    bool operator()(std::int32_t a, std::int32_t b) const;
    bool operator()(FormKey key, std::int32_t position) const;
    bool operator()(std::int32_t position, FormKey key) const { return (*this)(key, position); }
  };
  struct ControlIndexHash {
    using is_transparent = void;
    const std::vector<ControlRecord>* table;
    std::size_t operator()(std::int32_t position) const;
    std::size_t operator()(ControlKey key) const;
  };
  struct ControlIndexEqual {
    using is_transparent = void;
    const std::vector<ControlRecord>* table;
    bool operator()(std::int32_t a, std::int32_t b) const;
    bool operator()(ControlKey key, std::int32_t position) const;
    bool operator()(std::int32_t position, ControlKey key) const { return (*this)(key, position); }
  };

  std::int32_t max_count_;
  std::vector<FormRecord> forms_;
  std::vector<ControlRecord> controls_;
  // First position of each distinct key; later duplicates stay out, so the first match wins.
  std::unordered_set<std::int32_t, FormIndexHash, FormIndexEqual> form_index_;
  std::unordered_set<std::int32_t, ControlIndexHash, ControlIndexEqual> control_index_;
};

// Position of the form's entry, or -1. A failing read of the form's Name is returned.
host::Result<std::int32_t> FindFormRecord(const LayoutRegistry& registry, host::Form& form);

// Position of the control's entry under `form_name`, or -1. An unreadable Name counts as empty
// text and an unreadable Index as 0; never fails.
std::int32_t FindControlRecord(const LayoutRegistry& registry, host::Object& control,
                               std::string_view form_name);

// A horizontal position parked 75000 to the left (below -40000) brought back to where it shows.
constexpr std::int32_t NormalizeCoordinate(std::int32_t value) {
  return value < -40000 ? value + 75000 : value;
}

}  // namespace morphel::engine
