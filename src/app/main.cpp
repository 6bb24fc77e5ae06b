#include <QApplication>
#include <cstdio>

#include "app/ui/main_window.h"
#include "app/ui/qt_hebrew.h"
#include "display_check.h"

int main(int argc, char* argv[]) {
  if (!tov::DisplayAvailable(argc, argv)) {
    std::fputs(tov::NoDisplayMessage(argc > 0 ? argv[0] : "tovanor").c_str(), stderr);
    return 1;
  }
  QApplication app(argc, argv);
  tov::InstallQtHebrew(app);
  tov::MainWindow window;
  window.show();
  return app.exec();
}
