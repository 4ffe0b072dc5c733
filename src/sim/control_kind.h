#pragma once
// A control kind: its class name, what the host's type tests say of it, and one table from
// member name (any letter case) to what the member is. Lookup is a single hash probe, with no
// allocation, whether the member exists or not: most of the engine's probes miss.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "morphel/host/member_table.h"
#include "morphel/host/names.h"
#include "morphel/sim/kind.h"

namespace morphel::sim {

enum class MemberId : std::uint8_t {
  Name,
  Tag,
  Left,
  Top,
  Width,
  Height,
  Visible,
  Parent,
  Container,
  Index,
  Move,
  Font,  // slot: which of the kind's fonts
  FontName,
  FontSize,
  FontBold,
  FontItalic,
  FontUnderline,
  FontStrikethru,
  X1,
  Y1,
  X2,
  Y2,
  Caption,
  AutoSize,
  Stored,  // slot: index into the control's stored values
  Method,  // slot: index into the kind's registered methods
  Cols,
  Rows,
  ColWidth,
  RowHeight,
  Columns,
  Groups,
  ColumnHeaders,
  Tab,
  Tabs,
  ScaleMode,
  ScaleWidth,
  ScaleHeight,
  ScaleLeft,
  ScaleTop,
  Picture,
  AutoRedraw,
  PaintPicture,
  Align,
  // Forms only.
  WindowState,
  BorderStyle,
  ControlBox,
  Enabled,
  Controls,
  Count,
  Show,
  Hide,
  Refresh,
  Cls,
};

// Members dispatched together, each group in a file of its own.
enum class MemberGroup : std::uint8_t { Own, Geometry, Font, Scale, Grid, Picture };

constexpr MemberGroup GroupOf(MemberId id) {
  switch (id) {
    case MemberId::Left:
    case MemberId::Top:
    case MemberId::Width:
    case MemberId::Height:
    case MemberId::Visible:
    case MemberId::Parent:
    case MemberId::Container:
    case MemberId::Align:
    case MemberId::X1:
    case MemberId::Y1:
    case MemberId::X2:
    case MemberId::Y2:
    case MemberId::Move:
    case MemberId::WindowState:
      return MemberGroup::Geometry;
    case MemberId::Font:
    case MemberId::FontName:
    case MemberId::FontSize:
    case MemberId::FontBold:
    case MemberId::FontItalic:
    case MemberId::FontUnderline:
    case MemberId::FontStrikethru:
      return MemberGroup::Font;
    case MemberId::ScaleMode:
    case MemberId::ScaleWidth:
    case MemberId::ScaleHeight:
    case MemberId::ScaleLeft:
    case MemberId::ScaleTop:
      return MemberGroup::Scale;
    case MemberId::Cols:
    case MemberId::Rows:
    case MemberId::ColWidth:
    case MemberId::RowHeight:
    case MemberId::Columns:
    case MemberId::Groups:
    case MemberId::ColumnHeaders:
    case MemberId::Tab:
    case MemberId::Tabs:
      return MemberGroup::Grid;
    case MemberId::Picture:
    case MemberId::AutoRedraw:
    case MemberId::PaintPicture:
      return MemberGroup::Picture;
    default:
      return MemberGroup::Own;
  }
}

struct Member {
  MemberId id;
  std::uint16_t slot = 0;
  bool read_only = false;              // any write fails with 383
  bool read_only_at_run_time = false;  // a write fails with 383 in run mode
};

// Behaviour beyond stored members that some kinds have.
enum class Special : std::uint8_t {
  None,
  Label,        // AutoSize
  ComboBox,     // Height fixed by the font: read-only, no four-argument Move
  FlexGrid,     // Cols, Rows, ColWidth(i), RowHeight(i)
  DataGrid,     // Columns collection
  GroupedGrid,  // Groups collection, each with Columns; Columns over all of them
  ListView,     // ColumnHeaders collection
  TabbedBox,    // parks the children of hidden tabs 75000 to the left
  PictureBox,   // ScaleMode and a picture of its own
  UserControl,  // the component: extender here, the rest forwarded
};

struct ControlKind {
  std::string class_name;  // "VB.TextBox"
  std::string type_name;   // "TextBox": what TypeName reports
  host::ObjectKind object_kind = host::ObjectKind::Other;
  Special special = Special::None;
  bool is_container = false;
  bool has_size = true;
  bool generic = false;   // made for a class nobody described
  bool dockable = false;  // has Align: docks to an edge of the form it sits on
  int default_align = 0;  // 0 none, 1 top, 2 bottom, 3 left, 4 right
  host::MemberTable<Member> members;
  std::vector<host::Variant> stored_defaults;  // by Member::slot of Stored members
  std::vector<std::string> stored_names;
  std::vector<MethodSpec> methods;
  std::size_t font_count = 0;  // Font slot 0 is "Font" when the kind has one

  const Member* Find(std::string_view name) const { return members.find(name); }
};

using KindPtr = std::shared_ptr<const ControlKind>;

// The kinds the runtime knows from the start, by class name.
std::vector<KindPtr> BuiltInKinds();
// A kind from a user's description.
KindPtr MakeKind(const KindSpec& desc);
// The generic kind for a class the runtime does not know: position, size, Visible, Tag.
KindPtr MakeGenericKind(std::string_view class_name);

}  // namespace morphel::sim
