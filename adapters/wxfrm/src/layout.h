#pragma once
// A form model laid out for wx: one item per window to make, in making order, each with its wx
// class, parent and rectangle in pixels. The window builder and the XRC writer both start from
// it, so a window and its XRC file agree to the pixel.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "morphel/frm/form_model.h"

namespace morphel::wxfrm {

enum class WindowClass {
  Button,
  Text,
  Label,
  Check,
  Radio,
  Toggle,  // a graphical check or option box (Style 1): a button that stays pressed
  StaticBox,
  Panel,
  List,
  Combo,
  HScroll,
  VScroll,
  HLine,
  VLine,
  Bitmap,
  Notebook,
  ListReport,
  Tree,
  Grid,
  Gauge,
  Slider,
  Placeholder,
};

struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
};

struct Item {
  WindowClass cls = WindowClass::Placeholder;
  std::size_t control = 0;            // index into FormModel::controls
  std::optional<std::size_t> parent;  // index into the items; unset: the form's surface
  int page = -1;                      // the notebook page of a tabbed parent
  std::string name;                   // the control's name; an array's members share it
  Rect rect;                          // in the parent's client pixels (a page's for a page)
  std::string label;                  // caption or text, mnemonics as wx writes them
  bool multiline = false;
  bool auto_size = false;
  // A toggle of an option box: the group of its container's option boxes (the container's
  // index in the model plus one, 0 for the form); -1 for any other item.
  std::int64_t option_group = -1;
  std::vector<std::string> items;                    // list and combo entries
  std::vector<std::string> tabs;                     // a notebook's page titles
  std::vector<std::pair<std::string, int>> columns;  // a report list's headers and widths
  int grid_columns = 0;
  std::vector<int> grid_widths;
};

// A menu or menu item, in file order; a menu with items opens them, a caption of "-" is a
// separator line.
struct MenuEntry {
  std::string name;
  std::string label;                  // the caption, "&" marking the mnemonic
  std::string accel;                  // wx's accelerator text ("Ctrl+O"); empty: none
  std::optional<std::size_t> parent;  // index into the menus; unset: on the bar
  bool separator = false;
  bool checked = false;
  bool enabled = true;
  bool has_items = false;
};

struct Layout {
  int client_width = 0, client_height = 0;  // pixels
  std::vector<Item> items;
  std::vector<MenuEntry> menus;  // only the visible ones
};

// A menu's Shortcut as the file writes it ("^O", "+{F2}", "%{BKSP}") in wx's words ("Ctrl+O").
std::string AccelOf(std::string_view shortcut);

// Pixels of `twips` at `twips_per_pixel`, held to what a window takes.
int Pixels(double twips, double twips_per_pixel);

// The whole number a property holds; 0 when it is missing, not a number or past +-1e9.
int IntOf(const std::vector<frm::Property>& properties, std::string_view name);

// The XRC class of a wx class ("wxButton").
const char* XrcClassOf(WindowClass cls);

Layout LayOut(const frm::FormModel& model, double twips_per_pixel);

}  // namespace morphel::wxfrm
