#include "control_looks.h"

#include <QPalette>
#include <QTextDocument>
#include <utility>

#include "designer_fonts.h"
#include "form_values.h"

namespace morphel::qtfrm {

namespace {

// The palette roles a kind shows its ForeColor and BackColor in.
std::pair<QPalette::ColorRole, QPalette::ColorRole> ColorRoles(WidgetKind kind) {
  switch (kind) {
    case WidgetKind::Text:
    case WidgetKind::List:
    case WidgetKind::Combo:
    case WidgetKind::ListView:
    case WidgetKind::TreeView:
    case WidgetKind::FlexGrid:
    case WidgetKind::DataGrid:
    case WidgetKind::MaskEdit:
    case WidgetKind::RichText:
      return {QPalette::Text, QPalette::Base};
    case WidgetKind::Button:
      return {QPalette::ButtonText, QPalette::Button};
    default:
      return {QPalette::WindowText, QPalette::Window};
  }
}

}  // namespace

QFont FontOf(const frm::FontModel& desc) {
  return DesignerFont(desc);
}

void ApplyColors(QWidget& widget, const frm::Block& block, WidgetKind kind) {
  const auto [fore_role, back_role] = ColorRoles(kind);
  QPalette palette = widget.palette();
  bool changed = false;
  for (const auto& [name, role] :
       {std::pair{"ForeColor", fore_role}, std::pair{"BackColor", back_role}}) {
    const frm::Property* property = block.Find(name);
    if (property == nullptr || property->value.form != frm::ValueForm::Number) continue;
    const auto color = ColorOf(property->value.number, palette);
    if (!color) continue;
    palette.setColor(role, color->color);
    // A check box or option button draws its caption in the window's text colour.
    if (role == QPalette::WindowText) palette.setColor(QPalette::ButtonText, color->color);
    changed = true;
  }
  if (changed) widget.setPalette(palette);
}

// "Fish && &Chips" -> "Fish & Chips".
QString WithoutMnemonics(const QString& caption) {
  QString out;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == QLatin1Char('&')) {
      if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) out += caption[++i];
      continue;
    }
    out += caption[i];
  }
  return out;
}

// Tooltips are shown as rich text when they look like it; the file's text is plain.
QString PlainToolTip(const QString& text) {
  if (!Qt::mightBeRichText(text)) return text;
  return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() +
         QStringLiteral("</p>");
}

}  // namespace morphel::qtfrm
