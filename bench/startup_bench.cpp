// Start-up to a painted week: the main window beside its floor, a plain Qt
// window of 120 Hebrew labels over the same picture. Each start is a process
// of its own (this program run again with "main" or "plain"), on Qt's
// offscreen screen of 1920 by 1080, timed from process start until the first
// paint of the week is done; the starts take turns, and the medians and the
// ratio of their CPU times are printed. The program folder is a prepared
// temporary one, so the starts are ordinary ones, not first starts.
//
// Two floors are printed. The one the goal is held to writes its labels in
// every face and size the main window shows its texts in, read off a main
// window beforehand ("faces"): loading those fonts is the design's cost, not
// the window's. The other writes them in three sizes of one face, as the
// floor of the previous measurements did.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPaintEvent>
#include <QProcess>
#include <QSet>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/ui/fonts.h"
#include "app/ui/label_ex.h"
#include "app/ui/main_window.h"
#include "app/ui/week_background.h"
#include "bench_timing.h"
#include "platform/program_files.h"

namespace tov {
namespace {

namespace fs = std::filesystem;

// The figures of a start, taken when its first paint of the week is done.
std::chrono::steady_clock::time_point processStart;
Cost painted;

// Takes the figures once the first paint of the widget it watches is done
// (the next turn of the event loop), then quits.
class FirstPaint : public QObject {
public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      QTimer::singleShot(0, qApp, [] {
        painted = {Milliseconds(processStart), CpuMilliseconds(), PeakKiB()};
        QCoreApplication::quit();
      });
    }
    return false;
  }

private:
  bool seen_ = false;
};

// A font as one line: its families, pixel size and weight.
QString FaceLine(const QFont& f) {
  return f.families().join(QLatin1Char('|')) + QLatin1Char('\t') + QString::number(f.pixelSize()) +
         QLatin1Char('\t') + QString::number(f.weight());
}

QFont FaceOf(const QString& line) {
  const QStringList parts = line.split(QLatin1Char('\t'));
  QFont f;
  if (parts.size() != 3) return f;
  f.setFamilies(parts[0].split(QLatin1Char('|')));
  f.setPixelSize(parts[1].toInt());
  f.setWeight(static_cast<QFont::Weight>(parts[2].toInt()));
  return f;
}

// The floor: 120 labels of Hebrew text over the picture, in the given faces
// in turn, or in three sizes of the display face.
int StartPlainWindow(const std::vector<QFont>& faces) {
  QWidget window;
  window.setFixedSize(1080, 826);
  auto* picture = new WeekBackground(&window);
  picture->setGeometry(28, 55, kWeekPictureWidth, kWeekPictureHeight);
  for (int i = 0; i < 120; ++i) {
    auto* label = new QLabel(QStringLiteral("הנץ החמה 06:31"), &window);
    label->setFont(!faces.empty() ? faces[i % faces.size()]
                                  : TovFont(i % 3 == 0 ? Face::DisplayBlack : Face::Display, 16 + i % 3 * 8));
    label->setGeometry(30 + (i % 6) * 170, 60 + (i / 6) * 36, 160, 30);
  }
  FirstPaint watch;
  picture->installEventFilter(&watch);
  window.show();
  return QApplication::exec();
}

int StartMainWindow() {
  MainWindow window;
  FirstPaint watch;
  window.findChild<QWidget*>(QStringLiteral("CalBG"))->installEventFilter(&watch);
  window.show();
  return QApplication::exec();
}

// Prints every face and size the shown main window writes a text in.
void PrintMainWindowFaces() {
  MainWindow window;
  window.show();
  QCoreApplication::processEvents();
  QSet<QString> lines;
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (!w->isVisible()) continue;
    const auto* label = qobject_cast<QLabel*>(w);
    const bool writes = (label != nullptr && !label->text().isEmpty()) || qobject_cast<QAbstractButton*>(w) ||
                        qobject_cast<QComboBox*>(w) || qobject_cast<QGroupBox*>(w) ||
                        w->inherits("tov::FloatingButton");
    if (writes) lines.insert(FaceLine(w->font()));
    if (const auto* timed = qobject_cast<TLabelEx*>(w); timed != nullptr && !timed->AddedCaption().isEmpty())
      lines.insert(FaceLine(timed->AddedFont()));
  }
  for (const QString& l : lines) std::printf("%s\n", l.toUtf8().constData());
}

