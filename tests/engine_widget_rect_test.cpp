// What a toolkit's control port reads of a widget's rectangle and what a plan makes of it.
#include <gtest/gtest.h>

#include <optional>

#include "morphel/engine/widget_rect.h"

namespace morphel::engine {
namespace {

// The axis is given only for a line; an empty optional in its place means a plain rectangle.
constexpr auto H = LineAxis::Horizontal;
constexpr auto V = LineAxis::Vertical;
constexpr std::int32_t kPast = 16'777'216;  // one past what a rectangle takes

// A coordinate the shape does not have gives an empty optional, which keeps it apart from a true
// position of 0.
TEST(CoordinateOf, ARectangleHasItsSidesALineItsEnds) {
  using C = Coordinate;
  struct Case {
    const char* what;
    WindowRect rect;
    std::optional<LineAxis> line;
    Coordinate coordinate;
    std::optional<int> expected;
  };
  const Case cases[] = {
      {"left", {10, 20, 100, 50}, std::nullopt, C::Left, 10},
      {"top", {10, 20, 100, 50}, std::nullopt, C::Top, 20},
      {"width", {10, 20, 100, 50}, std::nullopt, C::Width, 100},
      {"height", {10, 20, 100, 50}, std::nullopt, C::Height, 50},
      {"a rectangle has no ends", {10, 20, 100, 50}, std::nullopt, C::X1, std::nullopt},
      {"a line has no Left", {10, 20, 100, 2}, H, C::Left, std::nullopt},
      {"a line has no Height", {10, 20, 100, 2}, H, C::Height, std::nullopt},
      {"horizontal X1", {10, 20, 100, 2}, H, C::X1, 10},
      {"horizontal X2", {10, 20, 100, 2}, H, C::X2, 110},
      {"horizontal Y1 in the middle", {10, 20, 100, 3}, H, C::Y1, 21},
      {"horizontal Y2 as Y1", {10, 20, 100, 3}, H, C::Y2, 21},
      {"vertical X1 in the middle", {10, 20, 2, 100}, V, C::X1, 11},
      {"vertical Y1", {10, 20, 2, 100}, V, C::Y1, 20},
      {"vertical Y2", {10, 20, 2, 100}, V, C::Y2, 120},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CoordinateOf(c.rect, c.line, c.coordinate), c.expected) << c.what;
  }
}

// For the EndPoints route the four values are X1, Y1, X2, Y2 rather than a position and a size. An
// empty value is one the plan leaves out, and steps is how many parts a unit is divided into, so 5
// in steps of 2 means 2.5.
Plan PlanOf(Route route, std::optional<std::int32_t> left, std::optional<std::int32_t> top,
            std::optional<std::int32_t> width, std::optional<std::int32_t> height,
            std::int32_t steps = 1) {
  Plan plan;
  plan.route = route;
  plan.left = left;
  plan.top = top;
  plan.width = width;
  plan.height = height;
  plan.steps = steps;
  return plan;
}

TEST(PlannedRect, EachRouteTakesWhatTheHostsMovesAndPropertiesWouldTake) {
  const WindowRect now{10, 20, 100, 50};
  // Both lines are 2 thick, so their middle lies 1 past the edge: Y 41 for this one, X 41 for the
  // vertical one below.
  const WindowRect line{0, 40, 100, 2};
  const WindowRect column{40, 0, 2, 100};
  using R = Route;
  const auto none = std::nullopt;
  // An empty expected value means there is nothing to write, whether the plan was refused or would
  // change nothing. The fixed flag marks a widget placed by its layout; it blocks moves and
  // properties, but not the end points of a line.
  struct Case {
    const char* what;
    Plan plan;
    WindowRect now;
    std::optional<LineAxis> line;
    bool fixed;
    std::optional<WindowRect> expected;
  };
  // ThreeMoves sets position, then width, then height, and stops at the first refusal: a width of
  // -3 keeps the new position, but the height of 4 is not taken either. In steps of 2, the values
  // 5, 7, 201, 99 mean 2.5, 3.5, 100.5, 49.5, and ties to even give 2, 4, 100, 50. For a line,
  // ends 5 and 205 at Y 60 give left 5, width 200 and top 60 - 1 = 59; an end left out or out of
  // range keeps its present place.
  const Case cases[] = {
      {"three moves", PlanOf(R::ThreeMoves, 1, 2, 3, 4), now, none, false, WindowRect{1, 2, 3, 4}},
      {"a height refused keeps the width", PlanOf(R::ThreeMoves, 1, 2, 3, kPast), now, none, false,
       WindowRect{1, 2, 3, 50}},
      {"a negative width refused keeps the position", PlanOf(R::ThreeMoves, 1, 2, -3, 4), now, none,
       false, WindowRect{1, 2, 100, 50}},
      {"a position refused moves nothing", PlanOf(R::ThreeMoves, -kPast, 2, 3, 4), now, none, false,
       none},
      {"a value left out of a Move is 0", PlanOf(R::ThreeMoves, 1, none, 3, 4), now, none, false,
       WindowRect{1, 0, 3, 4}},
      {"one move all or nothing", PlanOf(R::OneMove, 1, 2, 3, kPast), now, none, false, none},
      {"one move", PlanOf(R::OneMove, 1, 2, 3, 4), now, none, false, WindowRect{1, 2, 3, 4}},
      {"a label sizing itself keeps its size", PlanOf(R::PositionMove, 1, 2, 3, 4), now, none,
       false, WindowRect{1, 2, 100, 50}},
      {"properties each on its own", PlanOf(R::Properties, kPast, 2, none, 4), now, none, false,
       WindowRect{10, 2, 100, 4}},
      {"properties left out keep theirs", PlanOf(R::Properties, none, none, none, none), now, none,
       false, none},
      {"in steps, rounded as the host rounds", PlanOf(R::ThreeMoves, 5, 7, 201, 99, 2), now, none,
       false, WindowRect{2, 4, 100, 50}},
      {"the same rectangle is no change", PlanOf(R::ThreeMoves, 10, 20, 100, 50), now, none, false,
       none},
      {"a widget its layout places", PlanOf(R::ThreeMoves, 1, 2, 3, 4), now, none, true, none},
      {"properties of a widget its layout places", PlanOf(R::Properties, 1, 2, 3, 4), now, none,
       true, none},
      {"a rectangle has no end points", PlanOf(R::EndPoints, 1, 2, 3, 4), now, none, false, none},
      {"a line is not moved", PlanOf(R::ThreeMoves, 1, 2, 3, 4), line, H, false, none},
      {"a horizontal line's ends", PlanOf(R::EndPoints, 5, 60, 205, 60), line, H, false,
       WindowRect{5, 59, 200, 2}},
      {"a horizontal line's far end alone", PlanOf(R::EndPoints, none, none, 150, none), line, H,
       false, WindowRect{0, 40, 150, 2}},
      {"a line its layout would place still takes its ends",
       PlanOf(R::EndPoints, 5, none, 205, none), line, H, true, WindowRect{5, 40, 200, 2}},
      {"a vertical line's X moves it whole", PlanOf(R::EndPoints, 80, none, none, none), column, V,
       false, WindowRect{79, 0, 2, 100}},
      {"a vertical line's ends", PlanOf(R::EndPoints, none, 10, none, 30), column, V, false,
       WindowRect{40, 10, 2, 20}},
      {"an end past the range is left", PlanOf(R::EndPoints, kPast, none, 50, none), line, H, false,
       WindowRect{0, 40, 50, 2}},
  };
  for (const Case& c : cases) {
    const auto got = PlannedRect(c.plan, c.now, c.line, c.fixed);
    // On failure the rectangle is spelled out as left,top widthxheight, such as 2,4 100x50, or as
    // "nothing" when there is no change to make.
    EXPECT_EQ(got, c.expected) << c.what << ": "
                               << (got ? std::to_string(got->left) + "," +
                                             std::to_string(got->top) + " " +
                                             std::to_string(got->width) + "x" +
                                             std::to_string(got->height)
                                       : std::string("nothing"));
  }
}

}  // namespace
}  // namespace morphel::engine
