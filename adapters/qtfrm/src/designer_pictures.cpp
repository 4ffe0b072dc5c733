/*
 * Encodes pixmaps as PNG bytes in memory and appends them, each under a name of its own, to the
 * caller's vector; no file is written here.
 */
#include "designer_pictures.h"

#include <QBuffer>

namespace morphel::qtfrm {

QString PictureFiles::Add(const QString& widget_name, std::string_view suffix,
                          const QPixmap& pixmap) {
  if (out_ == nullptr || pixmap.isNull()) return {};
  QString stem = widget_name + QString::fromStdString(std::string(suffix));
  // A name from the form file is a file name here: nothing but letters, digits and _.
  for (QChar& c : stem) {
    if (!(c.isLetterOrNumber() && c.unicode() < 0x80) && c != QLatin1Char('_')) {
      c = QLatin1Char('_');
    }
  }
  QString name = prefix_ + stem + QStringLiteral(".png");
  // Compared in lower case, for file systems that ignore case: after "Logo.png", "logo" becomes
  // "logo_2.png", then "logo_3.png".
  for (int n = 2; taken_.contains(name.toLower()); ++n) {
    name = prefix_ + stem + QStringLiteral("_%1.png").arg(n);
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!pixmap.save(&buffer, "PNG")) return {};
  // Taken only once the PNG is encoded, so a failed save leaves the name free.
  taken_.insert(name.toLower());
  out_->push_back(DesignerPicture{name.toStdString(), bytes.toStdString()});
  return name;
}

}  // namespace morphel::qtfrm
