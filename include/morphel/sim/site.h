#pragma once
// The site of the component's user control: its extender size, parent form, mode and change
// notification.

#include <memory>

#include "morphel/export.h"
#include "morphel/host/site.h"

namespace morphel::sim {

class Control;
struct RuntimeCore;

class MORPHEL_EXPORT Site final : public host::Site {
 public:
  Site(std::weak_ptr<Control> control, std::shared_ptr<RuntimeCore> core);

  host::Result<float> Width() override;  // twips, from the extender
  host::Result<float> Height() override;
  host::Status SetWidth(float twips) override;
  host::Status SetHeight(float twips) override;
  host::Result<host::ObjectPtr> Parent() override;
  host::Result<bool> UserMode() override;
  // Recorded in the journal.
  void PropertyChanged(std::string_view property_name) override;

 private:
  std::weak_ptr<Control> control_;
  std::shared_ptr<RuntimeCore> core_;
};

}  // namespace morphel::sim
