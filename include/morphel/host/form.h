#pragma once
// A form (or MDI form): an object that enumerates its controls and raises Load and Resize.

#include <functional>
#include <memory>
#include <vector>

#include "morphel/export.h"
#include "morphel/host/object.h"
#include "morphel/host/subscription.h"

namespace morphel::host {

// Handlers for a form's events; either may be empty.
struct FormEvents {
  std::function<void()> load;
  std::function<void()> resize;
};

class MORPHEL_EXPORT Form : public Object {
 public:
  // Every control on the form (inside containers, menu items and user controls included) in an
  // order that does not change while the form's set of controls stays the same.
  virtual std::vector<ObjectPtr> Controls() = 0;
  // The same list, which the form may share instead of copying: a form that keeps one while its
  // set of controls stays the same spares each resize pass a share taken of every control. Never
  // changed once handed out.
  virtual std::shared_ptr<const std::vector<ObjectPtr>> SharedControls() {
    return std::make_shared<const std::vector<ObjectPtr>>(Controls());
  }

  // Delivers the form's Load and Resize events to `events`, synchronously and nested, until the
  // returned handle is released.
  virtual Subscription Subscribe(FormEvents events) = 0;

  Form* AsForm() override { return this; }
};

using FormPtr = std::shared_ptr<Form>;

}  // namespace morphel::host
