#pragma once
// A Visual Basic 6 form file as a plain tree: header, Object lines and the nested blocks.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "morphel/export.h"
#include "morphel/frm/code_page_choice.h"

namespace morphel::frm {

// How a property value was written.
enum class ValueForm : std::uint8_t {
  Number,   // 3195, -1, 8,25, &H8000000F&
  String,   // "Caption with ""quotes"""
  FileRef,  // "Form1.frx":0000 or $"Form1.frx":0010 (data kept beside the form)
  Word,     // anything else, kept as written
};

// The strings first and the small fields together: a file holds millions of these.
struct Value {
  std::string raw;           // the value as written, comment excluded (UTF-8)
  std::string text;          // String: the text with doubled quotes made single; FileRef: file
  std::string comment;       // the text after the apostrophe ("True", "Manual"), trimmed
  double number = 0.0;       // Number: the value (hex as the host's signed Integer or Long)
  std::uint32_t offset = 0;  // FileRef: the offset written after the colon
  ValueForm form = ValueForm::Word;
};

struct Property {
  std::string name;  // as written: Caption, Tab(0).Control(3).Enabled, Object.Width
  Value value;
  std::int64_t line = 0;
};

// The image formats the designer keeps pictures in; None is a picture property cleared in the
// designer (a block with no data).
enum class PictureFormat : std::uint8_t { None, Bitmap, Icon, Cursor, Gif, Jpeg, Metafile };

// A picture as the .frx file holds it: the bytes of a whole .bmp, .ico, .cur, .gif, .jpg, .wmf
// or .emf file.
struct Picture {
  PictureFormat format = PictureFormat::None;
  std::string bytes;
};

// One property's data read from the .frx file beside the form: a picture, or a list box's items
// and item data. Long texts are not here: they become the property's String value.
struct FileData {
  std::string property;  // as written: Picture, Icon, DownPicture, List, ItemData
  Picture picture;
  std::vector<std::string> items;       // List: UTF-8, in the file's code page
  std::vector<std::int32_t> item_data;  // ItemData
};

// The first of `properties` named `name` (compared as the host compares names), or null.
MORPHEL_EXPORT const Property* FindProperty(const std::vector<Property>& properties,
                                            std::string_view name);

// BeginProperty NAME [{GUID}] ... EndProperty.
struct MORPHEL_EXPORT PropertyGroup {
  std::string name;  // Font, ColumnHeader(1), Button1
  std::string guid;  // with its braces; empty when none was written
  std::vector<Property> properties;
  std::vector<PropertyGroup> groups;
  std::int64_t line = 0;

  // First property or group of that name (compared without regard to case), or null.
  const Property* Find(std::string_view property_name) const;
  const PropertyGroup* FindGroup(std::string_view group_name) const;
};

// Begin CLASS NAME ... End: the form and each control.
struct MORPHEL_EXPORT Block {
  std::string class_name;  // VB.Form, VB.TextBox, MSComctlLib.ListView, any project class
  std::string name;
  std::vector<Property> properties;
  std::vector<PropertyGroup> groups;
  std::vector<Block> children;  // in file order
  std::int64_t line = 0;
  int code_page = 1252;             // its texts' code page: the file's; 1252 under a symbol font
  std::vector<FileData> file_data;  // what its properties keep in the .frx, once it was read

  const Property* Find(std::string_view property_name) const;
  const PropertyGroup* FindGroup(std::string_view group_name) const;
  // The .frx data of that property (letter case ignored), or null.
  const FileData* DataOf(std::string_view property_name) const;
};

// Object = "{GUID}#2.0#0"; "MSCOMCTL.OCX" (or "*\Aproject.vbp" for a project's own control).
struct ObjectLine {
  std::string library;  // the first quoted text
  std::string file;     // the second, empty when none
  std::int64_t line = 0;
};

struct Document {
  std::string version;       // from the VERSION header: "5.00"
  CodePageChoice code_page;  // the one code page of every text in the file, and why
  std::vector<ObjectLine> objects;
  Block form;
  // What could not be read from the .frx files, one line per file ("Form1.frx: not found beside
  // the form; 2 properties keep their defaults: Image1.Picture, List1.List").
  std::vector<std::string> data_notes;
  // What the reader left out of the form file itself, with file and line ("Form1.frm:12: a NUL
  // byte was dropped").
  std::vector<std::string> read_notes;
};

}  // namespace morphel::frm
