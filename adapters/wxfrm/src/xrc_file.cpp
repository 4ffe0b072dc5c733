#include "morphel/wxfrm/xrc_file.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <set>
#include <string_view>

#include "layout.h"
#include "morphel/frm/designer_looks.h"
#include "morphel/frm/file_data.h"

namespace morphel::wxfrm {

namespace {

// Text as XML character data; characters XML 1.0 cannot hold at all become U+FFFD.
std::string Escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') {
          out += "\xEF\xBF\xBD";
        } else {
          out += c;
        }
    }
  }
  return out;
}

// Text inside an XML comment, which may hold neither "--" nor end in "-" (a file name given by
// the caller can), nor what character data cannot.
std::string CommentText(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '-' && !out.empty() && out.back() == '-') out += ' ';
    if (static_cast<unsigned char>(c) < 0x20 && c != '\t') {
      out += "\xEF\xBF\xBD";
    } else {
      out += c;
    }
  }
  if (!out.empty() && out.back() == '-') out += ' ';
  return out;
}

// XRC reads "_" as a mnemonic and "&" as an entity: the designer's "&x" is written "_x", its
// "&&" a plain "&", and a lone "_" doubled.
std::string Label(std::string_view caption) {
  std::string out;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    const char c = caption[i];
    if (c == '&' && i + 1 < caption.size() && caption[i + 1] == '&') {
      out += '&';
      ++i;
    } else if (c == '&') {
      out += '_';
    } else if (c == '_') {
      out += "__";
    } else {
      out += c;
    }
  }
  return Escaped(out);
}

// wx's names of the system colours, in Windows' numbering.
constexpr std::array<const char*, frm::kSystemColors> kSystemColours = {
    "SCROLLBAR",    "BACKGROUND",     "ACTIVECAPTION", "INACTIVECAPTION", "MENU",
    "WINDOW",       "WINDOWFRAME",    "MENUTEXT",      "WINDOWTEXT",      "CAPTIONTEXT",
    "ACTIVEBORDER", "INACTIVEBORDER", "APPWORKSPACE",  "HIGHLIGHT",       "HIGHLIGHTTEXT",
    "BTNFACE",      "BTNSHADOW",      "GRAYTEXT",      "BTNTEXT",         "INACTIVECAPTIONTEXT",
    "BTNHIGHLIGHT", "3DDKSHADOW",     "3DLIGHT",       "INFOTEXT",        "INFOBK",
};

// "#RRGGBB", or a system colour by wx's name; empty for a value that is neither.
std::string ColourText(const std::vector<frm::Property>& properties, std::string_view name) {
  const frm::Property* property = frm::FindProperty(properties, name);
  if (property == nullptr || property->value.form != frm::ValueForm::Number) return {};
  const auto color = frm::DesignerColorOf(property->value.number);
  if (!color) return {};
  if (color->system) {
    return std::string("wxSYS_COLOUR_") + kSystemColours[static_cast<std::size_t>(*color->system)];
  }
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", color->red, color->green, color->blue);
  return text;
}

// The designer's family first where it is installed, then its stand-ins: wx takes the first
// face it has.
std::string FaceList(std::string_view name) {
  std::string faces(name);
  const frm::DesignerFamily* family = frm::FindDesignerFamily(name);
  const std::vector<std::string_view> stand_ins =
      family != nullptr ? frm::SplitNames(family->stand_ins)
                        : std::vector<std::string_view>{frm::kUnknownStandIn};
  for (const std::string_view face : stand_ins) {
    if (face != name) faces += "," + std::string(face);
  }
  return faces;
}

std::string Points(float size) {
  const double points = size > 0 ? std::clamp(static_cast<double>(size), 1.0, 500.0) : 8.25;
  char text[32];
  std::snprintf(text, sizeof text, "%g", points);
  return text;
}

// The style bits XRC names for a control's Alignment, as the window builder gives them.
std::string AlignmentStyle(WindowClass cls, const std::vector<frm::Property>& properties) {
  const int alignment = IntOf(properties, "Alignment");
  switch (cls) {
    case WindowClass::Text:
      return alignment == 1 ? "wxTE_RIGHT" : alignment == 2 ? "wxTE_CENTRE" : "";
    case WindowClass::Label:
      return alignment == 1 ? "wxALIGN_RIGHT" : alignment == 2 ? "wxALIGN_CENTRE_HORIZONTAL" : "";
    case WindowClass::Check:
      return alignment == 1 ? "wxALIGN_RIGHT" : "";
    default:
      return "";
  }
}

