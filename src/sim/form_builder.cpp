#include "morphel/frm/form_builder.h"

#include <array>
#include <cmath>
#include <set>

#include "morphel/frm/file_data.h"
#include "morphel/frm/layout_rules.h"
#include "morphel/host/names.h"
#include "morphel/sim/units.h"

namespace morphel::frm {

namespace {

using host::Variant;

// Grid cells one form may ask for in all, so that a few bytes of a file cannot ask for billions:
// a flex grid's Rows x Cols, and ten for each data grid column and list view column header, each
// an object of its own that capture walks. Ten data grids at the largest ColumnCount, or a flex
// grid of 10,000 rows by 100 columns.
constexpr std::int64_t kGridBudget = 1'000'000;
constexpr std::int64_t kCellsPerColumnObject = 10;
// The most rows or columns a flex grid of the runtime takes.
constexpr std::int64_t kMaxGridLines = 0x7FFF;

// Members the builder sets itself, in its own order; the rest go through as written.
constexpr std::array kHandledNames = {
    "Left",     "Top",     "Width",     "Height",     "X1",          "Y1",
    "X2",       "Y2",      "Caption",   "Text",       "Tag",         "Visible",
    "AutoSize", "Index",   "ScaleMode", "ScaleWidth", "ScaleHeight", "ScaleLeft",
    "ScaleTop", "Picture", "Icon",      "MouseIcon",  "DragIcon",
};

bool IsOneOf(std::string_view name, std::span<const char* const> names) {
  for (const char* candidate : names) {
    if (host::SameName(name, candidate)) return true;
  }
  return false;
}

// A name the runtime may have as a member: letters, digits and underscores, not leading.
bool IsSimpleName(std::string_view name) {
  if (name.empty() || name.front() == '_') return false;
  for (const char c : name) {
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'))
      return false;
  }
  return true;
}

const Value* NumberOf(const std::vector<Property>& properties, std::string_view name) {
  for (const Property& property : properties) {
    if (host::SameName(property.name, name)) {
      return property.value.form == ValueForm::Number ? &property.value : nullptr;
    }
  }
  return nullptr;
}

Value NumberValue(double number) {
  Value value;
  value.number = number;
  value.form = ValueForm::Number;
  return value;
}

sim::FontSpec SpecOf(const FontModel& font) {
  return {font.name,      font.size,          font.bold,   font.italic,
          font.underline, font.strikethrough, font.charset};
}

FontModel ModelOf(const sim::FontSpec& font) {
  return {font.name,      font.size,          font.bold,   font.italic,
          font.underline, font.strikethrough, font.charset};
}

sim::FormSpec FormSpecOf(const FormModel& model) {
  sim::FormSpec desc;
  desc.name = model.name;
  desc.mdi = model.mdi;
  desc.border_style = model.border_style;
  desc.left = model.left;
  desc.top = model.top;
  desc.client_width = model.inner_width;
  desc.client_height = model.inner_height;
  desc.caption = model.caption;
  desc.client_left = model.frame_left;
  desc.client_top = model.frame_top;
  desc.scale_mode = model.scale_mode;
  desc.scale_width = model.scale_width;
  desc.scale_height = model.scale_height;
  desc.scale_left = model.scale_left;
  desc.scale_top = model.scale_top;
  desc.window_state = model.window_state;
  desc.control_box = model.control_box;
  desc.tag = model.tag;
  desc.auto_redraw = model.auto_redraw;
  desc.font = SpecOf(model.font);
  return desc;
}

class Builder {
 public:
  Builder(sim::Runtime& runtime, std::string_view file_name)
      : runtime_(runtime), file_(file_name) {}
  Builder(const Builder&) = delete;
  Builder& operator=(const Builder&) = delete;
  // A form that was not finished takes back the classes it taught the runtime: a failed build
  // leaves the runtime as it was (its half-built form goes with the builder).
  ~Builder() {
    if (finished_) return;
    for (const std::string& class_name : registered_) runtime_.UnregisterKind(class_name);
  }

