#pragma once
// A control port seen by member name, for whoever speaks to a toolkit's controls as the host
// does (a form's Controls(), tests, tools). One object serves every toolkit: its members are
// the port's reads and its one write, with the host's failures; the engine's passes use the port.

#include <memory>
#include <unordered_map>
#include <vector>

#include "morphel/engine/ports.h"
#include "morphel/export.h"
#include "morphel/host/object.h"

namespace morphel::engine {

// Name, Index, Left, Top, Width, Height (a line's X1, Y1, X2, Y2 instead), Move, Visible, Tag,
// AutoSize, Parent, Font and HeadFont (Size), TabHeight, ButtonHeight, ButtonWidth, Cols and
// ColWidth(i), as far as the port has them (438 for the rest). A write the control refuses
// fails with 383 and leaves it as it was.
class MORPHEL_EXPORT PortObject final : public host::Object {
 public:
  explicit PortObject(std::shared_ptr<ControlPort> port) : port_(std::move(port)) {}

  host::Result<host::Variant> Get(std::string_view member, host::Args args = {}) override;
  host::Status Set(std::string_view member, const host::Variant& value,
                   host::Args args = {}) override;
  host::Result<host::Variant> Call(std::string_view member, host::Args args = {}) override;
  host::ObjectKind Kind() const override;
  std::string_view ClassName() const override;

  ControlPort& port() const { return *port_; }

 private:
  std::shared_ptr<ControlPort> port_;
};

// The by-name objects of a form's ports: the same object for a port while the form lists it.
class MORPHEL_EXPORT PortObjects {
 public:
  // One object per port, in the ports' order (null for a null port); objects of ports that are
  // no longer listed are let go.
  std::vector<host::ObjectPtr> Of(const std::vector<std::shared_ptr<ControlPort>>& ports);
  // The object of one port, kept with the others.
  host::ObjectPtr For(const std::shared_ptr<ControlPort>& port);

 private:
  std::unordered_map<const ControlPort*, std::shared_ptr<PortObject>> objects_;
};

}  // namespace morphel::engine
