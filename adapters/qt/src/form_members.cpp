#include "form_members.h"

#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <array>

#include "font_object.h"
#include "frame.h"
#include "meta_properties.h"
#include "morphel/host/member_table.h"
#include "morphel/host/names.h"
#include "morphel/host/scale_modes.h"
#include "qt_values.h"

namespace morphel::qt {

namespace {

enum class Member {
  Name,
  Caption,
  Left,
  Top,
  Width,
  Height,
  ScaleWidth,
  ScaleHeight,
  ScaleMode,
  WindowState,
  Visible,
  Tag,
  Font,
  Move,
  Picture,
  AutoRedraw,
  PaintPicture,
};

using MemberTable = host::MemberTable<Member>;

const MemberTable& Members() {
  static const MemberTable table = {
      {"Name", Member::Name},
      {"Caption", Member::Caption},
      {"Left", Member::Left},
      {"Top", Member::Top},
      {"Width", Member::Width},
      {"Height", Member::Height},
      {"ScaleWidth", Member::ScaleWidth},
      {"ScaleHeight", Member::ScaleHeight},
      {"ScaleMode", Member::ScaleMode},
      {"WindowState", Member::WindowState},
      {"Visible", Member::Visible},
      {"Tag", Member::Tag},
      {"Font", Member::Font},
      {"Move", Member::Move},
      {"Picture", Member::Picture},
      {"AutoRedraw", Member::AutoRedraw},
      {"PaintPicture", Member::PaintPicture},
  };
  return table;
}

// The background picture of a form is the QPixmap in its dynamic property "picture".
QPixmap PictureOf(const QWidget& form) {
  return form.property("picture").value<QPixmap>();
}

// The host's Picture object: its default member, Handle, is 0 when there is no picture.
class PictureObject final : public host::Object {
 public:
  explicit PictureObject(QWidget* form) : form_(form) {}
  host::Result<host::Variant> Get(std::string_view member, host::Args) override {
    if (!form_) return host::Fail(host::kObjectNotSet);
    const QPixmap picture = PictureOf(*form_);
    if (member.empty() || host::SameName(member, "Handle")) {
      // A cache key is unique per pixmap and never 0; fold it into the host's Long.
      if (picture.isNull()) return host::Variant(std::int32_t{0});
      const auto key = static_cast<std::uint64_t>(picture.cacheKey());
      const auto folded = static_cast<std::int32_t>((key ^ (key >> 32)) & 0x7fffffff);
      return host::Variant(folded == 0 ? std::int32_t{1} : folded);
    }
    if (host::SameName(member, "Width")) return Single(picture.width());
    if (host::SameName(member, "Height")) return Single(picture.height());
    return host::Fail(host::kNoSuchMember);
  }
  host::Status Set(std::string_view member, const host::Variant&, host::Args) override {
    if (member.empty() || host::SameName(member, "Handle") || host::SameName(member, "Width") ||
        host::SameName(member, "Height")) {
      return host::Fail(host::kReadOnly);
    }
    return host::Fail(host::kNoSuchMember);
  }
  host::Result<host::Variant> Call(std::string_view, host::Args) override {
    return host::Fail(host::kNoSuchMember);
  }
  std::string_view ClassName() const override { return "Picture"; }
  QWidget* form() const { return form_.data(); }

