/*
 * Presents a control port as a host object whose members are read, written and called by name.
 * Reads go straight to the port's getters. Most writes fill only the wanted slots of a Plan and
 * hand it to the port's Place, which reports nothing back, so several of them read the value again
 * to find out whether it was taken. Fonts and columns are handed out as small objects that share
 * the port, and PortObjects keeps one object per port so that repeated listings return the same
 * one.
 */
#include "morphel/engine/port_object.h"

#include <array>
#include <cmath>
#include <optional>
#include <unordered_set>

#include "morphel/host/names.h"

namespace morphel::engine {
namespace {

// The host's font object of one of the control's fonts: Size, in points.
class FontOfPort final : public host::Object {
 public:
  FontOfPort(std::shared_ptr<ControlPort> port, FontSlot slot)
      : port_(std::move(port)), slot_(slot) {}
  host::Result<host::Variant> Get(std::string_view member, host::Args) override {
    if (!host::SameName(member, "Size")) return host::Fail(host::kNoSuchMember);
    auto size = port_->FontSize(slot_);
    if (!size) return std::unexpected(size.error());
    return host::Variant(static_cast<float>(*size));
  }
  host::Status Set(std::string_view member, const host::Variant& value, host::Args) override {
    if (!host::SameName(member, "Size")) return host::Fail(host::kNoSuchMember);
    auto size = value.ToDouble();
    if (!size) return std::unexpected(size.error());
    // Zero, negative, infinite and NaN sizes are refused before the port is touched.
    if (!std::isfinite(*size) || *size <= 0) return host::Fail(host::kInvalidPropertyValue);
    Plan plan;
    plan.route = Route::Properties;
    plan.fonts[static_cast<std::size_t>(slot_)] = *size;
    port_->Place(plan);
    auto now = port_->FontSize(slot_);
    // Place gives no result, so the size is read back. The tolerance lets a port round a little:
    // 12 read back as 11.995 passes, 12.25 fails.
    if (!now || std::abs(*now - *size) > 0.01) return host::Fail(host::kInvalidPropertyValue);
    return {};
  }
  host::Result<host::Variant> Call(std::string_view, host::Args) override {
    return host::Fail(host::kNoSuchMember);
  }
  std::string_view ClassName() const override { return "Font"; }

 private:
  std::shared_ptr<ControlPort> port_;
  FontSlot slot_;
};

// The port's columns as the host's Columns collection: Count, Item(i) from 0, each with its Width.
class ColumnsOfPort final : public host::Object {
 public:
  explicit ColumnsOfPort(std::shared_ptr<ControlPort> port, std::optional<std::int32_t> item = {})
      : port_(std::move(port)), item_(item) {}
  host::Result<host::Variant> Get(std::string_view member, host::Args args) override {
    // Read anew on each access, so an item object whose column has since gone fails with a
    // subscript error instead of giving an old width.
    const std::vector<double> widths = port_->Columns().objects;
    if (item_) {
      if (host::SameName(member, "Index")) return host::Variant(*item_);
      if (!host::SameName(member, "Width")) return host::Fail(host::kNoSuchMember);
      if (static_cast<std::size_t>(*item_) >= widths.size()) {
        return host::Fail(host::kSubscriptOutOfRange);
      }
      return host::Variant(static_cast<float>(widths[static_cast<std::size_t>(*item_)]));
    }
    if (host::SameName(member, "Count")) {
      return host::Variant(static_cast<std::int32_t>(widths.size()));
    }
    // An empty name stands for the default member, which is Item.
    if (!member.empty() && !host::SameName(member, "Item")) return host::Fail(host::kNoSuchMember);
    if (args.empty() || args[0].IsEmpty()) return host::Fail(host::kInvalidCall);
    auto index = args[0].ToLong();
    if (!index) return std::unexpected(index.error());
    if (*index < 0 || static_cast<std::size_t>(*index) >= widths.size()) {
      return host::Fail(host::kSubscriptOutOfRange);
    }
    return host::Variant(host::ObjectPtr(std::make_shared<ColumnsOfPort>(port_, *index)));
  }
  // Only an item's Width can be written. For the rest, Get serves as a probe: an unknown name
  // keeps its own error, while anything else, even Item failing for want of an index, is reported
  // as read-only.
  host::Status Set(std::string_view member, const host::Variant& value, host::Args) override {
    if (!item_ || !host::SameName(member, "Width")) {
      auto readable = Get(member, {});
      if (!readable && readable.error().number == host::kNoSuchMember) {
        return std::unexpected(readable.error());
      }
      return host::Fail(host::kReadOnly);
    }
    return SetColumnWidth(*port_, *item_, value, false);
  }
  host::Result<host::Variant> Call(std::string_view member, host::Args args) override {
    if (item_ || !(member.empty() || host::SameName(member, "Item"))) {
      return host::Fail(host::kNoSuchMember);
    }
    return Get(member, args);
  }
  std::string_view ClassName() const override { return item_ ? "Column" : "Columns"; }

