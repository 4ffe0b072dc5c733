#pragma once
// Little-endian fields of a .frx file, read only where they lie wholly inside the bytes.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace morphel::frm {

// Why a block of the .frx could not be decoded.
enum class FrxFault : std::uint8_t {
  PastEnd,    // the offset is at or past the end of the file
  Short,      // the block (or a field of it) runs past the end of the file
  Malformed,  // the bytes are no block the designer writes for that property
};

inline std::optional<std::uint16_t> U16At(std::string_view bytes, std::size_t at) {
  if (at > bytes.size() || bytes.size() - at < 2) return std::nullopt;
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                    static_cast<unsigned char>(bytes[at + 1]) << 8);
}

inline std::optional<std::uint32_t> U32At(std::string_view bytes, std::size_t at) {
  if (at > bytes.size() || bytes.size() - at < 4) return std::nullopt;
  std::uint32_t value = 0;
  for (std::size_t i = 4; i-- > 0;) {
    value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  }
  return value;
}

// The `length` bytes at `at`, or null where they do not all lie inside `bytes`.
inline std::optional<std::string_view> BytesAt(std::string_view bytes, std::size_t at,
                                               std::uint64_t length) {
  if (at > bytes.size() || bytes.size() - at < length) return std::nullopt;
  return bytes.substr(at, static_cast<std::size_t>(length));
}

}  // namespace morphel::frm
