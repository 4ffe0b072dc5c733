#include "morphel/frm/form_builder.h"

#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <set>

#include "morphel/host/names.h"
#include "morphel/sim/units.h"
#include "value_parser.h"

namespace morphel::frm {

namespace {

using host::Variant;

constexpr double kTwipsPerHiMetric = 1440.0 / 2540.0;
// Grid rows and columns one form may ask for in all (flex grid Rows and Cols, data grid columns,
// list view column headers): ten data grids at the largest ColumnCount. Each is allocated by the
// runtime and walked by capture, so a few bytes of a file could otherwise ask for millions.
constexpr std::int64_t kGridBudget = 100'000;
// The most rows or columns a flex grid of the runtime takes.
constexpr std::int64_t kMaxGridLines = 0x7FFF;

// What the extender of a user control holds: not part of the component's own property bag.
constexpr std::array kExtenderNames = {
    "Left",        "Top",           "Width",
    "Height",      "Index",         "Tag",
    "TabIndex",    "TabStop",       "Visible",
    "ToolTipText", "HelpContextID", "WhatsThisHelpID",
    "DragIcon",    "DragMode",      "CausesValidation",
};

// Members the builder sets itself, in its own order; the rest go through as written.
constexpr std::array kHandledNames = {
    "Left",     "Top",     "Width",     "Height",     "X1",          "Y1",
    "X2",       "Y2",      "Caption",   "Text",       "Tag",         "Visible",
    "AutoSize", "Index",   "ScaleMode", "ScaleWidth", "ScaleHeight", "ScaleLeft",
    "ScaleTop", "Picture", "Icon",      "MouseIcon",  "DragIcon",
};

// Controls that show nothing at run time: the host gives them a place on the form and no size,
// like a Timer, whatever icon size the designer stored for them.
constexpr std::array kInvisibleAtRunTime = {
    "MSComDlg.CommonDialog", "MSWinsockLib.Winsock", "MSCommLib.MSComm",
    "InetCtlsObjects.Inet",  "MSMAPI.MAPISession",   "MSMAPI.MAPIMessages",
    "SysInfoLib.SysInfo",    "ComctlLib.ImageList",  "MSScriptControlCtl.ScriptControl",
};

// Built-in controls of the host with a font, which files leave out when it is the form's.
constexpr std::array kIntrinsicWithFont = {"VB.DriveListBox", "VB.DirListBox", "VB.FileListBox"};

bool IsOneOf(std::string_view name, std::span<const char* const> names) {
  for (const char* candidate : names) {
    if (host::SameName(name, candidate)) return true;
  }
  return false;
}

bool IsSimpleName(std::string_view name) {
  if (name.empty() || name.front() == '_') return false;
  return name.find_first_of(".()") == std::string_view::npos;
}

const Value* NumberOf(const std::vector<Property>& properties, std::string_view name) {
  for (const Property& property : properties) {
    if (host::SameName(property.name, name)) {
      return property.value.form == ValueForm::Number ? &property.value : nullptr;
    }
  }
  return nullptr;
}

// Whole numbers as Long, the rest as Double: what the host's property bag hands back.
Variant NumberVariant(double number) {
  if (std::nearbyint(number) == number) {
    if (auto whole = host::ToLong(number)) return Variant(*whole);
  }
  return Variant(number);
}

Variant AsBoolean(double number) {
  return Variant::FromBool(number != 0);
}

sim::FontSpec FontOf(const PropertyGroup* group, const std::vector<Property>& legacy,
                     sim::FontSpec font) {
  const auto text = [](const Property* p) -> const std::string* {
    return p != nullptr && p->value.form == ValueForm::String ? &p->value.text : nullptr;
  };
  const auto number = [](const Property* p) -> const double* {
    return p != nullptr && p->value.form == ValueForm::Number ? &p->value.number : nullptr;
  };
  if (group != nullptr) {
    if (const auto* name = text(group->Find("Name"))) font.name = *name;
    if (const auto* size = number(group->Find("Size"))) font.size = static_cast<float>(*size);
    if (const auto* weight = number(group->Find("Weight"))) font.bold = *weight >= 600;
    if (const auto* bold = number(group->Find("Bold"))) font.bold = *bold != 0;
    if (const auto* italic = number(group->Find("Italic"))) font.italic = *italic != 0;
    if (const auto* underline = number(group->Find("Underline"))) font.underline = *underline != 0;
    if (const auto* strike = number(group->Find("Strikethrough")))
      font.strikethrough = *strike != 0;
    if (const auto* charset = number(group->Find("Charset"))) {
      font.charset = ClampedTo<std::int16_t>(*charset, 0, 255);
    }
  }
  // Files converted from older versions still write the font as FontName, FontSize ...
  for (const Property& p : legacy) {
    if (host::SameName(p.name, "FontName") && p.value.form == ValueForm::String) {
      font.name = p.value.text;
    } else if (p.value.form != ValueForm::Number) {
      continue;
    } else if (host::SameName(p.name, "FontSize")) {
      font.size = static_cast<float>(p.value.number);
    } else if (host::SameName(p.name, "FontBold")) {
      font.bold = p.value.number != 0;
    } else if (host::SameName(p.name, "FontItalic")) {
      font.italic = p.value.number != 0;
    } else if (host::SameName(p.name, "FontUnderline")) {
      font.underline = p.value.number != 0;
    } else if (host::SameName(p.name, "FontStrikethru")) {
      font.strikethrough = p.value.number != 0;
    }
  }
  return font;
}

// The whole number between `prefix` and `suffix` in `name` ("ColWidth(" 3 ")"), compared
// as the host compares names; -1 when `name` is not of that shape.
int NumberIn(std::string_view name, std::string_view prefix, std::string_view suffix = {}) {
  if (name.size() <= prefix.size() + suffix.size() ||
      !host::SameName(name.substr(0, prefix.size()), prefix) || !name.ends_with(suffix)) {
    return -1;
  }
  int number = 0;
  for (char c : name.substr(prefix.size(), name.size() - prefix.size() - suffix.size())) {
    if (c < '0' || c > '9' || number > 100000) return -1;
    number = number * 10 + (c - '0');
  }
  return number;
}

// "Tab(1).Control(0)" -> 1, or -1 for any other name.
int TabOfControlEntry(std::string_view name) {
  const auto close = name.find(')');
  if (close == std::string_view::npos) return -1;
  if (NumberIn(name.substr(close + 1), ".Control(", ")") < 0) return -1;
  return NumberIn(name.substr(0, close + 1), "Tab(", ")");
}

// A font size the host would take: above 0 and at most 2048 points.
const Property* BadFontSize(const Block& block) {
  const auto bad = [](const Property* p) {
    return p != nullptr && p->value.form == ValueForm::Number &&
           !(p->value.number > 0 && p->value.number <= 2048);
  };
  for (const PropertyGroup& group : block.groups) {
    if (bad(group.Find("Size")) && group.Find("Charset") != nullptr) return group.Find("Size");
  }
  if (const Property* legacy = block.Find("FontSize"); bad(legacy)) return legacy;
  if (const PropertyGroup* font = block.FindGroup("Font");
      font != nullptr && bad(font->Find("Size"))) {
    return font->Find("Size");
  }
  return nullptr;
}

// Calls `visit` with every control of the form in file order, depth first, while it returns
// true; an explicit stack, as nesting is bounded by the reader but not small.
template <class Visit>
void WalkControls(const Block& form, Visit visit) {
  std::vector<const Block*> pending;
  const auto push_children = [&](const Block& block) {
    for (auto it = block.children.rbegin(); it != block.children.rend(); ++it) {
      pending.push_back(&*it);
    }
  };
  push_children(form);
  while (!pending.empty()) {
    const Block* block = pending.back();
    pending.pop_back();
    if (!visit(*block)) return;
    push_children(*block);
  }
}

class Builder {
 public:
  Builder(const Document& document, sim::Runtime& runtime, std::string_view file_name,
          const BuildOptions& options)
      : document_(document), runtime_(runtime), file_(file_name), options_(options) {}

