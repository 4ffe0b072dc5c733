#include "morphel/frm/model_builder.h"

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>

#include "block_values.h"
#include "form_model_of.h"
#include "morphel/frm/file_data.h"
#include "morphel/frm/form_layout.h"
#include "morphel/host/names.h"
#include "morphel/host/parking.h"
#include "morphel/host/scale_modes.h"
#include "value_parser.h"

namespace morphel::frm {

namespace {

constexpr double kTwipsPerHiMetric = 1440.0 / 2540.0;
// Twips per pixel of the screen a picture box's border is counted on: two pixels a side.
constexpr double kBorderTwipsPerPixel = 15.0;

// What the extender of a user control holds: not part of the component's own property bag.
constexpr std::array kExtenderNames = {
    "Left",        "Top",           "Width",
    "Height",      "Index",         "Tag",
    "TabIndex",    "TabStop",       "Visible",
    "ToolTipText", "HelpContextID", "WhatsThisHelpID",
    "DragIcon",    "DragMode",      "CausesValidation",
};

// Controls that show nothing at run time: the host gives them a place on the form and no size,
// like a Timer, whatever icon size the designer stored for them.
constexpr std::array kInvisibleAtRunTime = {
    "MSComDlg.CommonDialog", "MSWinsockLib.Winsock", "MSCommLib.MSComm",
    "InetCtlsObjects.Inet",  "MSMAPI.MAPISession",   "MSMAPI.MAPIMessages",
    "SysInfoLib.SysInfo",    "ComctlLib.ImageList",  "MSScriptControlCtl.ScriptControl",
};

bool HasPicture(const std::vector<Property>& properties) {
  for (const Property& picture : properties) {
    if (!host::SameName(picture.name, "Picture")) continue;
    return picture.value.form == ValueForm::FileRef ||
           (picture.value.form == ValueForm::String && !picture.value.text.empty());
  }
  return false;
}

// Numbers as Long or Double, strings as String, words as written: what the host's property bag
// hands the component back.
host::MemoryPropertyBag BagOf(const Block& block) {
  host::MemoryPropertyBag bag;
  for (const Property& property : block.properties) {
    if (IsOneOf(property.name, kExtenderNames)) continue;
    if (property.value.form != ValueForm::FileRef)
      bag.Put(property.name, StoredValue(property.value));
  }
  return bag;
}

// A text as the host takes it from the file: kept in the .frx, it is not ours to read.
std::optional<std::string> TextOf(const Block& block, std::string_view name) {
  const Property* property = block.Find(name);
  if (property == nullptr || property->value.form == ValueForm::FileRef) return std::nullopt;
  return property->value.form == ValueForm::String ? property->value.text : property->value.raw;
}

// The host loads each control under a name no other control holds (an array's elements each
// under their index once), and onto a tab its tabbed box has: a file it cannot load is refused
// here, as opening it in the host refuses it, so that no builder makes a window of it. One
// control after the other, in file order.
class LoadableCheck {
 public:
  explicit LoadableCheck(std::size_t controls) { by_name_.reserve(controls); }

  // `box`: the control's container, where it has one.
  std::expected<void, ReadError> Check(const ControlModel& control, const ControlModel* box,
                                       std::string_view file_name) {
    Slot& slot = by_name_[host::AsciiLower(control.name)];
    const bool exists = slot.single || (slot.elements && !slot.elements->empty());
    if (exists && (slot.single || !control.index || slot.elements->contains(*control.index))) {
      return std::unexpected(ReadError{ReadErrorCode::DuplicateControl, std::string(file_name),
                                       control.line, control.DisplayName()});
    }
    if (control.index) {
      if (!slot.elements) slot.elements = std::make_unique<std::unordered_set<int>>();
      slot.elements->insert(*control.index);
    } else {
      slot.single = true;
    }
    if (box == nullptr || !host::SameName(box->library_class, "TabDlg.SSTab")) return {};
    const TabsAtLoad tabs = TabbedBoxTabs(*box);
    if ((control.tab >= 0 ? control.tab : tabs.current) >= tabs.count) {
      return std::unexpected(
          ReadError{ReadErrorCode::NotAContainer, std::string(file_name), control.line, box->name});
    }
    return {};
  }

