#pragma once
// Form files with .frx files beside them, written for the tests: every kind of data the designer
// keeps there (pictures in each format, lists, item data, long texts) and hostile ones (cut
// short, offsets past the end, sizes of 0xFFFFFFFF, counts with nothing behind them, references
// out of the folder). scripts and the fuzz seeds take them from `frx_corpus FOLDER`.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace morphel::frx_corpus {

inline void PutU16(std::string& out, std::uint32_t value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>(value >> 8 & 0xFF);
}
inline void PutU32(std::string& out, std::uint32_t value) {
  PutU16(out, value & 0xFFFF);
  PutU16(out, value >> 16);
}

// A 24-bit bitmap's header and pixels without the file header; rows bottom up, BGR.
inline std::string Dib2x2() {
  std::string dib;
  PutU32(dib, 40);
  PutU32(dib, 2);
  PutU32(dib, 2);
  PutU16(dib, 1);
  PutU16(dib, 24);
  for (int i = 0; i < 6; ++i) PutU32(dib, 0);
  // Bottom row: blue, white; top row: red, green.
  dib += std::string("\xFF\x00\x00\xFF\xFF\xFF\x00\x00", 8);
  dib += std::string("\x00\x00\xFF\x00\xFF\x00\x00\x00", 8);
  return dib;
}

// The same as a .bmp file.
inline std::string Bmp2x2() {
  const std::string dib = Dib2x2();
  std::string file = "BM";
  PutU32(file, static_cast<std::uint32_t>(14 + dib.size()));
  PutU32(file, 0);
  PutU32(file, 54);
  return file + dib;
}

// A 16 x 16 icon (or cursor, with its hot spot) of one 32-bit image: an orange square.
inline std::string Ico16(bool cursor = false) {
  std::string out;
  PutU16(out, 0);
  PutU16(out, cursor ? 2 : 1);
  PutU16(out, 1);
  const std::uint32_t image_size = 40 + 16 * 16 * 4 + 16 * 4;
  out += std::string("\x10\x10\x00\x00", 4);
  PutU16(out, cursor ? 8 : 1);   // planes, or the hot spot's x
  PutU16(out, cursor ? 8 : 32);  // bits, or the hot spot's y
  PutU32(out, image_size);
  PutU32(out, 22);
  PutU32(out, 40);
  PutU32(out, 16);
  PutU32(out, 32);  // the colour and the mask, one above the other
  PutU16(out, 1);
  PutU16(out, 32);
  for (int i = 0; i < 6; ++i) PutU32(out, 0);
  for (int i = 0; i < 16 * 16; ++i) out += std::string("\x00\x80\xFF\xFF", 4);
  out += std::string(16 * 4, '\0');
  return out;
}

// A 1 x 1 GIF whose one pixel is red.
inline std::string Gif1x1() {
  return std::string(
      "GIF89a\x01\x00\x01\x00\x80\x00\x00\xFF\x00\x00\x00\x00\x00"
      "\x21\xF9\x04\x00\x00\x00\x00\x00\x2C\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01"
      "\x00\x3B",
      43);
}