  std::expected<BuiltForm, ReadError> Run() {
    const Block& block = document_.form;
    const bool mdi = host::SameName(block.class_name, "VB.MDIForm");
    if (!mdi && !host::SameName(block.class_name, "VB.Form")) {
      return Fail(ReadErrorCode::NotAForm, block.line, block.class_name);
    }
    if (auto checked = CheckFormNumbers(block); !checked) return std::unexpected(checked.error());
    if (const Property* size = BadFontSize(block)) {
      return Fail(ReadErrorCode::BadValue, size->line, "the font size of '" + block.name + "'");
    }
    // The inner size is stored again as a Long by the component; the frame offsets too.
    constexpr double kLongMin = std::numeric_limits<std::int32_t>::min();
    constexpr double kLongMax = std::numeric_limits<std::int32_t>::max();
    for (const auto& [name, low] :
         {std::pair{"ClientWidth", 0.0}, std::pair{"ClientHeight", 0.0},
          std::pair{"ClientLeft", kLongMin}, std::pair{"ClientTop", kLongMin}}) {
      const Property* property = block.Find(name);
      if (property == nullptr) continue;
      const double value = property->value.number;
      if (property->value.form != ValueForm::Number || value < low || value > kLongMax) {
        return Fail(ReadErrorCode::BadValue, property->line,
                    "'" + property->name + "' of '" + block.name + "'");
      }
    }
    CollectClassesWithFont(block);
    built_.form = runtime_.CreateForm(FormSpecOf(block, mdi));
    if (HasPicture(block)) {
      (void)built_.form->Set("Picture", Variant(host::ObjectPtr(runtime_.LoadPicture())));
    }
    for (const Block& child : block.children) {
      if (auto added = AddBlock(child, nullptr, nullptr); !added) {
        return std::unexpected(added.error());
      }
    }
    return std::move(built_);
  }

