/*
 * Builds the descriptions of control classes: which members a class answers to, the defaults it
 * starts from, and traits such as holding other controls or docking. A chained builder fills one
 * ControlKind and hands it out as a shared pointer to const. BuiltInKinds describes a fixed set of
 * classes, MakeGenericKind makes do with a class name alone, and MakeKind follows a caller's spec.
 * A member has a MemberId of its own or shares MemberId::Stored, Font or Method and is told apart
 * by slot, a number that follows from the order of registration.
 */
#include <algorithm>
#include <utility>

#include "control_kind.h"
#include "morphel/frm/layout_rules.h"
#include "morphel/sim/control.h"

namespace morphel::sim {

namespace {

using host::Boolean;
using host::Variant;

// Cuts at the last dot, so "VB.TextBox" gives "TextBox"; a name without a dot is kept whole.
std::string TypeNameOf(std::string_view class_name) {
  const auto dot = class_name.rfind('.');
  return std::string(dot == std::string_view::npos ? class_name : class_name.substr(dot + 1));
}

// Each step returns the builder itself, so calls chain. The order of calls matters in two ways: it
// numbers the slots, and a later registration under the same name replaces the earlier one in the
// member table.
class KindBuilder {
 public:
  explicit KindBuilder(std::string_view class_name,
                       host::ObjectKind object_kind = host::ObjectKind::Other) {
    kind_.class_name = std::string(class_name);
    kind_.type_name = TypeNameOf(class_name);
    kind_.object_kind = object_kind;
  }

  // The slot matters for members that share an id, such as fonts and methods; the others leave it
  // at 0. The last field of Member, read-only at run time, is set only through Stored.
  KindBuilder& Add(std::string_view name, MemberId id, std::uint16_t slot = 0,
                   bool read_only = false) {
    kind_.members.insert_or_assign(std::string(name), Member{id, slot, read_only, false});
    return *this;
  }
  KindBuilder& Stored(std::string_view name, Variant default_value,
                      bool read_only_at_run_time = false) {
    // Taken before the push, so the slot is the index of the new entry. stored_defaults and
    // stored_names must grow together, as one slot serves both. In VB.TextBox, Enabled gets slot 0
    // from Placed, Text slot 1 and MultiLine slot 2. Registering a name twice points the member at
    // the newer slot and leaves the older entry in both lists.
    const auto slot = static_cast<std::uint16_t>(kind_.stored_defaults.size());
    kind_.stored_defaults.push_back(std::move(default_value));
    kind_.stored_names.emplace_back(name);
    kind_.members.insert_or_assign(std::string(name),
                                   Member{MemberId::Stored, slot, false, read_only_at_run_time});
    return *this;
  }
  KindBuilder& Flag(std::string_view name, bool value) {
    return Stored(name, Variant(Boolean::Of(value)));
  }
  // Name, Tag, Parent, Index: every control has them.
  KindBuilder& Common() {
    return Add("Name", MemberId::Name)
        .Add("Tag", MemberId::Tag)
        .Add("Parent", MemberId::Parent)
        .Add("Index", MemberId::Index);
  }
  KindBuilder& Position() { return Add("Left", MemberId::Left).Add("Top", MemberId::Top); }
  KindBuilder& Size() { return Add("Width", MemberId::Width).Add("Height", MemberId::Height); }
  // Clears has_size only; it does not take back Width and Height, so it stands in for Size and
  // does not follow it.
  KindBuilder& NoSize() {
    kind_.has_size = false;
    return *this;
  }
  KindBuilder& Move() { return Add("Move", MemberId::Move); }
  KindBuilder& Visible() { return Add("Visible", MemberId::Visible); }
  KindBuilder& InContainer() { return Add("Container", MemberId::Container); }
  // A font member; the one called Font brings the old FontName, FontSize ... members along.
  KindBuilder& Font(std::string_view name = "Font") {
    // Fonts are numbered apart from stored values and methods: the first font of a kind is slot 0,
    // the next slot 1.
    const auto slot = static_cast<std::uint16_t>(kind_.font_count++);
    Add(name, MemberId::Font, slot);
    // The FontName group is registered once, without a slot of its own, so a second font such as
    // HeadFont can be reached only through its font member.
    if (host::SameName(name, "Font")) {
      Add("FontName", MemberId::FontName).Add("FontSize", MemberId::FontSize);
      Add("FontBold", MemberId::FontBold).Add("FontItalic", MemberId::FontItalic);
      Add("FontUnderline", MemberId::FontUnderline).Add("FontStrikethru", MemberId::FontStrikethru);
    }
    return *this;
  }
  KindBuilder& Caption() { return Add("Caption", MemberId::Caption); }
  KindBuilder& Special(sim::Special special) {
    kind_.special = special;
    return *this;
  }
  KindBuilder& Generic() {
    kind_.generic = true;
    return *this;
  }
  // Align, starting where the form model says the class starts: it docks to an edge of its form.
  KindBuilder& Aligned() {
    // The lookup uses the class name set by the constructor. A class for which the form model has
    // no default starts at None, but still counts as dockable.
    return Aligned(
        static_cast<int>(frm::DefaultAlignOf(kind_.class_name).value_or(frm::Align::None)));
  }
  // Align, starting at `default_align`: the control docks to an edge of its form.
  KindBuilder& Aligned(int default_align) {
    kind_.dockable = true;
    kind_.default_align = default_align;
    return Add("Align", MemberId::Align);
  }
  KindBuilder& Holder() {
    kind_.is_container = true;
    return *this;
  }
  // A visible windowed control: position, size, Move, Visible, Container, Enabled.
  KindBuilder& Placed() {
    // Enabled is a stored value here, so it takes slot 0 when Placed opens the chain. Kinds that
    // must not have Enabled spell out the other steps instead.
    return Common().Position().Size().Move().Visible().InContainer().Flag("Enabled", true);
  }
  KindBuilder& Method(MethodSpec method) {
    const auto slot = static_cast<std::uint16_t>(kind_.methods.size());
    // Add has to come before the push, because the push moves the spec and its name away.
    Add(method.name, MemberId::Method, slot);
    kind_.methods.push_back(std::move(method));
    return *this;
  }

