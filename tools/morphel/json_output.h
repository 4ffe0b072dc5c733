#pragma once
// The layout as one JSON object: {"form": {...}, "controls": [...]}.

#include <ostream>
#include <string>

#include "layout.h"

namespace morphel::tool {

std::string LayoutJson(const FormLayout& layout);

// The same written to a stream as the layout is read.
class LayoutJsonWriter final : public LayoutSink {
 public:
  explicit LayoutJsonWriter(std::ostream& out) : out_(out) {}
  void Form(const FormLayout& form) override;
  void Control(ControlLayout&& control) override { Add(control); }
  void Add(const ControlLayout& control);
  // Closes the list of controls and the object.
  void Finish();

 private:
  std::ostream& out_;
  bool any_ = false;
};

// "code_page": 950, "code_page_reason": "font charset 136": what a file's texts were read in.
std::string CodePageJson(const frm::CodePageChoice& choice);

// A JSON string literal, quotes included; control characters escaped.
std::string JsonString(std::string_view text);

}  // namespace morphel::tool