 private:
  std::unexpected<ReadError> Fail(ReadErrorCode code, std::int64_t line, std::string detail) const {
    return std::unexpected(ReadError{code, std::string(file_), line, std::move(detail)});
  }

  static bool HasPicture(const Block& block) {
    const Property* picture = block.Find("Picture");
    return picture != nullptr &&
           (picture->value.form == ValueForm::FileRef ||
            (picture->value.form == ValueForm::String && !picture->value.text.empty()));
  }

  // The form's numbers go into its description as they stand: a size no Single holds would make an
  // endless form, and a code past the int range has no conversion at all.
  std::expected<void, ReadError> CheckFormNumbers(const Block& block) const {
    constexpr double kLargestSingle = std::numeric_limits<float>::max();
    constexpr double kLargestCode = std::numeric_limits<int>::max();
    const std::pair<const char*, double> limits[] = {
        {"ClientWidth", kLargestSingle}, {"ClientHeight", kLargestSingle},
        {"ClientLeft", kLargestSingle},  {"ClientTop", kLargestSingle},
        {"ScaleWidth", kLargestSingle},  {"ScaleHeight", kLargestSingle},
        {"BorderStyle", kLargestCode},   {"ScaleMode", kLargestCode},
        {"WindowState", kLargestCode},
    };
    for (const auto& [name, limit] : limits) {
      const Property* property = block.Find(name);
      if (property == nullptr || property->value.form != ValueForm::Number) continue;
      if (!(std::fabs(property->value.number) <= limit)) {
        return Fail(ReadErrorCode::BadValue, property->line,
                    "'" + property->name + "' of '" + block.name + "'");
      }
    }
    return {};
  }

  // The first component in file order, where the builder also takes its property bag from.
  static const Block* FindComponent(const Block& form) {
    const Block* found = nullptr;
    WalkControls(form, [&](const Block& block) {
      if (host::SameName(block.class_name, sim::kMorphelClass)) found = &block;
      return found == nullptr;
    });
    return found;
  }

  // Takes `count` grid rows or columns from the form's budget, or refuses `property`.
  std::expected<void, ReadError> Charge(std::int64_t count, std::string_view name,
                                        std::int64_t line, std::string_view display) const {
    if (count > grid_left_) {
      return Fail(ReadErrorCode::BadValue, line,
                  "'" + std::string(name) + "' of '" + std::string(display) +
                      "': a form holds at most " + std::to_string(kGridBudget) +
                      " grid rows and columns");
    }
    grid_left_ -= std::max<std::int64_t>(count, 0);
    return {};
  }

  // A form saved maximized keeps its normal inner size in ClientWidth/ClientHeight and the
  // maximized one, which the designer showed, in ScaleWidth/ScaleHeight. Where its controls reach
  // past the normal inner area they were laid out maximized: that size, in twips, is the design
  // inner size. A user scale says nothing about the window, so it is left as it is.
  std::optional<std::pair<float, float>> MaximizedLayoutSize(const Block& block,
                                                             const sim::FormSpec& desc) const {
    if (desc.window_state != 2 || desc.scale_mode == sim::kScaleUser) return std::nullopt;
    const Value* scale_width = NumberOf(block.properties, "ScaleWidth");
    const Value* scale_height = NumberOf(block.properties, "ScaleHeight");
    if (scale_width == nullptr || scale_height == nullptr) return std::nullopt;
    const auto twips_per_unit = [&](sim::Axis axis) -> double {
      if (desc.scale_mode == sim::kScalePixels) return options_.twips_per_pixel;
      return sim::TwipsPerUnit(desc.scale_mode, axis, runtime_.screen()).value_or(0);
    };
    const double unit_x = twips_per_unit(sim::Axis::X);
    const double unit_y = twips_per_unit(sim::Axis::Y);
    const double width = scale_width->number * unit_x;
    const double height = scale_height->number * unit_y;
    if (!(width > 0 && height > 0 && width <= std::numeric_limits<std::int32_t>::max() &&
          height <= std::numeric_limits<std::int32_t>::max())) {
      return std::nullopt;
    }
    // Rounding of the scale size: within one unit it is the normal inner size.
    if (std::fabs(width - desc.client_width) <= unit_x &&
        std::fabs(height - desc.client_height) <= unit_y) {
      return std::nullopt;
    }
    bool beyond = false;
    for (const Block& child : block.children) {
      const auto far_edge = [&](const char* start, const char* extent) {
        const Value* a = NumberOf(child.properties, start);
        const Value* b = NumberOf(child.properties, extent);
        return (a != nullptr ? a->number : 0) + (b != nullptr ? b->number : 0);
      };
      beyond = beyond || far_edge("Left", "Width") * unit_x > desc.client_width + unit_x ||
               far_edge("Top", "Height") * unit_y > desc.client_height + unit_y;
    }
    if (!beyond) return std::nullopt;
    return std::pair{static_cast<float>(width), static_cast<float>(height)};
  }