// A 4 x 4 JPEG, yellow on its left half and blue on its right, as Qt writes it at quality 50.
inline std::string Jpeg4x4() {
  static const char kBytes[] =
      "\xFF\xD8\xFF\xE0\x00\x10\x4A\x46\x49\x46\x00\x01\x01\x01\x00\x60\x00\x60\x00\x00\xFF\xDB\x00"
      "\x43"
      "\x00\x10\x0B\x0C\x0E\x0C\x0A\x10\x0E\x0D\x0E\x12\x11\x10\x13\x18\x28\x1A\x18\x16\x16\x18\x31"
      "\x23"
      "\x25\x1D\x28\x3A\x33\x3D\x3C\x39\x33\x38\x37\x40\x48\x5C\x4E\x40\x44\x57\x45\x37\x38\x50\x6D"
      "\x51"
      "\x57\x5F\x62\x67\x68\x67\x3E\x4D\x71\x79\x70\x64\x78\x5C\x65\x67\x63\xFF\xDB\x00\x43\x01\x11"
      "\x12"
      "\x12\x18\x15\x18\x2F\x1A\x1A\x2F\x63\x42\x38\x42\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63"
      "\x63"
      "\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63"
      "\x63"
      "\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\xFF\xC0\x00\x11\x08\x00\x04\x00\x04"
      "\x03"
      "\x01\x22\x00\x02\x11\x01\x03\x11\x01\xFF\xC4\x00\x1F\x00\x00\x01\x05\x01\x01\x01\x01\x01\x01"
      "\x00"
      "\x00\x00\x00\x00\x00\x00\x00\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\xFF\xC4\x00\xB5\x10"
      "\x00"
      "\x02\x01\x03\x03\x02\x04\x03\x05\x05\x04\x04\x00\x00\x01\x7D\x01\x02\x03\x00\x04\x11\x05\x12"
      "\x21"
      "\x31\x41\x06\x13\x51\x61\x07\x22\x71\x14\x32\x81\x91\xA1\x08\x23\x42\xB1\xC1\x15\x52\xD1\xF0"
      "\x24"
      "\x33\x62\x72\x82\x09\x0A\x16\x17\x18\x19\x1A\x25\x26\x27\x28\x29\x2A\x34\x35\x36\x37\x38\x39"
      "\x3A"
      "\x43\x44\x45\x46\x47\x48\x49\x4A\x53\x54\x55\x56\x57\x58\x59\x5A\x63\x64\x65\x66\x67\x68\x69"
      "\x6A"
      "\x73\x74\x75\x76\x77\x78\x79\x7A\x83\x84\x85\x86\x87\x88\x89\x8A\x92\x93\x94\x95\x96\x97\x98"
      "\x99"
      "\x9A\xA2\xA3\xA4\xA5\xA6\xA7\xA8\xA9\xAA\xB2\xB3\xB4\xB5\xB6\xB7\xB8\xB9\xBA\xC2\xC3\xC4\xC5"
      "\xC6"
      "\xC7\xC8\xC9\xCA\xD2\xD3\xD4\xD5\xD6\xD7\xD8\xD9\xDA\xE1\xE2\xE3\xE4\xE5\xE6\xE7\xE8\xE9\xEA"
      "\xF1"
      "\xF2\xF3\xF4\xF5\xF6\xF7\xF8\xF9\xFA\xFF\xC4\x00\x1F\x01\x00\x03\x01\x01\x01\x01\x01\x01\x01"
      "\x01"
      "\x01\x00\x00\x00\x00\x00\x00\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\xFF\xC4\x00\xB5\x11"
      "\x00"
      "\x02\x01\x02\x04\x04\x03\x04\x07\x05\x04\x04\x00\x01\x02\x77\x00\x01\x02\x03\x11\x04\x05\x21"
      "\x31"
      "\x06\x12\x41\x51\x07\x61\x71\x13\x22\x32\x81\x08\x14\x42\x91\xA1\xB1\xC1\x09\x23\x33\x52\xF0"
      "\x15"
      "\x62\x72\xD1\x0A\x16\x24\x34\xE1\x25\xF1\x17\x18\x19\x1A\x26\x27\x28\x29\x2A\x35\x36\x37\x38"
      "\x39"
      "\x3A\x43\x44\x45\x46\x47\x48\x49\x4A\x53\x54\x55\x56\x57\x58\x59\x5A\x63\x64\x65\x66\x67\x68"
      "\x69"
      "\x6A\x73\x74\x75\x76\x77\x78\x79\x7A\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x92\x93\x94\x95\x96"
      "\x97"
      "\x98\x99\x9A\xA2\xA3\xA4\xA5\xA6\xA7\xA8\xA9\xAA\xB2\xB3\xB4\xB5\xB6\xB7\xB8\xB9\xBA\xC2\xC3"
      "\xC4"
      "\xC5\xC6\xC7\xC8\xC9\xCA\xD2\xD3\xD4\xD5\xD6\xD7\xD8\xD9\xDA\xE2\xE3\xE4\xE5\xE6\xE7\xE8\xE9"
      "\xEA"
      "\xF2\xF3\xF4\xF5\xF6\xF7\xF8\xF9\xFA\xFF\xDA\x00\x0C\x03\x01\x00\x02\x11\x03\x11\x00\x3F\x00"
      "\xC6"
      "\xF1\x77\xFC\x8C\x97\x7F\xF0\x0F\xFD\x01\x68\xA2\x8A\xFA\xDC\xAF\xFD\xC6\x8F\xF8\x23\xF9\x23"
      "\x09"
      "\xFC\x4C\xFF\xD9";
  return std::string(kBytes, sizeof kBytes - 1);
}

// The head of a placeable metafile: enough to be known as one, never drawn.
inline std::string Wmf() {
  std::string out("\xD7\xCD\xC6\x9A", 4);
  out += std::string(18, '\0');
  out += std::string("\x01\x00\x09\x00\x00\x03", 6);
  out += std::string(12, '\0');
  return out;
}

