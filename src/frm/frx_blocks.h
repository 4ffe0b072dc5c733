#pragma once
// The blocks the designer writes into a .frx file, decoded from the bytes at an offset. Pure
// functions: nothing is read outside `frx`, and nothing is allocated for what is not there.

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include "frx_bytes.h"
#include "morphel/frm/document.h"

namespace morphel::frm {

// A picture: the block's size, an optional class id, "lt\0\0", the data's size, the data.
std::expected<Picture, FrxFault> DecodePicture(std::string_view frx, std::uint32_t offset);

// The format of an image file's bytes by their first bytes; None where no format matches.
PictureFormat PictureFormatOf(std::string_view data);

// Whether the bytes at `offset` begin like a picture block, whatever the property is called.
bool LooksLikePicture(std::string_view frx, std::uint32_t offset);

// A list's items: a 16-bit count, then each item's 16-bit length and bytes (as written, not
// converted).
std::expected<std::vector<std::string>, FrxFault> DecodeList(std::string_view frx,
                                                             std::uint32_t offset);

// A list's item data: a 16-bit count, then 32-bit values.
std::expected<std::vector<std::int32_t>, FrxFault> DecodeItemData(std::string_view frx,
                                                                  std::uint32_t offset);

// A long text's bytes behind a 16- or 32-bit length. `dollar` (written $"Form1.frx":0000)
// tries the 16-bit length first; the other width is taken where the first cannot be a text.
std::expected<std::string, FrxFault> DecodeText(std::string_view frx, std::uint32_t offset,
                                                bool dollar);

}  // namespace morphel::frm