  sim::FormSpec FormSpecOf(const Block& block, bool mdi) const {
    sim::FormSpec desc;
    desc.name = block.name;
    desc.mdi = mdi;
    const auto number = [&](std::string_view name) { return NumberOf(block.properties, name); };
    if (const Value* v = number("BorderStyle"))
      desc.border_style = IntegerOf<int>(v->number).value_or(desc.border_style);
    if (const Property* caption = block.Find("Caption");
        caption != nullptr && caption->value.form == ValueForm::String) {
      desc.caption = caption->value.text;
    }
    if (const Value* v = number("ClientWidth")) desc.client_width = static_cast<float>(v->number);
    if (const Value* v = number("ClientHeight")) desc.client_height = static_cast<float>(v->number);
    // ClientLeft and ClientTop are where the designer left the inner area: the window's
    // position and, seen from the window's corner, its frame. A negative one (a window dragged
    // above the screen) says nothing about the frame, nor does one wider than any frame (a
    // window placed in the layout view, as in the designer's about-box template: 2340, 1935);
    // then the frame comes from the border style.
    constexpr double kWidestSide = 300;   // a thick border, and the designer's offset with menus
    constexpr double kTallestTop = 1500;  // a caption, a menu bar wrapped in rows, the border
    const Value* client_left = number("ClientLeft");
    const Value* client_top = number("ClientTop");
    if (client_left != nullptr) desc.left = static_cast<float>(client_left->number);
    if (client_top != nullptr) desc.top = static_cast<float>(client_top->number);
    if (client_left != nullptr && client_top != nullptr && client_left->number >= 0 &&
        client_top->number >= 0 && client_left->number <= kWidestSide &&
        client_top->number <= kTallestTop) {
      desc.client_left = static_cast<float>(client_left->number);
      desc.client_top = static_cast<float>(client_top->number);
    }
    // The file's component stored the outer size the designer measured; with the inner size it
    // gives the frame of the machine that saved the file, where the offsets above may hold the
    // window's position as well (ClientTop 405: a window at 60 with a 345-twip caption).
    if (const Block* component = FindComponent(block); component != nullptr && !mdi) {
      const Value* outer_width = NumberOf(component->properties, "FormWidthDT");
      const Value* outer_height = NumberOf(component->properties, "FormHeightDT");
      if (outer_width != nullptr && outer_height != nullptr) {
        const double side = (outer_width->number - desc.client_width) / 2;
        const double top = outer_height->number - desc.client_height - side;
        if (side >= 0 && side <= kWidestSide && top >= 0 && top <= kTallestTop) {
          desc.client_left = static_cast<float>(side);
          desc.client_top = static_cast<float>(top);
        }
      }
    }
    if (const Value* v = number("ScaleMode"))
      desc.scale_mode = IntegerOf<int>(v->number).value_or(desc.scale_mode);
    if (desc.scale_mode == sim::kScaleUser) {
      if (const Value* v = number("ScaleWidth")) desc.scale_width = static_cast<float>(v->number);
      if (const Value* v = number("ScaleHeight")) desc.scale_height = static_cast<float>(v->number);
    }
    if (const Value* v = number("WindowState"))
      desc.window_state = IntegerOf<int>(v->number).value_or(desc.window_state);
    if (const auto laid_out = MaximizedLayoutSize(block, desc)) {
      desc.client_width = laid_out->first;
      desc.client_height = laid_out->second;
    }
    if (const Value* v = number("ControlBox")) desc.control_box = v->number != 0;
    if (const Value* v = number("AutoRedraw")) desc.auto_redraw = v->number != 0;
    if (const Property* tag = block.Find("Tag");
        tag != nullptr && tag->value.form == ValueForm::String) {
      desc.tag = tag->value.text;
    }
    desc.font = FontOf(block.FindGroup("Font"), block.properties, desc.font);
    return desc;
  }

