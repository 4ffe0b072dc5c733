#pragma once
// Small helpers for the adapter's tests: member access that expects success, and a form whose
// widgets are placed by hand, as a form designed for Morphel is.

#include <gtest/gtest.h>

#include <QWidget>
#include <initializer_list>
#include <memory>
#include <string>

#include "morphel/host/object.h"
#include "morphel/qt/form.h"

namespace morphel::qt::testing {

inline host::Variant Read(host::Object& object, std::string_view member, host::Args args = {}) {
  auto value = object.Get(member, args);
  EXPECT_TRUE(value.has_value()) << member << " failed with " << value.error().number;
  return value ? *value : host::Variant();
}

inline double Number(host::Object& object, std::string_view member, host::Args args = {}) {
  auto value = Read(object, member, args).ToDouble();
  EXPECT_TRUE(value.has_value()) << member;
  return value ? *value : 0.0;
}

inline std::string Text(host::Object& object, std::string_view member) {
  auto value = Read(object, member).ToText();
  return value ? *value : std::string();
}

inline host::ObjectPtr Child(host::Object& object, std::string_view member, host::Args args = {}) {
  auto value = Read(object, member, args).ToObject();
  EXPECT_TRUE(value.has_value()) << member;
  return value ? *value : nullptr;
}

// The error number of a failed read (0 when it succeeds).
inline std::int32_t ReadError(host::Object& object, std::string_view member, host::Args args = {}) {
  auto value = object.Get(member, args);
  return value ? 0 : value.error().number;
}

inline std::int32_t WriteError(host::Object& object, std::string_view member,
                               const host::Variant& value, host::Args args = {}) {
  auto status = object.Set(member, value, args);
  return status ? 0 : status.error().number;
}

// The control object of the form's widget called `name`.
inline host::ObjectPtr ControlNamed(Form& form, const char* name) {
  auto* widget = form.widget()->findChild<QWidget*>(QString::fromLatin1(name));
  EXPECT_NE(widget, nullptr) << name;
  return form.ControlFor(widget);
}

inline QRect Geometry(Form& form, const char* name) {
  return form.widget()->findChild<QWidget*>(QString::fromLatin1(name))->geometry();
}

}  // namespace morphel::qt::testing
