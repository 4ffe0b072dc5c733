#pragma once
// Members the engine asks every control for although most controls lack them. A host that knows
// an object lacks one says so, and the engine does not ask: the answer would be an error (438)
// that the engine ignores, so leaving the question out changes nothing but the time it takes.

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace morphel::host {

enum class Probe : std::uint8_t {
  TabHeight,
  ButtonHeight,
  ButtonWidth,
  Groups,
  Columns,
  Cols,
  TitleFont,
  DayFont,
  GridFont,
  HeadFont,
};

// The member name of each probe, in the order above.
inline constexpr std::string_view kProbeNames[] = {
    "TabHeight", "ButtonHeight", "ButtonWidth", "Groups",   "Columns",
    "Cols",      "TitleFont",    "DayFont",     "GridFont", "HeadFont"};

// A set of probes, empty by default.
class ProbeSet {
 public:
  constexpr ProbeSet() = default;
  constexpr ProbeSet(std::initializer_list<Probe> probes) {
    for (const Probe p : probes) Insert(p);
  }
  constexpr void Insert(Probe probe) { bits_ |= Bit(probe); }
  constexpr bool Contains(Probe probe) const { return (bits_ & Bit(probe)) != 0; }
  constexpr bool Empty() const { return bits_ == 0; }
  friend constexpr bool operator==(ProbeSet, ProbeSet) = default;

 private:
  static constexpr std::uint16_t Bit(Probe probe) {
    return static_cast<std::uint16_t>(1u << static_cast<unsigned>(probe));
  }
  std::uint16_t bits_ = 0;
};

}  // namespace morphel::host
