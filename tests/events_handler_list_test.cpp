// Handlers that change while an event is delivered: the same rule for the runtime's forms, for
// the component's own events and for the list behind both.

#include <gtest/gtest.h>

#include "control_harness.h"
#include "event_list_cases.h"
#include "morphel/host/event_list.h"

namespace morphel {
namespace {

using testing::EventListCase;
using testing::kEventListCases;
using testing::RunEventListCase;

// Each raiser, set up afresh for every case; `check` runs one case on it.
void ExpectEveryCase(std::string_view raiser,
                     const std::function<void(const EventListCase&)>& check) {
  for (const EventListCase& c : kEventListCases) {
    SCOPED_TRACE(std::string(raiser) + ": " + std::string(c.what));
    check(c);
  }
}

void ExpectCalls(const EventListCase& c, const std::pair<std::string, std::string>& called) {
  EXPECT_EQ(called.first, c.first);
  EXPECT_EQ(called.second, c.next);
}

TEST(EventsHandlerList, TheListItself) {
  ExpectEveryCase("list", [](const EventListCase& c) {
    host::EventList<std::function<void()>> list;
    ExpectCalls(c,
                RunEventListCase(
                    c, [&](std::function<void()> handler) { return list.Add(std::move(handler)); },
                    [&] { list.Raise([](const auto& handler) { handler(); }); }));
  });
}

TEST(EventsHandlerList, ResizeOfARuntimeForm) {
  ExpectEveryCase("runtime form", [](const EventListCase& c) {
    sim::Runtime runtime;
    auto form = runtime.CreateForm({});
    float width = 6000;
    ExpectCalls(c, RunEventListCase(
                       c,
                       [&](std::function<void()> handler) {
                         return form->Subscribe({.load = {}, .resize = std::move(handler)});
                       },
                       [&] { ASSERT_TRUE(form->UserResize(width += 15, 4000)); }));
  });
}

// The component raises BeforeResize and ResizeComplete from its form's Resize.
struct Bound : testing::Harness {
  Bound() {
    m = Add();
    m->InitProperties();
    host::MemoryPropertyBag design;
    m->WriteProperties(design);
    m->ReadProperties(design);
    form->Show();
  }
  void Resize() { ASSERT_TRUE(form->UserResize(width += 15, 4000)); }
  std::shared_ptr<control::Morphel> m;
  float width = 6000;
};

TEST(EventsHandlerList, TheComponentsResizeComplete) {
  ExpectEveryCase("ResizeComplete", [](const EventListCase& c) {
    Bound h;
    ExpectCalls(c, RunEventListCase(
                       c,
                       [&](std::function<void()> handler) {
                         return h.m->OnResizeComplete(std::move(handler));
                       },
                       [&] { h.Resize(); }));
  });
}

TEST(EventsHandlerList, TheComponentsBeforeResize) {
  ExpectEveryCase("BeforeResize", [](const EventListCase& c) {
    Bound h;
    ExpectCalls(c, RunEventListCase(
                       c,
                       [&](std::function<void()> handler) {
                         return h.m->OnBeforeResize(
                             [handler = std::move(handler)](host::Boolean&) { handler(); });
                       },
                       [&] { h.Resize(); }));
  });
}

// Unload ends every subscription, also from inside a handler: the rest are not called.
TEST(EventsHandlerList, AFormUnloadedByAHandlerCallsNoOtherHandler) {
  sim::Runtime runtime;
  auto form = runtime.CreateForm({});
  std::string called;
  auto a = form->Subscribe({.load = {}, .resize = [&] {
                              called += 'A';
                              form->Unload();
                            }});
  auto b = form->Subscribe({.load = {}, .resize = [&] { called += 'B'; }});
  ASSERT_TRUE(form->UserResize(7000, 4000));
  EXPECT_EQ(called, "A");
  EXPECT_EQ(form->subscriber_count(), 0u);
  b.Release();  // idle: the form ended it
  EXPECT_EQ(form->subscriber_count(), 0u);
}

}  // namespace
}  // namespace morphel
