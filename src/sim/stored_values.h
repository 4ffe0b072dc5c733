#pragma once
// A control's stored members: its kind's defaults until written. A large form's controls keep
// most of them at their defaults, so each control holds only the values given it.

#include <cstdint>
#include <utility>
#include <vector>

#include "morphel/host/variant.h"

namespace morphel::sim {

class StoredValues {
 public:
  // The value in `slot`: the one written last, else `defaults[slot]`.
  const host::Variant& At(const std::vector<host::Variant>& defaults, std::uint16_t slot) const {
    for (const auto& [at, value] : written_) {
      if (at == slot) return value;
    }
    return defaults[slot];
  }
  void Set(std::uint16_t slot, host::Variant value) {
    for (auto& [at, kept] : written_) {
      if (at == slot) {
        kept = std::move(value);
        return;
      }
    }
    written_.emplace_back(slot, std::move(value));
  }

 private:
  std::vector<std::pair<std::uint16_t, host::Variant>> written_;  // a few, in the order written
};

}  // namespace morphel::sim
