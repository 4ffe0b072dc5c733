/*
 * Draws two layouts of one form side by side as an SVG document built up in a string. LayoutSvg
 * measures both sides, writes the root element and calls DrawForm for each, which draws the frame,
 * title and menu bars and then hands the controls it shows to DrawControl. All of them append to
 * one Drawing, so the order of calls is the order of painting, and a group that is opened must be
 * closed by the same function. Positions and box sizes are in twips until Px writes them as
 * pixels, while font sizes and a form's place on the picture are in pixels from the start.
 */
#include "svg_output.h"

#include <algorithm>
#include <cstdio>

#include "morphel/frm/file_data.h"
#include "morphel/frm/utf8.h"
#include "morphel/host/names.h"

namespace morphel::tool {

namespace {

constexpr double kPixelsPerTwip = 1.0 / 15.0;  // drawn at 96 dots per inch
constexpr double kMargin = 20;
constexpr double kLabelHeight = 24;

// Takes twips and gives pixels with one decimal: 1500 twips become "100.0". A value already in
// pixels goes through Fixed instead, or it would shrink by a factor of 15.
std::string Px(double twips) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", twips * kPixelsPerTwip);
  return text;
}

std::string Fixed(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

// Characters XML 1.0 allows; the rest (most C0 controls, surrogates, U+FFFE, U+FFFF) and bytes
// that are not UTF-8 become U+FFFD, so the picture always parses.
bool XmlChar(char32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
         (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

std::string Escape(std::string_view text) {
  std::string out;
  while (!text.empty()) {
    const frm::Utf8Char c = frm::FirstUtf8Char(text);
    // A length of 0 counts as one byte, so that the loop moves on even where no character could be
    // read; the default case then writes U+FFFD for that byte.
    const std::size_t length = std::max<std::size_t>(c.length, 1);
    switch (c.code) {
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
      case '\'':
        out += "&apos;";
        break;
      case '\t':
      case '\n':
      case '\r':
        out += ' ';  // in an attribute or a one-line text they are blanks anyway
        break;
      default:
        if (c.length != 0 && XmlChar(c.code)) {
          out.append(text.substr(0, length));
        } else {
          out += "\xEF\xBF\xBD";  // U+FFFD
        }
    }
    text.remove_prefix(length);
  }
  return out;
}

// A caption as the form shows it: "&&" is an ampersand, a single '&' marks the access key.
std::string Shown(std::string_view caption) {
  std::string out;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    // A single '&' is dropped, also at the end of the caption. "&Save && Close" gives "Save &
    // Close": the second '&' of the pair is skipped here, so it cannot start a pair of its own.
    if (caption[i] == '&') {
      if (i + 1 < caption.size() && caption[i + 1] == '&') {
        out += '&';
        ++i;
      }
      continue;
    }
    out += caption[i];
  }
  return out;
}

// Three bytes make a 24-bit group, written as four digits of 6 bits. Bytes past the end count as 0
// and their digits become '=': the two bytes "Ma" give "TWE=", and empty input gives an empty
// string.
std::string Base64(std::string_view bytes) {
  static constexpr char kDigits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const auto byte = [&](std::size_t k) {
      return k < bytes.size() ? static_cast<unsigned>(static_cast<unsigned char>(bytes[k])) : 0u;
    };
    const unsigned group = byte(i) << 16 | byte(i + 1) << 8 | byte(i + 2);
    out += kDigits[group >> 18 & 63];
    out += kDigits[group >> 12 & 63];
    out += i + 1 < bytes.size() ? kDigits[group >> 6 & 63] : '=';
    out += i + 2 < bytes.size() ? kDigits[group & 63] : '=';
  }
  return out;
}

// Compares the control's class through host::SameName, the helper that also matches event names,
// rather than with ==.
bool Is(const ControlLayout& c, std::string_view class_name) {
  return host::SameName(c.kind, class_name);
}

class Drawing {
 public:
  // The position is in twips but the size in pixels, and y is the baseline of the letters, not
  // their top. The text is escaped here, so callers pass it raw; escaping it before would show the
  // entities.
  void Text(double x_twips, double y_twips, std::string_view text, double size_px,
            std::string_view anchor = "start", bool bold = false) {
    if (text.empty()) return;
    out_ += "<text x=\"" + Px(x_twips) + "\" y=\"" + Px(y_twips) + "\" font-size=\"" +
            Fixed(size_px) + "\"";
    if (anchor != "start") out_ += " text-anchor=\"" + std::string(anchor) + "\"";
    if (bold) out_ += " font-weight=\"bold\"";
    out_.append(">").append(Escape(text)).append("</text>\n");
  }
  // Negative widths and heights, which SVG does not allow, become 0, so callers may subtract
  // insets from a small box without checking. The style is written as it stands and has to be
  // finished attribute text.
  void Rect(double x, double y, double w, double h, std::string_view style) {
    out_ += "<rect x=\"" + Px(x) + "\" y=\"" + Px(y) + "\" width=\"" + Px(std::max(w, 0.0)) +
            "\" height=\"" + Px(std::max(h, 0.0)) + "\" " + std::string(style) + "/>\n";
  }
  void Line(double x1, double y1, double x2, double y2, std::string_view style) {
    out_ += "<line x1=\"" + Px(x1) + "\" y1=\"" + Px(y1) + "\" x2=\"" + Px(x2) + "\" y2=\"" +
            Px(y2) + "\" " + std::string(style) + "/>\n";
  }
  // Starts a group whose drawing is cut at the box (a pixel wider, so borders stay whole).
  void BeginClipped(double x, double y, double w, double h) {
    // The counter runs on through both forms, as an id must be unique in the whole document. The
    // "clip" prefix keeps these ids apart from DrawForm's "client" ones.
    const std::string id = "clip" + std::to_string(++clips_);
    out_ += "<clipPath id=\"" + id + "\">";
    Rect(x - 15, y - 15, w + 30, h + 30, "");
    out_ += "</clipPath><g clip-path=\"url(#" + id + ")\">\n";
  }
  // Closes the group of BeginClipped; each call there needs one here, or the elements that follow
  // would be clipped too and the document would not parse.
  void EndClipped() { out_ += "</g>\n"; }
  // A picture of the .frx at (x, y): at its own size, centred in the box (w, h) with `centre`,
  // or filling the box with `stretch`. A picture without a MIME type or a size is not drawn.
  bool Picture(const frm::Picture& picture, double x, double y, double w, double h, bool stretch,
               bool centre = false) {
    const std::string_view mime = frm::MimeTypeOf(picture.format);
    const auto size = frm::PixelSizeOf(picture);
    // Returns before anything is written, so a caller that gets false can draw something else in
    // the same place.
    if (mime.empty() || !size) return false;
    // Pixels times 15 are twips: a picture 32 pixels wide takes 480. Centred in a box of 1500 it
    // moves right by 510; one larger than the box gets a negative shift and sticks out evenly on
    // both sides.
    const double width = stretch ? w : static_cast<double>(size->width) * 15;
    const double height = stretch ? h : static_cast<double>(size->height) * 15;
    if (centre) {
      x += (w - width) / 2;
      y += (h - height) / 2;
    }
    out_ += "<image x=\"" + Px(x) + "\" y=\"" + Px(y) + "\" width=\"" + Px(std::max(width, 0.0)) +
            "\" height=\"" + Px(std::max(height, 0.0)) +
            "\" preserveAspectRatio=\"none\" xlink:href=\"data:" + std::string(mime) + ";base64," +
            Base64(picture.bytes) + "\"/>\n";
    return true;
  }
  // Appends markup unchanged, so any text from the form has to go through Escape before it gets
  // here.
  void Raw(std::string_view text) { out_ += text; }
  std::string& out() { return out_; }

 private:
  std::string out_;
  int clips_ = 0;
};

double FontPx(const ControlLayout& c) {
  // Points become pixels at 96 dots per inch: the default of 8.25 points gives 11 pixels. The
  // limits of 4 and 72 keep odd sizes in a file from making text vanish or cover the form.
  const double points = c.font_size ? c.font_size->value : 8.25;
  return std::clamp(points * 96.0 / 72.0, 4.0, 72.0);
}

// Draws one control at its absolute place within the client area, whose corner DrawForm has made
// the origin. The first branch that matches wins, so their order matters: the grid branch tests
// for columns instead of a class and stands before the text and list boxes.
void DrawControl(Drawing& d, const ControlLayout& c) {
  const double x = c.abs_left, y = c.abs_top, w = c.abs_width, h = c.abs_height;
  const double font = FontPx(c);
  const std::string caption = Shown(c.caption.value_or(""));
  // Bold and italic are set on the group and inherited by the text in it, which is why most Text
  // calls below leave their own bold flag off.
  std::string id = "class=\"control\" data-name=\"";
  id.append(Escape(DisplayName(c))).append("\"");
  if (c.bold) id += " font-weight=\"bold\"";
  if (c.italic) id += " font-style=\"italic\"";
  d.Raw("<g " + id + ">\n");
  // What a control draws stays in its box, as its window clips it; a line has no box.
  const bool clipped = !Is(c, "VB.Line");
  if (clipped) d.BeginClipped(x, y, w, h);
  // The first line's baseline, 1.1 font heights below the top: 181.5 twips for a font of 11
  // pixels. In a lower box it rests on the bottom edge, so part of the text still shows.
  const double baseline = y + std::min(h, font * 15.0 * 1.1);
  if (Is(c, "VB.Line")) {
    d.Line(c.abs_x1, c.abs_y1, c.abs_x2, c.abs_y2, "stroke=\"#000080\" stroke-width=\"1.5\"");
  } else if (Is(c, "VB.Label")) {
    d.Text(x, baseline, caption, font);
  } else if (Is(c, "VB.CommandButton")) {
    d.Rect(x, y, w, h, "rx=\"2\" fill=\"#e1e1e1\" stroke=\"#555\"");
    if (c.picture != nullptr) d.Picture(*c.picture, x, y, w, h, false, true);
    // SVG places text by its baseline, so it goes 0.35 of the font size below the middle to look
    // centred vertically.
    d.Text(x + w / 2, y + h / 2 + font * 15.0 * 0.35, caption, font, "middle");
  } else if (Is(c, "VB.Frame")) {
    // The border starts 90 twips below the top of the box so that the caption can sit across its
    // upper edge.
    d.Rect(x, y + 90, w, h - 90, "fill=\"none\" stroke=\"#999\"");
    if (!caption.empty()) {
      // A patch in the background colour hides the border behind the caption. Its width is an
      // estimate of 0.55 font sizes a byte: "Options" at 11 pixels gives 695.25 twips, padding
      // included.
      d.Rect(x + 90, y, static_cast<double>(caption.size()) * font * 0.55 * 15.0 + 60, 180,
             "fill=\"#ece9d8\"");
      d.Text(x + 120, y + 150, caption, font);
    }
  } else if (Is(c, "VB.CheckBox") || Is(c, "VB.OptionButton")) {
    // The box or circle is 13 pixels wide (195 twips), or as small as the control's height, and is
    // centred vertically.
    const double box = std::min(195.0, h);
    const double top = y + (h - box) / 2;
    if (Is(c, "VB.CheckBox")) {
      d.Rect(x, top, box, box, "fill=\"white\" stroke=\"#555\"");
    } else {
      d.Raw("<circle cx=\"" + Px(x + box / 2) + "\" cy=\"" + Px(top + box / 2) + "\" r=\"" +
            Px(box / 2) + "\" fill=\"white\" stroke=\"#555\"/>\n");
    }
    if (c.picture != nullptr) d.Picture(*c.picture, x + box, y, w - box, h, false, true);
    d.Text(x + box + 60, y + h / 2 + font * 15.0 * 0.35, caption, font);
  } else if (Is(c, "TabDlg.SSTab")) {
    const double tab_height = std::clamp(c.abs_tab_height, 0.0, h);
    d.Rect(x, y + tab_height, w, h - tab_height, "fill=\"#ece9d8\" stroke=\"#777\"");
    // At least one tab, as the width is divided by the count below; the upper limit bounds what a
    // huge count in a file can make the picture grow to.
    const int tabs = std::clamp(c.tabs, 1, 64);
    for (int i = 0; i < tabs; ++i) {
      const double tab_w = w / tabs;
      d.Rect(x + i * tab_w, y, tab_w, tab_height,
             i == c.current_tab ? "fill=\"#ece9d8\" stroke=\"#777\""
                                : "fill=\"#d4d0c8\" stroke=\"#777\"");
      // A tab without a caption, or with an empty one, is named by its index, which counts from 0:
      // the first is "Tab 0".
      const std::string label = i < static_cast<int>(c.tab_captions.size()) &&
                                        !c.tab_captions[static_cast<std::size_t>(i)].empty()
                                    ? Shown(c.tab_captions[static_cast<std::size_t>(i)])
                                    : "Tab " + std::to_string(i);
      d.Text(x + i * tab_w + tab_w / 2, y + tab_height * 0.7, label, font, "middle",
             i == c.current_tab);
    }
  } else if (!c.abs_column_widths.empty() || c.column_widths) {
    // Reached by whatever has columns, whatever its class. If only column_widths is set, the loop
    // below has nothing to draw and the grid shows just its header and name.
    d.Rect(x, y, w, h, "fill=\"white\" stroke=\"#777\"");
    // The header row is as tall as its font needs: 1.6 lines of it, 20 twips a point.
    const double head_points = c.head_font_size.value_or(c.font_size ? c.font_size->value : 8.25);
    const double head_font = std::clamp(head_points * 96.0 / 72.0, 4.0, 72.0);
    // At 8.25 points the header is 264 twips high. It is never lower than 150 twips, unless the
    // whole control is.
    const double header = std::min(h, std::max(head_points * 20 * 1.6, 150.0));
    d.Rect(x, y, w, header, "fill=\"#d4d0c8\" stroke=\"#777\"");
    double at = x;
    for (std::size_t i = 0; i < c.abs_column_widths.size(); ++i) {
      if (i < c.column_captions.size() && at + 45 < x + w) {
        d.Text(at + 45, y + header * 0.72, c.column_captions[i], head_font);
      }
      at += c.abs_column_widths[i];
      // Stops at the right edge, so columns out of sight add nothing to the picture and no divider
      // is drawn over the border.
      if (at >= x + w) break;
      d.Line(at, y, at, y + h, "stroke=\"#aaa\"");
    }
    d.Text(x + 60, y + h - 60, c.name, font * 0.9);
  } else if (Is(c, "VB.TextBox") || Is(c, "VB.ComboBox") || Is(c, "VB.ListBox")) {
    d.Rect(x, y, w, h, "fill=\"white\" stroke=\"#7a7a7a\"");
    if (Is(c, "VB.ComboBox"))
      d.Rect(x + w - std::min(w, 255.0), y, std::min(w, 255.0), h,
             "fill=\"#e1e1e1\" stroke=\"#7a7a7a\"");
    if (Is(c, "VB.ListBox") && c.items != nullptr && !c.items->empty()) {
      // One line an item, as many as the box holds.
      const double line = font * 15.0 * 1.2;
      const std::vector<std::string>& items = *c.items;
      // The test amounts to i * line <= h: besides the full rows it lets in one that starts at or
      // above the bottom edge, which the clip cuts. At 11 pixels a line is 198 twips, so a box of
      // 990 gets up to six items.
      for (std::size_t i = 0; i < items.size() && (static_cast<double>(i) + 1) * line <= h + line;
           ++i) {
        d.Text(x + 45, y + (static_cast<double>(i) + 0.9) * line, items[i], font);
      }
    } else {
      d.Text(x + 45, y + std::min(h, font * 15.0 * 1.1), caption, font);
    }
  } else if (Is(c, "MSComctlLib.StatusBar")) {
    d.Rect(x, y, w, h, "fill=\"#d4d0c8\" stroke=\"#999\"");
    // Fixed panels keep their width; a spring panel takes what is left.
    double fixed = 0;
    int springs = 0;
    for (const ControlLayout::Panel& p : c.panels) {
      if (p.spring) {
        ++springs;
      } else {
        fixed += p.width;
      }
    }
    // With a width of 9000, fixed panels of 3000 in all and two springs, each spring gets 3000. If
    // the fixed panels already fill the bar, springs get 0 and the last panels are clipped.
    const double spring_width = springs > 0 ? std::max(w - fixed, 0.0) / springs : 0;
    double at = x;
    for (const ControlLayout::Panel& p : c.panels) {
      const double panel_w = p.spring ? spring_width : p.width;
      d.Rect(at + 15, y + 30, std::max(panel_w - 30, 0.0), h - 45, "fill=\"none\" stroke=\"#aaa\"");
      d.Text(at + 75, y + h * 0.72, p.text, font);
      at += panel_w;
    }
  } else if (Is(c, "VB.PictureBox")) {
    d.Rect(x, y, w, h, "fill=\"#f7f7f7\" stroke=\"#7a7a7a\"");
    if (c.picture != nullptr) d.Picture(*c.picture, x + 15, y + 15, w - 30, h - 30, false);
  } else if (Is(c, "VB.Image") && c.picture != nullptr &&
             d.Picture(*c.picture, x, y, w, h, c.stretch)) {
  } else if (Is(c, "VB.Shape")) {
    d.Rect(x, y, w, h, "fill=\"none\" stroke=\"#000\"");
  } else {
    // Stands in for classes without a drawing of their own, and for a VB.Image with no picture or
    // one that Picture refused: the branch for images draws within its condition, and a false
    // result falls through to here.
    d.Rect(x, y, w, h, "fill=\"#f0f0ff\" stroke=\"#88a\" stroke-dasharray=\"4 2\"");
    d.Text(x + 45, y + std::min(h, 180.0), c.name, font * 0.9);
  }
  if (clipped) d.EndClipped();
  d.Raw("</g>\n");
}

// x_px and y_px are pixels, unlike the measures of the form. The label is drawn above that point,
// in the strip LayoutSvg keeps free, and clip_id must differ between calls because it becomes part
// of an element id.
void DrawForm(Drawing& d, const FormLayout& form, double x_px, double y_px, std::string_view label,
              int clip_id) {
  const double outer_w = form.width.value, outer_h = form.height.value;
  d.Raw("<g transform=\"translate(" + Fixed(x_px) + "," + Fixed(y_px) + ")\">\n");
  d.Raw("<text x=\"0\" y=\"-8\" font-size=\"13\" font-weight=\"bold\">" + Escape(label) +
        "</text>\n");
  d.Rect(0, 0, outer_w, outer_h, "fill=\"#d4d0c8\" stroke=\"#333\"");
  // The title bar, and under it the menu bar when the form has one.
  constexpr double kMenuBar = 285;
  const bool menus = std::any_of(form.controls.begin(), form.controls.end(), [](const auto& c) {
    return c.menu_bar_item && c.visible.value_or(true);
  });
  // The left border's width stands for the top one too; what remains above the client area is
  // bars. With frame_left 60 and frame_top 690 that is 630 twips, above the 427.5 needed for a
  // menu, so the menu gets 285 and the title 345. With less room no menu is drawn.
  const double bars = std::max(form.frame_top - form.frame_left, 0.0);
  const double menu = menus && bars > kMenuBar * 1.5 ? kMenuBar : 0;
  const double title = bars - menu;
  d.Rect(form.frame_left * 0.5, form.frame_left * 0.5, outer_w - form.frame_left, title,
         "fill=\"#0a246a\"");
  d.Raw("<text x=\"" + Px(form.frame_left + 60) + "\" y=\"" +
        Px(form.frame_left * 0.5 + title * 0.7) +
        "\" font-size=\"12\" fill=\"white\" font-weight=\"bold\">" + Escape(form.caption) +
        "</text>\n");
  if (menu > 0) {
    double at = form.frame_left + 90;
    for (const ControlLayout& c : form.controls) {
      if (!c.menu_bar_item || !c.visible.value_or(true)) continue;
      const std::string caption = Shown(c.caption.value_or(c.name));
      d.Text(at, form.frame_left * 0.5 + title + menu * 0.75, caption, 12);
      // Estimates 7 pixels a byte and a gap of 16: after "File" the next menu starts 44 pixels, or
      // 660 twips, further on.
      at += (static_cast<double>(caption.size()) * 7 + 16) * 15;
    }
  }
  // The client area is everything inside the frame: an MDI form's inner size leaves out the
  // bars aligned to its edges, which are drawn there too.
  const double client_w =
      std::max(form.inner_width_twips, outer_w - form.frame_left - form.frame_right);
  const double client_h =
      std::max(form.inner_height_twips, outer_h - form.frame_top - form.frame_bottom);
  // The rectangle starts at 0,0 because a clip path is measured in the coordinates of the group
  // that uses it, and that group is already moved to the client area's corner.
  d.Raw("<clipPath id=\"client" + std::to_string(clip_id) + "\"><rect x=\"0\" y=\"0\" width=\"" +
        Px(client_w) + "\" height=\"" + Px(client_h) + "\"/></clipPath>\n");
  d.Raw("<g transform=\"translate(" + Px(form.frame_left) + "," + Px(form.frame_top) +
        ")\" clip-path=\"url(#client" + std::to_string(clip_id) + ")\" font-family=\"Tahoma, " +
        "Verdana, sans-serif\">\n");
  d.Rect(0, 0, client_w, client_h, form.mdi ? "fill=\"#808080\"" : "fill=\"#ece9d8\"");
  if (form.picture != nullptr) d.Picture(*form.picture, 0, 0, client_w, client_h, false);
  for (const ControlLayout& c : form.controls) {
    // Controls are painted in the order of the list, so a later one covers an earlier one where
    // they overlap.
    if (ShownAtRunTime(c)) DrawControl(d, c);
  }
  d.Raw("</g>\n</g>\n");
}

std::string SizeLabel(std::string_view what, const FormLayout& form) {
  std::string label = std::string(what) + ": " + NumberText(form.width) + " x " +
                      NumberText(form.height) + " twips, ";
  // Percentages are shown only when both are set; one alone is ignored and the label says 100%.
  if (form.width_percent && form.height_percent) {
    label += std::to_string(*form.width_percent) + "% x " + std::to_string(*form.height_percent) +
             "% of design";
  } else {
    label += "100% x 100%";  // as the file lays it out
  }
  // Depends on the exact word LayoutSvg passes as `what`, so changing "Design" there would lose
  // this remark.
  if (what == "Design" && form.saved_window_state == host::kWindowMinimized) {
    label += ", saved minimized";
  }
  return label;
}

}  // namespace

// Both labels and sizes are worked out before anything is written, since the root element carries
// the total width and height. Neither layout is changed.
std::string LayoutSvg(const FormLayout& design, const FormLayout& after) {
  Drawing d;
  const std::string design_label = SizeLabel("Design", design);
  const std::string after_label = SizeLabel("Resized", after);
  // Each side is as wide as its form or its label, whichever is wider (8.5 pixels a letter of
  // the 13-pixel bold label, a generous guess).
  const auto slot = [](const FormLayout& form, const std::string& label) {
    return std::max(form.width.value * kPixelsPerTwip, static_cast<double>(label.size()) * 8.5);
  };
  const double design_w = slot(design, design_label);
  const double after_w = slot(after, after_label);
  const double total_w = kMargin * 3 + design_w + after_w;
  // Margins above and below, the label strip and the taller form. The 0.0 keeps negative heights
  // from shrinking the picture below its margins.
  const double total_h =
      kMargin * 2 + kLabelHeight +
      std::max({design.height.value * kPixelsPerTwip, after.height.value * kPixelsPerTwip, 0.0});
  d.Raw("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
  // Pictures are linked the SVG 1.1 way, which every renderer reads.
  d.Raw(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
      "width=\"" +
      Fixed(total_w) + "\" height=\"" + Fixed(total_h) + "\" viewBox=\"0 0 " + Fixed(total_w) +
      " " + Fixed(total_h) + "\" font-family=\"Tahoma, Verdana, sans-serif\">\n");
  d.Raw("<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n");
  DrawForm(d, design, kMargin, kMargin + kLabelHeight, design_label, 1);
  // The second form starts after two margins and the first side's full width: if the design is 400
  // pixels wide but its label needs 510, that is at 550, so the labels do not run into each other.
  DrawForm(d, after, kMargin * 2 + design_w, kMargin + kLabelHeight, after_label, 2);
  d.Raw("</svg>\n");
  // out() returns a reference, so without the move the whole text, embedded pictures included,
  // would be copied.
  return std::move(d.out());
}

}  // namespace morphel::tool
