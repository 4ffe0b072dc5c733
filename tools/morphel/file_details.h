#pragma once
// What only the form file knows and a picture of the form shows: tab and column captions, the
// menu bar, the pictures and list items of the .frx. Taken from the document before the form is
// built from it, so that the document need not be kept beside the runtime's form.

#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "layout.h"
#include "morphel/frm/document.h"

namespace morphel::tool {

class FileDetails {
 public:
  // Keeps only the controls that have any such detail.
  explicit FileDetails(const frm::Block& form);
  FileDetails(const FileDetails&) = delete;
  FileDetails& operator=(const FileDetails&) = delete;

  // Gives the layout's form and controls their details; the layout points at pictures and
  // lists kept here.
  void AddTo(FormLayout& layout) const;

 private:
  struct Control {
    bool menu_bar_item = false;
    std::optional<frm::Picture> picture;
    bool stretch = false;
    std::optional<std::vector<std::string>> items;
    std::string caption;                    // a menu's
    std::vector<std::string> tab_captions;  // by tab, up to the last one the file gives
    std::vector<std::string> column_captions;
    std::vector<ControlLayout::Panel> panels;
  };

  std::optional<frm::Picture> form_picture_;
  std::unordered_map<std::string, Control> controls_;  // by display name
  // Display names no block answers to: a block whose Index is not written as the number is.
  std::unordered_set<std::string> unmatched_;
};

}  // namespace morphel::tool