  // As large as the .frx's picture (its pixels at 96 dots per inch); an inch where the file
  // does not tell.
  std::shared_ptr<sim::Picture> PictureOf(const std::vector<FileData>& file_data) const {
    if (const Picture* picture = PictureIn(file_data, "Picture")) {
      if (const auto size = PixelSizeOf(*picture)) {
        constexpr float kHimetricPerPixel = 2540.0f / 96.0f;
        return runtime_.LoadPicture(static_cast<float>(size->width) * kHimetricPerPixel,
                                    static_cast<float>(size->height) * kHimetricPerPixel);
      }
    }
    return runtime_.LoadPicture();
  }

  // The whole model at once; with `owned`, what each control's runtime counterpart has taken
  // from the model is freed as soon as it is built.
  std::expected<BuiltForm, ReadError> Run(const FormModel& model, FormModel* owned = nullptr) {
    std::set<std::string, std::less<>> classes_with_font;
    for (const ControlModel& control : model.controls) {
      if (control.has_font_group) classes_with_font.insert(host::AsciiLower(control.library_class));
    }
    Start(model, model.controls.size(), classes_with_font);
    for (std::size_t i = 0; i < model.controls.size(); ++i) {
      if (auto added = Add(model.controls[i], i); !added) return std::unexpected(added.error());
      if (owned != nullptr) Release(owned->controls[i]);
    }
    return Finish(model);
  }

  // The form, before its `count` controls come one by one (Add, in file order).
  void Start(const FormModel& model, std::size_t count,
             const std::set<std::string, std::less<>>& classes_with_font) {
    model_ = &model;
    classes_with_font_ = classes_with_font;
    built_.form = runtime_.CreateForm(FormSpecOf(model));
    if (model.has_picture) {
      (void)built_.form->Set("Picture", Variant(host::ObjectPtr(PictureOf(model.file_data))));
    }
    controls_.reserve(count);
    built_.class_names.reserve(count);
  }

  // The control at `index` of the model, its container built before it.
  std::expected<void, ReadError> Add(const ControlModel& model, std::size_t index);

  BuiltForm Finish(const FormModel& model) {
    finished_ = true;
    built_.morphel_bag = model.component_properties;
    return std::move(built_);
  }