  // The tab of each control on a tabbed container, from its Tab(n).Control(k) = "name" lines.
  static std::map<std::string, int, std::less<>> TabsOf(const Block& tabbed) {
    std::map<std::string, int, std::less<>> tabs;
    for (const Property& property : tabbed.properties) {
      const int tab = TabOfControlEntry(property.name);
      if (tab >= 0 && property.value.form == ValueForm::String) {
        tabs.emplace(host::AsciiLower(property.value.text), tab);
      }
    }
    return tabs;
  }

  std::expected<void, ReadError> AddBlock(const Block& block, const sim::SimControlPtr& container,
                                          const Block* container_block) {
    sim::ControlOptions control_options;
    control_options.container = container;
    if (const Property* index = block.Find("Index")) {
      const double value = index->value.number;
      if (index->value.form != ValueForm::Number || value < 0 || value > 32767 ||
          std::nearbyint(value) != value) {
        return Fail(ReadErrorCode::BadIndex, index->line, block.name);
      }
      control_options.index = IntegerOf<int>(value);
    }
    std::string display = block.name;
    if (control_options.index) {
      display.append("(").append(std::to_string(*control_options.index)).append(")");
      // The host loads the elements of one control array from one class only.
      const auto [known, added] =
          array_classes_.try_emplace(host::AsciiLower(block.name), block.class_name);
      if (!added && !host::SameName(known->second, block.class_name)) {
        return Fail(ReadErrorCode::MixedArray, block.line, block.name);
      }
    }
    if (container_block != nullptr && host::SameName(container_block->class_name, "TabDlg.SSTab")) {
      const auto tabs = TabsOf(*container_block);
      if (auto it = tabs.find(host::AsciiLower(display)); it != tabs.end()) {
        control_options.tab = it->second;
      } else if (auto whole = tabs.find(host::AsciiLower(block.name)); whole != tabs.end()) {
        control_options.tab = whole->second;
      }
    }
    if (!runtime_.HasKind(block.class_name) && IsOneOf(block.class_name, kInvisibleAtRunTime)) {
      sim::KindSpec desc;
      desc.class_name = block.class_name;
      desc.has_size = false;
      desc.has_move = false;
      desc.has_visible = false;
      desc.has_container = false;
      runtime_.RegisterKind(std::move(desc));
    }
    // Any control the file gives children is their container, whatever its class; a class
    // unknown here has a font where any of its controls in the file has one.
    control_options.holds_controls =
        !block.children.empty() && !host::SameName(block.class_name, "VB.Menu");
    if (!runtime_.HasKind(block.class_name) &&
        (IsOneOf(block.class_name, kIntrinsicWithFont) ||
         classes_with_font_.contains(host::AsciiLower(block.class_name)))) {
      sim::KindSpec desc;
      desc.class_name = block.class_name;
      desc.has_font = true;
      runtime_.RegisterKind(std::move(desc));
    }

    sim::SimControlPtr control;
    try {
      control = built_.form->AddControl(block.class_name, block.name, control_options);
    } catch (const host::HostError& error) {
      if (error.number() == 360) return Fail(ReadErrorCode::DuplicateControl, block.line, display);
      if (container_block != nullptr) {
        return Fail(ReadErrorCode::NotAContainer, block.line, container_block->name);
      }
      return Fail(ReadErrorCode::BadValue, block.line, "'" + display + "'");
    }
    built_.class_names.emplace(control.get(), block.class_name);
    if (auto applied = Apply(block, *control, container, display); !applied) {
      return std::unexpected(applied.error());
    }
    if (host::SameName(block.class_name, sim::kMorphelClass) && !built_.morphel) {
      built_.morphel = control;
      built_.morphel_bag = BagOf(block);
    }
    // Menu items nest in menus but sit on the form.
    const bool menu = host::SameName(block.class_name, "VB.Menu");
    for (const Block& child : block.children) {
      auto added = menu ? AddBlock(child, nullptr, nullptr) : AddBlock(child, control, &block);
      if (!added) return std::unexpected(added.error());
    }
    return {};
  }

  // Twips per unit of the container along one axis (the form when `container` is null).
  float ToUnits(const sim::SimControlPtr& container, sim::Axis axis, float twips) const {
    if (container)
      return axis == sim::Axis::X ? container->ToScaleX(twips) : container->ToScaleY(twips);
    return axis == sim::Axis::X ? built_.form->ToScaleX(twips) : built_.form->ToScaleY(twips);
  }

  // A line's coordinate, written in the container's scale units as they were on the machine
  // that saved the file, in the container's units here.
  float LineUnits(const sim::SimControlPtr& container, sim::Axis axis, double written) const {
    int scale_mode = sim::kScaleTwips;
    const auto mode = container ? container->Peek("ScaleMode") : built_.form->Peek("ScaleMode");
    if (mode) {
      if (auto m = mode->ToLong()) scale_mode = *m;
    }
    if (scale_mode != sim::kScalePixels) return static_cast<float>(written);
    return ToUnits(container, axis, static_cast<float>(written * options_.twips_per_pixel));
  }

