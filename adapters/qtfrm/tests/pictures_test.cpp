// The .frx in Qt windows and Designer files: pictures on forms, picture boxes, image controls and
// graphical buttons, list and combo items with their item data, long texts.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QWidget>
#include <filesystem>
#include <stdexcept>

#include "frx_corpus.h"
#include "morphel/qtfrm/designer_file.h"
#include "morphel/qtfrm/window.h"

#ifdef MORPHEL_HAS_UITOOLS
#include <QBuffer>
#include <QDir>
#include <QUiLoader>
#include <fstream>
#endif

namespace morphel::qtfrm {
namespace {

namespace fs = std::filesystem;

// A folder of this process's own: ctest runs the cases of this file in parallel processes, and a
// corpus rewritten under another one's feet reads as damaged.
const fs::path& Corpus() {
  // The static is filled by its first call, so the corpus is written once in a process and every
  // later call gets the same folder back.
  static const fs::path folder = [] {
    // The process id sets the folder apart: process 4242 works in frx_corpus_4242 and process 4243
    // in a folder beside it.
    const fs::path path =
        fs::path(MORPHEL_QTFRM_OUT) / ("frx_corpus_" + std::to_string(::getpid()));
    frx_corpus::WriteCorpus(path);
    return path;
  }();
  return folder;
}

// Builds one form at 96 dpi without its component. ASSERT macros need a function returning void,
// so a failed build throws instead, and GoogleTest reports the exception as a failure of the
// running case. An absolute name replaces the corpus folder, as std::filesystem's / does.
Window Built(const std::string& name) {
  WindowOptions options;
  options.attach = false;
  options.dpi = 96;
  auto window = BuildWindow(Corpus() / name, options);
  if (!window) throw std::runtime_error(window.error());
  return std::move(*window);
}

// A missing child is recorded as a nonfatal failure and null still comes back, so a caller that
// must stop there needs its own ASSERT_NE. The widget belongs to the window and goes with it.
template <class W = QWidget>
W* Find(const QWidget& window, const char* name) {
  auto* w = window.findChild<W*>(QString::fromLatin1(name));
  EXPECT_NE(w, nullptr) << name;
  return w;
}

TEST(FrxWindow, PicturesShowOnFormsBoxesImagesAndButtons) {
  Window window = Built("Pictures.frm");
  const QWidget& form = *window.widget();
  EXPECT_FALSE(form.windowIcon().isNull());
  // value(0) gives an invalid QSize when the icon has no sizes, so an empty icon fails the
  // comparison instead of reading past the list.
  EXPECT_EQ(form.windowIcon().availableSizes().value(0), QSize(16, 16));

  // Drawn at their own size in the top left corner: the form's 2 x 2 bitmap (red, green over
  // blue, white), the picture box's red pixel.
  const QImage drawn = window.widget()->grab().toImage();
  EXPECT_EQ(drawn.pixelColor(0, 0), QColor(255, 0, 0));
  EXPECT_EQ(drawn.pixelColor(1, 0), QColor(0, 255, 0));
  EXPECT_EQ(drawn.pixelColor(1, 1), QColor(255, 255, 255));
  const QWidget* box = Find(form, "Picture1");
  EXPECT_EQ(box->property("picture").value<QPixmap>().size(), QSize(1, 1));
  // Inside its border.
  EXPECT_EQ(drawn.pixelColor(box->pos() + box->contentsRect().topLeft()), QColor(255, 0, 0));

  // The pixmap keeps its own 4 x 4 pixels; the label stretches it while painting, which is why the
  // flag and the size are checked apart.
  auto* stretched = Find<QLabel>(form, "Image1");
  ASSERT_NE(stretched, nullptr);
  EXPECT_TRUE(stretched->hasScaledContents());
  EXPECT_EQ(stretched->pixmap().size(), QSize(4, 4));
  auto* plain = Find<QLabel>(form, "Image2");
  ASSERT_NE(plain, nullptr);
  EXPECT_FALSE(plain->hasScaledContents());
  EXPECT_EQ(plain->pixmap().toImage().pixelColor(0, 0), QColor(255, 0, 0));
  // A metafile, and a picture cleared in the designer, stay placeholders.
  EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("Image3")), nullptr);
  // Taken with the line above: a widget of that name exists but is no QLabel. Find would report
  // the expected null as a failure, hence the plain findChild.
  EXPECT_NE(form.findChild<QWidget*>(QStringLiteral("Image3")), nullptr);
  EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("Image4")), nullptr);

  // The ASSERT_NE here also covers the later uses of Command1 and Check1 in this case, which take
  // the pointer unchecked.
  for (const char* name : {"Command1", "Check1", "Option1"}) {
    auto* button = Find<QAbstractButton>(form, name);
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->icon().isNull()) << name;
  }
  EXPECT_EQ(Find<QAbstractButton>(form, "Check1")->iconSize(), QSize(16, 16));
  // A graphical button shows its DownPicture (the 1 x 1 GIF) while pressed.
  auto* command = Find<QAbstractButton>(form, "Command1");
  // Reads the icon afresh on each call, since pressing swaps it. The 2 x 2 asked for is an upper
  // limit: QIcon does not enlarge a smaller picture, so the 1 x 1 one comes back at its own size.
  const auto shown = [&] { return command->icon().pixmap(QSize(2, 2)).toImage(); };
  const QImage up = shown();
  // The signal is emitted directly, with no mouse event, so this checks what is connected to
  // pressed and released and not the button's own down state.
  emit command->pressed();
  EXPECT_NE(shown(), up);
  EXPECT_EQ(command->icon().availableSizes().value(0), QSize(1, 1));
  emit command->released();
  EXPECT_EQ(shown(), up);
  EXPECT_EQ(Find<QAbstractButton>(form, "Command1")->iconSize(), QSize(2, 2));
  // MousePointer 99 with a cursor: its own hot spot.
  const QCursor cursor = Find(form, "Option1")->cursor();
  EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
  EXPECT_EQ(cursor.hotSpot(), QPoint(8, 8));
}

