#pragma once
// The layout registry: append-only tables of captured forms and controls, with lookups that keep
// the linear rule (first match wins, positions never change) at hash-index cost.

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "morphel/export.h"
#include "morphel/host/form.h"
#include "morphel/host/object.h"
#include "morphel/host/parking.h"
#include "morphel/host/result.h"

namespace morphel::engine {

// One registered form: its reference inner size, its font size and its saved layout.
struct FormRecord {
  std::string Name;
  std::int32_t FormScaleHeightDT = 0;
  std::int32_t FormScaleWidthDT = 0;
  float FontSize = 0;
  std::string SavedState;
  // The reference inner size to the twip, in the form's units, for a form whose unit is coarser
  // than a twip: the whole units above round it. 0 where they are the reference.
  double PreciseScaleHeightDT = 0;
  double PreciseScaleWidthDT = 0;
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
  // Steps of the positions and sizes above in one unit of the control's container: 1 for twips
  // and pixels (whole units), more for a unit coarser than a twip, whose fractions are kept.
  std::int32_t UnitSteps = 1;
};

struct ControlLayout;  // the numbers of a control entry a pass reads (engine/control_layout.h)

class MORPHEL_EXPORT LayoutRegistry {
 public:
  // `max_count` caps each table; appending past it fails with Overflow (6).
  explicit LayoutRegistry(std::int32_t max_count = std::numeric_limits<std::int32_t>::max());
  ~LayoutRegistry();
  LayoutRegistry(LayoutRegistry&&) noexcept;
  LayoutRegistry& operator=(LayoutRegistry&&) noexcept;

  const std::vector<FormRecord>& FormRecords() const;
  const std::vector<ControlRecord>& ControlRecords() const;
  std::int32_t FormCount() const { return static_cast<std::int32_t>(FormRecords().size()); }
  std::int32_t ControlCount() const { return static_cast<std::int32_t>(ControlRecords().size()); }

  // Appends at position Count and returns that position; fails with Overflow (6) when the
  // count would pass its limit, leaving the table unchanged.
  host::Result<std::int32_t> AppendFormRecord(FormRecord record);
  host::Result<std::int32_t> AppendControlRecord(ControlRecord record);
  // Makes room for `more` control entries past those there (up to the limit), so that appending
  // that many allocates nothing more.
  void ReserveControls(std::int32_t more);

  // Position of the first form entry named `name` (binary, case-sensitive), if any.
  std::optional<std::int32_t> FindForm(std::string_view name) const;
  // Position of the first control entry with these keys (binary, case-sensitive), if any.
  std::optional<std::int32_t> FindControl(std::string_view form_name, std::string_view name,
                                          std::int32_t index) const;

  // The numbers of the control entry at `position` (inside the table) that a pass reads, kept
  // apart from the entry's texts.
  const ControlLayout& LayoutAt(std::int32_t position) const;
  // The ColumnWidths of the control entry at `position` (inside the table): the same text, read
  // where the registry keeps all entries' lists side by side.
  std::string_view ColumnWidthsAt(std::int32_t position) const;
  // Whether the control entry at `position` is filed under `form_name`; false outside the table.
  bool IsControlOf(std::int32_t position, std::string_view form_name) const;

  // The one field that changes after registration; fails with Subscript out of range (9) for a
  // position outside the table.
  host::Status SetSavedState(std::int32_t position, std::string saved_state);

  // Empties both tables; the limit stays.
  void Clear();

  // Differs between registries and changes with Clear: a kept position of another registry, or
  // of this one before Clear, is not taken for one of this one.
  std::uint64_t Id() const;

 private:
  struct Tables;  // the tables and their hash index
  std::unique_ptr<Tables> tables_;
};

// Position of the form's entry, if it has one. A failing read of the form's Name is returned.
MORPHEL_EXPORT host::Result<std::optional<std::int32_t>> FindFormRecord(
    const LayoutRegistry& registry, host::Form& form);

// Position of the control's entry under `form_name`, if it has one. An unreadable Name counts as
// empty text and an unreadable Index as 0; never fails. Where the control is a ControlPort that
// keeps a RegistrySlot (engine/ports.h), a position found is kept there and taken again while it
// belongs to this registry and names an entry of `form_name`.
MORPHEL_EXPORT std::optional<std::int32_t> FindControlRecord(const LayoutRegistry& registry,
                                                             host::Object& control,
                                                             std::string_view form_name);

// Starts reading what a pass needs of the control's entry, if its port keeps a RegistrySlot: a
// pass over controls in another order than captured reads the entries at random.
MORPHEL_EXPORT void PrefetchControlRecord(const LayoutRegistry& registry, host::Object& control);

// A horizontal position that its container has parked brought back to where it shows.
constexpr std::int32_t NormalizeCoordinate(std::int32_t value) {
  return value < host::kParkedBelow ? value + host::kParkingShift : value;
}

}  // namespace morphel::engine