// A .frx written block by block; each call returns the block's offset.
class FrxWriter {
 public:
  std::uint32_t Picture(std::string_view data, bool class_id = false) {
    const std::uint32_t at = Size();
    PutU32(bytes_, static_cast<std::uint32_t>((class_id ? 16 : 0) + 8 + data.size()));
    if (class_id) {
      bytes_ += std::string("\x04\x52\xE3\x0B\x91\x8F\xCE\x11\x9D\xE3\x00\xAA\x00\x4B\xB8\x51", 16);
    }
    bytes_ += std::string("lt\0\0", 4);
    PutU32(bytes_, static_cast<std::uint32_t>(data.size()));
    bytes_ += data;
    return at;
  }
  std::uint32_t List(std::initializer_list<std::string_view> items) {
    const std::uint32_t at = Size();
    PutU16(bytes_, static_cast<std::uint32_t>(items.size()));
    for (std::string_view item : items) {
      PutU16(bytes_, static_cast<std::uint32_t>(item.size()));
      bytes_ += item;
    }
    return at;
  }
  std::uint32_t ItemData(std::initializer_list<std::int32_t> values) {
    const std::uint32_t at = Size();
    PutU16(bytes_, static_cast<std::uint32_t>(values.size()));
    for (std::int32_t value : values) PutU32(bytes_, static_cast<std::uint32_t>(value));
    return at;
  }
  // A long text behind a 32-bit (`wide`) or 16-bit length.
  std::uint32_t Text(std::string_view text, bool wide) {
    const std::uint32_t at = Size();
    if (wide) {
      PutU32(bytes_, static_cast<std::uint32_t>(text.size()));
    } else {
      PutU16(bytes_, static_cast<std::uint32_t>(text.size()));
    }
    bytes_ += text;
    return at;
  }
  std::uint32_t Raw(std::string_view bytes) {
    const std::uint32_t at = Size();
    bytes_ += bytes;
    return at;
  }
  std::uint32_t Size() const { return static_cast<std::uint32_t>(bytes_.size()); }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

// "Pictures.frx":00A0, or $"Pictures.frx":00A0.
inline std::string Ref(std::string_view file, std::uint32_t offset, bool dollar = false) {
  static const char* const kHex = "0123456789ABCDEF";
  std::string text = dollar ? "$\"" : "\"";
  text += file;
  text += "\":";
  const int digits = offset > 0xFFFF ? 8 : 4;
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) text += kHex[offset >> shift & 0xF];
  return text;
}

struct FormFiles {
  std::string folder;  // "" or "sub": where it is written
  std::string name;    // the form file's name, Pictures.frm
  std::string frm;
  std::string frx_name;  // as written on disk (its letter case may differ from the reference)
  std::string frx;       // not written when frx_name is empty
};

inline std::string Line(std::string_view name, std::string_view value) {
  std::string padded(name);
  padded.resize(16, ' ');
  return "      " + padded + "=   " + std::string(value) + "\n";
}

inline std::string Control(std::string_view class_name, std::string_view name, int left, int top,
                           std::string_view properties) {
  std::string text = "   Begin " + std::string(class_name) + " " + std::string(name) + "\n";
  text += Line("Height", "900") + Line("Left", std::to_string(left));
  text += properties;
  text += Line("Top", std::to_string(top)) + Line("Width", "1200") + "   End\n";
  return text;
}

