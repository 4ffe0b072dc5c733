#include "looks.h"

#include <wx/app.h>
#include <wx/clntdata.h>
#include <wx/cursor.h>
#include <wx/dcclient.h>
#include <wx/dcscreen.h>
#include <wx/filename.h>
#include <wx/fontenum.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/settings.h>
#include <wx/textctrl.h>
#include <wx/window.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <utility>

#include "morphel/frm/file_data.h"
#include "morphel/host/names.h"

namespace morphel::wxfrm {

namespace {

wxString Text(std::string_view text) {
  return wxString::FromUTF8(text.data(), text.size());
}

// The faces of Debian's fonts-wine are not where fontconfig looks; wx is given them once.
void AddWineFonts() {
  // The flag lasts as long as the process. FaceOf comes here only once a wx application exists, so
  // the single run is not used up before wx can take fonts.
  static std::once_flag once;
  std::call_once(once, [] {
    for (const std::string_view file : frm::WineFontFiles()) {
      const wxString path = Text(frm::kWineFontFolder) + Text(file);
      if (wxFileName::FileExists(path)) wxFont::AddPrivateFont(path);
    }
  });
}

bool Installed(std::string_view face) {
  return !face.empty() && wxFontEnumerator::IsValidFacename(Text(face));
}

// Formats that map to wxBITMAP_TYPE_INVALID make BitmapOf return an empty bitmap before it opens a
// stream.
wxBitmapType TypeOf(frm::PictureFormat format) {
  switch (format) {
    case frm::PictureFormat::Bitmap:
      return wxBITMAP_TYPE_BMP;
    case frm::PictureFormat::Icon:
      return wxBITMAP_TYPE_ICO;
    case frm::PictureFormat::Cursor:
      return wxBITMAP_TYPE_CUR;
    case frm::PictureFormat::Gif:
      return wxBITMAP_TYPE_GIF;
    case frm::PictureFormat::Jpeg:
      return wxBITMAP_TYPE_JPEG;
    case frm::PictureFormat::None:
    case frm::PictureFormat::Metafile:
      return wxBITMAP_TYPE_INVALID;
  }
  return wxBITMAP_TYPE_INVALID;
}

// NarrowedPoints divides the measured width by 52, the number of letters here; change the two
// together.
const wxString kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// The width in pixels of the letters A-Z a-z in `face` at `points`, upright and regular: a bold
// or italic original is as much wider than its regular face as the stand-in's.
int LettersWidth(const wxString& face, double points) {
  wxFontInfo info(points);
  info.FaceName(face);
  wxScreenDC dc;
  dc.SetFont(wxFont(info));
  return dc.GetTextExtent(kLetters).GetWidth();
}

// wx fonts have no stretch: a stand-in wider than the designer's family (Liberation Sans for MS
// Sans Serif) is drawn at the point size, in quarter points, that gives its letters the width
// the stretch Qt draws it with gives them. `points` where the stand-in is not wider.
double NarrowedPoints(const wxString& face, double points, double letter_ems) {
  if (!(letter_ems > 0)) return points;
  static std::mutex mutex;
  static std::map<std::pair<wxString, double>, double> narrowed;
  const std::lock_guard lock(mutex);
  const auto key = std::make_pair(face, points);
  if (const auto it = narrowed.find(key); it != narrowed.end()) return it->second;
  double result = points;
  // One em in pixels: 8.25 points at 96 pixels per inch give 8.25 * 96 / 72 = 11.
  const double em = points * wxScreenDC().GetPPI().GetHeight() / 72.0;
  if (const int width = LettersWidth(face, points); width > 0 && em > 0) {
    const int stretch = frm::StretchFor(width / 52.0 / em, letter_ems);
    if (stretch < 100) {
      const double target = width * stretch / 100.0;
      // Hinting rounds advances: the nearest quarter point at or under the stretched width.
      result = std::max(points / 2, std::floor(points * stretch / 25.0) / 4);
      while (result > points / 2 && LettersWidth(face, result) > target) result -= 0.25;
    }
  }
  narrowed.emplace(key, result);
  return result;
}

// The window keeps its picture, and owns it.
struct Background final : wxClientData {
  explicit Background(wxBitmap picture) : bitmap(std::move(picture)) {}
  wxBitmap bitmap;
};

}  // namespace

std::string FaceOf(std::string_view designer_name) {
  const std::string written(designer_name);
  if (wxTheApp == nullptr) return written;
  AddWineFonts();
  if (Installed(designer_name)) return written;
  if (const frm::DesignerFamily* family = frm::FindDesignerFamily(designer_name)) {
    for (const std::string_view face : frm::SplitNames(family->stand_ins)) {
      if (Installed(face)) return std::string(face);
    }
    return written;
  }
  return Installed(frm::kUnknownStandIn) ? std::string(frm::kUnknownStandIn) : written;
}

wxFont FontOf(const frm::FontModel& font) {
  double points = font.size > 0 ? std::clamp(static_cast<double>(font.size), 1.0, 500.0) : 8.25;
  const wxString face = Text(FaceOf(font.name));
  if (wxTheApp != nullptr && !Installed(font.name)) {
    if (const frm::DesignerFamily* family = frm::FindDesignerFamily(font.name)) {
      points = NarrowedPoints(face, points, family->letter_ems);
    }
  }
  wxFontInfo info(points);
  info.FaceName(face);
  if (font.bold) info.Bold();
  if (font.italic) info.Italic();
  if (font.underline) info.Underlined();
  if (font.strikethrough) info.Strikethrough();
  return wxFont(info);
}

std::optional<wxColour> ColourOf(double number) {
  const auto color = frm::DesignerColorOf(number);
  // ApplyColours takes an empty result as leaving the window's own colour in place.
  if (!color) return std::nullopt;
  // wx numbers the system colours as Windows does.
  if (color->system)
    return wxSystemSettings::GetColour(static_cast<wxSystemColour>(*color->system));
  return wxColour(color->red, color->green, color->blue);
}

void ApplyColours(wxWindow& window, const std::vector<frm::Property>& properties) {
  for (const bool fore : {true, false}) {
    const frm::Property* property = frm::FindProperty(properties, fore ? "ForeColor" : "BackColor");
    if (property == nullptr || property->value.form != frm::ValueForm::Number) continue;
    const auto colour = ColourOf(property->value.number);
    if (!colour) continue;
    if (fore) {
      window.SetForegroundColour(*colour);
    } else {
      window.SetBackgroundColour(*colour);
    }
  }
}

wxBitmap BitmapOf(const std::vector<frm::FileData>& file_data, std::string_view property) {
  const frm::Picture* picture = frm::PictureIn(file_data, property);
  if (picture == nullptr || picture->bytes.empty()) return {};
  const wxBitmapType type = TypeOf(picture->format);
  if (type == wxBITMAP_TYPE_INVALID) return {};
  // The application may have its handlers, or none yet (they go with each wx session).
  if (wxImage::FindHandler(type) == nullptr) wxInitAllImageHandlers();
  // The stream reads the picture's bytes in place, so they have to outlive the load; the decoded
  // image has its own pixels.
  wxMemoryInputStream stream(picture->bytes.data(), picture->bytes.size());
  wxImage image;
  {
    const wxLogNull quiet;  // a picture wx cannot read is left out, not a message box
    if (!image.LoadFile(stream, type) || !image.IsOk()) return {};
  }
  return wxBitmap(image);
}

long AlignmentStyle(WindowClass cls, const std::vector<frm::Property>& properties) {
  const int alignment = IntOf(properties, "Alignment");
  switch (cls) {
    case WindowClass::Text:
      return alignment == 1 ? wxTE_RIGHT : alignment == 2 ? wxTE_CENTRE : 0;
    case WindowClass::Label:
      return alignment == 1 ? wxALIGN_RIGHT : alignment == 2 ? wxALIGN_CENTRE_HORIZONTAL : 0;
    case WindowClass::Check:
      // 1: the caption on the left of the box.
      return alignment == 1 ? wxALIGN_RIGHT : 0;
    default:
      return 0;
  }
}

void ShowMouseIcon(wxWindow& window, const std::vector<frm::Property>& properties,
                   const std::vector<frm::FileData>& file_data) {
  constexpr int kCustomPointer = 99;
  if (IntOf(properties, "MousePointer") != kCustomPointer) return;
  const wxBitmap picture = BitmapOf(file_data, "MouseIcon");
  if (!picture.IsOk()) return;
  wxImage image = picture.ConvertToImage();
  // BitmapOf gave a valid picture for the same property, so `source` cannot be null here.
  const frm::Picture* source = frm::PictureIn(file_data, "MouseIcon");
  int x = image.GetWidth() / 2, y = image.GetHeight() / 2;
  // In a .cur file the first directory entry holds the hot spot as 16-bit little-endian numbers at
  // bytes 10 and 12; the second ends at byte 13, hence the minimum of 14. Bytes 5 and 1 read as 5
  // + 256 = 261.
  if (source->format == frm::PictureFormat::Cursor && source->bytes.size() >= 14) {
    const auto at = [&](std::size_t i) {
      return static_cast<unsigned char>(source->bytes[i]) |
             static_cast<unsigned char>(source->bytes[i + 1]) << 8;
    };
    x = std::min(at(10), image.GetWidth() - 1);
    y = std::min(at(12), image.GetHeight() - 1);
  }
  // wxCursor reads the hot spot from these options when it is built from the image, so they are
  // set first.
  image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, x);
  image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, y);
  window.SetCursor(wxCursor(image));
}

