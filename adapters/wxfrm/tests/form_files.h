#pragma once
// The form files every wxfrm test walks, and what the tests look up in a built window.

#include <wx/window.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "morphel/frm/model_builder.h"
#include "morphel/frm/reader.h"

namespace morphel::wxfrm::test_forms {

// Every example, realistic and style fixture, in name order.
inline std::vector<std::filesystem::path> Forms() {
  std::vector<std::filesystem::path> forms;
  for (const char* folder :
       {MORPHEL_EXAMPLES, MORPHEL_FIXTURES "/realistic", MORPHEL_FIXTURES "/styles"}) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (entry.path().extension() == ".frm") forms.push_back(entry.path());
    }
  }
  std::sort(forms.begin(), forms.end());
  return forms;
}

// The file's model; a file that does not read fails the test that asked for it.
inline frm::FormModel ModelOf(const std::filesystem::path& path) {
  auto document = frm::ReadDocument(path);
  if (!document) throw std::runtime_error(document.error().Message());
  auto model = frm::BuildModel(*document, path.string());
  if (!model) throw std::runtime_error(model.error().Message());
  return std::move(*model);
}

// Every window below `root` by name (an array's members share theirs).
inline std::multimap<std::string, wxWindow*> Named(wxWindow* root) {
  std::multimap<std::string, wxWindow*> named;
  std::vector<wxWindow*> todo{root};
  while (!todo.empty()) {
    wxWindow* window = todo.back();
    todo.pop_back();
    named.emplace(std::string(window->GetName().utf8_str()), window);
    for (wxWindow* child : window->GetChildren()) todo.push_back(child);
  }
  return named;
}

}  // namespace morphel::wxfrm::test_forms
