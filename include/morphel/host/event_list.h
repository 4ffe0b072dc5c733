#pragma once
// The handlers of an event, each until its subscription is released: the one list behind the
// forms' Load and Resize and the component's own events.

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "morphel/host/subscription.h"

namespace morphel::host {

// Delivery calls the handlers present when it starts, in the order they were added. A handler
// may add handlers (called from the next delivery on), release any handler (itself included: a
// released handler is not called afterwards, the others still are), raise the event again, or
// destroy the list's owner.
template <class Handler>
class EventList {
 public:
  EventList() = default;
  EventList(const EventList&) = delete;
  EventList& operator=(const EventList&) = delete;

  // Adds `handler` until the returned handle is released.
  Subscription Add(Handler handler);
  // Hands each handler to `deliver(const Handler&)`; what `deliver` throws ends the delivery.
  template <class Deliver>
  void Raise(Deliver&& deliver);
  // Releases every handler; their handles become idle.
  void Clear();
  // The handlers not released.
  std::size_t Size() const { return state_->active; }

 private:
  struct Entry {
    Handler handler;
    bool active = true;
  };
  struct State {
    std::vector<std::shared_ptr<Entry>> entries;
    std::size_t active = 0;
    int delivering = 0;     // nested deliveries under way: entries keep their places
    bool released = false;  // an entry released meanwhile waits for the end of delivery
    void Release(Entry& entry);
    void Compact();
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

template <class Handler>
void EventList<Handler>::State::Release(Entry& entry) {
  entry.active = false;
  --active;
  if (delivering > 0) {
    released = true;
  } else {
    Compact();
  }
}

template <class Handler>
void EventList<Handler>::State::Compact() {
  // Handlers are destroyed only once the list is whole again: what they hold may release more.
  std::vector<std::shared_ptr<Entry>> gone;
  std::erase_if(entries, [&gone](const std::shared_ptr<Entry>& entry) {
    if (entry->active) return false;
    gone.push_back(entry);
    return true;
  });
  released = false;
}

template <class Handler>
Subscription EventList<Handler>::Add(Handler handler) {
  auto added = std::make_shared<Entry>(Entry{std::move(handler), true});
  state_->entries.push_back(added);
  ++state_->active;
  return Subscription([state = std::weak_ptr<State>(state_), weak = std::weak_ptr<Entry>(added)] {
    const auto owner = state.lock();
    const auto entry = weak.lock();
    if (owner && entry && entry->active) owner->Release(*entry);
  });
}

template <class Handler>
template <class Deliver>
void EventList<Handler>::Raise(Deliver&& deliver) {
  // Held here: a handler may destroy the list with its owner.
  const std::shared_ptr<State> state = state_;
  struct Delivering {
    State& state;
    explicit Delivering(State& s) : state(s) { ++state.delivering; }
    ~Delivering() {
      if (--state.delivering == 0 && state.released) state.Compact();
    }
  } delivering(*state);
  // Entries added meanwhile go to the end; released ones stay in place until delivery ends.
  const std::size_t count = state->entries.size();
  for (std::size_t i = 0; i < count; ++i) {
    const std::shared_ptr<Entry> entry = state->entries[i];
    if (entry->active) deliver(std::as_const(entry->handler));
  }
}

template <class Handler>
void EventList<Handler>::Clear() {
  const std::shared_ptr<State> state = state_;
  for (const auto& entry : state->entries) entry->active = false;
  state->active = 0;
  if (state->delivering > 0) {
    state->released = true;
  } else {
    const auto gone = std::exchange(state->entries, {});
  }
}

}  // namespace morphel::host