const char* ExtensionOf(frm::PictureFormat format) {
  switch (format) {
    case frm::PictureFormat::Bitmap:
      return ".bmp";
    case frm::PictureFormat::Icon:
      return ".ico";
    case frm::PictureFormat::Cursor:
      return ".cur";
    case frm::PictureFormat::Gif:
      return ".gif";
    case frm::PictureFormat::Jpeg:
      return ".jpg";
    case frm::PictureFormat::None:
    case frm::PictureFormat::Metafile:
      return nullptr;
  }
  return nullptr;
}

// The pictures written beside the XRC file, each under a name of its own.
class PictureFiles {
 public:
  PictureFiles(std::string_view prefix, std::vector<XrcPicture>* out)
      : prefix_(prefix), out_(out) {}

  // The file name of the picture `property` of `file_data`; empty when pictures are not written
  // or there is none wx can read.
  std::string Add(const std::vector<frm::FileData>& file_data, std::string_view property,
                  std::string_view owner, std::string_view suffix, bool background = false) {
    if (out_ == nullptr) return {};
    const frm::Picture* picture = frm::PictureIn(file_data, property);
    if (picture == nullptr || picture->bytes.empty()) return {};
    const char* extension = ExtensionOf(picture->format);
    if (extension == nullptr) return {};
    // A name from the form file is a file name here: nothing but letters, digits and _.
    std::string stem = std::string(owner) + std::string(suffix);
    for (char& c : stem) {
      const bool plain =
          (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
      if (!plain) c = '_';
    }
    std::string name = prefix_ + stem + extension;
    // The numbers a name took before are taken still: a control array of 20,000 pictures is not
    // numbered from 2 again for each.
    int& next = next_number_[host::AsciiLower(name)];
    for (int n = std::max(next, 2); taken_.contains(host::AsciiLower(name)); ++n) {
      name = prefix_ + stem + "_" + std::to_string(n) + extension;
      next = n + 1;
    }
    taken_.insert(host::AsciiLower(name));
    out_->push_back({name, picture->bytes, background ? std::string(owner) : std::string()});
    return name;
  }

 private:
  std::string prefix_;
  std::vector<XrcPicture>* out_;
  std::set<std::string> taken_;
  std::map<std::string, int> next_number_;  // by the name before its number
};

// Whether wx builds the objects inside an XRC object of the class. It builds none inside a
// button, a text box or a list: what the file puts in one follows it on its container, where the
// file puts it, as in the windows wx builds from the file.
bool HoldsChildren(WindowClass cls) {
  return cls == WindowClass::Panel || cls == WindowClass::StaticBox ||
         cls == WindowClass::Notebook || cls == WindowClass::Placeholder;
}

class Writer {
 public:
  Writer(const frm::FormModel& model, const Layout& layout, PictureFiles& pictures)
      : model_(model), layout_(layout), pictures_(pictures), children_(layout.items.size() + 1) {
    // Each container's items listed once, so that a form of 100,000 controls is not searched
    // once per control.
    for (std::size_t j = 0; j < layout.items.size(); ++j) {
      const std::optional<std::size_t> parent = layout.items[j].parent;
      children_[parent ? *parent + 1 : 0].push_back(j);
    }
  }

  // The font and colours of the form or a control.
  void Looks(const frm::FontModel& font, const std::vector<frm::Property>& properties,
             const std::string& pad) {
    out += pad + "<font>\n";
    out += pad + "  <size>" + Points(font.size) + "</size>\n";
    out += pad + "  <face>" + Escaped(FaceList(font.name)) + "</face>\n";
    if (font.bold) out += pad + "  <weight>bold</weight>\n";
    if (font.italic) out += pad + "  <style>italic</style>\n";
    if (font.underline) out += pad + "  <underlined>1</underlined>\n";
    if (font.strikethrough) out += pad + "  <strikethrough>1</strikethrough>\n";
    out += pad + "</font>\n";
    if (const std::string fore = ColourText(properties, "ForeColor"); !fore.empty()) {
      out += pad + "<fg>" + fore + "</fg>\n";
    }
    if (const std::string back = ColourText(properties, "BackColor"); !back.empty()) {
      out += pad + "<bg>" + back + "</bg>\n";
    }
  }

