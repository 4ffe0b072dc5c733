#include "morphel/wxfrm/xrc_file.h"

#include <string_view>

#include "layout.h"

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

class Writer {
 public:
  explicit Writer(const Layout& layout) : layout_(layout) {}

  void Object(std::size_t i, int depth) {
    const Item& item = layout_.items[i];
    const std::string pad(static_cast<std::size_t>(depth) * 2, ' ');
    out += pad + "<object class=\"" + XrcClassOf(item.cls) + "\" name=\"" + Escaped(item.name) +
           "\">\n";
    const auto prop = [&](std::string_view tag, const std::string& value) {
      out += pad + "  <" + std::string(tag) + ">" + value + "</" + std::string(tag) + ">\n";
    };
    prop("pos", std::to_string(item.rect.x) + "," + std::to_string(item.rect.y));
    prop("size", std::to_string(item.rect.width) + "," + std::to_string(item.rect.height));
    std::string style;
    switch (item.cls) {
      case WindowClass::Button:
      case WindowClass::Check:
      case WindowClass::Radio:
      case WindowClass::StaticBox:
        prop("label", Label(item.label));
        break;
      case WindowClass::Label:
        prop("label", Label(item.label));
        if (!item.auto_size) style = "wxST_NO_AUTORESIZE";
        break;
      case WindowClass::Text:
        prop("value", Escaped(item.label));
        if (item.multiline) style = "wxTE_MULTILINE";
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
    } else {
      Children(i, -1, depth + 1);
    }
    out += pad + "</object>\n";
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
  void Children(std::optional<std::size_t> parent, int page, int depth) {
    for (std::size_t j = 0; j < layout_.items.size(); ++j) {
      const Item& child = layout_.items[j];
      if (child.parent == parent && (page < 0 || child.page == page)) Object(j, depth);
    }
  }

  std::string out;

 private:
  const Layout& layout_;
};

}  // namespace

std::string XrcFile(const frm::FormModel& model, double dpi) {
  const double twips_per_pixel = 1440.0 / (dpi > 0 ? dpi : 96.0);
  const Layout layout = LayOut(model, twips_per_pixel);
  Writer writer(layout);
  std::string& out = writer.out;
  out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += "<resource xmlns=\"http://www.wxwidgets.org/wxxrc\" version=\"2.5.3.0\">\n";
  out += "  <object class=\"wxFrame\" name=\"" + Escaped(model.name) + "\">\n";
  out += "    <title>" + Escaped(model.caption.value_or(model.name)) + "</title>\n";
  writer.Menus();
  out += "    <object class=\"wxPanel\" name=\"" + Escaped(model.name) + "_client\">\n";
  out += "      <size>" + std::to_string(layout.client_width) + "," +
         std::to_string(layout.client_height) + "</size>\n";
  writer.Children(std::nullopt, -1, 3);
  out += "    </object>\n";
  out += "  </object>\n";
  out += "</resource>\n";
  return out;
}

}  // namespace morphel::wxfrm
