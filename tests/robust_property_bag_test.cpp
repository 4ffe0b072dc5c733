// Stored settings of any type read back by the component: NaN, infinities and numbers past
// 32 bits become Overflow (6), text that is no number Type mismatch (13), each raised to the host
// with the key in its source, and a refused read binds nothing.

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "control_harness.h"

namespace morphel {
namespace {

using host::Variant;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct Read {
  std::optional<std::int32_t> max_form_width;  // set: read; unset: refused with `error`
  bool resize_fonts = true;
  std::int32_t error = 0;
  bool bound = false;
};

Read ReadWith(std::string_view key, const Variant& value) {
  testing::Harness h;
  auto m = h.Add();
  host::MemoryPropertyBag bag;
  bag.Put(key, value);
  Read out;
  try {
    m->ReadProperties(bag);
    out.max_form_width = m->MaxFormWidth();
  } catch (const host::HostError& error) {
    out.error = error.number();
    EXPECT_EQ(error.source(), "Morphel::ReadProperties " + std::string(key));
  }
  out.resize_fonts = m->ResizeFonts();
  out.bound = control::Binding(*m).MyParent() != nullptr;
  return out;
}

TEST(RobustPropertyBag, WholeNumberKeysTakeOnlyWhatALongHolds) {
  struct Case {
    Variant value;
    std::optional<std::int32_t> read;
    std::int32_t error;
  };
  const std::vector<Case> cases = {
      {Variant(kNaN), std::nullopt, host::kOverflow},
      {Variant(static_cast<float>(kInf)), std::nullopt, host::kOverflow},
      {Variant(-kInf), std::nullopt, host::kOverflow},
      {Variant(2147483647.5), std::nullopt, host::kOverflow},  // ties to even: 2^31
      {Variant(2147483646.5), 2147483646, 0},
      {Variant(-2147483648.5), -2147483648, 0},
      {Variant(3e9f), std::nullopt, host::kOverflow},
      {Variant("1e10"), std::nullopt, host::kOverflow},
      {Variant("NaN"), std::nullopt, host::kTypeMismatch},
      {Variant("Infinity"), std::nullopt, host::kTypeMismatch},
      {Variant(host::ObjectPtr{}), std::nullopt, host::kTypeMismatch},
      {Variant(), 0, 0},
      {Variant(" &HFFFFFFFF "), -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value.ToText().value_or("(object)"));
    const Read read = ReadWith("MaxFormWidth", c.value);
    EXPECT_EQ(read.max_form_width, c.read);
    EXPECT_EQ(read.error, c.error);
    EXPECT_EQ(read.bound, c.error == 0);  // a refused read leaves the form unbound
  }
}

TEST(RobustPropertyBag, BooleanKeysTakeAnyNumberAndRefuseOtherText) {
  struct Case {
    Variant value;
    bool read;
    std::int32_t error;
  };
  const std::vector<Case> cases = {
      // Any number other than 0 is True, NaN and infinities included, as past 32 bits.
      {Variant(kNaN), true, 0},
      {Variant(-kInf), true, 0},
      {Variant(1e300), true, 0},
      {Variant(0.0), false, 0},
      {Variant(host::Boolean{5}), true, 0},
      {Variant(), false, 0},
      {Variant("false"), false, 0},
      {Variant("NaN"), true, host::kTypeMismatch},  // refused: ResizeFonts keeps its default
      {Variant(host::ObjectPtr{}), true, host::kTypeMismatch},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value.ToText().value_or("(object)"));
    const Read read = ReadWith("ResizeFonts", c.value);
    EXPECT_EQ(read.resize_fonts, c.read);
    EXPECT_EQ(read.error, c.error);
    EXPECT_EQ(read.bound, c.error == 0);
  }
}

}  // namespace
}  // namespace morphel