TEST(FrxWindow, ListsComboItemsAndLongTexts) {
  Window window = Built("Pictures.frm");
  const QWidget& form = *window.widget();
  auto* list = Find<QListWidget>(form, "List1");
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->count(), 3);
  EXPECT_EQ(list->item(2)->text(), QString::fromUtf8("Gamma \xC3\xA9t\xC3\xA9"));
  // 70000 does not fit in 16 bits, where it would turn into 4464, and the -1 below needs its sign
  // kept. Together they show that item data passes through as full signed numbers.
  EXPECT_EQ(list->item(2)->data(Qt::UserRole).toInt(), 70000);
  EXPECT_EQ(list->item(1)->data(Qt::UserRole).toInt(), -1);
  auto* combo = Find<QComboBox>(form, "Combo1");
  ASSERT_NE(combo, nullptr);
  ASSERT_EQ(combo->count(), 2);
  EXPECT_EQ(combo->itemText(1), QStringLiteral("Two"));
  EXPECT_EQ(combo->itemData(1).toInt(), 2);
  // QComboBox selects the first item added to an empty box by itself, so -1 shows that the
  // selection was cleared or held off while the items went in.
  EXPECT_EQ(combo->currentIndex(), -1);
  EXPECT_EQ(
      Find<QLabel>(form, "Label1")->text(),
      QString::fromUtf8(
          "A caption too long for one line of the form file,\r\nand a second line: caf\xC3\xA9"));
  // QPlainTextEdit gives its line ends back as a bare \n, whereas the label above keeps the \r\n
  // of its caption.
  EXPECT_EQ(Find<QPlainTextEdit>(form, "Text1")->toPlainText(),
            QStringLiteral("First line of the text\nSecond line of the text"));
}

