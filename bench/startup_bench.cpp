// Start-up to a painted week: the main window beside its floor, a plain Qt
// window with the same number of Hebrew labels over the same picture. Each
// start is a process of its own (this program run again with "main" or
// "plain"), on Qt's offscreen screen, from process start to the first paint
// of the week, on a screen of 1920 by 1080; the two take turns, and the
// medians and the ratio of their CPU times are printed. The program folder is a prepared temporary one, so
// the starts are ordinary ones, not first starts.
#include <QApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QProcess>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/ui/fonts.h"
#include "app/ui/main_window.h"
#include "app/ui/week_background.h"
#include "bench_timing.h"
#include "platform/program_files.h"

namespace tov {
namespace {

namespace fs = std::filesystem;

// Quits the application at the first paint of the widget it watches.
class FirstPaint : public QObject {
public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    return false;
  }
};

// The floor: 120 labels of Hebrew text in the week's faces over the picture.
int StartPlainWindow() {
  QWidget window;
  window.setFixedSize(1080, 826);
  auto* picture = new WeekBackground(&window);
  picture->setGeometry(28, 55, kWeekPictureWidth, kWeekPictureHeight);
  for (int i = 0; i < 120; ++i) {
    auto* label = new QLabel(QStringLiteral("הנץ החמה 06:31"), &window);
    label->setFont(TovFont(i % 3 == 0 ? Face::DisplayBlack : Face::Display, 16 + i % 3 * 8));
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

// One start in a process of its own: wall, CPU and peak as the child prints them.
Cost StartOnce(const char* self, const char* what, const fs::path& folder) {
  QProcess p;
  QStringList env = QProcess::systemEnvironment();
  env << QStringLiteral("QT_QPA_PLATFORM=offscreen:configfile=") + QString::fromStdString((folder / "screen.json").string())
      << QStringLiteral("TOV_BENCH_FOLDER=") + QString::fromStdString(folder.string());
  p.setEnvironment(env);
  p.start(QString::fromLocal8Bit(self), {QString::fromLatin1(what)});
  p.waitForFinished(60000);
  Cost c;
  const QByteArray out = p.readAllStandardOutput();
  if (std::sscanf(out.constData(), "%lf %lf %ld", &c.WallMs, &c.CpuMs, &c.PeakKiB) != 3)
    std::fprintf(stderr, "a start of %s printed nothing: %s\n", what, p.readAllStandardError().constData());
  return c;
}

}  // namespace
}  // namespace tov

int main(int argc, char** argv) {
  using namespace tov;
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "main" || mode == "plain") {
    // A child: one start, its figures on stdout.
    const auto start = std::chrono::steady_clock::now();
    if (const char* folder = std::getenv("TOV_BENCH_FOLDER")) SetProgramFolder(folder);
    QApplication app(argc, argv);
    if (mode == "main") StartMainWindow(); else StartPlainWindow();
    std::printf("%.3f %.3f %ld\n", Milliseconds(start), CpuMilliseconds(), PeakKiB());
    return 0;
  }
  QCoreApplication app(argc, argv);
  const fs::path folder = fs::temp_directory_path() / ("tov-startup-bench-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  // A desktop of a common size, on which the window opens at its own size.
  std::ofstream(folder / "screen.json") << R"({"screens": [{"name": "desktop", "x": 0, "y": 0, "width": 1920,)"
                                        << R"( "height": 1080, "logicalDpiX": 96, "logicalDpiY": 96, "dpr": 1}]})";
  StartOnce(argv[0], "main", folder);  // the first start writes the program's files
  const int runs = argc > 1 ? std::atoi(argv[1]) : 7;
  std::vector<Cost> mains, plains;
  for (int i = 0; i < std::max(runs, 1); ++i) {
    mains.push_back(StartOnce(argv[0], "main", folder));
    plains.push_back(StartOnce(argv[0], "plain", folder));
  }
  fs::remove_all(folder);
  const Cost m = Median(mains), p = Median(plains);
  std::printf("Start to a painted week, medians of %zu starts each:\n", mains.size());
  PrintCost("main window", m);
  PrintCost("plain window, 120 Hebrew labels and the picture", p);
  std::printf("  ratio to the floor (CPU): %.2fx  (goal 1.5x); peak %.1f MiB (goal 45 MiB)\n",
              p.CpuMs > 0 ? m.CpuMs / p.CpuMs : 0.0, m.PeakKiB / 1024.0);
  return 0;
}
