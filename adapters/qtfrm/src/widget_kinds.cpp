/*
 * Turns the class name written in a form file into the kind of widget that stands for it. KindOf
 * scans a constant table, and the window builder calls it for each control it adds: Invisible and
 * Menu end the work there, while other kinds go on to choose the widget and how it is placed.
 * IsContainerKind then sorts those kinds by whether children can live inside. Nothing here keeps
 * state, so calls may come in any order.
 */
#include "widget_kinds.h"

#include "morphel/host/names.h"

namespace morphel::qtfrm {

namespace {

// One row of the table. Several rows may share a kind, as the ListBox, FileListBox and DirListBox
// classes all give List, but a class needs one row only: the scan stops at the first match.
struct ClassWidget {
  // A view, not a copy: the rows point at string literals, which last as long as the program.
  std::string_view class_name;
  WidgetKind kind;
};

// Version 5 (ComctlLib) and 6 (MSComctlLib) of the common controls look alike.
constexpr ClassWidget kClassWidgets[] = {
    {"VB.CommandButton", WidgetKind::Button},
    {"VB.TextBox", WidgetKind::Text},
    {"VB.Label", WidgetKind::Label},
    {"VB.CheckBox", WidgetKind::Check},
    {"VB.OptionButton", WidgetKind::Option},
    {"VB.Frame", WidgetKind::Group},
    {"VB.PictureBox", WidgetKind::Picture},
    {"VB.ListBox", WidgetKind::List},
    {"VB.FileListBox", WidgetKind::List},
    {"VB.DirListBox", WidgetKind::List},
    {"VB.ComboBox", WidgetKind::Combo},
    {"VB.DriveListBox", WidgetKind::Combo},
    {"VB.HScrollBar", WidgetKind::HScroll},
    {"VB.VScrollBar", WidgetKind::VScroll},
    {"VB.Line", WidgetKind::Line},
    {"VB.Shape", WidgetKind::Shape},
    {"VB.Image", WidgetKind::Image},
    {"VB.Menu", WidgetKind::Menu},
    {"VB.Timer", WidgetKind::Invisible},
    {"MorphelCtl.Morphel", WidgetKind::Invisible},
    {"MSComDlg.CommonDialog", WidgetKind::Invisible},
    {"MSComctlLib.ImageList", WidgetKind::Invisible},
    {"ComctlLib.ImageList", WidgetKind::Invisible},
    {"MSWinsockLib.Winsock", WidgetKind::Invisible},
    {"MSCommLib.MSComm", WidgetKind::Invisible},
    {"InetCtlsObjects.Inet", WidgetKind::Invisible},
    {"MSMAPI.MAPISession", WidgetKind::Invisible},
    {"MSMAPI.MAPIMessages", WidgetKind::Invisible},
    {"SysInfoLib.SysInfo", WidgetKind::Invisible},
    {"MSScriptControlCtl.ScriptControl", WidgetKind::Invisible},
    {"MSComctlLib.TabStrip", WidgetKind::TabStrip},
    {"ComctlLib.TabStrip", WidgetKind::TabStrip},
    {"TabDlg.SSTab", WidgetKind::TabbedBox},
    {"MSComctlLib.ListView", WidgetKind::ListView},
    {"ComctlLib.ListView", WidgetKind::ListView},
    {"MSComctlLib.TreeView", WidgetKind::TreeView},
    {"ComctlLib.TreeView", WidgetKind::TreeView},
    {"MSFlexGridLib.MSFlexGrid", WidgetKind::FlexGrid},
    {"MSHierarchicalFlexGridLib.MSHFlexGrid", WidgetKind::FlexGrid},
    {"MSDataGridLib.DataGrid", WidgetKind::DataGrid},
    {"MSComctlLib.Toolbar", WidgetKind::ToolBar},
    {"ComctlLib.Toolbar", WidgetKind::ToolBar},
    {"MSComctlLib.StatusBar", WidgetKind::StatusBar},
    {"ComctlLib.StatusBar", WidgetKind::StatusBar},
    {"MSComctlLib.ProgressBar", WidgetKind::Progress},
    {"ComctlLib.ProgressBar", WidgetKind::Progress},
    {"MSComctlLib.Slider", WidgetKind::Slider},
    {"ComctlLib.Slider", WidgetKind::Slider},
    {"MSMask.MaskEdBox", WidgetKind::MaskEdit},
    {"RichTextLib.RichTextBox", WidgetKind::RichText},
    {"MSComCtl2.DTPicker", WidgetKind::DatePicker},
    {"MSComCtl2.MonthView", WidgetKind::MonthView},
};

}  // namespace

WidgetKind KindOf(std::string_view class_name) {
  for (const ClassWidget& entry : kClassWidgets) {
    if (host::SameName(entry.class_name, class_name)) return entry.kind;
  }
  // An unlisted class is not an error. Its Placeholder also counts as a container below, so
  // controls nested in an unknown control still have a parent.
  return WidgetKind::Placeholder;
}

// TabStrip is left out although it shows tabs: unlike TabbedBox, it has no children of its own.
bool IsContainerKind(WidgetKind kind) {
  return kind == WidgetKind::Group || kind == WidgetKind::Picture ||
         kind == WidgetKind::TabbedBox || kind == WidgetKind::Placeholder;
}

}  // namespace morphel::qtfrm