  std::expected<void, ReadError> Set(sim::SimControl& control, const Property& property,
                                     std::string_view display, const Variant& value) const {
    auto status = control.Poke(property.name, value);
    if (status || status.error().number == host::kNoSuchMember) return {};
    return Fail(ReadErrorCode::BadValue, property.line,
                "'" + property.name + "' of '" + std::string(display) + "'");
  }

  std::expected<void, ReadError> Apply(const Block& block, sim::SimControl& control,
                                       const sim::SimControlPtr& container,
                                       std::string_view display) const {
    const auto bad = [&](const Property& p) {
      return Fail(ReadErrorCode::BadValue, p.line,
                  "'" + p.name + "' of '" + std::string(display) + "'");
    };
    // Align before the geometry, as the host reads a file: a control that is not aligned keeps
    // the place the file gives it; an aligned one is docked whatever the file says.
    if (const Property* align = block.Find("Align");
        align != nullptr && align->value.form == ValueForm::Number) {
      (void)control.Poke("Align", NumberVariant(align->value.number));
    }
    // Position and size first: a container's scale rests on its size.
    for (const char* name : {"Left", "Top", "Width", "Height"}) {
      const Property* property = block.Find(name);
      if (property == nullptr) continue;
      if (property->value.form != ValueForm::Number) return bad(*property);
      const sim::Axis axis = (name[0] == 'L' || name[0] == 'W') ? sim::Axis::X : sim::Axis::Y;
      const float units = ToUnits(container, axis, static_cast<float>(property->value.number));
      if (!std::isfinite(units)) return bad(*property);
      if (auto set = Set(control, *property, display, Variant(units)); !set) return set;
    }
    // Controls of other libraries give their size as extents in HiMetric.
    for (const auto& [extent, name, axis] : {std::tuple{"_ExtentX", "Width", sim::Axis::X},
                                             std::tuple{"_ExtentY", "Height", sim::Axis::Y}}) {
      const Value* value = NumberOf(block.properties, extent);
      if (value == nullptr || block.Find(name) != nullptr) continue;
      const auto twips = static_cast<float>(std::round(value->number * kTwipsPerHiMetric));
      (void)control.Poke(name, Variant(ToUnits(container, axis, twips)));
    }
    for (const char* name : {"X1", "Y1", "X2", "Y2"}) {
      const Property* property = block.Find(name);
      if (property == nullptr) continue;
      if (property->value.form != ValueForm::Number) return bad(*property);
      const sim::Axis axis = name[0] == 'X' ? sim::Axis::X : sim::Axis::Y;
      const float units = LineUnits(container, axis, property->value.number);
      if (!std::isfinite(units)) return bad(*property);
      if (auto set = Set(control, *property, display, Variant(units)); !set) return set;
    }
    // A container's own scale: only a user scale is set; the other modes derive it.
    if (const Property* mode = block.Find("ScaleMode")) {
      if (mode->value.form != ValueForm::Number) return bad(*mode);
      (void)control.Poke("ScaleMode", NumberVariant(mode->value.number));
      if (mode->value.number == static_cast<double>(sim::kScaleUser)) {
        for (const char* name : {"ScaleLeft", "ScaleTop", "ScaleWidth", "ScaleHeight"}) {
          if (const Value* v = NumberOf(block.properties, name)) {
            (void)control.Poke(name, Variant(static_cast<float>(v->number)));
          }
        }
      }
    }
    // A flex grid's rows and columns are allocated as the file asks: they come from the budget.
    if (control.Peek("Cols")) {
      for (const char* name : {"Rows", "Cols"}) {
        const Property* property = block.Find(name);
        if (property == nullptr || property->value.form != ValueForm::Number) continue;
        const auto count = IntegerOf<std::int64_t>(property->value.number);
        if (!count || *count < 0 || *count > kMaxGridLines) continue;  // the grid refuses it
        if (auto charged = Charge(*count, property->name, property->line, display); !charged) {
          return charged;
        }
      }
    }
    for (const Property& property : block.properties) {
      if (!IsSimpleName(property.name) || IsOneOf(property.name, kHandledNames)) continue;
      if (property.value.form == ValueForm::Number) {
        (void)control.Poke(property.name, NumberVariant(property.value.number));
      } else if (property.value.form == ValueForm::String) {
        (void)control.Poke(property.name, Variant(property.value.text));
      }
    }
    for (const char* name : {"Caption", "Text", "Tag"}) {
      const Property* property = block.Find(name);
      // Text kept in the .frx beside the form is not ours to read: the member keeps its default.
      if (property == nullptr || property->value.form == ValueForm::FileRef) continue;
      const std::string& text =
          property->value.form == ValueForm::String ? property->value.text : property->value.raw;
      if (auto set = Set(control, *property, display, Variant(text)); !set) return set;
    }
    for (const char* name : {"Visible", "AutoSize"}) {
      const Property* property = block.Find(name);
      if (property == nullptr) continue;
      if (property->value.form != ValueForm::Number) return bad(*property);
      if (auto set = Set(control, *property, display, AsBoolean(property->value.number)); !set) {
        return set;
      }
    }
    if (HasPicture(block))
      (void)control.Set("Picture", Variant(host::ObjectPtr(runtime_.LoadPicture())));
    if (const Property* size = BadFontSize(block)) {
      return Fail(ReadErrorCode::BadValue, size->line,
                  "the font size of '" + std::string(display) + "'");
    }
    ApplyFonts(block, control, container);
    return ApplyColumns(block, control, container, display);
  }

