// A Qt form's handlers changing while its Resize is delivered: the rule every raiser keeps.
#include <gtest/gtest.h>

#include <QWidget>

#include "event_list_cases.h"
#include "morphel/qt/form.h"

namespace morphel::qt {
namespace {

using morphel::testing::EventListCase;
using morphel::testing::kEventListCases;
using morphel::testing::RunEventListCase;

TEST(FormEvents, HandlersChangedDuringAResize) {
  for (const EventListCase& c : kEventListCases) {
    SCOPED_TRACE(std::string(c.what));
    QWidget window;
    window.resize(400, 300);
    auto form = MakeForm(&window);
    window.show();
    int width = 400;
    const auto called = RunEventListCase(
        c,
        [&](std::function<void()> handler) {
          return form->Subscribe({.load = {}, .resize = std::move(handler)});
        },
        [&] { window.resize(width += 10, 300); });
    EXPECT_EQ(called.first, c.first);
    EXPECT_EQ(called.second, c.next);
  }
}

}  // namespace
}  // namespace morphel::qt