 private:
  std::unexpected<ReadError> Fail(ReadErrorCode code, std::int64_t line, std::string detail) const {
    return std::unexpected(ReadError{code, std::string(file_), line, std::move(detail)});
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

  std::expected<void, ReadError> AddControl(const ControlModel& model, std::size_t index) {
    const std::string& class_name = model.library_class;
    const std::string display = model.DisplayName();
    const sim::ControlPtr container =
        model.container ? controls_[*model.container] : sim::ControlPtr();
    sim::ControlOptions control_options;
    control_options.container = container;
    control_options.index = model.index;
    control_options.tab = model.tab;
    if (!runtime_.HasKind(class_name) && model.invisible_at_run_time) {
      sim::KindSpec desc;
      desc.class_name = class_name;
      desc.has_size = false;
      desc.has_move = false;
      desc.has_visible = false;
      desc.has_container = false;
      runtime_.RegisterKind(std::move(desc));
      registered_.push_back(class_name);
    }
    // Any control the file gives children is their container, whatever its class; a class
    // unknown here has a font where any of its controls in the file has one.
    control_options.holds_controls = model.holds_controls;
    if (!runtime_.HasKind(class_name) &&
        (frm::LeavesFontOut(class_name) ||
         classes_with_font_.contains(host::AsciiLower(class_name)))) {
      sim::KindSpec desc;
      desc.class_name = class_name;
      desc.has_font = true;
      runtime_.RegisterKind(std::move(desc));
      registered_.push_back(class_name);
    }

    sim::ControlPtr control;
    try {
      control = built_.form->AddControl(class_name, model.name, control_options);
    } catch (const host::HostError& error) {
      if (error.number() == 360) return Fail(ReadErrorCode::DuplicateControl, model.line, display);
      if (model.container) {
        return Fail(ReadErrorCode::NotAContainer, model.line, controls_[*model.container]->name());
      }
      return Fail(ReadErrorCode::BadValue, model.line, "'" + display + "'");
    }
    controls_.push_back(control);
    built_.class_names.emplace(control.get(), model.class_name);
    if (auto applied = Apply(model, *control, container, display); !applied) {
      return std::unexpected(applied.error());
    }
    if (model_->component == index) built_.morphel = control;
    return {};
  }

  // Twips per unit of the container along one axis (the form when `container` is null).
  float ToUnits(const sim::ControlPtr& container, sim::Axis axis, float twips) const {
    if (container)
      return axis == sim::Axis::X ? container->ToScaleX(twips) : container->ToScaleY(twips);
    return axis == sim::Axis::X ? built_.form->ToScaleX(twips) : built_.form->ToScaleY(twips);
  }

  // The container's coordinate of its inner top-left corner (the form when `container` is null):
  // where a position the file gives in twips from that corner starts.
  float Origin(const sim::ControlPtr& container, sim::Axis axis) const {
    const char* member = axis == sim::Axis::X ? "ScaleLeft" : "ScaleTop";
    const auto origin = container ? container->Peek(member) : built_.form->Peek(member);
    if (!origin) return 0;
    return origin->ToSingle().value_or(0.0f);
  }

  // A line's coordinate, written in the container's scale units as they were on the machine
  // that saved the file, in the container's units here.
  float LineUnits(const sim::ControlPtr& container, sim::Axis axis, const ControlModel& model,
                  double written) const {
    if (!model.pixel_ends) return static_cast<float>(written);
    return ToUnits(container, axis, static_cast<float>(written * model_->twips_per_pixel));
  }

  std::expected<void, ReadError> Set(sim::Control& control, const Property& property,
                                     std::string_view display, const Variant& value) const {
    auto status = control.Poke(property.name, value);
    if (status || status.error().number == host::kNoSuchMember) return {};
    return Fail(ReadErrorCode::BadValue, property.line,
                "'" + property.name + "' of '" + std::string(display) + "'");
  }

  std::expected<void, ReadError> Apply(const ControlModel& model, sim::Control& control,
                                       const sim::ControlPtr& container,
                                       std::string_view display) const {
    const auto bad = [&](const Property& p) {
      return Fail(ReadErrorCode::BadValue, p.line,
                  "'" + p.name + "' of '" + std::string(display) + "'");
    };
    // Align before the geometry, as the host reads a file: a control that is not aligned keeps
    // the place the file gives it; an aligned one is docked whatever the file says.
    if (const Value* align = NumberOf(model.properties, "Align")) {
      (void)control.Poke("Align", StoredValue(*align));
    }
    // Position and size first: a container's scale rests on its size.
    const ControlGeometry& twips = model.twips;
    const ControlGeometry& written = model.written;
    for (const auto& [name, value, axis, from_corner] :
         {std::tuple{"Left", written.left, sim::Axis::X, true},
          std::tuple{"Top", written.top, sim::Axis::Y, true},
          std::tuple{"Width", written.width, sim::Axis::X, false},
          std::tuple{"Height", written.height, sim::Axis::Y, false}}) {
      if (!value) continue;
      const Property& property = *model.Find(name);
      float units = ToUnits(container, axis, static_cast<float>(*value));
      if (from_corner) units += Origin(container, axis);
      if (!std::isfinite(units)) return bad(property);
      if (auto set = Set(control, property, display, Variant(units)); !set) return set;
    }
    // Controls of other libraries give their size as extents in HiMetric.
    for (const auto& [name, value, given, axis] :
         {std::tuple{"Width", twips.width, written.width, sim::Axis::X},
          std::tuple{"Height", twips.height, written.height, sim::Axis::Y}}) {
      if (!value || given) continue;
      (void)control.Poke(name, Variant(ToUnits(container, axis, static_cast<float>(*value))));
    }
    for (const auto& [name, value, axis] :
         {std::tuple{"X1", written.x1, sim::Axis::X}, std::tuple{"Y1", written.y1, sim::Axis::Y},
          std::tuple{"X2", written.x2, sim::Axis::X}, std::tuple{"Y2", written.y2, sim::Axis::Y}}) {
      if (!value) continue;
      const Property& property = *model.Find(name);
      const float units = LineUnits(container, axis, model, *value);
      if (!std::isfinite(units)) return bad(property);
      if (auto set = Set(control, property, display, Variant(units)); !set) return set;
    }
    // A container's own scale: only a user scale is set; the other modes derive it.
    if (const Value* mode = NumberOf(model.properties, "ScaleMode")) {
      (void)control.Poke("ScaleMode", StoredValue(*mode));
      if (mode->number == static_cast<double>(sim::kScaleUser)) {
        for (const char* name : {"ScaleLeft", "ScaleTop", "ScaleWidth", "ScaleHeight"}) {
          if (const Value* v = NumberOf(model.properties, name)) {
            (void)control.Poke(name, Variant(static_cast<float>(v->number)));
          }
        }
      }
    }
    // A flex grid's cells, as many as the file asks for, come from the budget; they are charged
    // at the later of its Rows and Cols lines. A count the grid refuses leaves its default.
    if (control.Peek("Cols")) {
      std::int64_t cells = 1;
      for (const auto& [name, asked] :
           {std::pair{"Rows", model.columns.rows}, std::pair{"Cols", model.columns.cols}}) {
        std::int64_t count = control.Peek(name)->ToLong().value_or(0);
        if (asked && std::fabs(*asked) < 1e18) {
          const auto whole = static_cast<std::int64_t>(*asked);
          if (whole >= 0 && whole <= kMaxGridLines) count = whole;
        }
        cells *= std::max<std::int64_t>(count, 1);
      }
      if (auto charged =
              Charge(cells, model.columns.rows_cols_name, model.columns.rows_cols_line, display);
          !charged) {
        return charged;
      }
    }
    for (const Property& property : model.properties) {
      if (!IsSimpleName(property.name) || IsOneOf(property.name, kHandledNames)) continue;
      if (property.value.form == ValueForm::Number || property.value.form == ValueForm::String) {
        (void)control.Poke(property.name, StoredValue(property.value));
      }
    }
    for (const auto& [name, text] :
         {std::pair{"Caption", &model.caption}, std::pair{"Text", &model.text}}) {
      // Text kept in the .frx beside the form is not ours to read: the member keeps its default.
      if (!*text) continue;
      if (auto set = Set(control, *model.Find(name), display, Variant(**text)); !set) return set;
    }
    if (const Property* tag = model.Find("Tag");
        tag != nullptr && tag->value.form != ValueForm::FileRef) {
      if (auto set = Set(control, *tag, display, Variant(model.tag)); !set) return set;
    }
    for (const auto& [name, flag] :
         {std::pair{"Visible", model.visible}, std::pair{"AutoSize", model.auto_size}}) {
      const Property* property = model.Find(name);
      if (property == nullptr) continue;
      if (auto set = Set(control, *property, display, Variant::FromBool(flag)); !set) return set;
    }
    if (model.has_picture)
      (void)control.Set("Picture", Variant(host::ObjectPtr(PictureOf(model.file_data))));
    ApplyFonts(model, control, container);
    return ApplyColumns(model, control, container, display);
  }

  void ApplyFonts(const ControlModel& model, sim::Control& control,
                  const sim::ControlPtr& container) const {
    if (auto font = control.font()) {
      // The designer leaves a control's font out when it is its container's, as the host gives
      // a new control its container's font.
      sim::FontSpec base = font->style();
      std::shared_ptr<sim::Font> inherited;
      for (auto c = container; c && !inherited; c = c->container()) inherited = c->font();
      if (!inherited) inherited = built_.form->font();
      if (inherited && !model.has_font_group) base = inherited->style();
      font->Assign(SpecOf(FontOf(model.FindGroup("Font"), model.properties, ModelOf(base))));
    }
    for (const PropertyGroup& group : model.groups) {
      if (host::SameName(group.name, "Font")) continue;
      auto member = control.Peek(group.name);
      if (!member || !member->AsObject()) continue;
      if (auto font = std::dynamic_pointer_cast<sim::Font>(*member->AsObject())) {
        font->Assign(SpecOf(FontOf(&group, {}, ModelOf(font->style()))));
      }
    }
  }

  std::expected<void, ReadError> ApplyColumns(const ControlModel& model, sim::Control& control,
                                              const sim::ControlPtr& container,
                                              std::string_view display) const;

  // What the controls after this one still read of it is its name (the container's, in errors).
  static void Release(ControlModel& control) {
    // Assigning {} would keep what a vector holds; a new empty one gives it back.
    control.properties = std::vector<Property>();
    control.groups = std::vector<PropertyGroup>();
    control.file_data = std::vector<FileData>();
    control.caption.reset();
    control.text.reset();
    control.tool_tip_text.reset();
    control.tag = std::string();
    control.columns = ColumnsModel();
  }

  const FormModel* model_ = nullptr;  // the form's own fields
  sim::Runtime& runtime_;
  std::string_view file_;
  std::set<std::string, std::less<>> classes_with_font_;
  BuiltForm built_;
  std::vector<sim::ControlPtr> controls_;  // beside the model's controls
  mutable std::int64_t grid_left_ = kGridBudget;
  std::vector<std::string> registered_;  // the classes this form registered with the runtime
  bool finished_ = false;
};

std::shared_ptr<host::Object> CollectionOf(sim::Control& control, std::string_view name) {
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
std::expected<void, ReadError> Builder::ApplyColumns(const ControlModel& model,
                                                     sim::Control& control,
                                                     const sim::ControlPtr& container,
                                                     std::string_view display) const {
  const ColumnsModel& columns = model.columns;
  // Flex grids: ColWidth(i) in twips, whatever the container's scale.
  for (const ColumnWidth& width : columns.col_widths) {
    const Variant at(static_cast<std::int32_t>(width.column));
    (void)control.Set("ColWidth", StoredValue(NumberValue(width.twips)), std::span(&at, 1));
  }
  // Data grids: ColumnCount, Column00 ... and the widths of the first split.
  if (auto collection = CollectionOf(control, "Columns")) {
    const int count = columns.column_count;
    if (auto charged = Charge(std::int64_t{count} * kCellsPerColumnObject, "ColumnCount",
                              columns.column_count_line, display);
        !charged) {
      return charged;
    }
    if (count > 0) ResizeCollection(*collection, count);
    for (const ColumnWidth& width : columns.split_widths) {
      SetItemWidth(*collection, width.column,
                   ToUnits(container, sim::Axis::X, static_cast<float>(width.twips)));
    }
  }
  // List views: ColumnHeader(1) ... with Text and Object.Width.
  if (auto headers = CollectionOf(control, "ColumnHeaders")) {
    for (const ColumnHeader& header : columns.headers) {
      if (auto charged = Charge(kCellsPerColumnObject, header.group, header.line, display);
          !charged) {
        return charged;
      }
      std::array<Variant, 4> args{Variant(), Variant(), Variant(header.text), Variant()};
      if (header.width) {
        args[3] = Variant(ToUnits(container, sim::Axis::X, static_cast<float>(*header.width)));
      }
      (void)headers->Call("Add", args);
    }
  }
  return {};
}

}  // namespace

std::expected<void, ReadError> Builder::Add(const ControlModel& model, std::size_t index) {
  return AddControl(model, index);
}

std::expected<BuiltForm, ReadError> BuildForm(const FormModel& model, sim::Runtime& runtime,
                                              std::string_view file_name) {
  return Builder(runtime, file_name).Run(model);
}

std::expected<BuiltForm, ReadError> BuildForm(FormModel&& model, sim::Runtime& runtime,
                                              std::string_view file_name) {
  return Builder(runtime, file_name).Run(model, &model);
}

std::expected<BuiltForm, ReadError> BuildForm(const Document& document, sim::Runtime& runtime,
                                              std::string_view file_name,
                                              const BuildOptions& options) {
  auto model = BuildModel(document, file_name, {.twips_per_pixel = options.twips_per_pixel});
  if (!model) return std::unexpected(model.error());
  return BuildForm(*model, runtime, file_name);
}

std::expected<BuiltForm, ReadError> BuildForm(Document&& document, sim::Runtime& runtime,
                                              std::string_view file_name,
                                              const BuildOptions& options) {
  // Each control is built as soon as it is resolved, so that the model is never whole; a fault
  // of the model comes first, as where the model is built before the form.
  Builder builder(runtime, file_name);
  std::optional<ReadError> failed;
  const ModelStream stream{
      .start =
          [&](const FormModel& form, std::size_t count,
              const std::set<std::string, std::less<>>& classes_with_font) {
            builder.Start(form, count, classes_with_font);
          },
      .each =
          [&](const FormModel&, std::size_t index, const ControlModel& control) {
            if (failed) return;
            if (auto added = builder.Add(control, index); !added) failed = std::move(added.error());
          },
  };
  auto model = StreamModel(std::move(document), file_name,
                           {.twips_per_pixel = options.twips_per_pixel}, stream);
  if (!model) return std::unexpected(model.error());
  if (failed) return std::unexpected(std::move(*failed));
  return builder.Finish(*model);
}

}  // namespace morphel::frm
