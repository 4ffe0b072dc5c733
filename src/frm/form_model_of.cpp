#include "form_model_of.h"

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "block_values.h"
#include "morphel/frm/file_data.h"
#include "morphel/frm/model_builder.h"
#include "morphel/host/scale_modes.h"
#include "morphel/host/window_states.h"
#include "value_parser.h"

namespace morphel::frm {

namespace {

std::unexpected<ReadError> Fail(ReadErrorCode code, std::int64_t line, std::string detail,
                                std::string_view file) {
  return std::unexpected(ReadError{code, std::string(file), line, std::move(detail)});
}

// The form's numbers go into its description as they stand: a size no Single holds would make an
// endless form, and a code past the int range has no conversion at all.
std::expected<void, ReadError> CheckFormNumbers(const Block& block, std::string_view file) {
  constexpr double kLargestSingle = std::numeric_limits<float>::max();
  constexpr double kLargestCode = std::numeric_limits<int>::max();
  const std::pair<const char*, double> limits[] = {
      {"ClientWidth", kLargestSingle}, {"ClientHeight", kLargestSingle},
      {"ClientLeft", kLargestSingle},  {"ClientTop", kLargestSingle},
      {"ScaleWidth", kLargestSingle},  {"ScaleHeight", kLargestSingle},
      {"ScaleLeft", kLargestSingle},   {"ScaleTop", kLargestSingle},
      {"BorderStyle", kLargestCode},   {"ScaleMode", kLargestCode},
      {"WindowState", kLargestCode},
  };
  for (const auto& [name, limit] : limits) {
    const Property* property = block.Find(name);
    if (property == nullptr) continue;
    // A word where the designer writes a number is damage, not a default.
    if (property->value.form != ValueForm::Number ||
        !(std::fabs(property->value.number) <= limit)) {
      return Fail(ReadErrorCode::BadValue, property->line,
                  "'" + property->name + "' of '" + block.name + "'", file);
    }
  }
  return {};
}

// A form saved maximized keeps its normal inner size in ClientWidth/ClientHeight and the
// maximized one, which the designer showed, in ScaleWidth/ScaleHeight. Where its controls reach
// past the normal inner area they were laid out maximized: that size, in twips, is the design
// inner size. A user scale says nothing about the window, so it is left as it is.
std::optional<std::pair<float, float>> MaximizedLayoutSize(const Block& block,
                                                           const FormModel& desc) {
  if (desc.window_state != host::kWindowMaximized || desc.scale_mode == host::kScaleUser)
    return std::nullopt;
  const Value* scale_width = NumberOf(block.properties, "ScaleWidth");
  const Value* scale_height = NumberOf(block.properties, "ScaleHeight");
  if (scale_width == nullptr || scale_height == nullptr) return std::nullopt;
  const auto twips_per_unit = [&](bool horizontal) -> double {
    if (desc.scale_mode == host::kScalePixels) return desc.twips_per_pixel;
    return host::TwipsPerFixedUnit(desc.scale_mode, horizontal).value_or(0);
  };
  const double unit_x = twips_per_unit(true);
  const double unit_y = twips_per_unit(false);
  const double width = scale_width->number * unit_x;
  const double height = scale_height->number * unit_y;
  if (!(width > 0 && height > 0 && width <= std::numeric_limits<std::int32_t>::max() &&
        height <= std::numeric_limits<std::int32_t>::max())) {
    return std::nullopt;
  }
  // Rounding of the scale size: within one unit it is the normal inner size.
  if (std::fabs(width - desc.inner_width) <= unit_x &&
      std::fabs(height - desc.inner_height) <= unit_y) {
    return std::nullopt;
  }
  bool beyond = false;
  for (const Block& child : block.children) {
    const auto far_edge = [&](const char* start, const char* extent) {
      const Value* a = NumberOf(child.properties, start);
      const Value* b = NumberOf(child.properties, extent);
      return (a != nullptr ? a->number : 0) + (b != nullptr ? b->number : 0);
    };
    beyond = beyond || far_edge("Left", "Width") * unit_x > desc.inner_width + unit_x ||
             far_edge("Top", "Height") * unit_y > desc.inner_height + unit_y;
  }
  if (!beyond) return std::nullopt;
  return std::pair{static_cast<float>(width), static_cast<float>(height)};
}

void Describe(const Block& block, bool mdi, FormModel& desc) {
  desc.name = block.name;
  desc.class_name = mdi ? "VB.MDIForm" : "VB.Form";
  desc.mdi = mdi;
  desc.line = block.line;
  const auto number = [&](std::string_view name) { return NumberOf(block.properties, name); };
  if (const Value* v = number("BorderStyle"))
    desc.border_style = IntegerOf<int>(v->number).value_or(desc.border_style);
  if (const Property* caption = block.Find("Caption");
      caption != nullptr && caption->value.form == ValueForm::String) {
    desc.caption = caption->value.text;
  }
  if (const Value* v = number("ClientWidth")) desc.inner_width = static_cast<float>(v->number);
  if (const Value* v = number("ClientHeight")) desc.inner_height = static_cast<float>(v->number);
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
    desc.frame_left = static_cast<float>(client_left->number);
    desc.frame_top = static_cast<float>(client_top->number);
  }
  // The file's component stored the outer size the designer measured; with the inner size it
  // gives the frame of the machine that saved the file, where the offsets above may hold the
  // window's position as well (ClientTop 405: a window at 60 with a 345-twip caption).
  if (const Block* component = FindComponent(block); component != nullptr && !mdi) {
    const Value* outer_width = NumberOf(component->properties, "FormWidthDT");
    const Value* outer_height = NumberOf(component->properties, "FormHeightDT");
    if (outer_width != nullptr && outer_height != nullptr) {
      const double side = (outer_width->number - desc.inner_width) / 2;
      const double top = outer_height->number - desc.inner_height - side;
      if (side >= 0 && side <= kWidestSide && top >= 0 && top <= kTallestTop) {
        desc.frame_left = static_cast<float>(side);
        desc.frame_top = static_cast<float>(top);
      }
    }
  }
  if (const Value* v = number("ScaleMode"))
    desc.scale_mode = IntegerOf<int>(v->number).value_or(desc.scale_mode);
  if (desc.scale_mode == host::kScaleUser) {
    if (const Value* v = number("ScaleWidth")) desc.scale_width = static_cast<float>(v->number);
    if (const Value* v = number("ScaleHeight")) desc.scale_height = static_cast<float>(v->number);
    if (const Value* v = number("ScaleLeft")) desc.scale_left = static_cast<float>(v->number);
    if (const Value* v = number("ScaleTop")) desc.scale_top = static_cast<float>(v->number);
  }
  if (const Value* v = number("WindowState"))
    desc.window_state = IntegerOf<int>(v->number).value_or(desc.window_state);
  if (const Value* v = number("StartUpPosition"))
    desc.start_up_position = IntegerOf<int>(v->number).value_or(desc.start_up_position);
  if (const auto laid_out = MaximizedLayoutSize(block, desc)) {
    desc.inner_width = laid_out->first;
    desc.inner_height = laid_out->second;
  }
  if (const Value* v = number("ControlBox")) desc.control_box = v->number != 0;
  if (const Value* v = number("AutoRedraw")) desc.auto_redraw = v->number != 0;
  if (const Property* tag = block.Find("Tag");
      tag != nullptr && tag->value.form == ValueForm::String) {
    desc.tag = tag->value.text;
  }
  desc.font = FontOf(block.FindGroup("Font"), block.properties, desc.font);
  const Property* picture = block.Find("Picture");
  desc.has_picture = picture != nullptr &&
                     (picture->value.form == ValueForm::FileRef ||
                      (picture->value.form == ValueForm::String && !picture->value.text.empty()));
  // One cleared in the designer is a block without data: no picture, as in the host.
  if (const Picture* read = PictureIn(block.file_data, "Picture")) {
    desc.has_picture = read->format != PictureFormat::None;
  }
  desc.properties = block.properties;
  desc.groups = block.groups;
  desc.file_data = block.file_data;
}

}  // namespace

