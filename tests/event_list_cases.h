#pragma once
// What every raiser of events must do when its handlers change while an event is delivered: the
// cases, and a driver that runs one on any raiser (the runtime's forms, Qt's, the component).

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "morphel/host/subscription.h"

namespace morphel::testing {

// Three handlers, A, B and C, subscribed in that order; at its first call `actor` does `action`.
struct EventListCase {
  enum Action { kNothing, kRelease, kReleaseAll, kAddD, kRaiseAgain };
  std::string_view what;
  char actor;
  Action action;
  char target;  // the handler released by kRelease
  // The handlers called, in order, at the first delivery and at the next one.
  std::string_view first;
  std::string_view next;
};

inline constexpr std::array<EventListCase, 9> kEventListCases = {{
    {"nothing changes", 'A', EventListCase::kNothing, ' ', "ABC", "ABC"},
    {"a handler releases a later one", 'A', EventListCase::kRelease, 'B', "AC", "AC"},
    {"a handler releases the last one", 'B', EventListCase::kRelease, 'C', "AB", "AB"},
    {"a handler releases itself", 'B', EventListCase::kRelease, 'B', "ABC", "AC"},
    {"a handler releases an earlier one", 'B', EventListCase::kRelease, 'A', "ABC", "BC"},
    {"the last handler releases the first", 'C', EventListCase::kRelease, 'A', "ABC", "BC"},
    {"a handler releases every handler", 'B', EventListCase::kReleaseAll, ' ', "AB", ""},
    {"a handler adds one", 'A', EventListCase::kAddD, ' ', "ABC", "ABCD"},
    // The nested delivery runs to its end before the outer one goes on.
    {"a handler raises the event again", 'B', EventListCase::kRaiseAgain, ' ', "ABABCC", "ABC"},
}};

// Runs `c` on a raiser: `subscribe(handler)` returns the handle of a new handler, `raise()`
// delivers the event once. Returns the handlers called at the first and at the next delivery.
inline std::pair<std::string, std::string> RunEventListCase(
    const EventListCase& c,
    const std::function<host::Subscription(std::function<void()>)>& subscribe,
    const std::function<void()>& raise) {
  std::array<host::Subscription, 4> handles;  // A, B, C, D
  std::string called;
  bool acted = false;
  const auto act = [&] {
    switch (c.action) {
      case EventListCase::kNothing:
        break;
      case EventListCase::kRelease:
        handles[static_cast<std::size_t>(c.target - 'A')].Release();
        break;
      case EventListCase::kReleaseAll:
        for (auto& handle : handles) handle.Release();
        break;
      case EventListCase::kAddD:
        handles[3] = subscribe([&] { called += 'D'; });
        break;
      case EventListCase::kRaiseAgain:
        raise();
        break;
    }
  };
  for (char name : {'A', 'B', 'C'}) {
    handles[static_cast<std::size_t>(name - 'A')] = subscribe([&, name] {
      called += name;
      if (name == c.actor && !acted) {
        acted = true;
        act();
      }
    });
  }
  raise();
  std::string first = std::exchange(called, {});
  raise();
  return {std::move(first), std::move(called)};
}

}  // namespace morphel::testing
