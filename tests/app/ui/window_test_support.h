#pragma once
// What the window tests share: widgets and menu items found by name, mouse
// events and files read back, and a set-up that gives each test a program
// folder of its own (where a window starts with the built-in places), a
// clock that stands still, the errors a window would show and the files it
// would open.
#include <stdlib.h>

#include <QAction>
#include <QApplication>
#include <QEnterEvent>
#include <QHelpEvent>
#include <QImage>
#include <QCoreApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QObject>
#include <QStringList>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/ui/error_box.h"
#include "app/ui/main_window.h"
#include "platform/date.h"
#include "platform/file_opener.h"
#include "platform/program_files.h"

namespace tov {

// The child of `w` of type T named `name`; a test cannot go on without it.
template <class T>
T* Child(QWidget* w, const char* name) {
  T* c = w->findChild<T*>(QString::fromLatin1(name));
  if (c == nullptr) qFatal("no child %s", name);
  return c;
}

// The item of the window's menus named `name`.
inline QAction* Item(MainWindow* w, const char* name) {
  for (QMenu* m : w->findChildren<QMenu*>())
    for (QAction* a : m->actions())
      if (a->objectName() == QLatin1String(name)) return a;
  qFatal("no item %s", name);
  return nullptr;
}

// A mouse event with explicit screen points, as the window system sends it.
inline void SendMouse(QWidget* to, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held,
                      QPoint global) {
  const QPointF local = to->mapFromGlobal(QPointF(global));
  QMouseEvent event(type, local, local, QPointF(global), button, held, Qt::NoModifier);
  QCoreApplication::sendEvent(to, &event);
}

// The mouse comes to rest on a widget: it enters, then asks for the hint.
inline void Hover(QWidget* w) {
  const QPoint local = w->rect().center();
  QEnterEvent enter(local, w->mapTo(w->window(), local), w->mapToGlobal(local));
  QCoreApplication::sendEvent(w, &enter);
  QHelpEvent help(QEvent::ToolTip, local, w->mapToGlobal(local));
  QCoreApplication::sendEvent(w, &help);
}

inline void Leave(QWidget* w) {
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(w, &leave);
}

// The hint on the screen now; none when no hint is shown.
inline QWidget* VisibleTip() {
  for (QWidget* t : QApplication::topLevelWidgets())
    if (t->objectName() == QLatin1String("qtooltip_label") && t->isVisible()) return t;
  return nullptr;
}

// Where a shown label of the week draws anything, in screen pixels; empty for
// nothing. The labels are transparent, so whatever their own picture holds is
// their text.
inline QRect Inked(QWidget* w) {
  if (!w->isVisible()) return {};
  QImage image(w->size(), QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  w->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  QRect inked;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) != 0) inked |= QRect(x, y, 1, 1);
  return inked.isEmpty() ? QRect() : QRect(w->mapToGlobal(inked.topLeft()), inked.size());
}

// The bytes of a file; none when it cannot be read.
inline std::string ReadBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The names in a folder.
inline std::set<std::string> Listing(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) names.insert(e.path().filename().string());
  return names;
}

// Records what it was asked to open instead of starting a program.
class RecordingOpener : public FileOpener {
public:
  explicit RecordingOpener(std::vector<std::filesystem::path>* opened) : opened_(opened) {}
  bool Open(const std::filesystem::path& file) override {
    opened_->push_back(file);
    return true;
  }

private:
  std::vector<std::filesystem::path>* opened_;
};

// A base of window tests: BeginTest from init() and EndTest from cleanup().
class WindowTest : public QObject {
protected:
  // A new program folder named after `name`, and today at `now` until the
  // test moves it; false when no folder could be made.
  bool BeginTest(const char* name, TDateTime now) {
    std::string tmpl = (std::filesystem::temp_directory_path() / (std::string(name) + "-XXXXXX")).string();
    if (mkdtemp(tmpl.data()) == nullptr) return false;
    folder_ = tmpl;
    SetProgramFolder(folder_);
    today_ = now;
    SetClockForTesting(Today);
    errors_.clear();
    opened_.clear();
    SetErrorSinkForTesting([this](const QString& text) { errors_ << text; });
    return true;
  }
  void EndTest() {
    SetErrorSinkForTesting({});
    SetClockForTesting(nullptr);
    std::filesystem::remove_all(folder_);
  }

  // The main window, shown, with what it opens recorded in opened_.
  std::unique_ptr<MainWindow> Start() {
    auto w = std::make_unique<MainWindow>();
    w->SetFileOpener(std::make_unique<RecordingOpener>(&opened_));
    w->show();
    return w;
  }

  static inline TDateTime today_ = 0;  // what the clock says
  std::filesystem::path folder_;
  QStringList errors_;
  std::vector<std::filesystem::path> opened_;

private:
  static TDateTime Today() { return today_; }
};

}  // namespace tov
