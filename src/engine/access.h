#pragma once
// Short reads of host members as the engine's steps use them: each yields the value or the
// host's failure, never throws.

#include <cstdint>
#include <string>
#include <string_view>

#include "morphel/host/object.h"
#include "morphel/host/step.h"

namespace morphel::engine {

inline host::Result<double> GetNumber(host::Object& object, std::string_view member,
                                      host::Args args = {}) {
  return host::Then(object.Get(member, args), [](const host::Variant& v) { return v.ToDouble(); });
}

inline host::Result<std::int32_t> GetLong(host::Object& object, std::string_view member,
                                          host::Args args = {}) {
  return host::Then(object.Get(member, args), [](const host::Variant& v) { return v.ToLong(); });
}

// A value read as text: text as the host holds it (moved out, not copied), any other type
// converted.
host::Result<std::string> TextOf(host::Result<host::Variant> value);

inline host::Result<bool> GetBool(host::Object& object, std::string_view member) {
  return host::Then(object.Get(member), [](const host::Variant& v) { return v.ToBool(); });
}

// An object reference that is Nothing fails as the host fails it (91).
inline host::Result<host::ObjectPtr> NonNull(host::Result<host::ObjectPtr> object) {
  if (object && !*object) return host::Fail(host::kObjectNotSet);
  return object;
}

inline host::Result<host::ObjectPtr> GetObject(host::Object& object, std::string_view member) {
  auto value = object.Get(member);
  if (!value) return std::unexpected(value.error());
  return NonNull(value->ToObject());
}

// Member `index` of a collection object, counted from 0.
inline host::Result<host::ObjectPtr> GetItem(host::Object& collection, std::int32_t index) {
  const host::Variant args[] = {host::Variant(index)};
  auto value = collection.Call("Item", args);
  if (!value) return std::unexpected(value.error());
  return NonNull(value->ToObject());
}

// The Count of the collection held in `member`.
inline host::Result<std::int32_t> GetCount(host::Object& object, std::string_view member) {
  auto collection = GetObject(object, member);
  if (!collection) return std::unexpected(collection.error());
  return GetLong(**collection, "Count");
}

// The Size of the font object held in `member`.
inline host::Result<double> GetFontSize(host::Object& object, std::string_view member) {
  auto font = GetObject(object, member);
  if (!font) return std::unexpected(font.error());
  return GetNumber(**font, "Size");
}

inline host::Status SetFontSize(host::Object& object, std::string_view member, double size) {
  auto font = GetObject(object, member);
  if (!font) return std::unexpected(font.error());
  return (*font)->Set("Size", host::Variant(size));
}

}  // namespace morphel::engine
