#pragma once
// The values the tool's options take: sizes as WIDTHxHEIGHT, percentages and the reader's
// limits, read from the arguments of any command that offers them.

#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "command.h"
#include "morphel/frm/reader.h"

namespace morphel::tool {

struct PixelSize {
  int width = 0;
  int height = 0;
};

// A requested size: an outer size in twips, or percentages of the design inner size.
struct SizeRequest {
  std::optional<PixelSize> size;  // twips
  std::optional<double> width_percent, height_percent;
  bool empty() const { return !size && !width_percent; }
};

// The option's WIDTHxHEIGHT, both whole numbers from 1 to 1000000; unset when it is absent.
std::expected<std::optional<PixelSize>, std::string> SizeOption(const Arguments& arguments,
                                                                std::string_view option);

// PCT or WPCTxHPCT, percent above 0 and at most 10000; the message names `option`.
std::expected<SizeRequest, std::string> ParseScale(std::string_view text,
                                                   std::string_view option = "--scale");

// --screen and --design-screen, in pixels; each unset when absent.
struct Screens {
  std::optional<PixelSize> screen, design_screen;
};
std::expected<Screens, std::string> ScreensOption(const Arguments& arguments);

// --size WxH or --scale PCT[xPCT], at most one of them.
std::expected<SizeRequest, std::string> SizeRequestOption(const Arguments& arguments);

// --max-file-size MB, for every command that reads form files: how large a file may be.
Option MaxFileSizeOption();
// --code-page N, for every command that reads form files: the code page of every text.
Option CodePageOption();
// The reader's limits with --max-file-size's, whole megabytes above 0, and --code-page's; the
// defaults when absent.
std::expected<frm::ReadLimits, std::string> ReadLimitsOption(const Arguments& arguments);

}  // namespace morphel::tool
