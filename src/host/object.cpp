/*
 * Reaches object members through pointers that may be null, answering kObjectNotSet instead of
 * making the call, and moves or releases a Subscription so that its callback runs at most once.
 */
#include "morphel/host/object.h"
#include "morphel/host/form.h"

namespace morphel::host {

Result<Variant> GetMember(const ObjectPtr& object, std::string_view member, Args args) {
  if (!object) return Fail(kObjectNotSet);
  return object->Get(member, args);
}

Status SetMember(const ObjectPtr& object, std::string_view member, const Variant& value,
                 Args args) {
  if (!object) return Fail(kObjectNotSet);
  return object->Set(member, value, args);
}

Result<Variant> CallMember(const ObjectPtr& object, std::string_view member, Args args) {
  if (!object) return Fail(kObjectNotSet);
  return object->Call(member, args);
}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
  // Moving onto itself must not release the subscription.
  if (this != &other) {
    Release();
    release_ = std::exchange(other.release_, {});
  }
  return *this;
}

void Subscription::Release() {
  // Emptied before the call, so a nested or second Release finds nothing to run.
  if (auto release = std::exchange(release_, {})) release();
}

}  // namespace morphel::host
