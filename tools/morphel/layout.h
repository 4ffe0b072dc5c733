#pragma once
// Where every control of a form is, read back from the runtime as the host reports it.

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "morphel/frm/code_page_choice.h"
#include "morphel/frm/document.h"
#include "morphel/host/window_states.h"
#include "morphel/sim/form.h"

namespace morphel::tool {

class FileDetails;

// A number as the host reported it: Singles keep their shortest Single text.
struct Number {
  double value = 0;
  bool single = false;
};

struct ControlLayout {
  std::string name;
  std::optional<int> index;
  std::string kind;                      // the class name, as the file writes it
  std::optional<std::string> container;  // the container's name (the form's for the form)
  std::string unit;                      // of the container's coordinates: "twips", "pixels" ...
  std::optional<Number> left, top, width, height;
  std::optional<Number> x1, y1, x2, y2;
  std::optional<Number> font_size;
  bool bold = false, italic = false;     // of its font
  std::optional<double> head_font_size;  // a grid's header font, points
  std::optional<bool> visible;
  std::optional<std::string> tag;
  std::optional<std::string> caption;  // Caption, else Text: for pictures only
  std::optional<std::vector<Number>> column_widths;
  // Where it is on the form, in twips from the inner area's corner, for drawing.
  double abs_left = 0, abs_top = 0, abs_width = 0, abs_height = 0;
  double abs_x1 = 0, abs_y1 = 0, abs_x2 = 0, abs_y2 = 0;
  std::vector<double> abs_column_widths;  // twips
  int tabs = 0, current_tab = 0;          // a tabbed container's
  double abs_tab_height = 0;
  std::vector<std::string> tab_captions;     // from the file, for drawing
  std::vector<std::string> column_captions;  // from the file, for drawing
  struct Panel {
    std::string text;
    double width = 1440;  // twips, as designed
    bool spring = false;  // takes what the others leave
  };
  std::vector<Panel> panels;   // a status bar's, from the file
  bool menu_bar_item = false;  // a menu directly on the form
  bool parked = false;         // on a hidden tab of a tabbed container
  bool drawn_visible = true;   // itself and every container visible
  // Its picture from the .frx (an image control, a picture box, a graphical button), drawn
  // filling the control with `stretch`; kept in the form's `details`.
  const frm::Picture* picture = nullptr;
  bool stretch = false;
  const std::vector<std::string>* items = nullptr;  // a list box's, from the .frx
};

struct FormLayout {
  std::string name;
  std::string caption;
  bool mdi = false;
  Number width, height;  // outer, twips
  Number scale_width, scale_height;
  std::string unit;  // of the inner area and of the controls placed on the form
  double inner_width_twips = 0, inner_height_twips = 0;
  double frame_left = 0, frame_top = 0, frame_right = 0, frame_bottom = 0;
  std::optional<int> width_percent, height_percent;
  int window_state = host::kWindowNormal;
  int saved_window_state = host::kWindowNormal;  // as the file has it
  bool size_asked = false;                       // sized as asked, not left at its design size
  frm::CodePageChoice code_page;                 // the file's texts were read in
  std::vector<std::string> clamps;  // limits that held a requested size: "MinFormWidth 4000"
  std::vector<ControlLayout> controls;
  const frm::Picture* picture = nullptr;       // the form's, from the .frx
  std::shared_ptr<const FileDetails> details;  // what the pictures and lists point into
};

using ClassNames = std::unordered_map<const sim::Control*, std::string>;

// Takes a layout as it is read, the form's own numbers first and then each control, so that a
// large form's layout need not be kept whole.
class LayoutSink {
 public:
  virtual ~LayoutSink() = default;
  virtual void Form(const FormLayout& form) = 0;
  virtual void Control(ControlLayout&& control) = 0;
};

// Reads the form and its controls in enumeration order, each named by its class in
// `class_names` where it has one; `skip` (the component the tool added for a file without one)
// is left out. Without `with_controls`, only the form's own numbers.
FormLayout TakeLayout(sim::Form& form, const ClassNames& class_names,
                      const sim::ControlPtr& skip = nullptr, bool with_controls = true);

// The controls as TakeLayout reads them, handed to `sink` one by one instead of kept;
// `form_layout` is the form's own numbers, as TakeLayout gives them without controls.
void TakeControls(sim::Form& form, const FormLayout& form_layout, const ClassNames& class_names,
                  const sim::ControlPtr& skip, LayoutSink& sink);

// Whether the control has a surface the user sees: visible, on a shown tab, with a place and a
// size (a line: its ends); menus, timers and the component itself have none.
bool ShownAtRunTime(const ControlLayout& c);

// "name" or "name(3)" for a member of a control array.
std::string DisplayName(const ControlLayout& c);

// The name of a scale mode's unit: "twips", "pixels", "user units" ...
std::string UnitName(int scale_mode);

// Plain decimal text of a reported number.
std::string NumberText(const Number& number);

}  // namespace morphel::tool
