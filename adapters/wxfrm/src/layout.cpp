#include "layout.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>
#include <utility>

#include "morphel/frm/form_layout.h"
#include "morphel/host/names.h"
#include "morphel/host/parking.h"

namespace morphel::wxfrm {

namespace {

struct ClassEntry {
  std::string_view vb;  // the class without its library, as the host compares names
  WindowClass cls;
};

// The form-file classes and the wx windows that stand for them; a class not here becomes a
// labelled placeholder of its size.
constexpr ClassEntry kClasses[] = {
    {"CommandButton", WindowClass::Button},  {"TextBox", WindowClass::Text},
    {"Label", WindowClass::Label},           {"CheckBox", WindowClass::Check},
    {"OptionButton", WindowClass::Radio},    {"Frame", WindowClass::StaticBox},
    {"PictureBox", WindowClass::Panel},      {"ListBox", WindowClass::List},
    {"FileListBox", WindowClass::List},      {"DirListBox", WindowClass::List},
    {"DriveListBox", WindowClass::Combo},    {"ComboBox", WindowClass::Combo},
    {"HScrollBar", WindowClass::HScroll},    {"VScrollBar", WindowClass::VScroll},
    {"FlatScrollBar", WindowClass::HScroll}, {"Image", WindowClass::Bitmap},
    {"Shape", WindowClass::Panel},           {"SSTab", WindowClass::Notebook},
    {"TabStrip", WindowClass::Notebook},     {"ListView", WindowClass::ListReport},
    {"TreeView", WindowClass::Tree},         {"MSFlexGrid", WindowClass::Grid},
    {"MSHFlexGrid", WindowClass::Grid},      {"DataGrid", WindowClass::Grid},
    {"ProgressBar", WindowClass::Gauge},     {"Slider", WindowClass::Slider},
    {"TextBoxEx", WindowClass::Text},        {"RichTextBox", WindowClass::Text},
    {"MaskEdBox", WindowClass::Text},        {"UpDown", WindowClass::VScroll},
};

std::string_view Unqualified(std::string_view class_name) {
  const auto dot = class_name.rfind('.');
  return dot == std::string_view::npos ? class_name : class_name.substr(dot + 1);
}

WindowClass ClassOf(const frm::ControlModel& control) {
  const std::string_view name = Unqualified(control.library_class);
  for (const ClassEntry& entry : kClasses) {
    if (!host::SameName(entry.vb, name)) continue;
    // A graphical check or option box is drawn by the designer as a button that stays pressed
    // while it is on; wx's check and radio boxes cannot show a picture, its toggle button can.
    const bool box = entry.cls == WindowClass::Check || entry.cls == WindowClass::Radio;
    return box && IntOf(control.properties, "Style") == 1 ? WindowClass::Toggle : entry.cls;
  }
  return WindowClass::Placeholder;
}

// The designer's "&&" is a literal ampersand and "&x" marks a mnemonic, as in wx.
std::string Label(const frm::ControlModel& control) {
  if (control.caption) return *control.caption;
  if (control.text) return *control.text;
  return {};
}

bool Flag(const frm::ControlModel& control, std::string_view property) {
  const frm::Property* p = control.Find(property);
  return p != nullptr && p->value.form == frm::ValueForm::Number && p->value.number != 0;
}

int Number(const frm::ControlModel& control, std::string_view property, int fallback) {
  const frm::Property* p = control.Find(property);
  if (p == nullptr || p->value.form != frm::ValueForm::Number) return fallback;
  return static_cast<int>(std::clamp(p->value.number, -1e6, 1e6));
}

// A tabbed container's tab titles: TabCaption(i) of a tab dialog, else Tabs' numbers.
std::vector<std::string> TabsOf(const frm::ControlModel& control) {
  std::vector<std::string> tabs;
  const int count = std::clamp(Number(control, "Tabs", 0), 0, 100);
  for (int i = 0; i < count; ++i) {
    const frm::Property* caption = control.Find("TabCaption(" + std::to_string(i) + ")");
    tabs.push_back(caption != nullptr ? caption->value.text : "Tab " + std::to_string(i + 1));
  }
  return tabs;
}

void AddMenus(const frm::FormModel& model, Layout& layout) {
  std::vector<std::optional<std::size_t>> entry_of(model.controls.size());
  for (std::size_t i = 0; i < model.controls.size(); ++i) {
    const frm::ControlModel& control = model.controls[i];
    if (!host::SameName(control.library_class, "VB.Menu") || !control.visible) continue;
    MenuEntry entry;
    if (control.menu) {
      entry.parent = entry_of[*control.menu];
      if (!entry.parent) continue;  // inside a hidden menu
    }
    entry.name = control.name;
    entry.label = control.caption.value_or(std::string());
    entry.separator = entry.label == "-";
    entry.checked = Flag(control, "Checked");
    entry.enabled = control.enabled;
    if (const frm::Property* shortcut = control.Find("Shortcut")) {
      entry.accel = AccelOf(shortcut->value.raw);
    }
    if (entry.parent) layout.menus[*entry.parent].has_items = true;
    entry_of[i] = layout.menus.size();
    layout.menus.push_back(std::move(entry));
  }
}

}  // namespace

int IntOf(const std::vector<frm::Property>& properties, std::string_view name) {
  const frm::Property* property = frm::FindProperty(properties, name);
  if (property == nullptr || property->value.form != frm::ValueForm::Number) return 0;
  const double number = property->value.number;
  return number > -1e9 && number < 1e9 ? static_cast<int>(number) : 0;
}

std::string AccelOf(std::string_view shortcut) {
  std::string accel;
  std::size_t i = 0;
  for (; i < shortcut.size(); ++i) {
    if (shortcut[i] == '^') {
      accel += "Ctrl+";
    } else if (shortcut[i] == '+') {
      accel += "Shift+";
    } else if (shortcut[i] == '%') {
      accel += "Alt+";
    } else {
      break;
    }
  }
  std::string_view key = shortcut.substr(i);
  if (key.size() > 2 && key.front() == '{' && key.back() == '}')
    key = key.substr(1, key.size() - 2);
  if (key.empty()) return {};
  constexpr std::pair<std::string_view, std::string_view> kKeys[] = {
      {"DEL", "Del"},   {"INSERT", "Ins"}, {"BKSP", "Back"}, {"HOME", "Home"}, {"END", "End"},
      {"PGUP", "PgUp"}, {"PGDN", "PgDn"},  {"ESC", "Esc"},   {"TAB", "Tab"}};
  for (const auto& [vb, wx] : kKeys) {
    if (host::SameName(key, vb)) return accel + std::string(wx);
  }
  // A letter, a digit or a function key, as written; anything else is no accelerator.
  const bool function_key =
      key.size() >= 2 && (key[0] == 'F' || key[0] == 'f') &&
      std::all_of(key.begin() + 1, key.end(), [](char c) { return c >= '0' && c <= '9'; });
  const bool one = key.size() == 1 && std::isalnum(static_cast<unsigned char>(key[0]));
  return function_key || one ? accel + std::string(key) : std::string();
}

int Pixels(double twips, double twips_per_pixel) {
  const double pixels = twips / twips_per_pixel;
  if (!std::isfinite(pixels)) return 0;
  // Within what a window's coordinates hold, so sums of them hold in an int too.
  return static_cast<int>(std::lround(std::clamp(pixels, -1e6, 1e6)));
}

const char* XrcClassOf(WindowClass cls) {
  switch (cls) {
    case WindowClass::Button:
      return "wxButton";
    case WindowClass::Text:
      return "wxTextCtrl";
    case WindowClass::Label:
      return "wxStaticText";
    case WindowClass::Check:
      return "wxCheckBox";
    case WindowClass::Radio:
      return "wxRadioButton";
    case WindowClass::Toggle:
      return "wxToggleButton";
    case WindowClass::StaticBox:
      return "wxStaticBox";
    case WindowClass::Panel:
      return "wxPanel";
    case WindowClass::List:
      return "wxListBox";
    case WindowClass::Combo:
      return "wxComboBox";
    case WindowClass::HScroll:
    case WindowClass::VScroll:
      return "wxScrollBar";
    case WindowClass::HLine:
    case WindowClass::VLine:
      return "wxStaticLine";
    case WindowClass::Bitmap:
      return "wxStaticBitmap";
    case WindowClass::Notebook:
      return "wxNotebook";
    case WindowClass::ListReport:
      return "wxListCtrl";
    case WindowClass::Tree:
      return "wxTreeCtrl";
    case WindowClass::Grid:
      return "wxGrid";
    case WindowClass::Gauge:
      return "wxGauge";
    case WindowClass::Slider:
      return "wxSlider";
    case WindowClass::Placeholder:
      return "wxPanel";
  }
  return "wxPanel";
}

Layout LayOut(const frm::FormModel& model, double twips_per_pixel) {
  Layout layout;
  // Where the host puts each control at Load: docked bars, self-sizing labels and combo boxes,
  // the designer's sizes where the file gives none. A maximized window keeps the inner size the
  // file was laid out in, for the window's screen is only known once it is shown.
  const frm::FormLayout at_load = frm::LayOutForm(model, {.maximized_fills_screen = false});
  layout.client_width = std::max(1, Pixels(at_load.inner_width, twips_per_pixel));
  layout.client_height = std::max(1, Pixels(at_load.inner_height, twips_per_pixel));
  // Where each control went: its item, and, for a frame, the offset its children take (a wx
  // static box does not hold children: they are its siblings, placed over it).
  struct Placed {
    std::optional<std::size_t> item;
    std::optional<std::size_t> holder;  // the item its children go into
    int dx = 0, dy = 0;
    int page = -1;      // the notebook page its children go on, through a frame
    bool shown = true;  // false: neither it nor what it holds is made
  };
  std::vector<Placed> placed(model.controls.size());
  const auto px = [&](double twips) { return Pixels(twips, twips_per_pixel); };
  for (std::size_t i = 0; i < model.controls.size(); ++i) {
    const frm::ControlModel& control = model.controls[i];
    const frm::PlacedControl& place = at_load.controls[i];
    Placed& here = placed[i];
    std::optional<std::size_t> parent;
    int dx = 0, dy = 0;
    int inherited_page = -1;
    bool on_tabs = false;  // directly on the tabbed container
    if (control.container) {
      const Placed& container = placed[*control.container];
      if (!container.shown) {
        here.shown = false;
        continue;
      }
      parent = container.holder;
      dx = container.dx;
      dy = container.dy;
      inherited_page = container.page;
      on_tabs = container.item && container.holder == container.item &&
                layout.items[*container.item].cls == WindowClass::Notebook;
    }
    const bool menu = host::SameName(control.library_class, "VB.Menu");
    // The component itself has no surface at run time.
    const bool component = model.component && *model.component == i;
    const bool line = host::SameName(Unqualified(control.library_class), "Line");
    if (menu || component || (!place.has_size && !line)) {
      here.shown = false;
      continue;
    }
    Item item;
    item.cls = ClassOf(control);
    item.control = i;
    item.parent = parent;
    item.name = control.name;
    item.label = Label(control);
    // The designer places a tab's controls from the tabbed box's corner, wx from its page's,
    // which begins below the tabs.
    if (on_tabs) {
      item.page = std::clamp(control.tab, 0,
                             std::max(0, static_cast<int>(layout.items[*parent].tabs.size()) - 1));
      dy -= px(at_load.controls[layout.items[*parent].control].tab_height);
    } else {
      item.page = inherited_page;  // inside a frame on a page: the frame's page
    }
    if (line) {
      const int x1 = px(place.x1), y1 = px(place.y1);
      const int x2 = px(place.x2), y2 = px(place.y2);
      const bool flat = std::abs(y2 - y1) <= std::abs(x2 - x1);
      item.cls = flat ? WindowClass::HLine : WindowClass::VLine;
      item.rect = flat ? Rect{std::min(x1, x2) + dx, y1 + dy, std::max(1, std::abs(x2 - x1)), 2}
                       : Rect{x1 + dx, std::min(y1, y2) + dy, 2, std::max(1, std::abs(y2 - y1))};
    } else {
      double left = place.left;
      // A control on a tab not in front is parked far to the left; on a notebook page it sits
      // where the designer put it.
      if (control.parked) left += host::kParkingShift;
      item.rect = Rect{px(left) + dx, px(place.top) + dy, std::max(0, px(place.width)),
                       std::max(0, px(place.height))};
    }
    if (item.cls == WindowClass::Text) item.multiline = Flag(control, "MultiLine");
    item.auto_size = control.auto_size;
    if (item.cls == WindowClass::Toggle &&
        host::SameName(Unqualified(control.library_class), "OptionButton")) {
      item.option_group = control.container ? static_cast<std::int64_t>(*control.container) + 1 : 0;
    }
    for (const frm::FileData& data : control.file_data) {
      if (host::SameName(data.property, "List")) item.items = data.items;
    }
    if (item.cls == WindowClass::Notebook) {
      item.tabs = TabsOf(control);
      if (item.tabs.empty()) item.tabs.push_back(control.name);
    }
    if (item.cls == WindowClass::ListReport) {
      const std::vector<double> widths = frm::ListViewColumnWidths(control.columns);
      for (std::size_t h = 0; h < widths.size(); ++h) {
        item.columns.emplace_back(control.columns.headers[h].text, px(widths[h]));
      }
    }
    if (item.cls == WindowClass::Grid) {
      // A data grid counts its columns; a flex grid its Cols, with ColWidth(i).
      const bool data_grid = host::SameName(Unqualified(control.library_class), "DataGrid");
      const std::vector<double> widths = data_grid ? frm::DataGridColumnWidths(control.columns)
                                                   : frm::FlexGridColumnWidths(control.columns);
      item.grid_columns = std::clamp(static_cast<int>(widths.size()), 0, 1000);
      item.grid_widths.assign(static_cast<std::size_t>(item.grid_columns), -1);
      for (int c = 0; c < item.grid_columns; ++c) {
        item.grid_widths[static_cast<std::size_t>(c)] = px(widths[static_cast<std::size_t>(c)]);
      }
    }
    here.item = layout.items.size();
    if (item.cls == WindowClass::StaticBox) {
      here.holder = parent;
      here.page = item.page;
      here.dx = item.rect.x;
      here.dy = item.rect.y;
    } else {
      here.holder = here.item;
    }
    layout.items.push_back(std::move(item));
  }
  AddMenus(model, layout);
  return layout;
}

}  // namespace morphel::wxfrm
