#pragma once
// A handle on a subscription to an object's events.

#include <functional>
#include <utility>

#include "morphel/export.h"

namespace morphel::host {

// Keeps a subscription to events alive; releasing or destroying it ends it. It does not
// keep the object that raises them alive, and outliving it is safe.
class MORPHEL_EXPORT Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> release) : release_(std::move(release)) {}
  Subscription(Subscription&& other) noexcept : release_(std::exchange(other.release_, {})) {}
  Subscription& operator=(Subscription&& other) noexcept;
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Release(); }

  void Release();
  bool Active() const { return static_cast<bool>(release_); }

 private:
  std::function<void()> release_;
};

}  // namespace morphel::host
