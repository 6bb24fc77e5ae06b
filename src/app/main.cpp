// Until the main window lands: prints today's Hebrew and civil date.
#include <cstdio>

#include "calendar/hdater.h"
#include "platform/date.h"

int main() {
  int y, m, d, hy, hm, hd;
  tov::DecodeDate(tov::Now(), y, m, d);
  tov::GregorianToHebrew(y, m, d, hy, hm, hd);
  std::printf("tovanor: %04d-%02d-%02d is Hebrew %d/%d/%d (the window is not built yet)\n", y, m, d,
              hd, hm, hy);
  return 0;
}
