#pragma once
// The pictures of a window as files beside its Designer file: one PNG each, named after the
// widget that shows it.

#include <QPixmap>
#include <QSet>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "morphel/qtfrm/designer_file.h"

namespace morphel::qtfrm {

class PictureFiles {
 public:
  // No `out`: no picture is written, and every name is empty.
  PictureFiles(std::string_view prefix, std::vector<DesignerPicture>* out)
      : prefix_(QString::fromStdString(std::string(prefix))), out_(out) {}

  // The file `pixmap` is written to, `prefix` + the widget's name + `suffix` + ".png" (made
  // unique, letters, digits and _ only); empty when pictures are not written or it is null.
  QString Add(const QString& widget_name, std::string_view suffix, const QPixmap& pixmap);

 private:
  QString prefix_;
  std::vector<DesignerPicture>* out_;
  QSet<QString> taken_;
};

}  // namespace morphel::qtfrm