  void ApplyFonts(const Block& block, sim::SimControl& control,
                  const sim::SimControlPtr& container) const {
    if (auto font = control.font()) {
      // The designer leaves a control's font out when it is its container's, as the host gives
      // a new control its container's font.
      sim::FontSpec base = font->style();
      std::shared_ptr<sim::SimFont> inherited;
      for (auto c = container; c && !inherited; c = c->container()) inherited = c->font();
      if (!inherited) inherited = built_.form->font();
      if (inherited && block.FindGroup("Font") == nullptr) base = inherited->style();
      font->Assign(FontOf(block.FindGroup("Font"), block.properties, base));
    }
    for (const PropertyGroup& group : block.groups) {
      if (host::SameName(group.name, "Font")) continue;
      auto member = control.Peek(group.name);
      if (!member || !member->AsObject()) continue;
      if (auto font = std::dynamic_pointer_cast<sim::SimFont>(*member->AsObject())) {
        font->Assign(FontOf(&group, {}, font->style()));
      }
    }
  }

  std::expected<void, ReadError> ApplyColumns(const Block& block, sim::SimControl& control,
                                              const sim::SimControlPtr& container,
                                              std::string_view display) const;

  host::MemoryPropertyBag BagOf(const Block& block) const {
    host::MemoryPropertyBag bag;
    for (const Property& property : block.properties) {
      if (IsOneOf(property.name, kExtenderNames)) continue;
      switch (property.value.form) {
        case ValueForm::Number:
          bag.Put(property.name, NumberVariant(property.value.number));
          break;
        case ValueForm::String:
          bag.Put(property.name, Variant(property.value.text));
          break;
        case ValueForm::Word:
          bag.Put(property.name, Variant(property.value.raw));
          break;
        case ValueForm::FileRef:
          break;
      }
    }
    return bag;
  }

  // Every class of the file with a Font group on one of its controls (lower case).
  void CollectClassesWithFont(const Block& form) {
    WalkControls(form, [&](const Block& block) {
      if (block.FindGroup("Font") != nullptr) {
        classes_with_font_.insert(host::AsciiLower(block.class_name));
      }
      return true;
    });
  }

