#pragma once
// A picture object: its Handle (the default value) is 0 for no picture.

#include <cstdint>

#include "morphel/export.h"
#include "morphel/host/object.h"

namespace morphel::sim {

class MORPHEL_EXPORT Picture final : public host::Object {
 public:
  // `handle` 0 is the empty picture; sizes in HiMetric as the host reports them.
  Picture(std::int32_t handle, float width_himetric, float height_himetric)
      : handle_(handle), width_(width_himetric), height_(height_himetric) {}

  host::Result<host::Variant> Get(std::string_view member, host::Args args = {}) override;
  host::Status Set(std::string_view member, const host::Variant& value,
                   host::Args args = {}) override;
  host::Result<host::Variant> Call(std::string_view member, host::Args args = {}) override;
  std::string_view ClassName() const override { return "Picture"; }

  std::int32_t handle() const { return handle_; }

 private:
  std::int32_t handle_;
  float width_;
  float height_;
};

}  // namespace morphel::sim
