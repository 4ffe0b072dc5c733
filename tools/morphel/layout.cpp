/*
 * Turns a simulated form and its controls into plain layout records, asking each object for its
 * members by name and leaving out what it does not have. TakeLayout reads the form's own values
 * and, if asked, collects the controls; TakeControls walks the control list once and hands each
 * record to a sink. A record keeps the raw values in its container's units and also gets positions
 * in twips from the form's inner corner, which build on the corner worked out earlier for its
 * container.
 */
#include "layout.h"

#include <unordered_map>
#include <unordered_set>

#include "morphel/frm/layout_rules.h"
#include "morphel/host/names.h"
#include "morphel/host/parking.h"
#include "morphel/host/variant.h"

namespace morphel::tool {

namespace {

// Remembers whether the value was a Single, because the double that holds it has digits the Single
// never had: 0.1 would become 0.100000001490116. NumberText uses the flag to narrow it again
// before printing.
std::optional<Number> NumberOf(const std::optional<host::Variant>& value) {
  if (!value || !value->IsNumeric()) return std::nullopt;
  if (value->type() == host::VarType::Single) {
    return Number{static_cast<double>(value->ToSingle().value_or(0)), true};
  }
  return Number{value->ToDouble().value_or(0), false};
}

// Only a real string counts; a value of another type gives none instead of being converted.
std::optional<std::string> TextOf(const std::optional<host::Variant>& value) {
  if (!value || value->type() != host::VarType::String) return std::nullopt;
  return *value->AsString();
}

std::optional<Number> Member(sim::Control& control, std::string_view member, host::Args args = {}) {
  return NumberOf(control.Peek(member, args));
}

// Column widths as the kind keeps them: ColWidth(i), Columns(i).Width or ColumnHeaders(i).Width.
std::optional<std::vector<Number>> ColumnWidths(sim::Control& control) {
  // Having Cols marks the kind that answers ColWidth(i). The loop stops at 10000 columns whatever
  // the count says, and a column whose width cannot be read is skipped, so the result may be
  // shorter than the count.
  if (auto cols = Member(control, "Cols")) {
    std::vector<Number> widths;
    const auto count = static_cast<int>(cols->value);
    for (int i = 0; i < count && i < 10000; ++i) {
      const host::Variant arg(static_cast<std::int32_t>(i));
      if (auto width = Member(control, "ColWidth", std::span(&arg, 1))) widths.push_back(*width);
    }
    return widths;
  }
  for (const char* collection : {"Columns", "ColumnHeaders"}) {
    auto member = control.Peek(collection);
    // Three things are checked: that the member exists, that it holds an object, and that the
    // object is not null. If one fails, the next collection name is tried.
    if (!member || !member->AsObject() || !*member->AsObject()) continue;
    const host::ObjectPtr& columns = *member->AsObject();
    auto count = columns->Get("Count");
    if (!count) continue;
    std::vector<Number> widths;
    const auto n = count->ToLong().value_or(0);
    for (int i = 0; i < n && i < 10000; ++i) {
      const host::Variant arg(static_cast<std::int32_t>(i));
      auto item = columns->Call("Item", std::span(&arg, 1));
      if (!item || !item->AsObject() || !*item->AsObject()) continue;
      if (auto width = NumberOf((*item->AsObject())->Get("Width").value_or(host::Variant()))) {
        widths.push_back(*width);
      }
    }
    return widths;
  }
  return std::nullopt;
}

// A template so that forms and controls share it. A missing or unconvertible ScaleMode counts as
// 1, twips.
template <typename FormOrControl>
int ScaleModeOf(FormOrControl& object) {
  const auto mode = object.Peek("ScaleMode");
  return mode ? static_cast<int>(mode->ToLong().value_or(1)) : 1;
}

}  // namespace

// drawn_visible already takes in the containers around the control, so no walk up is needed here.
// A line has end points in place of a width and height and is tested by x1; menus, timers and the
// Morphel control are never shown.
bool ShownAtRunTime(const ControlLayout& c) {
  if (c.parked || !c.drawn_visible) return false;
  const auto is = [&](std::string_view kind) { return host::SameName(c.kind, kind); };
  if (is("VB.Line")) return c.x1.has_value();
  if (is("VB.Menu") || is("VB.Timer") || is("MorphelCtl.Morphel")) return false;
  return c.width.has_value() && c.height.has_value();
}

// The index is optional, so element 0 of a control array keeps its suffix: Text1(0), as against
// plain Text1.
std::string DisplayName(const ControlLayout& c) {
  return c.index ? c.name + "(" + std::to_string(*c.index) + ")" : c.name;
}

std::string UnitName(int scale_mode) {
  switch (scale_mode) {
    case 0:
      return "user units";
    case 1:
      return "twips";
    case 2:
      return "points";
    case 3:
      return "pixels";
    case 4:
      return "characters";
    case 5:
      return "inches";
    case 6:
      return "millimetres";
    case 7:
      return "centimetres";
  }
  return "units";
}

// Picks the overload by the stored flag, so a Single is formatted as a float and prints without
// the extra digits of its double.
std::string NumberText(const Number& number) {
  return number.single ? host::NumberText(static_cast<float>(number.value))
                       : host::NumberText(number.value);
}

FormLayout TakeLayout(sim::Form& form, const ClassNames& class_names, const sim::ControlPtr& skip,
                      bool with_controls) {
  FormLayout layout;
  layout.name = form.name();
  layout.mdi = form.mdi();
  layout.caption = TextOf(form.Peek("Caption")).value_or(form.name());
  layout.width = NumberOf(form.Peek("Width")).value_or(Number{});
  layout.height = NumberOf(form.Peek("Height")).value_or(Number{});
  layout.scale_width = NumberOf(form.Peek("ScaleWidth")).value_or(Number{});
  layout.scale_height = NumberOf(form.Peek("ScaleHeight")).value_or(Number{});
  layout.unit = UnitName(ScaleModeOf(form));
  // ScaleWidth is in the form's own units, so it is converted: 320 pixels at 15 twips each make
  // 4800.
  layout.inner_width_twips = form.FromScaleX(static_cast<float>(layout.scale_width.value));
  layout.inner_height_twips = form.FromScaleY(static_cast<float>(layout.scale_height.value));
  const sim::FrameInsets frame = form.frame();
  layout.frame_left = frame.left;
  layout.frame_top = frame.top;
  layout.frame_right = frame.right;
  layout.frame_bottom = frame.bottom;
  if (auto state = form.Peek("WindowState")) layout.window_state = state->ToLong().value_or(0);
  // A caller that streams the controls can stop here with the form's values and call TakeControls
  // itself with a sink of its own.
  if (!with_controls) return layout;
  struct Collect final : LayoutSink {
    explicit Collect(FormLayout& to) : layout(to) {}
    void Form(const FormLayout&) override {}
    void Control(ControlLayout&& c) override { layout.controls.push_back(std::move(c)); }
    FormLayout& layout;
  } collect(layout);
  layout.controls.reserve(form.SimControls().size());
  // The layout is read as form_layout and appended to through the sink in the same call. That
  // works because TakeControls reads only its unit, which is set by now, while the sink touches
  // only its controls.
  TakeControls(form, layout, class_names, skip, collect);
  return layout;
}

// Depends on containers coming before their contents in SimControls(). A container not yet seen
// gives Place's defaults, corner 0, 0 and visible, so its contents would be placed as if it sat at
// the form's corner.
void TakeControls(sim::Form& form, const FormLayout& form_layout, const ClassNames& class_names,
                  const sim::ControlPtr& skip, LayoutSink& sink) {
  struct Place {
    double left = 0, top = 0;
    bool visible = true;
  };
  std::unordered_map<const sim::Control*, Place> places;  // each container's inner corner
  // Display names of the parked controls still open as containers: a control inside a parked
  // one is parked too.
  std::unordered_set<std::string> parked;
  const std::vector<sim::ControlPtr>& controls = form.SimControls();
  places.reserve(controls.size());
  for (const sim::ControlPtr& control : controls) {
    if (control == skip) continue;
    ControlLayout c;
    c.name = control->name();
    c.index = control->index();
    // A name given by the caller wins over the class name the control reports.
    const auto class_name = class_names.find(control.get());
    c.kind =
        class_name != class_names.end() ? class_name->second : std::string(control->ClassName());
    const sim::ControlPtr container = control->container();
    if (container) {
      c.container = container->DisplayName();
      // Only a picture box has a scale of its own; other containers place in twips.
      c.unit = container->Peek("ScaleMode") ? UnitName(ScaleModeOf(*container)) : "twips";
    } else if (control->Peek("Container")) {
      // No container object but a Container member means the control sits on the form itself. A
      // control with neither keeps both container and unit empty.
      c.container = form.name();
      c.unit = form_layout.unit;
    }
    c.left = Member(*control, "Left");
    c.top = Member(*control, "Top");
    c.width = Member(*control, "Width");
    c.height = Member(*control, "Height");
    c.x1 = Member(*control, "X1");
    c.y1 = Member(*control, "Y1");
    c.x2 = Member(*control, "X2");
    c.y2 = Member(*control, "Y2");
    // Without a font the size stays absent, so it is not mistaken for a size of 0.
    if (control->font()) {
      c.font_size = Member(*control, "FontSize");
      c.bold = control->Peek("FontBold").value_or(host::Variant()).ToBool().value_or(false);
      c.italic = control->Peek("FontItalic").value_or(host::Variant()).ToBool().value_or(false);
    }
    if (auto head = control->Peek("HeadFont"); head && head->AsObject() && *head->AsObject()) {
      if (auto size = NumberOf((*head->AsObject())->Get("Size").value_or(host::Variant()))) {
        c.head_font_size = size->value;
      }
    }
    // A Visible that cannot be read as a Boolean counts as true; with no such member c.visible
    // stays empty, and drawn_visible treats that as true as well.
    if (auto visible = control->Peek("Visible")) c.visible = visible->ToBool().value_or(true);
    c.tag = TextOf(control->Peek("Tag"));
    c.caption = TextOf(control->Peek("Caption"));
    if (!c.caption) c.caption = TextOf(control->Peek("Text"));
    c.column_widths = ColumnWidths(*control);

    // From the container's units to twips from the form's inner corner.
    Place base;
    const auto to_twips_x = [&](double units) {
      return container ? container->FromScaleX(static_cast<float>(units))
                       : form.FromScaleX(static_cast<float>(units));
    };
    const auto to_twips_y = [&](double units) {
      return container ? container->FromScaleY(static_cast<float>(units))
                       : form.FromScaleY(static_cast<float>(units));
    };
    if (container) {
      if (auto it = places.find(container.get()); it != places.end()) base = it->second;
      // Left is compared before it is converted, in the container's units. Only a control with a
      // tab() of 0 or more can be parked by its own position; a far negative Left elsewhere is
      // left as it is.
      if (control->tab() >= 0 && c.left && c.left->value < host::kParkedBelow) {
        c.parked = true;
      }
    }
    // With a container's corner at 1200 twips and a Left worth 300, abs_left is 1500. An absent
    // Left adds nothing. Widths and heights are only scaled, as they do not depend on the corner.
    c.abs_left = base.left + (c.left ? to_twips_x(c.left->value) : 0);
    c.abs_top = base.top + (c.top ? to_twips_y(c.top->value) : 0);
    c.abs_width = c.width ? to_twips_x(c.width->value) : 0;
    c.abs_height = c.height ? to_twips_y(c.height->value) : 0;
    c.abs_x1 = base.left + (c.x1 ? to_twips_x(c.x1->value) : 0);
    c.abs_y1 = base.top + (c.y1 ? to_twips_y(c.y1->value) : 0);
    c.abs_x2 = base.left + (c.x2 ? to_twips_x(c.x2->value) : 0);
    c.abs_y2 = base.top + (c.y2 ? to_twips_y(c.y2->value) : 0);
    // A control inside a hidden container is not drawn, whatever its own Visible says.
    c.drawn_visible = base.visible && c.visible.value_or(true);
    if (c.column_widths) {
      // A flex grid keeps its column widths in twips; the others in their container's units.
      const bool twips = Member(*control, "Cols").has_value();
      for (const Number& w : *c.column_widths) {
        c.abs_column_widths.push_back(twips ? w.value : to_twips_x(w.value));
      }
    }
    if (auto tabs = Member(*control, "Tabs")) {
      c.tabs = static_cast<int>(tabs->value);
      c.current_tab = static_cast<int>(Member(*control, "Tab").value_or(Number{}).value);
      // A tabbed control that does not tell its TabHeight gets the default, converted like a value
      // it had given.
      c.abs_tab_height = to_twips_y(
          Member(*control, "TabHeight").value_or(Number{frm::kDefaultTabHeight, false}).value);
    }
    // Stored for the contents that follow. Only parking by the control's own Left is known at this
    // point, but nothing is lost: inside a parked container base.visible is already false, and so
    // drawn_visible is too.
    places[control.get()] = Place{c.abs_left, c.abs_top, c.drawn_visible && !c.parked};
    if (c.container && !parked.empty() && parked.contains(*c.container)) c.parked = true;
    if (c.parked) {
      parked.insert(DisplayName(c));
    } else if (!parked.empty()) {
      // Names are matched here, not objects. A later control that is not parked but has the same
      // display name takes the entry out, so what follows in it is not counted as parked.
      parked.erase(DisplayName(c));
    }
    // Must come last: the record is moved away, and the steps above still need its name and
    // positions.
    sink.Control(std::move(c));
  }
}

}  // namespace morphel::tool
