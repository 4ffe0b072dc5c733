#pragma once
// The host's property bag, where a component's settings are stored with its form.

#include <map>
#include <string>
#include <string_view>

#include "morphel/export.h"
#include "morphel/host/names.h"
#include "morphel/host/variant.h"

namespace morphel::host {

class MORPHEL_EXPORT PropertyBag {
 public:
  virtual ~PropertyBag() = default;
  // The stored value for `name`, or `default_value` when none is stored.
  virtual Result<Variant> ReadProperty(std::string_view name, const Variant& default_value) = 0;
  // Stores `value`; a value equal to `default_value` may be left out.
  virtual Status WriteProperty(std::string_view name, const Variant& value,
                               const Variant& default_value) = 0;
};

// A property bag in memory. Like the host's, it leaves out values equal to their default.
class MORPHEL_EXPORT MemoryPropertyBag final : public PropertyBag {
 public:
  Result<Variant> ReadProperty(std::string_view name, const Variant& default_value) override;
  Status WriteProperty(std::string_view name, const Variant& value,
                       const Variant& default_value) override;

  // Stores a value as a form file would hold it, whatever its default.
  void Put(std::string_view name, Variant value);
  const Variant* Find(std::string_view name) const;
  const std::map<std::string, Variant, std::less<>>& entries() const { return entries_; }

 private:
  std::map<std::string, Variant, std::less<>> entries_;  // keys as first written
};

}  // namespace morphel::host