// The form with every kind of data: 12 picture references (10 shown, a metafile, an empty
// picture), 2 lists with their item data, a long caption ($, 16-bit length) and a long text
// (32-bit length), both with a byte of code page 1252.
inline FormFiles PicturesForm() {
  FrxWriter x;
  const std::string f = "Pictures.frx";
  const auto icon = x.Picture(Ico16());
  const auto back = x.Picture(Bmp2x2(), true);
  const auto box = x.Picture(Gif1x1());
  const auto stretched = x.Picture(Jpeg4x4(), true);
  const auto dib = x.Picture(Dib2x2());
  const auto metafile = x.Picture(Wmf());
  const auto empty = x.Picture({});
  const auto up = x.Picture(Bmp2x2());
  const auto down = x.Picture(Gif1x1());
  const auto check = x.Picture(Ico16());
  const auto option = x.Picture(Bmp2x2());
  const auto cursor = x.Picture(Ico16(true));
  const auto list = x.List({"Alpha", "Beta", "Gamma \xE9t\xE9"});
  const auto list_data = x.ItemData({10, -1, 70000});
  const auto combo = x.List({"One", "Two"});
  const auto combo_data = x.ItemData({1, 2});
  const auto caption = x.Text(
      "A caption too long for one line of the form file,\r\nand a second line: caf\xE9", false);
  const auto text = x.Text("First line of the text\r\nSecond line of the text", true);

  std::string frm = "VERSION 5.00\nBegin VB.Form Pictures\n";
  frm += "   Caption         =   \"Pictures\"\n";
  frm += "   ClientHeight    =   4800\n   ClientLeft      =   60\n   ClientTop       =   345\n";
  frm += "   ClientWidth     =   6600\n";
  frm += "   Icon            =   " + Ref(f, icon) + "\n";
  frm += "   Picture         =   " + Ref(f, back) + "\n";
  frm += "   ScaleHeight     =   4800\n   ScaleWidth      =   6600\n";
  frm += Control(
      "VB.PictureBox", "Picture1", 120, 1200,
      Line("Picture", Ref(f, box)) + Line("ScaleHeight", "840") + Line("ScaleWidth", "1140"));
  frm += Control("VB.Image", "Image1", 1440, 1200,
                 Line("Picture", Ref(f, stretched)) + Line("Stretch", "-1  'True"));
  frm += Control("VB.Image", "Image2", 2760, 1200, Line("Picture", Ref(f, dib)));
  frm += Control("VB.Image", "Image3", 4080, 1200, Line("Picture", Ref(f, metafile)));
  frm += Control("VB.Image", "Image4", 5400, 1200, Line("Picture", Ref(f, empty)));
  frm += Control("VB.CommandButton", "Command1", 120, 2280,
                 Line("Caption", "\"Go\"") + Line("DownPicture", Ref(f, down)) +
                     Line("Picture", Ref(f, up)) + Line("Style", "1  'Graphical"));
  frm += Control("VB.CheckBox", "Check1", 1440, 2280,
                 Line("Caption", "\"Check\"") + Line("Picture", Ref(f, check)) +
                     Line("Style", "1  'Graphical"));
  frm += Control("VB.OptionButton", "Option1", 2760, 2280,
                 Line("Caption", "\"Option\"") + Line("MouseIcon", Ref(f, cursor)) +
                     Line("MousePointer", "99  'Custom") + Line("Picture", Ref(f, option)) +
                     Line("Style", "1  'Graphical"));
  frm += Control("VB.ListBox", "List1", 4080, 2280,
                 Line("ItemData", Ref(f, list_data)) + Line("List", Ref(f, list)));
  frm += Control("VB.ComboBox", "Combo1", 5400, 2280,
                 Line("ItemData", Ref(f, combo_data)) + Line("List", Ref(f, combo)) +
                     Line("Style", "2  'Dropdown List"));
  frm += Control("VB.Label", "Label1", 120, 3360, Line("Caption", Ref(f, caption, true)));
  frm += Control("VB.TextBox", "Text1", 1440, 3360,
                 Line("MultiLine", "-1  'True") + Line("Text", Ref(f, text)));
  frm += "End\n";
  return {"", "Pictures.frm", frm, f, x.bytes()};
}

// A form of one image, one list and one caption that refer to `frx_name` at those offsets.
inline std::string ThreeRefs(std::string_view form, std::string_view frx_name,
                             std::uint32_t picture, std::uint32_t list, std::uint32_t caption) {
  std::string frm = "VERSION 5.00\nBegin VB.Form " + std::string(form) + "\n";
  frm += "   ClientHeight    =   3000\n   ClientWidth     =   4000\n";
  frm += Control("VB.Image", "Image1", 120, 120, Line("Picture", Ref(frx_name, picture)));
  frm += Control("VB.ListBox", "List1", 1440, 120, Line("List", Ref(frx_name, list)));
  frm += Control("VB.Label", "Label1", 2760, 120, Line("Caption", Ref(frx_name, caption, true)));
  frm += "End\n";
  return frm;
}