 private:
  QPointer<QWidget> form_;
};

bool IsSized(const QWidget& form) {
  return WindowStateOf(form) != host::kWindowNormal;
}

// Less than this inside the frame is no window a user can see or work in.
constexpr QSize kSmallestClient(16, 16);

// Whether `outer` leaves the window less than its minimum inside the frame. Such a Move comes
// above all from a layout saved while the window was collapsed (0 x 0, or the frame alone):
// taken, it would collapse the window again, and be saved so, at every start.
bool BelowTheWindowsMinimum(const QWidget& form, const QRect& outer) {
  const QSize client = outer.marginsRemoved(ToldFrame(form).value_or(QMargins())).size();
  const QSize minimum = form.minimumSize().expandedTo(kSmallestClient);
  return client.width() < minimum.width() || client.height() < minimum.height();
}

host::Status MoveForm(QWidget& form, host::Args args) {
  if (args.empty() || args.size() > 4 || args[0].IsEmpty()) return host::Fail(host::kInvalidCall);
  if (IsSized(form)) return host::Fail(host::kMinimizedOrMaximized);
  const auto outer = MovedRect(OuterGeometry(form), args);
  if (!outer) return host::FailureOf(outer);
  if (BelowTheWindowsMinimum(form, *outer)) return host::Fail(host::kInvalidPropertyValue);
  SetOuterGeometry(form, *outer);
  return {};
}

// Stretches the picture over the rectangle as the form's background, which Qt repaints itself:
// the background stays whether AutoRedraw is set or not.
void StretchPicture(QWidget& form, const QPixmap& pixmap, const QRect& rect) {
  if (rect.width() <= 0 || rect.height() <= 0 || form.width() <= 0 || form.height() <= 0) return;
  // Only the client area shows; what falls outside it is clipped, however large the rectangle.
  QPixmap background(form.size());
  background.fill(form.palette().color(QPalette::Window));
  {
    QPainter painter(&background);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect, pixmap);
  }
  QPalette palette = form.palette();
  palette.setBrush(QPalette::Window, QBrush(background));
  form.setPalette(palette);
  form.setAutoFillBackground(true);
}

host::Status PaintPicture(QWidget& form, host::Args args) {
  if (args.size() < 5) return host::Fail(host::kInvalidCall);
  auto source = args[0].ToObject();
  if (!source) return host::FailureOf(source);
  auto* picture = dynamic_cast<PictureObject*>(source->get());
  if (picture == nullptr || picture->form() == nullptr) return host::Fail(host::kTypeMismatch);
  const QPixmap pixmap = PictureOf(*picture->form());
  if (pixmap.isNull()) return host::Fail(host::kInvalidPropertyValue);
  std::array<int, 4> rect{};
  for (std::size_t i = 0; i < rect.size(); ++i) {
    auto value = ToPixels(args[i + 1]);
    if (!value) return host::FailureOf(value);
    rect[i] = *value;
  }
  StretchPicture(form, pixmap, QRect(rect[0], rect[1], rect[2], rect[3]));
  return {};
}

}  // namespace

void PaintBackground(QWidget& form) {
  const QPixmap pixmap = PictureOf(form);
  if (pixmap.isNull()) return;
  // As the host does it: drawn with AutoRedraw on, which is put back as it was.
  const bool auto_redraw = form.property("autoRedraw").toBool();
  if (!auto_redraw) form.setProperty("autoRedraw", true);
  const QRect outer = OuterGeometry(form);
  StretchPicture(form, pixmap, QRect(0, 0, outer.width(), outer.height()));
  if (!auto_redraw) form.setProperty("autoRedraw", false);
}

host::WindowState WindowStateOf(const QWidget& form) {
  const Qt::WindowStates state = form.windowState();
  if (state & Qt::WindowMinimized) return host::kWindowMinimized;
  if (state & (Qt::WindowMaximized | Qt::WindowFullScreen)) return host::kWindowMaximized;
  return host::kWindowNormal;
}

host::Result<host::Variant> GetFormMember(QWidget& form, std::string_view member, host::Args) {
  const auto& table = Members();
  const auto found = table.find(member);
  if (found == nullptr) {
    const int index = FindMetaProperty(form, member);
    if (index < 0) return host::Fail(host::kNoSuchMember);
    return ReadMetaProperty(form, index);
  }
  switch (*found) {
    case Member::Name: {
      // The registry knows a form by its name, so a form never has an empty one.
      const QString name = form.objectName();
      return host::Variant(name.isEmpty() ? std::string(form.metaObject()->className())
                                          : ToStdString(name));
    }
    case Member::Caption:
      return host::Variant(ToStdString(form.windowTitle()));
    case Member::Left:
      return Single(OuterGeometry(form).x());
    case Member::Top:
      return Single(OuterGeometry(form).y());
    case Member::Width:
      return Single(OuterGeometry(form).width());
    case Member::Height:
      return Single(OuterGeometry(form).height());
    case Member::ScaleWidth:
      return Single(form.width());
    case Member::ScaleHeight:
      return Single(form.height());
    case Member::ScaleMode:
      return host::Variant(static_cast<std::int16_t>(host::kScalePixels));
    case Member::WindowState:
      return host::Variant(std::int16_t{WindowStateOf(form)});
    case Member::Visible:
      return host::Variant::FromBool(form.isVisible());
    case Member::Tag:
      return host::Variant(ToStdString(form.property("tag").toString()));
    case Member::Font:
      return host::Variant(host::ObjectPtr(std::make_shared<FontObject>(&form, true)));
    case Member::Picture:
      return host::Variant(host::ObjectPtr(std::make_shared<PictureObject>(&form)));
    case Member::AutoRedraw:
      return host::Variant::FromBool(form.property("autoRedraw").toBool());
    case Member::Move:
    case Member::PaintPicture:
      break;
  }
  return host::Fail(host::kNoSuchMember);
}

