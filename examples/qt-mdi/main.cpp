// An MDI workspace: the main window is Morphel's MDI form (its bars docked around the area), and
// each child window carries a component of its own that keeps its widgets in proportion.
//   qt_mdi                 the workspace, as a user sees it
//   qt_mdi --grab PREFIX   pictures of it with the children at 100 % and 150 %
#include <QApplication>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <cstring>
#include <vector>

#include "morphel/qt/attach.h"
#include "workspace.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  const example::Workspace workspace = example::BuildWorkspace(window);

  const char* application = "Morphel qt-mdi example";
  const bool grab = argc == 3 && std::strcmp(argv[1], "--grab") == 0;
  std::vector<morphel::qt::Attachment> attached;
  attached.push_back(morphel::qt::Attach(&window));
  attached.push_back(morphel::qt::Attach(workspace.customer));
  attached.push_back(morphel::qt::Attach(workspace.notes));
  if (!grab) {
    for (auto& morphel : attached) morphel->RestoreForm(morphel.form(), true, application);
  }

  window.show();
  if (grab) {
    QApplication::processEvents();
    const std::vector<QMdiSubWindow*> children = {workspace.customer, workspace.notes};
    std::vector<QRect> designed;  // where each child sits in the area, and its inner size
    for (QMdiSubWindow* sub : children) designed.push_back({sub->pos(), sub->widget()->size()});
    for (const int percent : {100, 150}) {
      window.resize(720 * percent / 100, 480 * percent / 100);
      for (std::size_t i = 0; i < children.size(); ++i) {
        QMdiSubWindow* sub = children[i];
        sub->move(designed[i].topLeft() * percent / 100);
        sub->resize(sub->size() - sub->widget()->size() + designed[i].size() * percent / 100);
      }
      QApplication::processEvents();
      const QString file =
          QStringLiteral("%1-%2.png").arg(QString::fromLocal8Bit(argv[2])).arg(percent);
      if (!window.grab().save(file)) return 1;
    }
    return 0;
  }
  const int result = app.exec();
  for (auto& morphel : attached) morphel->SaveForm(morphel.form(), true, application);
  return result;
}