  // Item `i`, `dx` and `dy` pixels further than its rectangle says.
  void Object(std::size_t i, int depth, int dx = 0, int dy = 0) {
    const Item& item = layout_.items[i];
    const std::string pad(static_cast<std::size_t>(depth) * 2, ' ');
    out += pad + "<object class=\"" + XrcClassOf(item.cls) + "\" name=\"" + Escaped(item.name) +
           "\">\n";
    const auto prop = [&](std::string_view tag, const std::string& value) {
      out += pad + "  <" + std::string(tag) + ">" + value + "</" + std::string(tag) + ">\n";
    };
    prop("pos", std::to_string(item.rect.x + dx) + "," + std::to_string(item.rect.y + dy));
    prop("size", std::to_string(item.rect.width) + "," + std::to_string(item.rect.height));
    const frm::ControlModel& control = model_.controls[item.control];
    Looks(control.font, control.properties, pad + "  ");
    std::string style = AlignmentStyle(item.cls, control.properties);
    const auto add_style = [&style](std::string_view bit) {
      style += (style.empty() ? "" : "|") + std::string(bit);
    };
    switch (item.cls) {
      case WindowClass::Button:
        prop("label", Label(item.label));
        if (IntOf(control.properties, "Style") == 1) {
          // The others only with a picture: wx shows them in its place.
          if (!Picture(control, "Picture", "", "bitmap", pad)) break;
          Picture(control, "DownPicture", "_down", "pressed", pad);
          Picture(control, "DisabledPicture", "_disabled", "disabled", pad);
        }
        break;
      case WindowClass::Bitmap:
        Picture(control, "Picture", "", "bitmap", pad);
        break;
      case WindowClass::Panel:
        Background(control.file_data, control.name, pad + "  ");
        break;
      case WindowClass::Toggle:
        // XRC gives a toggle one picture: DownPicture stays with the window builder.
        prop("label", Label(item.label));
        if (IntOf(control.properties, "Value") != 0) prop("checked", "1");
        Picture(control, "Picture", "", "bitmap", pad);
        break;
      case WindowClass::Check:
      case WindowClass::Radio:
      case WindowClass::StaticBox:
        prop("label", Label(item.label));
        break;
      case WindowClass::Label:
        prop("label", Label(item.label));
        if (!item.auto_size) add_style("wxST_NO_AUTORESIZE");
        break;
      case WindowClass::Text:
        prop("value", Escaped(item.label));
        if (item.multiline) add_style("wxTE_MULTILINE");
        break;
      case WindowClass::List:
      case WindowClass::Combo:
        if (!item.items.empty()) {
          out += pad + "  <content>\n";
          for (const std::string& entry : item.items) {
            out += pad + "    <item>" + Escaped(entry) + "</item>\n";
          }
          out += pad + "  </content>\n";
        }
        break;
      case WindowClass::HScroll:
        style = "wxSB_HORIZONTAL";
        break;
      case WindowClass::VScroll:
        style = "wxSB_VERTICAL";
        break;
      case WindowClass::HLine:
        style = "wxLI_HORIZONTAL";
        break;
      case WindowClass::VLine:
        style = "wxLI_VERTICAL";
        break;
      case WindowClass::ListReport:
        style = "wxLC_REPORT";
        break;
      case WindowClass::Placeholder:
        style = "wxBORDER_SIMPLE";
        break;
      default:
        break;
    }
    if (!style.empty()) prop("style", style);
    if (item.cls == WindowClass::Notebook) {
      for (std::size_t page = 0; page < item.tabs.size(); ++page) {
        out += pad + "  <object class=\"notebookpage\">\n";
        out += pad + "    <label>" + Label(item.tabs[page]) + "</label>\n";
        out += pad + "    <object class=\"wxPanel\" name=\"" + Escaped(item.name) + "_page" +
               std::to_string(page) + "\">\n";
        Children(i, static_cast<int>(page), depth + 3);
        out += pad + "    </object>\n";
        out += pad + "  </object>\n";
      }
    } else if (HoldsChildren(item.cls)) {
      Children(i, -1, depth + 1);
    }
    out += pad + "</object>\n";
    if (!HoldsChildren(item.cls)) {
      Children(i, -1, depth, item.rect.x + dx, item.rect.y + dy);
    }
  }

  // A picture drawn behind the controls of a form or picture box: a file beside the XRC file,
  // which names it in a comment.
  void Background(const std::vector<frm::FileData>& file_data, std::string_view owner,
                  const std::string& pad) {
    const std::string name = pictures_.Add(file_data, "Picture", owner, "_picture", true);
    if (name.empty()) return;
    out += pad + "<!-- Picture: " + CommentText(name) +
           ", drawn behind the controls; XRC has no background picture -->\n";
  }