 private:
  struct Slot {
    bool single = false;
    // Made for the first element of an array: most names are one control each.
    std::unique_ptr<std::unordered_set<int>> elements;
  };
  std::unordered_map<std::string, Slot> by_name_;
};

class ModelBuilder {
 public:
  // With `stream`, each control goes there as soon as it is resolved instead of into the model,
  // which keeps only the containers whose controls are still to come.
  ModelBuilder(std::string_view file_name, FormModel& model, const ModelStream* stream = nullptr)
      : file_(file_name), model_(model), stream_(stream) {}

  // `BlockRef` is `Block` where the document is ours to take apart: its properties move into the
  // model and each block is freed once its controls are in.
  template <typename BlockRef>
  std::expected<void, ReadError> Add(BlockRef& block, std::optional<std::size_t> container,
                                     std::optional<std::size_t> menu) {
    // Built in place: the controls' storage is reserved for the whole form, and a fault drops the
    // model anyway.
    const std::size_t self = count_++;
    ControlModel streamed;
    ControlModel& control = stream_ != nullptr ? streamed : model_.controls.emplace_back();
    control.class_name = block.class_name;
    control.library_class = RuntimeClassOf(block.class_name);
    control.name = block.name;
    control.line = block.line;
    control.container = container;
    control.menu = menu;
    if (const Property* index = block.Find("Index")) {
      const double value = index->value.number;
      if (index->value.form != ValueForm::Number || value < 0 || value > 32767 ||
          std::nearbyint(value) != value) {
        return Fail(ReadErrorCode::BadIndex, index->line, block.name);
      }
      control.index = IntegerOf<int>(value);
    }
    const std::string display = control.DisplayName();
    if (control.index) {
      // The host loads the elements of one control array from one class only.
      const auto [known, added] =
          array_classes_.try_emplace(host::AsciiLower(block.name), control.library_class);
      if (!added && !host::SameName(known->second, control.library_class)) {
        return Fail(ReadErrorCode::MixedArray, block.line, block.name);
      }
    }
    if (container && host::SameName(At(*container).class_name, "TabDlg.SSTab")) {
      control.tab = TabOf(At(*container).properties, display, block.name);
    }
    const bool is_menu = host::SameName(control.library_class, "VB.Menu");
    control.holds_controls = !block.children.empty() && !is_menu;
    control.invisible_at_run_time = IsOneOf(control.library_class, kInvisibleAtRunTime);
    if (auto resolved = Resolve(block, control, display); !resolved) return resolved;

    if (host::SameName(control.library_class, kComponentClass) && !model_.component) {
      model_.component = self;
      model_.component_properties = BagOf(block);
    }
    constexpr bool kOwned = !std::is_const_v<BlockRef>;
    if constexpr (kOwned) {
      control.properties = std::move(block.properties);
      control.groups = std::move(block.groups);
      control.file_data = std::move(block.file_data);
    } else {
      control.properties = block.properties;
      control.groups = block.groups;
      control.file_data = block.file_data;
    }
    if (stream_ != nullptr) {
      // A control the host could not load faults the model, after any other fault of the file.
      if (!unloadable_) {
        const ControlModel* box = container ? &At(*container) : nullptr;
        if (auto checked = loadable_.Check(control, box, file_); !checked) {
          unloadable_ = std::move(checked.error());
        }
      }
      stream_->each(model_, self, control);
      if (control.holds_controls) held_.emplace(self, std::move(control));
    }
    // Menu items nest in menus but sit on the form.
    for (BlockRef& child : block.children) {
      auto added = is_menu ? Add(child, std::nullopt, self) : Add(child, self, std::nullopt);
      if (!added) return added;
    }
    if constexpr (kOwned) block.children = std::vector<Block>();  // {} would keep the storage
    if (stream_ != nullptr) held_.erase(self);
    return {};
  }