host::Status SetFormMember(QWidget& form, std::string_view member, const host::Variant& value,
                           host::Args) {
  const auto& table = Members();
  const auto found = table.find(member);
  if (found == nullptr) {
    const int index = FindMetaProperty(form, member);
    if (index < 0) return host::Fail(host::kNoSuchMember);
    return WriteMetaProperty(form, index, value);
  }
  const Member which = *found;
  switch (which) {
    case Member::Name:
      return host::Fail(host::kSetNotAtRunTime);
    case Member::Caption:
    case Member::Tag: {
      auto text = value.ToText();
      if (!text) return host::FailureOf(text);
      if (which == Member::Caption) {
        form.setWindowTitle(ToQString(*text));
      } else {
        form.setProperty("tag", ToQString(*text));
      }
      return {};
    }
    case Member::Left:
    case Member::Top: {
      auto v = ToPixels(value);
      if (!v) return host::FailureOf(v);
      if (IsSized(form)) return host::Fail(host::kMinimizedOrMaximized);
      QRect outer = OuterGeometry(form);
      outer.moveTo(which == Member::Left ? *v : outer.x(), which == Member::Top ? *v : outer.y());
      SetOuterGeometry(form, outer);
      return {};
    }
    case Member::Width:
    case Member::Height: {
      auto v = ToExtent(value);
      if (!v) return host::FailureOf(v);
      if (IsSized(form)) return host::Fail(host::kMinimizedOrMaximized);
      QRect outer = OuterGeometry(form);
      if (which == Member::Width) {
        outer.setWidth(*v);
      } else {
        outer.setHeight(*v);
      }
      SetOuterGeometry(form, outer);
      return {};
    }
    case Member::ScaleWidth:
    case Member::ScaleHeight:
    case Member::ScaleMode:
    case Member::Picture:
      return host::Fail(host::kReadOnly);
    case Member::Font:
      return host::Fail(host::kSetNotPermitted);
    case Member::WindowState: {
      auto value_of_state = value.ToLong();
      if (!value_of_state) return host::FailureOf(value_of_state);
      const auto state = host::WindowStateFrom(*value_of_state);
      if (!state) return host::Fail(host::kInvalidPropertyValue);
      const Qt::WindowStates keep =
          form.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen);
      const Qt::WindowState wanted = *state == host::kWindowMinimized   ? Qt::WindowMinimized
                                     : *state == host::kWindowMaximized ? Qt::WindowMaximized
                                                                        : Qt::WindowNoState;
      if (WindowStateOf(form) != *state) form.setWindowState(keep | wanted);
      return {};
    }
    case Member::Visible: {
      auto on = value.ToBool();
      if (!on) return host::FailureOf(on);
      form.setVisible(*on);
      return {};
    }
    case Member::AutoRedraw: {
      auto on = value.ToBool();
      if (!on) return host::FailureOf(on);
      form.setProperty("autoRedraw", *on);
      return {};
    }
    case Member::Move:
    case Member::PaintPicture:
      break;
  }
  return host::Fail(host::kNoSuchMember);
}

host::Result<host::Variant> CallFormMember(QWidget& form, std::string_view member,
                                           host::Args args) {
  host::Status done = host::Fail(host::kNoSuchMember);
  if (host::SameName(member, "Move")) {
    done = MoveForm(form, args);
  } else if (host::SameName(member, "PaintPicture")) {
    done = PaintPicture(form, args);
  }
  if (!done) return host::FailureOf(done);
  return host::Variant();
}

}  // namespace morphel::qt
