/*
 * Turns the text of command-line options into range-checked numbers, or into an error message for
 * the user. Two small parsers accept a text only when the whole of it is a number; the option
 * functions add the split at the x and the limits. An absent option is not an error: it gives an
 * unset value or the reader's default, so callers test the expected first and the optional inside
 * it second.
 */
#include "option_values.h"

#include <charconv>
#include <cmath>

#include "morphel/frm/code_page_choice.h"

namespace morphel::tool {

namespace {

constexpr int kLargestSize = 1000000;
constexpr double kLargestPercent = 10000;
constexpr long long kLargestFileMegabytes = 1 << 20;  // a terabyte

// from_chars skips no spaces and takes no plus sign, and the end check refuses trailing text, so
// "", "+5", " 5" and "5px" all fail, as does a number too large for long long. "-5" passes, which
// is why callers check the lower bound themselves.
bool WholeNumber(std::string_view text, long long& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc{} && end == text.data() + text.size();
}

// from_chars also reads "inf" and "nan" as doubles; the isfinite test keeps them from reaching the
// callers' comparisons, which a NaN would slip through.
std::optional<double> Decimal(std::string_view text) {
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::expected<std::optional<PixelSize>, std::string> SizeOption(const Arguments& arguments,
                                                                std::string_view option) {
  const auto text = arguments.Value(option);
  if (!text) return std::nullopt;
  const std::string_view whole = *text;
  // The first x splits the text: "800x600" gives 800 and 600. A second one stays in the height
  // part, so "8x6x4" fails there as no whole number.
  const auto x = whole.find_first_of("xX");
  long long width = 0, height = 0;
  const std::string got = ", got '" + *text + "'";
  if (x == std::string_view::npos || !WholeNumber(whole.substr(0, x), width) ||
      !WholeNumber(whole.substr(x + 1), height)) {
    return std::unexpected("option " + std::string(option) +
                           " needs WIDTHxHEIGHT in whole numbers" + got);
  }
  if (width <= 0 || height <= 0) {
    return std::unexpected("option " + std::string(option) + " needs a width and a height above 0" +
                           got);
  }
  // Checked while the values are still long long, so that the casts to int below cannot lose
  // anything.
  if (width > kLargestSize || height > kLargestSize) {
    return std::unexpected("option " + std::string(option) + " takes at most " +
                           std::to_string(kLargestSize) + " each way" + got);
  }
  return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

std::expected<SizeRequest, std::string> ParseScale(std::string_view text, std::string_view option) {
  const auto x = text.find_first_of("xX");
  const auto width = Decimal(text.substr(0, x));
  // Without an x, substr(0, npos) above took the whole text, so "150" means 150 percent both ways,
  // while "150x80" sets each on its own.
  const auto height = x == std::string_view::npos ? width : Decimal(text.substr(x + 1));
  const std::string got = ", got '" + std::string(text) + "'";
  if (!width || !height || *width <= 0 || *height <= 0) {
    return std::unexpected("option " + std::string(option) +
                           " needs PCT or WPCTxHPCT (percent above 0)" + got);
  }
  if (*width > kLargestPercent || *height > kLargestPercent) {
    return std::unexpected("option " + std::string(option) + " takes at most 10000 percent" + got);
  }
  SizeRequest request;
  request.width_percent = width;
  request.height_percent = height;
  return request;
}

std::expected<Screens, std::string> ScreensOption(const Arguments& arguments) {
  auto screen = SizeOption(arguments, "--screen");
  if (!screen) return std::unexpected(screen.error());
  auto design_screen = SizeOption(arguments, "--design-screen");
  if (!design_screen) return std::unexpected(design_screen.error());
  return Screens{*screen, *design_screen};
}

std::expected<SizeRequest, std::string> SizeRequestOption(const Arguments& arguments) {
  if (arguments.Has("--size") && arguments.Has("--scale")) {
    return std::unexpected("give one of --size and --scale, once");
  }
  if (const auto scale = arguments.Value("--scale")) return ParseScale(*scale);
  auto size = SizeOption(arguments, "--size");
  if (!size) return std::unexpected(size.error());
  SizeRequest request;
  request.size = *size;
  return request;
}

Option MaxFileSizeOption() {
  // The limit is kept in bytes; shifting right by 20 shows it in megabytes.
  return {"--max-file-size", "MB",
          "read form files of up to MB megabytes (default: " +
              std::to_string(frm::ReadLimits{}.max_bytes >> 20) + ")"};
}

Option CodePageOption() {
  return {"--code-page", "N",
          "read every text in Windows code page N (874, 932, 936, 949, 950,\n1250 to 1258, "
          "1361, 65001) instead of the one the file points to"};
}

std::expected<frm::ReadLimits, std::string> ReadLimitsOption(const Arguments& arguments) {
  frm::ReadLimits limits;
  if (const auto text = arguments.Value("--code-page")) {
    long long code_page = 0;
    // The range test comes first so that the cast to int is made on a value that fits.
    if (!WholeNumber(*text, code_page) || code_page < 1 || code_page > 65001 ||
        !frm::IsKnownCodePage(static_cast<int>(code_page))) {
      return std::unexpected(
          "option --code-page needs a Windows code page: 874, 932, 936, 949, 950, 1250 to 1258, "
          "1361 or 65001, got '" +
          *text + "'");
    }
    limits.code_page = static_cast<int>(code_page);
  }
  const auto text = arguments.Value("--max-file-size");
  if (!text) return limits;
  long long megabytes = 0;
  if (!WholeNumber(*text, megabytes) || megabytes < 1 || megabytes > kLargestFileMegabytes) {
    return std::unexpected("option --max-file-size needs whole megabytes from 1 to " +
                           std::to_string(kLargestFileMegabytes) + ", got '" + *text + "'");
  }
  // Megabytes to bytes: 3 becomes 3145728. The largest value allowed, 1 << 20, becomes 1 << 40,
  // well inside 64 bits.
  limits.max_bytes = static_cast<std::uint64_t>(megabytes) << 20;
  return limits;
}

}  // namespace morphel::tool