 private:
  std::unexpected<ReadError> Fail(ReadErrorCode code, std::int64_t line, std::string detail) const {
    return std::unexpected(ReadError{code, std::string(file_), line, std::move(detail)});
  }

  // The tab of a control on a tabbed container, from its Tab(n).Control(k) = "name" lines: by
  // its name with its index first, then by its name alone.
  static int TabOf(const std::vector<Property>& tabbed, std::string_view display,
                   std::string_view name) {
    int by_name = -1;
    for (const Property& property : tabbed) {
      const int tab = TabOfControlEntry(property.name);
      if (tab < 0 || property.value.form != ValueForm::String) continue;
      if (host::SameName(property.value.text, display)) return tab;
      if (by_name < 0 && host::SameName(property.value.text, name)) by_name = tab;
    }
    return by_name;
  }

  // The container's scale along one axis, as the file was saved: twips per unit and the
  // coordinate of its inner corner. A picture box and the form have a scale of their own, any
  // other container counts in twips from its corner.
  struct Scale {
    double twips_per_unit = 1.0;
    double origin = 0;
  };
  Scale ScaleOf(const std::optional<std::size_t>& container, bool horizontal) const {
    int mode = host::kScaleTwips;
    double inner = 0, extent = 0, origin = 0;
    if (!container) {
      if (model_.mdi) return {};
      mode = model_.scale_mode;
      inner = horizontal ? model_.inner_width : model_.inner_height;
      extent = horizontal ? model_.scale_width : model_.scale_height;
      origin = horizontal ? model_.scale_left : model_.scale_top;
    } else {
      const ControlModel& box = At(*container);
      if (!host::SameName(box.library_class, "VB.PictureBox")) return {};
      if (const Value* v = NumberOf(box.properties, "ScaleMode")) {
        mode = IntegerOf<int>(v->number).value_or(mode);
      }
      // The runtime's border: fixed single, two pixels a side.
      const Value* border = NumberOf(box.properties, "BorderStyle");
      const double frame = border != nullptr && border->number == 0 ? 0 : 4 * kBorderTwipsPerPixel;
      const auto size = horizontal ? box.twips.width : box.twips.height;
      inner = std::max(0.0, size.value_or(0) - frame);
      if (const Value* v = NumberOf(box.properties, horizontal ? "ScaleWidth" : "ScaleHeight")) {
        extent = v->number;
      }
      if (const Value* v = NumberOf(box.properties, horizontal ? "ScaleLeft" : "ScaleTop")) {
        origin = v->number;
      }
    }
    if (mode == host::kScalePixels) return {model_.twips_per_pixel, 0};
    if (mode == host::kScaleUser) {
      const double unit = extent != 0 ? inner / extent : 0;
      return {std::isfinite(unit) && unit != 0 ? unit : 1.0, std::isfinite(origin) ? origin : 0};
    }
    return {host::TwipsPerFixedUnit(mode, horizontal).value_or(1.0), 0};
  }

  bool CountsPixels(const std::optional<std::size_t>& container) const {
    if (!container) return !model_.mdi && model_.scale_mode == host::kScalePixels;
    const ControlModel& box = At(*container);
    if (!host::SameName(box.library_class, "VB.PictureBox")) return false;
    const Value* mode = NumberOf(box.properties, "ScaleMode");
    return mode != nullptr && mode->number == static_cast<double>(host::kScalePixels);
  }

