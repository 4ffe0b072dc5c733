#pragma once
// A form file resolved for builders: the form's window and scale, its controls in file order,
// and the stored properties of its Morphel component. A plain value, free of any host.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "morphel/export.h"
#include "morphel/frm/control_model.h"
#include "morphel/frm/document.h"
#include "morphel/frm/font_model.h"
#include "morphel/host/property_bag.h"

namespace morphel::frm {

struct MORPHEL_EXPORT FormModel {
  std::string name = "Form1";
  std::string class_name = "VB.Form";  // with its library: VB.Form or VB.MDIForm
  bool mdi = false;
  int border_style = 2;       // 0 none, 1 fixed single, 2 sizable, 3 fixed dialog, 4/5 tools
  int window_state = 0;       // a host::WindowState (window_states.h), as the file has it
  int start_up_position = 3;  // 0 manual, 1 owner, 2 screen, 3 the system's default
  std::optional<std::string> caption;  // unset: the name
  std::string tag;
  FontModel font;
  bool control_box = true;
  bool auto_redraw = false;
  bool has_picture = false;
  // Inner size in twips: ClientWidth, ClientHeight, or the maximized size it was laid out in.
  float inner_width = 4680;
  float inner_height = 3195;
  float left = 0;  // twips, ClientLeft and ClientTop as written
  float top = 0;
  // The frame of the machine that saved the file, where the file tells it; unset: unknown.
  std::optional<float> frame_left, frame_top;
  int scale_mode = 1;  // 0 user, 1 twips, 2 points, 3 pixels ...
  float scale_width = 0, scale_height = 0, scale_left = 0, scale_top = 0;  // a user scale
  // Twips per pixel of the machine that saved the file: the unit of a pixel-mode form.
  float twips_per_pixel = 15.0f;
  std::int64_t line = 0;
  CodePageChoice code_page;          // the one code page the file's texts were read in, and why
  std::vector<Property> properties;  // the form's own, as written
  std::vector<PropertyGroup> groups;
  std::vector<FileData> file_data;     // what its properties keep in the .frx, once it was read
  std::vector<ControlModel> controls;  // in file order, depth first
  // The first MorphelCtl.Morphel control and its stored properties (numbers as Long or
  // Double, strings as String, words as written); unset: the file has none.
  std::optional<std::size_t> component;
  std::optional<host::MemoryPropertyBag> component_properties;

  const Property* Find(std::string_view property_name) const;
  const PropertyGroup* FindGroup(std::string_view group_name) const;
};

}  // namespace morphel::frm
