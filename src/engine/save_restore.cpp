#include "morphel/engine/save_restore.h"

#include <array>
#include <cmath>
#include <optional>

#include "morphel/host/step.h"
#include "morphel/host/window_states.h"

namespace morphel::engine {
namespace {

constexpr std::size_t kFieldCount = 5;

// The first five ","-separated fields; fields behind them are never looked at, so a huge text
// costs no more than its first five fields. nullopt when the text has fewer.
std::optional<std::array<std::string_view, kFieldCount>> FirstFields(std::string_view text) {
  std::array<std::string_view, kFieldCount> fields;
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) {
      if (i + 1 < kFieldCount) return std::nullopt;
      fields[i] = text;
    } else {
      fields[i] = text.substr(0, comma);
      text.remove_prefix(comma + 1);
    }
  }
  return fields;
}

host::Result<float> ReadSingle(host::Form& form, std::string_view member) {
  return host::Then(form.Get(member), [](const host::Variant& v) -> host::Result<float> {
    auto value = v.ToSingle();
    // An infinite or NaN position would be saved as text that no restore can read.
    if (value && !std::isfinite(*value)) return host::Fail(host::kOverflow);
    return value;
  });
}

// The form's current layout as saved-layout text; fails when any of the five reads fails.
host::Result<std::string> CurrentLayout(host::Form& form) {
  auto left = ReadSingle(form, "Left");
  if (!left) return std::unexpected(left.error());
  auto top = ReadSingle(form, "Top");
  if (!top) return std::unexpected(top.error());
  auto width = ReadSingle(form, "Width");
  if (!width) return std::unexpected(width.error());
  auto height = ReadSingle(form, "Height");
  if (!height) return std::unexpected(height.error());
  auto state =
      host::Then(form.Get("WindowState"), [](const host::Variant& v) { return v.ToLong(); });
  if (!state) return std::unexpected(state.error());
  return SavedLayoutText(*left, *top, *width, *height, *state);
}

// A saved layout read into values, so that applying it holds no reference into the registry
// while the form's nested Resize handlers run.
struct SavedLayout {
  double window_state = 0;
  // Fields 1 to 4 as Singles; nullopt when any of them is not a number the host can take.
  std::optional<std::array<float, 4>> bounds;
};

// A text without five fields, or whose fifth field is not a window state (0, 1 or 2), is not a
// saved layout. SaveLayout writes only those three; any other number is damage, and taking it as
// minimized left the user a window that came back minimized at every start.
std::optional<SavedLayout> ParseSavedLayout(std::string_view text) {
  const auto fields = FirstFields(text);
  if (!fields) return std::nullopt;
  const auto window_state = host::ParseNumber((*fields)[4]);
  if (!window_state) return std::nullopt;
  if (*window_state != static_cast<double>(host::kWindowNormal) &&
      *window_state != static_cast<double>(host::kWindowMinimized) &&
      *window_state != static_cast<double>(host::kWindowMaximized)) {
    return std::nullopt;
  }
  SavedLayout layout;
  layout.window_state = *window_state;
  std::array<float, 4> bounds{};
  for (std::size_t i = 0; i < bounds.size(); ++i) {
    auto value = host::Variant((*fields)[i]).ToSingle();
    if (!value) return layout;
    bounds[i] = *value;
  }
  layout.bounds = bounds;
  return layout;
}

host::Status SetWindowState(host::Form& form, host::WindowState state) {
  return form.Set("WindowState", host::Variant(std::int16_t{state}));
}

host::Status MoveTo(host::Form& form, const std::optional<std::array<float, 4>>& bounds) {
  if (!bounds) return host::Fail(host::kTypeMismatch);
  const std::array<host::Variant, 4> args = {
      host::Variant((*bounds)[0]), host::Variant((*bounds)[1]), host::Variant((*bounds)[2]),
      host::Variant((*bounds)[3])};
  return host::Then(form.Call("Move", args),
                    [](const host::Variant&) -> host::Status { return {}; });
}

// Applies a saved layout by its fifth field: maximized or minimized alone, or normal and moved.
void Apply(host::Form& form, const SavedLayout& layout) {
  if (layout.window_state == static_cast<double>(host::kWindowMaximized)) {
    host::Step([&] { return SetWindowState(form, host::kWindowMaximized); });
  } else if (layout.window_state == static_cast<double>(host::kWindowNormal)) {
    host::Step([&] { return SetWindowState(form, host::kWindowNormal); });
    host::Step([&] { return MoveTo(form, layout.bounds); });
  } else {
    host::Step([&] { return SetWindowState(form, host::kWindowMinimized); });
  }
}

// The position of the form's entry, or nullopt when it has none or its Name cannot be read.
std::optional<std::int32_t> EntryOf(const Module& module, host::Form& form) {
  const auto position = FindFormRecord(module.registry, form);
  if (!position) return std::nullopt;
  return *position;
}

const FormRecord& Entry(const Module& module, std::int32_t position) {
  return module.registry.FormRecords()[static_cast<std::size_t>(position)];
}

}  // namespace

std::string SavedLayoutText(float left, float top, float width, float height,
                            std::int32_t window_state) {
  std::string text = host::NumberText(left);
  for (float value : {top, width, height}) {
    text += ',';
    text += host::NumberText(value);
  }
  text += ',';
  text += std::to_string(window_state);
  return text;
}

void SaveLayout(Module& module, host::Form& form, bool save_persistent,
                std::string_view application_name, host::SettingsStore& settings) {
  const auto position = EntryOf(module, form);
  if (!position) return;
  auto layout = CurrentLayout(form);
  // Without a fresh layout the store keeps what it has: writing the old text again would
  // overwrite a layout saved by another run, or blank it.
  if (!layout) return;
  host::Step([&] { return module.registry.SetSavedState(*position, std::move(*layout)); });
  if (application_name.empty() || !save_persistent) return;
  const FormRecord& entry = Entry(module, *position);
  host::Step([&] {
    return settings.SaveSetting(application_name, entry.Name, kSavedStateKey, entry.SavedState);
  });
}

void RestoreLayout(Module& module, host::Form& form, bool restore_from_persistent,
                   std::string_view application_name, host::SettingsStore& settings) {
  const auto position = EntryOf(module, form);
  if (!position) return;
  if (!application_name.empty() && restore_from_persistent) {
    auto stored =
        settings.GetSetting(application_name, Entry(module, *position).Name, kSavedStateKey, "");
    host::Step([&] {
      return module.registry.SetSavedState(*position, stored ? std::move(*stored) : std::string());
    });
  } else if (restore_from_persistent) {
    return;  // persistent without an application: neither the store nor memory is used
  }
  const std::string& saved_state = Entry(module, *position).SavedState;
  if (saved_state.empty()) return;
  if (const auto layout = ParseSavedLayout(saved_state)) Apply(form, *layout);
}

}  // namespace morphel::engine
