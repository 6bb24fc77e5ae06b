#include "app/ui/fonts.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace tov {

QFont TovFont(Face face, int pixelSize, bool bold) {
  // An unknown family silently becomes another face, so every face here is
  // one that is installed with the program's packages and covers Hebrew,
  // digits and the punctuation of the times.
  QFont font;
  switch (face) {
    case Face::Display:
      // A heavy, narrow display face: the week's labels are sized for one.
      font.setFamily(bold ? QStringLiteral("Aharoni CLM") : QStringLiteral("Simple CLM"));
      font.setWeight(bold ? QFont::Bold : QFont::Medium);
      break;
    case Face::DisplayBlack:
      font.setFamily(QStringLiteral("Aharoni CLM"));
      font.setWeight(QFont::Bold);
      break;
    case Face::Letter:
      font.setFamily(QStringLiteral("Nachlieli CLM"));
      font.setWeight(bold ? QFont::Bold : QFont::Light);
      break;
    case Face::Ui:
      font.setFamily(QStringLiteral("Simple CLM"));
      font.setWeight(bold ? QFont::Bold : QFont::Medium);
      break;
    case Face::Symbols:
      // Straight from the face that draws them: the Hebrew face first would
      // be loaded only to find it has none of them.
      font.setFamily(QStringLiteral("DejaVu Sans"));
      font.setWeight(bold ? QFont::Bold : QFont::Medium);
      break;
  }
  font.setFamilies(QStringList{font.family(), QStringLiteral("DejaVu Sans")});
  font.setPixelSize(std::max(pixelSize, 1));
  return font;
}

QFont UiFont() { return TovFont(Face::Ui, 15, false); }

int PointsToPixels(int points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

}  // namespace tov
