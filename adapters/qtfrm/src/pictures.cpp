/*
 * Decodes the pictures stored in a form file's blocks and puts them on widgets as backgrounds,
 * image labels, button icons and cursors. PixmapOf does the decoding, and its null pixmap stands
 * for missing, unsupported and unreadable data alike, so callers need a single check before they
 * touch a widget. A background is drawn by an event filter the widget owns, while the others go
 * through the widget's own setters. QPixmap needs a running QGuiApplication, so one must exist
 * first.
 */
#include "pictures.h"

#include <QAbstractButton>
#include <QCursor>
#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QWidget>
#include <algorithm>

#include "block_values.h"

namespace morphel::qtfrm {

namespace {

const char* QtFormat(frm::PictureFormat format) {
  switch (format) {
    case frm::PictureFormat::Bitmap:
      return "BMP";
    case frm::PictureFormat::Icon:
      return "ICO";
    case frm::PictureFormat::Cursor:
      return "CUR";
    case frm::PictureFormat::Gif:
      return "GIF";
    case frm::PictureFormat::Jpeg:
      return "JPG";
    case frm::PictureFormat::None:
    case frm::PictureFormat::Metafile:
      return nullptr;
  }
  return nullptr;
}

// Paints the picture inside the widget's border before the widget paints itself; the children
// are painted after their parent.
class BackgroundPainter final : public QObject {
 public:
  // The widget is both target and parent, so the filter is deleted along with it and needs no
  // other owner.
  BackgroundPainter(QWidget& widget, QPixmap pixmap)
      : QObject(&widget), widget_(widget), pixmap_(std::move(pixmap)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &widget_ && event->type() == QEvent::Paint) {
      QPainter painter(&widget_);
      painter.drawPixmap(widget_.contentsRect().topLeft(), pixmap_);
    }
    // False passes the paint event on, so the widget still paints itself over the picture. The
    // painter is closed by then, as Qt allows only one at a time on a widget.
    return false;
  }

 private:
  QWidget& widget_;
  QPixmap pixmap_;
};

}  // namespace

QPixmap PixmapOf(const frm::Block& block, std::string_view property) {
  const frm::FileData* data = block.DataOf(property);
  if (data == nullptr) return {};
  const char* format = QtFormat(data->picture.format);
  // A null format would make loadFromData guess from the bytes, so None and Metafile have to stop
  // here.
  if (format == nullptr) return {};
  const std::string& bytes = data->picture.bytes;
  QImage image;
  if (!image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()),
                          static_cast<int>(bytes.size()), format)) {
    return {};
  }
  return QPixmap::fromImage(image);
}

void ShowBackground(QWidget& widget, const QPixmap& pixmap) {
  if (pixmap.isNull()) return;
  widget.setProperty(kPictureProperty, pixmap);
  widget.installEventFilter(new BackgroundPainter(widget, pixmap));
}

QWidget* MakeImage(const frm::Block& block, QWidget* parent) {
  const QPixmap pixmap = PixmapOf(block, "Picture");
  if (pixmap.isNull()) return nullptr;
  auto* label = new QLabel(parent);
  label->setPixmap(pixmap);
  label->setScaledContents(FlagOf(block, "Stretch", false));
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  if (IntOf(block, "BorderStyle") == 1) {
    label->setFrameShape(QFrame::Box);
    label->setFrameShadow(QFrame::Plain);
  }
  return label;
}

void ShowButtonPictures(const frm::Block& block, QWidget& widget) {
  auto* button = qobject_cast<QAbstractButton*>(&widget);
  // Anything but a button of Style 1 is left as it is.
  if (button == nullptr || IntOf(block, "Style") != 1) return;
  const QPixmap picture = PixmapOf(block, "Picture");
  if (picture.isNull()) return;
  QIcon icon(picture);
  // A check or option box shows DownPicture while it is checked; a button while it is pressed,
  // which Qt's icons have no state for: its active look stands in.
  if (const QPixmap down = PixmapOf(block, "DownPicture"); !down.isNull()) {
    if (button->isCheckable()) {
      icon.addPixmap(down, QIcon::Normal, QIcon::On);
    } else {
      // The Designer file keeps it as the active look; the window shows it while pressed.
      icon.addPixmap(down, QIcon::Active);
      // Pressing swaps the whole icon, since a button that is not checkable has no On state to
      // select the second pixmap.
      const QIcon pressed(down);
      QObject::connect(button, &QAbstractButton::pressed, button,
                       [button, pressed] { button->setIcon(pressed); });
      QObject::connect(button, &QAbstractButton::released, button,
                       [button, icon] { button->setIcon(icon); });
    }
  }
  if (const QPixmap disabled = PixmapOf(block, "DisabledPicture"); !disabled.isNull()) {
    icon.addPixmap(disabled, QIcon::Disabled);
  }
  button->setIcon(icon);
  // Without this the style's default icon size would shrink a larger picture.
  button->setIconSize(picture.size());
}

void ShowMouseIcon(const frm::Block& block, QWidget& widget) {
  constexpr int kCustomPointer = 99;
  if (IntOf(block, "MousePointer") != kCustomPointer) return;
  const QPixmap pixmap = PixmapOf(block, "MouseIcon");
  if (pixmap.isNull()) return;
  int x = -1, y = -1;  // the middle
  const frm::FileData* data = block.DataOf("MouseIcon");
  // A cursor file keeps its hot spot as two little-endian 16-bit numbers at bytes 10 and 12, so 14
  // bytes must be there. The data pointer is not null here, because PixmapOf has just decoded the
  // same property.
  if (data->picture.format == frm::PictureFormat::Cursor && data->picture.bytes.size() >= 14) {
    const auto at = [&](std::size_t i) {
      return static_cast<unsigned char>(data->picture.bytes[i]) |
             static_cast<unsigned char>(data->picture.bytes[i + 1]) << 8;
    };
    // The hot spot is held inside the picture: 40 in a picture 32 pixels wide becomes 31.
    x = std::min(at(10), pixmap.width() - 1);
    y = std::min(at(12), pixmap.height() - 1);
  }
  widget.setCursor(QCursor(pixmap, x, y));
}

}  // namespace morphel::qtfrm