  // <tag>file</tag> for the control's picture `property`; false when it has none to write.
  bool Picture(const frm::ControlModel& control, std::string_view property, std::string_view suffix,
               std::string_view tag, const std::string& pad) {
    const std::string name = pictures_.Add(control.file_data, property, control.name, suffix);
    if (name.empty()) return false;
    out += pad + "  <" + std::string(tag) + ">" + Escaped(name) + "</" + std::string(tag) + ">\n";
    return true;
  }

  void Menus() {
    if (layout_.menus.empty()) return;
    out += "    <object class=\"wxMenuBar\" name=\"menubar\">\n";
    MenuChildren(std::nullopt, 3);
    out += "    </object>\n";
  }

  void MenuChildren(std::optional<std::size_t> parent, int depth) {
    const std::string pad(static_cast<std::size_t>(depth) * 2, ' ');
    for (std::size_t i = 0; i < layout_.menus.size(); ++i) {
      const MenuEntry& entry = layout_.menus[i];
      if (entry.parent != parent) continue;
      if (entry.separator && parent) {
        out += pad + "<object class=\"separator\"/>\n";
        continue;
      }
      const bool menu = entry.has_items || !parent;  // the bar holds menus only
      out += pad + "<object class=\"" + (menu ? "wxMenu" : "wxMenuItem") + "\" name=\"" +
             Escaped(entry.name) + "\">\n";
      out += pad + "  <label>" + Label(entry.label) + "</label>\n";
      if (!menu && !entry.accel.empty())
        out += pad + "  <accel>" + Escaped(entry.accel) + "</accel>\n";
      if (!menu && entry.checked)
        out += pad + "  <checkable>1</checkable>\n  " + pad + "<checked>1</checked>\n";
      if (!entry.enabled) out += pad + "  <enabled>0</enabled>\n";
      if (menu) MenuChildren(i, depth + 1);
      out += pad + "</object>\n";
    }
  }

  // The items whose parent is `parent` (on `page` of a notebook), in making order.
  void Children(std::optional<std::size_t> parent, int page, int depth, int dx = 0, int dy = 0) {
    for (const std::size_t j : children_[parent ? *parent + 1 : 0]) {
      if (page < 0 || layout_.items[j].page == page) Object(j, depth, dx, dy);
    }
  }

  std::string out;

 private:
  const frm::FormModel& model_;
  const Layout& layout_;
  PictureFiles& pictures_;
  std::vector<std::vector<std::size_t>> children_;  // [0]: the form's; [i + 1]: item i's
};

std::string Write(const frm::FormModel& model, double dpi, std::string_view prefix,
                  std::vector<XrcPicture>* pictures) {
  const double twips_per_pixel = 1440.0 / (dpi > 0 ? dpi : 96.0);
  const Layout layout = LayOut(model, twips_per_pixel);
  PictureFiles files(prefix, pictures);
  Writer writer(model, layout, files);
  std::string& out = writer.out;
  out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += "<resource xmlns=\"http://www.wxwidgets.org/wxxrc\" version=\"2.5.3.0\">\n";
  out += "  <object class=\"wxFrame\" name=\"" + Escaped(model.name) + "\">\n";
  out += "    <title>" + Escaped(model.caption.value_or(model.name)) + "</title>\n";
  if (const std::string icon = files.Add(model.file_data, "Icon", model.name, "_icon");
      !icon.empty()) {
    out += "    <icon>" + Escaped(icon) + "</icon>\n";
  }
  writer.Menus();
  out += "    <object class=\"wxPanel\" name=\"" + Escaped(model.name) + "_client\">\n";
  out += "      <size>" + std::to_string(layout.client_width) + "," +
         std::to_string(layout.client_height) + "</size>\n";
  writer.Looks(model.font, model.properties, "      ");
  writer.Background(model.file_data, model.name, "      ");
  writer.Children(std::nullopt, -1, 3);
  out += "    </object>\n";
  out += "  </object>\n";
  out += "</resource>\n";
  return out;
}

}  // namespace

std::string XrcFile(const frm::FormModel& model, double dpi) {
  return Write(model, dpi, {}, nullptr);
}

std::string XrcFile(const frm::FormModel& model, double dpi, std::string_view prefix,
                    std::vector<XrcPicture>& pictures) {
  return Write(model, dpi, prefix, &pictures);
}

}  // namespace morphel::wxfrm
