/*
 * Pairs the controls of two layouts by index and tests each pair for size, place and font.
 * Container areas are worked out for both layouts beforehand, since the place test needs a
 * control's box and its container's box at both sizes. A test that fails at the scaled size is
 * reported only when the design size did not fail it too.
 */
#include "check_findings.h"

#include <algorithm>
#include <map>

#include "morphel/host/names.h"
#include "morphel/host/variant.h"

namespace morphel::tool {

namespace {

// A pixel: what rounding to the screen may move a control by.
constexpr double kTolerance = 15;

struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;
};

bool IsLine(const ControlLayout& c) {
  return host::SameName(c.kind, "VB.Line");
}

// Where the control is, in twips from the form's inner corner.
Box BoxOf(const ControlLayout& c) {
  // A line may run in either direction, so its ends are sorted: from (300, 200) to (100, 50) gives
  // left 100, top 50, right 300, bottom 200.
  if (IsLine(c)) {
    return {std::min(c.abs_x1, c.abs_x2), std::min(c.abs_y1, c.abs_y2),
            std::max(c.abs_x1, c.abs_x2), std::max(c.abs_y1, c.abs_y2)};
  }
  return {c.abs_left, c.abs_top, c.abs_left + c.abs_width, c.abs_top + c.abs_height};
}

bool Inside(const Box& inner, const Box& outer) {
  return inner.left >= outer.left - kTolerance && inner.top >= outer.top - kTolerance &&
         inner.right <= outer.right + kTolerance && inner.bottom <= outer.bottom + kTolerance;
}

// Each control's container's area: the form's inner area or the container control's box.
std::vector<std::optional<Box>> ContainerBoxes(const FormLayout& layout) {
  // Filled during the walk, so a container is found only if it comes before its children;
  // otherwise their entry stays empty and they skip the outside test.
  std::map<std::string, Box> boxes;
  std::vector<std::optional<Box>> out;
  const Box form{0, 0, layout.inner_width_twips, layout.inner_height_twips};
  for (const ControlLayout& c : layout.controls) {
    std::optional<Box> container;
    if (c.container && *c.container == layout.name) {
      container = form;
    } else if (c.container) {
      if (auto it = boxes.find(*c.container); it != boxes.end()) container = it->second;
    }
    out.push_back(container);
    boxes.emplace(DisplayName(c), BoxOf(c));
  }
  return out;
}

bool ZeroSize(const ControlLayout& c) {
  return !IsLine(c) && ((c.width && c.width->value <= 0) || (c.height && c.height->value <= 0));
}

bool SmallFont(const ControlLayout& c) {
  return c.font_size && c.font_size->value > 0 && c.font_size->value < kSmallestFont;
}

}  // namespace

Findings FindingsAt(const FormLayout& design, const FormLayout& scaled) {
  Findings findings;
  if (design.controls.size() != scaled.controls.size()) return findings;
  const auto design_containers = ContainerBoxes(design);
  const auto scaled_containers = ContainerBoxes(scaled);
  for (std::size_t i = 0; i < scaled.controls.size(); ++i) {
    const ControlLayout& before = design.controls[i];
    const ControlLayout& after = scaled.controls[i];
    if (!ShownAtRunTime(after)) continue;
    const std::string name = DisplayName(after);
    if (ZeroSize(after) && !ZeroSize(before)) findings.zero_size.push_back(name);
    // An unknown design container does not hold the finding back; a known one must have held the
    // control within the tolerance.
    if (scaled_containers[i] && !Inside(BoxOf(after), *scaled_containers[i]) &&
        (!design_containers[i] || Inside(BoxOf(before), *design_containers[i]))) {
      findings.outside.push_back(name + " in " + after.container.value_or(scaled.name));
    }
    if (SmallFont(after) && !SmallFont(before)) {
      findings.small_fonts.push_back(name + " " + NumberText(*after.font_size));
    }
  }
  return findings;
}

}  // namespace morphel::tool
