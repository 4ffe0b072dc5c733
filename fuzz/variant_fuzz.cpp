// Numeric text in, every conversion out: none may crash, and numbers must survive a round trip
// through their plain decimal text.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "morphel/host/variant.h"

using morphel::host::Variant;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const Variant v{text};
  (void)v.ToLong();
  (void)v.ToInteger();
  (void)v.ToBool();
  (void)v.ToObject();
  if (auto s = v.ToSingle(); s && std::isfinite(*s)) {
    const auto back = Variant(morphel::host::NumberText(*s)).ToSingle();
    if (!back || *back != *s) std::abort();
  }
  if (auto d = v.ToDouble(); d && std::isfinite(*d)) {
    const auto back = Variant(morphel::host::NumberText(*d)).ToDouble();
    if (!back || *back != *d) std::abort();
    if (auto l = morphel::host::ToLong(*d); l && std::fabs(*d - *l) > 0.5) std::abort();
  }
  return 0;
}
