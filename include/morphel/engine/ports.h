#pragma once
// The two interfaces the engine reads a form and its controls through, and the one write that
// gives a control its new layout. A toolkit implements them natively on its windows and widgets
// (a form port on the window, a control port on each widget); a host that speaks by member name
// gets them from the engine over host::Object. A host form that also derives from FormPort (a
// control from ControlPort) is driven through it wherever the engine is handed the host object.
//
// Failures are values (host::Result), as on the host: a read that fails leaves its step out, a
// write that fails is ignored. Sizes and positions are in the container's units (the form's for
// its own size), fonts in points.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "morphel/export.h"
#include "morphel/host/result.h"

namespace morphel::engine {

class ControlPort;

// Where a control port keeps its registry position for the engine, which alone reads and writes
// it. `registry` names the registry (0: nothing kept); the engine checks it and the entry at
// `position` before it trusts them.
struct RegistrySlot {
  std::uint64_t registry = 0;
  std::int32_t position = 0;
};

// A form's extents: Width and Height are its outer size, ScaleWidth and ScaleHeight its inner
// size in its own scale.
enum class FormExtent { Width, Height, ScaleWidth, ScaleHeight };

// When a pass asks a control to start reading its memory: far ahead, for what the port itself
// points to; near, for what that points to in turn (the far step's memory has arrived by then).
enum class PrefetchStep { Far, Near };

// Optional for a host object reached by member name: room where the engine keeps the control's
// registry position, so that a pass need not read its Name and Index each time (for an object
// whose Name and Index do not change while it lives).
class MORPHEL_EXPORT RegistrySlotHolder {
 public:
  virtual ~RegistrySlotHolder() = default;
  virtual RegistrySlot& HeldRegistrySlot() = 0;
  // Optional: starts reading what a pass reads of the object, a few controls before the pass
  // reaches it; the object itself has been fetched by then.
  virtual void PrefetchForPass() const {}
  // Optional: one step further, a few controls later, when what PrefetchForPass asked for has
  // arrived: what that points to in turn (a grid's columns, a long Tag's text).
  virtual void PrefetchDeeperForPass() const {}
};

class MORPHEL_EXPORT FormPort {
 public:
  virtual ~FormPort() = default;
  // The name the registry files the form under.
  virtual host::Result<std::string> Name() = 0;
  // An MDI form scales against its outer size, which its bars do not take from.
  virtual bool IsMDI() const = 0;
  virtual host::Result<double> Extent(FormExtent extent) = 0;
  // The host's scale mode (host::ScaleMode) of the form's inner size and of its controls.
  virtual host::Result<std::int32_t> ScaleMode() = 0;
  virtual host::Result<double> FontSize() = 0;
  virtual host::Status SetFontSize(double points) = 0;
  // Every control on the form (inside containers too) in an order that does not change while the
  // set of controls stays the same; an entry may be null.
  virtual std::vector<std::shared_ptr<ControlPort>> ControlPorts() = 0;
  // Stretches the form's background picture over its outer size, if it has one.
  virtual void PaintBackground() {}
};

// What placement tells apart: a line has end points instead of a rectangle, and a label may size
// itself (then only its position is placed).
enum class ControlKind { Other, Line, Label };

// A control's geometry. A line's X1, Y1, X2, Y2 take the place of Left, Top, Width and Height.
enum class Coordinate { Left, Top, Width, Height, X1, Y1, X2, Y2 };

// The five fonts the engine scales, in the order it scales them.
enum class FontSlot { Font, TitleFont, DayFont, GridFont, HeadFont };
inline constexpr std::size_t kFontSlots = 5;

// The bar sizes: the height of a tab strip's tabs and a tool bar's button size.
enum class BarSize { TabHeight, ButtonHeight, ButtonWidth };

// A control's column widths as it reports them, by its model: column groups (each with a width
// and its columns), else a grid's ColWidth(i) and column objects' Width (a control may have
// both). Widths that could not be read are left out.
struct ColumnGroupReading {
  std::optional<double> width;
  std::vector<double> columns;
};
struct ColumnReading {
  bool grouped = false;  // the control has groups, which then are its only columns
  std::vector<ColumnGroupReading> groups;
  std::vector<double> grid;
  std::vector<double> objects;
};

// New column widths, scaled: by group (a group's width and its columns' widths) for a control
// with groups, else one list for a grid's columns or the column objects. An empty entry is left
// unwritten; entries past the list are unwritten too.
struct ColumnGroupPlan {
  std::optional<double> width;
  std::vector<std::optional<double>> columns;
};
struct ColumnPlan {
  std::vector<ColumnGroupPlan> groups;
  std::vector<std::optional<double>> entries;
  std::optional<double> Entry(std::size_t i) const {
    return i < entries.size() ? entries[i] : std::nullopt;
  }
};

// How position and size reach the control.
enum class Route {
  ThreeMoves,    // position and size; a control that refuses the size still takes the position
  OneMove,       // a label that does not size itself: position and size at once
  PositionMove,  // a label that sizes itself: position only
  Properties,    // a tagged control: Left, Top, Height, Width one by one, each if planned
  EndPoints,     // a line: X1, Y1, X2, Y2 from left, top, width and height, each if planned
};

// A control's whole new layout. Values are in steps of 1/`steps` of the container's unit (whole
// units when `steps` is 1). Nothing for a value that is left out; for the Move routes a value
// whose arithmetic failed is 0, as the move is still made.
struct Plan {
  Route route = Route::ThreeMoves;
  std::optional<std::int32_t> left, top, width, height;
  std::array<std::optional<double>, kFontSlots> fonts;  // by FontSlot
  std::optional<std::int32_t> tab_height, button_height, button_width;
  bool columns = true;       // column widths are written (else the Tag excludes them)
  ColumnPlan column_widths;  // what to write where `columns`
  std::int32_t steps = 1;
  // A planned value in the container's units.
  double InUnits(std::int32_t value) const { return static_cast<double>(value) / steps; }
};

class MORPHEL_EXPORT ControlPort {
 public:
  virtual ~ControlPort() = default;
  // The identity the registry files the control under, with its form's name.
  virtual host::Result<std::string> Name() = 0;
  virtual host::Result<std::int32_t> Index() = 0;
  // Optional: room where the engine keeps the control's registry position, so that a pass need
  // not read the Name and Index. Null: looked up by them each time.
  virtual RegistrySlot* Slot() { return nullptr; }
  // Optional: starts reading what a pass reads of the control, a few controls before the pass
  // reaches it (past the cache, at 100,000 controls, each would wait for its memory). Changes
  // nothing; asked once far ahead and once near.
  virtual void Prefetch(PrefetchStep) {}

  virtual ControlKind LayoutKind() const = 0;
  // Whether a label sizes itself to its text (asked of labels only).
  virtual host::Result<bool> AutoSize() = 0;
  virtual host::Result<std::string> Tag() = 0;
  virtual host::Result<bool> Visible() = 0;
  virtual host::Status SetVisible(bool visible) = 0;
  virtual host::Result<double> Geometry(Coordinate coordinate) = 0;
  // Twips in one unit of the container's scale; nothing for pixels, or where it cannot be told.
  virtual std::optional<double> UnitTwips() = 0;
  // The form the control is on, for its current size ratios; null where it has none.
  virtual std::shared_ptr<FormPort> ParentForm() = 0;

  // Optional capabilities: a control without them fails the reads (438) and ignores the writes.
  virtual host::Result<double> FontSize(FontSlot) { return host::Fail(host::kNoSuchMember); }
  virtual host::Result<double> Bar(BarSize) { return host::Fail(host::kNoSuchMember); }
  virtual ColumnReading Columns() { return {}; }

  // Gives the control its new layout: position and size as `plan.route` says, the planned fonts,
  // bar sizes and column widths. Whatever the control refuses is left as it was.
  virtual void Place(const Plan& plan) = 0;
};

}  // namespace morphel::engine
