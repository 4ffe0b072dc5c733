#pragma once
// What a user control gets from its container: its own extender size, its parent, the mode
// and the change notification.

#include <string>
#include <string_view>

#include "morphel/export.h"
#include "morphel/host/object.h"

namespace morphel::host {

class MORPHEL_EXPORT Site {
 public:
  virtual ~Site() = default;
  virtual Result<float> Width() = 0;  // twips
  virtual Result<float> Height() = 0;
  virtual Status SetWidth(float twips) = 0;
  virtual Status SetHeight(float twips) = 0;
  // The object the control sits on (UserControl.Parent).
  virtual Result<ObjectPtr> Parent() = 0;
  // Ambient.UserMode: False in the designer, True at run time.
  virtual Result<bool> UserMode() = 0;
  // Tells the container that a stored property changed.
  virtual void PropertyChanged(std::string_view property_name) = 0;
};

}  // namespace morphel::host