  std::expected<void, ReadError> Resolve(const Block& block, ControlModel& control,
                                         std::string_view display) const {
    const auto bad = [&](const Property& p) {
      return Fail(ReadErrorCode::BadValue, p.line,
                  "'" + p.name + "' of '" + std::string(display) + "'");
    };
    ControlGeometry& twips = control.twips;
    ControlGeometry& written = control.written;
    for (auto [name, field, written_field] :
         {std::tuple{"Left", &twips.left, &written.left},
          std::tuple{"Top", &twips.top, &written.top},
          std::tuple{"Width", &twips.width, &written.width},
          std::tuple{"Height", &twips.height, &written.height}}) {
      const Property* property = block.Find(name);
      if (property == nullptr) continue;
      if (property->value.form != ValueForm::Number) return bad(*property);
      *field = property->value.number;
      *written_field = property->value.number;
    }
    // Controls of other libraries give their size as extents in HiMetric.
    for (auto [extent, field] :
         {std::pair{"_ExtentX", &twips.width}, std::pair{"_ExtentY", &twips.height}}) {
      const Value* value = NumberOf(block.properties, extent);
      if (value == nullptr || field->has_value()) continue;
      *field = std::round(value->number * kTwipsPerHiMetric);
    }
    control.pixel_ends = CountsPixels(control.container);
    for (auto [name, field, written_field, horizontal] :
         {std::tuple{"X1", &twips.x1, &written.x1, true},
          std::tuple{"Y1", &twips.y1, &written.y1, false},
          std::tuple{"X2", &twips.x2, &written.x2, true},
          std::tuple{"Y2", &twips.y2, &written.y2, false}}) {
      const Property* property = block.Find(name);
      if (property == nullptr) continue;
      if (property->value.form != ValueForm::Number) return bad(*property);
      *written_field = property->value.number;
      const Scale scale = ScaleOf(control.container, horizontal);
      *field = (property->value.number - scale.origin) * scale.twips_per_unit;
    }
    if (const Property* mode = block.Find("ScaleMode");
        mode != nullptr && mode->value.form != ValueForm::Number) {
      return bad(*mode);
    }
    if (const Value* align = NumberOf(block.properties, "Align")) {
      control.align = IntegerOf<int>(align->number);
    }
    for (auto [name, field] :
         {std::pair{"Visible", &control.visible}, std::pair{"AutoSize", &control.auto_size}}) {
      const Property* property = block.Find(name);
      if (property == nullptr) continue;
      if (property->value.form != ValueForm::Number) return bad(*property);
      *field = property->value.number != 0;
    }
    if (const Value* enabled = NumberOf(block.properties, "Enabled")) {
      control.enabled = enabled->number != 0;
    }
    control.caption = TextOf(block, "Caption");
    control.text = TextOf(block, "Text");
    control.tool_tip_text = TextOf(block, "ToolTipText");
    control.tag = TextOf(block, "Tag").value_or("");
    control.has_picture = HasPicture(block.properties);
    // One cleared in the designer is a block without data: no picture, as in the host.
    if (const Picture* read = PictureIn(block.file_data, "Picture")) {
      control.has_picture = read->format != PictureFormat::None;
    }
    ResolveColumns(block, control.columns);
    if (const Property* size = BadFontSize(block)) {
      return Fail(ReadErrorCode::BadValue, size->line,
                  "the font size of '" + std::string(display) + "'");
    }
    // The designer leaves a control's font out when it is its container's, as the host gives
    // a new control its container's font.
    const PropertyGroup* font = block.FindGroup("Font");
    control.has_font_group = font != nullptr;
    FontModel base;
    if (font == nullptr) {
      base = control.container ? At(*control.container).font : model_.font;
    }
    control.font = FontOf(font, block.properties, base);
    if (control.tab >= 0 && twips.left && *twips.left < host::kParkedBelow) control.parked = true;
    return {};
  }