  // Writes one column's width, of the grid's columns or of the column objects.
  static host::Status SetColumnWidth(ControlPort& port, std::int32_t index,
                                     const host::Variant& value, bool grid) {
    // Serves both column lists of the port; `grid` picks the list whose count bounds the index and
    // the error number for an index outside it.
    const ColumnReading reading = port.Columns();
    const std::vector<double>& widths = grid ? reading.grid : reading.objects;
    if (index < 0 || static_cast<std::size_t>(index) >= widths.size()) {
      return host::Fail(grid ? host::kInvalidArrayIndex : host::kSubscriptOutOfRange);
    }
    auto width = value.ToDouble();
    if (!width) return std::unexpected(width.error());
    // Written as a negation so that NaN, which fails every comparison, is refused as well. A width
    // of 0 is accepted.
    if (!(*width >= 0)) return host::Fail(host::kInvalidPropertyValue);
    Plan plan;
    plan.route = Route::Properties;
    // Entries are matched to columns by position, so the list reaches just up to the wanted one:
    // index 2 makes three entries, the first two left at their default.
    plan.column_widths.entries.resize(static_cast<std::size_t>(index) + 1);
    plan.column_widths.entries.back() = *width;
    port.Place(plan);
    return {};
  }

 private:
  std::shared_ptr<ControlPort> port_;
  std::optional<std::int32_t> item_;
};

// Must keep the order of FontSlot, because FontOf casts the index found here to a slot.
constexpr std::array<std::string_view, kFontSlots> kFontNames = {"Font", "TitleFont", "DayFont",
                                                                 "GridFont", "HeadFont"};

std::optional<FontSlot> FontOf(std::string_view member) {
  for (std::size_t i = 0; i < kFontNames.size(); ++i) {
    if (host::SameName(member, kFontNames[i])) return static_cast<FontSlot>(i);
  }
  return std::nullopt;
}

struct MemberName {
  std::string_view name;
  Coordinate coordinate;
};
constexpr std::array<MemberName, 8> kCoordinates = {{{"Left", Coordinate::Left},
                                                     {"Top", Coordinate::Top},
                                                     {"Width", Coordinate::Width},
                                                     {"Height", Coordinate::Height},
                                                     {"X1", Coordinate::X1},
                                                     {"Y1", Coordinate::Y1},
                                                     {"X2", Coordinate::X2},
                                                     {"Y2", Coordinate::Y2}}};

std::optional<Coordinate> CoordinateOf(std::string_view member) {
  for (const auto& [name, coordinate] : kCoordinates) {
    if (host::SameName(member, name)) return coordinate;
  }
  return std::nullopt;
}

std::optional<BarSize> BarOf(std::string_view member) {
  if (host::SameName(member, "TabHeight")) return BarSize::TabHeight;
  if (host::SameName(member, "ButtonHeight")) return BarSize::ButtonHeight;
  if (host::SameName(member, "ButtonWidth")) return BarSize::ButtonWidth;
  return std::nullopt;
}

// The ends of a line, X2 and Y2, are positions and not extents, so they may be negative.
bool IsExtent(Coordinate coordinate) {
  return coordinate == Coordinate::Width || coordinate == Coordinate::Height;
}

// The plan's slot of a coordinate: a line's ends ride where a rectangle's values do.
std::optional<std::int32_t>& SlotOf(Plan& plan, Coordinate coordinate) {
  switch (coordinate) {
    case Coordinate::Left:
    case Coordinate::X1:
      return plan.left;
    case Coordinate::Top:
    case Coordinate::Y1:
      return plan.top;
    case Coordinate::Width:
    case Coordinate::X2:
      return plan.width;
    // Height and Y2 end up here.
    default:
      return plan.height;
  }
}

// Converts to a whole number and refuses a negative one for an extent. A failed conversion keeps
// its own error.
host::Result<std::int32_t> WholeValue(const host::Variant& value, bool extent) {
  auto whole = value.ToLong();
  if (whole && extent && *whole < 0) return host::Fail(host::kInvalidPropertyValue);
  return whole;
}

host::Variant Single(double value) {
  return host::Variant(static_cast<float>(value));
}

}  // namespace

host::ObjectKind PortObject::Kind() const {
  switch (port_->LayoutKind()) {
    case ControlKind::Line:
      return host::ObjectKind::Line;
    case ControlKind::Label:
      return host::ObjectKind::Label;
    default:
      return host::ObjectKind::Other;
  }
}

// Splits the kinds just as Kind does, so a kind added to one belongs in the other too.
std::string_view PortObject::ClassName() const {
  switch (port_->LayoutKind()) {
    case ControlKind::Line:
      return "Line";
    case ControlKind::Label:
      return "Label";
    default:
      return "Control";
  }
}

// Tries coordinates and bar sizes first, then the plain properties, and last the members that hand
// out objects or need an index. A member the port cannot read fails with the port's own error, and
// a name that matches nothing with kNoSuchMember.
host::Result<host::Variant> PortObject::Get(std::string_view member, host::Args args) {
  const auto variant = [](auto result) -> host::Result<host::Variant> {
    if (!result) return std::unexpected(result.error());
    return host::Variant(*result);
  };
  if (const auto coordinate = CoordinateOf(member)) {
    auto value = port_->Geometry(*coordinate);
    if (!value) return std::unexpected(value.error());
    return Single(*value);
  }
  if (const auto bar = BarOf(member)) {
    auto value = port_->Bar(*bar);
    if (!value) return std::unexpected(value.error());
    return Single(*value);
  }
  using host::SameName;
  if (SameName(member, "Name")) return variant(port_->Name());
  if (SameName(member, "Index")) return variant(port_->Index());
  if (SameName(member, "Tag")) return variant(port_->Tag());
  if (SameName(member, "Visible") || SameName(member, "AutoSize")) {
    auto on = SameName(member, "Visible") ? port_->Visible() : port_->AutoSize();
    if (!on) return std::unexpected(on.error());
    return host::Variant::FromBool(*on);
  }
  if (SameName(member, "Parent")) {
    // The parent form is a port, and it can be handed out only if it is a host object as well. The
    // cast gives null otherwise, as it does for a missing parent.
    host::ObjectPtr form = std::dynamic_pointer_cast<host::Object>(port_->ParentForm());
    if (!form) return host::Fail(host::kObjectNotSet);
    return host::Variant(std::move(form));
  }
  if (const auto slot = FontOf(member)) {
    // Read only to learn whether the control has this font; the object returned reads the size
    // again when asked.
    auto size = port_->FontSize(*slot);
    if (!size) return std::unexpected(size.error());
    return host::Variant(host::ObjectPtr(std::make_shared<FontOfPort>(port_, *slot)));
  }
  if (SameName(member, "Columns")) {
    // A control without column objects answers as if it had no such member, not with an empty
    // collection.
    if (port_->Columns().objects.empty()) return host::Fail(host::kNoSuchMember);
    return host::Variant(host::ObjectPtr(std::make_shared<ColumnsOfPort>(port_)));
  }
  if (SameName(member, "Cols") || SameName(member, "ColWidth")) {
    // Only a control with a grid's columns has them.
    const ColumnReading columns = port_->Columns();
    if (columns.grid.empty()) return host::Fail(host::kNoSuchMember);
    if (SameName(member, "Cols")) {
      return host::Variant(static_cast<std::int32_t>(columns.grid.size()));
    }
    // Cols is a plain count, but ColWidth needs an index, from 0 up to one less than that count.
    if (args.empty() || args[0].IsEmpty()) return host::Fail(host::kInvalidCall);
    auto index = args[0].ToLong();
    if (!index) return std::unexpected(index.error());
    if (*index < 0 || static_cast<std::size_t>(*index) >= columns.grid.size()) {
      return host::Fail(host::kInvalidArrayIndex);
    }
    return Single(columns.grid[static_cast<std::size_t>(*index)]);
  }
  return host::Fail(host::kNoSuchMember);
}

// Coordinates and bar sizes go through a Plan, as a grid's column widths do inside SetColumnWidth,
// while Visible has its own setter on the port. All other names end in an error that tells why
// they cannot be written.
host::Status PortObject::Set(std::string_view member, const host::Variant& value, host::Args args) {
  if (const auto coordinate = CoordinateOf(member)) {
    // Read first: a member the control lacks (a rectangle's on a line) fails as the read does.
    auto before = port_->Geometry(*coordinate);
    if (!before) return std::unexpected(before.error());
    auto whole = WholeValue(value, IsExtent(*coordinate));
    if (!whole) return std::unexpected(whole.error());
    const bool line = port_->LayoutKind() == ControlKind::Line;
    Plan plan;
    plan.route = line ? Route::EndPoints : Route::Properties;
    SlotOf(plan, *coordinate) = *whole;
    port_->Place(plan);
    // A line's ends come back in its own order; a rectangle's value as written, unless refused.
    auto after = port_->Geometry(*coordinate);
    // The comparison is exact: if 100 was written and the port kept 120, the write is reported as
    // refused.
    if (!line && (!after || *after != static_cast<double>(*whole))) {
      return host::Fail(host::kReadOnly);
    }
    return {};
  }
  if (const auto bar = BarOf(member)) {
    // Read first so that a control without this bar fails with the read's error and is not moved.
    auto before = port_->Bar(*bar);
    if (!before) return std::unexpected(before.error());
    auto whole = WholeValue(value, true);
    if (!whole) return std::unexpected(whole.error());
    // A bar's size goes with a move to where the control is: every route but a tagged
    // control's writes the tab height.
    auto left = port_->Geometry(Coordinate::Left);
    auto top = port_->Geometry(Coordinate::Top);
    // The plan below has to carry a position, so a bar cannot be written while Left or Top is
    // unreadable.
    if (!left || !top) return host::Fail(host::kReadOnly);
    Plan plan;
    plan.route = Route::PositionMove;
    plan.left = static_cast<std::int32_t>(*left);
    plan.top = static_cast<std::int32_t>(*top);
    (*bar == BarSize::TabHeight      ? plan.tab_height
     : *bar == BarSize::ButtonHeight ? plan.button_height
                                     : plan.button_width) = *whole;
    // The bar's size is not read back, so success here means only that the plan was handed over.
    port_->Place(plan);
    return {};
  }
  using host::SameName;
  if (SameName(member, "ColWidth")) {
    // The same test as in Get, so a control without grid columns fails alike for reading and
    // writing.
    if (port_->Columns().grid.empty()) return host::Fail(host::kNoSuchMember);
    if (args.empty() || args[0].IsEmpty()) return host::Fail(host::kInvalidCall);
    auto index = args[0].ToLong();
    if (!index) return std::unexpected(index.error());
    return ColumnsOfPort::SetColumnWidth(*port_, *index, value, true);
  }
  if (SameName(member, "Visible")) {
    auto on = value.ToBool();
    if (!on) return std::unexpected(on.error());
    return port_->SetVisible(*on);
  }
  if (SameName(member, "Name") || SameName(member, "Index")) {
    return host::Fail(host::kSetNotAtRunTime);
  }
  // The read separates names the control lacks, which keep their own error, from those that exist
  // but cannot be written.
  auto readable = Get(member);
  if (!readable) return std::unexpected(readable.error());
  // A font is changed through its members, never replaced.
  return host::Fail(FontOf(member) ? host::kSetNotPermitted : host::kReadOnly);
}

host::Result<host::Variant> PortObject::Call(std::string_view member, host::Args args) {
  // An indexed property may also arrive as a call, so this is answered as a read.
  if (host::SameName(member, "ColWidth")) return Get(member, args);
  if (!host::SameName(member, "Move")) return host::Fail(host::kNoSuchMember);
  // Move (Left [, Top [, Width [, Height]]]): what is omitted keeps its value. A line has none.
  if (auto left = port_->Geometry(Coordinate::Left); !left) return std::unexpected(left.error());
  if (args.empty() || args.size() > 4 || args[0].IsEmpty()) return host::Fail(host::kInvalidCall);
  Plan plan;
  plan.route = Route::OneMove;
  // Holds what was asked for or, for an omitted argument, the current value without its fraction.
  // "Move 100, , 300" thus sends Left 100, the present Top, Width 300 and the present Height, and
  // the check after Place compares with these same numbers.
  std::array<std::int32_t, 4> wanted{};
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    // Relies on Left, Top, Width and Height being the first four Coordinate values, in the order
    // of Move's arguments.
    const auto coordinate = static_cast<Coordinate>(i);
    if (i < args.size() && !args[i].IsEmpty()) {
      auto whole = WholeValue(args[i], IsExtent(coordinate));
      if (!whole) return std::unexpected(whole.error());
      wanted[i] = *whole;
    } else {
      auto now = port_->Geometry(coordinate);
      if (!now) return std::unexpected(now.error());
      wanted[i] = static_cast<std::int32_t>(*now);
    }
    SlotOf(plan, coordinate) = wanted[i];
  }
  port_->Place(plan);
  // Checked only once the whole move is done, so a failure can leave some of the four values
  // changed.
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    auto now = port_->Geometry(static_cast<Coordinate>(i));
    if (!now || *now != static_cast<double>(wanted[i])) return host::Fail(host::kReadOnly);
  }
  return host::Variant();
}

