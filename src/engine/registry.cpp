#include "morphel/engine/registry.h"

#include <utility>

namespace morphel::engine {
namespace {

std::size_t Mix(std::size_t seed, std::size_t value) {
  return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

std::size_t HashControl(std::string_view form_name, std::string_view name, std::int32_t index) {
  std::size_t seed = std::hash<std::string_view>{}(form_name);
  seed = Mix(seed, std::hash<std::string_view>{}(name));
  return Mix(seed, std::hash<std::int32_t>{}(index));
}

}  // namespace

LayoutRegistry::LayoutRegistry(std::int32_t max_count)
    : max_count_(max_count),
      form_index_(0, FormIndexHash{&forms_}, FormIndexEqual{&forms_}),
      control_index_(0, ControlIndexHash{&controls_}, ControlIndexEqual{&controls_}) {}

std::size_t LayoutRegistry::FormIndexHash::operator()(std::int32_t position) const {
  return (*this)(FormKey{(*table)[static_cast<std::size_t>(position)].Name});
}
std::size_t LayoutRegistry::FormIndexHash::operator()(FormKey key) const {
  return std::hash<std::string_view>{}(key.name);
}
bool LayoutRegistry::FormIndexEqual::operator()(FormKey key, std::int32_t position) const {
  return (*table)[static_cast<std::size_t>(position)].Name == key.name;
}

bool LayoutRegistry::FormIndexEqual::operator()(std::int32_t a, std::int32_t b) const {
  return (*this)(FormKey{(*table)[static_cast<std::size_t>(a)].Name}, b);
}

std::size_t LayoutRegistry::ControlIndexHash::operator()(std::int32_t position) const {
  const ControlRecord& record = (*table)[static_cast<std::size_t>(position)];
  return HashControl(record.FormName, record.Name, record.Index);
}
std::size_t LayoutRegistry::ControlIndexHash::operator()(ControlKey key) const {
  return HashControl(key.form_name, key.name, key.index);
}
bool LayoutRegistry::ControlIndexEqual::operator()(ControlKey key, std::int32_t position) const {
  const ControlRecord& record = (*table)[static_cast<std::size_t>(position)];
  return record.Index == key.index && record.Name == key.name && record.FormName == key.form_name;
}

bool LayoutRegistry::ControlIndexEqual::operator()(std::int32_t a, std::int32_t b) const {
  const ControlRecord& record = (*table)[static_cast<std::size_t>(a)];
  return (*this)(ControlKey{record.FormName, record.Name, record.Index}, b);
}

host::Result<std::int32_t> LayoutRegistry::AppendFormRecord(FormRecord record) {
  if (FormCount() >= max_count_) return host::Fail(host::kOverflow);
  const auto position = FormCount();
  forms_.push_back(std::move(record));
  form_index_.insert(position);  // keeps an earlier entry of the same name
  return position;
}

host::Result<std::int32_t> LayoutRegistry::AppendControlRecord(ControlRecord record) {
  if (ControlCount() >= max_count_) return host::Fail(host::kOverflow);
  const auto position = ControlCount();
  controls_.push_back(std::move(record));
  control_index_.insert(position);
  return position;
}

std::int32_t LayoutRegistry::FindForm(std::string_view name) const {
  const auto found = form_index_.find(FormKey{name});
  return found == form_index_.end() ? -1 : *found;
}

std::int32_t LayoutRegistry::FindControl(std::string_view form_name, std::string_view name,
                                         std::int32_t index) const {
  const auto found = control_index_.find(ControlKey{form_name, name, index});
  return found == control_index_.end() ? -1 : *found;
}

host::Status LayoutRegistry::SetSavedState(std::int32_t position, std::string saved_state) {
  if (position < 0 || position >= FormCount()) return host::Fail(host::kSubscriptOutOfRange);
  forms_[static_cast<std::size_t>(position)].SavedState = std::move(saved_state);
  return {};
}

host::Result<std::int32_t> FindFormRecord(const LayoutRegistry& registry, host::Form& form) {
  auto name = form.Get("Name");
  if (!name) return std::unexpected(name.error());
  if (const std::string* text = name->AsString()) return registry.FindForm(*text);
  auto text = name->ToText();
  if (!text) return std::unexpected(text.error());
  return registry.FindForm(*text);
}

std::int32_t FindControlRecord(const LayoutRegistry& registry, host::Object& control,
                               std::string_view form_name) {
  // The name is looked at where the host put it; only a name of another type is converted.
  const auto name_value = control.Get("Name");
  std::string converted;
  std::string_view name;
  if (name_value) {
    if (const std::string* text = name_value->AsString()) {
      name = *text;
    } else if (auto as_text = name_value->ToText()) {
      converted = std::move(*as_text);
      name = converted;
    }
  }
  std::int32_t index = 0;
  if (auto value = control.Get("Index")) {
    if (auto as_long = value->ToLong()) index = *as_long;
  }
  return registry.FindControl(form_name, name, index);
}

}  // namespace morphel::engine
