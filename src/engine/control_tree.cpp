#include "morphel/engine/control_tree.h"

#include <algorithm>

namespace morphel::engine {

bool ControlTree::Toolkit::StillLists(Widget container, int how,
                                      const std::vector<Widget>& listed) {
  std::vector<Widget> now;
  List(container, how, now);
  return now == listed;
}

bool ControlTree::StillGood(Toolkit& toolkit) {
  for (const Walked& walked : walked_) {
    // Compared as addresses, without visiting the widgets: after a raise they lie in the
    // toolkit's order, scattered in memory. The same addresses in the same order are the same
    // widgets (one destroyed leaves its container's list); only those that were not controls
    // are looked at again.
    if (!toolkit.StillLists(walked.container, walked.how, walked.listed)) return false;
    for (const std::size_t i : walked.others) {
      if (toolkit.IsControl(walked.listed[i])) return false;
    }
  }
  return toolkit.StillControls(list_);
}

void ControlTree::Walk(Toolkit& toolkit, Widget container) {
  struct Entry {
    Widget widget;
    Toolkit::Met met;
  };
  Walked walked{container, toolkit.HowListed(container), {}, {}};
  const bool stacks = toolkit.List(container, walked.how, walked.listed);
  std::vector<Entry> entries;
  for (std::size_t i = 0; i < walked.listed.size(); ++i) {
    Widget widget = walked.listed[i];
    if (toolkit.IsControl(widget)) {
      entries.push_back({widget, toolkit.Meet(widget)});
      continue;
    }
    walked.others.push_back(i);
    if (!stacks && toolkit.HoldsControls(widget)) entries.push_back({widget, {{}, 0, true}});
  }
  walked_.push_back(std::move(walked));
  // The numbers are kept beside the ports: sorting by the ports' own would visit each control,
  // scattered in memory, many times.
  const auto by_meeting = [](const Entry& a, const Entry& b) {
    return a.met.sequence < b.met.sequence;  // unique: no tie to keep in order
  };
  if (stacks && !std::is_sorted(entries.begin(), entries.end(), by_meeting)) {
    std::sort(entries.begin(), entries.end(), by_meeting);
  }
  // A container's controls follow it, before its next sibling.
  for (Entry& entry : entries) {
    if (entry.met.port) list_.push_back(std::move(entry.met.port));
    if (entry.met.holds_controls) Walk(toolkit, entry.widget);
  }
}

const ControlTree::Ports& ControlTree::Of(Toolkit& toolkit, Widget client, std::uint64_t changes,
                                          bool* walked) {
  const bool good = kept_ && client == client_ && changes == changes_ && StillGood(toolkit);
  if (walked != nullptr) *walked = !good;
  if (good) return list_;
  const std::size_t room = list_.size();
  list_.clear();
  list_.reserve(room);
  walked_.clear();
  client_ = client;
  changes_ = changes;
  kept_ = true;
  Walk(toolkit, client);
  return list_;
}

}  // namespace morphel::engine