// Returns one object per port in the same order, null for null, and then drops the cached objects
// of ports no longer listed.
std::vector<host::ObjectPtr> PortObjects::Of(
    const std::vector<std::shared_ptr<ControlPort>>& ports) {
  std::vector<host::ObjectPtr> objects;
  objects.reserve(ports.size());
  for (const auto& port : ports) objects.push_back(port ? For(port) : nullptr);
  // Every listed port was entered into the cache just above, so a cache larger than the list must
  // hold leftovers: five cached for three listed means at least two. The set is built only in that
  // case, which keeps the usual pass cheap.
  if (objects_.size() > ports.size()) {
    std::unordered_set<const ControlPort*> listed;
    for (const auto& port : ports) listed.insert(port.get());
    std::erase_if(objects_, [&](const auto& entry) { return !listed.contains(entry.first); });
  }
  return objects;
}

// Creates the object on first use and returns the same one afterwards, so a control keeps its
// identity between listings. The raw address is a sound key because the cached object owns the
// port: the address cannot be reused while its entry exists.
host::ObjectPtr PortObjects::For(const std::shared_ptr<ControlPort>& port) {
  auto& object = objects_[port.get()];
  if (!object) object = std::make_shared<PortObject>(port);
  return object;
}

}  // namespace morphel::engine