  static void ResolveColumns(const Block& block, ColumnsModel& columns) {
    // Flex grids: Rows, Cols and ColWidth(i) in twips, whatever the container's scale.
    const Property* last = nullptr;
    for (auto [name, field] :
         {std::pair{"Rows", &columns.rows}, std::pair{"Cols", &columns.cols}}) {
      const Property* property = block.Find(name);
      if (property == nullptr || property->value.form != ValueForm::Number) continue;
      *field = property->value.number;
      if (last == nullptr || property->line > last->line) last = property;
    }
    columns.rows_cols_line = last != nullptr ? last->line : block.line;
    columns.rows_cols_name = last != nullptr ? last->name : "Cols";
    for (const Property& property : block.properties) {
      const int column = NumberIn(property.name, "ColWidth(", ")");
      if (column < 0 || property.value.form != ValueForm::Number) continue;
      columns.col_widths.push_back({column, property.value.number});
    }
    // Data grids: ColumnCount, Column00 ... and the widths of the first split.
    int count = -1;
    for (const PropertyGroup& group : block.groups)
      count = std::max(count, NumberIn(group.name, "Column"));
    columns.column_count = count + 1;
    if (const Value* declared = NumberOf(block.properties, "ColumnCount")) {
      columns.column_count = ClampedTo(declared->number, 0, 10000);
    }
    const Property* declared = block.Find("ColumnCount");
    columns.column_count_written = declared != nullptr;
    columns.column_count_line = declared != nullptr ? declared->line : block.line;
    if (const PropertyGroup* split = block.FindGroup("Split0")) {
      for (const PropertyGroup& column : split->groups) {
        const int number = NumberIn(column.name, "Column");
        const Property* width = column.Find("ColumnWidth");
        if (number < 0 || width == nullptr || width->value.form != ValueForm::Number) continue;
        columns.split_widths.push_back({number, width->value.number});
      }
    }
    // List views: ColumnHeader(1) ... with Text and Object.Width, inside a ColumnHeaders group as
    // the designer writes them, or directly in the control's block.
    const PropertyGroup* wrapper = block.FindGroup("ColumnHeaders");
    for (const PropertyGroup& group : wrapper != nullptr ? wrapper->groups : block.groups) {
      if (NumberIn(group.name, "ColumnHeader(", ")") < 1) continue;
      ColumnHeader header;
      header.group = group.name;
      header.line = group.line;
      const Property* text = group.Find("Text");
      if (text != nullptr && text->value.form == ValueForm::String) header.text = text->value.text;
      const Property* width = group.Find("Object.Width");
      if (width != nullptr && width->value.form == ValueForm::Number)
        header.width = width->value.number;
      columns.headers.push_back(std::move(header));
    }
  }

  // A container of the control being resolved.
  const ControlModel& At(std::size_t index) const {
    return stream_ != nullptr ? held_.at(index) : model_.controls[index];
  }

  std::string_view file_;
  FormModel& model_;
  const ModelStream* stream_;
  std::size_t count_ = 0;
  std::unordered_map<std::size_t, ControlModel> held_;  // streamed containers, by index
  LoadableCheck loadable_{0};
  std::optional<ReadError> unloadable_;  // the first control streamed that the host cannot load

