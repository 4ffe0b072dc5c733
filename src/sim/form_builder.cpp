#include "morphel/frm/form_builder.h"

#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <set>

#include "block_values.h"
#include "form_spec.h"
#include "morphel/host/names.h"
#include "morphel/sim/units.h"
#include "value_parser.h"

namespace morphel::frm {

namespace {

using host::Variant;

constexpr double kTwipsPerHiMetric = 1440.0 / 2540.0;
// Grid cells one form may ask for in all, so that a few bytes of a file cannot ask for billions:
// a flex grid's Rows x Cols, and ten for each data grid column and list view column header, each
// an object of its own that capture walks. Ten data grids at the largest ColumnCount, or a flex
// grid of 10,000 rows by 100 columns.
constexpr std::int64_t kGridBudget = 1'000'000;
constexpr std::int64_t kCellsPerColumnObject = 10;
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

Variant AsBoolean(double number) {
  return Variant::FromBool(number != 0);
}

class Builder {
 public:
  Builder(const Document& document, sim::Runtime& runtime, std::string_view file_name,
          const BuildOptions& options)
      : document_(document), runtime_(runtime), file_(file_name), options_(options) {}

  std::expected<BuiltForm, ReadError> Run() {
    const Block& block = document_.form;
    const std::string form_class = RuntimeClassOf(block.class_name);
    const bool mdi = host::SameName(form_class, "VB.MDIForm");
    if (!mdi && !host::SameName(form_class, "VB.Form")) {
      return Fail(ReadErrorCode::NotAForm, block.line, block.class_name);
    }
    auto desc = FormSpecOf(block, mdi, runtime_.screen(), options_.twips_per_pixel, file_);
    if (!desc) return std::unexpected(desc.error());
    CollectClassesWithFont(block);
    built_.form = runtime_.CreateForm(std::move(*desc));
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

  // Takes `count` grid cells from the form's budget, or refuses the property `name`.
  std::expected<void, ReadError> Charge(std::int64_t count, std::string_view name,
                                        std::int64_t line, std::string_view display) const {
    if (count > grid_left_) {
      return Fail(ReadErrorCode::BadValue, line,
                  "'" + std::string(name) + "' of '" + std::string(display) +
                      "': a form holds at most " + std::to_string(kGridBudget) + " grid cells");
    }
    grid_left_ -= std::max<std::int64_t>(count, 0);
    return {};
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
    const std::string class_name = RuntimeClassOf(block.class_name);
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
          array_classes_.try_emplace(host::AsciiLower(block.name), class_name);
      if (!added && !host::SameName(known->second, class_name)) {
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
    if (!runtime_.HasKind(class_name) && IsOneOf(class_name, kInvisibleAtRunTime)) {
      sim::KindSpec desc;
      desc.class_name = class_name;
      desc.has_size = false;
      desc.has_move = false;
      desc.has_visible = false;
      desc.has_container = false;
      runtime_.RegisterKind(std::move(desc));
    }
    // Any control the file gives children is their container, whatever its class; a class
    // unknown here has a font where any of its controls in the file has one.
    control_options.holds_controls =
        !block.children.empty() && !host::SameName(class_name, "VB.Menu");
    if (!runtime_.HasKind(class_name) &&
        (IsOneOf(class_name, kIntrinsicWithFont) ||
         classes_with_font_.contains(host::AsciiLower(class_name)))) {
      sim::KindSpec desc;
      desc.class_name = class_name;
      desc.has_font = true;
      runtime_.RegisterKind(std::move(desc));
    }

    sim::SimControlPtr control;
    try {
      control = built_.form->AddControl(class_name, block.name, control_options);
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
    if (host::SameName(class_name, sim::kMorphelClass) && !built_.morphel) {
      built_.morphel = control;
      built_.morphel_bag = BagOf(block);
    }
    // Menu items nest in menus but sit on the form.
    const bool menu = host::SameName(class_name, "VB.Menu");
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

  // The container's coordinate of its inner top-left corner (the form when `container` is null):
  // where a position the file gives in twips from that corner starts.
  float Origin(const sim::SimControlPtr& container, sim::Axis axis) const {
    const char* member = axis == sim::Axis::X ? "ScaleLeft" : "ScaleTop";
    const auto origin = container ? container->Peek(member) : built_.form->Peek(member);
    if (!origin) return 0;
    return origin->ToSingle().value_or(0.0f);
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
      float units = ToUnits(container, axis, static_cast<float>(property->value.number));
      if (name[0] == 'L' || name[0] == 'T') units += Origin(container, axis);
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
    // A flex grid's cells, as many as the file asks for, come from the budget; they are charged
    // at the later of its Rows and Cols lines. A count the grid refuses leaves its default.
    if (control.Peek("Cols")) {
      std::int64_t cells = 1;
      const Property* last = nullptr;
      for (const char* name : {"Rows", "Cols"}) {
        std::int64_t count = control.Peek(name)->ToLong().value_or(0);
        if (const Property* property = block.Find(name);
            property != nullptr && property->value.form == ValueForm::Number) {
          const auto asked = IntegerOf<std::int64_t>(property->value.number);
          if (asked && *asked >= 0 && *asked <= kMaxGridLines) count = *asked;
          if (last == nullptr || property->line > last->line) last = property;
        }
        cells *= std::max<std::int64_t>(count, 1);
      }
      const std::string_view name = last != nullptr ? std::string_view(last->name) : "Cols";
      if (auto charged = Charge(cells, name, last != nullptr ? last->line : block.line, display);
          !charged) {
        return charged;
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
        classes_with_font_.insert(host::AsciiLower(RuntimeClassOf(block.class_name)));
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
    if (auto charged = Charge(count * kCellsPerColumnObject, "ColumnCount", line, display);
        !charged) {
      return charged;
    }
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
      if (auto charged = Charge(kCellsPerColumnObject, group.name, group.line, display); !charged) {
        return charged;
      }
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

std::expected<BuiltForm, ReadError> BuildForm(const Document& document, sim::Runtime& runtime,
                                              std::string_view file_name,
                                              const BuildOptions& options) {
  return Builder(document, runtime, file_name, options).Run();
}

}  // namespace morphel::frm