  const Document& document_;
  sim::Runtime& runtime_;
  std::set<std::string, std::less<>> classes_with_font_;
  std::string_view file_;
  const BuildOptions& options_;
  BuiltForm built_;
  mutable std::int64_t grid_left_ = kGridBudget;
  // The class of each control array met so far, by lower-case name.
  std::map<std::string, std::string, std::less<>> array_classes_;
};

std::shared_ptr<host::Object> CollectionOf(sim::SimControl& control, std::string_view name) {
  auto member = control.Peek(name);
  if (!member || member->AsObject() == nullptr) return nullptr;
  return *member->AsObject();
}

// Grows or shrinks a collection to `count` members.
void ResizeCollection(host::Object& collection, std::int32_t count) {
  for (int guard = 0; guard < 100000; ++guard) {
    auto current = collection.Get("Count");
    if (!current) return;
    const std::int32_t n = current->ToLong().value_or(count);
    if (n == count) return;
    const Variant at(n < count ? n : n - 1);
    if (!(n < count ? collection.Call("Add", std::span(&at, 1))
                    : collection.Call("Remove", std::span(&at, 1)))) {
      return;
    }
  }
}

void SetItemWidth(host::Object& collection, std::int32_t position, float width) {
  const Variant at(position);
  auto item = collection.Call("Item", std::span(&at, 1));
  if (item && item->AsObject() != nullptr && *item->AsObject()) {
    (void)(*item->AsObject())->Set("Width", Variant(width));
  }
}

// Column widths where the file gives them; grids without keep the runtime's default per column.
std::expected<void, ReadError> Builder::ApplyColumns(const Block& block, sim::SimControl& control,
                                                     const sim::SimControlPtr& container,
                                                     std::string_view display) const {
  // Flex grids: ColWidth(i) in twips, whatever the container's scale.
  for (const Property& property : block.properties) {
    const int column = NumberIn(property.name, "ColWidth(", ")");
    if (column < 0 || property.value.form != ValueForm::Number) continue;
    const Variant at(static_cast<std::int32_t>(column));
    (void)control.Set("ColWidth", NumberVariant(property.value.number), std::span(&at, 1));
  }
  // Data grids: ColumnCount, Column00 ... and the widths of the first split.
  if (auto columns = CollectionOf(control, "Columns")) {
    int count = -1;
    for (const PropertyGroup& group : block.groups)
      count = std::max(count, NumberIn(group.name, "Column"));
    ++count;
    if (const Value* declared = NumberOf(block.properties, "ColumnCount")) {
      count = ClampedTo(declared->number, 0, 10000);
    }
    const Property* declared = block.Find("ColumnCount");
    const std::int64_t line = declared != nullptr ? declared->line : block.line;
    if (auto charged = Charge(count, "ColumnCount", line, display); !charged) return charged;
    if (count > 0) ResizeCollection(*columns, count);
    if (const PropertyGroup* split = block.FindGroup("Split0")) {
      for (const PropertyGroup& column : split->groups) {
        const int number = NumberIn(column.name, "Column");
        const Property* width = column.Find("ColumnWidth");
        if (number < 0 || width == nullptr || width->value.form != ValueForm::Number) continue;
        SetItemWidth(*columns, number,
                     ToUnits(container, sim::Axis::X, static_cast<float>(width->value.number)));
      }
    }
  }
  // List views: ColumnHeader(1) ... with Text and Object.Width, inside a ColumnHeaders group as
  // the designer writes them, or directly in the control's block.
  if (auto headers = CollectionOf(control, "ColumnHeaders")) {
    const PropertyGroup* wrapper = block.FindGroup("ColumnHeaders");
    for (const PropertyGroup& group : wrapper != nullptr ? wrapper->groups : block.groups) {
      if (NumberIn(group.name, "ColumnHeader(", ")") < 1) continue;
      if (auto charged = Charge(1, group.name, group.line, display); !charged) return charged;
      const Property* text = group.Find("Text");
      const Property* width = group.Find("Object.Width");
      std::array<Variant, 4> args{
          Variant(), Variant(),
          Variant(text != nullptr && text->value.form == ValueForm::String ? text->value.text
                                                                           : std::string()),
          Variant()};
      if (width != nullptr && width->value.form == ValueForm::Number) {
        args[3] =
            Variant(ToUnits(container, sim::Axis::X, static_cast<float>(width->value.number)));
      }
      (void)headers->Call("Add", args);
    }
  }
  return {};
}

}  // namespace

std::optional<float> TwipsPerPixelOf(const Document& document) {
  const auto& properties = document.form.properties;
  const Value* mode = NumberOf(properties, "ScaleMode");
  if (mode == nullptr || mode->number != static_cast<double>(sim::kScalePixels))
    return std::nullopt;
  // A form saved maximized may hold its maximized size in pixels beside its normal size in
  // twips: only both axes agreeing tell the ratio then.
  const Value* state = NumberOf(properties, "WindowState");
  const bool maximized = state != nullptr && state->number == 2;
  std::optional<float> found;
  for (const auto& [twips, pixels] :
       {std::pair{"ClientWidth", "ScaleWidth"}, std::pair{"ClientHeight", "ScaleHeight"}}) {
    const Value* t = NumberOf(properties, twips);
    const Value* p = NumberOf(properties, pixels);
    if (t == nullptr || p == nullptr || p->number < 1) {
      if (maximized) return std::nullopt;
      continue;
    }
    // Whole twips per pixel, as displays have them (15 at 96 dpi, 12 at 120, 10 at 144).
    const double ratio = std::round(t->number / p->number);
    const bool plausible = ratio >= 5 && ratio <= 30;
    if (!maximized && plausible) return static_cast<float>(ratio);
    if (maximized && (!plausible || (found && *found != static_cast<float>(ratio)))) {
      return std::nullopt;
    }
    if (plausible) found = static_cast<float>(ratio);
  }
  return found;
}

std::expected<BuiltForm, ReadError> BuildForm(const Document& document, sim::Runtime& runtime,
                                              std::string_view file_name,
                                              const BuildOptions& options) {
  return Builder(document, runtime, file_name, options).Run();
}

}  // namespace morphel::frm