  // Moves the description out, so a builder is good for one Build. The result is const, so whoever
  // holds the pointer shares one description that cannot change underneath.
  KindPtr Build() { return std::make_shared<const ControlKind>(std::move(kind_)); }

 private:
  ControlKind kind_;
};

// Int and Long differ in the width of the integer the Variant holds, 16 or 32 bits. Choose by the
// type the property should have, as the default carries that type; Int also needs a value that
// fits 16 bits.
Variant Int(int v) {
  return Variant(static_cast<std::int16_t>(v));
}
Variant Long(int v) {
  return Variant(static_cast<std::int32_t>(v));
}
Variant Text(std::string_view s) {
  return Variant(s);
}

}  // namespace

// Every call builds new descriptions, so pointers from two calls differ even for the same class.
std::vector<KindPtr> BuiltInKinds() {
  std::vector<KindPtr> kinds;
  // Takes the builder by reference and empties it through Build; each block therefore makes its
  // own builder and adds it last.
  auto add = [&](KindBuilder& b) { kinds.push_back(b.Build()); };

  {
    KindBuilder b("VB.TextBox");
    b.Placed()
        .Font()
        .Stored("Text", Text(""))
        .Flag("MultiLine", false)
        .Flag("Locked", false)
        .Stored("MaxLength", Long(0))
        .Stored("Alignment", Int(0))
        .Stored("ScrollBars", Int(0));
    add(b);
  }
  {
    KindBuilder b("VB.CommandButton");
    b.Placed()
        .Font()
        .Caption()
        .Flag("Default", false)
        .Flag("Cancel", false)
        .Stored("Style", Int(0));
    add(b);
  }
  {
    KindBuilder b("VB.Label", host::ObjectKind::Label);
    b.Placed()
        .Font()
        .Caption()
        .Special(Special::Label)
        .Add("AutoSize", MemberId::AutoSize)
        .Flag("WordWrap", false)
        .Stored("Alignment", Int(0))
        .Stored("BackStyle", Int(1))
        .Stored("BorderStyle", Int(0));
    add(b);
  }
  {
    // A line is described by its two end points, so it has no Left, Top, Width, Height or Move,
    // and NoSize records that.
    KindBuilder b("VB.Line", host::ObjectKind::Line);
    b.Common()
        .Visible()
        .InContainer()
        .Add("X1", MemberId::X1)
        .Add("Y1", MemberId::Y1)
        .Add("X2", MemberId::X2)
        .Add("Y2", MemberId::Y2)
        .Stored("BorderWidth", Int(1))
        .Stored("BorderStyle", Int(1))
        .Stored("BorderColor", Long(0))
        .NoSize();
    add(b);
  }
  {
    // Spelled out without Placed, as a shape gets no Enabled; it has no font either.
    KindBuilder b("VB.Shape");
    b.Common()
        .Position()
        .Size()
        .Move()
        .Visible()
        .InContainer()
        .Stored("Shape", Int(0))
        .Stored("BorderWidth", Int(1))
        .Stored("BorderStyle", Int(1))
        .Stored("FillStyle", Int(1));
    add(b);
  }
  {
    KindBuilder b("VB.Frame");
    b.Placed().Font().Caption().Holder().Stored("BorderStyle", Int(1));
    add(b);
  }
  {
    KindBuilder b("VB.PictureBox");
    // The scale members have ids of their own and are not stored values, so no default for them is
    // listed here. BorderStyle is stored but marked read-only at run time.
    b.Placed()
        .Font()
        .Holder()
        .Special(Special::PictureBox)
        .Add("ScaleMode", MemberId::ScaleMode)
        .Add("ScaleWidth", MemberId::ScaleWidth)
        .Add("ScaleHeight", MemberId::ScaleHeight)
        .Add("ScaleLeft", MemberId::ScaleLeft)
        .Add("ScaleTop", MemberId::ScaleTop)
        .Add("Picture", MemberId::Picture)
        .Add("AutoRedraw", MemberId::AutoRedraw)
        .Add("PaintPicture", MemberId::PaintPicture)
        .Flag("AutoSize", false)
        .Stored("BorderStyle", Int(1), true)
        .Aligned();
    add(b);
  }
  {
    KindBuilder b("VB.Data");
    b.Placed()
        .Font()
        .Caption()
        .Aligned()
        .Stored("Connect", Text("Access"))
        .Stored("DatabaseName", Text(""))
        .Stored("RecordSource", Text(""))
        .Stored("RecordsetType", Int(1))
        .Stored("Options", Long(0))
        .Flag("ReadOnly", false)
        .Flag("Exclusive", false)
        .Stored("BOFAction", Int(0))
        .Stored("EOFAction", Int(0));
    add(b);
  }
  {
    // ListIndex starts at -1, which means no row is selected, since rows count from 0.
    KindBuilder b("VB.ComboBox");
    b.Placed()
        .Font()
        .Special(Special::ComboBox)
        .Stored("Text", Text(""))
        .Stored("Style", Int(0), true)
        .Stored("ListIndex", Int(-1));
    add(b);
  }
  {
    KindBuilder b("VB.ListBox");
    b.Placed()
        .Font()
        .Stored("Columns", Int(0))
        .Stored("ListIndex", Int(-1))
        .Flag("IntegralHeight", true)
        .Stored("MultiSelect", Int(0), true);
    add(b);
  }
  for (const char* name : {"VB.CheckBox", "VB.OptionButton"}) {
    KindBuilder b(name);
    b.Placed()
        .Font()
        .Caption()
        .Stored("Value", Int(0))
        .Stored("Alignment", Int(0))
        .Stored("Style", Int(0), true);
    add(b);
  }
  {
    KindBuilder b("VB.Image");
    b.Placed()
        .Add("Picture", MemberId::Picture)
        .Flag("Stretch", false)
        .Stored("BorderStyle", Int(0));
    add(b);
  }
  {
    // A timer has a place on the form but no size, and gets no Visible, Move or Container.
    KindBuilder b("VB.Timer");
    b.Common().Position().NoSize().Flag("Enabled", true).Stored("Interval", Long(0));
    add(b);
  }
  {
    // A menu has neither position nor size, so code that lays out controls cannot count on Left or
    // Top being there.
    KindBuilder b("VB.Menu");
    b.Common()
        .Visible()
        .Caption()
        .NoSize()
        .Flag("Enabled", true)
        .Flag("Checked", false)
        .Flag("WindowList", false);
    add(b);
  }
  // Both grids share one description and differ in name only. ColWidth and RowHeight have ids of
  // their own here, while the data grids below keep RowHeight as a single stored value.
  for (const char* name : {"MSFlexGridLib.MSFlexGrid", "MSHierarchicalFlexGridLib.MSHFlexGrid"}) {
    KindBuilder b(name);
    b.Placed()
        .Font()
        .Special(Special::FlexGrid)
        .Add("Cols", MemberId::Cols)
        .Add("Rows", MemberId::Rows)
        .Add("ColWidth", MemberId::ColWidth)
        .Add("RowHeight", MemberId::RowHeight)
        .Stored("FixedCols", Long(1))
        .Stored("FixedRows", Long(1));
    add(b);
  }
  {
    // Font takes font slot 0 and HeadFont slot 1; swapping the two calls would swap the slots.
    KindBuilder b("MSDataGridLib.DataGrid");
    b.Placed()
        .Font()
        .Font("HeadFont")
        .Caption()
        .Special(Special::DataGrid)
        .Add("Columns", MemberId::Columns)
        .Stored("RowHeight", Variant(225.0f))
        .Stored("DefColWidth", Variant(0.0f));
    add(b);
  }
  {
    KindBuilder b("SSDataWidgets_B.SSDBGrid");
    b.Placed()
        .Font()
        .Font("HeadFont")
        .Caption()
        .Special(Special::GroupedGrid)
        .Add("Columns", MemberId::Columns)
        .Add("Groups", MemberId::Groups)
        .Stored("RowHeight", Variant(225.0f));
    add(b);
  }
  {
    KindBuilder b("MSComctlLib.ListView");
    b.Placed()
        .Font()
        .Special(Special::ListView)
        .Add("ColumnHeaders", MemberId::ColumnHeaders)
        .Stored("View", Int(0));
    add(b);
  }
  {
    KindBuilder b("MSComctlLib.TabStrip");
    b.Placed()
        .Font()
        .Stored("TabFixedHeight", Variant(0.0f))
        .Stored("TabFixedWidth", Variant(0.0f))
        .Stored("TabWidthStyle", Int(0))
        .Flag("MultiRow", false)
        .Stored("Style", Int(0));
    add(b);
  }
  {
    // TabHeight starts from the form model's constant, so the two cannot drift apart. Tab and Tabs
    // have their own ids, whereas TabsPerRow is a plain stored value.
    KindBuilder b("TabDlg.SSTab");
    b.Placed()
        .Font()
        .Caption()
        .Holder()
        .Special(Special::TabbedBox)
        .Add("Tab", MemberId::Tab)
        .Add("Tabs", MemberId::Tabs)
        .Stored("TabHeight", Variant(frm::kDefaultTabHeight))
        .Stored("TabsPerRow", Int(3))
        .Stored("Style", Int(0));
    add(b);
  }
  {
    KindBuilder b("MSComctlLib.Toolbar");
    // Combo boxes and buttons sit on toolbars in real forms.
    b.Placed()
        .Holder()
        .Stored("ButtonHeight", Variant(330.0f))
        .Stored("ButtonWidth", Variant(345.0f))
        .Aligned()
        .Stored("Style", Int(0));
    add(b);
  }
  {
    // None of the three fonts is called Font, so this kind has no FontName or FontSize members.
    KindBuilder b("MSACAL.Calendar");
    b.Placed()
        .Font("TitleFont")
        .Font("DayFont")
        .Font("GridFont")
        .Stored("Value", Text(""))
        .Flag("ShowTitle", true);
    add(b);
  }
  {
    KindBuilder b("MSComCtl2.MonthView");
    b.Placed().Font().Stored("MonthColumns", Int(1)).Stored("MonthRows", Int(1));
    add(b);
  }
  {
    KindBuilder b("MSComctlLib.ProgressBar");
    b.Placed()
        .Stored("Min", Variant(0.0f))
        .Stored("Max", Variant(100.0f))
        .Stored("Value", Variant(0.0f))
        .Aligned();
    add(b);
  }
  {
    KindBuilder b("MSComctlLib.StatusBar");
    b.Placed().Font().Aligned().Stored("Style", Int(0)).Stored("SimpleText", Text(""));
    add(b);
  }
  {
    KindBuilder b("MSComctlLib.TreeView");
    b.Placed().Font().Stored("Indentation", Variant(566.9292f)).Stored("LineStyle", Int(0));
    add(b);
  }
  {
    // Invisible at run time: it keeps a place on the form and nothing else.
    KindBuilder b("MSComctlLib.ImageList");
    b.Common().Position().NoSize().Stored("ImageWidth", Int(0)).Stored("ImageHeight", Int(0));
    add(b);
  }
  {
    // The component: what it owns lives behind SetInner; this is the extender the host adds.
    KindBuilder b(kMorphelClass);
    b.Common().Position().Size().Move().Visible().InContainer().Special(Special::UserControl);
    add(b);
  }
  return kinds;
}

// Gives a class known by name alone the bare members for placing and showing it, and marks it
// generic. There is no Enabled, font or caption, and no stored value at all.
KindPtr MakeGenericKind(std::string_view class_name) {
  KindBuilder b(class_name);
  b.Common().Position().Size().Move().Visible().InContainer().Generic();
  return b.Build();
}

// Properties and methods are registered last, so one that bears the name of a standard member
// replaces it: a property called "Tag" becomes a stored value and no longer has MemberId::Tag. A
// method likewise wins over a property of the same name.
KindPtr MakeKind(const KindSpec& desc) {
  KindBuilder b(desc.class_name, desc.object_kind);
  b.Common();
  if (desc.has_position) b.Position();
  if (desc.has_size) {
    b.Size();
  } else {
    b.NoSize();
  }
  // Move is granted only along with a position, even when the spec asks for it; a missing size
  // does not prevent it.
  if (desc.has_move && desc.has_position) b.Move();
  if (desc.has_visible) b.Visible();
  if (desc.has_container) b.InContainer();
  if (desc.has_font) b.Font();
  // These follow the main font, which therefore keeps slot 0; without a main font the first extra
  // one takes it.
  for (const auto& name : desc.extra_fonts) b.Font(name);
  if (desc.is_container) b.Holder();
  // The spec's number is held within 0 to 4, so 7 becomes 4 and -1 becomes 0. An absent align
  // leaves the control without an Align member, which is not the same as 0: that one can still
  // dock.
  if (desc.align) b.Aligned(std::clamp(*desc.align, 0, 4));
  for (const auto& p : desc.properties) b.Stored(p.name, p.default_value, p.read_only_at_run_time);
  for (const auto& m : desc.methods) b.Method(m);
  return b.Build();
}

}  // namespace morphel::sim
