#pragma once
// Which widgets of a form are its controls, in the host's order, and the list kept between
// passes: a pass enumerates the controls every time, and a form of thousands of widgets would
// otherwise be walked and looked up thousands of times a pass. The kept list is taken again only
// while nothing it was made from has changed: the same client, the toolkit's count of changes the
// same, every container walked listing the same widgets in the same order, and every control
// still one. One walk for every toolkit, which tells what its containers list.

#include <cstdint>
#include <memory>
#include <vector>

#include "morphel/engine/ports.h"
#include "morphel/export.h"

namespace morphel::engine {

class MORPHEL_EXPORT ControlTree {
 public:
  // A toolkit's widget (or any object its containers list), by address.
  using Widget = void*;
  using Ports = std::vector<std::shared_ptr<ControlPort>>;

  class Toolkit {
   public:
    using Widget = ControlTree::Widget;
    virtual ~Toolkit() = default;
    // How `container` lists what it holds (a number of the toolkit's own), found out once, when
    // the container is walked: the list is checked every pass, in every container.
    virtual int HowListed(Widget) { return 0; }
    // What `container` lists into `out` as `how` says, in the toolkit's order: its children, or
    // the pages it holds. True when that order is a stacking order, which raising and lowering
    // a widget change: siblings then keep the order in which the form first met them.
    virtual bool List(Widget container, int how, std::vector<Widget>& out) = 0;
    // Whether `container` lists `listed` still (what List gave before), checked for every
    // container at every pass: a toolkit may compare without making the list again.
    virtual bool StillLists(Widget container, int how, const std::vector<Widget>& listed);
    // Whether a widget a container lists is one of the form's controls.
    virtual bool IsControl(Widget widget) = 0;
    // A control's port, made on first meeting; `sequence` numbers the ports in the order they
    // were made; `holds_controls`: the form looks for controls inside it.
    struct Met {
      std::shared_ptr<ControlPort> port;
      std::uint64_t sequence = 0;
      bool holds_controls = false;
    };
    virtual Met Meet(Widget control) = 0;
    // Whether the form looks for controls inside a widget that is not one (a page its container
    // lays out itself). Never asked of a toolkit whose containers stack.
    virtual bool HoldsControls(Widget) { return false; }
    // Whether the controls of the kept list all still are (alive, none made a window since).
    virtual bool StillControls(const Ports& ports) = 0;
  };

  // The controls under `client`, each container before what it holds, from the list kept when
  // still good, else walked afresh (then `walked` is set). `changes`: the toolkit's count of the
  // changes that may make a widget a control or not without changing what lists it (a rename).
  const Ports& Of(Toolkit& toolkit, Widget client, std::uint64_t changes, bool* walked = nullptr);

 private:
  // A container walked and what it listed. Its address is good while the walk before it still
  // holds: the client comes first, and each other container is listed by an earlier one.
  struct Walked {
    Widget container;
    int how;
    std::vector<Widget> listed;
    std::vector<std::size_t> others;  // the listed widgets that are not controls
  };
  bool StillGood(Toolkit& toolkit);
  void Walk(Toolkit& toolkit, Widget container);

  Widget client_ = nullptr;
  std::uint64_t changes_ = 0;
  bool kept_ = false;
  std::vector<Walked> walked_;
  Ports list_;
};

}  // namespace morphel::engine