 public:
  const std::optional<ReadError>& unloadable() const { return unloadable_; }
  // The class of each control array met so far, by lower-case name.
  std::map<std::string, std::string, std::less<>> array_classes_;
};

}  // namespace

host::Variant StoredValue(const Value& value) {
  switch (value.form) {
    case ValueForm::Number:
      return NumberVariant(value.number);
    case ValueForm::String:
      return host::Variant(value.text);
    case ValueForm::Word:
      return host::Variant(value.raw);
    case ValueForm::FileRef:
      break;
  }
  return host::Variant();
}

std::string ControlModel::DisplayName() const {
  if (!index) return name;
  return name + "(" + std::to_string(*index) + ")";
}

const Property* ControlModel::Find(std::string_view property_name) const {
  return FindProperty(properties, property_name);
}

const PropertyGroup* ControlModel::FindGroup(std::string_view group_name) const {
  for (const PropertyGroup& group : groups) {
    if (host::SameName(group.name, group_name)) return &group;
  }
  return nullptr;
}

const Property* FormModel::Find(std::string_view property_name) const {
  return FindProperty(properties, property_name);
}

const PropertyGroup* FormModel::FindGroup(std::string_view group_name) const {
  for (const PropertyGroup& group : groups) {
    if (host::SameName(group.name, group_name)) return &group;
  }
  return nullptr;
}

namespace {

std::expected<void, ReadError> CheckLoadable(const FormModel& model, std::string_view file_name) {
  LoadableCheck check(model.controls.size());
  for (const ControlModel& control : model.controls) {
    const ControlModel* box = control.container ? &model.controls[*control.container] : nullptr;
    if (auto checked = check.Check(control, box, file_name); !checked) return checked;
  }
  return {};
}

std::size_t ControlsIn(const Block& block) {
  std::size_t count = block.children.size();
  for (const Block& child : block.children) count += ControlsIn(child);
  return count;
}

// The lower-case classes, with their library, of the controls that have a Font group.
void CollectClassesWithFont(const Block& block, std::set<std::string, std::less<>>& classes) {
  for (const Block& child : block.children) {
    if (child.FindGroup("Font") != nullptr) {
      classes.insert(host::AsciiLower(RuntimeClassOf(child.class_name)));
    }
    CollectClassesWithFont(child, classes);
  }
}

template <typename DocumentRef>
std::expected<FormModel, ReadError> ModelOf(DocumentRef& document, std::string_view file_name,
                                            const ModelOptions& options,
                                            const ModelStream* stream = nullptr) {
  auto& block = document.form;
  const std::string form_class = RuntimeClassOf(block.class_name);
  const bool mdi = host::SameName(form_class, "VB.MDIForm");
  if (!mdi && !host::SameName(form_class, "VB.Form")) {
    return std::unexpected(
        ReadError{ReadErrorCode::NotAForm, std::string(file_name), block.line, block.class_name});
  }
  FormModel model;
  model.code_page = document.code_page;
  model.twips_per_pixel =
      options.twips_per_pixel.value_or(TwipsPerPixelOf(document).value_or(15.0f));
  if (auto resolved = ResolveForm(block, mdi, model, file_name); !resolved) {
    return std::unexpected(resolved.error());
  }
  if (stream != nullptr) {
    std::set<std::string, std::less<>> classes_with_font;
    CollectClassesWithFont(block, classes_with_font);
    stream->start(model, ControlsIn(block), classes_with_font);
  } else {
    // One allocation for the controls: a large form's would otherwise be copied as it grows.
    model.controls.reserve(ControlsIn(block));
  }
  ModelBuilder builder(file_name, model, stream);
  for (auto& child : block.children) {
    if (auto added = builder.Add(child, std::nullopt, std::nullopt); !added) {
      return std::unexpected(added.error());
    }
  }
  if (builder.unloadable()) return std::unexpected(*builder.unloadable());
  if (auto loadable = CheckLoadable(model, file_name); !loadable) {
    return std::unexpected(loadable.error());
  }
  return model;
}

}  // namespace

std::expected<FormModel, ReadError> BuildModel(const Document& document, std::string_view file_name,
                                               const ModelOptions& options) {
  return ModelOf(document, file_name, options);
}

std::expected<FormModel, ReadError> BuildModel(Document&& document, std::string_view file_name,
                                               const ModelOptions& options) {
  auto model = ModelOf(document, file_name, options);
  document.form.children = std::vector<Block>();
  return model;
}

std::expected<FormModel, ReadError> StreamModel(Document&& document, std::string_view file_name,
                                                const ModelOptions& options,
                                                const ModelStream& stream) {
  auto model = ModelOf(document, file_name, options, &stream);
  document.form.children = std::vector<Block>();
  return model;
}

}  // namespace morphel::frm
