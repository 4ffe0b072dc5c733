/*
 * Decodes the two counted arrays kept for a list, its texts and its 32-bit item data. Both check
 * the count against the bytes left before reserving memory, and one bad field refuses the whole
 * list, so no partial result is returned.
 */
#include "frx_blocks.h"

namespace morphel::frm {

std::expected<std::vector<std::string>, FrxFault> DecodeList(std::string_view frx,
                                                             std::uint32_t offset) {
  if (offset >= frx.size()) return std::unexpected(FrxFault::PastEnd);
  const auto count = U16At(frx, offset);
  if (!count) return std::unexpected(FrxFault::Short);
  // U16At has succeeded, so `at` is at most the file's size and the subtraction below cannot wrap.
  std::size_t at = std::size_t{offset} + 2;
  // Each item takes two bytes at least: a count the rest of the file cannot hold is refused
  // before anything is reserved for it.
  if ((frx.size() - at) / 2 < *count) return std::unexpected(FrxFault::Short);
  std::vector<std::string> items;
  items.reserve(*count);
  for (std::uint16_t i = 0; i < *count; ++i) {
    const auto length = U16At(frx, at);
    if (!length) return std::unexpected(FrxFault::Short);
    const auto item = BytesAt(frx, at + 2, *length);
    if (!item) return std::unexpected(FrxFault::Short);
    items.emplace_back(*item);
    // Items lie back to back: one of 5 bytes moves `at` by 7.
    at += 2 + std::size_t{*length};
  }
  return items;
}

std::expected<std::vector<std::int32_t>, FrxFault> DecodeItemData(std::string_view frx,
                                                                  std::uint32_t offset) {
  if (offset >= frx.size()) return std::unexpected(FrxFault::PastEnd);
  const auto count = U16At(frx, offset);
  if (!count) return std::unexpected(FrxFault::Short);
  const std::size_t at = std::size_t{offset} + 2;
  // With 11 bytes left, 11 / 4 is 2, so a count of 3 is refused. This check is what lets the loop
  // dereference U32At untested.
  if ((frx.size() - at) / 4 < *count) return std::unexpected(FrxFault::Short);
  std::vector<std::int32_t> values;
  values.reserve(*count);
  for (std::uint16_t i = 0; i < *count; ++i) {
    values.push_back(static_cast<std::int32_t>(*U32At(frx, at + 4 * std::size_t{i})));
  }
  return values;
}

}  // namespace morphel::frm