std::expected<void, ReadError> ResolveForm(const Block& form, bool mdi, FormModel& model,
                                           std::string_view file_name) {
  if (auto checked = CheckFormNumbers(form, file_name); !checked) {
    return std::unexpected(checked.error());
  }
  if (const Property* size = BadFontSize(form)) {
    return Fail(ReadErrorCode::BadValue, size->line, "the font size of '" + form.name + "'",
                file_name);
  }
  // The inner size is stored again as a Long by the component; the frame offsets too.
  constexpr double kLongMin = std::numeric_limits<std::int32_t>::min();
  constexpr double kLongMax = std::numeric_limits<std::int32_t>::max();
  for (const auto& [name, low] :
       {std::pair{"ClientWidth", 0.0}, std::pair{"ClientHeight", 0.0},
        std::pair{"ClientLeft", kLongMin}, std::pair{"ClientTop", kLongMin}}) {
    const Property* property = form.Find(name);
    if (property == nullptr) continue;
    const double value = property->value.number;
    if (property->value.form != ValueForm::Number || value < low || value > kLongMax) {
      return Fail(ReadErrorCode::BadValue, property->line,
                  "'" + property->name + "' of '" + form.name + "'", file_name);
    }
  }
  Describe(form, mdi, model);
  return {};
}

std::optional<float> TwipsPerPixelOf(const Document& document) {
  const auto& properties = document.form.properties;
  const Value* mode = NumberOf(properties, "ScaleMode");
  if (mode == nullptr || mode->number != static_cast<double>(host::kScalePixels))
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

}  // namespace morphel::frm
