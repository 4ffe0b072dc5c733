#include "morphel/host/property_bag.h"

namespace morphel::host {

namespace {
// The bag's keys are compared as the host compares names; entries keep their first spelling.
template <class Map>
auto FindKey(Map& entries, std::string_view name) {
  for (auto it = entries.begin(); it != entries.end(); ++it) {
    if (SameName(it->first, name)) return it;
  }
  return entries.end();
}
}  // namespace

Result<Variant> MemoryPropertyBag::ReadProperty(std::string_view name,
                                                const Variant& default_value) {
  auto it = FindKey(entries_, name);
  if (it == entries_.end()) return default_value;
  return it->second;
}

Status MemoryPropertyBag::WriteProperty(std::string_view name, const Variant& value,
                                        const Variant& default_value) {
  auto it = FindKey(entries_, name);
  // The host leaves a value out when it equals its default, compared as numbers where both are.
  bool equal_default = value == default_value;
  if (!equal_default && value.IsNumeric() && default_value.IsNumeric()) {
    auto a = value.ToDouble();
    auto b = default_value.ToDouble();
    equal_default = a && b && *a == *b;
  }
  if (equal_default) {
    if (it != entries_.end()) entries_.erase(it);
    return {};
  }
  if (it != entries_.end()) {
    it->second = value;
  } else {
    entries_.emplace(std::string(name), value);
  }
  return {};
}

void MemoryPropertyBag::Put(std::string_view name, Variant value) {
  auto it = FindKey(entries_, name);
  if (it != entries_.end()) {
    it->second = std::move(value);
  } else {
    entries_.emplace(std::string(name), std::move(value));
  }
}

const Variant* MemoryPropertyBag::Find(std::string_view name) const {
  auto it = FindKey(entries_, name);
  return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace morphel::host