TEST(FrxWindow, HostileFilesBuildWithDefaults) {
  // Each form must still build and still have its list. A build that fails throws out of Built and
  // ends the case, so the forms after it are not tried.
  for (const frx_corpus::FormFiles& files : frx_corpus::HostileForms()) {
    const std::string path = (fs::path(files.folder) / files.name).string();
    Window window = Built(path);
    ASSERT_NE(window.widget(), nullptr) << path;
    auto* list = window.widget()->findChild<QListWidget*>(QStringLiteral("List1"));
    ASSERT_NE(list, nullptr) << path;
    EXPECT_EQ(list->count(), files.name == "CaseName.frm" ? 1 : 0) << path;
  }
}

TEST(FrxDesignerFile, PicturesGoBesideItAsPngs) {
  Window window = Built("Pictures.frm");
  std::vector<DesignerPicture> pictures;
  // The prefix goes before every picture's name, so the form Pictures gives Pictures_Pictures.png.
  // The bytes come back in the vector, and writing them to disk is left to the caller.
  const std::string ui = DesignerFile(*window.widget(), "Pictures_", pictures);
  std::vector<std::string> names;
  for (const DesignerPicture& picture : pictures) {
    names.push_back(picture.file_name);
    QImage image;
    EXPECT_TRUE(image.loadFromData(QByteArray::fromStdString(picture.png), "PNG"))
        << picture.file_name;
    EXPECT_NE(ui.find(picture.file_name), std::string::npos) << picture.file_name;
  }
  // The order counts as well as the names: the form's icon and picture first, then the controls,
  // with Command1's pressed picture right after its normal one. The placeholders Image3 and Image4
  // add nothing.
  EXPECT_EQ(names,
            (std::vector<std::string>{
                "Pictures_Pictures_icon.png", "Pictures_Pictures.png", "Pictures_Picture1.png",
                "Pictures_Image1.png", "Pictures_Image2.png", "Pictures_Command1.png",
                "Pictures_Command1_down.png", "Pictures_Check1.png", "Pictures_Option1.png"}));
  // Without a place for them, the file names no picture.
  EXPECT_EQ(DesignerFile(*window.widget()).find(".png"), std::string::npos);

#ifdef MORPHEL_HAS_UITOOLS
  const fs::path out = fs::path(MORPHEL_QTFRM_OUT) / "frx_ui";
  fs::create_directories(out);
  for (const DesignerPicture& picture : pictures) {
    // The temporary stream closes at the end of the statement, so each PNG is complete on disk
    // before the loader reads it.
    std::ofstream(out / picture.file_name, std::ios::binary) << picture.png;
  }
  QBuffer buffer;
  buffer.setData(QByteArray::fromStdString(ui));
  buffer.open(QIODevice::ReadOnly);
  QUiLoader loader;
  // The .ui text names its pictures without a folder, so the loader needs this directory before
  // load runs; otherwise the pictures would not be found.
  loader.setWorkingDirectory(QDir(QString::fromStdString(out.string())));
  // Loaded without a parent, the widget has no Qt owner, so the unique_ptr deletes it.
  std::unique_ptr<QWidget> loaded(loader.load(&buffer));
  ASSERT_NE(loaded, nullptr) << loader.errorString().toStdString();
  EXPECT_EQ(Find<QLabel>(*loaded, "Image1")->pixmap().size(), QSize(4, 4));
  EXPECT_TRUE(Find<QLabel>(*loaded, "Image1")->hasScaledContents());
  EXPECT_FALSE(Find<QAbstractButton>(*loaded, "Check1")->icon().isNull());
  EXPECT_EQ(Find<QListWidget>(*loaded, "List1")->count(), 3);
  EXPECT_EQ(Find<QComboBox>(*loaded, "Combo1")->count(), 2);
  EXPECT_FALSE(loaded->windowIcon().isNull());
#endif
}

}  // namespace
}  // namespace morphel::qtfrm