// The hostile ones: none may stop the reader; each leaves its three properties at their
// defaults, but CaseName, whose .frx differs from the reference in letter case only.
inline std::vector<FormFiles> HostileForms() {
  std::vector<FormFiles> forms;
  {  // Cut inside its first block.
    FrxWriter x;
    const auto picture = x.Picture(Bmp2x2());
    const auto list = x.List({"Alpha", "Beta"});
    const auto caption = x.Text("Long caption", false);
    forms.push_back({"", "Short.frm", ThreeRefs("Short", "Short.frx", picture, list, caption),
                     "Short.frx", x.bytes().substr(0, 30)});
  }
  forms.push_back({"", "PastEnd.frm", ThreeRefs("PastEnd", "PastEnd.frx", 0x1000, 0x10, 0xFFFF),
                   "PastEnd.frx", std::string(16, 'x')});
  {  // Every size and length 0xFFFFFFFF.
    std::string frx;
    PutU32(frx, 0xFFFFFFFF);
    frx += std::string("lt\0\0", 4);
    PutU32(frx, 0xFFFFFFFF);
    const auto list = static_cast<std::uint32_t>(frx.size());
    PutU16(frx, 2);
    PutU16(frx, 0xFFFF);
    const auto caption = static_cast<std::uint32_t>(frx.size());
    PutU32(frx, 0xFFFFFFFF);
    forms.push_back(
        {"", "Huge.frm", ThreeRefs("Huge", "Huge.frx", 0, list, caption), "Huge.frx", frx});
  }
  {  // Counts of 65535 with nothing after them; a picture whose data size exceeds its block.
    std::string frx;
    PutU16(frx, 0xFFFF);
    const auto picture = static_cast<std::uint32_t>(frx.size());
    PutU32(frx, 12);
    frx += std::string("lt\0\0", 4);
    PutU32(frx, 0xFFFFFFF0);
    PutU32(frx, 0);
    const auto data = static_cast<std::uint32_t>(frx.size());
    PutU16(frx, 0xFFFF);
    std::string frm = ThreeRefs("Count", "Count.frx", picture, 0, 0);
    frm.insert(frm.find("      List "), Line("ItemData", Ref("Count.frx", data)));
    forms.push_back({"", "Count.frm", frm, "Count.frx", frx});
  }
  {  // No signature, and a picture of a format the designer never writes.
    FrxWriter x;
    const auto garbage = x.Raw(std::string("\x10\x00\x00\x00nothing but text", 20));
    const auto png = x.Picture("\x89PNG\r\n\x1A\n");
    std::string frm = ThreeRefs("Garbage", "Garbage.frx", garbage, garbage, garbage);
    frm.insert(frm.find("   Begin VB.ListBox"),
               Control("VB.Image", "Image2", 120, 1200, Line("Picture", Ref("Garbage.frx", png))));
    forms.push_back({"", "Garbage.frm", frm, "Garbage.frx", x.bytes()});
  }
  forms.push_back({"", "Missing.frm", ThreeRefs("Missing", "Missing.frx", 0, 0, 0), "", ""});
  {
    FrxWriter x;
    const auto picture = x.Picture(Gif1x1());
    const auto list = x.List({"Found"});
    const auto caption = x.Text("Found beside it", false);
    forms.push_back({"", "CaseName.frm",
                     ThreeRefs("CaseName", "CaseName.frx", picture, list, caption), "CASENAME.FRX",
                     x.bytes()});
  }
  forms.push_back(
      {"sub", "Outside.frm", ThreeRefs("Outside", "..\\Pictures.frx", 0, 0, 0), "", ""});
  {
    std::string frm = ThreeRefs("Absolute", "C:\\Windows\\Pictures.frx", 0, 0, 0);
    const std::string drive = Ref("C:\\Windows\\Pictures.frx", 0);
    frm.replace(frm.find(drive), drive.size(), Ref("/etc/Pictures.frx", 0));
    forms.push_back({"", "Absolute.frm", frm, "", ""});
  }
  return forms;
}

// Writes Pictures.frm and the hostile forms into `folder` (Outside.frm into folder/sub), and,
// where links can be made, sub/Link.frm whose Link.frx is a link to ../Pictures.frx.
inline void WriteCorpus(const std::filesystem::path& folder) {
  const auto write = [](const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  };
  std::filesystem::create_directories(folder / "sub");
  std::vector<FormFiles> forms = HostileForms();
  forms.insert(forms.begin(), PicturesForm());
  for (const FormFiles& form : forms) {
    const std::filesystem::path dir = folder / form.folder;
    write(dir / form.name, form.frm);
    if (!form.frx_name.empty()) write(dir / form.frx_name, form.frx);
  }
  write(folder / "sub" / "Link.frm", ThreeRefs("Link", "Link.frx", 0, 0, 0));
  std::error_code ignored;
  std::filesystem::remove(folder / "sub" / "Link.frx", ignored);
  std::filesystem::create_symlink("../Pictures.frx", folder / "sub" / "Link.frx", ignored);
}

}  // namespace morphel::frx_corpus
