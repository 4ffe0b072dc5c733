/*
 * Looks a property up by name and turns it into a number, a whole number, a flag or a text; what
 * cannot be read ends in the fallback or in null, not in an error. The block and group overloads
 * share two helpers, and the whole-number and flag readers go through the block's number reader,
 * so they fall back in the same cases.
 */
#include "block_values.h"

#include <cmath>
#include <limits>

namespace morphel::qtfrm {

namespace {

double Number(const frm::Property* property, double fallback) {
  if (property == nullptr || property->value.form != frm::ValueForm::Number ||
      !std::isfinite(property->value.number)) {
    return fallback;
  }
  return property->value.number;
}

std::optional<QString> Text(const frm::Property* property) {
  if (property == nullptr) return std::nullopt;
  switch (property->value.form) {
    case frm::ValueForm::String:
      return QString::fromStdString(property->value.text);
    case frm::ValueForm::FileRef:
      return std::nullopt;
    case frm::ValueForm::Number:
    case frm::ValueForm::Word:
      return QString::fromStdString(property->value.raw);
  }
  return std::nullopt;
}

}  // namespace

double NumberOf(const frm::Block& block, std::string_view name, double fallback) {
  return Number(block.Find(name), fallback);
}

double NumberOf(const frm::PropertyGroup& group, std::string_view name, double fallback) {
  return Number(group.Find(name), fallback);
}

int IntOf(const frm::Block& block, std::string_view name, int fallback) {
  // The range is checked before the cast, which is undefined for a double outside int: 3000000000
  // gives the fallback, 2.9 gives 2.
  const double number = NumberOf(block, name, fallback);
  constexpr double kLow = std::numeric_limits<int>::min();
  constexpr double kHigh = std::numeric_limits<int>::max();
  return number >= kLow && number <= kHigh ? static_cast<int>(number) : fallback;
}

bool FlagOf(const frm::Block& block, std::string_view name, bool fallback) {
  // The fallback travels as -1 or 0, and a nonzero number of either sign reads as true.
  return NumberOf(block, name, fallback ? -1 : 0) != 0;
}

std::optional<QString> TextOf(const frm::Block& block, std::string_view name) {
  return Text(block.Find(name));
}

std::optional<QString> TextOf(const frm::PropertyGroup& group, std::string_view name) {
  return Text(group.Find(name));
}

}  // namespace morphel::qtfrm
