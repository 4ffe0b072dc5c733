#pragma once
// The site a toolkit gives the component it attaches to a window: the component has no widget
// of its own, so its extender keeps the square here, and its parent is the window's form.

#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "morphel/control/binding.h"
#include "morphel/host/errors.h"
#include "morphel/host/object.h"
#include "morphel/host/site.h"

namespace morphel::control {

class WindowSite final : public host::Site {
 public:
  explicit WindowSite(std::weak_ptr<host::Object> form) : form_(std::move(form)) {}
  host::Result<float> Width() override { return width_; }
  host::Result<float> Height() override { return height_; }
  host::Status SetWidth(float twips) override {
    width_ = twips;
    return {};
  }
  host::Status SetHeight(float twips) override {
    height_ = twips;
    return {};
  }
  // Fails with 91 once the window's form is gone.
  host::Result<host::ObjectPtr> Parent() override {
    auto form = form_.lock();
    if (!form) return host::Fail(host::kObjectNotSet);
    return form;
  }
  host::Result<bool> UserMode() override { return true; }
  void PropertyChanged(std::string_view name) override {
    if (on_change_) on_change_(name);
  }
  // Called with the name of each stored property the component changes (a size limit ...).
  void OnPropertyChanged(std::function<void(std::string_view)> handler) {
    on_change_ = std::move(handler);
  }

 private:
  std::weak_ptr<host::Object> form_;
  std::function<void(std::string_view)> on_change_;
  float width_ = kSquareTwips;
  float height_ = kSquareTwips;
};

}  // namespace morphel::control
