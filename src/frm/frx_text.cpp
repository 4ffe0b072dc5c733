#include <array>

#include "frx_blocks.h"

namespace morphel::frm {

namespace {

struct Candidate {
  std::optional<std::string_view> text;  // null: the length runs past the file's end
  std::uint32_t length = 0;
  bool plausible = false;  // a text holds no NUL byte
};

Candidate Read(std::string_view frx, std::size_t offset, int width) {
  Candidate candidate;
  std::optional<std::uint32_t> length = U32At(frx, offset);
  if (width == 2) length = U16At(frx, offset);
  if (!length) return candidate;
  candidate.length = *length;
  candidate.text = BytesAt(frx, offset + static_cast<std::size_t>(width), *length);
  candidate.plausible = candidate.text && candidate.text->find('\0') == std::string_view::npos;
  return candidate;
}

}  // namespace

std::expected<std::string, FrxFault> DecodeText(std::string_view frx, std::uint32_t offset,
                                                bool dollar) {
  if (offset >= frx.size()) return std::unexpected(FrxFault::PastEnd);
  Candidate narrow = Read(frx, offset, 2);
  Candidate wide = Read(frx, offset, 4);
  // A 16-bit length read as 32 bits takes the text's first bytes into its upper half: a length
  // past 64 KiB where the 16-bit reading is a text means the narrow one.
  if (wide.plausible && wide.length > 0xFFFF && narrow.plausible) wide.plausible = false;
  const Candidate* first = dollar ? &narrow : &wide;
  const Candidate* second = dollar ? &wide : &narrow;
  const std::array<const Candidate*, 2> order{first, second};
  for (const Candidate* candidate : order) {
    if (candidate->plausible) return std::string(*candidate->text);
  }
  for (const Candidate* candidate : order) {
    if (candidate->text) return std::string(*candidate->text);
  }
  return std::unexpected(FrxFault::Short);
}

}  // namespace morphel::frm