// One start in a process of its own: wall, CPU and peak as the child prints them.
Cost StartOnce(const char* self, const char* what, const fs::path& folder, const QString& faces = {}) {
  QProcess p;
  QStringList env = QProcess::systemEnvironment();
  env << QStringLiteral("QT_QPA_PLATFORM=offscreen:configfile=") + QString::fromStdString((folder / "screen.json").string())
      << QStringLiteral("TOV_BENCH_FOLDER=") + QString::fromStdString(folder.string())
      << QStringLiteral("TOV_BENCH_FACES=") + faces;
  p.setEnvironment(env);
  p.start(QString::fromLocal8Bit(self), {QString::fromLatin1(what)});
  p.waitForFinished(60000);
  Cost c;
  const QByteArray out = p.readAllStandardOutput();
  if (std::sscanf(out.constData(), "%lf %lf %ld", &c.WallMs, &c.CpuMs, &c.PeakKiB) != 3)
    std::fprintf(stderr, "a start of %s printed nothing: %s\n", what, p.readAllStandardError().constData());
  return c;
}

QString MainWindowFaces(const char* self, const fs::path& folder) {
  QProcess p;
  QStringList env = QProcess::systemEnvironment();
  env << QStringLiteral("QT_QPA_PLATFORM=offscreen:configfile=") + QString::fromStdString((folder / "screen.json").string())
      << QStringLiteral("TOV_BENCH_FOLDER=") + QString::fromStdString(folder.string());
  p.setEnvironment(env);
  p.start(QString::fromLocal8Bit(self), {QStringLiteral("faces")});
  p.waitForFinished(60000);
  return QString::fromUtf8(p.readAllStandardOutput()).trimmed().replace(QLatin1Char('\n'), QLatin1Char(';'));
}

}  // namespace
}  // namespace tov

int main(int argc, char** argv) {
  using namespace tov;
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "main" || mode == "plain" || mode == "faces") {
    // A child: one start, its figures on stdout.
    processStart = std::chrono::steady_clock::now();
    if (const char* folder = std::getenv("TOV_BENCH_FOLDER")) SetProgramFolder(folder);
    QApplication app(argc, argv);
    if (mode == "faces") {
      PrintMainWindowFaces();
      return 0;
    }
    if (mode == "main") {
      StartMainWindow();
    } else {
      std::vector<QFont> faces;
      if (const char* list = std::getenv("TOV_BENCH_FACES"))
        for (const QString& line : QString::fromUtf8(list).split(QLatin1Char(';'), Qt::SkipEmptyParts))
          faces.push_back(FaceOf(line));
      StartPlainWindow(faces);
    }
    std::printf("%.3f %.3f %ld\n", painted.WallMs, painted.CpuMs, painted.PeakKiB);
    return 0;
  }
  QCoreApplication app(argc, argv);
  const fs::path folder = fs::temp_directory_path() / ("tov-startup-bench-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  // A desktop of a common size, on which the window opens at its own size.
  std::ofstream(folder / "screen.json") << R"({"screens": [{"name": "desktop", "x": 0, "y": 0, "width": 1920,)"
                                        << R"( "height": 1080, "logicalDpiX": 96, "logicalDpiY": 96, "dpr": 1}]})";
  StartOnce(argv[0], "main", folder);  // the first start writes the program's files
  const QString faces = MainWindowFaces(argv[0], folder);
  const int runs = argc > 1 ? std::atoi(argv[1]) : 9;
  std::vector<Cost> mains, plains, oneFace;
  for (int i = 0; i < std::max(runs, 1); ++i) {
    mains.push_back(StartOnce(argv[0], "main", folder));
    plains.push_back(StartOnce(argv[0], "plain", folder, faces));
    oneFace.push_back(StartOnce(argv[0], "plain", folder));
  }
  fs::remove_all(folder);
  const Cost m = Median(mains), p = Median(plains), o = Median(oneFace);
  const auto ratio = [&m](const Cost& floor) { return floor.CpuMs > 0 ? m.CpuMs / floor.CpuMs : 0.0; };
  std::printf("Start to a painted week, medians of %zu starts each:\n", mains.size());
  PrintCost("main window", m);
  std::printf("  plain window, 120 Hebrew labels and the picture:\n");
  const std::string inFaces = "  in the main window's " + std::to_string(faces.count(QLatin1Char(';')) + 1) + " faces and sizes";
  PrintCost(inFaces.c_str(), p);
  PrintCost("  in three sizes of one face", o);
  std::printf("  main window to the floor in its faces (CPU): %.2fx (goal 1.5x); to the one-face floor: %.2fx\n",
              ratio(p), ratio(o));
  std::printf("  main window's peak %.1f MiB (goal 45 MiB)\n", m.PeakKiB / 1024.0);
  return 0;
}