long BorderOf(WindowClass cls, const frm::ControlModel& control) {
  const frm::Property* property = control.Find("BorderStyle");
  // A BorderStyle that is not a number counts as missing: a picture box is then sunken, a label or
  // image control has no border.
  const bool numbered = property != nullptr && property->value.form == frm::ValueForm::Number;
  switch (cls) {
    case WindowClass::Panel:
      if (!host::SameName(control.library_class, "VB.PictureBox")) return 0;
      return numbered && property->value.number == 0 ? 0 : wxBORDER_SUNKEN;
    case WindowClass::Label:
      return numbered && property->value.number == 1 ? wxBORDER_SUNKEN : 0;
    case WindowClass::Bitmap:
      return numbered && property->value.number == 1 ? wxBORDER_SIMPLE : 0;
    default:
      return 0;
  }
}

void ShowBackground(wxWindow& window, const wxBitmap& bitmap) {
  if (!bitmap.IsOk()) return;
  // The window owns this object, which serves BackgroundOf. Painting uses the handler's own copy,
  // which shares the pixels because wxBitmap is reference counted.
  window.SetClientObject(new Background(bitmap));
  // The reference to the window stays valid because the handler belongs to that same window.
  window.Bind(wxEVT_PAINT, [&window, bitmap](wxPaintEvent&) {
    wxPaintDC dc(&window);
    dc.DrawBitmap(bitmap, 0, 0, true);
  });
}

wxBitmap BackgroundOf(const wxWindow& window) {
  const auto* background = dynamic_cast<const Background*>(window.GetClientObject());
  return background != nullptr ? background->bitmap : wxBitmap();
}

}  // namespace morphel::wxfrm
