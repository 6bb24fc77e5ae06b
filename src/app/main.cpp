#include <QApplication>
#include <cstdio>

#include "app/ui/focus_ring.h"
#include "app/ui/main_window.h"
#include "app/ui/qt_hebrew.h"
#include "display_check.h"
#include "platform/leftover_temporaries.h"

int main(int argc, char* argv[]) {
  tov::DisplayCheck display(argc, argv);
  if (!display.Available()) {
    std::fputs(tov::DisplayProblemMessage(display.Problem(), argc > 0 ? argv[0] : "tovanor").c_str(), stderr);
    return 1;
  }
  QApplication app(argc, argv);
  display.Release();  // Qt holds its own connection now
  tov::InstallQtHebrew(app);
  tov::InstallFocusRing(app);
  int code = 0;
  {
    tov::MainWindow window;
    window.show();
    code = app.exec();
  }
  tov::EndTemporaryFolderRecord();  // once nothing of the window can save any more
  return code;
}
