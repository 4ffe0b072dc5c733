#pragma once
// A host object reached late-bound: members read, written and called by name.

#include <memory>
#include <span>
#include <string_view>

#include "morphel/export.h"
#include "morphel/host/result.h"
#include "morphel/host/variant.h"

namespace morphel::host {

using Args = std::span<const Variant>;

// What the host's TypeOf tests can tell apart.
enum class ObjectKind { Other, Form, MDIForm, Line, Label };

class Form;

class MORPHEL_EXPORT Object : public std::enable_shared_from_this<Object> {
 public:
  virtual ~Object() = default;

  // Property read, with index arguments where the member takes them (ColWidth(i)).
  // A missing member fails with 438.
  virtual Result<Variant> Get(std::string_view member, Args args = {}) = 0;
  // Property write; arguments as for Get.
  virtual Status Set(std::string_view member, const Variant& value, Args args = {}) = 0;
  // Method call (Move, PaintPicture, Item ...).
  virtual Result<Variant> Call(std::string_view member, Args args = {}) = 0;

  // The host's type tests.
  virtual ObjectKind Kind() const { return ObjectKind::Other; }
  bool IsForm() const { return Kind() == ObjectKind::Form; }
  bool IsMDIForm() const { return Kind() == ObjectKind::MDIForm; }
  bool IsLine() const { return Kind() == ObjectKind::Line; }
  bool IsLabel() const { return Kind() == ObjectKind::Label; }

  // The form interface of a Form or MDIForm; null for every other object.
  virtual Form* AsForm() { return nullptr; }

  // The class name the host reports (TypeName), used in error sources.
  virtual std::string_view ClassName() const = 0;
};

// Member access by name through a pointer that may be null (error 91 when it is).
MORPHEL_EXPORT Result<Variant> GetMember(const ObjectPtr& object, std::string_view member,
                                         Args args = {});
MORPHEL_EXPORT Status SetMember(const ObjectPtr& object, std::string_view member,
                                const Variant& value, Args args = {});
MORPHEL_EXPORT Result<Variant> CallMember(const ObjectPtr& object, std::string_view member,
                                          Args args = {});

}  // namespace morphel::host
